// A replaced file stays its owner's: owner, group, mode and other names kept, whoever saves it;
// a sticky folder; temporary files of a killed save; the size limit of a read.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/temp_folder.h"
#include "platform/textfile.h"
#include "support/child_process.h"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;
using test::kUnprivileged;

class ReplaceOwner : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    ::chmod(dir_.c_str(), 0755);  // the unprivileged user reaches the files in it
  }
  static WriteResult save(const std::string& p, const char* line = "seta a \"new\"") {
    TextFileWriter w;
    w.writeline(line);
    return w.commit(p);
  }
  static struct stat stat_of(const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
  }
};

// Root saving over files of other users: each keeps owner, group and mode; every name of a file
// with several links shows the new bytes.
TEST_F(ReplaceOwner, RootKeepsOwnerGroupModeAndLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files of another user";
  const struct {
    const char* name;
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool second_link;
  } cases[] = {
      {"nobody.cfg", kUnprivileged, kUnprivileged, 0640, false},
      {"private.cfg", kUnprivileged, 0, 0600, false},
      {"setgid.cfg", kUnprivileged, kUnprivileged, 02664, false},
      {"linked.cfg", kUnprivileged, kUnprivileged, 0640, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path(c.name);
    put(file, "old\r\n");
    ASSERT_EQ(::chown(file.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    const std::string other = file + ".link";
    if (c.second_link) ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
    const ino_t inode = stat_of(file).st_ino;

    const WriteResult r = save(file);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(get(file), "seta a \"new\"\r\n");
    const struct stat st = stat_of(file);
    EXPECT_EQ(st.st_uid, c.uid);
    EXPECT_EQ(st.st_gid, c.gid);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    if (c.second_link) {
      EXPECT_EQ(st.st_ino, inode) << "rewritten in place";
      EXPECT_EQ(st.st_nlink, 2u);
      EXPECT_EQ(get(other), "seta a \"new\"\r\n");
      fs::remove(other);
    }
    // The owner can still read it.
    const test::ChildEnd end = test::run_in_child([&] { return get(file) == "seta a \"new\"\r\n" ? 0 : 2; }, true);
    if (c.uid == kUnprivileged) EXPECT_EQ(end.code, 0);
    fs::remove(file);
  }
  EXPECT_TRUE(entries().empty());
}

// An ordinary user who may write a file but not own it (another's file, in the user's own
// folder or in a sticky folder like /tmp): the file is rewritten in place and keeps its owner.
TEST_F(ReplaceOwner, AUserWhoCannotOwnTheFileRewritesItInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the case as another user";
  const struct {
    const char* what;
    mode_t folder_mode;
    uid_t folder_owner;
  } cases[] = {
      {"sticky folder", 01777, 0},
      {"the user's own folder", 0755, kUnprivileged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir_ / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), c.folder_owner, c.folder_owner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    const std::string file = (folder / "server.cfg").string();
    const std::string fresh = (folder / "fresh.cfg").string();
    put(file, "old\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);  // root's file, writable by all
    const ino_t inode = stat_of(file).st_ino;
    const test::ChildEnd end = test::run_in_child(
        [&] {
          const WriteResult r = save(file);
          if (!r.ok) {
            ADD_FAILURE() << r.error;
            return 2;
          }
          return save(fresh).ok ? 0 : 3;  // a new file of the user's own
        },
        true);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(get(file), "seta a \"new\"\r\n");
    const struct stat st = stat_of(file);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(stat_of(fresh).st_uid, kUnprivileged);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"fresh.cfg", "server.cfg"})) << "no temporary file stays";
    fs::remove_all(folder);
  }
}

// Stops inside the write of the temporary file: a save that a kill ends, or one that is still
// running while another save of the same file starts.
class StopInWrite : public FileCalls {
 public:
  explicit StopInWrite(std::function<void()> stop) : stop_(std::move(stop)) {}
  ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) override {
    if (!stop_ || size < 2) return FileCalls::pwrite(fd, data, size, offset);
    const ssize_t n = FileCalls::pwrite(fd, data, size / 2, offset);
    std::exchange(stop_, nullptr)();
    return n;
  }

 private:
  std::function<void()> stop_;
};

// Temporary files of x.cfg, left by saves that are no longer running.
std::vector<std::string> temporaries_of(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names)
    if (n.starts_with(".x.cfg.")) out.push_back(n);
  return out;
}

TEST_F(ReplaceOwner, TheNextSaveRemovesTemporaryFilesOfKilledSaves) {
  put(path("x.cfg"), "old\r\n");
  std::vector<std::string> left;
  for (int kill = 0; kill < 2; ++kill) {
    const test::ChildEnd end = test::run_in_child([&] {
      StopInWrite calls([] { ::raise(SIGKILL); });
      TextFileWriter w;
      w.writeline(std::string(100000, 'k'));
      w.commit(path("x.cfg"), calls);
      return 0;
    });
    ASSERT_FALSE(end.exited);
    ASSERT_EQ(end.code, SIGKILL);
    // The second killed save removed the first one's file before it was killed itself.
    const std::vector<std::string> now = temporaries_of(entries());
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now, left);
    left = now;
  }
  EXPECT_EQ(get(path("x.cfg")), "old\r\n");
  // Names like them that are no temporary file of x.cfg stay.
  const std::vector<std::string> others = {".x.cfg.0123abcd.tmp.keep", ".x.cfg.0123ABCD.tmp", ".y.cfg.0123abcd.tmp",
                                           ".x.cfg.0123abc.tmp", "x.cfg.0123abcd.tmp"};
  for (const auto& n : others) put(path(n), "mine");

  ASSERT_TRUE(save(path("x.cfg")).ok);
  EXPECT_EQ(get(path("x.cfg")), "seta a \"new\"\r\n");
  std::vector<std::string> expected = others;
  expected.push_back("x.cfg");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries(), expected);
}

// A save still writing keeps its temporary file while another save of the same file runs, and
// then completes.
TEST_F(ReplaceOwner, ASaveStillWritingKeepsItsTemporaryFile) {
  put(path("x.cfg"), "old\r\n");
  int go_on[2], paused[2];
  ASSERT_EQ(::pipe(go_on), 0);
  ASSERT_EQ(::pipe(paused), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    StopInWrite calls([&] {
      char c = 0;
      if (::write(paused[1], "p", 1) != 1 || ::read(go_on[0], &c, 1) != 1) ::_exit(3);
    });
    TextFileWriter w;
    w.writeline("seta a \"slow\"");
    ::_exit(w.commit(path("x.cfg"), calls).ok ? 0 : 2);
  }
  char c = 0;
  ASSERT_EQ(::read(paused[0], &c, 1), 1);
  ASSERT_EQ(temporaries_of(entries()).size(), 1u);
  EXPECT_TRUE(save(path("x.cfg"), "seta a \"quick\"").ok);
  EXPECT_EQ(get(path("x.cfg")), "seta a \"quick\"\r\n");
  EXPECT_EQ(temporaries_of(entries()).size(), 1u) << "the running save's file was taken";
  ASSERT_EQ(::write(go_on[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(get(path("x.cfg")), "seta a \"slow\"\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"x.cfg"});
  for (int fd : {go_on[0], go_on[1], paused[0], paused[1]}) ::close(fd);
}

// A file past the limit is refused from its size alone, at once, even one far larger than the
// memory (a sparse file); one at the limit is read.
TEST_F(ReplaceOwner, AReadPastTheSizeLimitIsRefusedBeforeReading) {
  const std::string huge = path("huge.cfg");
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
  ::close(fd);
  FileBytes r = read_file_bytes(huge, kMaxConfigFileSize);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "It is 3,221,225,472 bytes long, more than a config can be (at most 67,108,864 bytes)");
  EXPECT_TRUE(r.bytes.empty());

  put(path("small.cfg"), std::string(1000, 'x'));
  r = read_file_bytes(path("small.cfg"), 1000);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.bytes.size(), 1000u);
  r = read_file_bytes(path("small.cfg"), 999);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "It is 1,000 bytes long, more than a config can be (at most 999 bytes)");
}

}  // namespace
}  // namespace vh::platform
