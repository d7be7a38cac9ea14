// Saving under failing system calls: whatever fails, the old file is left byte-identical or
// replaced whole, the reason is reported and no other file is left in the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/textfile.h"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

// What fails, and where.
struct Faults {
  bool locked_folder = false;  // the folder takes no new file
  std::size_t full_at = std::numeric_limits<std::size_t>::max();  // the write reaching this byte: ENOSPC, once
  bool broken_after_fault = false;  // from then on every write fails
  int fallocate_error = 0;
  int ftruncate_error = 0;  // fails once
  int fsync_error = 0;      // fails once
  bool out_of_memory = false;  // a read throws std::bad_alloc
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

class WriteFaults : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "writefaults-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string get(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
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

TEST_F(WriteFaults, OldFileStaysWholeOrIsReplacedWhole) {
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
    if (c.old_kept)
      EXPECT_EQ(get(file), old_bytes);
    else if (r.ok)
      EXPECT_EQ(get(file), bytes_of(w));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(entries(), std::vector<std::string>{"x.cfg"});
    fs::remove(file);
  }
}

TEST_F(WriteFaults, AFileTooLargeToHoldIsAnError) {
  std::ofstream(path("big.cfg"), std::ios::binary) << "seta a \"1\"\r\n";
  FaultyCalls calls({.out_of_memory = true});
  const ReadResult r = read_text_lines(path("big.cfg"), calls);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Not enough memory to hold it");
  EXPECT_TRUE(r.lines.empty());
}

}  // namespace
}  // namespace vh::platform
