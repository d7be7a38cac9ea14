#pragma once
// The nine PunkBuster lists of the server window and their editors (inner tabs 3 to 8).
#include <string>

#include "configfiles/config_format.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/layout_rows.h"

namespace vh {

// The command word that stands before an item of list n in a PunkBuster server config
// ("PB_SV_Cvar ", ...), trailing blank included; "" outside 0 to 8.
std::string pb_list_keyword(int n);

class PbLists {
 public:
  // Creates the editors on the list pages of the inner tab strip, with their handlers.
  void setup(ui::Form& form, ui::TabStrip& tabstrip_pb);

  ui::Controls<ui::Frame> frame_pb_stuff;
  ui::Controls<ui::ListBox> pb_stuff_list;
  ui::Controls<ui::Button> pb_stuff_add;
  ui::Controls<ui::Button> pb_stuff_delete;
  ui::Controls<ui::Button> pb_stuff_clear;
  ui::Controls<ui::TextBox> pb_stuff_tb;
  ui::NamedAs<ui::ComboBox, "pb_stuff_cmbb", 0> pb_stuff_cmbb0;  // the restricted cvar, typed or chosen
  ui::NamedAs<ui::DropDown, "pb_stuff_cmbb", 1> pb_stuff_cmbb1;  // the restriction kind
  ui::Controls<ui::Label> label_pb_stuff;  // the inputs' captions; (2) is "and"
  ui::Controls<ui::Label> label_pb_rcon;    // the explanations of the "RCon Power" tab

  // The cvar choice: every catalogue name of sections 1 to 11, 13 to 16 and 20 to 23.
  void fill_restriction_cvars();
  void pb_stuff_add_Click(int n);
  void pb_stuff_delete_Click(int n);
  void pb_stuff_clear_Click(int n);
  void pb_stuff_cmbb_Click(int n);

 private:
  void setup_editor(ui::Form& form, ui::Container& page, int n, int top, int height);
};

}  // namespace vh
