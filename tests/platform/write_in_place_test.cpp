// A folder that takes no new file, holding a file its user may write: the file is written in
// place. Permissions do not bind root, so the case runs in a child under an unprivileged user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/textfile.h"
#include "support/child_process.h"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(WriteInPlace, LockedFolderWritableFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the case as another user";
  const fs::path dir = fs::temp_directory_path() / ("vh_inplace_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "server.cfg";
  std::ofstream(file, std::ios::binary) << "old\r\n";
  const fs::path fresh = dir / "new.cfg";
  ASSERT_EQ(::chown(dir.c_str(), 0, 0), 0);
  ASSERT_EQ(::chown(file.c_str(), test::kUnprivileged, test::kUnprivileged), 0);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const test::ChildEnd end = test::run_in_child(
      [&] {
        TextFileWriter w;
        w.writeline("seta a \"1\"");
        if (!w.commit(file.string()).ok) return 1;
        if (w.commit(fresh.string()).ok) return 2;  // no new file in this folder
        return 0;
      },
      true);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(slurp(file), "seta a \"1\"\r\n");
  EXPECT_FALSE(fs::exists(fresh));
  fs::permissions(dir, fs::perms::owner_all);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vh::platform
