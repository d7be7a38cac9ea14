#pragma once
// 8-bit text files: lines written with CR LF and replaced atomically; lines read with any ending.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace vh::platform {

struct WriteResult {
  bool ok = false;
  std::string error;  // readable reason when !ok
};

// The system calls behind reading and writing a text file. The base class is the operating
// system; a test derives from it to fail one call at a chosen point.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* buffer, size_t size);
  virtual ssize_t pwrite(int fd, const void* data, size_t size, off_t offset);
  virtual int fallocate(int fd, off_t length);  // 0, or the error number
  virtual int ftruncate(int fd, off_t length);
  virtual int fsync(int fd);
  virtual int rename(const char* from, const char* to);
};

// Collects the lines of a file, then writes them in one go. commit() writes a temporary file
// in the target's folder and renames it over the target, so the target is either replaced
// whole or left as it was. An existing file keeps its owner, group and permissions; a file
// without write permission is refused (whoever runs the program). A symbolic link is written
// through to the file it names, which is created there when it does not exist yet. Where the
// folder takes no new file, the rename is refused (a sticky folder, a file system that renames
// nothing over an existing file), the owner cannot be kept or the file has more than one link,
// an existing file is rewritten in place, still all or nothing: the space is reserved first and
// the old bytes are put back when a write fails.
// Extended attributes, the access-control list among them, are kept as well; where the new file
// cannot take them, or a file system that keeps no modes refuses a change of mode, the file is
// rewritten in place. The temporary file's name is cut to fit the file system without cutting
// a UTF-8 character. Nothing longer than kMaxConfigFileSize is written, as it could not be read
// again. The temporary file is locked while it is written; temporary files of the same target whose
// lock is free were left by a save that was killed, and are removed by the next save.
class TextFileWriter {
 public:
  void writeline(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }
  WriteResult commit(const std::string& path) const;
  WriteResult commit(const std::string& path, FileCalls& calls) const;

 private:
  std::vector<std::string> lines_;
};

// The reason given for a file too large to hold in memory.
inline constexpr std::string_view kTooLargeToHold = "Not enough memory to hold it";

// The largest file read as a config, and so the largest written: the largest real ones are a
// few hundred KB.
inline constexpr off_t kMaxConfigFileSize = 64 << 20;

struct ReadResult {
  bool ok = false;
  std::string error;               // readable reason when !ok
  std::vector<std::string> lines;  // without their line ends
};

// Lines end at LF, CR LF or a lone CR; a last line without an end counts. Only a readable
// regular file can be read; a file too large to hold in memory is an error like any other.
ReadResult read_text_lines(const std::string& path);
ReadResult read_text_lines(const std::string& path, FileCalls& calls);

struct FileBytes {
  bool ok = false;
  std::string error;  // readable reason when !ok
  std::string bytes;
};

// The whole of a readable regular file. A file of more than max_size bytes is refused, before
// anything of it is read, with a reason that gives its size.
FileBytes read_file_bytes(const std::string& path, off_t max_size);
FileBytes read_file_bytes(const std::string& path, off_t max_size, FileCalls& calls);

// The lines of a file's bytes, one at a time, ended as read_text_lines ends them; each line is
// a view into the bytes.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes) : rest_(bytes) {}
  bool atendofstream() const { return rest_.empty(); }
  std::string_view readline();

 private:
  std::string_view rest_;
};

// A script's text as the game reads it: the bytes before its first NUL byte.
std::string_view script_text(std::string_view bytes);

// True only for an existing regular file (a link to one counts).
bool fileexists(const std::string& path);

// Run once at start-up: a write past the file-size limit then fails with EFBIG, reported like
// any failed write, instead of ending the program.
void ignore_file_size_signal();

}  // namespace vh::platform
