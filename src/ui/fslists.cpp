/*
 * Drive, folder and file lists over the file system. The drive list reads through its drive table.
 * The folder and file lists use their table when one is set, and otherwise call the platform
 * directly. Each calls changed() to tell the view before it raises its own event. When the user
 * picks the entry that is already current, the list is read anew and the "again" event is raised
 * instead of a change.
 */
#include "ui/fslists.h"

namespace vh::ui {

std::string join_path(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // join_path("/home", "a") gives "/home/a", and join_path("/", "a") gives "/a".
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void DriveList::set_drive_table(const platform::DriveTable& table) {
  table_ = &table;
  drives_ = table.drives();
  changed();
}

int DriveList::list_index() const {
  for (size_t i = 0; i < drives_.size(); ++i)
    if (drives_[i].mount_point == drive_) return static_cast<int>(i);
  return -1;
}

void DriveList::set_drive(const std::string& path) {
  // Without a table no drive is known and nothing happens; an empty result is skipped by move_to.
  if (table_) move_to(platform::drive_of_place(*table_, path));
}

void DriveList::user_choose(int index) {
  if (index < 0 || index >= static_cast<int>(drives_.size())) return;
  const std::string& mount_point = drives_[static_cast<size_t>(index)].mount_point;
  // Another drive is a move; the current drive rereads the drive table and raises on_chosen_again,
  // not on_change.
  if (mount_point != drive_) return move_to(mount_point);
  drives_ = table_->drives();
  changed();
  if (on_chosen_again) on_chosen_again();
}

void DriveList::move_to(const std::string& mount_point) {
  // An empty mount point or the current one changes nothing and raises no Change.
  if (mount_point.empty() || mount_point == drive_) return;
  drive_ = mount_point;
  drives_ = table_->drives();
  changed();
  if (on_change) on_change();
}

bool DriveList::ready() const { return table_ && !drive_.empty() && table_->is_ready(drive_); }

bool FolderList::set_path(const std::string& path) {
  // Only an absolute path to an existing folder is taken. Trailing slashes are removed except on
  // the root, so "/a/b/" and "/a/b" are one path.
  if (path.empty() || path[0] != '/' || !(table_ ? table_->folder_exists(path) : platform::folder_exists(path)))
    return false;
  std::string clean = path;
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  // The same folder after cleaning returns true without rereading or raising Change.
  if (clean == path_) return true;
  path_ = clean;
  refresh();
  if (on_change) on_change();
  return true;
}

void FolderList::refresh() {
  entries_.clear();
  // The chain from the root down to the folder.
  entries_.push_back({"/", "/", 0});
  size_t pos = 1;
  int depth = 1;
  // For "/a/b" this adds "/a" as "a" at depth 1 and "/a/b" as "b" at depth 2, after the root at 0,
  // and the subfolders follow at depth 3. For "/" the loop adds nothing and the subfolders sit at
  // depth 1.
  while (pos < path_.size()) {
    const size_t end = std::min(path_.find('/', pos), path_.size());
    entries_.push_back({path_.substr(0, end), path_.substr(pos, end - pos), depth++});
    pos = end + 1;
  }
  for (const auto& name : table_ ? table_->subfolders(path_) : platform::list_subfolders(path_))
    entries_.push_back({join_path(path_, name), name, depth});
  changed();
}

void FolderList::user_open(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const std::string& path = entries_[static_cast<size_t>(index)].path;
  if (path != path_) {
    set_path(path);
    return;
  }
  // Read anew: another medium may hold it now.
  refresh();
  if (on_opened_again) on_opened_again();
}

void FileList::set_path(const std::string& path) {
  path_ = path;
  refresh();
}

void FileList::set_pattern(std::string pattern) {
  pattern_ = std::move(pattern);
  refresh();
}

void FileList::refresh() {
  items_.clear();
  // Without a folder the list stays empty; each refresh clears the selection without raising
  // Click.
  if (!path_.empty()) items_ = table_ ? table_->files(path_, pattern_) : platform::list_files(path_, pattern_);
  list_index_ = -1;
  changed();
}

void FileList::set_list_index(int index) {
  // -1 clears the selection; an index out of range, or the one already selected, is ignored, so
  // Click fires only on a real change.
  if (index < -1 || index >= list_count() || index == list_index_) return;
  list_index_ = index;
  changed();
  if (on_click) on_click();
}

}  // namespace vh::ui
