#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <stdexcept>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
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
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }

namespace {

// ENOMEM stands for a file too large to hold in memory.
std::string reason(int err) { return err == ENOMEM ? std::string(kTooLargeToHold) : std::strerror(err); }

WriteResult failed(int err) { return {false, reason(err)}; }

// A byte count with a comma between each group of three digits.
std::string grouped(std::uint64_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// is: how the size is told, "is" for a file read, "would be" for one not written.
std::string too_large(std::string_view is, std::uint64_t size, off_t max_size) {
  return "It " + std::string(is) + " " + grouped(size) + " bytes long, more than a config can be (at most " +
         grouped(static_cast<std::uint64_t>(max_size)) + " bytes)";
}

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

// ".<name>.<8 hex>.tmp": the name is cut so that the whole fits the file system.
constexpr std::size_t kNameMax = 255, kTempAdded = 14, kTempHex = 8;
constexpr std::string_view kTempEnd = ".tmp";

// The longest name the file system holding folder takes, in bytes, at most 255: some count
// UTF-16 units, of which a UTF-8 name has no more than it has bytes.
std::size_t name_max(const std::string& folder) {
  struct statvfs vfs {};
  if (::statvfs(folder.c_str(), &vfs) != 0 || vfs.f_namemax == 0) return kNameMax;
  return std::min<std::size_t>(vfs.f_namemax, kNameMax);
}

// At most n bytes of name, not ending inside a UTF-8 character.
std::string_view whole_characters(std::string_view name, std::size_t n) {
  if (name.size() <= n) return name;
  std::size_t cut = n;
  // A character has at most three bytes after its first.
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back) --cut;
  return name.substr(0, cut);
}

// A FUSE driver (ntfs-3g) that replaces a file by a rename keeps the old one under the new name
// and a suffix while it does; for a name of more characters than this (counted here in bytes,
// never fewer) that leaves a copy of the old file behind.
constexpr std::size_t kFuseRenameNameMax = 236;
constexpr decltype(statfs::f_type) kFuseMagic = 0x65735546;

bool renaming_leaves_a_copy(const std::string& target) {
  struct statfs fs {};
  return name_part(target).size() > kFuseRenameNameMax && ::statfs(folder_part(target).c_str(), &fs) == 0 &&
         fs.f_type == kFuseMagic;
}

// The start of the name of every temporary file of target: "." and the name, cut to fit.
std::string temp_stem(const std::string& target) {
  const std::size_t max = name_max(folder_part(target));
  const std::string name = name_part(target);
  return "." + std::string(whole_characters(name, max > kTempAdded ? max - kTempAdded : 0)) + ".";
}

// Opens a new, uniquely named file beside the target and locks it for as long as it stays open;
// -1 with errno set on failure.
int create_temp_beside(const std::string& target, std::string& temp_path, FileCalls& calls) {
  std::random_device rd;
  const std::string stem = folder_part(target) + "/" + temp_stem(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(rd()));
    temp_path = stem + suffix;
    const int fd = calls.open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fd;
    }
    // Another save may have taken it for a leftover before the lock: then it has no name.
    struct stat st {};
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool is_leftover_name(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + kTempHex + kTempEnd.size() || !name.starts_with(stem) || !name.ends_with(kTempEnd))
    return false;
  for (const char c : name.substr(stem.size(), kTempHex))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Removes the temporary files of target that no save is writing: their lock can be taken.
void remove_leftovers(const std::string& target) {
  const std::string folder = folder_part(target), stem = temp_stem(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    if (!is_leftover_name(e->d_name, stem)) continue;
    const std::string path = folder + "/" + e->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {}, named {};
    // Still the file that was locked, not one made under the same name since.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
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
// memory, and data is then empty; EFBIG when it holds more than max_size bytes).
int read_all(int fd, std::string& data, FileCalls& calls,
             off_t max_size = std::numeric_limits<off_t>::max()) {
  try {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= max_size)
      data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = calls.read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return 0;
      data.append(buffer, static_cast<std::size_t>(n));
      if (static_cast<std::uint64_t>(data.size()) > static_cast<std::uint64_t>(max_size)) return EFBIG;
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

// Rewrites a file in place, all or nothing. replace_err is why the file could not be replaced;
// it is the reason given when the file cannot be opened either (0: the reason of the open).
WriteResult write_in_place(const std::string& target, const std::string& data, int replace_err, FileCalls& calls) {
  const int fd = calls.open(target.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return failed(replace_err != 0 ? replace_err : errno);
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

// The value of an extended attribute, or the list of their names, read by get (getxattr's or
// listxattr's form); 0, or the error number.
template <typename Get>
int attribute_value(Get get, std::string& value) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return errno;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t n = get(value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return 0;
    }
    if (errno != ERANGE) return errno;  // else it grew in between
  }
}

// The names of a file's extended attributes, listed by list (listxattr's form); 0, or the
// error number. A file system that keeps none gives no names.
template <typename List>
int attribute_names(List list, std::vector<std::string>& names) {
  std::string buffer;
  if (const int err = attribute_value(list, buffer)) return err == ENOTSUP ? 0 : err;
  for (std::size_t at = 0; at < buffer.size();) {
    const std::size_t end = std::min(buffer.find('\0', at), buffer.size());
    if (end > at) names.push_back(buffer.substr(at, end - at));
    at = end + 1;
  }
  return 0;
}

// Gives the file open as fd the extended attributes of the file at from, its access-control
// list among them, and no others; 0, or the error number.
int copy_attributes(const std::string& from, int fd) {
  std::vector<std::string> wanted, present;
  if (const int err = attribute_names(
          [&](char* list, size_t size) { return ::listxattr(from.c_str(), list, size); }, wanted))
    return err;
  if (const int err = attribute_names([&](char* list, size_t size) { return ::flistxattr(fd, list, size); }, present))
    return err;
  // A new file may have come with some of its own: the folder's default access-control list.
  for (const std::string& name : present)
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(fd, name.c_str()) != 0 &&
        errno != ENODATA)
      return errno;
  std::string value, own;
  for (const std::string& name : wanted) {
    if (const int err = attribute_value(
            [&](char* v, size_t size) { return ::getxattr(from.c_str(), name.c_str(), v, size); }, value))
      return err;
    // One the new file has already (a security label) is not set again: that may need a right.
    if (std::find(present.begin(), present.end(), name) != present.end() &&
        attribute_value([&](char* v, size_t size) { return ::fgetxattr(fd, name.c_str(), v, size); }, own) == 0 &&
        own == value)
      continue;
    if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
  }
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
  // Nothing is written that could not be read again.
  if (data.size() > static_cast<std::uint64_t>(kMaxConfigFileSize))
    return {false, too_large("would be", data.size(), kMaxConfigFileSize)};

  remove_leftovers(target);
  const bool replacing = existed && S_ISREG(old_st.st_mode);
  // A replaced file would leave its other names on the old bytes.
  if (replacing && (old_st.st_nlink > 1 || renaming_leaves_a_copy(target)))
    return write_in_place(target, data, 0, calls);

  std::string temp;
  const int fd = create_temp_beside(target, temp, calls);
  if (fd < 0) {
    const int create_err = errno;
    // A folder that takes no new file may still hold a writable file: rewrite that in place.
    if (replacing && (create_err == EACCES || create_err == EPERM))
      return write_in_place(target, data, create_err, calls);
    return failed(create_err);
  }
  // Gives up the temporary file; the lock goes with its last descriptor.
  const auto discard = [&] {
    ::unlink(temp.c_str());
    ::close(fd);
  };

  // The owner and group first, then the extended attributes (setting an access-control list
  // may clear the set-group-id bit), then the mode. What cannot be kept is kept by rewriting the
  // file in place instead.
  bool chowned = false;
  if (replacing) {
    struct stat temp_st {};
    if (::fstat(fd, &temp_st) != 0) {
      const int err = errno;
      discard();
      return failed(err);
    }
    chowned = temp_st.st_uid != old_st.st_uid || temp_st.st_gid != old_st.st_gid;
    if ((chowned && ::fchown(fd, old_st.st_uid, old_st.st_gid) != 0) || copy_attributes(target, fd) != 0) {
      discard();
      return write_in_place(target, data, 0, calls);
    }
  }
  int err = 0;
  if (existed) {
    // A file system that keeps no modes (FAT, exFAT) gives every file the same one, and may
    // refuse even a change to that one: nothing to keep then.
    struct stat temp_st {};
    if (::fstat(fd, &temp_st) != 0) err = errno;
    else if ((chowned || (temp_st.st_mode & 07777) != (old_st.st_mode & 07777)) &&
             ::fchmod(fd, old_st.st_mode & 07777) != 0)
      err = errno;
    if (replacing && (err == EPERM || err == ENOSYS || err == ENOTSUP)) {
      discard();
      return write_in_place(target, data, 0, calls);
    }
  }
  if (err == 0) err = write_all(fd, data, calls);
  if (err == 0 && calls.fsync(fd) != 0) err = errno;
  // Renamed while still locked, so that no other save takes it for a leftover.
  if (err == 0 && calls.rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    // A file that may not be replaced may still be written: in a sticky folder, or on a file
    // system that renames nothing over an existing file (fusefat: EEXIST) or refuses it otherwise.
    if (replacing) {
      discard();
      return write_in_place(target, data, err, calls);
    }
  }
  if (err != 0) {
    discard();
    return failed(err);
  }
  ::close(fd);  // the bytes are on the disk already: fsync said so
  return {true, {}};
}

ReadResult read_text_lines(const std::string& path) {
  FileCalls system;
  return read_text_lines(path, system);
}

ReadResult read_text_lines(const std::string& path, FileCalls& calls) {
  ReadResult result;
  FileBytes file = read_file_bytes(path, std::numeric_limits<off_t>::max(), calls);
  if (!file.ok) {
    result.error = std::move(file.error);
    return result;
  }
  try {
    for (TextLines lines(file.bytes); !lines.atendofstream();) result.lines.emplace_back(lines.readline());
  } catch (const std::bad_alloc&) {
    std::vector<std::string>().swap(result.lines);
    result.error = reason(ENOMEM);
    return result;
  }
  result.ok = true;
  return result;
}

FileBytes read_file_bytes(const std::string& path, off_t max_size) {
  FileCalls system;
  return read_file_bytes(path, max_size, system);
}

FileBytes read_file_bytes(const std::string& path, off_t max_size, FileCalls& calls) {
  FileBytes result;
  const int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    result.error = reason(errno);
    return result;
  }
  struct stat st {};
  int err = ::fstat(fd, &st) != 0 ? errno : 0;
  if (err == 0 && !S_ISREG(st.st_mode)) {
    result.error = S_ISDIR(st.st_mode) ? reason(EISDIR) : "Not a regular file";
  } else if (err == 0 && st.st_size > max_size) {
    result.error = too_large("is", static_cast<std::uint64_t>(st.st_size), max_size);
  } else if (err == 0) {
    err = read_all(fd, result.bytes, calls, max_size);
    // It grew while it was read.
    if (err == EFBIG) result.error = too_large("is", result.bytes.size(), max_size);
  }
  ::close(fd);
  if (err != 0 && result.error.empty()) result.error = reason(err);
  if (!result.error.empty()) {
    std::string().swap(result.bytes);
    return result;
  }
  result.ok = true;
  return result;
}

std::string_view TextLines::readline() {
  if (rest_.empty()) return rest_;
  // The first CR or LF: the LF found first bounds the search for a CR before it.
  const char* begin = rest_.data();
  const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest_.size()));
  const std::size_t limit = lf ? static_cast<std::size_t>(lf - begin) : rest_.size();
  const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', limit));
  const std::size_t end = cr ? static_cast<std::size_t>(cr - begin) : limit;
  const std::string_view line = rest_.substr(0, end);
  std::size_t next = end;
  if (next < rest_.size()) next += rest_.compare(next, 2, "\r\n") == 0 ? 2 : 1;
  rest_.remove_prefix(next);
  return line;
}

std::string_view script_text(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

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
