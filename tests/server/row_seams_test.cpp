// A row put at any place of any section, naming any block its section has, is written once, in
// that block, into each script its section goes to, and moves no other entry: the writers' plans
// of a catalogue built from the tables with the row inserted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/cvar_info.h"
#include "configfiles/config_writer.h"
#include "server/pb_config.h"

namespace vh {
namespace {

constexpr const char* kInserted = "zz_inserted";

// The blocks an entry of the section may name.
std::vector<Block> blocks_of(int section) {
  std::vector<Block> blocks;
  for (int b = static_cast<int>(Block::Section) + 1; b <= static_cast<int>(Block::PbMisc); ++b)
    if (block_section(static_cast<Block>(b)) == section) blocks.push_back(static_cast<Block>(b));
  if (blocks.empty()) blocks.push_back(Block::Section);
  return blocks;
}

// The tables' catalogue with one row inserted into a section before its row `at` (0-based).
Catalogue with_row(int section, size_t at, const CvarRow& row, std::vector<CvarRow>& store) {
  const auto rows = section_rows(section);
  store.assign(rows.begin(), rows.end());
  store.insert(store.begin() + static_cast<std::ptrdiff_t>(at), row);
  return Catalogue([&](int s) { return s == section ? std::span<const CvarRow>(store) : section_rows(s); });
}

using Plan = std::vector<PlannedBlock>;
// A plan as heading and entry names, block by block, without the inserted row, and the headings
// of the blocks that hold it.
struct Named {
  std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
  std::vector<std::string> holding;
};

Named named(const Catalogue& cat, const Plan& plan) {
  Named out;
  for (const PlannedBlock& b : plan) {
    auto& [heading, names] = out.blocks.emplace_back(std::to_string(b.section) + " " + b.heading, std::vector<std::string>{});
    for (int i : b.entries) {
      const std::string& name = cat.entry(b.section, i).name;
      if (name == kInserted)
        out.holding.push_back(heading);
      else
        names.push_back(name);
    }
  }
  return out;
}

// The heading of the block that writes a section's entries of a block (the tables' own).
std::string heading_of(const Catalogue& cat, const Plan& plan, int section, Block block) {
  for (const PlannedBlock& b : plan)
    for (int i : b.entries)
      if (b.section == section && cat.entry(section, i).block == block && !(cat.entry(section, i).traits & kGroupViewBob))
        return std::to_string(b.section) + " " + b.heading;
  return "";
}

class RowSeams : public ::testing::TestWithParam<int> {};

TEST_P(RowSeams, ARowAtEverySeamIsWrittenOnceInItsOwnBlockOfEachScriptOfItsSection) {
  const Catalogue& base = catalogue();
  const int section = GetParam();
  using PlanOf = Plan (*)(const Catalogue&);
  const std::map<std::string, PlanOf> scripts = {
      {"config", config_plan}, {"autoexec", autoexec_plan}, {"PunkBuster config", pb_plan}};
  std::map<std::string, Named> before;
  for (const auto& [script, plan_of] : scripts) before[script] = named(base, plan_of(base));

  for (Block block : blocks_of(section)) {
    // The scripts that write the section, and the heading of the block in each.
    std::map<std::string, std::string> expected;
    for (const auto& [script, plan_of] : scripts) {
      const std::string heading = heading_of(base, plan_of(base), section, block);
      if (!heading.empty()) expected[script] = heading;
    }
    for (size_t at = 0; at <= static_cast<size_t>(base.count(section)); ++at) {
      // The row names the block of the row before or after it: every seam between blocks and
      // inside one.
      const int n = static_cast<int>(at);
      const bool beside = (n >= 1 && base.entry(section, n).block == block) ||
                          (n < base.count(section) && base.entry(section, n + 1).block == block);
      if (!beside) continue;
      SCOPED_TRACE("section " + std::to_string(section) + ", before row " + std::to_string(at + 1) + ", block " +
                   std::to_string(static_cast<int>(block)));
      const CvarRow row{kInserted, kString, "", kNoFlags, "An inserted setting.", "", nullptr, block};
      std::vector<CvarRow> store;
      const Catalogue cat = with_row(section, at, row, store);
      for (const auto& [script, plan_of] : scripts) {
        const Named plan = named(cat, plan_of(cat));
        const auto it = expected.find(script);
        EXPECT_EQ(plan.holding, it == expected.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second})
            << script;
        EXPECT_EQ(plan.blocks, before[script].blocks) << script << ": another entry moved";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, RowSeams, ::testing::ValuesIn(kSections),
                         [](const ::testing::TestParamInfo<int>& info) { return "Section" + std::to_string(info.param); });

// Each section the config, the autoexec or the PunkBuster config writes goes to the scripts its
// mask bit names: the client and server parts and the mod blocks to the config and the autoexec,
// the PunkBuster settings to their own config alone, the Q4MAX mode keys to none of them.
TEST(ScriptsOfSections, EachSectionGoesToTheScriptsOfItsKind) {
  const Catalogue& cat = catalogue();
  std::map<int, std::string> scripts;
  for (const auto& [script, plan] : {std::pair{"config", config_plan(cat)}, std::pair{"autoexec", autoexec_plan(cat)},
                                     std::pair{"pb", pb_plan(cat)}})
    for (const PlannedBlock& b : plan)
      if (!b.entries.empty() && scripts[b.section].find(script) == std::string::npos)
        scripts[b.section] += scripts[b.section].empty() ? script : std::string(" ") + script;
  for (int section : kSections) {
    const char* expected = section == 12 ? "pb" : section == 19 ? "" : "config autoexec";
    EXPECT_EQ(scripts[section], expected) << "section " << section;
  }
}

}  // namespace
}  // namespace vh
