#pragma once
// The PunkBuster server config: the server window's PunkBuster settings and nine lists as a
// script of PB_SV_ commands, and the "Save PB Server Config" dialog.
#include <span>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/textfile.h"
#include "server/generator_dialog.h"

namespace vh {

class Server;

// How a setting's control gives its value text.
enum class PbValue {
  Check,         // check box: "1" ticked, "0" not
  Text,          // text box: the text as typed
  ListPosition,  // drop-down list: the 0-based position
  BitSum,        // the three pb_guidrelax boxes: 1, 2 and 4
};

// One setting line: the block heading it opens (nullptr inside a block), the setting's name
// (also its control's tool tip), the control and how its value is read.
struct PbSetting {
  const char* heading;
  const char* name;
  const char* control;
  int index;  // array index, -1 for a single control
  PbValue value;
};

// The 72 settings in the order the config writes them.
std::span<const PbSetting> pb_settings();

// The config for the server window's current state; setting lines are aligned as
// format_cfg_line aligns them for set_command.
void write_pb_config(platform::TextFileWriter& file, const Server& server, std::string_view set_command);
// Writes it at path on one of drives.
platform::WriteResult pb_cvars_generate(const platform::DriveTable& drives, const Server& server,
                                        std::string_view set_command, const std::string& path);

class PBConfig : public GeneratorDialog {
 public:
  explicit PBConfig(App& app);

  ui::DriveList& Drive1 = drive;
  ui::FolderList& Dir1 = dir;
  ui::Label& label_name = name_label;
  ui::TextBox& pbconfig_name = name_box;

  void go_Click();
};

}  // namespace vh
