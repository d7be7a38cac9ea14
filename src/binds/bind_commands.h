#pragma once
// The command lists of the binds editors, the client window's default binds and the editor layout.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vh::binds {

// The five windows that carry a binds editor.
enum class BindsWindow { Main, Q4MAX, XBattle, GTR, RA4 };

// One position of a window's two parallel lists: the command and the description shown for it.
struct BindCommand {
  const char* command;
  const char* description;
};

inline constexpr const char* kOtherDescription = "Other...";

// A window's full list: position 0 {"", "Other..."}, then the window's own commands, then the 55
// common ones (in Main with its own spellings). Fill binds_commands_preset from .command and
// binds_commands_preset2 from .description, in order, entry for entry.
std::span<const BindCommand> binds_command_table(BindsWindow window);

// The same list as the items of binds_commands_preset (commands) and binds_commands_preset2
// (descriptions); both have the table's length.
std::vector<std::string> binds_commands_items(BindsWindow window);
std::vector<std::string> binds_descriptions_items(BindsWindow window);

// Main's binds list at start and after "Clear All", in this order.
inline constexpr std::array<const char*, 3> main_default_binds = {
    "bind \"ESCAPE\" \"togglemenu\"",
    "bind \"~\" \"toggleconsole\"",
    "bind \"`\" \"toggleconsole\"",
};

// Layout in twips. The frame's place is on its tab; every other place is inside the frame.
struct Twips {
  int left;
  int top;
  int width;
  int height;
};

enum class BindsControl {
  frame,
  label_binds_0,
  label_binds_1,
  binds_key,
  binds_commands_preset2,
  binds_command,
  binds_add,
  binds_delete,
  binds_clear,
  binds_list,
};

struct BindsLayoutRow {
  BindsControl control;
  Twips main;                // Main
  std::optional<Twips> mod;  // Q4MAX, XBattle, GTR, RA4 (none: the control is Main's only)
};

inline constexpr std::array<BindsLayoutRow, 10> binds_layout = {{
    {BindsControl::frame,                  {3720, 480, 6975, 6015}, Twips{240, 600, 10335, 5910}},
    {BindsControl::label_binds_0,          {240, 600, 975, 255},    Twips{240, 960, 975, 255}},
    {BindsControl::label_binds_1,          {240, 1080, 975, 255},   Twips{240, 1320, 975, 255}},
    {BindsControl::binds_key,              {1320, 480, 2295, 315},  Twips{1320, 840, 3735, 315}},
    {BindsControl::binds_commands_preset2, {1320, 960, 2295, 315},  Twips{1320, 1200, 3735, 315}},
    {BindsControl::binds_command,          {1320, 1320, 2295, 375}, Twips{1320, 1560, 3735, 375}},
    {BindsControl::binds_add,              {1320, 1920, 1215, 375}, Twips{3120, 2280, 1695, 375}},
    {BindsControl::binds_delete,           {1320, 2280, 1215, 375}, Twips{3120, 2640, 1695, 375}},
    {BindsControl::binds_clear,            {1320, 2640, 1215, 375}, std::nullopt},
    {BindsControl::binds_list,             {3840, 360, 2895, 5325}, Twips{5280, 360, 4815, 5325}},
}};

// In Q4MAX the key box, the description list and the command box are narrower.
inline constexpr int kQ4maxBindsFieldWidth = 3615;

// The place of one control in the given window's editor; nullopt where the window lacks it.
constexpr std::optional<Twips> binds_place(BindsWindow window, BindsControl control) {
  for (const BindsLayoutRow& row : binds_layout) {
    if (row.control != control) continue;
    if (window == BindsWindow::Main) return row.main;
    std::optional<Twips> place = row.mod;
    if (place && window == BindsWindow::Q4MAX &&
        (control == BindsControl::binds_key || control == BindsControl::binds_commands_preset2 ||
         control == BindsControl::binds_command))
      place->width = kQ4maxBindsFieldWidth;
    return place;
  }
  return std::nullopt;
}

}  // namespace vh::binds
