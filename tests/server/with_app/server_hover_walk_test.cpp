// Every control of the server window reached by the pointer and by the focus, against one table:
// the entry all six status-bar texts show then, and the help the control gives in words.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/entry_text.h"
#include "server/server_fixture.h"
#include "windows/main_window.h"
#include "windows/status_bars.h"

namespace vh {
namespace {

// The event that makes a control show its entry. A bool underneath, so it can be half of the
// table's map key.
enum On : bool { Move = false, Focus = true };

// What a control shows: the entry cvar of section, or with section 0 the captions in every
// settings window. A control and event the table leaves out leaves every bar as it is.
struct Shown {
  const char* control;  // full name, "server_tb(3)"
  On on;
  // 9 to 12 for an entry, or 0 for the captions.
  int section;
  const char* cvar;
};

// Each (control, event) pair may appear at most once, and the walk test checks this. Lists appear
// with Focus and every other control with Move. A pair left out, such as a text box with Focus,
// must leave all six bars unchanged.
constexpr Shown kShown[] = {
    {"tabstrip", Move, 0, ""}, {"tabstrip_page(0)", Move, 0, ""}, {"tabstrip_page(1)", Move, 0, ""},
    {"tabstrip_page(2)", Move, 0, ""}, {"tabstrip_page(3)", Move, 0, ""}, {"tabstrip_page(4)", Move, 0, ""},
    {"frame_settings", Move, 0, ""}, {"server_chkb(0)", Move, 9, "net_LANServer"},
    {"server_chkb(2)", Move, 9, "net_allowCheats"}, {"server_chkb(1)", Move, 9, "net_forceInternet"},
    {"server_chkb(3)", Move, 9, "net_serverAllowServerMod"},
    {"label_server(0)", Move, 9, "net_serverDedicated"}, {"server_cmbb(0)", Focus, 9, "net_serverDedicated"},
    {"label_server(1)", Move, 9, "net_serverDrawClient"}, {"server_tb(0)", Move, 9, "net_serverDrawClient"},
    {"label_server(2)", Move, 9, "net_serverZombieTimeout"},
    {"server_tb(1)", Move, 9, "net_serverZombieTimeout"}, {"label_server(3)", Move, 9, "si_maxPlayers"},
    {"server_tb(2)", Move, 9, "si_maxPlayers"}, {"label_server(4)", Move, 9, "gui_configServerRate"},
    {"server_cmbb(1)", Focus, 9, "gui_configServerRate"}, {"frame_info", Move, 0, ""},
    {"label_server(5)", Move, 9, "si_name"}, {"server_tb(3)", Move, 9, "si_name"},
    {"label_server(6)", Move, 9, "si_timeLimit"}, {"server_tb(4)", Move, 9, "si_timeLimit"},
    {"label_server(7)", Move, 9, "si_fragLimit"}, {"server_tb(5)", Move, 9, "si_fragLimit"},
    {"label_server(8)", Move, 9, "si_captureLimit"}, {"server_tb(6)", Move, 9, "si_captureLimit"},
    {"label_server(9)", Move, 9, "si_tourneyLimit"}, {"server_tb(7)", Move, 9, "si_tourneyLimit"},
    {"label_server(10)", Move, 9, "si_minPlayers"}, {"server_tb(8)", Move, 9, "si_minPlayers"},
    {"label_server(11)", Move, 9, "si_map"}, {"server_tb(9)", Move, 9, "si_map"},
    {"label_server(12)", Move, 9, "si_gameType"}, {"server_cmbb(2)", Focus, 9, "si_gameType"},
    {"server_chkb(4)", Move, 9, "si_pure"}, {"server_chkb(5)", Move, 9, "si_spectators"},
    {"server_chkb(6)", Move, 9, "si_teamDamage"}, {"server_chkb(7)", Move, 9, "si_usePass"},
    {"server_chkb(8)", Move, 9, "si_warmup"}, {"server_chkb(9)", Move, 9, "si_useReady"},
    {"server_chkb(10)", Move, 9, "si_autoBalance"}, {"server_chkb(11)", Move, 9, "si_shuffle"},
    {"frame_network", Move, 0, ""}, {"label_server(13)", Move, 9, "net_serverMaxClientRate"},
    {"server_tb(10)", Move, 9, "net_serverMaxClientRate"},
    {"label_server(14)", Move, 9, "net_serverSnapshotDelay"},
    {"server_tb(11)", Move, 9, "net_serverSnapshotDelay"},
    {"label_server(15)", Move, 9, "net_serverMaxUsercmdRelay"},
    {"server_tb(12)", Move, 9, "net_serverMaxUsercmdRelay"},
    {"label_server(16)", Move, 9, "net_serverClientTimeout"},
    {"server_tb(13)", Move, 9, "net_serverClientTimeout"},
    {"label_server(17)", Move, 9, "net_clientMaxPrediction"},
    {"server_tb(14)", Move, 9, "net_clientMaxPrediction"}, {"frame_masters", Move, 0, ""},
    {"label_server_master(0)", Move, 9, "net_master0"}, {"server_master(0)", Move, 9, "net_master0"},
    {"label_server_master(1)", Move, 9, "net_master1"}, {"server_master(1)", Move, 9, "net_master1"},
    {"label_server_master(2)", Move, 9, "net_master2"}, {"server_master(2)", Move, 9, "net_master2"},
    {"label_server_master(3)", Move, 9, "net_master3"}, {"server_master(3)", Move, 9, "net_master3"},
    {"label_server_master(4)", Move, 9, "net_master4"}, {"server_master(4)", Move, 9, "net_master4"},
    {"game_chkb(0)", Move, 10, "g_spectatorChat"}, {"game_chkb(1)", Move, 10, "si_allowVoting"},
    {"game_chkb(2)", Move, 10, "si_weaponStay"}, {"game_chkb(3)", Move, 10, "pm_useCylinder"},
    {"game_chkb(4)", Move, 10, "sv_punkbuster"}, {"label_game(0)", Move, 10, "si_allowHitscanTint"},
    {"game_cmbb(0)", Focus, 10, "si_allowHitscanTint"}, {"label_game(1)", Move, 10, "g_gameReviewPause"},
    {"game_tb(0)", Move, 10, "g_gameReviewPause"}, {"label_game(2)", Move, 10, "si_countDown"},
    {"game_tb(1)", Move, 10, "si_countDown"}, {"label_game(3)", Move, 10, "g_mapCycle"},
    {"game_tb(2)", Move, 10, "g_mapCycle"}, {"label_game(4)", Move, 10, "si_mapCycle"},
    {"game_tb(3)", Move, 10, "si_mapCycle"}, {"label_game(5)", Move, 10, "g_password"},
    {"game_tb(4)", Move, 10, "g_password"}, {"label_game(6)", Move, 10, "net_serverRemoteConsolePassword"},
    {"game_tb(5)", Move, 10, "net_serverRemoteConsolePassword"},
    {"label_game(7)", Move, 10, "g_privatePassword"}, {"game_tb(6)", Move, 10, "g_privatePassword"},
    {"label_game(8)", Move, 10, "si_privatePlayers"}, {"game_tb(7)", Move, 10, "si_privatePlayers"},
    {"game_chkb(5)", Move, 10, "si_suddenDeathRestart"}, {"game_chkb(6)", Move, 10, "si_voiceChat"},
    {"frame_vote", Move, 10, "si_voteFlags"}, {"misc_chkb(0)", Move, 11, "win_allowMultipleInstances"},
    {"misc_chkb(1)", Move, 11, "com_logMPStats"}, {"misc_chkb(2)", Move, 11, "com_purgeAll"},
    {"misc_chkb(3)", Move, 11, "com_uniqueWarnings"}, {"misc_chkb(4)", Move, 11, "com_updateLoadSize"},
    {"label_misc(4)", Move, 11, "demo_snapshotDelay"}, {"misc_tb(3)", Move, 11, "demo_snapshotDelay"},
    {"misc_chkb(5)", Move, 11, "r_useSMP"}, {"misc_chkb(6)", Move, 11, "com_forceGenericSIMD"},
    {"misc_chkb(7)", Move, 11, "com_preciseTic"}, {"label_misc(0)", Move, 11, "com_fixedTic"},
    {"misc_tb(0)", Move, 11, "com_fixedTic"}, {"label_misc(1)", Move, 11, "com_minTics"},
    {"misc_tb(1)", Move, 11, "com_minTics"}, {"frame_misc_log", Move, 0, ""},
    {"misc_chkb(8)", Move, 11, "g_gamelog"}, {"label_misc(2)", Move, 11, "logFile"},
    {"misc_cmbb(0)", Focus, 11, "logFile"}, {"label_misc(3)", Move, 11, "logFileName"},
    {"misc_tb(2)", Move, 11, "logFileName"}, {"frame_misc_custominfo", Move, 0, ""},
    {"label_misc_custominfo(0)", Move, 11, ".Admin"}, {"misc_custominfo(0)", Move, 11, ".Admin"},
    {"label_misc_custominfo(1)", Move, 11, ".Location"}, {"misc_custominfo(1)", Move, 11, ".Location"},
    {"label_misc_custominfo(2)", Move, 11, ".IRC"}, {"misc_custominfo(2)", Move, 11, ".IRC"},
    {"label_misc_custominfo(3)", Move, 11, ".URL"}, {"misc_custominfo(3)", Move, 11, ".URL"},
    {"label_misc_custominfo(4)", Move, 11, ".Email"}, {"misc_custominfo(4)", Move, 11, ".Email"},
    {"label_misc_custominfo(5)", Move, 11, ".CPU"}, {"misc_custominfo(5)", Move, 11, ".CPU"},
    {"label_misc_custominfo(6)", Move, 11, ".Connection"}, {"misc_custominfo(6)", Move, 11, ".Connection"},
    {"label_misc_custominfo(7)", Move, 11, ".Host"}, {"misc_custominfo(7)", Move, 11, ".Host"},
    {"frame_download", Move, 0, ""}, {"label_misc_download(0)", Move, 11, "net_serverDownload"},
    {"misc_download_cmbb", Focus, 11, "net_serverDownload"},
    {"label_misc_download(1)", Move, 11, "net_serverDlBaseURL"},
    {"misc_download_tb(0)", Move, 11, "net_serverDlBaseURL"},
    {"label_misc_download(2)", Move, 11, "net_serverDlTable"},
    {"misc_download_tb(1)", Move, 11, "net_serverDlTable"},
    {"label_misc_download(3)", Move, 11, "si_serverURL"}, {"misc_download_tb(2)", Move, 11, "si_serverURL"},
    {"tabstrip_pb", Move, 0, ""}, {"tabstrip_pb_page(0)", Move, 0, ""}, {"tabstrip_pb_page(1)", Move, 0, ""},
    {"tabstrip_pb_page(2)", Move, 0, ""}, {"tabstrip_pb_page(3)", Move, 0, ""},
    {"tabstrip_pb_page(4)", Move, 0, ""}, {"tabstrip_pb_page(5)", Move, 0, ""},
    {"tabstrip_pb_page(6)", Move, 0, ""}, {"tabstrip_pb_page(7)", Move, 0, ""},
    {"tabstrip_pb_page(8)", Move, 0, ""}, {"pb_cqc", Move, 12, "PB_SV_CQC"},
    {"pb_emptyname", Move, 12, "PB_SV_EmptyName"}, {"pb_extchar", Move, 12, "PB_SV_ExtChar"},
    {"pb_lan", Move, 12, "PB_SV_LAN"}, {"pb_logsync", Move, 12, "PB_SV_LogSync"},
    {"pb_restrictions", Move, 12, "PB_SV_Restrictions"}, {"pb_autoupdban", Move, 12, "PB_SV_AutoUpdBan"},
    {"label_pb_page1(0)", Move, 12, "PB_SV_KickLen"}, {"pb_kicklen", Move, 12, "PB_SV_KickLen"},
    {"label_pb_page1(1)", Move, 12, "PB_SV_ScoreKick"}, {"pb_scorekick", Move, 12, "PB_SV_ScoreKick"},
    {"label_pb_page1(2)", Move, 12, "PB_SV_MinName"}, {"pb_minname", Move, 12, "PB_SV_MinName"},
    {"label_pb_page1(16)", Move, 12, "PB_SV_MaxName"}, {"pb_tb(5)", Move, 12, "PB_SV_MaxName"},
    {"label_pb_page1(3)", Move, 12, "PB_SV_DupNameGrace"}, {"pb_dupnamegrace", Move, 12, "PB_SV_DupNameGrace"},
    {"label_pb_page1(4)", Move, 12, "PB_SV_ChangeMax"}, {"pb_changemax", Move, 12, "PB_SV_ChangeMax"},
    {"label_pb_page1(5)", Move, 12, "PB_SV_ChangePeriod"}, {"pb_changeperiod", Move, 12, "PB_SV_ChangePeriod"},
    {"label_pb_page1(6)", Move, 12, "PB_SV_NoGUIDGrace"}, {"pb_noguidgrace", Move, 12, "PB_SV_NoGUIDGrace"},
    {"label_pb_page1(7)", Move, 12, "PB_SV_UpdateGrace"}, {"pb_updategrace", Move, 12, "PB_SV_UpdateGrace"},
    {"label_pb_page1(8)", Move, 12, "PB_SV_Sleep"}, {"pb_sleep", Move, 12, "PB_SV_Sleep"},
    {"label_pb_page1(9)", Move, 12, "PB_SV_MsgPrefix"}, {"pb_msgprefix", Move, 12, "PB_SV_MsgPrefix"},
    {"label_pb_page1(10)", Move, 12, "PB_SV_Specname"}, {"pb_specname", Move, 12, "PB_SV_Specname"},
    {"frame_pb_guidrelax", Move, 12, "PB_SV_GUIDRelax"}, {"label_pb_guidrelax", Move, 12, "PB_SV_GUIDRelax"},
    {"pb_guidrelax(0)", Move, 12, "PB_SV_GUIDRelax"}, {"pb_guidrelax(1)", Move, 12, "PB_SV_GUIDRelax"},
    {"pb_guidrelax(2)", Move, 12, "PB_SV_GUIDRelax"}, {"label_pb_page1(11)", Move, 12, "PB_SV_CvarFreq"},
    {"pb_cvarfreq", Move, 12, "PB_SV_CvarFreq"}, {"label_pb_page1(12)", Move, 12, "PB_SV_CvarLogging"},
    {"pb_cvarlogging", Focus, 12, "PB_SV_CvarLogging"}, {"label_pb_page1(13)", Move, 12, "PB_SV_CvarWalk"},
    {"pb_cvarwalk", Focus, 12, "PB_SV_CvarWalk"}, {"label_pb_page1(14)", Move, 12, "PB_SV_CvarUserPulse"},
    {"pb_cvaruserpulse", Move, 12, "PB_SV_CvarUserPulse"},
    {"label_pb_page1(15)", Move, 12, "PB_SV_CvarChangedPulse"},
    {"pb_cvarchangedpulse", Move, 12, "PB_SV_CvarChangedPulse"},
    {"label_pb_page2(0)", Move, 12, "PB_SV_MaxConDls"}, {"pb_maxcondls", Move, 12, "PB_SV_MaxConDls"},
    {"label_pb_page2(1)", Move, 12, "PB_SV_MaxConUpdates"},
    {"pb_maxconupdates", Move, 12, "PB_SV_MaxConUpdates"}, {"label_pb_page2(2)", Move, 12, "PB_SV_MaxDlRate"},
    {"pb_maxdlrate", Move, 12, "PB_SV_MaxDlRate"}, {"label_pb_page2(3)", Move, 12, "PB_SV_LanMask"},
    {"pb_lanmask", Move, 12, "PB_SV_LanMask"}, {"pb_chkb(1)", Move, 12, "PB_SV_AliasAutoLoad"},
    {"label_pb_page2(12)", Move, 12, "PB_SV_AliasFn"}, {"pb_tb(0)", Move, 12, "PB_SV_AliasFn"},
    {"label_pb_page2(13)", Move, 12, "PB_SV_AliasMax"}, {"pb_tb(1)", Move, 12, "PB_SV_AliasMax"},
    {"pb_chkb(2)", Move, 12, "PB_SV_AliasMaxEnforce"}, {"label_pb_page2(7)", Move, 12, "PB_SV_LogAddr"},
    {"pb_log(0)", Move, 12, "PB_SV_LogAddr"}, {"label_pb_page2(8)", Move, 12, "PB_SV_LogPort"},
    {"pb_log(1)", Move, 12, "PB_SV_LogPort"}, {"label_pb_page2(9)", Move, 12, "PB_SV_LogUser"},
    {"pb_log(2)", Move, 12, "PB_SV_LogUser"}, {"label_pb_page2(10)", Move, 12, "PB_SV_LogPw"},
    {"pb_log(3)", Move, 12, "PB_SV_LogPw"}, {"label_pb_page2(11)", Move, 12, "PB_SV_LogCeiling"},
    {"pb_log(4)", Move, 12, "PB_SV_LogCeiling"}, {"label_pb_page2(4)", Move, 12, "PB_SV_PowerDef"},
    {"pb_power(0)", Move, 12, "PB_SV_PowerDef"}, {"label_pb_page2(5)", Move, 12, "PB_SV_PowerMin"},
    {"pb_power(1)", Move, 12, "PB_SV_PowerMin"}, {"label_pb_page2(6)", Move, 12, "PB_SV_PowerKickLen"},
    {"pb_power(2)", Move, 12, "PB_SV_PowerKickLen"}, {"frame_pb_ss", Move, 0, ""},
    {"pb_autoss", Move, 12, "PB_SV_AutoSs"}, {"label_pb_ss(0)", Move, 12, "PB_SV_AutoSsFrom"},
    {"pb_autossfrom", Move, 12, "PB_SV_AutoSsFrom"}, {"label_pb_ss(1)", Move, 12, "PB_SV_AutoSsTo"},
    {"pb_autossto", Move, 12, "PB_SV_AutoSsTo"}, {"label_pb_ss(2)", Move, 12, "PB_SV_SsCeiling"},
    {"pb_ssceiling", Move, 12, "PB_SV_SsCeiling"}, {"label_pb_ss(3)", Move, 12, "PB_SV_SsFloor"},
    {"pb_ssfloor", Move, 12, "PB_SV_SsFloor"}, {"label_pb_ss(4)", Move, 12, "PB_SV_SsWidth"},
    {"pb_sswidth", Move, 12, "PB_SV_SsWidth"}, {"label_pb_ss(5)", Move, 12, "PB_SV_SsHeight"},
    {"pb_ssheight", Move, 12, "PB_SV_SsHeight"}, {"label_pb_ss(6)", Move, 12, "PB_SV_SsSRate"},
    {"pb_sssrate", Move, 12, "PB_SV_SsSRate"}, {"label_pb_ss(7)", Move, 12, "PB_SV_SsDelay"},
    {"pb_ssdelay", Move, 12, "PB_SV_SsDelay"}, {"label_pb_ss(8)", Move, 12, "PB_SV_SsXPct"},
    {"pb_ssxpct", Move, 12, "PB_SV_SsXPct"}, {"pb_ssypct", Move, 12, "PB_SV_SsYPct"},
    {"label_pb_ss(9)", Move, 12, "PB_SV_SsCmd"}, {"pb_sscmd", Move, 12, "PB_SV_SsCmd"},
    {"label_pb_ss(10)", Move, 12, "PB_SV_SsPath"}, {"pb_sspath", Move, 12, "PB_SV_SsPath"},
    {"pb_chkb(3)", Move, 12, "PB_SV_RconReload"}, {"label_pb_page3(0)", Move, 12, "PB_SV_FileWhitelist"},
    {"pb_tb(2)", Move, 12, "PB_SV_FileWhitelist"}, {"label_pb_page3(1)", Move, 12, "PB_SV_USessionLimit"},
    {"pb_tb(3)", Move, 12, "PB_SV_USessionLimit"}, {"label_pb_page3(2)", Move, 12, "PB_SV_UConTimeout"},
    {"pb_tb(4)", Move, 12, "PB_SV_UConTimeout"}, {"frame_pb_http", Move, 0, ""},
    {"label_pb_http(0)", Move, 12, "PB_SV_HttpAddr"}, {"pb_http(0)", Move, 12, "PB_SV_HttpAddr"},
    {"label_pb_http(1)", Move, 12, "PB_SV_HttpPort"}, {"pb_http(1)", Move, 12, "PB_SV_HttpPort"},
    {"label_pb_http(2)", Move, 12, "PB_SV_HttpKey"}, {"pb_http(2)", Move, 12, "PB_SV_HttpKey"},
    {"label_pb_http(3)", Move, 12, "PB_SV_HttpMaps"}, {"pb_http(3)", Move, 12, "PB_SV_HttpMaps"},
    {"label_pb_http(5)", Move, 12, "PB_SV_HttpMapsPath"}, {"pb_http(5)", Move, 12, "PB_SV_HttpMapsPath"},
    {"label_pb_http(4)", Move, 12, "PB_SV_HttpRefresh"}, {"pb_http(4)", Move, 12, "PB_SV_HttpRefresh"},
    {"pb_chkb(0)", Move, 12, "PB_SV_HttpShowGuid"}, {"label_pb_http(6)", Move, 12, "PB_SV_HttpColText1"},
    {"pb_http(6)", Move, 12, "PB_SV_HttpColText1"}, {"label_pb_http(7)", Move, 12, "PB_SV_HttpColText2"},
    {"pb_http(7)", Move, 12, "PB_SV_HttpColText2"}, {"label_pb_http(8)", Move, 12, "PB_SV_HttpColBack1"},
    {"pb_http(8)", Move, 12, "PB_SV_HttpColBack1"}, {"label_pb_http(9)", Move, 12, "PB_SV_HttpColBack2"},
    {"pb_http(9)", Move, 12, "PB_SV_HttpColBack2"}, {"label_pb_http(10)", Move, 12, "PB_SV_HttpColLine1"},
    {"pb_http(10)", Move, 12, "PB_SV_HttpColLine1"}, {"label_pb_http(11)", Move, 12, "PB_SV_HttpColLine2"},
    {"pb_http(11)", Move, 12, "PB_SV_HttpColLine2"}, {"label_pb_http(12)", Move, 12, "PB_SV_HttpColMsg"},
    {"pb_http(12)", Move, 12, "PB_SV_HttpColMsg"},
};

using Walk = test::ServerTest;

// What fill writes. A control that shows nothing leaves the bars reading this.
const PanelTexts kUnchanged = {"-", "-", "-", "-", "-", "-"};
// The captions, in the order that bars returns the panels.
const PanelTexts kCaptions = {"Variable", "Default Value", "Description", "Type", "Range", "Flags"};

// Reads the six texts in kCaptions order. The description sits in StatusBar2 panel 1, between
// StatusBar1 panels 2 and 3.
PanelTexts bars(const SettingsWindow& w) {
  return {w.StatusBar1.panel(1).text, w.StatusBar1.panel(2).text, w.StatusBar2.panel(1).text,
          w.StatusBar1.panel(3).text, w.StatusBar1.panel(4).text, w.StatusBar1.panel(5).text};
}

// Marks all six bars with "-", so any other text must come from the event fired next.
void fill(SettingsWindow& w) {
  for (int panel = 1; panel <= 5; ++panel) w.StatusBar1.set_text(panel, "-");
  w.StatusBar2.set_text(1, "-");
}

// The table row that says what texts show, for the failure message.
std::string as_row(const ui::Control& c, On on, const PanelTexts& texts) {
  const std::string head = "{\"" + c.full_name() + "\", " + (on == Focus ? "Focus" : "Move") + ", ";
  if (texts == kUnchanged) return head + "nothing},";
  if (texts == kCaptions) return head + "0, \"\"},";
  for (int section = 9; section <= 12; ++section)
    for (int index = 1; index <= catalogue().count(section); ++index)
      if (panel_texts(section, index) == texts)
        return head + std::to_string(section) + ", \"" + catalogue().entry(section, index).name + "\"},";
  return head + "?, \"" + texts[0] + "\"},";
}

// Labels, frames, tab pages and tab strips give no help text, even when they show an entry. Every
// other kind does.
bool tells_help(const ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::Label:
    case ui::Kind::Frame:
    case ui::Kind::TabPage:
    case ui::Kind::TabStrip:
      return false;
    default:
      return true;
  }
}

// Builds a map from the table and checks that no row appears twice. Then it fires each event on
// each control. A pair absent from the table must leave the bars unchanged; otherwise its row goes
// into `missing`. A found row is erased, so the rows left at the end match no control of the
// window.
TEST_F(Walk, EveryControlShowsWhatTheTableSays) {
  std::map<std::pair<std::string, bool>, const Shown*> table;
  for (const Shown& row : kShown)
    EXPECT_TRUE(table.emplace(std::pair{std::string(row.control), bool(row.on)}, &row).second)
        << row.control << " twice";
  std::string missing;
  for (ui::Control* c : server->controls()) {
    for (On on : {Move, Focus}) {
      fill(*server);
      // Marks the main window's bar too, so that rows with captions can be seen reaching it.
      app.main().StatusBar1.set_text(1, "-");
      on == Focus ? c->got_focus() : c->mouse_move();
      const PanelTexts seen = bars(*server);
      const auto row = table.find({c->full_name(), bool(on)});
      if (row == table.end()) {
        if (seen != kUnchanged) missing += as_row(*c, on, seen) + "\n";
        continue;
      }
      const Shown& want = *row->second;
      table.erase(row);
      // Caption rows must also write "Variable" into the main window's bar.
      if (want.section == 0) {
        EXPECT_EQ(seen, kCaptions) << as_row(*c, on, seen);
        EXPECT_EQ(app.main().StatusBar1.panel(1).text, "Variable") << c->full_name();
        continue;
      }
      const int index = catalogue().index_of(want.section, want.cvar);
      // A cvar that the section lacks stops the test here, before panel_texts reads it.
      ASSERT_GT(index, 0) << want.section << " " << want.cvar;
      EXPECT_EQ(seen, *panel_texts(want.section, index)) << "seen: " << as_row(*c, on, seen);
      // Entry rows must leave the main window's bar at "-".
      EXPECT_EQ(app.main().StatusBar1.panel(1).text, "-") << c->full_name();
    }
  }
  // Any text here is a list of ready-made rows for controls that showed something the table leaves
  // out.
  EXPECT_EQ(missing, "") << "shown, but not in the table";
  for (const auto& [key, row] : table) ADD_FAILURE() << row->control << " is not a control of the window";
}

// Maps each control name to the help words of its entry. The help of every control is then checked
// against this map. A control that shows no entry, or whose kind tells no help, must give an empty
// help text.
TEST_F(Walk, AControlThatShowsAnEntryTellsItsHelp) {
  std::map<std::string, std::string> help;
  for (const Shown& row : kShown)
    if (row.section != 0) help[row.control] = help_in_words(row.section, catalogue().index_of(row.section, row.cvar));
  for (ui::Control* c : server->controls()) {
    const std::string name = c->full_name();
    // name() carries no index, so every vote_flags box matches. Each must begin with "Ticked:
    // votes on ".
    if (c->name() == "vote_flags") {
      EXPECT_EQ(c->help().rfind("Ticked: votes on ", 0), 0u) << name << ": " << c->help();
      continue;
    }
    // The map rotation's entry fields, of no entry: what they set, in words of their own.
    static const std::set<std::string> rotation = {"map_maps",     "map_map",    "map_fraglimit",   "map_timelimit",
                                                   "map_gametype", "map_repeat", "map_customcvars", "map_customvalues"};
    if (rotation.count(c->name())) {
      // The help of each rotation field must run more than 20 characters past its tool tip and
      // name no si_ entry.
      EXPECT_GT(c->help().size(), c->tool_tip().size() + 20) << name << ": " << c->help();
      EXPECT_EQ(c->help().find("si_"), std::string::npos) << name << ": " << c->help();
      continue;
    }
    const auto it = help.find(name);
    // The expected help is the entry's words only when the table names this control and tells_help
    // allows it.
    EXPECT_EQ(c->help(), it != help.end() && tells_help(*c) ? it->second : "") << name;
  }
}

// attach_hover_shows checks each of its pairs against the catalogue. A cvar that the section lacks
// throws logic_error, naming the control, the section and the cvar. "si_voteFlag" is not an entry
// of section 10, so returning normally is itself a failure.
TEST_F(Walk, AMisspelledEntryOfTheExceptionsStopsNamingIt) {
  const HoverShows shows[] = {{&server->frame_vote, 10, "si_voteFlag"}};
  try {
    attach_hover_shows(app, shows);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "hover help of frame_vote: section 10 holds no si_voteFlag");
  }
}

}  // namespace
}  // namespace vh
