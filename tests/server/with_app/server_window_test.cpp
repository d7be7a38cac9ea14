// The server window: its shape, start state, "Load Mode Defaults" and its own handlers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "server/server_fixture.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "support/menus.h"
#include "support/entries.h"

namespace vh {
namespace {

using Window = test::ServerTest;

std::vector<std::string> captions_of(ui::Form& form, const std::string& name, int count) {
  std::vector<std::string> captions;
  for (int i = 0; i < count; ++i) {
    ui::Control* c = form.find(name, i);
    captions.push_back(c ? c->caption() : "<missing " + name + ">");
  }
  return captions;
}

std::vector<std::string> items_of(ui::Control* c) {
  return c ? static_cast<ui::ItemList*>(c)->items() : std::vector<std::string>{"<missing>"};
}

TEST_F(Window, TabsAndTheInnerTabStrip) {
  std::vector<std::string> tabs, inner;
  for (int i = 0; i < server->tabstrip.tab_count(); ++i) tabs.push_back(server->tabstrip.page(i).caption());
  for (int i = 0; i < server->tabstrip_pb.tab_count(); ++i) inner.push_back(server->tabstrip_pb.page(i).caption());
  EXPECT_EQ(tabs, (std::vector<std::string>{"Server", "Game", "Misc", "Mapcycle Script Generator", "PB Config Generator"}));
  EXPECT_EQ(inner, (std::vector<std::string>{"Page 1", "Page 2", "Page 3", "Restrictions", "Tasks", "Names", "Bans",
                                             "Protected Names/Tags", "RCon Power"}));
  EXPECT_EQ(server->tabstrip_pb.parent(), &server->tabstrip.page(4));
  // The first visit of "PB Config Generator" shows "RCon Power".
  server->tabstrip.set_tab(4);
  EXPECT_EQ(server->tabstrip_pb.tab(), 8);
  EXPECT_EQ(server->pb_cvars_gen.caption(), "Generate PB Config >>");
}

TEST_F(Window, FramesHaveTheirCaptionsPagesAndPlaces) {
  struct Case {
    const char* name;
    const char* caption;
    const ui::Container* page;
    int x, y, w, h;
  };
  const auto& pb = server->tabstrip_pb;
  const Case cases[] = {
      {"frame_settings", "Server Settings", &server->tabstrip.page(0), 240, 480, 4575, 3495},
      {"frame_info", "Server Info", &server->tabstrip.page(0), 4920, 480, 5775, 3495},
      {"frame_network", "Network Settings", &server->tabstrip.page(0), 240, 4080, 4575, 2415},
      {"frame_masters", "Master Servers", &server->tabstrip.page(0), 4920, 4080, 5775, 2415},
      {"frame_vote", "Vote Disallow Flags", &server->tabstrip.page(1), 8520, 3240, 2175, 3255},
      {"frame_misc_log", "Server Log", &server->tabstrip.page(2), 6720, 600, 3975, 1935},
      {"frame_misc_custominfo", "Public Server Info", &server->tabstrip.page(2), 6720, 2880, 3975, 3495},
      {"frame_download", "Download Settings", &server->tabstrip.page(2), 360, 4320, 4815, 2055},
      {"frame_pb_guidrelax", "GUID Relax", &pb.page(0), 4200, 3120, 2535, 2295},
      {"frame_pb_cvarsettings", "CVar Settings", &pb.page(0), 6960, 3120, 3255, 2295},
      {"frame_pb_log", "Logging", &pb.page(1), 3720, 480, 2775, 2535},
      {"frame_pb_power", "Player Power", &pb.page(1), 3720, 3120, 2775, 2295},
      {"frame_pb_ss", "Screenshots", &pb.page(1), 6600, 480, 3615, 4935},
      {"frame_pb_http", "Http Web Tool", &pb.page(2), 4920, 600, 5295, 3015},
      {"map_settings", "Map Settings", &server->tabstrip.page(3), -1, -1, -1, -1},
      {"frame_input_map", "Map Rotation", &server->tabstrip.page(3), -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    ui::Control* f = server->find(c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->kind(), ui::Kind::Frame);
    EXPECT_EQ(f->caption(), c.caption);
    EXPECT_EQ(f->parent(), c.page) << c.name;
    if (c.x < 0) continue;
    const ui::Layout& l = f->layout();
    EXPECT_EQ((std::vector<int>{l.x, l.y, l.width, l.height}), (std::vector<int>{c.x, c.y, c.w, c.h})) << c.name;
  }
  EXPECT_EQ(server->frame_vote.tool_tip(), "si_voteFlags");
  EXPECT_EQ(server->pb.frame_pb_guidrelax.tool_tip(), "PB_SV_GUIDRelax");
}

TEST_F(Window, CaptionsOfCheckBoxesAndLabels) {
  struct Case {
    const char* array;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"server_chkb", {"LAN Server", "Force Internet", "Allow Cheats", "Allow Server Mod", "Pure Server",
                       "Allow Spectators", "Team Damage", "Password Protect", "Warmup", "Use Ready",
                       "Balance Teams", "Shuffle Teams"}},
      {"label_server", {"Dedicated", "Draw Client", "Zombie Timeout", "Max Clients", "Server Rate", "Server Name",
                        "Time Limit", "Frag Limit", "Capture Limit", "Tourney Limit", "Min Players", "Initial Map",
                        "Game Type", "Max Client Rate", "Snapshot Delay", "Max Usercmd Relays", "Client Timeout",
                        "Max Client Prediction"}},
      {"label_server_master", {"Master Server 0", "Master Server 1", "Master Server 2", "Master Server 3",
                               "Master Server 4"}},
      {"game_chkb", {"Spectator Chat", "Allow Voting", "Weapon Stay", "Cylindrical Hitbox", "PunkBuster Server",
                     "Sudden Death Restart", "Voice Chat"}},
      {"label_game", {"Allow Hitscan Tint", "Game Review Pause", "Countdown Time", "Mapcycle Script",
                      "Basic Mapcycle", "Game Password", "RCon Password", "Private Password",
                      "Private Player Slots"}},
      {"vote_flags", {"Map Restart", "Min Players", "Auto Balance", "Shuffle Teams", "Kick", "Map", "Gametype",
                      "Time Limit", "Tourney Limit", "Capture Limit", "Frag Limit"}},
      {"misc_chkb", {"Allow Multiple Instances", "Log Multiplayer Stats", "Purge All", "Unique Warnings",
                     "Update Load Size", "Use SMP", "Force Generic SIMD", "Precise Tic", "Game Log"}},
      {"label_misc", {"Fixed Tic", "Min Tics", "Logging", "Log File Name", "Demo Snapshot Delay"}},
      {"label_misc_custominfo", {"Admin", "Location", "IRC", "URL", "Email", "CPU", "Connection", "Host"}},
      {"label_misc_download", {"Download Method", "Dl Base URL", "Dl Pak Table", "Server URL"}},
      {"label_pb_page1", {"Kick Length", "Score Kick", "Min Name", "Dup Name Grace", "Change Max", "Change Period",
                          "No GUID Grace", "Update Grace", "Sleep", "Msg Prefix", "Spec Name", "Frequency",
                          "Logging", "Walk", "User Pulse", "Changed Pulse", "Max Name"}},
      {"label_pb_page2", {"Max Con Dls", "Max Con Updates", "Max Dl Rate", "LAN Subnet Mask", "Default Points",
                          "Kick Point Limit", "Kick Len (mins)", "Log Address", "Log Port", "Log Username",
                          "Log Password", "Log Ceiling", "Alias Filename", "Alias Max"}},
      {"label_pb_page3", {"File White List", "U Session Limit", "UCon Timeout"}},
      {"label_pb_ss", {"Auto Ss From", "Auto Ss To", "Ss Ceiling", "Ss Floor", "Ss Width", "Ss Height",
                       "Ss Sample Rate", "Ss Delay", "Ss % X/Y", "Ss Cmd", "Ss Path"}},
      {"label_pb_http", {"Address", "Port", "Password", "Maps", "Refresh", "Maps Path", "Text 1 Color",
                         "Text 2 Color", "Back 1 Color", "Back 2 Color", "Line 1 Color", "Line 2 Color",
                         "Message Color"}},
      {"pb_guidrelax", {"Unknown (UNKN)", "Wrong IP (WRONGIP)", "Duplicate GUIDs"}},
      {"pb_chkb", {"Show GUID", "Alias Auto Load", "Alias Max Enforce", "RCon Reload"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(captions_of(*server, c.array, static_cast<int>(c.captions.size())), c.captions) << c.array;

  const std::vector<std::pair<const char*, const char*>> singles = {
      {"pb_cqc", "Client Query Capability"}, {"pb_emptyname", "Empty Names"}, {"pb_extchar", "Extended Characters"},
      {"pb_lan", "LAN"}, {"pb_logsync", "Log Sync"}, {"pb_restrictions", "Enforce Restrictions"},
      {"pb_autoupdban", "Auto-Update Banlist"}, {"pb_autoss", "Auto Screenshot"},
      {"label_pb_guidrelax", "Don't kick for GUIDs:"}, {"go_player_bob", "Bob Settings"},
      {"server_zombie_units", "seconds"}, {"net_maxrate_units", "Bytes/sec"}, {"net_snapdelay_units", "ms"},
      {"net_clienttimeout_units", "seconds"}, {"net_maxprediction_units", "ms"},
      {"server_reviewpause_units", "seconds"}, {"server_countdown_units", "seconds"},
      {"server_game_mapcycle_units", ".scriptcfg"}, {"pb_kicklen_units", "minutes"},
      {"pb_dupnamegrace_units", "seconds"}, {"pb_changeperiod_units", "seconds"}, {"pb_noguidgrace_units", "seconds"},
      {"pb_updategrace_units", "seconds"}, {"pb_sleep_units", "milliseconds"}, {"pb_maxdlrate_units", "KB/s"},
      {"pb_autossfrom_units", "seconds"}, {"pb_autossto_units", "seconds"}, {"pb_sswidth_units", "pixels"},
      {"pb_ssheight_units", "pixels"}, {"pb_ssdelay_units", "seconds"}};
  for (const auto& [name, caption] : singles) {
    ui::Control* c = server->find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->caption(), caption) << name;
  }
  EXPECT_EQ(server->label_misc_units[0].caption(), "ms");
  EXPECT_EQ(server->label_server[3].tool_tip(), "si_maxPlayers");
  EXPECT_EQ(server->label_server[10].tool_tip(), "si_minPlayers");
  EXPECT_EQ(server->pb.label_pb_guidrelax.tool_tip(), "PB_SV_GUIDRelax");
  EXPECT_EQ(server->game_chkb[5].font_size(), 6.75);
  EXPECT_EQ(server->pb.pb_cqc.font_size(), 6.75);
}

TEST_F(Window, ListsHoldTheirEntries) {
  struct Case {
    ui::Control* list;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {&server->server_cmbb0, {"Not Dedicated", "Text Console Only", "Graphical"}},
      {&server->server_cmbb1, {"128 kbps", "256 kbps", "384 kbps", "512 kbps", "768 kbps", "LAN speeds"}},
      {&server->server_cmbb2, {"singleplayer", "DM", "Team DM", "CTF", "Arena CTF", "Tourney"}},
      {&server->game_cmbb[0], {"No Tint", "DM Tint Only", "DM & Team Tint"}},
      {&server->misc_cmbb[0], {"Off", "Buffered", "Continuous"}},
      {&server->misc_download_cmbb, {"Off", "Redirect to si_serverURL", "Internal Download"}},
      {&server->pb.pb_cvarlogging, {"None", "Regular", "Var", "Both"}},
      {&server->pb.pb_cvarwalk, {"Disabled", "1", "2", "3", "4"}},
  };
  for (const auto& c : cases) EXPECT_EQ(items_of(c.list), c.items) << c.list->full_name();
  EXPECT_EQ(server->find("server_cmbb", 2), &server->server_cmbb2);
  EXPECT_EQ(server->server_cmbb2.text(), "DM");
}

TEST_F(Window, PasswordsAreMaskedAndLengthsCapped) {
  for (ui::TextBox* box : {&server->game_tb[4], &server->game_tb[5], &server->game_tb[6], &server->pb.pb_log[3],
                           &server->pb.pb_http[2]})
    EXPECT_TRUE(box->password()) << box->full_name();
  int masked = 0;
  for (ui::Control* c : server->controls())
    if (c->kind() == ui::Kind::TextBox && static_cast<ui::TextBox*>(c)->password()) ++masked;
  EXPECT_EQ(masked, 5);
  // Masked texts are still gathered.
  server->game_tb[4].set_text("secret");
  app.gather_values(1024);
  EXPECT_EQ(app.options().cvar_values[10][static_cast<size_t>(test::index_of(10, "g_password"))], "secret");

  EXPECT_EQ(server->server_tb[3].max_length(), 32766);
  EXPECT_EQ(server->rotation.map_repeat.max_length(), 2);
  EXPECT_EQ(server->pb.pb_ssxpct.max_length(), 3);
  EXPECT_EQ(server->pb.pb_ssypct.max_length(), 3);
  for (int i = 6; i <= 12; ++i) EXPECT_EQ(server->pb.pb_http[static_cast<size_t>(i)].max_length(), 6);
}

// The start values equal the catalogue defaults, for section 12 too.
TEST_F(Window, StartsWithTheCatalogueDefaults) {
  for (int section : {9, 10, 11, 12})
    for (int index = 1; index <= catalogue().count(section); ++index)
      EXPECT_EQ(shown(section, index), catalogue().entry(section, index).default_value) << section << "." << index;
  EXPECT_EQ(server->vote_flags_total.caption(), "0");
  EXPECT_FALSE(server->vote_flags_total.visible());
  EXPECT_EQ(server->lists.pb_stuff_cmbb0.list_index(), -1);
  EXPECT_EQ(server->lists.pb_stuff_cmbb0.text(), "");
}

TEST_F(Window, LoadModeDefaultsRestoresEveryControlAndEmptiesTheListsTwiceAlike) {
  // Change every entry, fill the rotation and the lists, unlock and edit "Master Server 0".
  for (const binding::Row& row : binding::server_rows()) {
    const std::string def = catalogue().entry(row.section, row.index).default_value;
    std::string other = "7";
    if (row.kind == binding::Kind::Check || row.kind == binding::Kind::ListPosition) other = def == "0" ? "1" : "0";
    if (row.kind == binding::Kind::BitSum) other = "5";
    if (row.kind == binding::Kind::ComboText) other = "CTF";
    app.cvar_apply(row.section, row.index, other);
  }
  server->label_server_master[0].dbl_click();
  server->server_master[0].set_text("master.example.net");
  server->rotation.map_map.set_text("mp/q4dm2");
  server->rotation.map_add.click();
  server->rotation.map_fraglimit.set_text("30");
  for (int n = 0; n < kPbListCount; ++n) {
    server->lists.pb_stuff_tb[static_cast<size_t>(2 * n + 1)].set_text("typed");
    server->lists.pb_stuff_list[static_cast<size_t>(n)].add_item("item");
  }
  server->lists.pb_stuff_cmbb1.user_choose(0);
  server->lists.pb_stuff_tb[1].set_text("10");
  server->misc_cmbb[0].user_choose(2);

  for (int run = 0; run < 2; ++run) {
    server->item_default_Click();
    for (int section : {9, 10, 11, 12}) {
      for (int index = 1; index <= catalogue().count(section); ++index) {
        if (section == 9 && index == 30) continue;
        EXPECT_EQ(shown(section, index), catalogue().entry(section, index).default_value) << section << "." << index;
      }
    }
    EXPECT_EQ(server->server_master[0].text(), "master.example.net");
    EXPECT_TRUE(server->server_master[0].enabled());
    EXPECT_EQ(server->vote_flags_total.caption(), "0");
    EXPECT_EQ(server->misc_tb[2].back_color(), ui::BackColor::ButtonFace);
    EXPECT_EQ(server->misc_download_tb[0].back_color(), ui::BackColor::ButtonFace);
    EXPECT_EQ(server->pb.pb_tb[0].back_color(), ui::BackColor::ButtonFace);
    EXPECT_EQ(server->rotation.map_list.list_count(), 0);
    EXPECT_EQ(server->rotation.map_list2.list_count(), 0);
    EXPECT_EQ(server->rotation.map_fraglimit.text(), "");
    for (const auto& list : server->lists.pb_stuff_list) EXPECT_EQ(list.list_count(), 0);
    for (const auto& box : server->lists.pb_stuff_tb) EXPECT_EQ(box.text(), "") << box.full_name();
    EXPECT_EQ(server->lists.pb_stuff_cmbb1.list_index(), -1);
    EXPECT_FALSE(server->lists.pb_stuff_tb[1].visible());
  }
  app.gather_values(1024);
  for (int section : {9, 10, 11})
    for (int index = 1; index <= catalogue().count(section); ++index)
      if (section != 9 || index != 30)
        EXPECT_EQ(app.options().cvar_values[static_cast<size_t>(section)][static_cast<size_t>(index)],
                  catalogue().entry(section, index).default_value);
  EXPECT_EQ(app.options().cvar_values[9][static_cast<size_t>(test::index_of(9, "net_master0"))], "master.example.net");
}

TEST_F(Window, MasterServerZeroUnlocksOnlyFromItsOwnLabel) {
  ui::TextBox& box = server->server_master[0];
  const std::string address = catalogue().entry(9, test::index_of(9, "net_master0")).default_value;
  EXPECT_FALSE(box.enabled());
  EXPECT_TRUE(box.locked());
  EXPECT_EQ(box.text(), address);
  for (int i = 1; i <= 4; ++i) server->label_server_master[static_cast<size_t>(i)].dbl_click();
  EXPECT_FALSE(box.enabled());
  server->label_server_master[0].dbl_click();
  EXPECT_TRUE(box.enabled());
  EXPECT_FALSE(box.locked());
  server->label_server_master[0].dbl_click();
  EXPECT_FALSE(box.enabled());
  EXPECT_TRUE(box.locked());
  EXPECT_EQ(box.text(), address);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(server->server_master[static_cast<size_t>(i)].enabled());
}

TEST_F(Window, ShadingFollowsItsGoverningControl) {
  using ui::BackColor;
  struct Case {
    std::function<void()> act;
    ui::Control* box;
    BackColor expected;
  };
  auto& s = *server;
  const Case cases[] = {
      {[&] { s.misc_cmbb[0].user_choose(1); }, &s.misc_tb[2], BackColor::Window},
      {[&] { s.misc_cmbb[0].user_choose(2); }, &s.misc_tb[2], BackColor::Window},
      {[&] { s.misc_cmbb[0].user_choose(0); }, &s.misc_tb[2], BackColor::ButtonFace},
      {[&] { app.cvar_apply(11, test::index_of(11, "logFile"), "2"); }, &s.misc_tb[2], BackColor::Window},
      {[&] { s.misc_download_cmbb.user_choose(2); }, &s.misc_download_tb[0], BackColor::Window},
      {[&] { s.misc_download_cmbb.user_choose(2); }, &s.misc_download_tb[1], BackColor::Window},
      {[&] { s.misc_download_cmbb.user_choose(1); }, &s.misc_download_tb[0], BackColor::ButtonFace},
      {[&] { s.misc_download_cmbb.user_choose(1); }, &s.misc_download_tb[1], BackColor::ButtonFace},
      {[&] { s.misc_download_cmbb.user_choose(1); }, &s.misc_download_tb[2], BackColor::Window},
      {[&] { app.cvar_apply(11, test::index_of(11, "net_serverDownload"), "9"); }, &s.misc_download_tb[1], BackColor::Window},
      {[&] { s.pb.pb_chkb[1].user_click(); }, &s.pb.pb_tb[0], BackColor::Window},
      {[&] { s.pb.pb_chkb[1].user_click(); }, &s.pb.pb_tb[0], BackColor::ButtonFace},
      {[&] { app.cvar_apply(12, test::index_of(12, "PB_SV_AliasAutoLoad"), "1"); }, &s.pb.pb_tb[0], BackColor::Window},
      {[&] { s.pb.pb_chkb[0].user_click(); s.pb.pb_chkb[2].user_click(); s.pb.pb_chkb[3].user_click(); },
       &s.pb.pb_tb[0], BackColor::Window},
  };
  EXPECT_EQ(s.misc_tb[2].back_color(), BackColor::ButtonFace);
  EXPECT_EQ(s.misc_download_tb[0].back_color(), BackColor::ButtonFace);
  EXPECT_EQ(s.misc_download_tb[1].back_color(), BackColor::ButtonFace);
  EXPECT_EQ(s.pb.pb_tb[0].back_color(), BackColor::ButtonFace);
  int step = 0;
  for (const auto& c : cases) {
    c.act();
    EXPECT_EQ(c.box->back_color(), c.expected) << "step " << step;
    EXPECT_TRUE(c.box->enabled());
    ++step;
  }
  // Text typed into a shaded box stays and is gathered.
  s.misc_download_cmbb.user_choose(0);
  s.misc_download_tb[0].set_text("http://dl.example.net/");
  app.gather_values(1024);
  EXPECT_EQ(app.options().cvar_values[11][static_cast<size_t>(test::index_of(11, "net_serverDlBaseURL"))], "http://dl.example.net/");
}

TEST_F(Window, VoteFlagTotalFollowsTheBoxes) {
  struct Case {
    std::vector<int> ticked;
    const char* total;
  };
  const Case cases[] = {
      {{}, "0"}, {{0}, "1"}, {{10}, "1024"}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "2047"}, {{3, 5}, "40"},
  };
  for (const auto& c : cases) {
    app.cvar_apply(10, test::index_of(10, "si_voteFlags"), "0");
    for (int i : c.ticked) server->vote_flags[static_cast<size_t>(i)].user_click();
    EXPECT_EQ(server->vote_flags_total.caption(), c.total);
    app.gather_values(1024);
    EXPECT_EQ(app.options().cvar_values[10][static_cast<size_t>(test::index_of(10, "si_voteFlags"))], c.total);
  }
  server->vote_flags[5].user_click();  // untick "Map" from {3, 5}
  EXPECT_EQ(server->vote_flags_total.caption(), "8");
}

TEST_F(Window, MenusAndButtons) {
  const std::vector<std::vector<std::string>> expected = {
      {"&File", "Load Mode &Defaults", "-", "&Open Config File...", "&Export to File...", "-", "E&xit"},
      {"&Modes", "&Client Mode", "-", "Q4&MAX Mode", "&X-Battle Mode", "&GTR Mode", "&RA4 Mode"},
      {"&Help", "&Help...", "-", "&About..."}};
  std::vector<std::vector<std::string>> menus;
  for (auto& menu : server->menus()) {
    menus.push_back({menu->caption()});
    for (auto& item : menu->items()) menus.back().push_back(item->caption);
  }
  EXPECT_EQ(menus, expected);
  EXPECT_FALSE(test::find_menu(*server, "menu_help")->find("item_help")->enabled);

  host.expect_modal("Bob", [](ui::Form& f) { f.hide(); });
  server->go_player_bob.click();
  host.expect_modal("About", [](ui::Form& f) { f.close(); });
  test::find_menu(*server, "menu_help")->find("item_about")->click();

  test::find_menu(app.main(), "menu_options")->find("item_servermode")->click();
  EXPECT_TRUE(server->visible());
  test::find_menu(*server, "menu_modes")->find("item_clientmode")->click();
  EXPECT_TRUE(app.main().visible());
  EXPECT_FALSE(server->visible());

  test::find_menu(*server, "menu_file")->find("item_exit")->click();
  EXPECT_EQ(host.ended, 1);
  EXPECT_TRUE(app.main().closed());
}

// Text boxes that hold a number show it centred; the others, and those the pages name, are left-aligned.
TEST_F(Window, NumberBoxesAreCentredAndTheOthersLeftAligned) {
  std::set<std::string> centred = {"game_tb(0)", "game_tb(1)", "game_tb(7)", "misc_tb(0)", "misc_tb(1)",
                                   "misc_tb(3)", "map_fraglimit", "map_timelimit", "map_repeat", "pb_kicklen",
                                   "pb_scorekick", "pb_minname", "pb_tb(5)", "pb_dupnamegrace", "pb_changemax",
                                   "pb_changeperiod", "pb_noguidgrace", "pb_updategrace", "pb_sleep",
                                   "pb_cvarfreq", "pb_cvaruserpulse", "pb_cvarchangedpulse", "pb_maxcondls",
                                   "pb_maxconupdates", "pb_maxdlrate", "pb_tb(1)", "pb_log(4)", "pb_power(0)",
                                   "pb_power(1)", "pb_power(2)", "pb_autossfrom", "pb_autossto", "pb_ssceiling",
                                   "pb_ssfloor", "pb_sswidth", "pb_ssheight", "pb_sssrate", "pb_ssdelay",
                                   "pb_ssxpct", "pb_ssypct", "pb_tb(3)", "pb_tb(4)", "pb_http(1)", "pb_http(4)"};
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) centred.insert("server_tb(" + std::to_string(i) + ")");
  for (int i = 6; i <= 12; ++i) centred.insert("pb_http(" + std::to_string(i) + ")");
  std::set<std::string> shown_centred;
  for (const ui::Control* c : server->controls()) {
    if (c->kind() != ui::Kind::TextBox) continue;
    if (c->alignment() == ui::Align::Center) shown_centred.insert(c->full_name());
    else EXPECT_EQ(c->alignment(), ui::Align::Left) << c->full_name();
  }
  EXPECT_EQ(shown_centred, centred);
}

// The PunkBuster pages' labels stand left-aligned, but "Alias Filename", right-aligned.
TEST_F(Window, OfThePunkBusterLabelsOnlyAliasFilenameIsRightAligned) {
  std::set<std::string> right;
  for (const ui::Control* c : server->controls()) {
    if (c->kind() != ui::Kind::Label || c->name().rfind("label_pb", 0) != 0) continue;
    if (c->alignment() == ui::Align::Right) right.insert(c->full_name());
    else EXPECT_EQ(c->alignment(), ui::Align::Left) << c->full_name();
  }
  EXPECT_EQ(right, std::set<std::string>{"label_pb_page2(12)"});
}

TEST_F(Window, MasterServerZeroKeepsTheGreyTextWhenUnlockedAndLockedAgain) {
  ui::TextBox& box = server->server_master[0];
  for (bool enabled : {false, true, false}) {
    EXPECT_EQ(box.enabled(), enabled);
    EXPECT_EQ(box.locked(), !enabled);
    EXPECT_EQ(box.fore_color(), ui::ForeColor::GrayText);
    server->label_server_master[0].dbl_click();
  }
  EXPECT_EQ(server->server_master[1].fore_color(), ui::ForeColor::WindowText);
}

}  // namespace
}  // namespace vh
