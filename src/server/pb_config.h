#pragma once
// The PunkBuster server config: the server window's PunkBuster settings and nine lists as a
// script of PB_SV_ commands, and the "Save PB Server Config" dialog.
#include <string>
#include <string_view>
#include <vector>

#include "configfiles/config_writer.h"

#include "platform/drives.h"
#include "platform/textfile.h"
#include "server/generator_dialog.h"

namespace vh {

class Catalogue;
class Server;

// The blocks of PunkBuster settings, in the order the config writes them: each writes the
// entries of section 12 that name its block, as the section holds them, a line each with its
// control's tool tip as the name and the control's value as its binding row reads it.
std::vector<PlannedBlock> pb_plan(const Catalogue& cat);

// Throws std::logic_error naming the binding row of a PunkBuster setting whose control gives the
// config no name (an empty tool tip) or whose kind the config does not write, and the entry of
// section 12 that no binding row reads. Checked when the program starts.
void check_pb_rows(const Server& server);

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
