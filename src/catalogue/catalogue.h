#pragma once
// The cvar catalogue: 635 entries in 21 sections, filled once from the constant tables.
#include <array>
#include <cstdint>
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

class Catalogue {
 public:
  Catalogue();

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
  void fill_section(int section);
  void fill_cvar_types();

  std::array<std::string, 6> flag_legend_;
  std::array<std::vector<cvar_info>, 24> sections_;
  std::array<std::vector<int16_t>, 24> cvar_types_;
};

// The one catalogue, built from constants on first use and read-only afterwards.
const Catalogue& catalogue();

// The entries of a section from the one named first to the one named last (null: to the
// section's end, whatever is appended).
struct EntryRange {
  int section;
  const char* first;
  const char* last;
  bool holds(int section_of_entry, int index) const;
};

// The view-bob entries of the player section: edited in the Bob dialog, found by the server
// window's searches too, and written in server configs.
inline constexpr EntryRange kViewBob{1, "pm_bobpitch", "pm_crouchbob"};
// The player entries the server window's bars show too: the view-bob entries and the forced
// models after them.
inline constexpr EntryRange kShownInServerBars{1, "pm_bobpitch", nullptr};

}  // namespace vh
