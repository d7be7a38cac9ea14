#pragma once
// The map cycle script: the server window's map rotation written in the game's script language,
// and the "Save Mapcycle Script" dialog.
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/textfile.h"
#include "server/generator_dialog.h"

namespace vh {

class MapRotation;

// 1-based position of the n-th target in text; 0 when n is below 1, -1 when text holds fewer.
int detect(std::string_view text, int n, char target);

// n indentation steps of four spaces; "" for n of 0 or less.
std::string tabs(int n);

// The script for the rotation's entries (map_list) and their repetitions (map_list2). A part
// of an entry without a space is left out; repetitions that are not a whole number are
// written as 0.
void write_map_cycle(platform::TextFileWriter& file, const MapRotation& rotation);
// Writes it at path on one of drives.
platform::WriteResult map_generate(const platform::DriveTable& drives, const MapRotation& rotation,
                                   const std::string& path);

class Mapcycle : public GeneratorDialog {
 public:
  explicit Mapcycle(App& app);

  ui::DriveList& Drive1 = drive;
  ui::FolderList& Dir1 = dir;
  ui::Label& label_name = name_label;
  ui::TextBox& mapcycle_name = name_box;

  void go_Click();
};

}  // namespace vh
