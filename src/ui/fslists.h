#pragma once
// Drive, folder and file lists over the platform's file system. Paths, folder and file names
// are the file system's own bytes, whatever they are; the view decodes them for display.
#include <string>
#include <vector>

#include "platform/drives.h"
#include "ui/lists.h"

namespace vh::ui {

// The mounted drives; the current drive is a mount point. Changing it raises Change. The list
// is read anew from the table whenever the drive changes.
class DriveList : public Control {
 public:
  Kind kind() const override { return Kind::DriveList; }
  void set_drive_table(const platform::DriveTable& table);
  const std::vector<platform::Drive>& drives() const { return drives_; }
  const std::string& drive() const { return drive_; }
  int list_index() const;
  // Moves to the drive holding the place path names (a mount point or any path on it, links
  // followed).
  void set_drive(const std::string& path);
  // Moves to the listed drive, also one that has gone from the table since the list was read.
  void user_choose(int index);
  // The current drive is in the table and can be read.
  bool ready() const;
  std::function<void()> on_change;
  // The user chose the current drive again, which is no change: the list is read anew.
  std::function<void()> on_chosen_again;

 private:
  void move_to(const std::string& mount_point);

  const platform::DriveTable* table_ = nullptr;
  std::vector<platform::Drive> drives_;
  std::string drive_;
};

// A folder and its subfolders; shows the path from the root down, then the subfolders.
class FolderList : public Control {
 public:
  struct Entry {
    std::string path;
    std::string caption;
    int depth;
  };
  Kind kind() const override { return Kind::FolderList; }
  // Where the folders are read; without a table, from the system directly.
  void set_drive_table(const platform::DriveTable& table) { table_ = &table; }
  const std::string& path() const { return path_; }
  // Moves to an existing folder and raises Change; false (nothing changes) for anything else.
  bool set_path(const std::string& path);
  const std::vector<Entry>& entries() const { return entries_; }
  void refresh();
  // The user opens an entry (double-click or Enter).
  void user_open(int index);
  std::function<void()> on_change;
  // The user opened the open folder again, which is no change: it is read anew.
  std::function<void()> on_opened_again;

 private:
  const platform::DriveTable* table_ = nullptr;
  std::string path_;
  std::vector<Entry> entries_;
};

// The files of a folder that match a pattern.
class FileList : public ItemList {
 public:
  Kind kind() const override { return Kind::FileList; }
  // Where the files are read; without a table, from the system directly.
  void set_drive_table(const platform::DriveTable& table) { table_ = &table; }
  const std::string& path() const { return path_; }
  void set_path(const std::string& path);  // reads the folder anew, nothing chosen
  const std::string& pattern() const { return pattern_; }
  void set_pattern(std::string pattern);
  const std::string& filename() const { return item(list_index_); }
  void set_list_index(int index);  // raises Click when the position changes
  void user_choose(int index) { set_list_index(index); }
  void refresh();

 private:
  const platform::DriveTable* table_ = nullptr;
  std::string path_;
  std::string pattern_ = "*.*";
};

// Joins a folder and a name with one "/".
std::string join_path(const std::string& folder, const std::string& name);

}  // namespace vh::ui
