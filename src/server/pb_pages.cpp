#include "server/pb_pages.h"

#include "server/layout.h"

namespace vh {

using namespace server_layout;

void PbPages::setup(ui::Form& form, ui::TabStrip& tabstrip_pb) {
  setup_page1(form, tabstrip_pb.page(0));
  setup_page2(form, tabstrip_pb.page(1));
  setup_page3(form, tabstrip_pb.page(2));
  for (auto& box : pb_chkb) box.on_click = [this, &box] { pb_chkb_Click(box.index()); };
}

void PbPages::setup_page1(ui::Form& form, ui::TabPage& page) {
  auto& L = label_pb_page1;
  ui::Rows checks(form, page, {.x = 240, .top = 480, .pitch = 360}, kServerRows);
  checks.check({&pb_cqc, "pb_cqc", -1, "Client Query Capability", 1, "PB_SV_CQC"}, 3135);
  pb_cqc.set_font_size(6.75);
  checks.check({&pb_emptyname, "pb_emptyname", -1, "Empty Names", 0, "PB_SV_EmptyName"}, 3135);
  checks.check({&pb_extchar, "pb_extchar", -1, "Extended Characters", 1, "PB_SV_ExtChar"}, 3135);
  checks.check({&pb_lan, "pb_lan", -1, "LAN", 0, "PB_SV_LAN"}, 3135);
  checks.check({&pb_logsync, "pb_logsync", -1, "Log Sync", 0, "PB_SV_LogSync"}, 3135);
  checks.check({&pb_restrictions, "pb_restrictions", -1, "Enforce Restrictions", 1, "PB_SV_Restrictions"}, 3135);
  checks.check({&pb_autoupdban, "pb_autoupdban", -1, "Auto-Update Banlist", 0, "PB_SV_AutoUpdBan"}, 3135);

  ui::Rows left(form, page, {.x = 240, .top = 3060, .label_column = 1800, .label_width = 1695, .pitch = 375}, kServerRows);
  left.field({&L[0], "label_pb_page1", 0, "Kick Length", &pb_kicklen, "pb_kicklen", -1, "2", "PB_SV_KickLen", &pb_kicklen_units, "pb_kicklen_units", "minutes"}, 735);
  left.field({&L[1], "label_pb_page1", 1, "Score Kick", &pb_scorekick, "pb_scorekick", -1, "0", "PB_SV_ScoreKick"}, 735);
  left.field({&L[2], "label_pb_page1", 2, "Min Name", &pb_minname, "pb_minname", -1, "0", "PB_SV_MinName"}, 735);
  left.field({&L[16], "label_pb_page1", 16, "Max Name", &pb_tb[5], "pb_tb", 5, "0", "PB_SV_MaxName"}, 735);
  left.field({&L[3], "label_pb_page1", 3, "Dup Name Grace", &pb_dupnamegrace, "pb_dupnamegrace", -1, "0", "PB_SV_DupNameGrace", &pb_dupnamegrace_units, "pb_dupnamegrace_units", "seconds"}, 735);
  left.field({&L[4], "label_pb_page1", 4, "Change Max", &pb_changemax, "pb_changemax", -1, "0", "PB_SV_ChangeMax"}, 735);

  ui::Rows right(form, page, {.x = 4200, .top = 480, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  right.field({&L[5], "label_pb_page1", 5, "Change Period", &pb_changeperiod, "pb_changeperiod", -1, "999", "PB_SV_ChangePeriod", &pb_changeperiod_units, "pb_changeperiod_units", "seconds", -1, 1335}, 735);
  right.field({&L[6], "label_pb_page1", 6, "No GUID Grace", &pb_noguidgrace, "pb_noguidgrace", -1, "1", "PB_SV_NoGUIDGrace", &pb_noguidgrace_units, "pb_noguidgrace_units", "seconds", -1, 1335}, 735);
  right.field({&L[7], "label_pb_page1", 7, "Update Grace", &pb_updategrace, "pb_updategrace", -1, "600", "PB_SV_UpdateGrace", &pb_updategrace_units, "pb_updategrace_units", "seconds", -1, 1335}, 735);
  right.field({&L[8], "label_pb_page1", 8, "Sleep", &pb_sleep, "pb_sleep", -1, "60", "PB_SV_Sleep", &pb_sleep_units, "pb_sleep_units", "milliseconds", -1, 1335}, 735);
  right.field({&L[9], "label_pb_page1", 9, "Msg Prefix", &pb_msgprefix, "pb_msgprefix", -1, "PunkBuster Server", "PB_SV_MsgPrefix"}, 3135);
  right.field({&L[10], "label_pb_page1", 10, "Spec Name", &pb_specname, "pb_specname", -1, "", "PB_SV_SpecName"}, 3135);

  ui::place_frame(form, frame_pb_guidrelax, "frame_pb_guidrelax", page, "GUID Relax", "", 4200, 3120, 2535, 2295);
  frame_pb_guidrelax.set_tool_tip("PB_SV_GUIDRelax");
  label_pb_guidrelax.setup(form, "label_pb_guidrelax", -1, &frame_pb_guidrelax);
  label_pb_guidrelax.set_caption("Don't kick for GUIDs:");
  label_pb_guidrelax.set_position(120, 300, 2295, kLabelHeight);
  label_pb_guidrelax.set_tool_tip("PB_SV_GUIDRelax");
  ui::Rows relax(form, frame_pb_guidrelax, {.x = 120, .top = 720, .pitch = 420}, kServerRows);
  relax.check({&pb_guidrelax[0], "pb_guidrelax", 0, "Unknown (UNKN)", 0, "PB_SV_GUIDRelax"}, 2295);
  relax.check({&pb_guidrelax[1], "pb_guidrelax", 1, "Wrong IP (WRONGIP)", 0, "PB_SV_GUIDRelax"}, 2295);
  relax.check({&pb_guidrelax[2], "pb_guidrelax", 2, "Duplicate GUIDs", 0, "PB_SV_GUIDRelax"}, 2295);

  ui::place_frame(form, frame_pb_cvarsettings, "frame_pb_cvarsettings", page, "CVar Settings", "", 6960, 3120, 3255, 2295);
  ui::Rows cvars(form, frame_pb_cvarsettings, {.x = 120, .top = 300, .label_column = 1620, .label_width = 1575, .pitch = 390}, kServerRows);
  cvars.field({&L[11], "label_pb_page1", 11, "Frequency", &pb_cvarfreq, "pb_cvarfreq", -1, "6", "PB_SV_CvarFreq"}, 1335);
  cvars.field({&L[12], "label_pb_page1", 12, "Logging", &pb_cvarlogging, "pb_cvarlogging", -1, nullptr, "PB_SV_CvarLogging"}, 1335);
  cvars.field({&L[13], "label_pb_page1", 13, "Walk", &pb_cvarwalk, "pb_cvarwalk", -1, nullptr, "PB_SV_CvarWalk"}, 1335);
  cvars.field({&L[14], "label_pb_page1", 14, "User Pulse", &pb_cvaruserpulse, "pb_cvaruserpulse", -1, "99", "PB_SV_CvarUserPulse"}, 1335);
  cvars.field({&L[15], "label_pb_page1", 15, "Changed Pulse", &pb_cvarchangedpulse, "pb_cvarchangedpulse", -1, "99", "PB_SV_CvarChangedPulse"}, 1335);
  for (const char* item : {"None", "Regular", "Var", "Both"}) pb_cvarlogging.add_item(item);
  for (const char* item : {"Disabled", "1", "2", "3", "4"}) pb_cvarwalk.add_item(item);
}

void PbPages::setup_page2(ui::Form& form, ui::TabPage& page) {
  auto& L = label_pb_page2;
  ui::Rows left(form, page, {.x = 240, .top = 480, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  left.field({&L[0], "label_pb_page2", 0, "Max Con Dls", &pb_maxcondls, "pb_maxcondls", -1, "1", "PB_SV_MaxConDls"}, 735);
  left.field({&L[1], "label_pb_page2", 1, "Max Con Updates", &pb_maxconupdates, "pb_maxconupdates", -1, "12", "PB_SV_MaxConUpdates"}, 735);
  left.field({&L[2], "label_pb_page2", 2, "Max Dl Rate", &pb_maxdlrate, "pb_maxdlrate", -1, "4", "PB_SV_MaxDlRate", &pb_maxdlrate_units, "pb_maxdlrate_units", "KB/s", -1, 735}, 735);
  left.field({&L[3], "label_pb_page2", 3, "LAN Subnet Mask", &pb_lanmask, "pb_lanmask", -1, "", "PB_SV_LanMask"}, 1455);
  left.check({&pb_chkb[1], "pb_chkb", 1, "Alias Auto Load", 0, "PB_SV_AliasAutoLoad"}, 3255);
  left.field({&L[12], "label_pb_page2", 12, "Alias Filename", &pb_tb[0], "pb_tb", 0, "pbalias.dat", "PB_SV_AliasFn"}, 1455);
  L[12].set_alignment(ui::Align::Right);
  pb_tb[0].set_back_color(ui::BackColor::ButtonFace);
  left.field({&L[13], "label_pb_page2", 13, "Alias Max", &pb_tb[1], "pb_tb", 1, "0", "PB_SV_AliasMax"}, 735);
  left.check({&pb_chkb[2], "pb_chkb", 2, "Alias Max Enforce", 0, "PB_SV_AliasMaxEnforce"}, 3255);

  ui::place_frame(form, frame_pb_log, "frame_pb_log", page, "Logging", "", 3720, 480, 2775, 2535);
  ui::Rows log(form, frame_pb_log, {.x = 120, .top = 300, .label_column = 1320, .label_width = 1215, .pitch = 420}, kServerRows);
  log.field({&L[7], "label_pb_page2", 7, "Log Address", &pb_log[0], "pb_log", 0, "", "PB_SV_LogAddr"}, 1215);
  log.field({&L[8], "label_pb_page2", 8, "Log Port", &pb_log[1], "pb_log", 1, "0", "PB_SV_LogPort"}, 1215);
  log.field({&L[9], "label_pb_page2", 9, "Log Username", &pb_log[2], "pb_log", 2, "", "PB_SV_LogUser"}, 1215);
  log.field({&L[10], "label_pb_page2", 10, "Log Password", &pb_log[3], "pb_log", 3, "", "PB_SV_LogPw"}, 1215);
  log.field({&L[11], "label_pb_page2", 11, "Log Ceiling", &pb_log[4], "pb_log", 4, "1000", "PB_SV_LogCeiling"}, 1215);
  pb_log[3].set_password(true);
  pb_log[1].set_alignment(ui::Align::Left);

  ui::place_frame(form, frame_pb_power, "frame_pb_power", page, "Player Power", "", 3720, 3120, 2775, 2295);
  ui::Rows power(form, frame_pb_power, {.x = 120, .top = 360, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  power.field({&L[4], "label_pb_page2", 4, "Default Points", &pb_power[0], "pb_power", 0, "1", "PB_SV_PowerDef"}, 735);
  power.field({&L[5], "label_pb_page2", 5, "Kick Point Limit", &pb_power[1], "pb_power", 1, "10", "PB_SV_PowerMin"}, 735);
  power.field({&L[6], "label_pb_page2", 6, "Kick Len (mins)", &pb_power[2], "pb_power", 2, "5", "PB_SV_PowerKickLen"}, 735);

  ui::place_frame(form, frame_pb_ss, "frame_pb_ss", page, "Screenshots", "", 6600, 480, 3615, 4935);
  auto& S = label_pb_ss;
  ui::Rows auto_ss(form, frame_pb_ss, {.x = 120, .top = 300, .pitch = 360}, kServerRows);
  auto_ss.check({&pb_autoss, "pb_autoss", -1, "Auto Screenshot", 0, "PB_SV_AutoSs"}, 2175);
  ui::Rows ss(form, frame_pb_ss, {.x = 120, .top = 660, .label_column = 1680, .label_width = 1575, .pitch = 375}, kServerRows);
  ss.field({&S[0], "label_pb_ss", 0, "Auto Ss From", &pb_autossfrom, "pb_autossfrom", -1, "60", "PB_SV_AutoSsFrom", &pb_autossfrom_units, "pb_autossfrom_units", "seconds", -1, 855}, 735);
  ss.field({&S[1], "label_pb_ss", 1, "Auto Ss To", &pb_autossto, "pb_autossto", -1, "1200", "PB_SV_AutoSsTo", &pb_autossto_units, "pb_autossto_units", "seconds", -1, 855}, 735);
  ss.field({&S[2], "label_pb_ss", 2, "Ss Ceiling", &pb_ssceiling, "pb_ssceiling", -1, "100", "PB_SV_SsCeiling"}, 735);
  ss.field({&S[3], "label_pb_ss", 3, "Ss Floor", &pb_ssfloor, "pb_ssfloor", -1, "1", "PB_SV_SsFloor"}, 735);
  ss.field({&S[4], "label_pb_ss", 4, "Ss Width", &pb_sswidth, "pb_sswidth", -1, "320", "PB_SV_SsWidth", &pb_sswidth_units, "pb_sswidth_units", "pixels", -1, 855}, 735);
  ss.field({&S[5], "label_pb_ss", 5, "Ss Height", &pb_ssheight, "pb_ssheight", -1, "240", "PB_SV_SsHeight", &pb_ssheight_units, "pb_ssheight_units", "pixels", -1, 855}, 735);
  ss.field({&S[6], "label_pb_ss", 6, "Ss Sample Rate", &pb_sssrate, "pb_sssrate", -1, "1", "PB_SV_SsSRate"}, 735);
  ss.field({&S[7], "label_pb_ss", 7, "Ss Delay", &pb_ssdelay, "pb_ssdelay", -1, "0", "PB_SV_SsDelay", &pb_ssdelay_units, "pb_ssdelay_units", "seconds", -1, 855}, 735);
  // "Ss % X/Y": two boxes on one row, the label naming both.
  const int xy_row = ss.y();
  pb_ssxpct.set_max_length(3);
  ss.field({&S[8], "label_pb_ss", 8, "Ss % X/Y", &pb_ssxpct, "pb_ssxpct", -1, "50", "PB_SV_SsXPct"}, 495);
  pb_ssypct.setup(form, "pb_ssypct", -1, &frame_pb_ss);
  pb_ssypct.set_max_length(3);
  pb_ssypct.set_label(&S[8]);
  pb_ssypct.set_position(2355, xy_row, 495, kTextHeight);
  pb_ssypct.set_text("50");
  pb_ssypct.set_tool_tip("PB_SV_SsYPct");
  pb_ssypct.set_alignment(ui::Align::Center);
  ss.field({&S[9], "label_pb_ss", 9, "Ss Cmd", &pb_sscmd, "pb_sscmd", -1, "", "PB_SV_SsCmd"}, 1695);
  ss.field({&S[10], "label_pb_ss", 10, "Ss Path", &pb_sspath, "pb_sspath", -1, "", "PB_SV_SsPath"}, 1695);
}

void PbPages::setup_page3(ui::Form& form, ui::TabPage& page) {
  auto& L = label_pb_page3;
  ui::Rows left(form, page, {.x = 240, .top = 600, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  left.check({&pb_chkb[3], "pb_chkb", 3, "RCon Reload", 0, "PB_SV_RconReload"}, 3015);
  left.field({&L[0], "label_pb_page3", 0, "File White List", &pb_tb[2], "pb_tb", 2, "", "PB_SV_FileWhitelist"}, 2655);
  left.field({&L[1], "label_pb_page3", 1, "U Session Limit", &pb_tb[3], "pb_tb", 3, "0", "PB_SV_USessionLimit"}, 735);
  left.field({&L[2], "label_pb_page3", 2, "UCon Timeout", &pb_tb[4], "pb_tb", 4, "300", "PB_SV_UConTimeout"}, 735);

  ui::place_frame(form, frame_pb_http, "frame_pb_http", page, "Http Web Tool", "", 4920, 600, 5295, 3015);
  auto& H = label_pb_http;
  // Left column in screen order: address, port, password, maps, maps path, refresh; then "Show GUID".
  ui::Rows web(form, frame_pb_http, {.x = 120, .top = 300, .label_column = 1140, .label_width = 1095, .pitch = 390}, kServerRows);
  web.field({&H[0], "label_pb_http", 0, "Address", &pb_http[0], "pb_http", 0, "", "PB_SV_HttpAddr"}, 1335);
  web.field({&H[1], "label_pb_http", 1, "Port", &pb_http[1], "pb_http", 1, "0", "PB_SV_HttpPort"}, 1335);
  web.field({&H[2], "label_pb_http", 2, "Password", &pb_http[2], "pb_http", 2, "", "PB_SV_HttpKey"}, 1335);
  web.field({&H[3], "label_pb_http", 3, "Maps", &pb_http[3], "pb_http", 3, "", "PB_SV_HttpMaps"}, 1335);
  web.field({&H[5], "label_pb_http", 5, "Maps Path", &pb_http[5], "pb_http", 5, "mp/", "PB_SV_HttpMapsPath"}, 1335);
  web.field({&H[4], "label_pb_http", 4, "Refresh", &pb_http[4], "pb_http", 4, "30", "PB_SV_HttpRefresh"}, 1335);
  web.check({&pb_chkb[0], "pb_chkb", 0, "Show GUID", 0, "PB_SV_HttpShowGuid"}, 2475);
  pb_http[2].set_password(true);

  ui::Rows colours(form, frame_pb_http, {.x = 2760, .top = 300, .label_column = 1500, .label_width = 1455, .pitch = 375}, kServerRows);
  colours.field({&H[6], "label_pb_http", 6, "Text 1 Color", &pb_http[6], "pb_http", 6, "FFFFFF", "PB_SV_HttpColText1"}, 855);
  colours.field({&H[7], "label_pb_http", 7, "Text 2 Color", &pb_http[7], "pb_http", 7, "0000FF", "PB_SV_HttpColText2"}, 855);
  colours.field({&H[8], "label_pb_http", 8, "Back 1 Color", &pb_http[8], "pb_http", 8, "000000", "PB_SV_HttpColBack1"}, 855);
  colours.field({&H[9], "label_pb_http", 9, "Back 2 Color", &pb_http[9], "pb_http", 9, "808080", "PB_SV_HttpColBack2"}, 855);
  colours.field({&H[10], "label_pb_http", 10, "Line 1 Color", &pb_http[10], "pb_http", 10, "FF0000", "PB_SV_HttpColLine1"}, 855);
  colours.field({&H[11], "label_pb_http", 11, "Line 2 Color", &pb_http[11], "pb_http", 11, "0000FF", "PB_SV_HttpColLine2"}, 855);
  colours.field({&H[12], "label_pb_http", 12, "Message Color", &pb_http[12], "pb_http", 12, "FF0000", "PB_SV_HttpColMsg"}, 855);
  for (int i = 6; i <= 12; ++i) {
    pb_http[static_cast<size_t>(i)].set_max_length(6);
    pb_http[static_cast<size_t>(i)].set_alignment(ui::Align::Center);
  }
}

void PbPages::pb_chkb_Click(int index) {
  if (index != 1) return;
  pb_tb[0].set_back_color(pb_chkb[1].value() == 1 ? ui::BackColor::Window : ui::BackColor::ButtonFace);
}

}  // namespace vh
