#pragma once
// The shape of the dialogs that save one generated file of the server window: the name box
// empties at the first click after the load, and the action button writes the file.
#include <functional>
#include <string>

#include "configfiles/file_dialog.h"
#include "platform/textfile.h"

namespace vh {

class GeneratorDialog : public FileDialog {
 public:
  bool name_cleared = false;

 protected:
  using Write = std::function<platform::WriteResult(const std::string& path)>;

  GeneratorDialog(App& app, const FileDialogLook& look);
  void Form_Load() override;
  // A click into the name box: the first one after the load empties it.
  void name_Click();
  // Checks the drive, asks before replacing a file, writes and reports; true once written.
  bool generate(const Write& write, const std::string& message, const std::string& title);
};

}  // namespace vh
