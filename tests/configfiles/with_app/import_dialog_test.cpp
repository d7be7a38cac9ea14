// "Import Config" as the user drives it, and the file drops that open it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "configfiles/import_dialog.h"
#include "platform/drives.h"
#include "server/server_window.h"
#include "support/dialog_fixture.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The folder holds two configs whose extensions differ in case, plus a .txt file, a .cfg.bak file
// and a folder named sub.cfg. None of the last three may appear in the file list.
class ImportDialog : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder = tmp + "/configs";
    fs::create_directories(folder);
    // base.cfg changes three windows at once: r_mode to 5, a bind, and si_name.
    write(folder + "/base.cfg", "seta r_mode \"5\"\r\nbind x \"y\"\r\nseta si_name \"Read\"\r\n");
    write(folder + "/Other.CFG", "seta r_mode \"6\"\r\n");
    write(folder + "/notes.txt", "seta r_mode \"7\"\r\n");
    write(folder + "/base.cfg.bak", "");
    fs::create_directories(folder + "/sub.cfg");
  }

  // Binary mode writes the CR LF pairs unchanged.
  static void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  void expect_import(std::function<void(Import&)> act) {
    test::expect_dialog(host, "Import", act);
  }
  // What "&Open Config File..." does.
  void open() { app->import_dialog().show_modal(); }

  // Picks the entry the way a click does. A missing name is a non-fatal failure, so the caller
  // goes on.
  static void choose(Import& f, const std::string& name) {
    const auto& items = f.file.items();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == name) return f.file.user_choose(static_cast<int>(i));
    ADD_FAILURE() << name << " is not listed";
  }

  // Mask 2048 is the Q4Base box alone (see the mask cases). After start() here r_mode reads "3",
  // the value tests that import nothing expect to see again.
  std::string r_mode() {
    app->gather_values(2048);
    return app->options().cvar_values[6][static_cast<size_t>(find_cvar("r_mode", 2048).index)];
  }

  std::string folder;
};

// The first showing has all boxes ticked (mask 4047), binds on and merge off. Without merging, the
// user variable added beforehand is gone after the import.
TEST_F(ImportDialog, AFreshShowingReadsEveryWindowWithBindsAndWithoutMerging) {
  start();
  app->main().uv_list.add_item("ua_mine \"1\"");
  expect_import([&](Import& f) {
    EXPECT_EQ(f.mode_mask(), 4047);
    EXPECT_EQ(f.import_binds.value(), 1);
    EXPECT_EQ(f.import_merge.value(), 0);
    ASSERT_TRUE(f.dir.set_path(folder));
    choose(f, "base.cfg");
    f.go.click();
    EXPECT_TRUE(f.closed());
  });
  open();
  EXPECT_EQ(r_mode(), "5");
  EXPECT_EQ(app->server().server_tb[3].text(), "Read");
  EXPECT_EQ(app->main().binds.binds_list.items(), Lines{"bind \"x\" \"y\""});
  EXPECT_TRUE(app->main().uv_list.items().empty());
}

// All five modes give 2698, and with the server box 4047. The server box alone gives 0, so it adds
// nothing without a mode. GTR with it gives 3 and RA4 with it gives 12.
TEST_F(ImportDialog, TheMaskFollowsTheBoxes) {
  struct Case {
    std::array<int, 5> modes;  // Q4Base, Q4MAX, X-Battle, GTR, RA4
    int servervars;
    int mask;
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 0}, 0, 2048}, {{0, 1, 0, 0, 0}, 1, 768}, {{1, 1, 1, 1, 1}, 0, 2698}, {{1, 1, 1, 1, 1}, 1, 4047},
      {{0, 0, 0, 1, 0}, 1, 3},    {{0, 0, 0, 0, 1}, 1, 12},  {{0, 0, 0, 0, 0}, 1, 0},
  };
  start();
  expect_import([&](Import& f) {
    for (const Case& c : cases) {
      for (size_t i = 0; i < 5; ++i) f.import_modes[i].set_value(c.modes[i]);
      f.import_servervars.set_value(c.servervars);
      EXPECT_EQ(f.mode_mask(), c.mask);
    }
    f.cancel.click();
  });
  open();
}

TEST_F(ImportDialog, TheFileListShowsConfigsIgnoringCaseAndTheNameBoxFollowsClicks) {
  start();
  expect_import([&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(folder));
    // Only the two .cfg files are listed, whatever the case of the extension, and nothing is
    // chosen yet.
    EXPECT_EQ(f.file.items(), (Lines{"base.cfg", "Other.CFG"}));
    EXPECT_EQ(f.file.list_index(), -1);
    choose(f, "base.cfg");
    EXPECT_EQ(f.config_filename.text(), "base");
    choose(f, "Other.CFG");
    EXPECT_EQ(f.config_filename.text(), "Other");
    // Typing a name does not choose a file.
    f.config_filename.set_text("base");
    // The double click opens the file last chosen, Other.CFG, not the typed "base", which is why
    // r_mode becomes 6.
    f.file.dbl_click();
    EXPECT_TRUE(f.closed());
  });
  open();
  EXPECT_EQ(r_mode(), "6");
}

// A folder whose name starts with a dot, which no launcher names, is reached from the home folder
// by opening the folder list's entries, and a dot file of the pattern is listed and read; dot
// entries stand after the others.
TEST_F(ImportDialog, DotFoldersAndDotFilesAreReachedByTheListsEntries) {
  const std::string home = tmp + "/home";
  fs::create_directories(home + "/Games");
  fs::create_directories(home + "/.config/q4 tools/.old");
  write(home + "/.config/q4 tools/plain.cfg", "seta r_mode \"3\"\r\n");
  write(home + "/.config/q4 tools/.last.cfg", "seta r_mode \"4\"\r\n");
  write(home + "/.config/q4 tools/.last.txt", "");
  start();
  expect_import([&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(home));
    // Opens ".config", then "q4 tools", by clicking entries of the folder list.
    for (const std::string& name : {".config", "q4 tools"}) {
      const auto& entries = f.dir.entries();
      const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.caption == name; });
      ASSERT_NE(it, entries.end()) << name << " is not listed";
      if (name == ".config") EXPECT_EQ(std::prev(it)->caption, "Games") << "dot folders stand after the others";
      f.dir.user_open(static_cast<int>(it - entries.begin()));
    }
    EXPECT_EQ(f.dir.path(), home + "/.config/q4 tools");
    EXPECT_EQ(f.dir.entries().back().caption, ".old");
    // .last.txt does not fit the pattern. The dot file stands after plain.cfg.
    EXPECT_EQ(f.file.items(), (Lines{"plain.cfg", ".last.cfg"}));
    choose(f, ".last.cfg");
    EXPECT_EQ(f.config_filename.text(), ".last");
    f.go.click();
    EXPECT_TRUE(f.closed());
  });
  // Opened through the menu handler rather than the fixture's open().
  app->main().item_open_Click();
  EXPECT_EQ(r_mode(), "4");
}

// Go with no file chosen warns, keeps the dialog open and changes nothing.
TEST_F(ImportDialog, OpenWithoutAChosenFileAsksForOne) {
  start();
  expect_import([&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(folder));
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::warning("Choose a config file to import.", "Import Config"));
  open();
  EXPECT_EQ(r_mode(), "3");
}

// The file is removed after the list was filled. Reading fails with the system's reason, and the
// user variable that a real import would clear survives.
TEST_F(ImportDialog, AFileGoneSinceTheListWasFilledIsReportedAndChangesNothing) {
  start();
  app->main().uv_list.add_item("ua_mine \"1\"");
  expect_import([&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(folder));
    choose(f, "base.cfg");
    fs::remove(folder + "/base.cfg");
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::not_read(folder + "/base.cfg", "No such file or directory"));
  open();
  EXPECT_EQ(r_mode(), "3");
  EXPECT_EQ(app->main().uv_list.items(), Lines{"ua_mine \"1\""});
}

TEST_F(ImportDialog, AConfigOnADriveWithoutFreeSpaceOpens) {
  start();
  drives.set_available_space(tmp, 0);
  expect_import([&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(folder));
    choose(f, "base.cfg");
    f.go.click();
    EXPECT_TRUE(f.closed());
  });
  open();
  EXPECT_EQ(r_mode(), "5");
}

// Options changed and then cancelled do not carry over: the next showing is back in the install
// folder with mask 4047 and merge off.
TEST_F(ImportDialog, EveryShowingStartsInTheInstallFolderWithTheFirstOptions) {
  const std::string install = test::make_install_folder(tmp);
  start();
  expect_import([&](Import& f) {
    EXPECT_EQ(f.dir.path(), install);
    EXPECT_EQ(f.file.path(), install);
    f.import_merge.set_value(1);
    f.import_modes[0].set_value(0);
    f.cancel.click();
  });
  open();
  expect_import([&](Import& f) {
    EXPECT_EQ(f.dir.path(), install);
    EXPECT_EQ(f.mode_mask(), 4047);
    EXPECT_EQ(f.import_merge.value(), 0);
    EXPECT_TRUE(f.cancel.is_cancel);
    f.cancel.click();
  });
  open();
}

// A file dropped onto a settings window.
class ImportDrop : public ImportDialog {
 protected:
  // Drops onto the Q4MAX window, one of the settings windows.
  void drop(const Lines& files) { app->q4max().drop_files(files); }
};

// Only the first dropped file counts: its folder opens with nothing chosen. drop_import is set
// only while the dialog shows, and cancelling leaves r_mode at 3.
TEST_F(ImportDrop, ADroppedFileOpensTheDialogInItsFolderWithNothingChosen) {
  test::make_install_folder(tmp);
  start();
  expect_import([&](Import& f) {
    EXPECT_TRUE(app->options().drop_import);
    EXPECT_EQ(f.dir.path(), folder);
    EXPECT_EQ(f.drive.drive(), tmp);
    EXPECT_EQ(f.file.items(), (Lines{"base.cfg", "Other.CFG"}));
    EXPECT_EQ(f.file.list_index(), -1);
    EXPECT_EQ(f.config_filename.text(), "");
    f.cancel.click();
  });
  drop({folder + "/base.cfg", tmp + "/elsewhere/x.cfg"});
  EXPECT_FALSE(app->options().drop_import);
  EXPECT_EQ(r_mode(), "3");
}

TEST_F(ImportDrop, ADroppedFolderOpensThatFolder) {
  start();
  expect_import([&](Import& f) {
    EXPECT_EQ(f.dir.path(), folder);
    f.cancel.click();
  });
  drop({folder});
}

// A name without a dot is taken as a file, so its parent folder opens.
TEST_F(ImportDrop, AFileWithoutADotOpensTheFolderAboveIt) {
  write(folder + "/README", "");
  start();
  expect_import([&](Import& f) {
    EXPECT_EQ(f.dir.path(), folder);
    f.cancel.click();
  });
  drop({folder + "/README"});
}

TEST_F(ImportDrop, ADropFromADriveThatIsNotReadyIsRefusedByTheDriveCheck) {
  test::make_install_folder(tmp);
  fs::create_directories(tmp + "/cd");
  drives.add(tmp + "/cd", "cd", false, 0);
  const std::string working = platform::current_folder();
  start();
  host.expect_message(test::messages::drive_not_ready());
  // The drop skipped the install folder: the lists stay on the working folder.
  expect_import([&](Import& f) {
    EXPECT_EQ(f.dir.path(), working);
    EXPECT_EQ(f.drive.drive(), platform::drive_of_path(drives, working));
    f.cancel.click();
  });
  drop({tmp + "/cd/x.cfg"});
}

// A drop onto the open dialog moves its lists to the file's folder but neither chooses the file
// nor sets drop_import. Choosing and Go still import it, giving r_mode 8.
TEST_F(ImportDrop, AFileDroppedOntoTheOpenDialogMovesItsListsOnly) {
  const std::string second = tmp + "/second";
  fs::create_directories(second);
  write(second + "/two.cfg", "seta r_mode \"8\"\r\n");
  start();
  expect_import([&](Import& f) {
    EXPECT_TRUE(f.accepts_drops);
    f.drop_files({second + "/two.cfg"});
    EXPECT_EQ(f.dir.path(), second);
    EXPECT_EQ(f.file.items(), Lines{"two.cfg"});
    EXPECT_EQ(f.file.list_index(), -1);
    EXPECT_FALSE(app->options().drop_import);
    choose(f, "two.cfg");
    f.go.click();
  });
  open();
  EXPECT_EQ(r_mode(), "8");
}

// With no files the drop shows no dialog at all.
TEST_F(ImportDrop, ADropWithoutFilesDoesNothing) {
  start();
  drop({});
  EXPECT_TRUE(host.modal_shown.empty());
}

}  // namespace
}  // namespace vh
