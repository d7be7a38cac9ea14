#include "platform/drives.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <memory>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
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

bool is_user_name(const std::string& name) {
  struct passwd entry {}, *found = nullptr;
  char buffer[4096];
  return ::getpwnam_r(name.c_str(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr;
}

bool is_pseudo_type(std::string_view type) {
  return std::find(std::begin(kPseudoTypes), std::end(kPseudoTypes), type) != std::end(kPseudoTypes);
}

std::string join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// The system's answer about path, asked only where touch allows it; follow: links followed.
bool status_of(Touch& touch, const std::string& path, struct stat& st, bool follow) {
  if (path.empty() || !touch.may(path)) return false;
  return (follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0;
}

bool is_folder(Touch& touch, const std::string& path) {
  struct stat st {};
  return status_of(touch, path, st, true) && S_ISDIR(st.st_mode);
}

// A folder itself, not a link to one.
bool is_real_folder(Touch& touch, const std::string& path) {
  struct stat st {};
  return touch.known_folder(path) || (status_of(touch, path, st, false) && S_ISDIR(st.st_mode));
}

bool is_regular_file(Touch& touch, const std::string& path) {
  struct stat st {};
  return status_of(touch, path, st, true) && S_ISREG(st.st_mode);
}

std::string place_of(Touch& touch, std::string_view path) {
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
    // A mount point is a folder, never a link.
    if (looking && !touch.known_folder(next) && (!status_of(touch, next, st, false) || S_ISLNK(st.st_mode))) {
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

// Entry names of a folder with "." and ".." left out.
template <typename Keep>
std::vector<std::string> list_entries(Touch& touch, const std::string& path, Keep keep) {
  std::vector<std::string> names;
  if (!touch.may(path)) return names;
  std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir.get())) {
    touch.step();
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (keep(name, e->d_type)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), listed_before);
  return names;
}

// What a link, or an entry of a file system that keeps no types in its folders, stands for.
bool entry_is(Touch& touch, const std::string& folder, const std::string& name, unsigned char type, mode_t kind) {
  struct stat st {};
  const std::string place = type == DT_LNK || type == DT_UNKNOWN ? place_of(touch, join(folder, name)) : std::string();
  return !place.empty() && status_of(touch, place, st, true) && (st.st_mode & S_IFMT) == kind;
}

std::vector<std::string> subfolders(Touch& touch, const std::string& path) {
  return list_entries(touch, path, [&](const std::string& name, unsigned char type) {
    return type == DT_DIR || entry_is(touch, path, name, type, S_IFDIR);
  });
}

std::vector<std::string> files(Touch& touch, const std::string& path, std::string_view pattern) {
  return list_entries(touch, path, [&](const std::string& name, unsigned char type) {
    if (!matches_pattern(name, pattern)) return false;
    return type == DT_REG || entry_is(touch, path, name, type, S_IFREG);
  });
}

std::uint64_t device_of(Touch& touch, const std::string& path) {
  struct stat st {};
  return status_of(touch, path, st, true) ? static_cast<std::uint64_t>(st.st_dev) : 0;
}

std::uint64_t available_space(Touch& touch, const std::string& path) {
  struct statvfs vfs {};
  if (!touch.may(path) || ::statvfs(path.c_str(), &vfs) != 0) return 0;
  if (vfs.f_flag & ST_RDONLY) return 0;
  return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

bool readable(Touch& touch, const std::string& path) {
  if (!touch.may(path)) return false;
  std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
  return dir != nullptr;
}

// The system's calls of a save, each a step; once nobody waits for the save it starts nothing
// and renames nothing, so that the file is left as it was.
class WatchedCalls : public FileCalls {
 public:
  explicit WatchedCalls(Touch& touch) : touch_(touch) {}
  int open(const char* path, int flags, mode_t mode) override {
    if (touch_.given_up()) return refuse();
    return stepped(FileCalls::open(path, flags, mode));
  }
  ssize_t read(int fd, void* buffer, size_t size) override { return stepped(FileCalls::read(fd, buffer, size)); }
  ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) override {
    return stepped(FileCalls::pwrite(fd, data, size, offset));
  }
  int fallocate(int fd, off_t length) override { return stepped(FileCalls::fallocate(fd, length)); }
  int ftruncate(int fd, off_t length) override { return stepped(FileCalls::ftruncate(fd, length)); }
  int fsync(int fd) override { return stepped(FileCalls::fsync(fd)); }
  int rename(const char* from, const char* to) override {
    if (touch_.given_up()) return refuse();
    return FileCalls::rename(from, to);
  }

 private:
  static int refuse() {
    errno = ECANCELED;
    return -1;
  }
  template <typename T>
  T stepped(T result) {
    const int err = errno;
    touch_.step();
    errno = err;
    return result;
  }
  Touch& touch_;
};

// The mount points a request names (joined by NUL bytes), known to be folders without asking.
class KnownMountPoints : public Touch {
 public:
  KnownMountPoints(Touch& touch, const std::string& joined) : touch_(touch) {
    for (std::size_t at = 0; at < joined.size();) {
      const std::size_t end = joined.find('\0', at);
      points_.push_back(joined.substr(at, end - at));
      at = end + 1;
    }
  }
  bool may(const std::string& path) override { return touch_.may(path); }
  void step() override { touch_.step(); }
  bool given_up() const override { return touch_.given_up(); }
  bool known_folder(const std::string& path) const override {
    return std::find(points_.begin(), points_.end(), path) != points_.end();
  }

 private:
  Touch& touch_;
  std::vector<std::string> points_;
};

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += part + '\0';
  return out;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// For each mount point after the first two parts of the request: "0" when the folder that holds
// it lists it as something else than a folder, or not at all; "" when that folder is not read
// (a mount point itself, or on a mount that does not answer). No mounted file system is asked
// about its own root.
Answer kinds_of_mount_points(const Request& request, Touch& touch) {
  KnownMountPoints known(touch, request[1]);
  Answer kinds;
  std::string folder;
  std::vector<std::pair<std::string, unsigned char>> entries;
  bool read = false;
  for (std::size_t i = 2; i < request.size(); ++i) {
    const std::string& point = request[i];
    if (i == 2 || folder_of(point) != folder) {
      folder = folder_of(point);
      entries.clear();
      read = (folder == "/" || !known.known_folder(folder)) && touch.may(folder);
      std::unique_ptr<DIR, DirCloser> dir(read ? ::opendir(folder.c_str()) : nullptr);
      read = dir != nullptr;
      if (dir)
        while (const dirent* e = ::readdir(dir.get())) {
          touch.step();
          entries.emplace_back(e->d_name, e->d_type);
        }
    }
    const std::string name = point.substr(point.rfind('/') + 1);
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
    if (!read) kinds.emplace_back();
    else kinds.emplace_back(it == entries.end() || (it->second != DT_DIR && it->second != DT_UNKNOWN) ? "0" : "1");
  }
  return kinds;
}

// For each place after the first two parts of the request ("L" and a medium's folder, which
// must be a folder itself; "P" and a place of the table of file systems): the place as
// real_place names it when it is a folder, else "". A mount point is taken as a folder unasked.
Answer places_named(const Request& request, Touch& touch) {
  KnownMountPoints known(touch, request[1]);
  Answer places;
  for (std::size_t i = 2; i < request.size(); ++i) {
    const std::string& item = request[i];
    const std::string path = item.substr(1);
    if (item.empty() || (item.front() == 'L' && !is_real_folder(known, path))) {
      places.emplace_back();
      continue;
    }
    const std::string place = place_of(known, path);
    places.push_back(known.known_folder(place) || is_folder(known, place) ? place : std::string());
  }
  return places;
}

// Runs a request in the helper: the operation's name, then its arguments.
Answer answer_request(const Request& request, Touch& touch) {
  if (request.empty()) return {};
  const std::string& op = request[0];
  const auto arg = [&](std::size_t i) -> const std::string& {
    static const std::string none;
    return i < request.size() ? request[i] : none;
  };
  const auto yes = [](bool b) { return Answer{b ? "1" : ""}; };
  if (op == "subfolders") return subfolders(touch, arg(1));
  if (op == "files") return files(touch, arg(1), arg(2));
  if (op == "folder") return yes(is_folder(touch, arg(1)));
  if (op == "file") return yes(is_regular_file(touch, arg(1)));
  if (op == "device") return {std::to_string(device_of(touch, arg(1)))};
  if (op == "place") return {place_of(touch, arg(1))};
  if (op == "readable") return yes(readable(touch, arg(1)));
  if (op == "space") return {std::to_string(available_space(touch, arg(1)))};
  if (op == "kinds" && request.size() >= 2) return kinds_of_mount_points(request, touch);
  if (op == "places" && request.size() >= 2) return places_named(request, touch);
  if (op == "save") {
    TextFileWriter file;
    for (std::size_t i = 2; i < request.size(); ++i) file.writeline(request[i]);
    if (!touch.may(arg(1))) return {"", std::string(kDriveDoesNotAnswer)};
    WatchedCalls calls(touch);
    const WriteResult result = file.commit(arg(1), calls);
    return {result.ok ? "1" : "", result.error};
  }
  return {};
}

std::uint64_t number(const std::optional<Answer>& answer) {
  if (!answer || answer->size() != 1) return 0;
  return std::strtoull(answer->front().c_str(), nullptr, 10);
}

bool yes(const std::optional<Answer>& answer) { return answer && answer->size() == 1 && answer->front() == "1"; }

// Touches nothing: what a path names where nothing can be looked up.
class NoLookups : public Touch {
 public:
  bool may(const std::string&) override { return false; }
};

}  // namespace

std::string drive_of_path(const DriveTable& table, std::string_view path) {
  std::vector<std::string> points;
  for (const Drive& d : table.drives()) points.push_back(d.mount_point);
  return mount_point_of(points, path);
}

std::string real_place(std::string_view path) {
  Touch anything;
  return place_of(anything, path);
}

std::string real_place(Touch& touch, std::string_view path) { return place_of(touch, path); }

std::string drive_of_place(const DriveTable& table, std::string_view path) {
  return drive_of_path(table, table.real_place(path));
}

std::vector<std::string> DriveTable::subfolders(const std::string& path) const { return list_subfolders(path); }
std::vector<std::string> DriveTable::files(const std::string& path, std::string_view pattern) const {
  return list_files(path, pattern);
}
bool DriveTable::folder_exists(const std::string& path) const { return platform::folder_exists(path); }
bool DriveTable::file_exists(const std::string& path) const { return fileexists(path); }
std::uint64_t DriveTable::device_of(const std::string& path) const { return platform::device_of(path); }
std::string DriveTable::real_place(std::string_view path) const { return platform::real_place(path); }
WriteResult DriveTable::save(const TextFileWriter& file, const std::string& path) const { return file.commit(path); }

namespace {

// The mount point, device and type of each line of a mount table or of the table of file
// systems, unescaped; comment lines and lines of fewer fields are passed over.
template <typename Each>
void read_mount_lines(const std::string& text, Each each) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, mount_point, type;
    if (!(fields >> device >> mount_point >> type) || device.front() == '#') continue;
    each(unescape_mount_field(mount_point), unescape_mount_field(device), type);
  }
}

// A table's text; "" for a file that cannot be read.
std::string text_of(const std::string& file) {
  std::string text;
  const int fd = file.empty() ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[16384];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

SystemDriveTable::SystemDriveTable(DriveSources sources)
    : sources_(std::move(sources)), watch_(answer_request, [this] { return mount_points(); }) {}

namespace {

std::vector<std::string> points_in(const std::string& text) {
  std::vector<std::string> points;
  read_mount_lines(text, [&](const std::string& mount_point, const std::string&, const std::string&) {
    points.push_back(mount_point);
  });
  return points;
}

}  // namespace

std::vector<std::string> read_mount_points(const std::string& mount_table) { return points_in(text_of(mount_table)); }

const std::vector<std::string>& SystemDriveTable::mount_points() const {
  std::string text = text_of(sources_.mounts);
  if (text != points_text_ || points_.empty()) {
    points_ = points_in(text);
    points_text_ = std::move(text);
  }
  return points_;
}

std::vector<Drive> SystemDriveTable::drives() const {
  // The folders are looked at anew when a table has changed, or a look was given up on.
  std::string tables = text_of(sources_.mounts);
  tables += '\0';
  tables += text_of(sources_.fstab);
  if (listed_ && tables == list_tables_) return list_;
  bool answered = true;
  std::vector<Drive> list;
  std::vector<std::string> mounted;  // every mount point, pseudo file systems' too
  bool have_root = false;
  read_mount_lines(tables.substr(0, tables.find('\0')), [&](const std::string& mount_point, const std::string& device,
                                        const std::string& type) {
    mounted.push_back(mount_point);
    if (mount_point == "/") have_root = true;
    else if (is_pseudo_type(type) || in_kernel_tree(mount_point)) return;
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

  // Bind-mounted files show up in the table too; what is under a mount point the folder that
  // holds it says, sorted so that each folder is read once.
  std::sort(list.begin(), list.end(), [](const Drive& a, const Drive& b) { return a.mount_point < b.mount_point; });
  Request kinds = {"kinds", joined(mounted)};
  for (const Drive& d : list)
    if (d.mount_point != "/") kinds.push_back(d.mount_point);
  if (const std::optional<Answer> answer = ask(kinds, "/"); answer && answer->size() == kinds.size() - 2) {
    std::size_t i = 0;
    std::erase_if(list, [&](const Drive& d) { return d.mount_point != "/" && (*answer)[i++] == "0"; });
  } else {
    answered = false;
  }

  // Places with nothing mounted on them; one with an automounter on it is mounted when used.
  Request places = {"places", joined(mounted)};
  if (!sources_.fstab.empty())
    read_mount_lines(tables.substr(tables.find('\0') + 1), [&](const std::string& mount_point, const std::string&, const std::string& type) {
      if (mount_point.front() == '/' && type != "swap" && !is_pseudo_type(type)) places.push_back("P" + mount_point);
    });
  // A media folder's folders, but in a folder named after a user that folder's.
  for (const std::string& media : sources_.media)
    for (const std::string& name : subfolders(media)) {
      const std::string folder = join(media, name);
      if (!is_user_name(name)) places.push_back("L" + folder);
      else
        for (const std::string& medium : subfolders(folder)) places.push_back("L" + join(folder, medium));
    }
  std::optional<Answer> named;
  if (places.size() > 2) named = ask(places, "/");
  answered = answered && (places.size() == 2 || named);
  for (std::size_t i = 2; named && named->size() == places.size() - 2 && i < places.size(); ++i) {
    const std::string& place = (*named)[i - 2];
    if (place.empty() || place == "/" || in_kernel_tree(place) ||
        std::find(mounted.begin(), mounted.end(), place) != mounted.end() ||
        std::any_of(list.begin(), list.end(), [&](const Drive& d) { return d.mount_point == place; }))
      continue;
    list.push_back({place, place, false});
  }

  std::sort(list.begin(), list.end(), [](const Drive& a, const Drive& b) {
    if ((a.mount_point == "/") != (b.mount_point == "/")) return a.mount_point == "/";
    return a.mount_point < b.mount_point;
  });
  listed_ = answered;
  list_tables_ = std::move(tables);
  list_ = list;
  return list;
}

bool SystemDriveTable::is_ready(const std::string& mount_point) const {
  // An unmounted drive often leaves its empty mount point folder behind.
  const std::vector<std::string>& now = mount_points();
  if (mount_point != "/" && std::find(now.begin(), now.end(), mount_point) == now.end()) return false;
  return yes(ask({"readable", mount_point}, mount_point, true));
}

std::uint64_t SystemDriveTable::available_space(const std::string& path) const {
  return number(ask({"space", path}, path));
}

std::vector<std::string> SystemDriveTable::subfolders(const std::string& path) const {
  std::optional<Answer> answer = ask({"subfolders", path}, path);
  return answer ? std::move(*answer) : Answer{};
}

std::vector<std::string> SystemDriveTable::files(const std::string& path, std::string_view pattern) const {
  std::optional<Answer> answer = ask({"files", path, std::string(pattern)}, path);
  return answer ? std::move(*answer) : Answer{};
}

bool SystemDriveTable::folder_exists(const std::string& path) const { return yes(ask({"folder", path}, path)); }

bool SystemDriveTable::file_exists(const std::string& path) const { return yes(ask({"file", path}, path)); }

std::uint64_t SystemDriveTable::device_of(const std::string& path) const { return number(ask({"device", path}, path)); }

std::string SystemDriveTable::real_place(std::string_view path) const {
  const std::string whole(path);
  const std::optional<Answer> answer = ask({"place", whole}, whole);
  if (answer && answer->size() == 1) return answer->front();
  // Where the drive does not answer, the name as it stands.
  NoLookups none;
  return place_of(none, path);
}

WriteResult SystemDriveTable::save(const TextFileWriter& file, const std::string& path) const {
  Request request = {"save", path};
  request.insert(request.end(), file.lines().begin(), file.lines().end());
  const std::optional<Answer> answer = ask(request, path);
  if (!answer || answer->size() != 2) return {false, std::string(kDriveDoesNotAnswer)};
  return {answer->front() == "1", (*answer)[1]};
}

std::vector<std::string> list_subfolders(const std::string& path) {
  Touch anything;
  return subfolders(anything, path);
}

std::vector<std::string> list_files(const std::string& path, std::string_view pattern) {
  Touch anything;
  return files(anything, path, pattern);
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
  Touch anything;
  return device_of(anything, path);
}

bool folder_exists(const std::string& path) {
  Touch anything;
  return is_folder(anything, path);
}

std::string current_folder() {
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  return cwd ? std::string(cwd.get()) : std::string();
}

}  // namespace vh::platform
