/*
 * Checks find_cvar, which maps a cvar name and a window bit mask to a catalogue address (section,
 * entry), or {0, 0} when nothing matches. Each mask bit stands for one or more sections, and the
 * sections are searched in a fixed order; the first entry whose name matches and whose bit is set
 * in the mask wins. Names are compared whole, ignoring ASCII case, with no trimming. The last test
 * checks that whole rule against a brute-force scan for every 12-bit mask and a few wider ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "common/text.h"
#include "support/entries.h"

namespace vh {
namespace {

// When a name is in several sections, the mask picks which one answers. r_useSMP is in sections 8
// (bit 2048) and 11 (bit 1024), and 8 wins when both bits are set. Under 1024, pm_bobpitch is
// found in section 1 through its view-bob pass, but ui_name is not. "instagib" reaches section 19
// before section 14 is searched.
TEST(FindCvar, SearchOrderDecidesForSharedNames) {
  struct Case {
    const char* name;
    int mask;
    CvarAddress expected;
  };
  const Case cases[] = {
      {"r_useSMP", 2048 + 1024, test::at(8, "r_useSMP")},
      {"r_useSMP", 1024, test::at(11, "r_useSMP")},
      {"r_useSMP", 512, {0, 0}},
      {"R_USESMP", 2048 + 1024, test::at(8, "r_useSMP")},
      {"R_USESMP", 1024, test::at(11, "r_useSMP")},
      {"win_allowMultipleInstances", 2048 + 1024, test::at(8, "win_allowMultipleInstances")},
      {"win_allowMultipleInstances", 1024, test::at(11, "win_allowMultipleInstances")},
      {"pm_bobpitch", 2048, test::at(1, "pm_bobpitch")},
      {"pm_bobpitch", 1024, test::at(1, "pm_bobpitch")},
      {"pm_crouchbob", 1024, test::at(1, "pm_crouchbob")},
      {"ui_name", 2048, test::at(1, "ui_name")},
      {"ui_name", 1024, {0, 0}},
      {"ui_autoSwitch", 1024, {0, 0}},   // just before the view-bob entries
      {"g_forceModel", 1024, {0, 0}},    // just after them
      {"hud_lagometerPosition", 512 + 128 + 2, test::at(13, "hud_lagometerPosition")},
      {"hud_lagometerPosition", 128 + 2, test::at(15, "hud_lagometerPosition")},
      {"hud_lagometerPosition", 2, test::at(22, "hud_lagometerPosition")},
      {"s_ambient", 512 + 128, test::at(13, "s_ambient")},
      {"s_ambient", 128, test::at(15, "s_ambient")},
      {"s_ambient", 2, {0, 0}},
      {"si_autoAction", 256 + 64 + 1, test::at(14, "si_autoAction")},
      {"si_autoAction", 64 + 1, test::at(16, "si_autoAction")},
      {"si_autoAction", 1, test::at(23, "si_autoAction")},
      {"vote_allow_kick", 256 + 64, test::at(14, "vote_allow_kick")},
      {"vote_allow_kick", 64, test::at(16, "vote_allow_kick")},
      {"cl_blood", 128 + 2, test::at(15, "cl_blood")},
      {"cl_blood", 2, test::at(22, "cl_blood")},
      {"cl_weaponConfig9", 128 + 2, test::at(15, "cl_weaponConfig9")},
      {"cl_weaponConfig9", 2, test::at(22, "cl_weaponConfig9")},
      {"si_freeModels", 64 + 1, test::at(16, "si_freeModels")},
      {"si_freeModels", 1, test::at(23, "si_freeModels")},
      {"ArmorDecay", 512, test::at(19, "ArmorDecay")},
      {"ArmorDecay", 256, test::at(19, "ArmorDecay")},
      {"ArmorDecay", 2048, {0, 0}},
      {"instagib", 512 + 256, test::at(19, "Instagib")},   // the mode config key, not vote_allow_instagib
      {"vote_allow_instagib", 512 + 256, test::at(14, "vote_allow_instagib")},
      {"cl_gimmickMod", 128 + 2, test::at(15, "cl_gimmickMod")},
      {"cl_gimmickMod", 2, {0, 0}},
      {"cl_gimmikMod", 2, test::at(22, "cl_gimmikMod")},
      {"PB_SV_Specname", 1024, test::at(12, "PB_SV_Specname")},
      {".Host", 1024, test::at(11, ".Host")},
      {"si_banlistAsWhitelist", 4, test::at(21, "si_banlistAsWhitelist")},
      {"ra4_teamColor", 8, test::at(20, "ra4_teamColor")},
      {"ra4_teamColor", 4, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(find_cvar(c.name, c.mask), c.expected) << c.name << " under " << c.mask;
}

TEST(FindCvar, MasksThatSelectNothing) {
  // 16, 32 and 4096 are bits no section uses, and -4096 has all twelve low bits clear, so none of
  // these masks selects anything.
  for (int mask : {0, 16, 32, 16 + 32, 4096, -4096}) {
    EXPECT_EQ(find_cvar("ui_name", mask), (CvarAddress{0, 0})) << mask;
    EXPECT_EQ(find_cvar("si_autoAction", mask), (CvarAddress{0, 0})) << mask;
  }
  // Unknown bits are ignored beside known ones.
  EXPECT_EQ(find_cvar("cl_blood", 4096 + 32 + 2), test::at(22, "cl_blood"));
  // A negative mask is a bit set like any other: -1 holds every bit.
  EXPECT_EQ(find_cvar("si_autoAction", -1), test::at(14, "si_autoAction"));
  // Every bit also selects section 8 before section 11, as with 2048 + 1024.
  EXPECT_EQ(find_cvar("r_useSMP", -1), test::at(8, "r_useSMP"));
}

TEST(FindCvar, NamesAreComparedWholeWithoutTrimming) {
  // 4095 sets every one of the twelve low bits, so a miss here comes from the name alone.
  for (const char* name : {"", " ui_name", "ui_name ", "ui_nam", "ui_name2", "ui_name\t"})
    EXPECT_EQ(find_cvar(name, 4095), (CvarAddress{0, 0})) << "[" << name << "]";
  EXPECT_EQ(find_cvar("Ui_NaMe", 2048), test::at(1, "ui_name"));
}

// Under its own window's bit alone every entry is found by its name, in either case.
TEST(FindCvar, EveryEntryIsFoundUnderItsOwnBit) {
  const std::pair<int, int> bit_of[] = {{1, 2048},  {2, 2048},  {3, 2048},  {4, 2048}, {5, 2048}, {6, 2048},
                                        {7, 2048},  {8, 2048},  {9, 1024},  {10, 1024}, {11, 1024}, {12, 1024},
                                        {13, 512},  {14, 256},  {15, 128},  {16, 64},  {19, 512}, {19, 256},
                                        {20, 8},    {21, 4},    {22, 2},    {23, 1}};
  for (auto [section, bit] : bit_of)
    for (int i = 1; i <= catalogue().count(section); ++i) {
      const std::string& name = catalogue().entry(section, i).name;
      EXPECT_EQ(find_cvar(name, bit), (CvarAddress{section, i})) << name;
      EXPECT_EQ(find_cvar(to_lower_ascii(name), bit), (CvarAddress{section, i})) << name;
    }
}

// A plain scan of the sections in search order, entry by entry, gives what the lookup gives,
// for every catalogue name in other cases, a few names that are not there, and every mask.
TEST(FindCvar, GivesWhatAScanInSearchOrderGives) {
  // bits holds any bits that select the step; view_bob limits the step to section entries that
  // carry kGroupViewBob.
  struct Step {
    int bits;
    int section;
    bool view_bob = false;  // only the entries of the view-bob group
  };
  // This mirrors the search order: sections 1 to 8 under 2048, then 9 to 12 under 1024, then the
  // view-bob pass over section 1, then section 19 before 13 and 14.
  const Step order[] = {{2048, 1},  {2048, 2},  {2048, 3},  {2048, 4},  {2048, 5},  {2048, 6},
                        {2048, 7},  {2048, 8},  {1024, 9},  {1024, 10}, {1024, 11}, {1024, 12},
                        {1024, 1, true},        {768, 19},  {512, 13},  {256, 14},  {128, 15},
                        {64, 16},   {8, 20},    {4, 21},    {2, 22},    {1, 23}};
  // Every entry with the name, in search order, with the bits of its step.
  auto scan = [&](const std::string& name) {
    std::vector<std::pair<int, CvarAddress>> found;
    for (const Step& step : order) {
      for (int i = 1; i <= catalogue().count(step.section); ++i)
        if ((!step.view_bob || has_trait(step.section, i, kGroupViewBob)) &&
            to_upper_ascii(catalogue().entry(step.section, i).name) == to_upper_ascii(name))
          found.push_back({step.bits, {step.section, i}});
    }
    return found;
  };
  // These names must never match: an empty name, one with a trailing blank, an unknown one, and a
  // 300-character one.
  std::vector<std::string> names = {"", "ui_name ", "no_such_cvar", std::string(300, 'x')};
  for (int section : kSections)
    for (int i = 1; i <= catalogue().count(section); ++i) {
      const std::string& name = catalogue().entry(section, i).name;
      std::string mixed = name;
      // Every character at an even index is upper-cased, so names get a mixed case as well as
      // all-lower and all-upper forms.
      for (size_t c = 0; c < mixed.size(); c += 2) mixed[c] = to_upper_ascii(mixed.substr(c, 1))[0];
      names.insert(names.end(), {to_lower_ascii(name), to_upper_ascii(name), mixed});
    }
  // Besides all 4096 twelve-bit masks, -1, -4096 and the masks with bits 0x4000 or 0x8000 set show
  // that higher bits neither help nor hurt.
  std::vector<int> masks = {-1, -4096, 0x7FFF, 0x8000 | 3};
  for (int mask = 0; mask < 4096; ++mask) masks.push_back(mask);
  int failures = 0;
  for (const std::string& name : names) {
    const auto found = scan(name);
    for (int mask : masks) {
      // expected stays default-constructed unless some found entry's bits meet the mask, and the
      // first such entry is the answer.
      CvarAddress expected;
      for (const auto& [bits, address] : found)
        if ((mask & bits) != 0) {
          expected = address;
          break;
        }
      const CvarAddress got = find_cvar(name, mask);
      if (got != expected) {
        ADD_FAILURE() << "[" << name << "] under " << mask << ": " << got << " for " << expected;
        // The test stops after 21 mismatches so that one broken rule cannot flood the output.
        if (++failures > 20) return;
      }
    }
  }
}

}  // namespace
}  // namespace vh
