// Folder and file names of any kind reach the lists, "Import Config" and every save dialog as
// the file system's bytes; a drive table of tmpfs mounts, drives that vanish, drops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "support/dialog_fixture.h"
#include "windows/mode_config.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

std::string repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// Each name is both a folder and, with ".cfg", a config in it.
struct Name {
  const char* what;
  std::string bytes;
};
const std::vector<Name>& names() {
  static const std::vector<Name> table = {
      {"ASCII", "configs"},
      {"Windows-1252 letter", "M\xC3\xBCller"},
      {"Cyrillic", "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82"},               // тест
      {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC"},                           // 日本
      {"invalid UTF-8", "bad\xFF\xC3(name"},
      {"blank", "my configs"},
      {"very long", repeat("\xD0\xBA\xD0\xBE\xD0\xBD\xD1\x84\xD0\xB8\xD0\xB3", 19)},  // 228 bytes: "Mapcycle <name>.scriptcfg" near the 255-byte limit
  };
  return table;
}

class PathNames : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (size_t i = 0; i < names().size(); ++i) {
      const std::string& name = names()[i].bytes;
      fs::create_directories(fs::path(tmp) / name);
      std::ofstream(fs::path(tmp) / name / (name + ".cfg"), std::ios::binary) << "seta r_mode \"" << 1 + i << "\"\r\n";
    }
    start();
  }

  // The user goes to tmp, then opens the folder whose entry reads name.
  static void open_folder(ui::FolderList& dir, const std::string& root, const std::string& name) {
    ASSERT_TRUE(dir.set_path(root));
    const auto& entries = dir.entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].caption == name) return dir.user_open(static_cast<int>(i));
    FAIL() << "no folder entry for " << name;
  }

  std::string r_mode() {
    app->gather_values(2048);
    return app->options().cvar_values[6][static_cast<size_t>(find_cvar("r_mode", 2048).index)];
  }
};

TEST_F(PathNames, FolderAndFileListsAndImportReachEveryName) {
  for (size_t i = 0; i < names().size(); ++i) {
    const Name& n = names()[i];
    SCOPED_TRACE(n.what);
    const std::string folder = tmp + "/" + n.bytes;
    test::expect_dialog<Import>(host, "Import", [&](Import& f) {
      open_folder(f.dir, tmp, n.bytes);
      EXPECT_EQ(f.dir.path(), folder);
      EXPECT_EQ(f.drive.drive(), tmp);
      ASSERT_EQ(f.file.items(), std::vector<std::string>{n.bytes + ".cfg"});
      f.file.user_choose(0);
      EXPECT_EQ(f.config_filename.text(), n.bytes);
      EXPECT_TRUE(f.config_filename.holds_path());
      f.go.click();
    });
    app->import_dialog().show_modal();
    EXPECT_EQ(r_mode(), std::to_string(1 + i));
  }
}

// Every save dialog writes into the folder chosen, under the name typed, whatever the name.
TEST_F(PathNames, EverySaveDialogWritesTheNameIntoTheFolder) {
  struct Dialog {
    const char* form;
    const char* extension;
    std::function<void()> open;
    ui::Message success;
  };
  const std::vector<Dialog> dialogs = {
      {"ExportC", ".cfg", [&] { app->export_c().show_modal(); }, test::messages::config_generated()},
      {"ExportS", ".cfg", [&] { app->export_s().show_modal(); }, test::messages::config_generated()},
      {"Mapcycle", ".scriptcfg", [&] { app->mapcycle().show_modal(); }, test::messages::mapcycle_generated()},
      {"PBConfig", ".cfg", [&] { app->pb_config().show_modal(); }, test::messages::pb_config_generated()},
      {"ModeCfg", ".cfg", [&] { app->mode_cfg().show_modal(); }, test::messages::mode_config_generated()},
  };
  for (const Dialog& d : dialogs) {
    for (const Name& n : names()) {
      SCOPED_TRACE(std::string(d.form) + ", " + n.what);
      const std::string saved = std::string(d.form) + " " + n.bytes;
      const std::string path = tmp + "/" + n.bytes + "/" + saved + d.extension;
      test::expect_dialog<FileDialog>(host, d.form, [&](FileDialog& f) {
        open_folder(f.dir, tmp, n.bytes);
        f.name_box.click();
        f.name_box.set_text(saved);
        f.go.click();
        if (f.visible()) f.cancel.click();
      });
      host.expect_message(d.success);
      d.open();
      EXPECT_TRUE(fs::is_regular_file(path));
      EXPECT_FALSE(fs::exists(tmp + "/" + saved + d.extension)) << "not in the parent folder";
    }
  }
}

// The question names the file as it is; the message says its texts are UTF-8.
TEST_F(PathNames, TheOverwriteQuestionNamesTheFileInItsOwnCharacters) {
  const std::string name = "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82";
  test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
    open_folder(f.dir, tmp, name);
    f.config_filename.set_text(name);
    f.go.click();
    f.cancel.click();
  });
  host.expect_message(test::messages::overwrite(name + ".cfg"), ui::Answer::No);
  app->export_s().show_modal();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.messages[0].utf8);
  EXPECT_EQ(test::read_bytes(tmp + "/" + name + "/" + name + ".cfg"), "seta r_mode \"3\"\r\n");
}

// The command-line comment of a server config holds the file name in the code page.
TEST_F(PathNames, TheServerConfigNamesItsFileInTheCodePage) {
  const std::string folder = tmp + "/M\xC3\xBCller";
  test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
    ASSERT_TRUE(f.dir.set_path(folder));
    f.config_filename.set_text("s\xC3\xBC\xD1\x82");  // sü and a Cyrillic letter
    f.go.click();
  });
  host.expect_message(test::messages::config_generated());
  app->export_s().show_modal();
  const std::string text = test::read_bytes(folder + "/s\xC3\xBC\xD1\x82.cfg");
  EXPECT_NE(text.find("// +exec s\xFC?.cfg\r\n"), std::string::npos);
}

// A folder on a full tmpfs: the folder's own file system is asked, not "/".
TEST_F(PathNames, AFullTmpfsFolderIsRefusedWithTheDialogOpen) {
  const std::string run = tmp + "/run";
  fs::create_directories(run + "/user");
  drives.add(run, run + " [tmpfs]", true, 0);
  test::expect_dialog<Mapcycle>(host, "Mapcycle", [&](Mapcycle& f) {
    ASSERT_TRUE(f.Dir1.set_path(run + "/user"));
    EXPECT_EQ(f.Drive1.drive(), run);
    f.go.click();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.Drive1.drive(), run);
    f.cancel.click();
  });
  host.expect_message(test::messages::no_space());
  app->mapcycle().show_modal();
  EXPECT_FALSE(fs::exists(run + "/user/mycycle.scriptcfg"));
}

// A drive unplugged while the dialog is open: "Drive not ready", and the list goes back to the
// folder's drive.
TEST_F(PathNames, AVanishedDriveIsNotReadyAndTheListReturnsToTheFoldersDrive) {
  const std::string stick = tmp + "/stick";
  fs::create_directories(stick);  // the empty mount point stays behind
  drives.add(stick, "stick");
  test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
    ASSERT_TRUE(f.dir.set_path(tmp + "/configs"));
    const auto& list = f.drive.drives();
    int index = -1;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].mount_point == stick) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    drives.remove(stick);
    f.drive.user_choose(index);
    EXPECT_EQ(f.drive.drive(), tmp);
    EXPECT_EQ(f.dir.path(), tmp + "/configs");
    for (const auto& d : f.drive.drives()) EXPECT_NE(d.mount_point, stick) << "the list is read anew";
    f.cancel.click();
  });
  host.expect_message(test::messages::drive_not_ready());
  app->export_c().show_modal();
}

// The Windows version's registry under a home folder in Cyrillic, the value itself naming a
// folder outside the code page.
TEST_F(PathNames, TheInstallFolderUnderANonLatinHome) {
  const std::string home = tmp + "/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD";  // иван
  const std::string prefix = home + "/.wine";
  const std::string install = prefix + "/drive_c/\xE6\x97\xA5\xE6\x9C\xAC/Quake 4";
  fs::create_directories(install);
  fs::create_directories(prefix + "/dosdevices");
  fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
  std::ofstream(prefix + "/system.reg")
      << "WINE REGISTRY Version 2\n\n[Software\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=\"C:\\\\\\x65e5\\x672c\\\\Quake 4\"\n";
  app = std::make_unique<App>(host, Environment{&drives, prefix});
  app->start();
  EXPECT_EQ(app->get_install_path(), install);
  test::expect_dialog<PBConfig>(host, "PBConfig", [&](PBConfig& f) {
    EXPECT_EQ(f.Dir1.path(), install);
    f.cancel.click();
  });
  app->pb_config().show_modal();
}

TEST_F(PathNames, ADroppedFileInAnyFolderOpensImportThere) {
  for (const Name& n : names()) {
    SCOPED_TRACE(n.what);
    test::expect_dialog<Import>(host, "Import", [&](Import& f) {
      EXPECT_EQ(f.dir.path(), tmp + "/" + n.bytes);
      EXPECT_EQ(f.file.items(), std::vector<std::string>{n.bytes + ".cfg"});
      f.cancel.click();
    });
    app->server().drop_files({tmp + "/" + n.bytes + "/" + n.bytes + ".cfg"});
  }
}

}  // namespace
}  // namespace vh
