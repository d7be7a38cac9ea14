/*
 * Lays out the first three inner tabs of PunkBuster settings (pages 0 to 2 of tabstrip_pb) with
 * ui::Rows. Each check box or field is paired with its caption, an optional units label and the
 * PB_SV_ command it stands for as its tip string. Rows stack controls down a column at a fixed
 * pitch. Frames group the GUID relax, cvar, logging, player power, screenshot and web tool
 * settings. The only behaviour is pb_chkb_Click, which setup wires to every pb_chkb box; it
 * changes the back colour of the alias filename box as Alias Auto Load is checked or unchecked.
 */
#include "server/pb_pages.h"

#include "server/layout.h"

namespace vh {

using namespace server_layout;

namespace {

// Choices of the two CVar Settings dropdowns, in the order they are shown; the dropdowns' list
// indexes follow these arrays.
constexpr const char* kCvarLoggingItems[] = {"None", "Regular", "Var", "Both"};
constexpr const char* kCvarWalkItems[] = {"Disabled", "1", "2", "3", "4"};

}  // namespace

// Each page setup places only its own controls. The pb_chkb boxes are spread over pages 1 and 2,
// so their handlers are wired only after all three pages exist.
void PbPages::setup(ui::Form& form, ui::TabStrip& tabstrip_pb) {
  setup_page1(form, tabstrip_pb.page(0));
  setup_page2(form, tabstrip_pb.page(1));
  setup_page3(form, tabstrip_pb.page(2));
  // Each box passes its own index, so one handler serves all of them.
  for (auto& box : pb_chkb) box.on_click = [this, &box] { pb_chkb_Click(box.index()); };
}

void PbPages::setup_page1(ui::Form& form, ui::TabPage& page) {
  // Seven checks from 480, 360 apart, end at 2640, so the fields below start at 3060.
  ui::Rows checks(form, page, {.x = 240, .top = 480, .pitch = 360}, kServerRows);
  checks.check({VH_NAMED(pb_cqc), "Client Query Capability", "PB_SV_CQC"}, 3135);
  pb_cqc.set_font_size(6.75);
  checks.check({VH_NAMED(pb_emptyname), "Empty Names", "PB_SV_EmptyName"}, 3135);
  checks.check({VH_NAMED(pb_extchar), "Extended Characters", "PB_SV_ExtChar"}, 3135);
  checks.check({VH_NAMED(pb_lan), "LAN", "PB_SV_LAN"}, 3135);
  checks.check({VH_NAMED(pb_logsync), "Log Sync", "PB_SV_LogSync"}, 3135);
  checks.check({VH_NAMED(pb_restrictions), "Enforce Restrictions", "PB_SV_Restrictions"}, 3135);
  checks.check({VH_NAMED(pb_autoupdban), "Auto-Update Banlist", "PB_SV_AutoUpdBan"}, 3135);

  // Six fields 375 apart run from 3060 to 4935. Max Name stands between Min Name and Dup Name
  // Grace, although its label is number 16 and its box is pb_tb[5].
  ui::Rows left(form, page, {.x = 240, .top = 3060, .label_column = 1800, .label_width = 1695, .pitch = 375}, kServerRows);
  // Fields with units get a second label after the box, here minutes.
  left.field({VH_NAMED(label_pb_page1[0]), "Kick Length", VH_NAMED(pb_kicklen), "PB_SV_KickLen", VH_NAMED(pb_kicklen_units), "minutes"}, 735);
  left.field({VH_NAMED(label_pb_page1[1]), "Score Kick", VH_NAMED(pb_scorekick), "PB_SV_ScoreKick"}, 735);
  left.field({VH_NAMED(label_pb_page1[2]), "Min Name", VH_NAMED(pb_minname), "PB_SV_MinName"}, 735);
  left.field({VH_NAMED(label_pb_page1[16]), "Max Name", VH_NAMED(pb_tb[5]), "PB_SV_MaxName"}, 735);
  left.field({VH_NAMED(label_pb_page1[3]), "Dup Name Grace", VH_NAMED(pb_dupnamegrace), "PB_SV_DupNameGrace", VH_NAMED(pb_dupnamegrace_units), "seconds"}, 735);
  left.field({VH_NAMED(label_pb_page1[4]), "Change Max", VH_NAMED(pb_changemax), "PB_SV_ChangeMax"}, 735);

  // The right column starts at the top of the page beside the checks. Six rows 420 apart end at
  // 2580, above the two frames at 3120.
  ui::Rows right(form, page, {.x = 4200, .top = 480, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  right.field({VH_NAMED(label_pb_page1[5]), "Change Period", VH_NAMED(pb_changeperiod), "PB_SV_ChangePeriod", VH_NAMED(pb_changeperiod_units), "seconds", 1335}, 735);
  right.field({VH_NAMED(label_pb_page1[6]), "No GUID Grace", VH_NAMED(pb_noguidgrace), "PB_SV_NoGUIDGrace", VH_NAMED(pb_noguidgrace_units), "seconds", 1335}, 735);
  right.field({VH_NAMED(label_pb_page1[7]), "Update Grace", VH_NAMED(pb_updategrace), "PB_SV_UpdateGrace", VH_NAMED(pb_updategrace_units), "seconds", 1335}, 735);
  right.field({VH_NAMED(label_pb_page1[8]), "Sleep", VH_NAMED(pb_sleep), "PB_SV_Sleep", VH_NAMED(pb_sleep_units), "milliseconds", 1335}, 735);
  // The two text settings get 3135 wide boxes instead of the 735 of the numeric ones.
  right.field({VH_NAMED(label_pb_page1[9]), "Msg Prefix", VH_NAMED(pb_msgprefix), "PB_SV_MsgPrefix"}, 3135);
  right.field({VH_NAMED(label_pb_page1[10]), "Spec Name", VH_NAMED(pb_specname), "PB_SV_SpecName"}, 3135);

  // The frame, its caption label and all three checks carry PB_SV_GUIDRelax, so the three boxes
  // share one command.
  ui::place_frame(form, VH_NAMED(frame_pb_guidrelax), page, "GUID Relax", "", 4200, 3120, 2535, 2295);
  frame_pb_guidrelax.set_tool_tip("PB_SV_GUIDRelax");
  ui::place(form, &frame_pb_guidrelax, {VH_NAMED(label_pb_guidrelax), "Don't kick for GUIDs:", "PB_SV_GUIDRelax", 120, 300, 2295, kLabelHeight});
  // The checks start at 720, below the caption label at 300.
  ui::Rows relax(form, frame_pb_guidrelax, {.x = 120, .top = 720, .pitch = 420}, kServerRows);
  relax.check({VH_NAMED(pb_guidrelax[0]), "Unknown (UNKN)", "PB_SV_GUIDRelax"}, 2295);
  relax.check({VH_NAMED(pb_guidrelax[1]), "Wrong IP (WRONGIP)", "PB_SV_GUIDRelax"}, 2295);
  relax.check({VH_NAMED(pb_guidrelax[2]), "Duplicate GUIDs", "PB_SV_GUIDRelax"}, 2295);

  // The cvar frame sits right of the GUID frame, which ends at 4200+2535=6735. This frame starts
  // at 6960 and ends at 6960+3255=10215, the right edge shared by the other right-hand frames.
  ui::place_frame(form, VH_NAMED(frame_pb_cvarsettings), page, "CVar Settings", "", 6960, 3120, 3255, 2295);
  ui::Rows cvars(form, frame_pb_cvarsettings, {.x = 120, .top = 300, .label_column = 1620, .label_width = 1575, .pitch = 390}, kServerRows);
  cvars.field({VH_NAMED(label_pb_page1[11]), "Frequency", VH_NAMED(pb_cvarfreq), "PB_SV_CvarFreq"}, 1335);
  // The two dropdowns get their choices from the item arrays above; the other three cvar settings
  // are plain 1335 wide fields.
  cvars.field({.label = VH_NAMED(label_pb_page1[12]), .caption = "Logging", .field = VH_NAMED(pb_cvarlogging), .tip = "PB_SV_CvarLogging", .items = kCvarLoggingItems}, 1335);
  cvars.field({.label = VH_NAMED(label_pb_page1[13]), .caption = "Walk", .field = VH_NAMED(pb_cvarwalk), .tip = "PB_SV_CvarWalk", .items = kCvarWalkItems}, 1335);
  cvars.field({VH_NAMED(label_pb_page1[14]), "User Pulse", VH_NAMED(pb_cvaruserpulse), "PB_SV_CvarUserPulse"}, 1335);
  cvars.field({VH_NAMED(label_pb_page1[15]), "Changed Pulse", VH_NAMED(pb_cvarchangedpulse), "PB_SV_CvarChangedPulse"}, 1335);
  pb_cvarlogging.set_spoken_name("CVar Logging");  // "Logging" names the server's log too
}

void PbPages::setup_page2(ui::Form& form, ui::TabPage& page) {
  auto& L = label_pb_page2;
  ui::Rows left(form, page, {.x = 240, .top = 480, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  left.field({VH_NAMED(label_pb_page2[0]), "Max Con Dls", VH_NAMED(pb_maxcondls), "PB_SV_MaxConDls"}, 735);
  left.field({VH_NAMED(label_pb_page2[1]), "Max Con Updates", VH_NAMED(pb_maxconupdates), "PB_SV_MaxConUpdates"}, 735);
  left.field({VH_NAMED(label_pb_page2[2]), "Max Dl Rate", VH_NAMED(pb_maxdlrate), "PB_SV_MaxDlRate", VH_NAMED(pb_maxdlrate_units), "KB/s", 735}, 735);
  left.field({VH_NAMED(label_pb_page2[3]), "LAN Subnet Mask", VH_NAMED(pb_lanmask), "PB_SV_LanMask"}, 1455);
  left.check({VH_NAMED(pb_chkb[1]), "Alias Auto Load", "PB_SV_AliasAutoLoad"}, 3255);
  left.field({VH_NAMED(label_pb_page2[12]), "Alias Filename", VH_NAMED(pb_tb[0]), "PB_SV_AliasFn"}, 1455);
  L[12].set_alignment(ui::Align::Right);
  // The box starts grey. pb_chkb_Click gives it the window colour while Alias Auto Load is checked
  // and turns it grey again otherwise.
  pb_tb[0].set_back_color(ui::BackColor::ButtonFace);
  left.field({VH_NAMED(label_pb_page2[13]), "Alias Max", VH_NAMED(pb_tb[1]), "PB_SV_AliasMax"}, 735);
  left.check({VH_NAMED(pb_chkb[2]), "Alias Max Enforce", "PB_SV_AliasMaxEnforce"}, 3255);

  // Logging and Player Power share the middle column at 3720. Logging runs from 480 to 3015 and
  // Player Power starts at 3120.
  ui::place_frame(form, VH_NAMED(frame_pb_log), page, "Logging", "", 3720, 480, 2775, 2535);
  ui::Rows log(form, frame_pb_log, {.x = 120, .top = 300, .label_column = 1320, .label_width = 1215, .pitch = 420}, kServerRows);
  log.field({VH_NAMED(label_pb_page2[7]), "Log Address", VH_NAMED(pb_log[0]), "PB_SV_LogAddr"}, 1215);
  log.field({VH_NAMED(label_pb_page2[8]), "Log Port", VH_NAMED(pb_log[1]), "PB_SV_LogPort"}, 1215);
  log.field({VH_NAMED(label_pb_page2[9]), "Log Username", VH_NAMED(pb_log[2]), "PB_SV_LogUser"}, 1215);
  log.field({VH_NAMED(label_pb_page2[10]), "Log Password", VH_NAMED(pb_log[3]), "PB_SV_LogPw"}, 1215);
  log.field({VH_NAMED(label_pb_page2[11]), "Log Ceiling", VH_NAMED(pb_log[4]), "PB_SV_LogCeiling"}, 1215);
  // The log password is masked as it is typed; pb_http[2] on the last page gets the same
  // treatment.
  pb_log[3].set_password(true);
  pb_log[1].set_alignment(ui::Align::Left);

  ui::place_frame(form, VH_NAMED(frame_pb_power), page, "Player Power", "", 3720, 3120, 2775, 2295);
  ui::Rows power(form, frame_pb_power, {.x = 120, .top = 360, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  // Player Power's three numeric fields start 360 into the frame, 420 apart.
  power.field({VH_NAMED(label_pb_page2[4]), "Default Points", VH_NAMED(pb_power[0]), "PB_SV_PowerDef"}, 735);
  power.field({VH_NAMED(label_pb_page2[5]), "Kick Point Limit", VH_NAMED(pb_power[1]), "PB_SV_PowerMin"}, 735);
  power.field({VH_NAMED(label_pb_page2[6]), "Kick Len (mins)", VH_NAMED(pb_power[2]), "PB_SV_PowerKickLen"}, 735);

  // Screenshots fills the right column from 480 to 5415, the same bottom as Player Power
  // (3120+2295).
  ui::place_frame(form, VH_NAMED(frame_pb_ss), page, "Screenshots", "", 6600, 480, 3615, 4935);
  auto& S = label_pb_ss;
  // Auto Screenshot stands alone at 300; the fields start one check pitch lower, at 660.
  ui::Rows auto_ss(form, frame_pb_ss, {.x = 120, .top = 300, .pitch = 360}, kServerRows);
  auto_ss.check({VH_NAMED(pb_autoss), "Auto Screenshot", "PB_SV_AutoSs"}, 2175);
  ui::Rows ss(form, frame_pb_ss, {.x = 120, .top = 660, .label_column = 1680, .label_width = 1575, .pitch = 375}, kServerRows);
  // Fields with units pass 855 after the units caption, unlike the fields without units.
  ss.field({VH_NAMED(label_pb_ss[0]), "Auto Ss From", VH_NAMED(pb_autossfrom), "PB_SV_AutoSsFrom", VH_NAMED(pb_autossfrom_units), "seconds", 855}, 735);
  ss.field({VH_NAMED(label_pb_ss[1]), "Auto Ss To", VH_NAMED(pb_autossto), "PB_SV_AutoSsTo", VH_NAMED(pb_autossto_units), "seconds", 855}, 735);
  ss.field({VH_NAMED(label_pb_ss[2]), "Ss Ceiling", VH_NAMED(pb_ssceiling), "PB_SV_SsCeiling"}, 735);
  ss.field({VH_NAMED(label_pb_ss[3]), "Ss Floor", VH_NAMED(pb_ssfloor), "PB_SV_SsFloor"}, 735);
  ss.field({VH_NAMED(label_pb_ss[4]), "Ss Width", VH_NAMED(pb_sswidth), "PB_SV_SsWidth", VH_NAMED(pb_sswidth_units), "pixels", 855}, 735);
  ss.field({VH_NAMED(label_pb_ss[5]), "Ss Height", VH_NAMED(pb_ssheight), "PB_SV_SsHeight", VH_NAMED(pb_ssheight_units), "pixels", 855}, 735);
  ss.field({VH_NAMED(label_pb_ss[6]), "Ss Sample Rate", VH_NAMED(pb_sssrate), "PB_SV_SsSRate"}, 735);
  ss.field({VH_NAMED(label_pb_ss[7]), "Ss Delay", VH_NAMED(pb_ssdelay), "PB_SV_SsDelay", VH_NAMED(pb_ssdelay_units), "seconds", 855}, 735);
  // "Ss % X/Y": two boxes on one row, the label naming both.
  const int xy_row = ss.y();
  // The percent boxes take at most three characters, which is enough for 100.
  pb_ssxpct.set_max_length(3);
  ss.field({VH_NAMED(label_pb_ss[8]), "Ss % X/Y", VH_NAMED(pb_ssxpct), "PB_SV_SsXPct"}, 495);
  // pb_ssypct is placed outside Rows, so its label link, default 50, tool tip and centring are set
  // one by one below.
  ui::place(form, &frame_pb_ss, {VH_NAMED(pb_ssypct), nullptr, nullptr, 2355, xy_row, 495, kTextHeight});
  pb_ssypct.set_max_length(3);
  pb_ssypct.set_label(&S[8]);
  pb_ssypct.set_text("50");
  pb_ssypct.set_tool_tip("PB_SV_SsYPct");
  pb_ssypct.set_alignment(ui::Align::Center);
  ss.field({VH_NAMED(label_pb_ss[9]), "Ss Cmd", VH_NAMED(pb_sscmd), "PB_SV_SsCmd"}, 1695);
  ss.field({VH_NAMED(label_pb_ss[10]), "Ss Path", VH_NAMED(pb_sspath), "PB_SV_SsPath"}, 1695);
}

void PbPages::setup_page3(ui::Form& form, ui::TabPage& page) {
  // The left column starts at 600, level with the top of the Http Web Tool frame.
  ui::Rows left(form, page, {.x = 240, .top = 600, .label_column = 1800, .label_width = 1695, .pitch = 420}, kServerRows);
  left.check({VH_NAMED(pb_chkb[3]), "RCon Reload", "PB_SV_RconReload"}, 3015);
  // File White List takes a wide 2655 box; the two limits below are 735 wide numeric fields.
  left.field({VH_NAMED(label_pb_page3[0]), "File White List", VH_NAMED(pb_tb[2]), "PB_SV_FileWhitelist"}, 2655);
  left.field({VH_NAMED(label_pb_page3[1]), "U Session Limit", VH_NAMED(pb_tb[3]), "PB_SV_USessionLimit"}, 735);
  left.field({VH_NAMED(label_pb_page3[2]), "UCon Timeout", VH_NAMED(pb_tb[4]), "PB_SV_UConTimeout"}, 735);

  // The web tool frame spans x 4920 to 10215 and y 600 to 3615.
  ui::place_frame(form, VH_NAMED(frame_pb_http), page, "Http Web Tool", "", 4920, 600, 5295, 3015);
  // Left column in screen order: address, port, password, maps, maps path, refresh; then "Show GUID".
  ui::Rows web(form, frame_pb_http, {.x = 120, .top = 300, .label_column = 1140, .label_width = 1095, .pitch = 390}, kServerRows);
  web.field({VH_NAMED(label_pb_http[0]), "Address", VH_NAMED(pb_http[0]), "PB_SV_HttpAddr"}, 1335);
  web.field({VH_NAMED(label_pb_http[1]), "Port", VH_NAMED(pb_http[1]), "PB_SV_HttpPort"}, 1335);
  web.field({VH_NAMED(label_pb_http[2]), "Password", VH_NAMED(pb_http[2]), "PB_SV_HttpKey"}, 1335);
  web.field({VH_NAMED(label_pb_http[3]), "Maps", VH_NAMED(pb_http[3]), "PB_SV_HttpMaps"}, 1335);
  web.field({VH_NAMED(label_pb_http[5]), "Maps Path", VH_NAMED(pb_http[5]), "PB_SV_HttpMapsPath"}, 1335);
  web.field({VH_NAMED(label_pb_http[4]), "Refresh", VH_NAMED(pb_http[4]), "PB_SV_HttpRefresh"}, 1335);
  web.check({VH_NAMED(pb_chkb[0]), "Show GUID", "PB_SV_HttpShowGuid"}, 2475);
  // Of the web tool boxes, only the key box is masked.
  pb_http[2].set_password(true);

  // A second column at 2760 inside the frame holds the seven colour fields, 375 apart.
  ui::Rows colours(form, frame_pb_http, {.x = 2760, .top = 300, .label_column = 1500, .label_width = 1455, .pitch = 375}, kServerRows);
  colours.field({VH_NAMED(label_pb_http[6]), "Text 1 Color", VH_NAMED(pb_http[6]), "PB_SV_HttpColText1"}, 855);
  colours.field({VH_NAMED(label_pb_http[7]), "Text 2 Color", VH_NAMED(pb_http[7]), "PB_SV_HttpColText2"}, 855);
  colours.field({VH_NAMED(label_pb_http[8]), "Back 1 Color", VH_NAMED(pb_http[8]), "PB_SV_HttpColBack1"}, 855);
  colours.field({VH_NAMED(label_pb_http[9]), "Back 2 Color", VH_NAMED(pb_http[9]), "PB_SV_HttpColBack2"}, 855);
  colours.field({VH_NAMED(label_pb_http[10]), "Line 1 Color", VH_NAMED(pb_http[10]), "PB_SV_HttpColLine1"}, 855);
  colours.field({VH_NAMED(label_pb_http[11]), "Line 2 Color", VH_NAMED(pb_http[11]), "PB_SV_HttpColLine2"}, 855);
  colours.field({VH_NAMED(label_pb_http[12]), "Message Color", VH_NAMED(pb_http[12]), "PB_SV_HttpColMsg"}, 855);
  // Indexes 6 to 12 are exactly the seven colour boxes placed above; each is capped at six
  // characters and centred.
  for (int i = 6; i <= 12; ++i) {
    pb_http[static_cast<size_t>(i)].set_max_length(6);
    pb_http[static_cast<size_t>(i)].set_alignment(ui::Align::Center);
  }
}

// Only Alias Auto Load (box 1) has a control that depends on it; clicks on the other boxes change
// nothing here.
void PbPages::pb_chkb_Click(int index) {
  if (index != 1) return;
  // A value of 1 means checked. Any other value turns the filename box grey again.
  pb_tb[0].set_back_color(pb_chkb[1].value() == 1 ? ui::BackColor::Window : ui::BackColor::ButtonFace);
}

}  // namespace vh
