#pragma once
// Home folders laid out as the launchers Linux players run the game through lay them out:
// Steam (with Proton, a second library, Flatpak, Snap), Wine, Bottles, Lutris, Heroic and the
// native port, with their files in the forms the launchers write.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

namespace vh::test {

namespace fs = std::filesystem;

// A temporary folder, removed with what it holds.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name) {
    std::string tmpl = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = fs::canonical(tmpl).string();
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline void write_file(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A game folder as installed: its q4base beside the program.
inline std::string game_folder(const std::string& folder) {
  fs::create_directories(folder + "/q4base");
  write_file(folder + "/Quake4.exe", "MZ");
  return folder;
}

// A text as Wine writes it in system.reg: "\\" and "\"" escaped, characters outside ASCII as
// \x and four hexadecimal digits of UTF-16.
inline std::string reg_string(std::string_view utf8) {
  std::string out;
  auto unit = [&](std::uint32_t u) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%04x", static_cast<unsigned>(u));
    out += buf;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      if (c == '\\' || c == '"') out += '\\';
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::uint32_t cp = c & (0x7F >> (len + 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(len);
    if (cp >= 0x10000) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

// A Unix path as a Wine program sees it through drive z:.
inline std::string z_path(const std::string& unix_path) {
  std::string out = "Z:";
  for (char c : unix_path) out += c == '/' ? '\\' : c;
  return out;
}

// A Wine prefix as Wine 8 leaves it (64-bit, drives c: and z:) whose registry holds the 32-bit
// game's install folder, a Windows path; with an empty path, a prefix without the game.
inline void wine_prefix(const std::string& prefix, const std::string& windows_path) {
  fs::create_directories(prefix + "/drive_c/windows/system32");
  fs::create_directories(prefix + "/dosdevices");
  fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
  fs::create_symlink("/", prefix + "/dosdevices/z:");
  std::string reg =
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\Machine\n"
      "\n"
      "#arch=win64\n"
      "\n"
      "[Software\\\\Classes\\\\.cfg] 1700000000\n"
      "#time=1da1f2b3c4d5e6f\n"
      "@=\"txtfile\"\n"
      "\n";
  if (!windows_path.empty())
    reg += "[Software\\\\Wow6432Node\\\\Id\\\\Quake 4] 1700000001\n"
           "#time=1da1f2b3c4d5e70\n"
           "\"InstallPath\"=\"" + reg_string(windows_path) + "\"\n"
           "\n";
  reg += "[System\\\\CurrentControlSet\\\\Control\\\\Session Manager\\\\Environment] 1700000000\n"
         "#time=1da1f2b3c4d5e6f\n"
         "\"ComSpec\"=str(2):\"%SystemRoot%\\\\system32\\\\cmd.exe\"\n"
         "\"PROCESSOR_ARCHITECTURE\"=\"AMD64\"\n";
  write_file(prefix + "/system.reg", reg);
}

// A prefix whose game sits in drive_c at the Windows path's place; the game folder.
inline std::string wine_game(const std::string& prefix, const std::string& folder = "Program Files (x86)/Id/Quake 4") {
  std::string windows = "C:\\";
  for (char c : folder) windows += c == '/' ? '\\' : c;
  wine_prefix(prefix, windows);
  return game_folder(prefix + "/drive_c/" + folder);
}

// A text as Steam writes it in a .vdf or .acf: "\\" and "\"" escaped.
inline std::string vdf_string(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// A Steam library holding the game: its app manifest and steamapps/common/<installdir>.
inline std::string steam_game(const std::string& library, const std::string& installdir = "Quake 4") {
  write_file(library + "/steamapps/appmanifest_2210.acf",
             "\"AppState\"\n{\n\t\"appid\"\t\t\"2210\"\n\t\"universe\"\t\t\"1\"\n\t\"LauncherPath\"\t\t\"" +
                 vdf_string(library) + "/ubuntu12_32/steam\"\n\t\"name\"\t\t\"Quake 4\"\n\t\"StateFlags\"\t\t\"4\"\n"
                 "\t\"installdir\"\t\t\"" + vdf_string(installdir) + "\"\n\t\"LastUpdated\"\t\t\"1700000000\"\n"
                 "\t\"SizeOnDisk\"\t\t\"512000000\"\n\t\"buildid\"\t\t\"1234567\"\n\t\"InstalledDepots\"\n\t{\n"
                 "\t\t\"2211\"\n\t\t{\n\t\t\t\"manifest\"\t\t\"123456789\"\n\t\t\t\"size\"\t\t\"512000000\"\n\t\t}\n\t}\n"
                 "\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n");
  return game_folder(library + "/steamapps/common/" + installdir);
}

// Proton's prefix of the game in a library, its registry naming the folder through drive z:.
inline void proton_prefix(const std::string& library, const std::string& install) {
  wine_prefix(library + "/steamapps/compatdata/2210/pfx", z_path(install));
}

// A Steam root's libraryfolders.vdf naming libraries: today's form, or the older one of numbered
// path lines.
inline void library_folders(const std::string& root, const std::vector<std::string>& libraries, bool older_form) {
  std::string vdf;
  if (older_form) {
    vdf = "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-1234567890\"\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
      vdf += "\t\"" + std::to_string(i + 1) + "\"\t\t\"" + vdf_string(libraries[i]) + "\"\n";
  } else {
    vdf = "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + vdf_string(root) +
          "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"1234\"\n\t\t\"totalsize\"\t\t\"0\"\n"
          "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"300000000\"\n\t\t}\n\t}\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
      vdf += "\t\"" + std::to_string(i + 1) + "\"\n\t{\n\t\t\"path\"\t\t\"" + vdf_string(libraries[i]) +
             "\"\n\t\t\"label\"\t\t\"Games\"\n\t\t\"contentid\"\t\t\"5678\"\n\t\t\"totalsize\"\t\t\"1000000000000\"\n"
             "\t\t\"update_clean_bytes_tally\"\t\t\"0\"\n\t\t\"time_last_update_verified\"\t\t\"1700000000\"\n"
             "\t\t\"apps\"\n\t\t{\n\t\t\t\"2210\"\t\t\"512000000\"\n\t\t}\n\t}\n";
  }
  write_file(root + "/steamapps/libraryfolders.vdf", vdf + "}\n");
}

// A Lutris game file whose "game:" block names the prefix with the given YAML text.
inline void lutris_game(const std::string& file, const std::string& prefix_yaml) {
  write_file(file,
             "game:\n  arch: win64\n  exe: drive_c/Program Files (x86)/Id/Quake 4/Quake4.exe\n"
             "  prefix: " + prefix_yaml + "\n"
             "game_slug: quake-4\nname: Quake 4\nrequires: null\nscript:\n  game:\n    prefix: /not/this/one\n"
             "slug: quake-4-steam\nsystem: {}\nversion: Windows\nwine:\n  version: lutris-GE-Proton8-26-x86_64\n");
}

// One home of each launcher, as its players have it: a name and what lays it out (under home,
// with outside for another disk), giving the game folder the program should find.
struct LauncherHome {
  const char* name;
  std::function<std::string(const std::string& home, const std::string& outside)> make;
};

inline const std::vector<LauncherHome>& launcher_homes() {
  static const std::vector<LauncherHome> homes = {
      {"SteamWithProton",
       [](const std::string& home, const std::string&) {
         const std::string root = home + "/.local/share/Steam";
         fs::create_directories(home + "/.steam");
         fs::create_directory_symlink(root, home + "/.steam/steam");
         fs::create_directory_symlink(root, home + "/.steam/root");
         library_folders(root, {}, false);
         const std::string game = steam_game(root);
         proton_prefix(root, game);
         return game;
       }},
      {"SteamSecondLibrary",
       [](const std::string& home, const std::string& outside) {
         const std::string root = home + "/.local/share/Steam";
         const std::string library = outside + "/Spiele Platte \xC3\xBC/SteamLibrary";
         library_folders(root, {library}, false);
         const std::string game = steam_game(library);
         proton_prefix(library, game);
         return game;
       }},
      {"FlatpakSteam",
       [](const std::string& home, const std::string&) {
         const std::string root = home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam";
         library_folders(root, {}, false);
         return steam_game(root);
       }},
      {"SnapSteam",
       [](const std::string& home, const std::string&) {
         const std::string root = home + "/snap/steam/common/.local/share/Steam";
         library_folders(root, {}, false);
         return steam_game(root);
       }},
      {"NativePort", [](const std::string& home, const std::string&) { return game_folder(home + "/.quake4"); }},
      {"Bottles",
       [](const std::string& home, const std::string&) {
         const std::string bottle = home + "/.local/share/bottles/bottles/Quake 4";
         write_file(bottle + "/bottle.yml", "Name: Quake 4\nArch: win64\nEnvironment: Gaming\n");
         return wine_game(bottle);
       }},
      {"Lutris",
       [](const std::string& home, const std::string&) {
         lutris_game(home + "/.config/lutris/games/quake-4-1700000000.yml", home + "/Games/quake-4");
         return wine_game(home + "/Games/quake-4");
       }},
      {"Heroic",
       [](const std::string& home, const std::string&) { return wine_game(home + "/Games/Heroic/Prefixes/Quake 4"); }},
      {"Wine", [](const std::string& home, const std::string&) { return wine_game(home + "/.wine"); }},
  };
  return homes;
}

}  // namespace vh::test
