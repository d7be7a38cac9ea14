#include "configfiles/window_access.h"

#include "app/app.h"
#include "server/server_window.h"
#include "windows/main_window.h"

namespace vh {

namespace {
const std::vector<std::string> kNoLines;
}

ui::TextBox* player_name_box(App& app) { return &app.main().player_tb[0]; }

ui::ListBox* user_variable_list(App& app) { return &app.main().uv_list; }

ui::TextBox* server_name_box(App& app) { return &app.server().server_tb[3]; }

ui::CheckBox* lan_server_box(App& app) { return &app.server().server_chkb[0]; }

const std::vector<std::string>& lines_of(const ui::ListBox* list) { return list ? list->items() : kNoLines; }

}  // namespace vh
