#pragma once
// "Save Server Config": a server config for the base game or one mod.
#include "configfiles/file_dialog.h"

namespace vh {

class ExportS : public FileDialog {
 public:
  explicit ExportS(App& app);

  ui::TextBox& config_filename = name_box;
  ui::Label& label_filename = name_label;

  ui::Frame frame_modes;
  ui::Controls<ui::OptionButton> modes;  // Q4Base Only, Q4Max, X-Battle, GTR, RA4
  ui::CheckBox cvarreset;

  // 1024 plus the server bit of the selected mod.
  int mode_mask() const;

  void go_Click();

 protected:
  void Form_Load() override;
};

}  // namespace vh
