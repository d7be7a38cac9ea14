#include "binds/key_names.h"

#include <string_view>

namespace vh::binds {

constexpr std::array<const char*, kKeyNameCount> key_names = {
    // 0..11
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    // 12..23
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=",
    // 24..34
    "BACKSPACE", "TAB", "CAPS", "LEFTSHIFT", "LEFTCTRL", "LEFTALT", "SPACE", "RIGHTALT", "RIGHTCTRL",
    "RIGHTSHIFT", "ENTER",
    // 35..60
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    // 61..69
    "[", "]", "SEMICOLON", "'", "#", "BACKSLASH", ",", ".", "/",
    // 70..79
    "INS", "DEL", "HOME", "END", "PGUP", "PGDN", "UPARROW", "DOWNARROW", "LEFTARROW", "RIGHTARROW",
    // 80..95
    "KP_INS", "KP_END", "KP_DOWNARROW", "KP_PGDN", "KP_LEFTARROW", "KP_5", "KP_RIGHTARROW", "KP_HOME",
    "KP_UPARROW", "KP_PGUP", "KP_DEL", "KP_ENTER", "KP_PLUS", "KP_MINUS", "*", "KP_SLASH",
    // 96..100
    "MOUSE1", "MOUSE2", "MOUSE3", "MWHEELDOWN", "MWHEELUP",
};

namespace {

// Every slot filled (a short initializer list would leave null pointers) and no name twice.
constexpr bool all_distinct() {
  for (const char* name : key_names)
    if (name == nullptr) return false;
  for (std::size_t i = 0; i < key_names.size(); ++i)
    for (std::size_t j = i + 1; j < key_names.size(); ++j)
      if (std::string_view(key_names[i]) == key_names[j]) return false;
  return true;
}
static_assert(all_distinct(), "a key name is missing or stands twice");

}  // namespace

}  // namespace vh::binds
