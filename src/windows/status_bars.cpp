#include "windows/status_bars.h"

#include "app/app.h"
#include "catalogue/entry_text.h"
#include "catalogue/sections.h"
#include "server/server_window.h"
#include "ui/control.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {

namespace {

const PanelTexts kCaptions = {"Variable", "Default Value", "Description", "Type", "Range", "Flags"};

void write_bars(SettingsWindow& window, const PanelTexts& texts) {
  window.StatusBar1.set_text(1, texts[0]);
  window.StatusBar1.set_text(2, texts[1]);
  window.StatusBar2.set_text(1, texts[2]);
  window.StatusBar1.set_text(3, texts[3]);
  window.StatusBar1.set_text(4, texts[4]);
  window.StatusBar1.set_text(5, texts[5]);
}

}  // namespace

void show_cvar_info(App& app, int section, int index) {
  const Section* owner = section_of(section);
  if (!owner) {
    for (WindowId each : kSettingsWindows) write_bars(app.settings_window(each), kCaptions);
    return;
  }
  const std::optional<PanelTexts> texts = panel_texts(section, index);
  if (!texts) return;
  write_bars(app.settings_window(owner->window), *texts);
  if (section == 1 && index >= 15) write_bars(app.server(), *texts);
}

void describe(ui::Control& control, int section, int index) {
  switch (control.kind()) {
    case ui::Kind::Label:
    case ui::Kind::Frame:
    case ui::Kind::TabPage:
    case ui::Kind::TabStrip:
      return;
    default:
      control.set_help_source([section, index] { return help_in_words(section, index); });
  }
}

}  // namespace vh
