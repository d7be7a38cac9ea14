/*
 * Tests the reading of a Wine prefix's registry file and the mapping of Windows paths to Unix
 * paths through the prefix's dosdevices links. WinePrefix makes a temporary prefix folder, writes
 * its system.reg and adds drive links; each test then calls reg_read_string,
 * read_install_path_value or wine_path_to_unix on it. Cases in one test share a prefix, and each
 * write replaces system.reg, so every case reads only the file it has just written.
 */
#include "platform/registry.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

// Owns a fresh temporary folder for the life of one test, removed with all its contents on
// destruction.
class WinePrefix {
 public:
  WinePrefix() {
    std::string tmpl = (fs::temp_directory_path() / "wineprefix-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place in the string's own buffer; throwing fails the test
    // rather than leaving it a folder that was never made.
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
    // canonical resolves any symbolic link in the temporary folder's path, so path() gives the
    // folder's real location.
    path_ = fs::canonical(tmpl).string();
  }
  ~WinePrefix() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

  // A system.reg with the given lines after Wine's header.
  void registry(const std::string& body) const {
    // The unnamed stream truncates the file, so each call replaces what an earlier one wrote;
    // binary mode keeps "\r\n" line ends exactly as a body gives them.
    std::ofstream(path_ + "/system.reg", std::ios::binary)
        << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n"
        << body;
  }
  void install_path(const std::string& data) const {
    // Each doubled backslash is one escaped backslash in the file. The second key also holds an
    // InstallPath, "wrong", so a reader that matched the value name under the wrong key would fail
    // the cases.
    registry("[Software\\\\Id\\\\Quake 4] 1700000000\n#time=1da0000000000000\n\"InstallPath\"=" +
             data + "\n\n[Software\\\\Microsoft] 1700000000\n\"InstallPath\"=\"wrong\"\n");
  }
  void drive(const std::string& letter, const std::string& target) const {
    // create_directories succeeds when the folder is already there, so one prefix can take several
    // drives.
    fs::create_directories(path_ + "/dosdevices");
    // A relative target such as "../drive_c" resolves against dosdevices, so it names the prefix's
    // own drive_c.
    fs::create_symlink(target, path_ + "/dosdevices/" + letter);
  }

 private:
  std::string path_;
};

// The registry's hex form of a text stored as UTF-16LE.
std::string utf16_hex(const std::string& ascii, bool with_zero) {
  std::string out;
  auto add = [&](unsigned char c) {
    char buf[8];
    // The comma goes only before bytes after the first; ",xx,00" plus its terminating zero is 7
    // bytes, within buf. For example, "C:" gives "43,00,3a,00", and with_zero appends ",00,00".
    std::snprintf(buf, sizeof buf, "%s%02x,00", out.empty() ? "" : ",", c);
    out += buf;
  };
  for (char c : ascii) add(static_cast<unsigned char>(c));
  if (with_zero) add(0);
  return out;
}

// A dword is expected as signed 32-bit decimal, so ffffffff gives -1 and 80000000 gives
// -2147483648; str(2), str(7) and plain hex are expected to return true yet leave the text
// untouched.
TEST(Registry, ReadsInstallPathByValueType) {
  const struct {
    std::string data;
    bool ok;
    std::string text;  // text passed in as "keep"
  } cases[] = {
      {"\"C:\\\\Games\\\\Quake 4\"", true, "C:\\Games\\Quake 4"},
      {"hex(1):" + utf16_hex("C:\\Q4", true), true, "C:\\Q4"},
      {"hex(1):" + utf16_hex("C:\\Q4", false), true, "C:\\Q4"},
      {"\"\"", true, ""},
      {"dword:00000100", true, "256"},
      {"dword:00010000", true, "65536"},
      {"dword:80000000", true, "-2147483648"},
      {"dword:ffffffff", true, "-1"},
      {"hex(4):2a", true, "42"},  // short data reads from the zero-filled buffer
      {"str(2):\"%ProgramFiles%\\\\Q4\"", true, "keep"},
      {"str(7):\"C:\\\\Q4\\0D:\\\\Q4\\0\"", true, "keep"},
      {"hex:43,3a,5c", true, "keep"},
      {"nonsense", false, ""},
  };
  WinePrefix prefix;
  for (const auto& c : cases) {
    prefix.install_path(c.data);
    // Seeding "keep" shows whether a read writes the text at all.
    std::string text = "keep";
    EXPECT_EQ(reg_read_string(prefix.path(), "SOFTWARE\\Id\\Quake 4", "InstallPath", text), c.ok)
        << c.data;
    EXPECT_EQ(text, c.text) << c.data;
    EXPECT_EQ(read_install_path_value(prefix.path()), c.text == "keep" ? "" : c.text) << c.data;
  }
}

TEST(Registry, MissingKeyValueOrFileGivesNothing) {
  WinePrefix prefix;
  std::string text = "keep";
  // With no system.reg yet, the read fails and is expected to clear the text.
  EXPECT_FALSE(reg_read_string(prefix.path(), "SOFTWARE\\Id\\Quake 4", "InstallPath", text));
  EXPECT_EQ(text, "");

  // A subkey and the parent key both hold InstallPath; neither may be taken for the key asked for.
  prefix.registry("[Software\\\\Id\\\\Quake 4\\\\Sub] 1\n\"InstallPath\"=\"C:\\\\sub\"\n"
                  "[Software\\\\Id] 1\n\"InstallPath\"=\"C:\\\\id\"\n");
  text = "keep";
  EXPECT_FALSE(reg_read_string(prefix.path(), "SOFTWARE\\Id\\Quake 4", "InstallPath", text));
  EXPECT_EQ(text, "");

  prefix.registry("[Software\\\\Id\\\\Quake 4] 1\n\"Version\"=\"1.4.2\"\n");
  text = "keep";
  EXPECT_FALSE(reg_read_string(prefix.path(), "SOFTWARE\\Id\\Quake 4", "InstallPath", text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(read_install_path_value(""), "");
}

TEST(Registry, KeysAndNamesIgnoreCaseAndLastAssignmentWins) {
  WinePrefix prefix;
  // Both headers name the same key in different case and both match; the second section's
  // INSTALLPATH wins, and the default value "@" is not taken for it.
  prefix.registry(
      "[SOFTWARE\\\\id\\\\QUAKE 4] 1\r\n\"installpath\"=\"C:\\\\first\"\r\n\r\n"
      "[Software\\\\Id\\\\Quake 4] 2\r\n@=\"default\"\r\n\"INSTALLPATH\"=\"C:\\\\second\"\r\n");
  EXPECT_EQ(read_install_path_value(prefix.path()), "C:\\second");
}

TEST(Registry, StringEscapes) {
  const struct {
    std::string stored;
    std::string text;
  } cases[] = {
      {R"(C:\\A \"B\")", "C:\\A \"B\""},
      {R"(caf\xe9)", "caf\xE9"},
      {R"(\x00e9a)", "\xE9" "a"},  // four digits at most
      {R"(\x20ac)", "\x80"},        // euro sign, byte 0x80 in the code page
      {R"(\x416)", "?"},            // no such character in the code page
      {R"(a\tb\x)", "a\tbx"},
      {R"(\101)", "A"},             // octal
      {"caf\xC3\xA9", "caf\xE9"},   // raw UTF-8 in a hand-edited file
  };
  WinePrefix prefix;
  for (const auto& c : cases) {
    prefix.install_path("\"" + c.stored + "\"");
    EXPECT_EQ(read_install_path_value(prefix.path()), c.text) << c.stored;
  }
}

// For paths: every character the value holds, as UTF-8; the read buffer still counts the code
// page's bytes, one a character.
TEST(Registry, StringsAsUtf8KeepEveryCharacter) {
  const struct {
    std::string stored;
    std::string text;
  } cases[] = {
      {R"(C:\\\x0438\x0432\x0430\x043d)", "C:\\\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"},  // иван
      {R"(Z:\\\x65e5\x672c)", "Z:\\\xE6\x97\xA5\xE6\x9C\xAC"},                     // 日本
      {R"(caf\xe9 \x20ac)", "caf\xC3\xA9 \xE2\x82\xAC"},
      {R"(\xd83c\xdfae)", "\xF0\x9F\x8E\xAE"},                                        // a pair
      {"\xD1\x82", "\xD1\x82"},                                                      // raw UTF-8
  };
  WinePrefix prefix;
  for (const auto& c : cases) {
    prefix.install_path("\"" + c.stored + "\"");
    EXPECT_EQ(read_install_path_value(prefix.path(), RegText::Utf8), c.text) << c.stored;
  }
  std::string cyrillic;
  // 1023 characters of two UTF-8 bytes each give 2046 bytes, yet still fit the buffer, which
  // counts one code page byte a character; one more character, at 1024 plus the terminating zero,
  // overflows it, so the read gives nothing.
  for (int i = 0; i < 1023; ++i) cyrillic += "\\x0434";
  prefix.install_path("\"" + cyrillic + "\"");
  EXPECT_EQ(read_install_path_value(prefix.path(), RegText::Utf8).size(), 2046u);
  prefix.install_path("\"" + cyrillic + "\\x0434\"");
  EXPECT_EQ(read_install_path_value(prefix.path(), RegText::Utf8), "");
  prefix.install_path("dword:00000100");
  EXPECT_EQ(read_install_path_value(prefix.path(), RegText::Utf8), "256");
}

TEST(Registry, HexDataGoesOnOverContinuedLines) {
  WinePrefix prefix;
  // A trailing backslash carries the hex list on to the next line.
  prefix.install_path("hex(1):43,00,3a,00,\\\n  5c,00,51,00,\\\n  34,00,00,00");
  EXPECT_EQ(read_install_path_value(prefix.path()), "C:\\Q4");
}

// The data with its terminating zero must fit the 1024-byte buffer, counted in code page bytes.
TEST(Registry, ReadBufferOf1024Bytes) {
  const struct {
    std::string data;
    std::size_t length;  // of the text read, 0 for none
  } cases[] = {
      {"\"" + std::string(1023, 'x') + "\"", 1023},
      {"\"" + std::string(1024, 'x') + "\"", 0},
      {"hex(1):" + utf16_hex(std::string(1024, 'x'), false), 1024},
      {"hex(1):" + utf16_hex(std::string(1025, 'x'), false), 0},
  };
  WinePrefix prefix;
  for (const auto& c : cases) {
    // A quoted text needs room for its terminating zero, so 1023 characters fit and 1024 do not;
    // hex(1) data without a zero fits at 1024 characters and fails at 1025.
    prefix.install_path(c.data);
    EXPECT_EQ(read_install_path_value(prefix.path()).size(), c.length) << c.data.substr(0, 12);
  }
  std::string euros;
  for (int i = 0; i < 1023; ++i) euros += "\\x20ac";
  prefix.install_path("\"" + euros + "\"");
  // Each euro sign is one byte, 0x80, in the code page, so 1023 of them fit.
  EXPECT_EQ(read_install_path_value(prefix.path()), std::string(1023, '\x80'));
}

TEST(Registry, ThirtyTwoBitViewOfA64BitPrefix) {
  WinePrefix prefix;
  // The Wow6432Node key is read when it is the only one; once the native key is there too, the
  // native key's value is expected.
  prefix.registry("[Software\\\\Wow6432Node\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=\"C:\\\\wow\"\n");
  EXPECT_EQ(read_install_path_value(prefix.path()), "C:\\wow");
  prefix.registry("[Software\\\\Wow6432Node\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=\"C:\\\\wow\"\n"
                  "[Software\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=\"C:\\\\native\"\n");
  EXPECT_EQ(read_install_path_value(prefix.path()), "C:\\native");
}

TEST(Registry, FindsAnyValueOfAKey) {
  WinePrefix prefix;
  prefix.registry("[Software\\\\Id\\\\Quake 4] 1\n\"Other\"=dword:00000001\n");
  std::string text;
  EXPECT_TRUE(reg_read_string(prefix.path(), "software\\id\\quake 4", "Other", text));
  EXPECT_EQ(text, "1");
  // A file holding only the header has no key "Software", so the read fails.
  prefix.registry("");
  EXPECT_FALSE(reg_read_string(prefix.path(), "Software", "x", text));
}

TEST(Registry, WindowsPathThroughDosDevices) {
  WinePrefix prefix;
  fs::create_directory(prefix.path() + "/drive_c");
  // The drive links are named in lower case, so "C:" and "c:" in the cases must both find "c:".
  prefix.drive("c:", "../drive_c");
  prefix.drive("d:", "/media/cdrom/");
  prefix.drive("z:", "/");
  const std::string c = prefix.path() + "/drive_c";
  const struct {
    std::string windows;
    std::string unix_path;
  } cases[] = {
      {"C:\\Games\\Quake 4", c + "/Games/Quake 4"},
      {"c:\\games\\q4\\", c + "/games/q4/"},
      {"C:\\", c + "/"},
      {"C:", c},
      {"C:Games", c + "/Games"},
      {"D:\\x", "/media/cdrom/x"},
      {"Z:\\home\\u", "/home/u"},
      {"C:\\Spi\xC3\xA9le", c + "/Spi\xC3\xA9le"},
      {"Z:\\home\\\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD", "/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"},  // иван
      {"E:\\Games", ""},  // no such drive in the prefix
      {"256", "256"},
      {"\\\\server\\share", "\\\\server\\share"},
      {"", ""},
  };
  // A drive without a link, here E:, gives an empty path; text that is not a drive path, such as
  // "256" or a UNC name, is expected back unchanged.
  for (const auto& t : cases)
    EXPECT_EQ(wine_path_to_unix(prefix.path(), t.windows), t.unix_path) << t.windows;
}

}  // namespace
}  // namespace vh::platform
