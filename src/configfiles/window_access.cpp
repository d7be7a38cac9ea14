/*
 * Gives the config code the named controls of the main and server windows, and runs a window's
 * "item_default" menu reaction; each lookup goes through App::form by control name and index.
 */
#include "configfiles/window_access.h"

#include "app/app.h"
#include "ui/lists.h"

namespace vh {

namespace {
const std::vector<std::string> kNoLines;
}

ui::TextBox* player_name_box(App& app) { return &app.form(WindowId::Main).get<ui::TextBox>("player_tb", 0); }

ui::ListBox* user_variable_list(App& app) { return &app.form(WindowId::Main).get<ui::ListBox>("uv_list"); }

ui::TextBox* server_name_box(App& app) { return &app.form(WindowId::Server).get<ui::TextBox>("server_tb", 3); }

ui::CheckBox* lan_server_box(App& app) { return &app.form(WindowId::Server).get<ui::CheckBox>("server_chkb", 0); }

ui::ListBox& binds_list(App& app, WindowId window) {
  // The server and Bob windows keep no binds list of their own and share the main window's.
  const bool own = window != WindowId::Server && window != WindowId::Bob;
  return app.form(own ? window : WindowId::Main).get<ui::ListBox>("binds_list");
}

ui::ListBox& pb_list(App& app, int i) { return app.form(WindowId::Server).get<ui::ListBox>("pb_stuff_list", i); }

void load_mode_defaults(App& app, WindowId window) {
  if (window == WindowId::Bob) return;
  // Only the first item found with a reaction runs.
  for (auto& menu : app.form(window).menus())
    if (ui::MenuItem* item = menu->find("item_default"); item && item->on_click) return item->on_click();
}

// A null list gives the shared empty kNoLines, so the reference stays valid.
const std::vector<std::string>& lines_of(const ui::ListBox* list) { return list ? list->items() : kNoLines; }

}  // namespace vh
