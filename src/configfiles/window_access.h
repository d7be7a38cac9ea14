#pragma once
// The one place where the config reader and writers reach the windows' own controls and
// reactions, besides the values the binding gathers and applies: found by their names.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/sections.h"
#include "configfiles/config_format.h"

namespace vh {

class App;
namespace ui {
class CheckBox;
class ListBox;
class TextBox;
}  // namespace ui

ui::TextBox* player_name_box(App& app);      // client window: player_tb(0)
ui::ListBox* user_variable_list(App& app);   // client window: uv_list
ui::TextBox* server_name_box(App& app);      // server window: server_tb(3)
ui::CheckBox* lan_server_box(App& app);      // server window: server_chkb(0), "LAN Server"

// The binds list of the client window or a mod window (Main, Q4MAX, XBattle, GTR, RA4).
ui::ListBox& binds_list(App& app, WindowId window);
// PunkBuster list i (0 to kPbListCount - 1).
ui::ListBox& pb_list(App& app, int i);
// A settings window's "Load Mode Defaults".
void load_mode_defaults(App& app, WindowId window);

// The lines of a list box; none when the list does not exist.
const std::vector<std::string>& lines_of(const ui::ListBox* list);

}  // namespace vh
