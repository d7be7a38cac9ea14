// Self-tests of the mod windows' binding tables (X-Battle 15, 16; RA4 20, 21; GTR 22, 23), and
// apply and gather through their rows: the X-Battle rows with their forwards to GTR, then the RA4
// and GTR rows.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "common/text.h"
#include "support/app_fixture.h"
#include "support/binding_checks.h"
#include "support/scripted_host.h"
#include "windows/gtr_window.h"
#include "windows/ra4_window.h"
#include "windows/xbattle_window.h"

namespace vh::binding {
namespace {

using test::state;
using test::where;

constexpr const char* kWeaponFields[] = {"game_weaponcfg_fov",       "game_weaponcfg_sens",
                                         "game_weaponcfg_showgun",   "game_weaponcfg_xhaircustomfile",
                                         "game_weaponcfg_xhairsize", "game_weaponcfg_xhaircolor",
                                         "game_weaponcfg_maccel"};

// Every control a row reads and sets: the control, a group's boxes, a weapon grid row's fields.
std::vector<ui::Control*> controls_of(App& app, const Row& r) {
  ui::Form& w = app.form(r.window);
  std::vector<ui::Control*> out;
  if (r.kind == Kind::BitSum) {
    for (int i = 0; i < r.params->group_size; ++i) out.push_back(w.find(r.control, r.first + i));
  } else if (r.kind == Kind::WeaponConfig) {
    for (int f = 0; f < r.params->fields; ++f) out.push_back(w.find(kWeaponFields[f], r.first));
  } else {
    out.push_back(w.find(r.control, r.first));
  }
  return out;
}

// A row's controls as one text: a group's box states side by side ("1011"), a weapon grid row's
// fields joined by "|", else the control's state.
std::string shown(App& app, const Row& r) {
  std::string out;
  const auto controls = controls_of(app, r);
  for (size_t i = 0; i < controls.size(); ++i) {
    if (i > 0 && r.kind == Kind::WeaponConfig) out += "|";
    out += state(*controls[i]);
  }
  return out;
}

struct ModTable {
  const char* name;
  std::span<const Row> (*rows)();
  std::vector<int> sections;
};
void PrintTo(const ModTable& table, std::ostream* out) { *out << table.name; }

class ModRows : public ::testing::TestWithParam<ModTable> {
 protected:
  void SetUp() override { app.start(); }
  test::ScriptedHost host;
  App app{host};
};

TEST_P(ModRows, EveryEntryOfTheSectionsHasOneRowInCatalogueOrder) {
  EXPECT_EQ(test::row_entries(GetParam().rows()), test::catalogue_entries(GetParam().sections));
}

TEST_P(ModRows, KindsAgreeWithImportTypes) {
  for (const Row& r : GetParam().rows()) {
    const int type = catalogue().import_type(r.section, r.index);
    switch (r.kind) {
      case Kind::Check:
        EXPECT_EQ(type, kBoolean) << where(r);
        break;
      case Kind::ListPosition:  // g_fastWeaponSwitch, a two-entry list, takes Booleans
        EXPECT_EQ(type, r.section == 16 && r.cvar == std::string_view("g_fastWeaponSwitch") ? kBoolean : kInteger)
            << where(r);
        break;
      case Kind::BitSum:
        EXPECT_EQ(type, kInteger) << where(r);
        break;
      case Kind::Text:
        EXPECT_NE(type, kBoolean) << where(r);
        break;
      case Kind::ComboText:
      case Kind::WeaponConfig:
      case Kind::Keyword:  // g_autoConfig
        EXPECT_EQ(type, kString) << where(r);
        break;
      default:
        ADD_FAILURE() << where(r) << ": no mod row uses this kind";
    }
  }
}

TEST_P(ModRows, EachRowNamesControlsOfItsKindWhoseToolTipIsTheCvar) {
  std::set<const ui::Control*> bound;
  for (const Row& r : GetParam().rows()) {
    const std::string& name = catalogue().entry(r.section, r.index).name;
    for (ui::Control* c : controls_of(app, r)) {
      ASSERT_NE(c, nullptr) << where(r) << " " << r.control << "(" << r.first << ")";
      EXPECT_TRUE(bound.insert(c).second) << where(r) << ": " << c->full_name() << " bound twice";
      // The windows spell a few names in their own letter case (cl_altSimpleItems).
      const bool untipped = c->name() == "server_vote_gametype" && c->index() < 2;  // "FFA", "Tourney"
      if (untipped) EXPECT_EQ(c->tool_tip(), "") << c->full_name();
      else EXPECT_TRUE(iequals(c->tool_tip(), name)) << where(r) << " " << c->full_name() << " " << c->tool_tip();
      ui::Kind expected = ui::Kind::DropDown;
      if (r.kind == Kind::Text) expected = ui::Kind::TextBox;
      if (r.kind == Kind::Check || r.kind == Kind::BitSum) expected = ui::Kind::CheckBox;
      if (r.kind == Kind::ComboText) expected = ui::Kind::ComboBox;
      if (r.kind == Kind::WeaponConfig) expected = c->kind();  // the grid's own mix, checked below
      EXPECT_EQ(c->kind(), expected) << where(r) << " " << c->full_name();
    }
  }
  // Every settings control of these windows is bound; only the binds editors hold others.
  for (Win win : {Win::XBattle, Win::GTR, Win::RA4}) {
    auto& w = static_cast<ModeWindow&>(app.form(win));
    bool in_table = false;
    for (const Row& r : GetParam().rows()) in_table |= r.window == win;
    if (!in_table) continue;
    for (ui::Control* c : w.controls()) {
      if (!test::holds_setting(*c)) continue;
      if (c->parent() == &w.binds.frame) continue;
      EXPECT_TRUE(bound.count(c)) << w.name() << " " << c->full_name() << " is bound to no entry";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, ModRows,
                         ::testing::Values(ModTable{"XBattle", xbattle_rows, {15, 16}},
                                           ModTable{"RA4andGTR", ra4_gtr_rows, {20, 21, 22, 23}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModRowsGrid, WeaponRowsHoldTheirFieldsInOrder) {
  test::ScriptedHost host;
  App app{host};
  app.start();
  const std::vector<ui::Kind> kinds = {ui::Kind::TextBox,  ui::Kind::TextBox,  ui::Kind::TextBox, ui::Kind::DropDown,
                                       ui::Kind::ComboBox, ui::Kind::TextBox,  ui::Kind::TextBox};
  for (auto table : {xbattle_rows(), ra4_gtr_rows()}) {
    for (const Row& r : table) {
      if (r.kind != Kind::WeaponConfig) continue;
      EXPECT_EQ(r.params->fields, r.window == Win::XBattle ? 7 : 6) << where(r);
      EXPECT_EQ(r.cvar, "cl_weaponConfig" + std::to_string(r.first)) << where(r);
      const auto fields = controls_of(app, r);
      for (size_t f = 0; f < fields.size(); ++f) EXPECT_EQ(fields[f]->kind(), kinds[f]) << where(r) << " field " << f;
    }
  }
  EXPECT_EQ(app.gtr().find("game_weaponcfg_maccel", 0), nullptr);
}

TEST(XBattleForwards, LeadToTheirGtrTwins) {
  // An X-Battle entry passes its value to the GTR entry of its name, or of the name GTR gives it.
  const std::map<std::string, std::string> renamed = {{"cl_hud", "hud_barStyle"}, {"cl_gimmickMod", "cl_gimmikMod"}};
  const std::map<int, int> twin_section = {{15, 22}, {16, 23}};
  const std::set<std::string> kept = {"si_autoAction"};  // GTR holds the name, the value stays
  std::map<std::pair<int, std::string>, std::pair<int, std::string>> expected;
  for (const Row& r : xbattle_rows()) {
    const auto other = renamed.find(r.cvar);
    const std::string twin = other == renamed.end() ? r.cvar : other->second;
    const int section = twin_section.at(r.section);
    if (catalogue().index_of(section, twin) != 0 && !kept.count(r.cvar)) expected[{r.section, r.cvar}] = {section, twin};
  }
  const std::set<std::string> first = {"cl_teamForceColors", "cl_autoAction", "r_skipWorldFX", "cl_weaponConfig0",
                                       "cl_weaponConfig1",   "cl_weaponConfig2", "cl_weaponConfig3",
                                       "cl_weaponConfig4",   "cl_weaponConfig5", "cl_weaponConfig6",
                                       "cl_weaponConfig7",   "cl_weaponConfig8", "cl_weaponConfig9",
                                       "g_spawnType",        "g_autoConfig",     "match_overtime"};
  std::map<std::pair<int, std::string>, std::pair<int, std::string>> actual;
  for (const Row& r : xbattle_rows()) {
    if (!r.params || r.params->forwards.empty()) continue;
    ASSERT_EQ(r.params->forwards.size(), 1u) << where(r);
    const Entry f = r.params->forwards[0];
    actual[{r.section, r.cvar}] = {f.section, catalogue().entry(f.section, forward_index(r, f)).name};
    EXPECT_EQ(r.params->forward_first, first.count(r.cvar) == 1) << where(r);
  }
  for (const auto& [from, to] : expected)
    EXPECT_TRUE(actual.count(from) && actual.at(from) == to) << from.first << " " << from.second << " forwards to its twin";
  for (const auto& [from, to] : actual) EXPECT_EQ(expected.count(from), 1u) << from.first << " " << from.second << " has no twin";
  for (const Row& r : ra4_gtr_rows()) EXPECT_TRUE(!r.params || r.params->forwards.empty()) << where(r);
}

struct ModBinding : test::AppTest {};

TEST_F(ModBinding, ApplyThenGatherFollowsEachRowAndItsForward) {
  struct Case {
    int section;
    const char* name;
    const char* value;
    const char* shown;     // the row's controls afterwards
    const char* gathered;  // what gather then writes
    const char* twin_shown = nullptr;     // the GTR twin's controls, where the row forwards
    const char* twin_gathered = nullptr;
  };
  // Applied in this order to one program.
  const Case cases[] = {
      // check (Boolean import types, the Integer-typed s_altHitSounds included)
      {15, "s_altHitSounds", "7", "1", "1", "1", "1"},
      {15, "cl_blood", "0", "0", "0", "0", "0"},
      {15, "cl_useScreenShotJPEG", "abc", "1", "1", "1", "1"},
      {16, "g_allowShaftInWater", "-3", "0", "0"},
      // list position
      {15, "hud_drawTeamOverlay", "7", "Lower Left", "3", "Lower Left", "3"},
      {15, "hud_drawTeamOverlay", "-1", "Off", "0", "Off", "0"},
      {16, "g_fastWeaponSwitch", "1", "VQ4", "1"},
      {16, "match_overtime", "5", "Timed", "3", "Timed", "3"},
      {16, "match_overtime", "-2", "None", "0", "None", "0"},
      {15, "cl_teamRails", "2.5", "cl_teamColorRail / cl_enemyColorRail", "2"},
      {15, "cl_teamRails", "0.5", "Individual player colors", "0"},
      // combo text; the GTR list takes it as a number
      {15, "cl_hud", "xbm", "xbm", "xbm", "Q4 Style", "0"},
      {15, "cl_hud", "1", "1", "1", "CPM Style", "1"},
      {15, "cl_hud", "my hud", "my hud", "my hud", "Q4 Style", "0"},
      // text: colours upper-cased by apply (rail colours not), numbers by their import type
      {15, "cl_enemyColorLegs", "abcdef", "ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"},
      {15, "cl_enemyColorRail", "abcdef", "abcdef", "abcdef"},
      {15, "r_ambientLightOnly", "abc", "0", "0", "0", "0"},
      {15, "r_ambientLightOnly", "1e2", "1e2", "1e2", "1e2", "1e2"},
      {16, "si_roundLimit", "2.5", "2", "2", "2", "2"},
      {16, "net_serverRefereePassword", " secret ", " secret ", " secret ", " secret ", " secret "},
      // bit sums: the X-Battle group has "Rail", its twin not
      {15, "cl_teamForceColors", "13", "1011", "13", "111", "7"},
      {15, "cl_teamForceColors", "-1", "0000", "0", "000", "0"},
      {15, "cl_autoAction", "abc", "000", "0", "000", "0"},
      {15, "cl_autoAction", "6", "011", "6", "011", "6"},
      {15, "r_skipWorldFX", "4", "00100", "4", "00100", "4"},
      {15, "r_skipWorldFX", "24", "00011", "24", "00011", "24"},
      {15, "r_skipWorldFX", "31", "11111", "31", "11111", "31"},
      {15, "cl_followItem", "3", "11", "3"},
      {15, "cl_nomip", "2", "01", "2"},
      {16, "si_autoAction", "5", "101", "5"},
      {16, "vote_allow_gametype", "431", "111101011", "431"},
      {16, "vote_allow_gametype", "511", "111111111", "511"},
      // keywords
      {16, "g_autoConfig", "k3l", "Kuh3Liga", "Kuh3Liga", "GTR", "GTR"},
      {16, "g_autoConfig", "xyz", "Quake4", "Quake4", "GTR", "GTR"},
      {16, "g_autoConfig", "VoteAble", "Voteable", "Voteable", "Voteable", "Voteable"},
      {16, "g_autoConfig", "q4", "Quake4", "Quake4", "Quake4", "Quake4"},
      {16, "g_autoConfig", " server", "Quake4", "Quake4", "GTR", "GTR"},
      // weapon configs: seven fields here, the first six in the GTR twin
      {15, "cl_weaponConfig0", "-1 -1 -1 0 48 00d8ff -1", "-1|-1|-1|Blaster|48|00D8FF|-1", "-1 -1 -1 0 48 00D8FF -1",
       "-1|-1|-1|Blaster|48|00D8FF", "-1 -1 -1 0 48 00D8FF"},
      {15, "cl_weaponConfig1", "90 2 1 7 32 ff0000 0.5", "90|2|1|Shotgun|32|FF0000|0", "90 2 1 7 32 FF0000 0",
       "90|2|1|Shotgun|32|FF0000", "90 2 1 7 32 FF0000"},
      {15, "cl_weaponConfig2", "1 1 1 0 1 1 2.9", "1|1|1|Blaster|1|1|2", "1 1 1 0 1 1 2", "1|1|1|Blaster|1|1", "1 1 1 0 1 1"},
      {15, "cl_weaponConfig3", "1 1 1 0 1 1 -2.9", "1|1|1|Blaster|1|1|-2", "1 1 1 0 1 1 -2"},
      {15, "cl_weaponConfig4", "1 1 1 1 1 1 abc", "1|1|1|Grenade Launcher|1|1|-1", "1 1 1 1 1 1 -1"},
      {15, "cl_weaponConfig5", "-1 -1 -1 0 48 00d8ff", "-1|-1|-1|Blaster|48|00D8FF|-1", "-1 -1 -1 0 48 00D8FF -1"},
      {15, "cl_weaponConfig6", "90", "90|90|90|Q3 10|90|90|90", "90 90 90 17 90 90 90"},
      {15, "cl_weaponConfig7", "", "|||-1|||-1", "   -1   -1", "|||-1||", "   -1  "},
  };
  for (const Case& c : cases) {
    const int index = test::index_of(c.section, c.name);
    app.cvar_apply(c.section, index, c.value);
    app.gather_values(128 + 64 + 2 + 1);
    const Row* found = app.binder().row(c.section, index);
    ASSERT_NE(found, nullptr) << c.section << " " << c.name << " has no binding row";
    const Row& row = *found;
    const auto at = std::to_string(c.section) + " " + c.name + " \"" + c.value + "\"";
    EXPECT_EQ(shown(app, row), c.shown) << at;
    EXPECT_EQ(gathered(c.section, index), c.gathered) << at;
    if (!c.twin_shown) continue;
    const Entry twin = row.params->forwards[0];
    const int twin_index = forward_index(row, twin);
    EXPECT_EQ(shown(app, *app.binder().row(twin.section, twin_index)), c.twin_shown) << at << " twin";
    EXPECT_EQ(gathered(twin.section, twin_index), c.twin_gathered) << at << " twin";
  }
}

TEST_F(ModBinding, Ra4AndGtrRowsApplyAndGatherByTheirKinds) {
  struct Case {
    int section;
    const char* name;
    const char* value;
    const char* shown;
    const char* gathered;
  };
  const Case cases[] = {
      // RA4: check, combo text, text, bit sum
      {20, "r_ambientOnly", "2", "1", "1"},
      {20, "ra4_hudStyle", "my style", "my style", "my style"},
      {20, "g_forceEnemyModel", "model_player_corpse", "model_player_corpse", "model_player_corpse"},
      {20, "ra4_enemyColor", " 1.0;0.5;0.0 ", " 1.0;0.5;0.0 ", " 1.0;0.5;0.0 "},
      {20, "ra4_projectileTrails", "2", "01", "2"},
      {20, "ra4_projectileTrails", "1", "10", "1"},
      {20, "ra4_projectileTrails", "3", "11", "3"},
      {20, "ra4_projectileTrails", "0", "00", "0"},
      {20, "ra4_projectileTrails", "-4", "00", "0"},
      {21, "ra4_serverScript", "", "", ""},
      // GTR: bit sums
      {22, "r_skipWorldFX", "4", "00100", "4"},
      {22, "r_skipWorldFX", "20", "00101", "20"},
      {22, "r_skipWorldFX", "31", "11111", "31"},
      {22, "r_skipWorldFX", "40", "11111", "31"},
      {22, "cl_teamForceColors", "8", "111", "7"},
      {23, "si_autoAction", "2", "010", "2"},
      // list positions
      {22, "hud_barStyle", "1", "CPM Style", "1"},
      {22, "hud_barStyle", "5", "CPM Style", "1"},
      {22, "hud_barStyle", "-1", "Q4 Style", "0"},
      {23, "g_traineeMode", "12", "All Weapons", "10"},
      {23, "g_traineeMode", "-3", "Off", "0"},
      {23, "g_spawnType", "3.5", "Random excluding 3 nearest to killer", "3"},
      // keyword
      {23, "g_autoConfig", "q4w", "Q4W", "Q4W"},
      {23, "g_autoConfig", "Gtr", "GTR", "GTR"},
      {23, "g_autoConfig", "quake4", "Quake4", "Quake4"},
      {23, "g_autoConfig", "k3l", "GTR", "GTR"},
      {23, "g_autoConfig", "", "GTR", "GTR"},
      // text: colours upper-cased, numbers by their import type
      {22, "cl_teamColorLegs", "00ff00", "00FF00", "00FF00"},
      {22, "r_ambientLightOnly", "abc", "0", "0"},
      {22, "cl_enemyColorIntensity", "0.5", "0.5", "0.5"},
      {23, "si_roundLimit", "abc", "7", "7"},
      // weapon configs: six fields
      {22, "cl_weaponConfig0", "-1 -1 -1 0 48 00d8ff -1", "-1|-1|-1|Blaster|48|00D8FF", "-1 -1 -1 0 48 00D8FF"},
      {22, "cl_weaponConfig0", "90", "90|90|90|Q3 10|90|90", "90 90 90 17 90 90"},
      {22, "cl_weaponConfig0", "90  2 1 5 32 ff0000", "90||2|Grenade Launcher|5|32", "90  2 1 5 32"},
      {22, "cl_weaponConfig1", "1 1 1 abc 24 ff", "1|1|1|-1|24|FF", "1 1 1 -1 24 FF"},
      {22, "cl_weaponConfig1", "1 1 1 3.9 24 ff", "1|1|1|Machinegun|24|FF", "1 1 1 3 24 FF"},
      {22, "cl_weaponConfig1", "1 1 1 -1.5 24 ff", "1|1|1|-1|24|FF", "1 1 1 -1 24 FF"},
      {22, "cl_weaponConfig1", "1 1 1 -7 24 ff", "1|1|1|-1|24|FF", "1 1 1 -1 24 FF"},
      {22, "cl_weaponConfig1", "1 1 1 18 24 ff", "1|1|1|Q3 10|24|FF", "1 1 1 17 24 FF"},
      {22, "cl_weaponConfig1", "1 1 1 8 24 ff", "1|1|1|Q3 1|24|FF", "1 1 1 8 24 FF"},
      {22, "cl_weaponConfig2", "", "|||-1||", "   -1  "},
  };
  for (const Case& c : cases) {
    const int index = test::index_of(c.section, c.name);
    app.cvar_apply(c.section, index, c.value);
    app.gather_values(8 + 4 + 2 + 1);
    const auto at = std::to_string(c.section) + " " + c.name + " \"" + c.value + "\"";
    EXPECT_EQ(shown(app, *app.binder().row(c.section, index)), c.shown) << at;
    EXPECT_EQ(gathered(c.section, index), c.gathered) << at;
  }
}

TEST_F(ModBinding, ForwardedEntriesApplyAlone) {
  // A GTR entry applied on its own leaves the X-Battle window alone.
  app.cvar_apply(22, test::index_of(22, "cl_enemyColorLegs"), "123456");
  EXPECT_EQ(app.gtr().player_enemylegs.text(), "123456");
  EXPECT_EQ(app.xbattle().player_enemylegs.text(), "FF0000");
  // Rows without a forward keep the GTR window as it is.
  app.cvar_apply(16, test::index_of(16, "si_autoAction"), "7");
  EXPECT_EQ(app.gtr().server_autoaction[0].value(), 0);
}

TEST_F(ModBinding, UserEditsAreGatheredAsTyped) {
  XBattle& x = app.xbattle();
  x.player_enemylegs.set_text("ff00ff");
  x.game_weaponcfg_xhaircolor[3].set_text("abc123");
  x.game_weaponcfg_xhaircustomfile[3].user_choose(0);
  x.game_weaponcfg_maccel[3].set_text("x");
  x.game_skipfx[1].user_click();
  x.server_vote_gametype[4].set_value(1);  // hidden, still counted
  app.gather_values(128 + 64);
  EXPECT_EQ(gathered(15, test::index_of(15, "cl_enemyColorLegs")), "ff00ff");
  EXPECT_EQ(gathered(15, test::index_of(15, "cl_weaponConfig3")), "-1 -1 -1 -1 24 ABC123 x");
  EXPECT_EQ(x.game_weaponcfg_xhaircolor[3].text(), "abc123");
  EXPECT_EQ(gathered(15, test::index_of(15, "r_skipWorldFX")), "2");
  EXPECT_EQ(gathered(16, test::index_of(16, "vote_allow_gametype")), "447");
}

}  // namespace
}  // namespace vh::binding
