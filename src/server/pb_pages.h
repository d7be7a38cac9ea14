#pragma once
// The PunkBuster settings of the server window: inner tabs "Page 1" to "Page 3". Each setting
// control's tool tip is the name under which the PunkBuster server config writes it.
#include "ui/controls.h"
#include "ui/form.h"

namespace vh {

class PbPages {
 public:
  // Creates the three pages' frames and controls on the inner tab strip, with their handler.
  void setup(ui::Form& form, ui::TabStrip& tabstrip_pb);

  // Page 1
  ui::CheckBox pb_cqc, pb_emptyname, pb_extchar, pb_lan, pb_logsync, pb_restrictions, pb_autoupdban;
  ui::TextBox pb_kicklen, pb_scorekick, pb_minname, pb_dupnamegrace, pb_changemax;
  ui::TextBox pb_changeperiod, pb_noguidgrace, pb_updategrace, pb_sleep, pb_msgprefix, pb_specname;
  ui::Label pb_kicklen_units, pb_dupnamegrace_units, pb_changeperiod_units, pb_noguidgrace_units,
      pb_updategrace_units, pb_sleep_units;
  ui::Controls<ui::Label> label_pb_page1;
  ui::Frame frame_pb_guidrelax;
  ui::Label label_pb_guidrelax;
  ui::Controls<ui::CheckBox> pb_guidrelax;
  ui::Frame frame_pb_cvarsettings;
  ui::TextBox pb_cvarfreq, pb_cvaruserpulse, pb_cvarchangedpulse;
  ui::DropDown pb_cvarlogging, pb_cvarwalk;

  // Page 2
  ui::TextBox pb_maxcondls, pb_maxconupdates, pb_maxdlrate, pb_lanmask;
  ui::Label pb_maxdlrate_units;
  ui::Controls<ui::Label> label_pb_page2;
  ui::Frame frame_pb_log;
  ui::Controls<ui::TextBox> pb_log;
  ui::Frame frame_pb_power;
  ui::Controls<ui::TextBox> pb_power;
  ui::Frame frame_pb_ss;
  ui::CheckBox pb_autoss;
  ui::TextBox pb_autossfrom, pb_autossto, pb_ssceiling, pb_ssfloor, pb_sswidth, pb_ssheight, pb_sssrate,
      pb_ssdelay, pb_ssxpct, pb_ssypct, pb_sscmd, pb_sspath;
  ui::Label pb_autossfrom_units, pb_autossto_units, pb_sswidth_units, pb_ssheight_units, pb_ssdelay_units;
  ui::Controls<ui::Label> label_pb_ss;

  // Page 3
  ui::Controls<ui::Label> label_pb_page3;
  ui::Frame frame_pb_http;
  ui::Controls<ui::TextBox> pb_http;
  ui::Controls<ui::Label> label_pb_http;

  // Spread over the pages: 0 "Show GUID", 1 "Alias Auto Load", 2 "Alias Max Enforce", 3 "RCon Reload";
  // 0 "Alias Filename", 1 "Alias Max", 2 "File White List", 3 "U Session Limit", 4 "UCon Timeout",
  // 5 "Max Name".
  ui::Controls<ui::CheckBox> pb_chkb;
  ui::Controls<ui::TextBox> pb_tb;

  void pb_chkb_Click(int index);

 private:
  void setup_page1(ui::Form& form, ui::TabPage& page);
  void setup_page2(ui::Form& form, ui::TabPage& page);
  void setup_page3(ui::Form& form, ui::TabPage& page);
};

}  // namespace vh
