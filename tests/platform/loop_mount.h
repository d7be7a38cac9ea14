#pragma once
// File systems of a test's own: an image file made by mkfs and mounted at a folder by the
// kernel's driver or a FUSE driver. A guard process, started before anything is made and out of
// the test program's process group, unmounts the folder, detaches the image's loop devices and
// removes the image as soon as the test is done with it or the test program has ended, however
// it ended.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/guard_process.h"

namespace vh::test {

struct FileSystemKind {
  const char* name;    // as a test's trace shows it
  const char* driver;  // the kernel's file system type it needs ("fuse" for a FUSE driver)
  const char* mkfs;    // makes the file system in the image named after it
  const char* mount;   // mounts the image (or its loop device) named after it at the folder after that
  bool loop_device;    // the driver takes a block device only
  bool keeps_modes;    // false: every file has the same mode and owner
  bool keeps_xattrs;   // user extended attributes (and, where it keeps modes, access-control lists)
};

// Kernel drivers run where the kernel has them; the FUSE drivers are Debian's.
inline constexpr FileSystemKind kFileSystems[] = {
    {"ext4", "ext4", "mkfs.ext4 -q -F", "mount -t ext4 -o loop", false, true, true},
    {"vfat", "vfat", "mkfs.vfat", "mount -t vfat -o loop,umask=000,utf8", false, false, false},
    {"exFAT", "exfat", "mkfs.exfat", "mount -t exfat -o loop,umask=000", false, false, false},
    {"NTFS (ntfs3)", "ntfs3", "mkntfs -q -F -f", "mount -t ntfs3 -o loop,umask=000", false, false, false},
    {"FAT (fusefat)", "fuse", "mkfs.vfat", "fusefat -o rw+,allow_other", false, false, false},
    {"exFAT (exfat-fuse)", "fuse", "mkfs.exfat", "mount.exfat-fuse -o umask=000,allow_other", true, false, false},
    {"NTFS (ntfs-3g)", "fuse", "mkntfs -q -F -f", "ntfs-3g -o umask=000,allow_other", false, false, true},
};

// True when the running kernel has the file system type.
inline bool kernel_has(const std::string& type) {
  std::ifstream in("/proc/filesystems");
  std::string line;
  while (std::getline(in, line))
    if (line.substr(line.find('\t') + 1) == type) return true;
  return false;
}

inline bool is_mount_point(const std::string& folder) {
  struct stat here {}, above {};
  return ::stat(folder.c_str(), &here) == 0 && ::stat((folder + "/..").c_str(), &above) == 0 &&
         here.st_dev != above.st_dev;
}

// What a command prints; runs it through the shell.
inline std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

inline std::string shell_word(const std::string& path) { return "'" + path + "'"; }

class LoopMount {
 public:
  // Makes a file system of kind in image (size bytes) and mounts it at folder, which must exist.
  // error() tells why when it could not.
  LoopMount(const FileSystemKind& kind, std::string image, std::string folder, off_t size = off_t{32} << 20)
      : image_(std::move(image)), folder_(std::move(folder)) {
    start_guard();
    const int fd = ::open(image_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::ftruncate(fd, size) != 0) error_ = "the image cannot be made";
    if (fd >= 0) ::close(fd);
    if (error_.empty() && std::system((std::string(kind.mkfs) + " " + shell_word(image_) + " >/dev/null 2>&1").c_str()) != 0)
      error_ = std::string(kind.mkfs) + " failed";
    std::string source = image_;
    if (error_.empty() && kind.loop_device) {
      source = output_of("losetup --show -f " + shell_word(image_));
      while (!source.empty() && source.back() == '\n') source.pop_back();
      if (source.empty()) error_ = "no loop device";
    }
    if (error_.empty() &&
        std::system((std::string(kind.mount) + " " + shell_word(source) + " " + shell_word(folder_) + " >/dev/null 2>&1").c_str()) != 0)
      error_ = std::string(kind.mount) + " failed";
    // A FUSE driver may answer before the file system is there.
    for (int i = 0; error_.empty() && !is_mount_point(folder_); ++i) {
      if (i == 100) error_ = "not mounted after 5 s";
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  LoopMount(const LoopMount&) = delete;
  LoopMount& operator=(const LoopMount&) = delete;
  ~LoopMount() { unmount(); }

  const std::string& error() const { return error_; }
  // Unmounts and removes the image; returns once that is done.
  void unmount() { guard_.finish(); }

 private:
  void start_guard() {
    if (!guard_.start([this] {
          GuardProcess::wait_for_the_test();
          clean_up(image_, folder_);
        }))
      error_ = "no guard";
  }

  static void clean_up(const std::string& image, const std::string& folder) {
    for (int i = 0; i < 10 && is_mount_point(folder); ++i)
      if (::umount2(folder.c_str(), 0) != 0) {
        if (errno != EBUSY) ::umount2(folder.c_str(), MNT_DETACH);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    // "/dev/loop3: [2049]:1234 (/tmp/x/image)"
    std::istringstream attached(output_of("losetup -j " + shell_word(image)));
    for (std::string line; std::getline(attached, line);)
      if (const auto colon = line.find(':'); colon != std::string::npos)
        std::system(("losetup -d " + line.substr(0, colon) + " >/dev/null 2>&1").c_str());
    ::unlink(image.c_str());
  }

  std::string image_, folder_, error_;
  GuardProcess guard_;
};

}  // namespace vh::test
