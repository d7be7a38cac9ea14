#include "catalogue/entry_text.h"

#include "catalogue/catalogue.h"
#include "catalogue/sections.h"
#include "common/text.h"

namespace vh {

std::optional<PanelTexts> panel_texts(int section, int index) {
  const Catalogue& cat = catalogue();
  if (index < 1 || index > cat.count(section)) return std::nullopt;
  const cvar_info& entry = cat.entry(section, index);
  return PanelTexts{trim_blanks(entry.name),    trim_blanks(entry.default_value), trim_blanks(entry.description),
                    type_name(entry.data_type), trim_blanks(entry.range),         flags_text(entry.flags)};
}

std::string type_name(int data_type) {
  switch (data_type) {
    case kString: return "String";
    case kFloat: return "Floating-Point";
    case kInteger: return "Integer";
    case kBoolean: return "Boolean";
    default: return "";
  }
}

std::string flags_text(int flags) {
  const auto& legend = catalogue().flag_legend();
  const auto code = [&](int bit) { return legend[static_cast<size_t>(bit)].substr(0, 2); };
  std::string result;
  int f = flags;
  if (f >= kAR) {
    result = code(5);
    f -= kAR;
  }
  // RO, IN, CH, SI, UI: each put in front, so the codes end up in ascending bit order.
  for (int bit = 4; bit >= 0; --bit) {
    const int value = 1 << bit;
    if (f >= value) {
      result = code(bit) + " " + result;
      f -= value;
    }
  }
  return trim_blanks(result);
}

std::string help_in_words(int section, int index) {
  if (!section_of(section)) return "";
  const std::optional<PanelTexts> found = panel_texts(section, index);
  if (!found) return "";
  const PanelTexts& texts = *found;
  // A description that says nothing (a lone full stop) is left out.
  std::string words = texts[2] == "." ? std::string() : texts[2];
  const auto add = [&words](const char* what, const std::string& value) {
    if (value.empty()) return;
    if (!words.empty()) words += ' ';
    words.append(what).append(value).append(".");
  };
  add("Default: ", texts[1]);
  add("Range: ", texts[4]);
  return words;
}

}  // namespace vh
