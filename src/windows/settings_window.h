#pragma once
// The shape every settings window shares: a tab strip and two status bars.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/sections.h"
#include "ui/form.h"

namespace vh {

class App;

class SettingsWindow : public ui::Form {
 public:
  SettingsWindow(App& app, std::string name);
  App& app() const { return app_; }

  ui::TabStrip tabstrip;
  ui::StatusBar StatusBar1{"StatusBar1"};
  ui::StatusBar StatusBar2{"StatusBar2"};

  // Makes the target visible, then hides this window.
  void switch_to(ui::Form& target);

  // An item of a Modes menu and the window it switches to.
  struct ModeItem {
    const char* name;
    const char* caption;
    WindowId target;
  };

 protected:
  // A dropped file opens the import dialog in the first file's folder.
  void Form_OLEDragDrop(const std::vector<std::string>& files) override;
  // Caption, size, tab strip and status bars (the initial panel texts may be empty).
  void build_shell(const std::string& caption, const std::vector<std::string>& tabs,
                   int tabstrip_width, const std::vector<std::string>& panel_texts,
                   const std::vector<std::string>& panel_tips);
  // The File menu: "Load Mode &Defaults", the Open item (open_item names it), "&Export to File..."
  // and "E&xit".
  void add_file_menu(const std::string& caption, const char* open_item, std::function<void()> load_defaults,
                     std::function<void()> export_file);
  // A Modes menu: its items, a separator after the first `apart` of them.
  void add_modes_menu(const char* name, const std::string& caption, std::span<const ModeItem> items, size_t apart);
  void add_help_menu(const std::string& caption);

 private:
  App& app_;
};

// Panel tool tips of the mode windows and the server window.
extern const std::vector<std::string> kModePanelTips;

}  // namespace vh
