#include "app/window_access.h"

#include "app/app.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {

namespace {
const std::vector<std::string> kNoLines;
}

ui::TextBox* player_name_box(App& app) { return &app.main().player_tb[0]; }

ui::ListBox* user_variable_list(App& app) { return &app.main().uv_list; }

ui::TextBox* server_name_box(App& app) { return &app.server().server_tb[3]; }

ui::CheckBox* lan_server_box(App& app) { return &app.server().server_chkb[0]; }

ui::ListBox& binds_list(App& app, WindowId window) {
  switch (window) {
    case WindowId::Q4MAX: return app.q4max().binds.binds_list;
    case WindowId::XBattle: return app.xbattle().binds.binds_list;
    case WindowId::GTR: return app.gtr().binds.binds_list;
    case WindowId::RA4: return app.ra4().binds.binds_list;
    default: return app.main().binds.binds_list;
  }
}

ui::ListBox& pb_list(App& app, int i) { return app.server().lists.pb_stuff_list[static_cast<size_t>(i)]; }

void load_mode_defaults(App& app, WindowId window) {
  switch (window) {
    case WindowId::Main: app.main().item_default_Click(); return;
    case WindowId::Server: app.server().item_default_Click(); return;
    case WindowId::Bob: return;
    default: static_cast<ModeWindow&>(app.settings_window(window)).item_default_Click(); return;
  }
}

const std::vector<std::string>& lines_of(const ui::ListBox* list) { return list ? list->items() : kNoLines; }

}  // namespace vh
