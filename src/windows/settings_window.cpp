/*
 * Gives every settings window its common shape. The constructor sets up the tab strip and both
 * status bars and lets files be dropped on the window. Each subclass then calls build_shell for
 * caption, size, tabs and panels, and the add_*_menu helpers for its menus. The menu items act
 * through App: opening a config, showing About, and switching mode windows by showing the target
 * before hiding this one. A dropped file opens the import dialog in that file's folder.
 */
#include "windows/settings_window.h"

#include "app/app.h"
#include "configfiles/import_dialog.h"
#include "ui/layout_rows.h"
#include "windows/about.h"
#include "windows/main_window.h"

namespace vh {

namespace {
// Widths of StatusBar1's five panels, in order; StatusBar2's single panel gets width 0.
constexpr int kStatusWidths[] = {3150, 3760, 1350, 1300, 1500};
}

// Six tips: the first five go to StatusBar1's panels, the sixth to StatusBar2's one panel.
const std::vector<std::string> kModePanelTips = {"CVar",  "Default value", "Data type", "Range",
                                                 "Flags (see the Help menu)", "Description"};

SettingsWindow::SettingsWindow(App& app, std::string name) : ui::Form(app.host(), std::move(name)), app_(app) {
  VH_NAMED(tabstrip).setup(*this, nullptr);
  add_status_bar(StatusBar2);
  add_status_bar(StatusBar1);
  accepts_drops = true;
}

void SettingsWindow::Form_OLEDragDrop(const std::vector<std::string>& files) {
  // An empty drop does nothing; with several files only the first one's folder is used.
  if (files.empty()) return;
  // Set before the dialog is first touched, so that its load keeps the dropped file's folder.
  app_.options().drop_import = true;
  Import& dialog = app_.import_dialog();
  dialog.show_folder_of(files.front());
  dialog.show_modal();
  // Cleared once the modal dialog returns, so later opens of the import dialog do not count as
  // drops.
  app_.options().drop_import = false;
}

void SettingsWindow::build_shell(const std::string& caption, const std::vector<std::string>& tabs,
                                 int tabstrip_width, const std::vector<std::string>& panel_texts,
                                 const std::vector<std::string>& panel_tips) {
  set_caption(caption);
  set_size(11160, 7410);
  tabstrip.set_position(120, 120, tabstrip_width, 6735);
  tabstrip.set_tabs(tabs);
  std::vector<ui::Panel> panels;
  // panel_tips must hold six entries, and panel_texts either none or six; entries 0 to 4 fill
  // StatusBar1 and entry 5 fills StatusBar2.
  for (int i = 0; i < 5; ++i)
    panels.push_back({panel_texts.empty() ? "" : panel_texts[static_cast<size_t>(i)],
                      panel_tips[static_cast<size_t>(i)], kStatusWidths[i]});
  StatusBar1.set_panels(std::move(panels));
  StatusBar2.set_panels({{panel_texts.empty() ? "" : panel_texts[5], panel_tips[5], 0}});
}

void SettingsWindow::add_file_menu(const std::string& caption, const char* open_item,
                                   std::function<void()> load_defaults, std::function<void()> export_file) {
  auto& file = add_menu("menu_file", caption);
  file.add("item_default", "Load Mode &Defaults", std::move(load_defaults));
  file.add_separator();
  file.add(open_item, "&Open Config File...", [this] { app_.main().item_open_Click(); });
  file.add("item_export", "&Export to File...", std::move(export_file));
  file.add_separator();
  file.add("item_exit", "E&xit", [this] { close(); });
}

void SettingsWindow::add_modes_menu(const char* name, const std::string& caption, std::span<const ModeItem> items,
                                    size_t apart) {
  auto& modes = add_menu(name, caption);
  for (size_t i = 0; i < items.size(); ++i) {
    // With apart 1 and three items, the separator comes after the first item; apart at or beyond
    // items.size() adds no separator.
    if (i == apart) modes.add_separator();
    const WindowId target = items[i].target;
    // The target is captured by value, so the item still works after the items span is gone.
    modes.add(items[i].name, items[i].caption, [this, target] { switch_to(app_.form(target)); });
  }
}

void SettingsWindow::add_help_menu(const std::string& caption) {
  auto& help = add_menu("menu_help", caption);
  help.add("item_help", "&Help...").enabled = false;
  help.add_separator();
  help.add("item_about", "&About...", [this] { app_.about().show_modal(); });
}

void SettingsWindow::switch_to(ui::Form& target) {
  target.show();
  hide();
}

}  // namespace vh
