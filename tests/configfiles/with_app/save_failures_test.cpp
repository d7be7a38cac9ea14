// Saves that fail on the real file system: the old file stays byte-identical, the dialog shows
// the failure and no success and stays open, no other file is left in the folder, and the
// program keeps running. Each case runs in a child that starts as the program does, so a file
// size limit or a drop to an unprivileged user does not reach the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "configfiles/export_c.h"
#include "platform/textfile.h"
#include "support/child_process.h"
#include "support/dialog_fixture.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

class SaveFailures : public test::SavingTest {
 protected:
  std::vector<std::string> saved_folder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp + "/out")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SaveFailures, TheOldFileStaysAndTheDialogStaysOpen) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away and drop to another user";
  const std::string line = "seta ui_name \"old\"\r\n";
  const struct {
    const char* what;
    mode_t mode;          // of the existing x.cfg
    bool locked_folder;   // tmp/out takes no new file; x.cfg belongs to the unprivileged user
    rlim_t size_limit;    // RLIM_INFINITY: none
    int old_lines;        // of x.cfg; 1000 make it longer than the new config
    const char* reason;
  } cases[] = {
      {"read-only file", 0444, false, RLIM_INFINITY, 1, "Permission denied"},
      {"read-only file in a locked folder", 0444, true, RLIM_INFINITY, 1, "Permission denied"},
      {"file size limit", 0644, false, 1000, 1, "File too large"},
      {"file size limit in a locked folder", 0644, true, 1000, 1, "File too large"},
      // The file is already past the limit: even its old bytes could not be written back.
      {"longer file past the size limit in a locked folder", 0644, true, 4096, 1000, "File too large"},
  };
  fs::permissions(tmp, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = out("x.cfg");
    std::string old_bytes;
    for (int i = 0; i < c.old_lines; ++i) old_bytes += line;
    std::ofstream(file, std::ios::binary) << old_bytes;
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (c.locked_folder) {
      ASSERT_EQ(::chown(file.c_str(), test::kUnprivileged, test::kUnprivileged), 0);
      fs::permissions(tmp + "/out", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }

    const test::ChildEnd end = test::run_in_child(
        [&] {
          platform::ignore_file_size_signal();
          const rlimit limit{c.size_limit, c.size_limit};
          if (c.size_limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 97;
          start();
          test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
            EXPECT_TRUE(f.dir.set_path(tmp + "/out"));
            f.config_filename.set_text("x");
            f.go.click();
            EXPECT_TRUE(f.visible());
            f.cancel.click();
          });
          host.expect_message(test::messages::overwrite("x.cfg"), ui::Answer::Yes);
          host.expect_message(test::messages::not_written(file, c.reason));
          app->export_c().show_modal();
          EXPECT_TRUE(host.idle());  // and nothing more: no success message
          EXPECT_EQ(host.messages.size(), 2u);
          return 0;
        },
        c.locked_folder);

    EXPECT_TRUE(end.exited) << "ended by signal " << end.code;
    EXPECT_EQ(end.code, 0);
    EXPECT_TRUE(test::read_bytes(file) == old_bytes) << "the old bytes changed";
    EXPECT_EQ(saved_folder(), std::vector<std::string>{"x.cfg"});
    fs::permissions(tmp + "/out", fs::perms::owner_all);
    fs::remove(file);
  }
}

}  // namespace
}  // namespace vh
