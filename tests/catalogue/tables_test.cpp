/*
 * Pins down the built catalogue: entry counts per section, data-type totals, flag values, name
 * rules, the names shared between sections, and the entries whose import type differs from their
 * data type. It also spot-checks fields that other code or users rely on. A Catalogue can be
 * rebuilt from altered section rows, and its constructor must reject a flawed row with a
 * std::logic_error that names it. The last test covers parse_range, which reads a range text as
 * any, positive, choices or bounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/section_tables.h"
#include "common/text.h"
#include "support/entries.h"

namespace vh {
namespace {

const Catalogue& cat() { return catalogue(); }

// Every section from -1 to 24 is asked for its count, so sections 17, 18 and those outside 1 to 23
// must report 0. The listed counts sum to 635.
TEST(CatalogueTables, SectionCounts) {
  const std::map<int, int> expected = {{1, 25},  {2, 13},  {3, 22},  {4, 22},  {5, 19},  {6, 27},  {7, 32},
                                       {8, 24},  {9, 35},  {10, 17}, {11, 26}, {12, 72}, {13, 28}, {14, 39},
                                       {15, 65}, {16, 62}, {19, 22}, {20, 9},  {21, 2},  {22, 50}, {23, 24}};
  int total = 0;
  for (int section = -1; section <= 24; ++section) {
    const auto it = expected.find(section);
    EXPECT_EQ(cat().count(section), it == expected.end() ? 0 : it->second) << "section " << section;
    total += cat().count(section);
  }
  EXPECT_EQ(total, 635);
}

TEST(CatalogueTables, TypeTotalsAndFlagValues) {
  std::map<int, int> types;
  std::set<int> flags;
  for (int section : kSections)
    for (int i = 1; i <= cat().count(section); ++i) {
      ++types[cat().entry(section, i).data_type];
      flags.insert(cat().entry(section, i).flags);
    }
  // 172 + 45 + 170 + 248 = 635, so every entry has one of these four types. The flag set must
  // match exactly, with no other values.
  EXPECT_EQ(types, (std::map<int, int>{{kString, 172}, {kFloat, 45}, {kInteger, 170}, {kBoolean, 248}}));
  EXPECT_EQ(flags, (std::set<int>{0, 1, 2, 4, 16, 32, 33, 34, 36, 48}));
}

TEST(CatalogueTables, NamesArePlainNonEmptyAndUniqueWithinASectionIgnoringCase) {
  for (int section : kSections) {
    std::set<std::string> seen;
    for (int i = 1; i <= cat().count(section); ++i) {
      const std::string& name = cat().entry(section, i).name;
      ASSERT_FALSE(name.empty()) << section << "." << i;
      // Each character must be printable ASCII other than the space: above ' ' and below 0x7f.
      for (unsigned char c : name) EXPECT_TRUE(c > ' ' && c < 0x7f) << section << "." << i << " " << name;
      // Names are unique within a section ignoring case, but the same name may appear in other
      // sections.
      EXPECT_TRUE(seen.insert(to_upper_ascii(name)).second) << section << "." << i << " " << name;
    }
  }
}

TEST(CatalogueTables, NamesInSeveralSectionsFormTheKnownGroups) {
  // Names are upper-cased so that shared names are grouped ignoring case; groups then collects the
  // names by the exact set of sections that hold them.
  std::map<std::string, std::set<int>> sections_of;
  for (int section : kSections)
    for (int i = 1; i <= cat().count(section); ++i)
      sections_of[to_upper_ascii(cat().entry(section, i).name)].insert(section);

  std::map<std::set<int>, std::set<std::string>> groups;
  for (const auto& [name, sections] : sections_of)
    if (sections.size() > 1) groups[sections].insert(name);

  std::map<std::set<int>, size_t> sizes;
  size_t shared = 0;
  for (const auto& [sections, names] : groups) {
    sizes[sections] = names.size();
    shared += names.size();
  }
  // 47 + 19 + 11 + 4 + 1 + 1 + 1 = 84 shared names spread over seven section sets.
  EXPECT_EQ(shared, 84u);
  EXPECT_EQ(sizes, (std::map<std::set<int>, size_t>{{{15, 22}, 47},
                                                    {{16, 23}, 19},
                                                    {{14, 16}, 11},
                                                    {{8, 11}, 4},
                                                    {{13, 15}, 1},
                                                    {{13, 15, 22}, 1},
                                                    {{14, 16, 23}, 1}}));
  EXPECT_EQ((groups[{14, 16}]),
            (std::set<std::string>{"VOTE_ALLOW_AUTOBALANCE", "VOTE_ALLOW_INSTAGIB", "VOTE_ALLOW_KICK",
                                   "VOTE_ALLOW_MAP", "VOTE_ALLOW_NEXTMAP", "VOTE_ALLOW_OVERTIME",
                                   "VOTE_ALLOW_RESTART", "VOTE_ALLOW_SELFDAMAGE", "VOTE_ALLOW_TEAMDAMAGE",
                                   "VOTE_ALLOW_TIMELIMIT", "VOTE_ALLOW_WARMUP"}));
  EXPECT_EQ((groups[{8, 11}]),
            (std::set<std::string>{"COM_PURGEALL", "COM_LOGMPSTATS", "R_USESMP", "WIN_ALLOWMULTIPLEINSTANCES"}));
  EXPECT_EQ((groups[{13, 15}]), (std::set<std::string>{"S_AMBIENT"}));
  EXPECT_EQ((groups[{13, 15, 22}]), (std::set<std::string>{"HUD_LAGOMETERPOSITION"}));
  EXPECT_EQ((groups[{14, 16, 23}]), (std::set<std::string>{"SI_AUTOACTION"}));
  // Near namesakes are different cvars.
  EXPECT_EQ(sections_of["CL_GIMMICKMOD"], (std::set<int>{15}));
  EXPECT_EQ(sections_of["CL_GIMMIKMOD"], (std::set<int>{22}));
}

// The GTR copies of X-Battle names carry the X-Battle descriptions.
TEST(CatalogueTables, GtrNamesakesShareTheXBattleDescriptions) {
  // Each pair lists the X-Battle section first. The GTR counts are 48 for section 22 (the 47
  // shared with 15, plus hud_lagometerPosition) and 20 for section 23 (19 plus si_autoAction).
  for (auto [xbattle, gtr] : {std::pair{15, 22}, std::pair{16, 23}}) {
    std::map<std::string, std::string> descriptions;
    for (int i = 1; i <= cat().count(xbattle); ++i)
      descriptions[cat().entry(xbattle, i).name] = cat().entry(xbattle, i).description;
    int shared = 0;
    for (int i = 1; i <= cat().count(gtr); ++i) {
      const cvar_info& entry = cat().entry(gtr, i);
      // Here names are matched with their exact case, unlike the grouping test above.
      const auto it = descriptions.find(entry.name);
      if (it == descriptions.end()) continue;
      ++shared;
      EXPECT_EQ(entry.description, it->second) << gtr << "." << i << " " << entry.name;
    }
    EXPECT_EQ(shared, gtr == 22 ? 48 : 20);
  }
}

TEST(CatalogueTables, ImportTypesDifferFromDataTypesExactlyForTheOverrides) {
  struct Override {
    int section;
    std::string name;
    int catalogue_type, import_type;
    // Ordering uses only section and name, so actual.find locates an entry even when its types
    // differ; the types are then compared one by one.
    bool operator<(const Override& o) const { return std::pair{section, name} < std::pair{o.section, o.name}; }
    bool operator==(const Override&) const = default;
  };
  const std::set<Override> expected = {
      {4, "g_crosshairCustom", 1, 4},       {5, "image_anisotropy", 1, 3},
      {5, "image_lodbias", 1, 2},            {5, "image_cacheMegs", 1, 2},
      {5, "image_downSize", 1, 4},           {5, "image_downSizeLimit", 1, 3},
      {5, "image_downSizeBump", 1, 4},       {5, "image_downSizeBumpLimit", 1, 3},
      {5, "image_downSizeSpecular", 1, 4},  {5, "image_downSizeSpecularLimit", 1, 3},
      {5, "image_usePreCompressedTextures", 3, 4},
      {5, "image_ignoreHighQuality", 1, 4}, {6, "r_swapInterval", 3, 4},
      {6, "r_useNV20MonoLights", 3, 4},     {6, "r_strictResolutionMatch", 3, 4},
      {7, "s_numberOfSpeakers", 1, 3},      {7, "s_maxSoundsPerShader", 1, 3},
      {8, "con_speed", 1, 2},               {8, "con_notifyTime", 1, 2},
      {8, "com_timestampPrints", 1, 3},     {8, "win_noTaskKeys", 3, 4},
      {8, "com_aviDemoWidth", 1, 3},        {8, "com_aviDemoHeight", 1, 3},
      {8, "com_aviDemoSamples", 1, 3},      {10, "si_suddenDeathRestart", 1, 4},
      {11, "com_minTics", 1, 3},            {11, "logFile", 1, 3},
      {13, "g_crosshairCustom2", 1, 3},     {15, "s_altHitSounds", 3, 4},
      {15, "hud_ammoColor", 3, 4},          {15, "hud_showTeamHealth", 3, 4},
      {15, "r_ambientLightOnly", 1, 2},     {15, "cl_autoAction", 1, 3},
      {15, "cl_useScreenShotJPEG", 1, 4},   {16, "si_autoAction", 1, 3},
      {20, "ra4_projectileTrails", 1, 3},    {22, "s_altHitSounds", 3, 4},
      {22, "hud_ammoColor", 3, 4},          {22, "hud_showTeamHealth", 3, 4},
      {22, "r_ambientLightOnly", 1, 2},     {22, "cl_autoAction", 1, 3},
      {22, "cl_useScreenShotJPEG", 1, 4},   {23, "si_autoAction", 1, 3},
  };
  std::set<Override> actual;
  for (int section : kSections)
    for (int i = 1; i <= cat().count(section); ++i) {
      const cvar_info& entry = cat().entry(section, i);
      if (cat().import_type(section, i) != entry.data_type)
        actual.insert({section, entry.name, entry.data_type, cat().import_type(section, i)});
    }
  // The sizes are compared and then each set is checked against the other, so an override is
  // reported both when it is absent and when it is unexpected.
  EXPECT_EQ(actual.size(), expected.size());
  for (const Override& o : expected) {
    const auto it = actual.find(o);
    if (it == actual.end()) {
      ADD_FAILURE() << o.section << " " << o.name << " keeps its catalogue type";
      continue;
    }
    EXPECT_EQ(it->name, o.name) << o.section << " " << o.name;
    EXPECT_EQ(it->catalogue_type, o.catalogue_type) << o.section << " " << o.name;
    EXPECT_EQ(it->import_type, o.import_type) << o.section << " " << o.name;
  }
  for (const Override& o : actual)
    EXPECT_TRUE(expected.count(o)) << o.section << " " << o.name << " has an unexpected import type";
  // Entries whose import type stays their catalogue type.
  for (auto [section, name] : {std::pair{8, "com_showFPS"}, {8, "r_useSMP"}, {15, "cl_teamForceColors"},
                                {22, "cl_teamForceColors"}, {14, "si_autoAction"}}) {
    const int index = test::index_of(section, name);
    EXPECT_EQ(cat().import_type(section, index), cat().entry(section, index).data_type) << section << " " << name;
  }
}

// Fields that other parts of the program, or the user, rely on letter for letter.
TEST(CatalogueTables, SpotChecks) {
  // The enumerators index the fields array below, so their order must match it.
  enum Field { Name, Description, Default, Range, Version };
  struct Case {
    int section;
    const char* name;
    Field field;
    const char* expected;
  };
  const Case cases[] = {
      {1, "ui_name", Description, "Player's name."},
      {1, "ui_hitscanTint", Default, "120.0 0.6 1.0"},
      {2, "m_pitch", Default, "0.022"},
      {4, "g_crosshairColor", Default, "1 1 1 1"},
      {4, "g_gunPitch", Description, "."},
      {5, "image_filter", Default, "GL_LINEAR_MIPMAP_LINEAR"},
      {6, "r_mode", Range, "[ -1 , 8 ]"},
      {7, "s_playDefaultSound", Description, "Plays a beep in place of missing sounds. "},
      {7, "s_voiceVolume", Default, "1.0"},
      {8, "r_useSMP", Version, "1.0.5.0"},
      {8, "con_speed", Range, "+ve"},
      {9, "net_serverMaxClientRate", Range, "[ 0 , 25600? ]"},
      {9, "net_master0", Description, "Quake 4 master server address. This address cannot be changed."},
      {9, "net_master0", Default, "q4master.idsoftware.com"},
      {10, "si_voteFlags", Description, "11-bit mask of votes NOT allowed on the server."},
      {11, ".Admin", Name, ".Admin"},
      {11, ".Host", Description, "Name of company hosting the server."},
      {12, "PB_SV_ScoreKick", Range, "[ -20 , 0 ]"},
      {12, "PB_SV_MsgPrefix", Default, "PunkBuster Server"},
      {12, "PB_SV_CvarWalk", Description, "Non-zero: the values of the cvars in returned cvar lists are logged automatically. "},
      {12, "PB_SV_HttpColText1", Default, "FFFFFF"},
      {13, "hud_style", Default, "cmphud1"},
      {13, "hud_lagometerPosition", Range, "[ 0 | 1 ]"},
      {14, "fs_xslTemplate", Default, "../../../basics/styl.xsl"},
      {15, "cl_weaponConfig0", Default, "-1 -1 -1 0 48 00d8ff -1"},
      {15, "cl_weaponConfig9", Default, "-1 -1 -1 9 24 c433ff -1"},
      {15, "cl_statsPassword", Version, "v0.21 Beta"},
      {16, "si_freeModels", Description, "Allows clients to select any model, no matter what team they're on."},
      {16, "pm_smoothBoxJumps", Description, "Smooth boxjumps. 0 = No smoothing. 1 = Smooth. 2-16 = Even smoother."},
      {16, "pm_smoothBoxJumps", Range, "[ 0 , 16 ]"},
      {16, "vote_allow_gametype", Default, "431"},
      {16, "vote_allow_gametype", Range, "[ 0 | 1 ]"},
      {19, "ArmorDecay", Name, "ArmorDecay"},
      {19, "PowerupRespawn", Default, ""},
      {19, "StartFreeze", Range, ""},
      {20, "r_ambientOnly", Version, "v0.5 Beta 1"},
      {20, "ra4_projectileTrails", Description, "2-bit mask specifing which projectile trails to draw. Rocket  = 1. Grenade = 2."},
      {21, "si_banlistAsWhitelist", Version, "0.5 Beta 1"},
      {22, "hud_barStyle", Description, "HUD bar style. 0 = Q4 style. 1 = CPM style"},
      {22, "cl_gimmikMod", Name, "cl_gimmikMod"},
      {22, "cl_weaponConfig0", Default, "-1 -1 -1 0 48 00d8ff"},
      {23, "si_freeModels", Description, "Allows clients to select any model, no matter what team they're on."},
      {23, "g_teleportStyle", Version, "v0.12m"},
      {23, "g_traineeMode", Description, "0 = Disabled. 1-9 = Weapon, (9 = gauntlet). 10 = All weapons."},
  };
  for (const Case& c : cases) {
    const cvar_info& e = cat().entry(c.section, test::index_of(c.section, c.name));
    const std::string* fields[] = {&e.name, &e.description, &e.default_value, &e.range, &e.mod_version};
    EXPECT_EQ(*fields[c.field], c.expected) << c.section << " " << c.name;
  }
  // The exported master server constant must match the net_master0 default checked above.
  EXPECT_STREQ(tables::kMasterServerAddress, "q4master.idsoftware.com");
}

TEST(CatalogueTables, FlagsWorthKnowing) {
  struct Case {
    int section;
    const char* name;
    int flags;
  };
  // si_autoAction carries flag 34 in section 14 but 32 in sections 16 and 23.
  const Case cases[] = {
      // s_numberOfSpeakers is not archived, its neighbours are
      {7, "s_useDeferredSettings", 32}, {7, "s_numberOfSpeakers", 0}, {7, "s_volume", 32},
      {1, "ui_model_backup", 1},        {1, "ui_model", 33},          {9, "net_master0", 16},
      {9, "gui_configServerRate", 48},  {14, "si_autoAction", 34},    {16, "si_autoAction", 32},
      {23, "si_autoAction", 32},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cat().entry(c.section, test::index_of(c.section, c.name)).flags, c.flags) << c.section << " " << c.name;
}

// Copies of one name that deliberately differ between sections.
TEST(CatalogueTables, NamesakesDifferWhereTheModsDiffer) {
  struct Case {
    const char* name;
    int a_section;
    const char* a_default;
    int b_section;
    const char* b_default;
  };
  const Case cases[] = {
      {"cl_enemyColorLegs", 15, "ff0000", 22, "00ff00"},
      {"cl_teamColorLegs", 15, "0000ff", 22, "ffffff"},
      {"cl_enemyColorIntensity", 15, "1", 22, "0"},
      {"cl_teamForceColors", 15, "15", 22, "7"},
      {"cl_weaponConfig7", 15, "-1 -1 -1 7 24 00ff00 -1", 22, "-1 -1 -1 7 24 00ff00"},
      {"g_autoConfig", 16, "VoteAble", 23, "GTR"},
      {"si_autoAction", 14, "", 16, "0"},
      {"vote_allow_instagib", 14, "1", 16, "0"},
      {"vote_allow_nextmap", 14, "1", 16, "0"},
      {"vote_allow_overtime", 14, "1", 16, "0"},
      {"vote_allow_selfdamage", 14, "1", 16, "0"},
      {"vote_allow_teamdamage", 14, "1", 16, "0"},
      {"vote_allow_warmup", 14, "1", 16, "0"},
  };
  for (const Case& c : cases) {
    const cvar_info& a = cat().entry(c.a_section, test::index_of(c.a_section, c.name));
    const cvar_info& b = cat().entry(c.b_section, test::index_of(c.b_section, c.name));
    EXPECT_EQ(a.default_value, c.a_default) << c.a_section << " " << c.name;
    EXPECT_EQ(b.default_value, c.b_default) << c.b_section << " " << c.name;
  }
  // entry also takes a name directly; section 14's si_autoAction is a string, with the empty
  // default shown above.
  EXPECT_EQ(cat().entry(14, "si_autoAction").data_type, kString);

  // The eleven shared vote switches: archived on the Q4MAX server, not on the X-Battle server.
  int vote_switches = 0;
  for (int i = 1; i <= cat().count(14); ++i) {
    const cvar_info& q4max = cat().entry(14, i);
    for (int j = 1; j <= cat().count(16); ++j) {
      const cvar_info& xbattle = cat().entry(16, j);
      // rfind with position 0 only tests whether the name starts with "vote_allow_", and iequals
      // pairs names across sections ignoring case.
      if (!iequals(q4max.name, xbattle.name) || q4max.name.rfind("vote_allow_", 0) != 0) continue;
      ++vote_switches;
      EXPECT_EQ(q4max.flags, 32) << q4max.name;
      EXPECT_EQ(xbattle.flags, 0) << xbattle.name;
    }
  }
  EXPECT_EQ(vote_switches, 11);
}

// A row's slip stops the start naming the row: a default outside its range, an empty description,
// a writer block of another section or none where its section has several.
TEST(CatalogueTables, ASlipInARowIsNamed) {
  struct Case {
    int section;
    CvarRow row;
    const char* message;  // nullptr: the row is sound
  };
  // A row given no range takes its section's preset range, which is why "2" fails in section 13. A
  // description of only blanks counts as none. The section is named as the "catalogue row" in each
  // message.
  const Case cases[] = {
      {3, {"x_ok", kInteger, "2", kNoFlags, "Some.", "[ 0 | 1 | 2 ]", nullptr, Block::Connection}, nullptr},
      {3, {"x_choice", kInteger, "3", kNoFlags, "Some.", "[ 0 | 1 | 2 ]", nullptr, Block::Connection},
       "catalogue row 3 \"x_choice\": its default \"3\" lies outside its range [ 0 | 1 | 2 ]"},
      {6, {"x_bounds", kFloat, "3.5", kNoFlags, "Some.", "[ 0.5 , 3.0 ]"},
       "catalogue row 6 \"x_bounds\": its default \"3.5\" lies outside its range [ 0.5 , 3.0 ]"},
      {6, {"x_bounds_ok", kFloat, "0.5", kNoFlags, "Some.", "[ 0.5 , 3.0 ]"}, nullptr},
      {6, {"x_positive", kInteger, "-1", kNoFlags, "Some.", "+ve"},
       "catalogue row 6 \"x_positive\": its default \"-1\" lies outside its range +ve"},
      {13, {"x_preset", kInteger, "2", kNoFlags, "Some."},  // the section's preset range
       "catalogue row 13 \"x_preset\": its default \"2\" lies outside its range [ 0 | 1 ]"},
      {13, {"x_any", kString, "text", kNoFlags, "Some.", ""}, nullptr},
      {4, {"x_empty", kBoolean, "0", kNoFlags, ""}, "catalogue row 4 \"x_empty\": has no description"},
      {4, {"x_blank", kBoolean, "0", kNoFlags, "  "}, "catalogue row 4 \"x_blank\": has no description"},
      {3, {"x_no_block", kString, "", kNoFlags, "Some.", ""},
       "catalogue row 3 \"x_no_block\": names no writer block of its section"},
      {4, {"x_other_block", kString, "", kNoFlags, "Some.", "", nullptr, Block::Logging},
       "catalogue row 4 \"x_other_block\": names a writer block of another section"},
  };
  for (const Case& c : cases) {
    // The section's own rows are copied and the case row is appended, while every other section
    // keeps its real rows.
    std::vector<CvarRow> rows(section_rows(c.section).begin(), section_rows(c.section).end());
    rows.push_back(c.row);
    // A row marked sound must build without throwing. A row marked faulty must throw, and its
    // message must match word for word. An unexpected throw fails through the comparison with "".
    try {
      const Catalogue built([&](int s) { return s == c.section ? std::span<const CvarRow>(rows) : section_rows(s); });
      EXPECT_EQ(c.message, nullptr) << c.row.name << " passed";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message ? c.message : "") << c.row.name;
    }
  }
}

// The range as the checks read it; its text stays as the status bar shows it.
TEST(CatalogueTables, RangesReadAsKindBoundsOrChoices) {
  struct Case {
    const char* text;
    RangeKind kind;
    double low, high;
    int count;
  };
  const Case cases[] = {
      {"", RangeKind::Any, 0, 0, 0},
      {"+ve", RangeKind::Positive, 0, 0, 0},
      {"[ 0 | 1 | 2 ]", RangeKind::Choices, 0, 2, 3},
      {"[ 1 | 2 | 4 | 8 | 16 ]", RangeKind::Choices, 1, 16, 5},
      {"[ 0 | 1,2 ]", RangeKind::Choices, 0, 0, 2},
      {"[ -1 , 8 ]", RangeKind::Bounds, -1, 8, 0},
      {"[ 0.5 , 2.0 ]", RangeKind::Bounds, 0.5, 2.0, 0},
      {"[ 0 , 25600? ]", RangeKind::Bounds, 0, 25600, 0},
      {"format:X Y", RangeKind::Any, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // For choices, low and high are the smallest and largest choice and count is how many there
    // are; for bounds, count stays 0. A "?" after a bound is ignored, and unknown text such as
    // "format:X Y" reads as any.
    const RangeSpec r = parse_range(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.low, c.low) << c.text;
    EXPECT_EQ(r.high, c.high) << c.text;
    EXPECT_EQ(r.count, c.count) << c.text;
  }
}

}  // namespace
}  // namespace vh
