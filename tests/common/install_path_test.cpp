/*
 * Tests finding the Quake 4 install folder. prefix_install_path reads the InstallPath value from a
 * Wine prefix's system.reg and maps its drive through the prefix's dosdevices links.
 * install_places reads WINEPREFIX and HOME through an injected getter. get_install_path searches
 * the places of many launchers in a fixed order and returns the first game folder that exists, or
 * "". The fixtures build directory trees in temporary folders with the test helpers and remove
 * them between cases, so one fixture serves many layouts. Other tests cover malformed or hostile
 * launcher files, which must be skipped, and check that the search writes nothing.
 */
#include "common/install_path.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/launcher_homes.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh prefix with drive c only, laid out as Wine lays out a prefix.
class InstallPath : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "installpath-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and returns null on failure; ASSERT ends
    // SetUp there.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    // canonical resolves links in the temporary folder's path, so expected paths built from
    // prefix_ compare equal as strings.
    prefix_ = fs::canonical(tmpl).string();
    fs::create_directories(prefix_ + "/drive_c");
    fs::create_directories(prefix_ + "/dosdevices");
    // The link is relative, pointing at drive_c; no other drive exists, so a D: path yields "".
    fs::create_symlink("../drive_c", prefix_ + "/dosdevices/c:");
  }
  void TearDown() override { fs::remove_all(prefix_); }

  // Rewrites system.reg on each call, so each case sees only its own value; `data` goes in
  // verbatim in registry escaping, with doubled backslashes and \x escapes for non-ASCII
  // characters.
  void value(const std::string& data) const {
    std::ofstream(prefix_ + "/system.reg")
        << "WINE REGISTRY Version 2\n\n[Software\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=" << data
        << "\n";
  }

  std::string prefix_;
};

TEST_F(InstallPath, FromRegistryValue) {
  const struct {
    std::string data, path;  // path "" or relative to the prefix when it starts with "/"
  } cases[] = {
      {"\"C:\\\\Games\\\\Quake 4\"", "/drive_c/Games/Quake 4"},
      {"\"C:\\\\Games\\\\Quake 4\\\\\"", "/drive_c/Games/Quake 4/"},
      {"\"C:\\\\\\x65e5\\x672c\\\\\\x0442\"", "/drive_c/\xE6\x97\xA5\xE6\x9C\xAC/\xD1\x82"},  // 日本/т
      {"dword:00000100", "256"},              // passed on as read
      {"\"D:\\\\Games\"", ""},               // a drive the prefix does not have
      {"str(2):\"C:\\\\Games\"", ""},        // neither string nor number
      {"hex:01,02", ""},
      {"\"\"", ""},
  };
  for (const auto& c : cases) {
    value(c.data);
    // For example "/drive_c/Games/Quake 4" becomes prefix_ + "/drive_c/Games/Quake 4", while "256"
    // and "" are compared as they are.
    const std::string expected = c.path.starts_with("/") ? prefix_ + c.path : c.path;
    EXPECT_EQ(prefix_install_path(prefix_), expected) << c.data;
  }
}

TEST_F(InstallPath, NoRegistryGivesEmptyText) {
  // A prefix without system.reg, a folder that does not exist and an empty prefix all give "".
  EXPECT_EQ(prefix_install_path(prefix_), "");
  EXPECT_EQ(prefix_install_path(prefix_ + "/missing"), "");
  EXPECT_EQ(prefix_install_path(""), "");
}

// The places of the running program's environment.
TEST(InstallPlaces, OfAnEnvironment) {
  using Env = std::map<std::string, std::string>;
  const struct {
    Env env;
    std::string wine_prefix, home;
  } cases[] = {
      {{{"WINEPREFIX", "/games/wine"}, {"HOME", "/home/u"}}, "/games/wine", "/home/u"},
      {{{"WINEPREFIX", ""}, {"HOME", "/home/u"}}, "", "/home/u"},
      {{{"HOME", "/home/u//"}}, "", "/home/u"},
      {{{"HOME", "/"}}, "", "/"},
      {{{"HOME", "/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"}}, "", "/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"},
      {{}, "", ""},
  };
  // The getter answers nullopt for names missing from the map, so an unset and an empty WINEPREFIX
  // both give "". Trailing slashes of HOME are dropped but "/" is kept, and native_install is
  // kNativeInstall in every case.
  for (const auto& c : cases) {
    const platform::EnvGetter env = [&](const std::string& name) -> std::optional<std::string> {
      const auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    const InstallPlaces places = install_places(env);
    EXPECT_EQ(places.wine_prefix, c.wine_prefix);
    EXPECT_EQ(places.home, c.home);
    EXPECT_EQ(places.native_install, kNativeInstall);
  }
}

// A fixture home under a temporary folder, with another disk beside it.
class Launchers : public testing::Test {
 protected:
  // The three places are passed in the order wine_prefix, home, native_install.
  std::string find() const { return get_install_path({wine_prefix, home, native_install}); }

  test::TempFolder tmp{"launchers"};
  // The home holds a blank and a two-byte UTF-8 character, so every launcher path is checked with
  // both.
  const std::string home = tmp.path() + "/home/j\xC3\xB6rg smith";
  const std::string outside = tmp.path() + "/mnt/disk 2";
  // Both stay empty unless a test sets them.
  std::string wine_prefix;
  std::string native_install;
};

TEST_F(Launchers, EachLauncherHomeGivesItsGameFolder) {
  // Each launcher home builds one layout and returns the game folder it should give; removing home
  // and mnt after each keeps one layout from answering for the next.
  for (const test::LauncherHome& h : test::launcher_homes()) {
    SCOPED_TRACE(h.name);
    const std::string game = h.make(home, outside);
    EXPECT_EQ(find(), game);
    fs::remove_all(tmp.path() + "/home");
    fs::remove_all(tmp.path() + "/mnt");
  }
}

TEST_F(Launchers, NoLauncherGivesTheEmptyText) {
  EXPECT_EQ(find(), "");
  // These half-made layouts must not count: a Steam game folder without a manifest, and a Heroic
  // prefix under another game's name.
  fs::create_directories(home + "/.local/share/Steam/steamapps/common/Quake 4");  // no manifest
  fs::create_directories(home + "/Games/Heroic/Prefixes/Other");
  test::wine_prefix(home + "/.wine", "");
  EXPECT_EQ(find(), "");
  // With every place empty the result is "".
  EXPECT_EQ(get_install_path({}), "");
}

// Every launcher at once, each with a game folder of its own: the first that exists is taken.
TEST_F(Launchers, TheOrderAmongTheLaunchers) {
  const std::string steam = home + "/.local/share/Steam";
  // Game folders are pushed in the order the search prefers them; the loop below expects the
  // first, removes it, and then expects the next.
  std::vector<std::string> games;
  wine_prefix = tmp.path() + "/prefix";
  games.push_back(test::wine_game(wine_prefix, "Games/Env"));
  games.push_back(test::steam_game(steam));
  // The library named in libraryfolders.vdf ranks after the Steam root's own game and before the
  // Flatpak Steam roots.
  test::library_folders(steam, {outside + "/SteamLibrary"}, false);
  games.push_back(test::steam_game(outside + "/SteamLibrary", "Quake 4 Second"));
  games.push_back(test::steam_game(home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam"));
  games.push_back(test::steam_game(home + "/.var/app/com.valvesoftware.Steam/data/Steam"));
  games.push_back(test::steam_game(home + "/snap/steam/common/.local/share/Steam"));
  games.push_back(test::wine_game(home + "/.wine"));
  games.push_back(test::wine_game(home + "/.local/share/bottles/bottles/A Bottle"));
  games.push_back(test::wine_game(home + "/.local/share/bottles/bottles/B Bottle"));
  games.push_back(test::wine_game(home + "/.var/app/com.usebottles.bottles/data/bottles/bottles/Quake"));
  // The Lutris file under .config is preferred to the one under .local/share.
  test::lutris_game(home + "/.config/lutris/games/quake-4.yml", home + "/Games/lutris-a");
  games.push_back(test::wine_game(home + "/Games/lutris-a"));
  test::lutris_game(home + "/.local/share/lutris/games/quake-4.yml", home + "/Games/lutris-b");
  games.push_back(test::wine_game(home + "/Games/lutris-b"));
  games.push_back(test::wine_game(home + "/Games/Heroic/Prefixes/Quake 4"));
  games.push_back(test::wine_game(home + "/Games/Heroic/Prefixes/Proton/pfx"));
  games.push_back(test::game_folder(home + "/.quake4"));
  // The native install is the last place tried, after ~/.quake4.
  native_install = tmp.path() + "/usr/local/games/quake4";
  games.push_back(test::game_folder(native_install));
  for (const std::string& game : games) {
    EXPECT_EQ(find(), game);
    fs::remove_all(game);
  }
  // Once every game folder is gone, nothing is found.
  EXPECT_EQ(find(), "");
}

TEST_F(Launchers, EverySteamRoot) {
  // Each Steam root is tried alone; home is removed after each, so an earlier root cannot answer
  // for a later one.
  for (const char* root : {".steam/steam", ".steam/root", ".local/share/Steam", ".steam/debian-installation",
                           ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                           ".var/app/com.valvesoftware.Steam/data/Steam", "snap/steam/common/.local/share/Steam"}) {
    SCOPED_TRACE(root);
    EXPECT_EQ(find(), test::steam_game(home + "/" + root));
    fs::remove_all(tmp.path() + "/home");
  }
}

TEST_F(Launchers, SteamLibraries) {
  // Every case builds under this one root, the .local/share/Steam variant.
  const std::string root = home + "/.local/share/Steam";
  const struct {
    const char* what;
    std::function<std::string(const std::string& root, const std::string& outside)> make;
  } cases[] = {
      {"the root is a library without a libraryfolders.vdf",
       [](const std::string& r, const std::string&) { return test::steam_game(r); }},
      {"a second library in today's form",
       [](const std::string& r, const std::string& o) {
         // The first library has a steamapps folder but no game, so the search must go on to the
         // second.
         test::library_folders(r, {o + "/empty", o + "/Lib"}, false);
         fs::create_directories(o + "/empty/steamapps");
         return test::steam_game(o + "/Lib");
       }},
      {"a second library in the older form",
       [](const std::string& r, const std::string& o) {
         // The last argument selects the older file form.
         test::library_folders(r, {o + "/Lib"}, true);
         return test::steam_game(o + "/Lib");
       }},
      {"a library path with quotes, a backslash, blanks and UTF-8",
       [](const std::string& r, const std::string& o) {
         const std::string lib = o + "/\"Games\" \\ \xE6\x97\xA5\xE6\x9C\xAC";
         test::library_folders(r, {lib}, false);
         return test::steam_game(lib, "Quake \xE2\x85\xA3");
       }},
      {"a library reached through a link, taken as the link names it",
       [](const std::string& r, const std::string& o) {
         fs::create_directories(o + "/real");
         // The expected result keeps the link's path rather than the resolved "real" folder.
         fs::create_directory_symlink(o + "/real", o + "/link");
         test::library_folders(r, {o + "/link"}, false);
         return test::steam_game(o + "/link");
       }},
      {"Proton's prefix naming the folder",
       [](const std::string& r, const std::string& o) {
         // The manifest's game folder exists, but the folder named by Proton's prefix is the one
         // expected.
         const std::string game = test::steam_game(r);
         const std::string other = test::game_folder(o + "/moved here");
         test::proton_prefix(r, other);
         (void)game;
         return other;
       }},
      {"Proton's prefix naming a folder that is gone: the manifest's",
       [](const std::string& r, const std::string& o) {
         // The prefix names a folder that does not exist, so the manifest's folder is taken
         // instead.
         test::proton_prefix(r, o + "/gone");
         return test::steam_game(r);
       }},
      {"Proton's prefix naming the folder through drive c:",
       [](const std::string& r, const std::string&) {
         // compatdata/2210 matches appmanifest_2210; the game is found through the prefix's drive
         // c.
         const std::string pfx = r + "/steamapps/compatdata/2210/pfx";
         test::steam_game(r);
         return test::wine_game(pfx, "Program Files (x86)/Steam/steamapps/common/Quake 4");
       }},
      {"a manifest in Steam's own KeyValues casing and with comments",
       [](const std::string& r, const std::string&) {
         // Keys differ in case from the usual ("appstate", "INSTALLDIR"), with a comment line and
         // a [$LINUX] condition, and installdir must still be read.
         test::write_file(r + "/steamapps/appmanifest_2210.acf",
                          "// written by Steam\n\"appstate\" {\n \"INSTALLDIR\" \"Quake 4\" [$LINUX]\n"
                          " \"appid\" 2210\n}\n");
         return test::game_folder(r + "/steamapps/common/Quake 4");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string game = c.make(root, outside);
    EXPECT_EQ(find(), game);
    fs::remove_all(tmp.path() + "/home");
    fs::remove_all(tmp.path() + "/mnt");
  }
}

TEST_F(Launchers, LutrisGameFiles) {
  const std::string prefix = home + "/Games/quake 4 \xC3\xA9\xE6\x97\xA5";  // é日
  // home ends in "j\xC3\xB6rg smith", 11 bytes, so the double-quoted case drops those 11 bytes and
  // writes them again with the \xF6 escape.
  const struct {
    const char* what;
    std::string yaml;    // the text after "prefix:"
    std::string folder;  // the prefix it names; "" for prefix
  } cases[] = {
      {"plain", prefix},
      {"single-quoted", "'" + prefix + "'"},
      {"single-quoted with a quote in it", "'" + home + "/Games/it''s'", home + "/Games/it's"},
      {"double-quoted with escapes as PyYAML writes them",
       "\"" + home.substr(0, home.size() - 11) + "j\\xF6rg smith/Games/quake 4 \\xE9\\u65E5\""},
      {"from the home folder", "~/Games/quake 4 \xC3\xA9\xE6\x97\xA5"},
      {"plain, with a comment", prefix + " # moved"},
      {"double-quoted, folded over three lines",
       "\"" + home + "/Games/quake\n    4 \\xE9\\\n    \\u65E5\""},
      {"double-quoted, an escaped backslash at a line's end", "\"" + home + "/Games/q\\\\\n    4\"",
       home + "/Games/q\\ 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The game folder goes into the prefix the YAML should name, so a wrong reading of the YAML
    // finds nothing.
    const std::string game = test::wine_game(c.folder.empty() ? prefix : c.folder);
    test::lutris_game(home + "/.local/share/lutris/games/quake-4.yml", c.yaml);
    EXPECT_EQ(find(), game);
    fs::remove_all(tmp.path() + "/home");
  }
}

// A file no launcher wrote whole is passed over, quickly, and the next launcher found.
TEST_F(Launchers, MalformedFilesArePassedOver) {
  const std::string root = home + "/.local/share/Steam";
  const std::string acf = root + "/steamapps/appmanifest_2210.acf";
  const std::string vdf = root + "/steamapps/libraryfolders.vdf";
  // Writes a valid file, then resize_file pads it with zero bytes to the given size, beyond what
  // the search accepts.
  auto sized = [](const std::string& path, std::uintmax_t size) {
    test::write_file(path, "\"libraryfolders\" { \"0\" { \"path\" \"/\" } }\n");
    fs::resize_file(path, size);
  };
  // Opening a pipe with no writer can block, so these cases also check that the search does not
  // wait on the file.
  auto fifo = [](const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  };
  auto loop = [](const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    // A relative link to its own file name, so resolving it never ends.
    fs::create_symlink(fs::path(path).filename(), path);
  };
  std::string garbage;
  // Fixed bytes in no format, the same on every run.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) & 0xFF);
  std::string deep;
  // 100000 unclosed nested blocks, 500000 bytes in all.
  for (int i = 0; i < 100000; ++i) deep += "\"k\" {";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"vdf: a quote left open", [&] { test::write_file(vdf, "\"libraryfolders\" { \"0\" { \"path\" \"/x"); }},
      {"vdf: a block left open", [&] { test::write_file(vdf, "\"libraryfolders\" { \"0\" { \"path\" \"/x\""); }},
      {"vdf: a brace too many", [&] { test::write_file(vdf, "\"libraryfolders\" { } }"); }},
      {"vdf: nested too deep", [&] { test::write_file(vdf, "\"libraryfolders\" {" + deep); }},
      {"vdf: bytes of nothing", [&] { test::write_file(vdf, garbage); }},
      {"vdf: too large", [&] { sized(vdf, 5u << 20); }},
      {"vdf: a named pipe", [&] { fifo(vdf); }},
      {"vdf: a link to itself", [&] { loop(vdf); }},
      {"vdf: a folder", [&] { fs::create_directories(vdf); }},
      {"acf: truncated", [&] { test::write_file(acf, "\"AppState\"\n{\n\t\"appid\"\t\t\"2210\"\n\t\"installdir\"\t\t\"Qua"); }},
      {"acf: no installdir", [&] { test::write_file(acf, "\"AppState\" { \"appid\" \"2210\" }"); }},
      {"acf: an empty installdir", [&] {
         // steamapps/common exists, so only the empty name could make the folder match.
         test::write_file(acf, "\"AppState\" { \"installdir\" \"\" }");
         fs::create_directories(root + "/steamapps/common");
       }},
      {"acf: installdir going up", [&] { test::write_file(acf, "\"AppState\" { \"installdir\" \"..\" }"); }},
      {"acf: installdir a block", [&] { test::write_file(acf, "\"AppState\" { \"installdir\" { } }"); }},
      {"acf: bytes of nothing", [&] { test::write_file(acf, garbage); }},
      {"acf: a named pipe", [&] { fifo(acf); }},
      {"Steam root: a link to itself", [&] {
         fs::create_directories(home + "/.steam");
         fs::create_symlink("steam", home + "/.steam/steam");
       }},
      {"library: a link loop", [&] {
         test::library_folders(root, {outside + "/a"}, false);
         fs::create_directories(outside);
         // The two links point at each other, so the library path never resolves.
         fs::create_symlink(outside + "/b", outside + "/a");
         fs::create_symlink(outside + "/a", outside + "/b");
       }},
      {"reg: truncated in the value", [&] {
         test::wine_game(home + "/.wine");
         // Cut to 150 bytes, which ends the file inside the value.
         fs::resize_file(home + "/.wine/system.reg", 150);
       }},
      {"reg: a key left open", [&] {
         test::wine_game(home + "/.wine");
         test::write_file(home + "/.wine/system.reg", "WINE REGISTRY Version 2\n[Software\\\\Wow6432Node\\\\Id\\\\Quake 4\n"
                                                      "\"InstallPath\"=\"C:\\\\Program Files (x86)\\\\Id\\\\Quake 4\"\n");
       }},
      {"reg: too large", [&] {
         test::wine_game(home + "/.wine");
         // One byte over 64 MiB.
         fs::resize_file(home + "/.wine/system.reg", (64u << 20) + 1);
       }},
      {"reg: bytes of nothing", [&] { test::write_file(home + "/.wine/system.reg", garbage); }},
      {"reg: a named pipe", [&] { fifo(home + "/.wine/system.reg"); }},
      {"reg: a drive link to itself", [&] {
         test::wine_game(home + "/.wine");
         fs::remove(home + "/.wine/dosdevices/c:");
         fs::create_symlink("c:", home + "/.wine/dosdevices/c:");
       }},
      {"yml: a quote left open", [&] {
         test::wine_game(home + "/Games/q4");
         test::lutris_game(home + "/.config/lutris/games/q4.yml", "\"" + home + "/Games/q4");
       }},
      {"yml: a quote left open over many lines", [&] {
         std::string lines = "game:\n  prefix: \"/x\n";
         // 200000 continuation lines inside a quote that never closes.
         for (int i = 0; i < 200000; ++i) lines += "    x\\\n";
         test::write_file(home + "/.config/lutris/games/q4.yml", lines);
       }},
      {"yml: a bad escape", [&] {
         test::wine_game(home + "/Games/q4");
         test::lutris_game(home + "/.config/lutris/games/q4.yml", "\"" + home + "/Games/q\\x4\"");
       }},
      {"yml: too large", [&] { sized(home + "/.config/lutris/games/q4.yml", 2u << 20); }},
      {"yml: bytes of nothing", [&] { test::write_file(home + "/.config/lutris/games/q4.yml", garbage); }},
  };
  // Each case adds ~/.quake4 after its bad file, so the search must skip that file and reach this
  // later place.
  const std::string fallback = home + "/.quake4";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    test::game_folder(fallback);
    EXPECT_EQ(find(), fallback);
    fs::remove_all(tmp.path() + "/home");
    fs::remove_all(tmp.path() + "/mnt");
  }
}

// The launchers' files are only read.
TEST_F(Launchers, NothingIsWritten) {
  // Each layout gets its own home and outside folder, so all of them exist together.
  for (const test::LauncherHome& h : test::launcher_homes()) h.make(home + "/" + h.name, outside + "/" + h.name);
  auto snapshot = [&] {
    // Size and write time of each entry; links are left out, and folders record size 0.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& e : fs::recursive_directory_iterator(tmp.path()))
      if (!e.is_symlink()) files[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return files;
  };
  const auto before = snapshot();
  for (const test::LauncherHome& h : test::launcher_homes()) {
    // Only home is given, so each layout is found from its own home alone.
    EXPECT_NE(get_install_path({"", home + "/" + h.name, ""}), "") << h.name;
  }
  // Equal maps mean no file was added, removed, resized or given a new write time.
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace vh
