#include "platform/drives.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <memory>
#include <sstream>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vh::platform {

namespace {

// File system types that hold no user files.
constexpr std::string_view kPseudoTypes[] = {
    "autofs",     "binfmt_misc",     "bpf",           "cgroup",      "cgroup2",
    "configfs",   "debugfs",         "devpts",        "devtmpfs",    "efivarfs",
    "fusectl",    "fuse.gvfsd-fuse", "fuse.lxcfs",    "fuse.portal", "fuse.snapfuse",
    "hugetlbfs",  "mqueue",          "nfsd",          "nsfs",        "proc",
    "pstore",     "rpc_pipefs",      "securityfs",    "selinuxfs",   "squashfs",
    "sysfs",      "tracefs",
};

// The kernel's own trees; whatever is mounted in them (a tmpfs for cgroups) holds no user files.
constexpr std::string_view kKernelTrees[] = {"/proc", "/sys"};

bool in_kernel_tree(std::string_view mount_point) {
  for (std::string_view tree : kKernelTrees)
    if (mount_point.substr(0, tree.size()) == tree &&
        (mount_point.size() == tree.size() || mount_point[tree.size()] == '/'))
      return true;
  return false;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool less_ignoring_case(const std::string& a, const std::string& b) {
  const auto n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = lower(a[i]), y = lower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;  // stable order for names that differ only in case
}

// Names that start with a dot stand after the others, so that they do not push them down.
bool listed_before(const std::string& a, const std::string& b) {
  const bool a_dot = a.front() == '.', b_dot = b.front() == '.';
  if (a_dot != b_dot) return b_dot;
  return less_ignoring_case(a, b);
}

// Mount table fields escape blank, tab, newline and backslash as \ooo.
std::string unescape_mount_field(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() &&
        field[i + 1] >= '0' && field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
        field[i + 3] >= '0' && field[i + 3] <= '7') {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::string_view strip_trailing_slashes(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return p;
}

bool is_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder itself, not a link to one.
bool is_real_folder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_user_name(const std::string& name) {
  struct passwd entry {}, *found = nullptr;
  char buffer[4096];
  return ::getpwnam_r(name.c_str(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr;
}

bool is_pseudo_type(std::string_view type) {
  return std::find(std::begin(kPseudoTypes), std::end(kPseudoTypes), type) != std::end(kPseudoTypes);
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// Entry names of a folder with "." and ".." left out.
template <typename Keep>
std::vector<std::string> list_entries(const std::string& path, Keep keep) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir.get())) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (keep(name, e->d_type)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), listed_before);
  return names;
}

}  // namespace

std::string drive_of_path(const DriveTable& table, std::string_view path) {
  std::string best;
  std::size_t best_len = 0;
  bool found = false;
  for (const Drive& d : table.drives()) {
    const std::string_view mp = strip_trailing_slashes(d.mount_point);
    if (mp.empty()) continue;
    bool prefix = false;
    if (mp == "/") {
      prefix = !path.empty() && path.front() == '/';
    } else {
      prefix = path.substr(0, mp.size()) == mp &&
               (path.size() == mp.size() || path[mp.size()] == '/');
    }
    if (prefix && (!found || mp.size() > best_len)) {
      best = d.mount_point;
      best_len = mp.size();
      found = true;
    }
  }
  return best;
}

std::string real_place(std::string_view path) {
  constexpr int kMaxLinks = 40;
  if (path.empty()) return {};
  std::vector<std::string> todo;  // the parts still to take, the next one last
  const auto push_parts = [&](std::string_view p) {
    const std::size_t before = todo.size();
    std::size_t start = 0;
    while (start <= p.size()) {
      const std::size_t end = std::min(p.find('/', start), p.size());
      if (end > start) todo.emplace_back(p.substr(start, end - start));
      start = end + 1;
    }
    std::reverse(todo.begin() + static_cast<std::ptrdiff_t>(before), todo.end());
  };
  push_parts(path);
  if (path.front() != '/') {
    const std::string here = current_folder();
    if (here.empty()) return {};
    push_parts(here);
  }

  std::string done = "/";
  bool looking = true;  // false from the first part that cannot be looked up
  int links = 0;
  while (!todo.empty()) {
    const std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      const auto slash = done.rfind('/');
      done.erase(slash == 0 ? 1 : slash);
      continue;
    }
    std::string next = join(done, part);
    struct stat st {};
    if (looking && (::lstat(next.c_str(), &st) != 0 || S_ISLNK(st.st_mode))) {
      char to[PATH_MAX];
      const ssize_t n = !S_ISLNK(st.st_mode) || ++links > kMaxLinks ? -1 : ::readlink(next.c_str(), to, sizeof to);
      if (n > 0 && static_cast<std::size_t>(n) < sizeof to) {
        push_parts(std::string_view(to, static_cast<std::size_t>(n)));
        if (to[0] == '/') done = "/";
        continue;
      }
      looking = false;
    }
    done = std::move(next);
  }
  return done;
}

std::string drive_of_place(const DriveTable& table, std::string_view path) {
  return drive_of_path(table, real_place(path));
}

SystemDriveTable::SystemDriveTable(DriveSources sources) : sources_(std::move(sources)) {}

namespace {

// The mount point, device and type of each line of a mount table or of the table of file
// systems, unescaped; comment lines and lines of fewer fields are passed over.
template <typename Each>
void read_mount_lines(const std::string& file, Each each) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, mount_point, type;
    if (!(fields >> device >> mount_point >> type) || device.front() == '#') continue;
    each(unescape_mount_field(mount_point), unescape_mount_field(device), type);
  }
}

// The places in a media folder: its folders, but in a folder named after a user that folder's.
void media_places(const std::string& media, std::vector<std::string>& places) {
  for (const std::string& name : list_subfolders(media)) {
    const std::string folder = join(media, name);
    if (!is_real_folder(folder)) continue;
    if (!is_user_name(name)) {
      places.push_back(folder);
      continue;
    }
    for (const std::string& medium : list_subfolders(folder))
      if (is_real_folder(join(folder, medium))) places.push_back(join(folder, medium));
  }
}

}  // namespace

std::vector<Drive> SystemDriveTable::drives() const {
  std::vector<Drive> list;
  std::vector<std::string> mounted;  // every mount point, pseudo file systems' too
  bool have_root = false;
  read_mount_lines(sources_.mounts, [&](const std::string& mount_point, const std::string& device,
                                        const std::string& type) {
    mounted.push_back(mount_point);
    if (mount_point == "/") {
      have_root = true;
    } else if (is_pseudo_type(type) || in_kernel_tree(mount_point) || !is_folder(mount_point)) {
      return;  // bind-mounted files show up in the table too
    }
    const auto slash = device.rfind('/');
    const std::string label = slash == std::string::npos ? device : device.substr(slash + 1);
    Drive d{mount_point, label.empty() ? mount_point : mount_point + " [" + label + "]"};
    // A later mount on the same point hides the earlier one.
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const Drive& x) { return x.mount_point == mount_point; });
    if (same != list.end()) *same = d;
    else list.push_back(d);
  });
  if (!have_root) list.push_back({"/", "/"});

  // Places with nothing mounted on them; one with an automounter on it is mounted when used.
  std::vector<std::string> places;
  if (!sources_.fstab.empty())
    read_mount_lines(sources_.fstab, [&](const std::string& mount_point, const std::string&, const std::string& type) {
      if (mount_point.front() == '/' && type != "swap" && !is_pseudo_type(type)) places.push_back(mount_point);
    });
  for (const std::string& media : sources_.media) media_places(media, places);
  for (std::string& place : places) {
    place = real_place(place);
    if (place == "/" || in_kernel_tree(place) || !is_folder(place) ||
        std::find(mounted.begin(), mounted.end(), place) != mounted.end() ||
        std::any_of(list.begin(), list.end(), [&](const Drive& d) { return d.mount_point == place; }))
      continue;
    list.push_back({place, place, false});
  }

  std::sort(list.begin(), list.end(), [](const Drive& a, const Drive& b) {
    if ((a.mount_point == "/") != (b.mount_point == "/")) return a.mount_point == "/";
    return a.mount_point < b.mount_point;
  });
  return list;
}

bool SystemDriveTable::is_ready(const std::string& mount_point) const {
  // An unmounted drive often leaves its empty mount point folder behind.
  const std::vector<Drive> now = drives();
  if (std::none_of(now.begin(), now.end(), [&](const Drive& d) { return d.mounted && d.mount_point == mount_point; }))
    return false;
  std::unique_ptr<DIR, DirCloser> dir(::opendir(mount_point.c_str()));
  return dir != nullptr;
}

std::uint64_t SystemDriveTable::available_space(const std::string& path) const {
  struct statvfs vfs {};
  if (::statvfs(path.c_str(), &vfs) != 0) return 0;
  if (vfs.f_flag & ST_RDONLY) return 0;
  return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

std::vector<std::string> list_subfolders(const std::string& path) {
  return list_entries(path, [&](const std::string& name, unsigned char type) {
    if (type == DT_DIR) return true;
    if (type == DT_LNK || type == DT_UNKNOWN) return is_folder(join(path, name));
    return false;
  });
}

std::vector<std::string> list_files(const std::string& path, std::string_view pattern) {
  return list_entries(path, [&](const std::string& name, unsigned char type) {
    if (!matches_pattern(name, pattern)) return false;
    if (type == DT_REG) return true;
    if (type == DT_LNK || type == DT_UNKNOWN) return is_regular_file(join(path, name));
    return false;
  });
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point at the last "*".
  std::size_t n = 0, p = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::uint64_t device_of(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_dev) : 0;
}

bool folder_exists(const std::string& path) { return !path.empty() && is_folder(path); }

std::string current_folder() {
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  return cwd ? std::string(cwd.get()) : std::string();
}

}  // namespace vh::platform
