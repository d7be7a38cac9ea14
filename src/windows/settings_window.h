#pragma once
// The shape every settings window shares: a tab strip and two status bars.
#include <string>
#include <vector>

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

 protected:
  // A dropped file opens the import dialog in the first file's folder.
  void Form_OLEDragDrop(const std::vector<std::string>& files) override;
  // Caption, size, tab strip and status bars (the initial panel texts may be empty).
  void build_shell(const std::string& caption, const std::vector<std::string>& tabs,
                   int tabstrip_width, const std::vector<std::string>& panel_texts,
                   const std::vector<std::string>& panel_tips);
  void add_help_menu(const std::string& caption);

 private:
  App& app_;
};

// Panel tool tips of the mode windows and the server window.
extern const std::vector<std::string> kModePanelTips;

}  // namespace vh
