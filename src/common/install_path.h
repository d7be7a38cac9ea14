#pragma once
#include <string>

namespace vh {

// The game's install folder, from "InstallPath" under HKEY_LOCAL_MACHINE "SOFTWARE\Id\Quake 4"
// of the given Wine prefix, as a Unix path in the file system's bytes (UTF-8, every character
// the value holds); "" when there is none. A value that is not a
// drive path (a number, for one) is passed on as read.
std::string get_install_path(const std::string& wine_prefix);

}  // namespace vh
