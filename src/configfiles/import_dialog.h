#pragma once
// "Import Config": picks a config script from the ".cfg" files of a folder and reads it into
// the windows.
#include <string>
#include <vector>

#include "configfiles/file_dialog.h"

namespace vh {

class Import : public FileDialog {
 public:
  explicit Import(App& app);

  ui::FileList file;                      // the folder's "*.cfg" files
  ui::TextBox& config_filename = name_box;  // shows the clicked file; "Open" does not read it

  ui::Frame frame_import_modes;
  ui::Controls<ui::CheckBox> import_modes;  // Q4Base, Q4MAX, X-Battle, GTR, RA4
  ui::CheckBox import_servervars;
  ui::CheckBox import_binds;
  ui::CheckBox import_merge;

  // The mask of the ticked boxes, with their server bits when "Include Server CVars" is ticked.
  int mode_mask() const;

  // Moves the drive and folder lists to the folder of a dropped path; nothing is selected or
  // read. A drive that is not ready is refused by the drive check; a path whose folder cannot
  // be shown falls back to the folder above its last part.
  void show_folder_of(const std::string& path);

  void dir_Change();
  void file_Click();
  void file_DblClick() { go_Click(); }
  void go_Click();

 protected:
  void Form_Load() override;
  void Form_OLEDragDrop(const std::vector<std::string>& files) override;
};

}  // namespace vh
