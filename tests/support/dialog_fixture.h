#pragma once
// Dialog tests: a typed hand in a modal dialog, a Wine prefix whose registry names an install
// folder, and a running program that saves into tmp/out.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "configfiles/fixture.h"
#include "support/scripted_host.h"
#include "ui/form.h"

namespace vh::test {

// The user's part in the modal dialog D, named name, when the program shows it.
template <class D>
void expect_dialog(ScriptedHost& host, const std::string& name, std::function<void(D&)> act) {
  host.expect_modal(name, [act](ui::Form& form) { act(static_cast<D&>(form)); });
}

// Makes the Wine prefix tmp/wine, whose registry names the install folder C:\Games\Quake 4; the
// folder's path.
inline std::string make_install_folder(const std::string& tmp) {
  namespace fs = std::filesystem;
  const std::string prefix = tmp + "/wine";
  fs::create_directories(prefix + "/drive_c/Games/Quake 4");
  fs::create_directories(prefix + "/dosdevices");
  fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
  std::ofstream(prefix + "/system.reg")
      << "WINE REGISTRY Version 2\n\n[Software\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=\"C:\\\\Games\\\\Quake 4\"\n";
  return prefix + "/drive_c/Games/Quake 4";
}

// A program test whose dialogs save into the empty folder tmp/out.
class SavingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(tmp + "/out");
  }
  std::string out(const std::string& file) const { return tmp + "/out/" + file; }
};

}  // namespace vh::test
