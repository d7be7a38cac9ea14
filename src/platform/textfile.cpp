#include "platform/textfile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::platform {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t FileCalls::pwrite(int fd, const void* data, size_t size, off_t offset) {
  return ::pwrite(fd, data, size, offset);
}
int FileCalls::fallocate(int fd, off_t length) { return ::posix_fallocate(fd, 0, length); }
int FileCalls::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }

namespace {

// ENOMEM stands for a file too large to hold in memory.
std::string reason(int err) { return err == ENOMEM ? std::string(kTooLargeToHold) : std::strerror(err); }

WriteResult failed(int err) { return {false, reason(err)}; }

std::string folder_part(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_part(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a write to path lands on: the end of the chain of links path starts, which need not
// exist yet; path itself when it is no link. 0, or the error number.
int follow_links(const std::string& path, std::string& target) {
  constexpr int kMaxLinks = 40;
  target = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    char to[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), to, sizeof to);
    if (n < 0) return errno;
    if (n == 0) return ENOENT;
    if (static_cast<size_t>(n) == sizeof to) return ENAMETOOLONG;
    const std::string next(to, static_cast<size_t>(n));
    target = next.front() == '/' ? next : folder_part(target) + "/" + next;
  }
  return ELOOP;
}

// Opens a new, uniquely named file beside the target; -1 with errno set on failure.
int create_temp_beside(const std::string& target, std::string& temp_path, FileCalls& calls) {
  std::random_device rd;
  // ".<name>.<8 hex>.tmp" must still fit a name of at most 255 bytes.
  constexpr std::size_t kNameMax = 255, kAdded = 14;
  const std::string stem = folder_part(target) + "/." + name_part(target).substr(0, kNameMax - kAdded) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(rd()));
    temp_path = stem + suffix;
    const int fd = calls.open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes data from the start of the file; 0, or the error number.
int write_all(int fd, const std::string& data, FileCalls& calls) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = calls.pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Reads the rest of the file into data; 0, or the error number (ENOMEM when it does not fit in
// memory, and data is then empty).
int read_all(int fd, std::string& data, FileCalls& calls) {
  try {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = calls.read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return 0;
      data.append(buffer, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  std::string().swap(data);
  return ENOMEM;
}

// Puts the old bytes back after a failed rewrite; false when that fails too.
bool restore(int fd, const std::string& old, bool written, FileCalls& calls) {
  if (written && write_all(fd, old, calls) != 0) return false;
  return calls.ftruncate(fd, static_cast<off_t>(old.size())) == 0 && calls.fsync(fd) == 0;
}

// Rewrites a file in place, all or nothing. create_err is why no temporary file could be made;
// it is the reason given when the file cannot be opened either.
WriteResult write_in_place(const std::string& target, const std::string& data, int create_err, FileCalls& calls) {
  const int fd = calls.open(target.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return failed(create_err);
  std::string old;
  int err = read_all(fd, old, calls);
  if (err != 0) {
    ::close(fd);
    return failed(err);
  }
  bool written = false;
  // A write past the file-size limit fails even over bytes the file has: refuse before any.
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && data.size() > limit.rlim_cur)
    err = EFBIG;
  // Reserving the new size first means the write cannot run out of space half way.
  if (err == 0 && data.size() > old.size()) err = calls.fallocate(fd, static_cast<off_t>(data.size()));
  if (err == 0) {
    written = true;
    err = write_all(fd, data, calls);
  }
  if (err == 0 && data.size() < old.size() && calls.ftruncate(fd, static_cast<off_t>(data.size())) != 0) err = errno;
  if (err == 0 && calls.fsync(fd) != 0) err = errno;
  if (err != 0) {
    const bool restored = restore(fd, old, written, calls);
    ::close(fd);
    if (!restored) return {false, reason(err) + ", and its previous content could not be restored"};
    return failed(err);
  }
  if (::close(fd) != 0) return failed(errno);
  return {true, {}};
}

// 0 when an existing file may be replaced, else the error number. A file without any write
// permission bit is read-only for everyone, root included.
int replace_check(const std::string& target, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

}  // namespace

void TextFileWriter::writeline(std::string_view line) { lines_.emplace_back(line); }

WriteResult TextFileWriter::commit(const std::string& path) const {
  FileCalls system;
  return commit(path, system);
}

WriteResult TextFileWriter::commit(const std::string& path, FileCalls& calls) const {
  if (path.empty()) return failed(ENOENT);

  std::string target;
  if (const int err = follow_links(path, target)) return failed(err);

  struct stat old_st {};
  const bool existed = ::stat(target.c_str(), &old_st) == 0;
  if (existed && S_ISDIR(old_st.st_mode)) return failed(EISDIR);
  if (existed && S_ISREG(old_st.st_mode))
    if (const int err = replace_check(target, old_st)) return failed(err);

  std::string data;
  for (const auto& line : lines_) {
    data += line;
    data += "\r\n";
  }

  std::string temp;
  const int fd = create_temp_beside(target, temp, calls);
  if (fd < 0) {
    const int create_err = errno;
    // A folder that takes no new file may still hold a writable file: rewrite that in place.
    if (existed && S_ISREG(old_st.st_mode) && (create_err == EACCES || create_err == EPERM))
      return write_in_place(target, data, create_err, calls);
    return failed(create_err);
  }

  int err = 0;
  if (existed && ::fchmod(fd, old_st.st_mode & 07777) != 0) err = errno;
  if (err == 0) err = write_all(fd, data, calls);
  if (err == 0 && calls.fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return failed(err);
  }
  return {true, {}};
}

ReadResult read_text_lines(const std::string& path) {
  FileCalls system;
  return read_text_lines(path, system);
}

ReadResult read_text_lines(const std::string& path, FileCalls& calls) {
  ReadResult result;
  const int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    result.error = reason(errno);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.error = reason(errno);
    ::close(fd);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = S_ISDIR(st.st_mode) ? reason(EISDIR) : "Not a regular file";
    ::close(fd);
    return result;
  }

  std::string data;
  const int err = read_all(fd, data, calls);
  ::close(fd);
  if (err != 0) {
    result.error = reason(err);
    return result;
  }

  try {
    std::size_t start = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i] != '\n' && data[i] != '\r') continue;
      result.lines.emplace_back(data, start, i - start);
      if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < data.size()) result.lines.emplace_back(data, start);
  } catch (const std::bad_alloc&) {
    std::vector<std::string>().swap(result.lines);
    result.error = reason(ENOMEM);
    return result;
  }
  result.ok = true;
  return result;
}

bool fileexists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void ignore_file_size_signal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace vh::platform
