#pragma once
// Drives (mounted file systems) and folder listings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vh::platform {

struct Drive {
  std::string mount_point;
  std::string name;  // display text
};

class DriveTable {
 public:
  virtual ~DriveTable() = default;
  virtual std::vector<Drive> drives() const = 0;
  // A drive is ready when it is mounted and its mount point can be read.
  virtual bool is_ready(const std::string& mount_point) const = 0;
  // Bytes the user may still write on the file system that holds path (a folder or a mount
  // point); 0 for a read-only or unreadable one.
  virtual std::uint64_t available_space(const std::string& path) const = 0;
};

// The mount point of the drive holding path: the longest mount point that is a prefix of it,
// compared by whole path components; "" when none is.
std::string drive_of_path(const DriveTable& table, std::string_view path);

// The mount table of the running system: every file system a user can hold files on (disks,
// network shares, tmpfs, ramfs, overlay, ...). Pseudo file systems (proc, sysfs, cgroup,
// devtmpfs, squashfs images and the like) and anything mounted under /proc or /sys are left
// out, "/" is always listed; "/" comes first, the rest sorted by mount point. The table is read
// anew by every call to drives(); a mount point that is no longer in it is not ready.
class SystemDriveTable : public DriveTable {
 public:
  explicit SystemDriveTable(std::string mounts_file = "/proc/self/mounts");
  std::vector<Drive> drives() const override;
  bool is_ready(const std::string& mount_point) const override;
  std::uint64_t available_space(const std::string& path) const override;

 private:
  std::string mounts_file_;
};

// Names of the folders in path, without "." and "..", hidden (dot) folders left out; sorted
// ignoring letter case. Empty when path cannot be read.
std::vector<std::string> list_subfolders(const std::string& path);

// Names of the regular files in path that match pattern ("*" any run, "?" any one character,
// letter case ignored), sorted ignoring letter case. Empty when path cannot be read.
std::vector<std::string> list_files(const std::string& path, std::string_view pattern);

// True for pattern matches as list_files uses them.
bool matches_pattern(std::string_view name, std::string_view pattern);

// The device number of the file system that holds path (links followed); 0 when it cannot be
// read. An unmounted drive's empty mount point folder has the number of the drive above it.
std::uint64_t device_of(const std::string& path);

// True only for an existing folder (a link to one counts).
bool folder_exists(const std::string& path);

// The process's working folder, or "" when it cannot be read.
std::string current_folder();

}  // namespace vh::platform
