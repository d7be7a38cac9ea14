#pragma once
// The shell shared by the four mod windows.
#include <string>
#include <vector>

#include "binds/binds_editor.h"
#include "windows/settings_window.h"

namespace vh {

class ModeWindow : public SettingsWindow {
 public:
  // "Load Mode Defaults" of this window; the config reader calls it too.
  virtual void item_default_Click() = 0;
  void item_export_Click();
  int server_tab() const { return server_tab_; }

  binds::BindsEditor binds;  // on the "Binds" tab

 protected:
  ModeWindow(App& app, std::string name, const std::string& caption, const std::vector<std::string>& tabs,
             int server_tab, int tabstrip_width, const std::vector<ModeItem>& mode_items,
             binds::BindsWindow binds_window, int binds_tab);
  // The load's first work: the binds editor's three lists.
  void fill_binds_editor();
  void Form_Unload() override;

 private:
  int server_tab_;
};

}  // namespace vh
