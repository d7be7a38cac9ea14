#pragma once
// Lookup of a catalogue entry by cvar name under a mode_mask.
#include <ostream>
#include <span>
#include <string_view>

namespace vh {

// A catalogue entry address; section 0 (with index 0) means no entry.
struct CvarAddress {
  int section = 0;
  int index = 0;
  bool operator==(const CvarAddress&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const CvarAddress& a) {
    return out << "(" << a.section << ", " << a.index << ")";
  }
};

// The first entry whose name equals `name`, ignoring the case of A-Z, among the sections that
// mode_mask selects, searched in a fixed order:
//   2048: sections 1 to 8; 1024: sections 9 to 12, then the view-bob entries of section 1;
//   512 or 256: section 19; 512: 13; 256: 14; 128: 15; 64: 16; 8: 20; 4: 21; 2: 22; 1: 23.
// Only those ten bits count; any other bit of the mask is ignored. Nothing is trimmed, so a name
// with a blank at either end, or an empty name, matches nothing. {0, 0} when no entry matches.
CvarAddress find_cvar(std::string_view name, int mode_mask);

// Every entry whose name equals `name`, ignoring the case of A-Z, whatever the mask, each once,
// in the order of that search; more than one where sections share the cvar. Empty when no entry
// holds the name.
std::span<const CvarAddress> cvar_entries(std::string_view name);

// find_cvar and cvar_entries of one name, from one lookup.
struct CvarMatch {
  CvarAddress found;
  std::span<const CvarAddress> entries;
};
CvarMatch find_cvar_entries(std::string_view name, int mode_mask);

}  // namespace vh
