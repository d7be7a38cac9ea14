// Saves through "Save Client Config" onto the file systems of sticks and disks, each a real one
// in an image the test mounts: ext4, FAT, exFAT and NTFS, by the kernel's drivers where it has
// them and by the FUSE drivers. Each save runs in a child that starts as the program does, as
// root and as an ordinary user: the message, the bytes of the file, the old file whole where
// the save is refused, no temporary file left; a replaced file keeps its access-control list
// and extended attributes; every name the file system takes, the save takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "platform/drives.h"
#include "platform/loop_mount.h"
#include "platform/textfile.h"
#include "support/child_process.h"
#include "support/dialog_fixture.h"
#include "support/messages.h"
#include "support/scripted_host.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using test::FileSystemKind;

struct Who {
  const char* what;
  bool ordinary;  // runs as test::kUnprivileged
};
constexpr Who kWho[] = {{"root", false}, {"ordinary user", true}};

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A named extended attribute's value, or "(none)".
std::string attribute(const std::string& path, const char* name) {
  char value[4096];
  const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
  return n < 0 ? std::string("(none)") : std::string(value, static_cast<size_t>(n));
}

class MediaSaves : public testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount file systems";
    std::string tmpl = (fs::temp_directory_path() / "media-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    tmp = fs::canonical(tmpl).string();
    ::chmod(tmp.c_str(), 0755);  // the ordinary user reaches the mounts in it
    fs::create_directory(tmp + "/ref");
    ASSERT_EQ(save(tmp + "/ref", "ref", false, test::messages::config_generated()), 0);
    reference = test::read_bytes(tmp + "/ref/ref.cfg");
    ASSERT_FALSE(reference.empty());
  }
  void TearDown() override {
    mount.reset();
    std::error_code ignored;
    if (!tmp.empty()) fs::remove_all(tmp, ignored);
  }

  // Mounts a new file system of kind at tmp/m, writable by everyone; false (the test noted why)
  // when the kernel has no such driver.
  bool mount_kind(const FileSystemKind& kind) {
    mount.reset();
    if (std::string(kind.driver) != "fuse" && !kernel_has(kind.driver)) {
      std::printf("[ NOTE     ] %s: the kernel has no %s driver here, not tested\n", kind.name, kind.driver);
      return false;
    }
    fs::create_directories(tmp + "/m");
    mount = std::make_unique<test::LoopMount>(kind, tmp + "/image", tmp + "/m");
    EXPECT_EQ(mount->error(), "") << kind.name;
    if (!mount->error().empty()) return false;
    if (kind.keeps_modes) ::chmod((tmp + "/m").c_str(), 0777);
    return true;
  }
  static bool kernel_has(const std::string& type) { return test::kernel_has(type); }

  // Saves a full client config named name into folder in a child, as the ordinary user when
  // asked; answers Yes when asked to replace, and expects message then. The child's exit code.
  int save(const std::string& folder, const std::string& name, bool ordinary, const ui::Message& message) {
    const std::string path = folder + "/" + name + ".cfg";
    const test::ChildEnd end = test::run_in_child(
        [&] {
          platform::ignore_file_size_signal();
          platform::SystemDriveTable drives;
          test::ScriptedHost host;
          App app(host, Environment{&drives, tmp + "/wine"});
          app.start();
          test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
            EXPECT_TRUE(f.dir.set_path(folder));
            f.config_filename.set_text(name);
            f.go.click();
            f.cancel.click();
          });
          if (platform::fileexists(path)) host.expect_message(test::messages::overwrite(name + ".cfg"), ui::Answer::Yes);
          ui::Message want = message;
          host.expect_message(want);
          app.export_c().show_modal();
          EXPECT_TRUE(host.idle());
          return 0;
        },
        ordinary);
    EXPECT_TRUE(end.exited) << "ended by signal " << end.code;
    return end.code;
  }

  std::string tmp, reference;
  std::unique_ptr<test::LoopMount> mount;
};

// A new file and a replaced one, by root and by an ordinary user, on every file system; on one
// that keeps no modes the ordinary user saves over files of the mount's owner.
TEST_F(MediaSaves, NewAndReplacedFilesByEveryUser) {
  for (const FileSystemKind& kind : test::kFileSystems) {
    SCOPED_TRACE(kind.name);
    if (!mount_kind(kind)) continue;
    const std::string m = tmp + "/m";
    for (const Who& who : kWho) {
      SCOPED_TRACE(who.what);
      const std::string old = m + "/old.cfg";
      std::ofstream(old, std::ios::binary) << "seta ui_name \"old\"\r\n";
      if (kind.keeps_modes && who.ordinary) ASSERT_EQ(::chown(old.c_str(), test::kUnprivileged, test::kUnprivileged), 0);
      EXPECT_EQ(save(m, "new", who.ordinary, test::messages::config_generated()), 0);
      EXPECT_EQ(save(m, "old", who.ordinary, test::messages::config_generated()), 0);
      EXPECT_TRUE(test::read_bytes(m + "/new.cfg") == reference);
      EXPECT_TRUE(test::read_bytes(old) == reference);
      std::vector<std::string> names = names_in(m);
      std::erase(names, "lost+found");
      EXPECT_EQ(names, (std::vector<std::string>{"new.cfg", "old.cfg"})) << "a temporary file is left";
      fs::remove(m + "/new.cfg");
      fs::remove(old);
    }
  }
}

// Each long name is tried on the file system first: a name it takes the save takes, new and
// over an existing file; a name it refuses is refused with its reason and leaves nothing.
TEST_F(MediaSaves, EveryNameTheFileSystemTakesTheSaveTakes) {
  const auto times = [](const char* text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
  };
  // Without ".cfg": 255 bytes in all; characters of two, three and four bytes, cut by a name
  // limit at a byte inside one; 255 UTF-16 units, of up to 757 bytes.
  const std::string names[] = {
      times("a", 251),         "a" + times("\xC3\xA9", 125), times("\xC3\xA9", 125),
      times("\xC3\xA9", 251),  times("\xE2\x82\xAC", 251),   times("\xF0\x9F\x98\x80", 125),
      "b" + times("\xF0\x9F\x98\x80", 125) + "c",
  };
  for (const FileSystemKind& kind : test::kFileSystems) {
    SCOPED_TRACE(kind.name);
    if (!mount_kind(kind)) continue;
    const std::string m = tmp + "/m";
    for (const Who& who : kWho) {
      SCOPED_TRACE(who.what);
      for (const std::string& name : names) {
        SCOPED_TRACE(std::to_string(name.size() + 4) + " bytes");
        const std::string path = m + "/" + name + ".cfg";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        const int refused = fd < 0 ? errno : 0;
        // The folder as it lists that one file: fusefat (FUSE 3) lists a name of more than 255
        // bytes by its short name.
        std::vector<std::string> listed;
        if (fd >= 0) {
          ::close(fd);
          listed = names_in(m);
          std::erase(listed, "lost+found");
          ::unlink(path.c_str());
        }
        if (refused != 0) {
          EXPECT_EQ(save(m, name, who.ordinary, test::messages::not_written(path, std::strerror(refused))), 0);
        } else {
          EXPECT_EQ(save(m, name, who.ordinary, test::messages::config_generated()), 0);
          EXPECT_EQ(save(m, name, who.ordinary, test::messages::config_generated()), 0) << "replacing it";
          EXPECT_TRUE(test::read_bytes(path) == reference);
        }
        std::vector<std::string> left = names_in(m);
        std::erase(left, "lost+found");
        EXPECT_EQ(left, listed) << "a temporary file is left";
        ::unlink(path.c_str());
      }
    }
  }
}

// A config shared with a game-server account through its access-control list, with attributes
// of its own: replaced by root or by its owner, it keeps them all; in a folder whose default
// list a new file would take, a file without a list of its own stays without one.
TEST_F(MediaSaves, AReplacedFileKeepsItsAccessListAndAttributes) {
  constexpr uid_t kServer = 4321;  // the game server's account
  for (const FileSystemKind& kind : test::kFileSystems) {
    if (!kind.keeps_xattrs) continue;
    SCOPED_TRACE(kind.name);
    if (!mount_kind(kind)) continue;
    const std::string m = tmp + "/m";
    const bool acls = kind.keeps_modes;
    if (acls) ASSERT_EQ(std::system(("setfacl -d -m u:" + std::to_string(kServer) + ":rw " + m).c_str()), 0);
    for (const Who& who : kWho) {
      SCOPED_TRACE(who.what);
      const std::string shared = m + "/shared.cfg", plain = m + "/plain.cfg";
      for (const std::string& file : {shared, plain}) {
        std::ofstream(file, std::ios::binary) << "seta ui_name \"old\"\r\n";
        if (acls) {
          ASSERT_EQ(::chown(file.c_str(), test::kUnprivileged, test::kUnprivileged), 0);
          ASSERT_EQ(std::system(("setfacl -b " + file).c_str()), 0);  // the folder's default list
          ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        }
      }
      if (acls) ASSERT_EQ(std::system(("setfacl -m u:" + std::to_string(kServer) + ":r " + shared).c_str()), 0);
      ASSERT_EQ(::setxattr(shared.c_str(), "user.origin", "server pack", 11, 0), 0) << std::strerror(errno);
      const std::string acl = attribute(shared, "system.posix_acl_access");
      struct stat before {};
      ASSERT_EQ(::stat(shared.c_str(), &before), 0);
      if (acls) ASSERT_NE(acl, "(none)");

      EXPECT_EQ(save(m, "shared", who.ordinary, test::messages::config_generated()), 0);
      EXPECT_EQ(save(m, "plain", who.ordinary, test::messages::config_generated()), 0);
      EXPECT_TRUE(test::read_bytes(shared) == reference);
      EXPECT_TRUE(test::read_bytes(plain) == reference);
      EXPECT_EQ(attribute(shared, "system.posix_acl_access"), acl);
      EXPECT_EQ(attribute(shared, "user.origin"), "server pack");
      EXPECT_EQ(attribute(plain, "system.posix_acl_access"), "(none)") << "the folder's default list was taken";
      struct stat after {};
      ASSERT_EQ(::stat(shared.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      std::vector<std::string> names = names_in(m);
      std::erase(names, "lost+found");
      EXPECT_EQ(names, (std::vector<std::string>{"plain.cfg", "shared.cfg"})) << "a temporary file is left";
      fs::remove(shared);
      fs::remove(plain);
    }
  }
}

}  // namespace
}  // namespace vh
