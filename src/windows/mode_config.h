#pragma once
// "Save Mode Config": where the Q4MAX window writes its mode config, and the writer itself.
#include <string>

#include "configfiles/file_dialog.h"

namespace vh {

class ModeCfg : public FileDialog {
 public:
  explicit ModeCfg(App& app);

  ui::Label label_name;
  ui::TextBox mode_name;
  ui::TextBox& config_filename = name_box;
  ui::Label& label_filename = name_label;

  // Writes the mode config without asking before it replaces a file; a failed write keeps the
  // dialog open after its message.
  void go_Click();

 protected:
  void Form_Load() override;
};

// The mode config: a comment header (with "// Mode: " and the name upper-cased when a name is
// given), then one line for each section 19 entry whose gathered value differs from its default.
void write_mode_config(App& app, platform::TextFileWriter& file, const std::string& mode_name);

// Upper case of the code page's letters (a to z and the accented lower-case letters).
std::string to_upper_cp1252(std::string_view text);

}  // namespace vh
