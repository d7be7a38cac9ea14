#pragma once
// The program's message boxes, whole: text, title, icon and buttons, as a test expects them.
#include <string>

#include "platform/version.h"
#include "ui/host.h"

namespace vh::test::messages {

inline ui::Message error(std::string text) { return {std::move(text), "Error", ui::Icon::Critical, ui::Buttons::Ok}; }

inline ui::Message drive_not_ready() { return error("Drive not ready"); }

inline ui::Message no_space() { return error("This drive cannot be written to, or insufficient space available."); }

// "The file <path> could not be written: <reason>."
inline ui::Message not_written(const std::string& path, const std::string& reason) {
  return error("The file " + path + " could not be written: " + reason + ".");
}

// "The file <path> could not be read: <reason>."
inline ui::Message not_read(const std::string& path, const std::string& reason) {
  return error("The file " + path + " could not be read: " + reason + ".");
}

// The question before a file is replaced; file is its name and extension.
inline ui::Message overwrite(const std::string& file) {
  return {file + " already exists.\r\n\r\nDo you wish to overwrite?", "Overwrite Existing File?", ui::Icon::None,
          ui::Buttons::YesNo};
}

inline ui::Message warning(std::string text, std::string title) {
  return {std::move(text), std::move(title), ui::Icon::Exclamation, ui::Buttons::Ok};
}

// A save's report of success; the config dialogs' carry the program's title.
inline ui::Message generated(std::string text, std::string title = std::string(platform::app_title)) {
  return {std::move(text), std::move(title), ui::Icon::Information, ui::Buttons::Ok};
}
inline ui::Message config_generated() { return generated("Config generated successfully."); }
inline ui::Message autoexec_generated() { return generated("Autoexec generated successfully."); }
inline ui::Message mapcycle_generated() {
  return generated("Mapcycle Script generated successfully.", "Mapcycle Script Generator");
}
inline ui::Message pb_config_generated() { return generated("PB Config generated successfully.", "PB Config Generator"); }
inline ui::Message mode_config_generated() {
  return generated("Mode Config generated successfully.", "Mode Config Generator");
}

}  // namespace vh::test::messages
