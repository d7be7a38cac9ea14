// Hover help of the server window: which control shows which entry in the status bars.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "common/text.h"
#include "server/server_fixture.h"
#include "windows/main_window.h"

namespace vh {
namespace {

using Hover = test::ServerTest;

// Drop-downs and combo boxes show their entry on focus, not on mouse move (see
// ListsShowOnFocusOnly).
bool is_list(const ui::Control& c) { return c.kind() == ui::Kind::DropDown || c.kind() == ui::Kind::ComboBox; }

// Fires whichever event makes this kind of control show its help.
void hover(ui::Control& c) {
  if (is_list(c)) c.got_focus();
  else c.mouse_move();
}

// Walks every bound server row. A BitSum row has group_size controls, and each is checked. Bar 1
// must show the trimmed entry name, and the description bar the trimmed description.
TEST_F(Hover, EverySettingsControlAndItsLabelShowItsEntry) {
  for (const binding::Row& row : binding::server_rows()) {
    if (row.section == 10 && row.cvar == std::string_view("si_voteFlags")) continue;  // the frame of its boxes shows it
    const cvar_info& entry = catalogue().entry(row.section, row.index);
    // For BitSum rows, `params` supplies the group size.
    const int count = row.kind == binding::Kind::BitSum ? row.params->group_size : 1;
    for (int m = 0; m < count; ++m) {
      ui::Control* c = app.binder().control(row, m);
      // Empties bar 1 first, so a text left by the previous hover cannot pass.
      server->StatusBar1.set_text(1, "");
      hover(*c);
      EXPECT_EQ(bar(1), trim_blanks(entry.name)) << c->full_name();
      EXPECT_EQ(description(), trim_blanks(entry.description)) << c->full_name();
      // "Ss % X/Y" names both boxes and shows the first.
      if (ui::Control* label = c->label(); label && row.cvar != std::string_view("PB_SV_SsYPct")) {
        server->StatusBar1.set_text(1, "");
        label->mouse_move();
        EXPECT_EQ(bar(1), trim_blanks(entry.name)) << label->full_name();
      }
    }
  }
}

// No visible list reacts to mouse move. A list's label does react to mouse move, and the list
// itself reacts to focus.
TEST_F(Hover, ListsShowOnFocusOnly) {
  for (ui::Control* c : server->controls()) {
    if (!is_list(*c) || !c->visible()) continue;
    server->StatusBar1.set_text(1, "unchanged");
    c->mouse_move();
    EXPECT_EQ(bar(1), "unchanged") << c->full_name();
  }
  server->label_server[4].mouse_move();
  EXPECT_EQ(bar(1), "gui_configServerRate");
  server->server_cmbb0.got_focus();
  EXPECT_EQ(bar(1), "net_serverDedicated");
}

// First hovers the net_allowCheats box so the bars hold an entry, which the ASSERT confirms. Then
// each frame or tab strip must put the captions back in the server bars and in the main window's
// bar 1, which was set to "client". When no control has the plain name, the lookup is retried with
// find(name, 3).
TEST_F(Hover, FramesAndTabStripsPutTheCaptionsBackEverywhere) {
  const char* resetting[] = {"frame_settings", "frame_info", "frame_network", "frame_masters", "frame_misc_log",
                             "frame_misc_custominfo", "frame_download", "frame_pb_http", "frame_pb_ss",
                             "tabstrip", "tabstrip_pb", "tabstrip_page", "tabstrip_pb_page"};
  for (const char* name : resetting) {
    ui::Control* c = server->find(name);
    if (!c) c = server->find(name, 3);
    ASSERT_NE(c, nullptr) << name;
    server->server_chkb[2].mouse_move();
    app.main().StatusBar1.set_text(1, "client");
    ASSERT_EQ(bar(1), "net_allowCheats");
    c->mouse_move();
    EXPECT_EQ(bar(1), "Variable") << name;
    EXPECT_EQ(bar(5), "Flags") << name;
    EXPECT_EQ(description(), "Description") << name;
    EXPECT_EQ(app.main().StatusBar1.panel(1).text, "Variable") << name;
  }
}

// The vote frame and its boxes show si_voteFlags. The GUIDRelax frame and its label show
// PB_SV_GUIDRelax.
TEST_F(Hover, BitmaskFramesShowTheirEntry) {
  server->frame_vote.mouse_move();
  EXPECT_EQ(bar(1), "si_voteFlags");
  server->vote_flags[3].mouse_move();
  EXPECT_EQ(bar(1), "si_voteFlags");
  server->pb.frame_pb_guidrelax.mouse_move();
  EXPECT_EQ(bar(1), "PB_SV_GUIDRelax");
  server->pb.label_pb_guidrelax.mouse_move();
  EXPECT_EQ(bar(1), "PB_SV_GUIDRelax");
}

// Labels and boxes whose entries this test names one by one.
TEST_F(Hover, MembersWithEntriesOfTheirOwn) {
  struct Case {
    ui::Control* control;
    const char* name;
  };
  auto& s = *server;
  const Case cases[] = {
      {&s.label_server[3], "si_maxPlayers"}, {&s.label_server[4], "gui_configServerRate"},
      {&s.label_server[5], "si_name"}, {&s.label_server[13], "net_serverMaxClientRate"},
      {&s.label_game[7], "g_privatePassword"}, {&s.label_misc[4], "demo_snapshotDelay"},
      {&s.label_misc_download[0], "net_serverDownload"}, {&s.pb.label_pb_page1[16], "PB_SV_MaxName"},
      {&s.pb.label_pb_page2[12], "PB_SV_AliasFn"}, {&s.pb.label_pb_ss[8], "PB_SV_SsXPct"},
      {&s.pb.label_pb_http[4], "PB_SV_HttpRefresh"}, {&s.pb.label_pb_http[5], "PB_SV_HttpMapsPath"},
      {&s.pb.label_pb_http[12], "PB_SV_HttpColMsg"}, {&s.pb.pb_guidrelax[2], "PB_SV_GUIDRelax"},
      {&s.server_master[0], "net_master0"},  // disabled at start, still shows its entry
  };
  for (const auto& c : cases) {
    c.control->mouse_move();
    EXPECT_EQ(bar(1), c.name) << c.control->full_name();
  }
}

// Collects the controls that must react to neither event. These are the listed ones, every
// vote_flags box, and everything under tabstrip page 3 or tabstrip_pb pages 3 to 8. Each control's
// whole parent chain is walked, so nested controls count too.
TEST_F(Hover, ControlsWithoutHoverLeaveTheBars) {
  auto& s = *server;
  std::vector<ui::Control*> quiet = {&s.vote_flags_total, &s.server_zombie_units, &s.label_misc_units[0],
                                     &s.go_player_bob, &s.pb_cvars_gen, &s.pb.frame_pb_cvarsettings,
                                     &s.pb.frame_pb_log, &s.pb.frame_pb_power, &s.pb.pb_sleep_units};
  for (auto& box : s.vote_flags) quiet.push_back(&box);
  for (ui::Control* c : s.controls()) {
    for (ui::Container* p = c->parent(); p; p = p->parent()) {
      if (p == &s.tabstrip.page(3)) quiet.push_back(c);
      for (int tab = 3; tab <= 8; ++tab)
        if (p == &s.tabstrip_pb.page(tab)) quiet.push_back(c);
    }
  }
  // Fires both events on each control. Bar 1 must still read "unchanged".
  for (ui::Control* c : quiet) {
    server->StatusBar1.set_text(1, "unchanged");
    c->mouse_move();
    c->got_focus();
    EXPECT_EQ(bar(1), "unchanged") << c->full_name();
  }
}

}  // namespace
}  // namespace vh
