#pragma once
// Entries reached by name in tests, and windows printed by name.
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/sections.h"

namespace vh {

namespace test {

// The index of the entry named exactly `name` in a section. A name the section does not hold
// throws naming it, so the test fails with the name and reaches no other entry.
inline int index_of(int section, std::string_view name) {
  const int index = catalogue().index_of(section, name);
  if (index == 0) throw std::logic_error("section " + std::to_string(section) + " holds no " + std::string(name));
  return index;
}

inline CvarAddress at(int section, std::string_view name) { return {section, index_of(section, name)}; }

inline const char* window_name(WindowId window) {
  switch (window) {
    case WindowId::Main: return "Main";
    case WindowId::Bob: return "Bob";
    case WindowId::Server: return "Server";
    case WindowId::Q4MAX: return "Q4MAX";
    case WindowId::XBattle: return "XBattle";
    case WindowId::GTR: return "GTR";
    case WindowId::RA4: return "RA4";
  }
  return "?";
}

}  // namespace test

inline void PrintTo(WindowId window, std::ostream* out) { *out << test::window_name(window); }

}  // namespace vh
