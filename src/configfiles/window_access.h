#pragma once
// The controls of other windows that the writers read besides the gathered values.
#include <string>
#include <vector>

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

// The lines of a list box; none when the list does not exist.
const std::vector<std::string>& lines_of(const ui::ListBox* list);

}  // namespace vh
