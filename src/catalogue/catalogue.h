#pragma once
// The cvar catalogue: 635 entries in 21 sections, filled once from the constant tables.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/cvar_info.h"
#include "catalogue/sections.h"

namespace vh {

// Sections in fill order, as the section table lists them.
inline constexpr std::array<int, std::size(kSectionTable)> kSections = [] {
  std::array<int, std::size(kSectionTable)> ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = kSectionTable[i].id;
  return ids;
}();

// The rows of each section a catalogue is filled from.
using SectionRows = std::function<std::span<const CvarRow>(int section)>;

class Catalogue {
 public:
  // Filled from the constant tables, or from other rows (a test's). A row that names a block
  // of another section or none where its section has several, whose default lies outside its
  // range or whose description is empty is a fault of the table: std::logic_error names it.
  Catalogue();
  explicit Catalogue(const SectionRows& rows);

  // Entry count of a section (0 for a section that does not exist).
  int count(int section) const;
  // The entry at (section, index), index from 1.
  const cvar_info& entry(int section, int index) const;
  // The index of the entry named exactly `name` in a section; 0 when it holds none.
  int index_of(int section, std::string_view name) const;
  // The entry named exactly `name` in a section, which must hold it.
  const cvar_info& entry(int section, std::string_view name) const;
  // The import type of (section, index): data_type with fixed overrides.
  int16_t import_type(int section, int index) const;
  const std::array<std::string, 6>& flag_legend() const { return flag_legend_; }

 private:
  void fill_flag_legend();
  void fill_section(int section, std::span<const CvarRow> rows);
  void fill_cvar_types();

  std::array<std::string, 6> flag_legend_;
  std::array<std::vector<cvar_info>, 24> sections_;
  std::array<std::vector<int16_t>, 24> cvar_types_;
};

// The one catalogue, built from constants on first use and read-only afterwards.
const Catalogue& catalogue();

// Whether the entry at (section, index) has a trait (a group it belongs to, a way it is written).
bool has_trait(int section, int index, Trait trait);

}  // namespace vh
