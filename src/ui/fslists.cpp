#include "ui/fslists.h"

#include "platform/codepage.h"

namespace vh::ui {

std::string join_path(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void DriveList::set_drive_table(const platform::DriveTable& table) {
  table_ = &table;
  drives_.clear();
  for (const auto& d : table.drives()) drives_.push_back({platform::model_path(d.mount_point), platform::model_path(d.name)});
  changed();
}

int DriveList::list_index() const {
  for (size_t i = 0; i < drives_.size(); ++i)
    if (drives_[i].mount_point == drive_) return static_cast<int>(i);
  return -1;
}

void DriveList::set_drive(const std::string& path) {
  if (!table_) return;
  const std::string mount = platform::model_path(platform::drive_of_path(*table_, platform::fs_path(path)));
  if (mount.empty() || mount == drive_) return;
  drive_ = mount;
  changed();
  if (on_change) on_change();
}

void DriveList::user_choose(int index) {
  if (index < 0 || index >= static_cast<int>(drives_.size())) return;
  set_drive(drives_[static_cast<size_t>(index)].mount_point);
}

bool DriveList::ready() const { return table_ && !drive_.empty() && table_->is_ready(platform::fs_path(drive_)); }

std::uint64_t DriveList::available_space() const {
  return table_ && !drive_.empty() ? table_->available_space(platform::fs_path(drive_)) : 0;
}

bool FolderList::set_path(const std::string& path) {
  if (path.empty() || path[0] != '/' || !platform::folder_exists(platform::fs_path(path))) return false;
  std::string clean = path;
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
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
  while (pos < path_.size()) {
    const size_t end = std::min(path_.find('/', pos), path_.size());
    entries_.push_back({path_.substr(0, end), path_.substr(pos, end - pos), depth++});
    pos = end + 1;
  }
  for (const auto& fs_name : platform::list_subfolders(platform::fs_path(path_))) {
    const std::string name = platform::model_path(fs_name);
    entries_.push_back({join_path(path_, name), name, depth});
  }
  changed();
}

void FolderList::user_open(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  set_path(entries_[static_cast<size_t>(index)].path);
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
  if (!path_.empty())
    for (const auto& name : platform::list_files(platform::fs_path(path_), pattern_)) items_.push_back(platform::model_path(name));
  list_index_ = -1;
  changed();
}

void FileList::set_list_index(int index) {
  if (index < -1 || index >= list_count() || index == list_index_) return;
  list_index_ = index;
  changed();
  if (on_click) on_click();
}

}  // namespace vh::ui
