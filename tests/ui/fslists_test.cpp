/*
 * Tests the drive, folder and file lists against a scratch folder under the system temp folder and
 * a fake drive table, where "/" and the scratch root are the only two drives. SetUp builds the
 * tree and the lists for each test, and TearDown removes the tree. The scratch folder holds a
 * subfolder with a nested folder, a dot folder, and files whose extensions differ only in case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/scripted_host.h"
#include "ui/form.h"
#include "ui/fslists.h"
#include "support/fake_drive_table.h"

namespace vh::ui {
namespace {

namespace fs = std::filesystem;

struct FileLists : ::testing::Test {
  test::ScriptedHost host;
  Form form{host, "Dialog"};
  DriveList drive;
  FolderList dir;
  FileList file;
  platform::FakeDriveTable drives;
  fs::path root;
  int drive_changes = 0, dir_changes = 0;

  void SetUp() override {
    root = fs::temp_directory_path() / ("vh_fslists_" + std::to_string(::getpid()));
    fs::create_directories(root / "Games" / "Quake 4");
    fs::create_directories(root / ".hidden");
    for (const char* name : {"a.cfg", "B.CFG", "c.txt", "Games/x.Cfg"}) std::ofstream(root / name) << "x";
    drives.add("/", "/");
    // The scratch root is drive 1. The test below reads 0 back as the free space of a folder in
    // it.
    drives.add(root.string(), "temp", true, 0);
    drive.setup(form, "drive");
    dir.setup(form, "dir");
    file.setup(form, "file");
    drive.set_drive_table(drives);
    drive.on_change = [this] { ++drive_changes; };
    dir.on_change = [this] { ++dir_changes; };
  }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(FileLists, DriveListMovesToTheDriveOfAPath) {
  drive.set_drive((root / "Games").string());
  EXPECT_EQ(drive.drive(), root.string());
  EXPECT_EQ(drive.list_index(), 1);
  EXPECT_TRUE(drive.ready());
  EXPECT_EQ(drives.available_space((root / "Games").string()), 0u) << "a folder has its drive's space";
  // The same drive again is no change, so drive_changes stays 1.
  drive.set_drive(root.string());
  EXPECT_EQ(drive_changes, 1);
  drive.user_choose(0);
  EXPECT_EQ(drive.drive(), "/");
  EXPECT_EQ(drive_changes, 2);
}

TEST_F(FileLists, FolderListShowsTheChainAndTheSubfolders) {
  // The trailing slash is dropped from the path that is kept. The entries run from "/" down the
  // chain, then list the subfolders, with dot folders last.
  ASSERT_TRUE(dir.set_path(root.string() + "/"));
  EXPECT_EQ(dir.path(), root.string());
  EXPECT_EQ(dir_changes, 1);
  const auto& entries = dir.entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().path, "/");
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(entries[entries.size() - 2].caption, "Games");
  EXPECT_EQ(entries.back().caption, ".hidden") << "dot folders stand after the others";
  dir.user_open(static_cast<int>(entries.size()) - 2);
  EXPECT_EQ(dir.path(), (root / "Games").string());
  // A missing folder, a file and a relative path are all refused, and the path stays in Games.
  EXPECT_FALSE(dir.set_path((root / "missing").string()));
  EXPECT_FALSE(dir.set_path((root / "a.cfg").string()));
  EXPECT_FALSE(dir.set_path("relative"));
  EXPECT_EQ(dir.path(), (root / "Games").string());
}

TEST_F(FileLists, FileListMatchesThePatternIgnoringCase) {
  file.set_pattern("*.cfg");
  file.set_path(root.string());
  // "*.cfg" matches both a.cfg and B.CFG but not c.txt. A new path empties the choice, so the
  // index is -1.
  EXPECT_EQ(file.items(), (std::vector<std::string>{"a.cfg", "B.CFG"}));
  file.set_list_index(1);
  EXPECT_EQ(file.filename(), "B.CFG");
  file.set_path((root / "Games").string());
  EXPECT_EQ(file.items(), (std::vector<std::string>{"x.Cfg"}));
  EXPECT_EQ(file.list_index(), -1);
}

TEST(JoinPath, OneSeparator) {
  EXPECT_EQ(join_path("/", "x.cfg"), "/x.cfg");
  EXPECT_EQ(join_path("/games", "x.cfg"), "/games/x.cfg");
  EXPECT_EQ(join_path("/games/", "x.cfg"), "/games/x.cfg");
}

}  // namespace
}  // namespace vh::ui
