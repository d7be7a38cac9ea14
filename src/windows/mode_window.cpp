#include "windows/mode_window.h"

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "windows/main_window.h"

namespace vh {

ModeWindow::ModeWindow(App& app, std::string name, const std::string& caption,
                       const std::vector<std::string>& tabs, int server_tab, int tabstrip_width,
                       const std::vector<ModeItem>& mode_items, binds::BindsWindow binds_window,
                       int binds_tab)
    : SettingsWindow(app, std::move(name)), server_tab_(server_tab) {
  build_shell(caption, tabs, tabstrip_width, {}, kModePanelTips);
  binds.setup(*this, tabstrip.page(binds_tab), binds_window);

  add_file_menu("File", "item_import", [this] { item_default_Click(); }, [this] { item_export_Click(); });
  std::vector<ModeItem> modes = {{"item_gotoq4basec", "q4base &Client Mode", WindowId::Main},
                                 {"item_gotoq4bases", "q4base &Server Mode", WindowId::Server}};
  modes.insert(modes.end(), mode_items.begin(), mode_items.end());
  add_modes_menu("menu_modes", "Modes", modes, 2);
  add_help_menu("Help");
}

void ModeWindow::item_export_Click() {
  if (tabstrip.tab() < server_tab_) app().export_c().show_modal();
  else if (tabstrip.tab() == server_tab_) app().export_s().show_modal();
}

void ModeWindow::fill_binds_editor() {
  binds.fill_binds_keys();
  binds.fill_binds_commands();
  binds.fill_binds_descriptions();
}

void ModeWindow::Form_Unload() { app().main().close(); }

}  // namespace vh
