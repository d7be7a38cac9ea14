#pragma once
// Helpers of the binding-table self-tests: the entries a table covers, what a control shows, a
// row's name in messages, and which controls hold settings.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "support/entries.h"
#include "ui/control.h"
#include "ui/lists.h"

namespace vh::test {

using Entries = std::vector<std::pair<int, int>>;

// Every entry (section, index) of the sections, in catalogue order.
inline Entries catalogue_entries(std::span<const int> sections) {
  Entries entries;
  for (int s : sections)
    for (int i = 1; i <= catalogue().count(s); ++i) entries.emplace_back(s, i);
  return entries;
}

// The entries of a binding table's rows, in table order.
inline Entries row_entries(std::span<const binding::Row> rows) {
  Entries entries;
  for (const binding::Row& r : rows) entries.emplace_back(r.section, r.index);
  return entries;
}

// What a control shows: a text box's or combo's text, a check box's state, a list's item.
inline std::string state(const ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::TextBox: return static_cast<const ui::TextBox&>(c).text();
    case ui::Kind::CheckBox: return std::to_string(static_cast<const ui::CheckBox&>(c).value());
    case ui::Kind::DropDown: return static_cast<const ui::DropDown&>(c).text();
    case ui::Kind::ComboBox: return static_cast<const ui::ComboBox&>(c).text();
    default: return "";
  }
}

// A row as section and cvar name, for failure messages.
inline std::string where(const binding::Row& r) {
  return std::to_string(r.section) + " \"" + (r.cvar ? r.cvar : "") + "\"";
}

// Whether a control holds a setting a row could bind: a text box, check box, list or combo.
inline bool holds_setting(const ui::Control& c) {
  const auto k = c.kind();
  return k == ui::Kind::TextBox || k == ui::Kind::CheckBox || k == ui::Kind::DropDown || k == ui::Kind::ComboBox;
}

}  // namespace vh::test
