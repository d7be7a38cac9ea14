#pragma once
// "Save Client Config": a client config or an autoexec script.
#include "configfiles/file_dialog.h"

namespace vh {

class ExportC : public FileDialog {
 public:
  explicit ExportC(App& app);

  ui::TextBox& config_filename = name_box;
  ui::Label& label_filename = name_label;

  ui::Label label_name;
  ui::TextBox config_name;
  ui::Frame frame_modes;
  ui::Controls<ui::CheckBox> modes;  // Q4Base, Q4MAX, X-Battle, GTR, RA4
  ui::CheckBox servervars;
  ui::CheckBox cvarreset;
  ui::Controls<ui::OptionButton> types;  // Full Config, Autoexec Only
  ui::CheckBox execcfg;
  ui::TextBox execcfgfile;
  ui::Label label_setword;
  ui::DropDown setword;

  // The mask of the ticked boxes, with their server bits when "Include Server CVars" is ticked.
  int mode_mask() const;

  void execcfg_Click();
  void go_Click();

 protected:
  void Form_Load() override;
};

}  // namespace vh
