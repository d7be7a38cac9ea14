#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

using TextFileTest = TempFolderTest;

TextFileWriter writer_of(std::initializer_list<const char*> lines) {
  TextFileWriter w;
  for (const char* l : lines) w.writeline(l);
  return w;
}

TEST_F(TextFileTest, EveryLineEndsInCrLf) {
  const WriteResult r = writer_of({"a", "", "b \"c\"\t\xE9"}).commit(path("x.cfg"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(get(path("x.cfg")), "a\r\n\r\nb \"c\"\t\xE9\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"x.cfg"});

  ASSERT_TRUE(TextFileWriter().commit(path("empty.cfg")).ok);
  EXPECT_EQ(get(path("empty.cfg")), "");
}

TEST_F(TextFileTest, ReplacingKeepsPermissions) {
  put(path("x.cfg"), "old\r\n");
  ASSERT_EQ(::chmod(path("x.cfg").c_str(), 0640), 0);
  ASSERT_TRUE(writer_of({"new"}).commit(path("x.cfg")).ok);
  EXPECT_EQ(get(path("x.cfg")), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path("x.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(TextFileTest, WritesThroughALink) {
  put(path("real.cfg"), "old\r\n");
  fs::create_symlink("real.cfg", path("link.cfg"));
  ASSERT_TRUE(writer_of({"new"}).commit(path("link.cfg")).ok);
  EXPECT_TRUE(fs::is_symlink(path("link.cfg")));
  EXPECT_EQ(get(path("real.cfg")), "new\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"link.cfg", "real.cfg"}));
}

// A link whose file does not exist yet: the file is made where the link points, the link stays.
TEST_F(TextFileTest, WritesThroughADanglingLink) {
  fs::create_directory(path("sub"));
  fs::create_symlink("sub/real.cfg", path("link.cfg"));
  fs::create_symlink(path("link.cfg"), path("chain.cfg"));
  ASSERT_TRUE(writer_of({"new"}).commit(path("chain.cfg")).ok);
  EXPECT_TRUE(fs::is_symlink(path("link.cfg")));
  EXPECT_TRUE(fs::is_symlink(path("chain.cfg")));
  EXPECT_EQ(get(path("sub/real.cfg")), "new\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"chain.cfg", "link.cfg", "sub"}));

  fs::create_symlink("gone/real.cfg", path("nowhere.cfg"));
  fs::create_symlink("loop.cfg", path("loop.cfg"));
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"nowhere.cfg", "No such file or directory"},
      {"loop.cfg", "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    const WriteResult r = writer_of({"x"}).commit(path(c.name));
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.error, c.error);
    EXPECT_TRUE(fs::is_symlink(path(c.name)));
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"chain.cfg", "link.cfg", "loop.cfg", "nowhere.cfg", "sub"}));
}

TEST_F(TextFileTest, FailureLeavesTargetAndNoTemporaryFile) {
  fs::create_directory(path("folder.cfg"));
  WriteResult r = writer_of({"x"}).commit(path("folder.cfg"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Is a directory");
  EXPECT_TRUE(fs::is_directory(path("folder.cfg")));

  r = writer_of({"x"}).commit(path("missing/x.cfg"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "No such file or directory");

  EXPECT_FALSE(TextFileWriter().commit("").ok);
  EXPECT_EQ(entries(), std::vector<std::string>{"folder.cfg"});
}

// A write that fails half way (the file size limit) must not touch the old file.
TEST_F(TextFileTest, FailedWriteKeepsOldContent) {
  put(path("x.cfg"), "old\r\n");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  TextFileWriter w;
  for (int i = 0; i < 100; ++i) w.writeline("seta some_cvar \"1\"");
  const WriteResult r = w.commit(path("x.cfg"));

  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "File too large");
  EXPECT_EQ(get(path("x.cfg")), "old\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"x.cfg"});
}

// What fails, and where.
struct Faults {
  bool locked_folder = false;  // the folder takes no new file
  std::size_t full_at = std::numeric_limits<std::size_t>::max();  // the write reaching this byte: ENOSPC, once
  bool broken_after_fault = false;  // from then on every write fails
  int fallocate_error = 0;
  int ftruncate_error = 0;  // fails once
  int fsync_error = 0;      // fails once
  bool out_of_memory = false;  // a read throws std::bad_alloc
  int rename_error = 0;  // the file system will not rename over the old file
};

// Fails chosen calls the way a locked folder, a full disk or a failing device would.
class FaultyCalls : public FileCalls {
 public:
  explicit FaultyCalls(Faults faults) : f_(faults) {}

  int open(const char* path, int flags, mode_t mode) override {
    if (f_.locked_folder && (flags & O_CREAT)) {
      errno = EACCES;
      return -1;
    }
    return FileCalls::open(path, flags, mode);
  }
  ssize_t read(int fd, void* buffer, size_t size) override {
    if (f_.out_of_memory) throw std::bad_alloc();
    return FileCalls::read(fd, buffer, size);
  }
  ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) override {
    if (broken_) {
      errno = EIO;
      return -1;
    }
    const auto at = static_cast<std::size_t>(offset);
    if (fired_ || at + size <= f_.full_at) return FileCalls::pwrite(fd, data, size, offset);
    if (at < f_.full_at) return FileCalls::pwrite(fd, data, f_.full_at - at, offset);
    fired_ = true;
    broken_ = f_.broken_after_fault;
    errno = ENOSPC;
    return -1;
  }
  int fallocate(int fd, off_t length) override {
    return f_.fallocate_error != 0 ? f_.fallocate_error : FileCalls::fallocate(fd, length);
  }
  int ftruncate(int fd, off_t length) override {
    return fail_once(f_.ftruncate_error) ? -1 : FileCalls::ftruncate(fd, length);
  }
  int fsync(int fd) override { return fail_once(f_.fsync_error) ? -1 : FileCalls::fsync(fd); }
  int rename(const char* from, const char* to) override {
    if (f_.rename_error == 0) return FileCalls::rename(from, to);
    errno = f_.rename_error;
    return -1;
  }

 private:
  static bool fail_once(int& error) {
    if (error == 0) return false;
    errno = std::exchange(error, 0);
    return true;
  }
  Faults f_;
  bool fired_ = false;
  bool broken_ = false;
};

TextFileWriter lines_of(int count) {
  TextFileWriter w;
  for (int i = 0; i < count; ++i) w.writeline("seta some_cvar \"" + std::to_string(i) + "\"");
  return w;
}

std::string bytes_of(const TextFileWriter& w) {
  std::string s;
  for (const auto& l : w.lines()) s += l + "\r\n";
  return s;
}

// Whatever call fails, the old file is left byte-identical or replaced whole, the reason is
// reported and no other file is left in the folder.
TEST_F(TextFileTest, OldFileStaysWholeOrIsReplacedWhole) {
  const std::string old_bytes = bytes_of(lines_of(300));  // about 7 KB
  const char* const kLost = "No space left on device, and its previous content could not be restored";
  const struct {
    const char* what;
    int lines;  // of the new file: 1 is shorter than the old one, 3000 longer
    Faults faults;
    mode_t mode;
    const char* error;  // "" for success
    bool old_kept;      // else the new content, or unknown after a failed restore
  } cases[] = {
      {"full disk", 3000, {.full_at = 4096}, 0644, "No space left on device", true},
      {"sync fails", 3000, {.fsync_error = EIO}, 0644, "Input/output error", true},
      {"read-only", 1, {}, 0444, "Permission denied", true},
      {"read-only, locked folder", 1, {.locked_folder = true}, 0444, "Permission denied", true},
      {"in place, longer", 3000, {.locked_folder = true}, 0644, "", false},
      {"in place, shorter", 1, {.locked_folder = true}, 0644, "", false},
      {"in place, no room to reserve", 3000, {.locked_folder = true, .fallocate_error = ENOSPC}, 0644,
       "No space left on device", true},
      {"in place, full disk after reserving", 3000, {.locked_folder = true, .full_at = 4096}, 0644,
       "No space left on device", true},
      {"in place, cutting fails", 1, {.locked_folder = true, .ftruncate_error = EIO}, 0644, "Input/output error",
       true},
      {"in place, sync fails", 3000, {.locked_folder = true, .fsync_error = EIO}, 0644, "Input/output error", true},
      {"in place, old bytes too large to hold", 1, {.locked_folder = true, .out_of_memory = true}, 0644,
       "Not enough memory to hold it", true},
      {"in place, no rename over a file (fusefat)", 3000, {.rename_error = EEXIST}, 0644, "", false},
      {"in place, no rename over a file, shorter", 1, {.rename_error = ENOTSUP}, 0644, "", false},
      {"in place after a refused rename, full disk", 3000, {.fallocate_error = ENOSPC, .rename_error = EBUSY}, 0644,
       "No space left on device", true},
      {"in place, restoring fails", 3000, {.locked_folder = true, .full_at = 4096, .broken_after_fault = true}, 0644,
       kLost, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = path("x.cfg");
    std::ofstream(file, std::ios::binary) << old_bytes;
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    const TextFileWriter w = lines_of(c.lines);

    FaultyCalls calls(c.faults);
    const WriteResult r = w.commit(file, calls);

    EXPECT_EQ(r.ok, *c.error == 0);
    EXPECT_EQ(r.error, c.error);
    const std::string now = get(file);
    if (c.old_kept)
      EXPECT_TRUE(now == old_bytes) << "the old bytes changed";
    else if (r.ok)
      EXPECT_TRUE(now == bytes_of(w)) << "not replaced whole";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(entries(), std::vector<std::string>{"x.cfg"});
    fs::remove(file);
  }
}

TEST_F(TextFileTest, AFileTooLargeToHoldIsAnError) {
  std::ofstream(path("big.cfg"), std::ios::binary) << "seta a \"1\"\r\n";
  FaultyCalls calls({.out_of_memory = true});
  const ReadResult r = read_text_lines(path("big.cfg"), calls);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Not enough memory to hold it");
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(TextFileTest, ReadSplitsAtEveryLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then a lone CR
      {"a\r\r\nb\n\nc", {"a", "", "b", "", "c"}},
      {"last", {"last"}},
      {"\n", {""}},
      {"", {}},
      {std::string("\0\xFF x", 4), {std::string("\0\xFF x", 4)}},
  };
  for (const auto& c : cases) {
    put(path("r.cfg"), c.bytes);
    const ReadResult r = read_text_lines(path("r.cfg"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines, c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(TextFileTest, ReadHasNoLineLengthLimit) {
  const std::string long_line(200000, 'x');
  put(path("r.cfg"), long_line + "\r\nshort");
  const ReadResult r = read_text_lines(path("r.cfg"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.lines, (std::vector<std::string>{long_line, "short"}));
}

TEST_F(TextFileTest, ReadNeedsARegularFile) {
  fs::create_directory(path("folder"));
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {path("missing.cfg"), "No such file or directory"},
      {path("folder"), "Is a directory"},
      {path("fifo"), "Not a regular file"},  // must not block either
  };
  for (const auto& c : cases) {
    const ReadResult r = read_text_lines(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_EQ(r.error, c.error);
    EXPECT_TRUE(r.lines.empty());
  }
}

TEST_F(TextFileTest, FileExistsOnlyForRegularFiles) {
  put(path("f.cfg"), "x");
  fs::create_directory(path("folder"));
  fs::create_symlink("f.cfg", path("link"));
  fs::create_symlink("gone", path("dangling"));
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  EXPECT_TRUE(fileexists(path("f.cfg")));
  EXPECT_TRUE(fileexists(path("link")));
  EXPECT_FALSE(fileexists(path("dangling")));
  EXPECT_FALSE(fileexists(path("folder")));
  EXPECT_FALSE(fileexists(path("fifo")));
  EXPECT_FALSE(fileexists(path("missing")));
  EXPECT_FALSE(fileexists(""));
}

}  // namespace
// What is written reads back: a file of the largest size a config may have is written and
// read; one byte more is refused before anything is written, the old file kept whole.
TEST_F(TextFileTest, NothingIsWrittenThatCouldNotBeReadBack) {
  const std::string line(1022, 'x');  // 1 KiB a line with its CR LF
  TextFileWriter largest;
  for (off_t i = 0; i < kMaxConfigFileSize / 1024; ++i) largest.writeline(line);
  const WriteResult written = largest.commit(path("largest.cfg"));
  ASSERT_TRUE(written.ok) << written.error;
  const FileBytes read = read_file_bytes(path("largest.cfg"), kMaxConfigFileSize);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.bytes.size(), static_cast<size_t>(kMaxConfigFileSize));

  put(path("x.cfg"), "old\r\n");
  TextFileWriter over = largest;
  over.writeline("");  // two bytes more
  const WriteResult refused = over.commit(path("x.cfg"));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "It would be 67,108,866 bytes long, more than a config can be (at most 67,108,864 bytes)");
  EXPECT_EQ(get(path("x.cfg")), "old\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"largest.cfg", "x.cfg"}));
}

// The game reads a script up to its first NUL byte.
TEST(ScriptText, EndsAtTheFirstNul) {
  EXPECT_EQ(script_text(std::string("seta a 1\r\nr_mo\0de \"4\"\r\nseta b 2", 30)), "seta a 1\r\nr_mo");
  EXPECT_EQ(script_text(std::string("\0rest", 5)), "");
  EXPECT_EQ(script_text("no nul"), "no nul");
}

}  // namespace vh::platform
