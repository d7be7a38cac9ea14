#include "common/install_path.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace vh {
namespace {

namespace fs = std::filesystem;

class InstallPath : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "installpath-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    prefix_ = fs::canonical(tmpl).string();
    fs::create_directories(prefix_ + "/drive_c");
    fs::create_directories(prefix_ + "/dosdevices");
    fs::create_symlink("../drive_c", prefix_ + "/dosdevices/c:");
  }
  void TearDown() override { fs::remove_all(prefix_); }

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
    const std::string expected = c.path.starts_with("/") ? prefix_ + c.path : c.path;
    EXPECT_EQ(get_install_path(prefix_), expected) << c.data;
  }
}

TEST_F(InstallPath, NoRegistryGivesEmptyText) {
  EXPECT_EQ(get_install_path(prefix_), "");
  EXPECT_EQ(get_install_path(prefix_ + "/missing"), "");
  EXPECT_EQ(get_install_path(""), "");
}

}  // namespace
}  // namespace vh
