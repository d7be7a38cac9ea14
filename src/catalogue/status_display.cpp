/*
 * Shows one catalogue entry's fields in the settings windows' status bars, or resets them to the
 * field captions, and builds the same fields into one line of control help text. show_cvar_info
 * and help_in_words both look the entry up through entry_at and format it with entry_texts.
 * entry_texts makes six strings in the order write_bars expects. show_cvar_info then writes them
 * through write_bars, and help_in_words joins three of them.
 */
#include "catalogue/status_display.h"

#include <array>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "catalogue/sections.h"
#include "common/text.h"
#include "server/server_window.h"
#include "ui/control.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {

namespace {

// The six texts in the order they are written: StatusBar1 panels 1 and 2, StatusBar2 panel 1,
// StatusBar1 panels 3, 4 and 5.
using PanelTexts = std::array<std::string, 6>;

// In PanelTexts order, so write_bars puts each caption into the panel that later holds that field.
const PanelTexts kCaptions = {"Variable", "Default Value", "Description", "Type", "Range", "Flags"};

const cvar_info* entry_at(int section, int index) {
  const Catalogue& cat = catalogue();
  // Indices are 1-based and run up to the section's count, so 0 or count + 1 gives nullptr rather
  // than reaching the catalogue.
  if (index < 1 || index > cat.count(section)) return nullptr;
  return &cat.entry(section, index);
}

PanelTexts entry_texts(const cvar_info& entry) {
  return {trim_blanks(entry.name),        trim_blanks(entry.default_value), trim_blanks(entry.description),
          type_name(entry.data_type),     trim_blanks(entry.range),         flags_text(entry.flags)};
}

void write_bars(SettingsWindow& window, const PanelTexts& texts) {
  window.StatusBar1.set_text(1, texts[0]);
  window.StatusBar1.set_text(2, texts[1]);
  window.StatusBar2.set_text(1, texts[2]);
  window.StatusBar1.set_text(3, texts[3]);
  window.StatusBar1.set_text(4, texts[4]);
  window.StatusBar1.set_text(5, texts[5]);
}

}  // namespace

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
  // Each legend line starts with its two-letter code, so only the first two characters are kept.
  const auto code = [&](int bit) { return legend[static_cast<size_t>(bit)].substr(0, 2); };
  std::string result;
  int f = flags;
  // The bit above the five in the loop is tested against kAR and put last, at the end of the text.
  if (f >= kAR) {
    result = code(5);
    f -= kAR;
  }
  // RO, IN, CH, SI, UI: each put in front, so the codes end up in ascending bit order.
  for (int bit = 4; bit >= 0; --bit) {
    const int value = 1 << bit;
    if (f >= value) {
      // For flags 3, bit 1 gives the code plus a blank, then bit 0 is put in front; the trailing
      // blank is trimmed off.
      result = code(bit) + " " + result;
      f -= value;
    }
  }
  return trim_blanks(result);
}

void show_cvar_info(App& app, int section, int index) {
  const Section* owner = section_of(section);
  if (!owner) {
    for (WindowId each : kSettingsWindows) write_bars(app.settings_window(each), kCaptions);
    return;
  }
  const cvar_info* entry = entry_at(section, index);
  if (!entry) return;
  const PanelTexts texts = entry_texts(*entry);
  write_bars(app.settings_window(owner->window), texts);
  // Section 1 from index 15 up is also written to the server window's bars, after the owning
  // window's.
  if (section == 1 && index >= 15) write_bars(app.server(), texts);
}

std::string help_in_words(int section, int index) {
  if (!section_of(section)) return "";
  const cvar_info* entry = entry_at(section, index);
  if (!entry) return "";
  const PanelTexts texts = entry_texts(*entry);
  std::string words = texts[2];
  // Each part is skipped when empty and gets a leading blank only after text: "Speed", "1", "0-10"
  // give "Speed Default: 1. Range: 0-10.".
  const auto add = [&words](const char* what, const std::string& value) {
    if (value.empty()) return;
    if (!words.empty()) words += ' ';
    words.append(what).append(value).append(".");
  };
  add("Default: ", texts[1]);
  add("Range: ", texts[4]);
  return words;
}

void describe(ui::Control& control, int section, int index) {
  switch (control.kind()) {
    case ui::Kind::Label:
    case ui::Kind::Frame:
    case ui::Kind::TabPage:
    case ui::Kind::TabStrip:
      return;
    default:
      // Any other kind gets the text, even "" when the address has no entry, which replaces
      // whatever help the control had.
      control.set_help(help_in_words(section, index));
  }
}

}  // namespace vh
