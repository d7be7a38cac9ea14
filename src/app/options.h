#pragma once
// Options shared by the windows and the writers, owned by App.
#include <array>
#include <string>
#include <vector>

namespace vh {

struct SharedOptions {
  std::string set_command;      // "", "set" or "seta": command word of written cvar lines
  bool drop_import = false;     // true while a dropped file opens the import dialog
  bool restart_first = false;
  std::string base_cfg;         // config to exec first ("" for none)
  std::string server_fs_game;
  // Gathered value texts per section (1..23), indexed from 1 like the section's entries.
  std::array<std::vector<std::string>, 24> cvar_values;
};

}  // namespace vh
