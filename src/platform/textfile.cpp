#include "platform/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::platform {

namespace {

std::string reason(int err) { return std::strerror(err); }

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

// Opens a new, uniquely named file beside the target; -1 with errno set on failure.
int create_temp_beside(const std::string& target, std::string& temp_path) {
  std::random_device rd;
  const std::string stem = folder_part(target) + "/." + name_part(target) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(rd()));
    temp_path = stem + suffix;
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool write_all(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void TextFileWriter::writeline(std::string_view line) { lines_.emplace_back(line); }

namespace {

WriteResult write_in_place(const std::string& target, const std::string& data, int create_err) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return {false, reason(create_err)};
  int err = 0;
  if (::ftruncate(fd, 0) != 0) err = errno;
  if (err == 0 && !write_all(fd, data)) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err == 0 ? WriteResult{true, {}} : WriteResult{false, reason(err)};
}

}  // namespace

WriteResult TextFileWriter::commit(const std::string& path) const {
  if (path.empty()) return {false, reason(ENOENT)};

  // Replace the file a link points to, not the link.
  std::string target = path;
  struct stat link_st {};
  if (::lstat(path.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }

  struct stat old_st {};
  const bool existed = ::stat(target.c_str(), &old_st) == 0;
  if (existed && S_ISDIR(old_st.st_mode)) return {false, reason(EISDIR)};

  std::string data;
  for (const auto& line : lines_) {
    data += line;
    data += "\r\n";
  }

  std::string temp;
  const int fd = create_temp_beside(target, temp);
  if (fd < 0) {
    const int create_err = errno;
    // A folder that takes no new file may still hold a writable file: write that in place.
    if (existed && S_ISREG(old_st.st_mode) && (create_err == EACCES || create_err == EPERM))
      return write_in_place(target, data, create_err);
    return {false, reason(create_err)};
  }

  int err = 0;
  if (existed && ::fchmod(fd, old_st.st_mode & 07777) != 0) err = errno;
  if (err == 0 && !write_all(fd, data)) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return {false, reason(err)};
  }
  return {true, {}};
}

ReadResult read_text_lines(const std::string& path) {
  ReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = reason(errno);
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);

  std::size_t start = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i] != '\n' && data[i] != '\r') continue;
    result.lines.emplace_back(data, start, i - start);
    if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < data.size()) result.lines.emplace_back(data, start);
  result.ok = true;
  return result;
}

bool fileexists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace vh::platform
