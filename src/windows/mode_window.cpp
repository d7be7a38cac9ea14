#include "windows/mode_window.h"

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {

ModeWindow::ModeWindow(App& app, std::string name, const std::string& caption,
                       const std::vector<std::string>& tabs, int server_tab, int tabstrip_width,
                       const std::vector<ModeItem>& mode_items, binds::BindsWindow binds_window,
                       int binds_tab)
    : SettingsWindow(app, std::move(name)), server_tab_(server_tab) {
  build_shell(caption, tabs, tabstrip_width, {}, kModePanelTips);
  binds.setup(*this, tabstrip.page(binds_tab), binds_window);

  auto& file = add_menu("menu_file", "File");
  file.add("item_default", "Load Mode &Defaults", [this] { item_default_Click(); });
  file.add_separator();
  file.add("item_import", "&Open Config File...", [this] { this->app().main().item_open_Click(); });
  file.add("item_export", "&Export to File...", [this] { item_export_Click(); });
  file.add_separator();
  file.add("item_exit", "E&xit", [this] { close(); });

  auto& modes = add_menu("menu_modes", "Modes");
  modes.add("item_gotoq4basec", "q4base &Client Mode", [this] { switch_to(this->app().main()); });
  modes.add("item_gotoq4bases", "q4base &Server Mode",
            [this] { switch_to(this->app().server()); });
  modes.add_separator();
  for (const auto& item : mode_items) {
    auto target = item.target;
    modes.add(item.name, item.caption, [this, target] { switch_to(target(this->app())); });
  }
  add_help_menu("Help");
}

ui::Form& ModeWindow::to_q4max(App& app) { return app.q4max(); }
ui::Form& ModeWindow::to_xbattle(App& app) { return app.xbattle(); }
ui::Form& ModeWindow::to_gtr(App& app) { return app.gtr(); }
ui::Form& ModeWindow::to_ra4(App& app) { return app.ra4(); }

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
