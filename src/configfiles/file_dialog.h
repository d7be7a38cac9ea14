#pragma once
// The pattern every file dialog shares: drive list, folder list, name box with a fixed
// extension, action and cancel buttons; start folder, drive check, free-space check, path
// rule, overwrite question and the report of a write.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "catalogue/sections.h"
#include "platform/textfile.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/fslists.h"

namespace vh {

class App;

// The controls of one dialog of the pattern, as its window shows them.
struct FileDialogLook {
  const char* form;
  const char* caption;
  int width, height;  // outer size in twips
  const char* drive_list;
  const char* folder_list;
  const char* location_text;
  const char* name_label;  // nullptr: no name label
  const char* name_label_text;
  const char* name_box;
  const char* name_box_text;
  const char* extension;
  const char* go_caption;
  const char* cancel_caption;
};

namespace file_dialogs {
// form, caption, size, drive list, folder list, location text, name label, its text, name box,
// its initial text, extension, action and cancel captions
inline constexpr FileDialogLook kExportC = {
    "ExportC", "Save Client Config", 6255, 7095, "drive", "dir", "Choose a location for the config:",
    "label_filename", "Config Filename:", "config_filename", "", ".cfg", "Save", "Close"};
inline constexpr FileDialogLook kExportS = {
    "ExportS", "Save Server Config", 6390, 5880, "drive", "dir", "Choose a location for the config",
    "label_filename", "Enter a name for the config file:", "config_filename", "", ".cfg", "Save", "Cancel"};
inline constexpr FileDialogLook kImport = {
    "Import", "Import Config", 6390, 6150, "drive", "dir", "Select a config to import",
    nullptr, "", "config_filename", "", ".cfg", "Open", "Cancel"};
inline constexpr FileDialogLook kMapcycle = {
    "Mapcycle", "Save Mapcycle Script", 6390, 4710, "Drive1", "Dir1", "Choose a location for the mapcycle:",
    "label_name", "Enter a name for the mapcycle:", "mapcycle_name", "mycycle", ".scriptcfg", "Save", "Cancel"};
inline constexpr FileDialogLook kPBConfig = {
    "PBConfig", "Save PB Server Config", 6390, 4710, "Drive1", "Dir1", "Choose a location for the PB Config:",
    "label_name", "Enter a name for the PB Config:", "pbconfig_name", "pbsv", ".cfg", "Save", "Cancel"};
}  // namespace file_dialogs

// The game boxes of the config dialogs, in the order they stand, with the mask bits each adds
// alone and with "Include Server CVars".
struct ModeBits {
  const char* caption;
  int client_bit;
  int server_bit;
};
inline constexpr std::array<ModeBits, 5> kModeBits = {{
    {"Q4Base", mask::kClient, mask::kServer},
    {"Q4MAX", mask::kQ4maxClient, mask::kQ4maxServer},
    {"X-Battle", mask::kXBattleClient, mask::kXBattleServer},
    {"GTR", mask::kGTRClient, mask::kGTRServer},
    {"RA4", mask::kRA4Client, mask::kRA4Server},
}};

// A message that names a path: its text is UTF-8, as file names and the system's reasons are
// (the program's own words in it are plain ASCII).
ui::Message path_message(std::string text, std::string title, ui::Icon icon, ui::Buttons buttons,
                         int default_button = 1);

// The mode_mask of the ticked game boxes.
int mode_mask_of(const ui::Controls<ui::CheckBox>& boxes, bool with_server);

class FileDialog : public ui::Form {
 public:
  App& app() const { return app_; }

  ui::Label label_location;
  ui::DriveList drive;
  ui::FolderList dir;
  ui::Label name_label;
  ui::TextBox name_box;
  ui::Label label_extension;
  ui::Button go;
  ui::Button cancel;

  // Change of the drive list: a drive that is not ready is refused and the list goes back to
  // the folder's drive; a ready drive takes the folder list to its root unless the folder is
  // on it already.
  void drive_Change();
  // Change of the folder list: the drive list follows the folder's drive.
  void dir_Change();
  void cancel_Click() { close(); }

 protected:
  // top: where the location label stands; folder_height: the folder list's height;
  // name_label_width: the width of the name label, the name box follows it.
  FileDialog(App& app, const FileDialogLook& look, int top, int folder_height, int name_label_width)
      : FileDialog(app, look) {
    place_pattern(top, folder_height, name_label_width);
  }
  // A dialog with controls of its own above the pattern's makes those first, then places the
  // pattern, so that the Tab key reaches its controls in the order they stand.
  FileDialog(App& app, const FileDialogLook& look);
  // beside_folders places what stands beside the folder list, so that Tab reaches it next.
  void place_pattern(int top, int folder_height, int name_label_width,
                     const std::function<void()>& beside_folders = {});

  // The start folder: the install folder from the registry when it names one.
  void start_folder();
  // False (after its message) when the folder is no longer on the drive it was chosen on (the
  // drive was unmounted, or another mounted over it), that drive is not ready, the file would
  // land on a drive that is not ready (by a link or a ".." in the name), or the file system it
  // would land on has no free space; the drive list is then set back to the folder's drive.
  bool free_space_check();
  // The folder, "/", the name as typed and the extension.
  std::string target_path() const;
  // True when nothing is at the path or the user agrees to replace it, and the free-space check
  // still passes after the answer.
  bool overwrite_question();
  // Writes the file; false, after a message naming the file and the reason, when that fails.
  bool report_write(const std::string& path, const platform::WriteResult& result);
  void success_message(const std::string& text, const std::string& title);
  // Where the dialog's own controls start, below the buttons.
  int bottom() const { return bottom_; }

 private:
  // Notes the drive and file system the folder list's folder is on as it is chosen.
  void note_folder();

  App& app_;
  const FileDialogLook& look_;
  int bottom_ = 0;
  std::string folder_drive_;
  std::uint64_t folder_device_ = 0;
};

}  // namespace vh
