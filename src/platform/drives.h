#pragma once
// Drives (mounted file systems) and folder listings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mount_watch.h"
#include "platform/textfile.h"

namespace vh::platform {

struct Drive {
  std::string mount_point;
  std::string name;  // display text
  bool mounted = true;  // false: a drive's place with nothing mounted on it now
};

// The drives and what the file dialogs read and write on them. The calls below are the system's
// own here; the system's table gives up on one that a mount does not answer within about a second
// and gives what an absent folder or file gives.
class DriveTable {
 public:
  virtual ~DriveTable() = default;
  virtual std::vector<Drive> drives() const = 0;
  // A drive is ready when it is mounted and its mount point can be read.
  virtual bool is_ready(const std::string& mount_point) const = 0;
  // Bytes the user may still write on the file system that holds path (a folder or a mount
  // point); 0 for a read-only or unreadable one.
  virtual std::uint64_t available_space(const std::string& path) const = 0;

  // As list_subfolders, list_files, folder_exists, fileexists, device_of and real_place.
  virtual std::vector<std::string> subfolders(const std::string& path) const;
  virtual std::vector<std::string> files(const std::string& path, std::string_view pattern) const;
  virtual bool folder_exists(const std::string& path) const;
  virtual bool file_exists(const std::string& path) const;
  virtual std::uint64_t device_of(const std::string& path) const;
  virtual std::string real_place(std::string_view path) const;
  // Writes the file's lines at path (TextFileWriter::commit).
  virtual WriteResult save(const TextFileWriter& file, const std::string& path) const;
};

// The mount point of the drive holding path: the longest mount point that is a prefix of it,
// compared by whole path components; "" when none is.
std::string drive_of_path(const DriveTable& table, std::string_view path);

// What path names as the system takes it, where a file written to path lands: every link
// followed (a last one too, also when what it names does not exist yet), "." dropped and ".."
// going up from where the links have led. A relative path is taken from the working folder.
// From the first part that cannot be looked up (it does not exist, or the links go round) the
// parts are added as they stand. "" for "" or a working folder that cannot be read.
std::string real_place(std::string_view path);

// real_place with each part told to touch before it is looked up; from a part touch leaves
// alone the parts are added as they stand.
std::string real_place(Touch& touch, std::string_view path);

// The drive holding the place path names: drive_of_path of its real_place (the table's).
std::string drive_of_place(const DriveTable& table, std::string_view path);

// Where the system tells of its drives: the mount table, the table of file systems it mounts
// ("" for none) and the folders removable media are mounted in.
struct DriveSources {
  std::string mounts = "/proc/self/mounts";
  std::string fstab = "/etc/fstab";
  std::vector<std::string> media = {"/media", "/run/media"};
};

// The drives of the running system: every mounted file system a user can hold files on (disks,
// network shares, tmpfs, ramfs, overlay, ...), and every drive's place with nothing mounted on
// it now, which is a drive that is not ready: a mount point of the table of file systems, and a
// medium's folder in a media folder (there, a folder named after a user holds that user's
// media), named as real_place names it, as the mount table names mount points. Pseudo file
// systems (proc, sysfs, cgroup, devtmpfs, squashfs images and the like) and anything under
// /proc or /sys are left out, "/" is always listed; "/" comes first, the rest sorted by mount
// point. The tables are read anew by every call to drives(); a mount point that
// is no longer in the mount table is not ready.
// No mounted file system is asked about its own root while the list is made: what a mount point
// is (a folder, or a file bind-mounted on a file) is read from the folder that holds it.
// Every call that asks a file system runs in a MountWatch helper: one on a mount that does not
// answer within about a second fails as for a drive that is not there (not ready, no space, no
// folder, an empty list, nothing written), and calls on that mount fail at once until it has
// answered the call given up on.
class SystemDriveTable : public DriveTable {
 public:
  explicit SystemDriveTable(DriveSources sources = {});
  std::vector<Drive> drives() const override;
  bool is_ready(const std::string& mount_point) const override;
  std::uint64_t available_space(const std::string& path) const override;
  std::vector<std::string> subfolders(const std::string& path) const override;
  std::vector<std::string> files(const std::string& path, std::string_view pattern) const override;
  bool folder_exists(const std::string& path) const override;
  bool file_exists(const std::string& path) const override;
  std::uint64_t device_of(const std::string& path) const override;
  std::string real_place(std::string_view path) const override;
  WriteResult save(const TextFileWriter& file, const std::string& path) const override;
  // The mount points that have not answered yet.
  std::vector<std::string> not_answering() const { return watch_.not_answering(); }

 private:
  std::optional<Answer> ask(const Request& request, const std::string& place, bool again = false) const {
    return watch_.ask(request, place, again);
  }
  // Every mount point of the mount table, read anew.
  const std::vector<std::string>& mount_points() const;

  DriveSources sources_;
  mutable std::string points_text_;
  mutable std::vector<std::string> points_;
  // The list made last, from the tables' texts, when every look at the folders was answered.
  mutable bool listed_ = false;
  mutable std::string list_tables_;
  mutable std::vector<Drive> list_;
  mutable MountWatch watch_;
};

// Every mount point of a mount table, as unescaped; none for a table that cannot be read.
std::vector<std::string> read_mount_points(const std::string& mount_table = "/proc/self/mounts");

// Names of the folders in path, without "." and ".."; sorted ignoring letter case, names that
// start with a dot after the others. Empty when path cannot be read.
std::vector<std::string> list_subfolders(const std::string& path);

// Names of the regular files in path that match pattern ("*" any run, "?" any one character,
// letter case ignored), sorted as list_subfolders sorts. Empty when path cannot be read.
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
