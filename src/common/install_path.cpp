#include "common/install_path.h"

#include <set>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "platform/codepage.h"
#include "platform/drives.h"
#include "platform/keyvalues.h"
#include "platform/textfile.h"

namespace vh {

namespace {

constexpr std::string_view kSteamApp = "2210";

// Steam's roots under the home folder: native, Debian's, Flatpak's and Snap's.
constexpr std::string_view kSteamRoots[] = {
    ".steam/steam",
    ".steam/root",
    ".local/share/Steam",
    ".steam/debian-installation",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam",
    ".var/app/com.valvesoftware.Steam/data/Steam",
    "snap/steam/common/.local/share/Steam",
};

// The Wine prefixes after Steam's, under the home folder: a folder (a "*" stands for each
// subfolder), or a folder of Lutris game files, each naming its prefix.
enum class Holds { Prefixes, LutrisGames };
struct PrefixPlace {
  Holds holds;
  std::string_view path;
};
constexpr PrefixPlace kPrefixPlaces[] = {
    {Holds::Prefixes, ".wine"},
    {Holds::Prefixes, ".local/share/bottles/bottles/*"},
    {Holds::Prefixes, ".var/app/com.usebottles.bottles/data/bottles/bottles/*"},
    {Holds::LutrisGames, ".config/lutris/games"},
    {Holds::LutrisGames, ".local/share/lutris/games"},
    {Holds::Prefixes, "Games/Heroic/Prefixes/*"},
    {Holds::Prefixes, "Games/Heroic/Prefixes/*/pfx"},  // a game Heroic runs with Proton
};

// The native port's folder under the home folder, where it reads the player's configs.
constexpr std::string_view kNativeHome = ".quake4";

// The largest Lutris game file read: they are a few KiB.
constexpr off_t kMaxLutrisFileSize = 1 << 20;

std::string join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

// A name that stands for one folder inside another.
bool is_folder_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The folders a path of kPrefixPlaces names, each "*" standing for every subfolder that
// subfolders lists.
template <typename Subfolders>
std::vector<std::string> expand(const std::string& home, std::string_view pattern, Subfolders subfolders) {
  std::vector<std::string> folders = {home};
  while (!pattern.empty()) {
    const std::size_t slash = pattern.find('/');
    const std::string_view part = pattern.substr(0, slash);
    pattern = slash == std::string_view::npos ? std::string_view{} : pattern.substr(slash + 1);
    std::vector<std::string> next;
    for (const std::string& folder : folders) {
      if (part != "*") {
        next.push_back(join(folder, part));
        continue;
      }
      for (const std::string& name : subfolders(folder)) next.push_back(join(folder, name));
    }
    folders = std::move(next);
  }
  return folders;
}

// The libraries a libraryfolders.vdf names: today's numbered blocks with their "path", or the
// older numbered path lines.
std::vector<std::string> library_folders(const std::optional<platform::KeyValues>& file) {
  std::vector<std::string> libraries;
  const platform::KeyValues* list = file ? file->find("libraryfolders") : nullptr;
  if (!list || !list->block) return libraries;
  for (const platform::KeyValues& entry : list->children) {
    if (entry.key.empty() || entry.key.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::optional<std::string> path = entry.block ? entry.text("path") : entry.value;
    if (path && !path->empty()) libraries.push_back(*path);
  }
  return libraries;
}

constexpr struct {
  char written;
  std::string_view meant;
} kYamlEscapes[] = {{'0', std::string_view("\0", 1)}, {'a', "\a"}, {'b', "\b"}, {'t', "\t"}, {'\t', "\t"},
                    {'n', "\n"}, {'v', "\v"}, {'f', "\f"}, {'r', "\r"}, {'e', "\x1b"}, {' ', " "},
                    {'"', "\""}, {'/', "/"}, {'\\', "\\"}, {'N', "\xC2\x85"}, {'_', "\xC2\xA0"},
                    {'L', "\xE2\x80\xA8"}, {'P', "\xE2\x80\xA9"}};
// \x, \u and \U take this many hexadecimal digits.
constexpr struct {
  char written;
  int digits;
} kYamlCodes[] = {{'x', 2}, {'u', 4}, {'U', 8}};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view strip(std::string_view s) {
  const std::size_t begin = s.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

// A double-quoted scalar's text from after its opening quote; nullopt when it does not close.
std::optional<std::string> double_quoted(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') return out;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= s.size()) return std::nullopt;
    bool known = false;
    for (const auto& e : kYamlEscapes)
      if (e.written == s[i]) {
        out += e.meant;
        known = true;
      }
    for (const auto& code : kYamlCodes) {
      if (known || code.written != s[i]) continue;
      if (i + code.digits >= s.size()) return std::nullopt;
      std::uint32_t cp = 0;
      for (int k = 0; k < code.digits; ++k) {
        const int d = hex_digit(s[++i]);
        if (d < 0) return std::nullopt;
        cp = cp * 16 + static_cast<std::uint32_t>(d);
      }
      if (cp > 0x10FFFF) return std::nullopt;
      platform::append_utf8(out, static_cast<char32_t>(cp));
      known = true;
    }
    if (!known) return std::nullopt;
  }
  return std::nullopt;
}

// A single-quoted scalar's text from after its opening quote ('' standing for one quote);
// nullopt when it does not close.
std::optional<std::string> single_quoted(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\'') {
      out += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == '\'') {
      out += s[i++];
    } else {
      return out;
    }
  }
  return std::nullopt;
}

// A YAML scalar on its key's line (after the colon) and the lines that go on with it: plain,
// 'single-quoted' or "double-quoted" with its escapes; lines going on join with one blank.
// nullopt for a quoted one left open.
std::optional<std::string> yaml_scalar(std::string_view first, platform::TextLines& more, std::size_t key_indent) {
  std::string joined(strip(first));
  const char quote = joined.empty() ? '\0' : joined.front();
  const bool quoted = quote == '"' || quote == '\'';
  std::size_t scanned = 1;  // how far the closing quote has been looked for
  auto closes = [&] {
    while (scanned < joined.size()) {
      const char c = joined[scanned];
      if (quote == '"' && c == '\\') {
        if (scanned + 1 >= joined.size()) return false;  // an escaped line break
        scanned += 2;
      } else if (c == quote && !(quote == '\'' && scanned + 1 < joined.size() && joined[scanned + 1] == '\'')) {
        return true;
      } else {
        scanned += c == quote ? 2 : 1;
      }
    }
    return false;
  };
  // Lines go on while a quote is open, or, for a plain one, while they stand further in.
  for (platform::TextLines peek = more; !peek.atendofstream() && !(quoted && closes());) {
    const std::string_view line = peek.readline();
    const std::string_view part = strip(line);
    if (!quoted && (part.empty() || line.find_first_not_of(' ') <= key_indent || part.front() == '#')) break;
    more = peek;
    if (quote == '"' && scanned + 1 == joined.size())
      joined.pop_back();  // an escaped line break joins without a blank
    else
      joined += ' ';
    joined += part;
  }
  if (quoted) {
    const std::string_view after = std::string_view(joined).substr(1);
    return quote == '"' ? double_quoted(after) : single_quoted(after);
  }
  // A plain one ends before a comment.
  return std::string(strip(std::string_view(joined).substr(0, joined.find(" #"))));
}

// The prefix a Lutris game file names: "prefix:" in its "game:" block.
std::optional<std::string> lutris_prefix(std::string_view text) {
  platform::TextLines lines(text);
  bool in_game = false;
  std::size_t entry_indent = 0;  // that of the block's entries, once one is seen
  while (!lines.atendofstream()) {
    const std::string_view line = lines.readline();
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string_view::npos || line[indent] == '#') continue;
    const std::string_view entry = line.substr(indent);
    if (indent == 0) {
      in_game = entry.starts_with("game:") && strip(entry.substr(5)).empty();
      entry_indent = 0;
      continue;
    }
    if (!in_game) continue;
    if (entry_indent == 0) entry_indent = indent;
    if (indent != entry_indent || !entry.starts_with("prefix:")) continue;
    return yaml_scalar(entry.substr(7), lines, indent);
  }
  return std::nullopt;
}

class Search {
 public:
  Search(const InstallPlaces& places, platform::Touch& touch) : places_(places), touch_(touch) {}

  std::string run() {
    const std::string& home = places_.home;
    if (offer_prefix(places_.wine_prefix)) return found_;
    if (!home.empty() && (steam() || wine_prefixes())) return found_;
    if (!home.empty() && offer(join(home, kNativeHome))) return found_;
    offer(places_.native_install);
    return found_;
  }

 private:
  // Every path is told before it is looked at, and so is the place its links lead to; one left
  // alone is passed over as though it did not exist.
  bool may(const std::string& path) { return touch_.may(path) && touch_.may(platform::real_place(touch_, path)); }

  // Takes an existing folder named by an absolute path.
  bool offer(const std::string& folder) {
    if (folder.empty() || folder.front() != '/' || !may(folder) || !platform::folder_exists(folder)) return false;
    found_ = folder;
    return true;
  }
  bool offer_prefix(const std::string& prefix) {
    return !prefix.empty() && may(prefix + "/system.reg") && may(prefix + "/dosdevices") &&
           offer(prefix_install_path(prefix));
  }
  std::optional<platform::KeyValues> read_keyvalues(const std::string& path) {
    return may(path) ? platform::read_keyvalues(path) : std::nullopt;
  }

  bool steam() {
    std::set<std::pair<dev_t, ino_t>> seen;  // the roots are often links to one another
    for (std::string_view root_name : kSteamRoots) {
      const std::string root = join(places_.home, root_name);
      std::vector<std::string> libraries = {root};
      for (std::string& library : library_folders(read_keyvalues(root + "/steamapps/libraryfolders.vdf")))
        libraries.push_back(std::move(library));
      for (const std::string& library : libraries) {
        struct stat st {};
        if (!may(library) || ::stat(library.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !seen.emplace(st.st_dev, st.st_ino).second)
          continue;
        if (steam_library(library)) return true;
      }
    }
    return false;
  }

  bool steam_library(const std::string& library) {
    const std::string apps = join(library, "steamapps");
    const std::optional<platform::KeyValues> manifest =
        read_keyvalues(apps + "/appmanifest_" + std::string(kSteamApp) + ".acf");
    const platform::KeyValues* state = manifest ? manifest->find("AppState") : nullptr;
    if (!state) return false;
    if (offer_prefix(apps + "/compatdata/" + std::string(kSteamApp) + "/pfx")) return true;
    const std::optional<std::string> folder = state->text("installdir");
    return folder && is_folder_name(*folder) && offer(apps + "/common/" + *folder);
  }

  bool wine_prefixes() {
    for (const PrefixPlace& place : kPrefixPlaces) {
      if (place.holds == Holds::Prefixes) {
        const auto subfolders = [&](const std::string& folder) {
          return may(folder) ? platform::list_subfolders(folder) : std::vector<std::string>{};
        };
        for (const std::string& prefix : expand(places_.home, place.path, subfolders))
          if (offer_prefix(prefix)) return true;
        continue;
      }
      const std::string games = join(places_.home, place.path);
      if (!may(games)) continue;
      for (const std::string& name : platform::list_files(games, "*.yml")) {
        const std::string game = join(games, name);
        const platform::FileBytes file = may(game) ? platform::read_file_bytes(game, kMaxLutrisFileSize)
                                                   : platform::FileBytes{};
        std::optional<std::string> prefix = file.ok ? lutris_prefix(file.bytes) : std::nullopt;
        if (prefix && prefix->starts_with("~/")) prefix = join(places_.home, prefix->substr(2));
        if (prefix && offer_prefix(*prefix)) return true;
      }
    }
    return false;
  }

  const InstallPlaces& places_;
  platform::Touch& touch_;
  std::string found_;
};

}  // namespace

InstallPlaces install_places(const platform::EnvGetter& env) {
  InstallPlaces places;
  places.wine_prefix = env("WINEPREFIX").value_or("");
  places.home = env("HOME").value_or("");
  while (places.home.size() > 1 && places.home.back() == '/') places.home.pop_back();
  places.native_install = std::string(kNativeInstall);
  return places;
}

std::string get_install_path(const InstallPlaces& places) {
  platform::Touch anything;
  return get_install_path(places, anything);
}

std::string get_install_path(const InstallPlaces& places, platform::Touch& touch) {
  return Search(places, touch).run();
}

InstallFolderSearch::InstallFolderSearch()
    : watch_(
          [](const platform::Request& request, platform::Touch& touch) {
            if (request.size() != 3) return platform::Answer{};
            return platform::Answer{get_install_path({request[0], request[1], request[2]}, touch)};
          },
          [] { return platform::read_mount_points(); }) {}

std::string InstallFolderSearch::find(const InstallPlaces& places) {
  const std::optional<platform::Answer> answer =
      watch_.ask({places.wine_prefix, places.home, places.native_install}, "/");
  return answer && answer->size() == 1 ? answer->front() : std::string();
}

std::string prefix_install_path(const std::string& wine_prefix) {
  const std::string stored = platform::read_install_path_value(wine_prefix, platform::RegText::Utf8);
  if (stored.empty()) return {};
  return platform::wine_path_to_unix(wine_prefix, stored);
}

}  // namespace vh
