// A drive unmounted while a save dialog is open: the save is refused as for a drive that
// cannot be written to, and nothing lands in the empty mount point folder it leaves behind.
// The drive is a real tmpfs, mounted and unmounted by the test, read from the system's mount
// table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "platform/drives.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "support/child_process.h"
#include "support/dialog_fixture.h"
#include "support/messages.h"
#include "support/scripted_host.h"
#include "windows/mode_config.h"

namespace vh {
namespace {

namespace fs = std::filesystem;


// A host that runs an action while the overwrite question is open.
class QuestionHost : public test::ScriptedHost {
 public:
  std::function<void()> during_question;
  ui::Answer message_box(const ui::Message& message) override {
    if (during_question && message.title == "Overwrite Existing File?") std::exchange(during_question, nullptr)();
    return ScriptedHost::message_box(message);
  }
};

struct SaveDialog;

class UnpluggedDrive : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "unplugged-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    tmp = fs::canonical(tmpl).string();
    stick = tmp + "/stick";
    fs::create_directories(stick);
    if (!plug()) GTEST_SKIP() << "the kernel refuses a tmpfs mount here (" << std::strerror(errno) << "): not tested";
    app = std::make_unique<App>(host, Environment{&drives, tmp + "/wine"});
    app->start();
  }
  void TearDown() override {
    app.reset();
    unplug();
    fs::remove_all(tmp);
  }

  bool plug() {
    mounted = ::mount("varnhold-stick", stick.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0777") == 0;
    return mounted;
  }
  void unplug() {
    if (mounted) EXPECT_EQ(::umount2(stick.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    mounted = false;
  }
  std::vector<std::string> files_in_stick() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(stick)) names.push_back(e.path().filename());
    return names;
  }

  // With the stick in, the dialog's save lands on it (at_open runs first in the dialog), and the
  // file is gone with the stick.
  void expect_save_lands(const SaveDialog& d, const std::function<void(FileDialog&)>& at_open);

  std::string tmp, stick;
  bool mounted = false;
  platform::SystemDriveTable drives;
  QuestionHost host;
  std::unique_ptr<App> app;
};

struct SaveDialog {
  const char* what;
  const char* form;
  const char* file;
  std::function<void(App&)> open;
  std::function<void(FileDialog&)> choose;  // the dialog's own choices before "Save"
  ui::Message success;
};

void UnpluggedDrive::expect_save_lands(const SaveDialog& d, const std::function<void(FileDialog&)>& at_open) {
  test::expect_dialog<FileDialog>(host, d.form, [&](FileDialog& f) {
    at_open(f);
    if (d.choose) d.choose(f);
    f.name_box.set_text("unplugged");
    f.go.click();
    if (f.visible()) f.cancel.click();
  });
  host.expect_message(d.success);
  d.open(*app);
  EXPECT_EQ(files_in_stick(), std::vector<std::string>{d.file});
  unplug();
  EXPECT_TRUE(files_in_stick().empty());
}

const std::vector<SaveDialog>& save_dialogs() {
  static const std::vector<SaveDialog> table = {
      {"client config", "ExportC", "unplugged.cfg", [](App& a) { a.export_c().show_modal(); }, nullptr,
       test::messages::config_generated()},
      {"autoexec", "ExportC", "unplugged.cfg", [](App& a) { a.export_c().show_modal(); },
       [](FileDialog& f) { static_cast<ExportC&>(f).types[1].user_click(); }, test::messages::autoexec_generated()},
      {"server config", "ExportS", "unplugged.cfg", [](App& a) { a.export_s().show_modal(); }, nullptr,
       test::messages::config_generated()},
      {"map cycle", "Mapcycle", "unplugged.scriptcfg", [](App& a) { a.mapcycle().show_modal(); }, nullptr,
       test::messages::mapcycle_generated()},
      {"PunkBuster config", "PBConfig", "unplugged.cfg", [](App& a) { a.pb_config().show_modal(); }, nullptr,
       test::messages::pb_config_generated()},
      {"mode config", "ModeCfg", "unplugged.cfg", [](App& a) { a.mode_cfg().show_modal(); }, nullptr,
       test::messages::mode_config_generated()},
  };
  return table;
}

// Each save dialog, on the drive's own folder: unplugged, the save is refused and the drive list
// goes to the drive now holding the folder; plugged in again and chosen anew, the save lands on it.
TEST_F(UnpluggedDrive, EverySaveDialogRefusesAndWritesNothingUnderTheMountPoint) {
  for (const SaveDialog& d : save_dialogs()) {
    SCOPED_TRACE(d.what);
    test::expect_dialog<FileDialog>(host, d.form, [&](FileDialog& f) {
      ASSERT_TRUE(f.dir.set_path(stick));
      ASSERT_EQ(f.drive.drive(), stick);
      if (d.choose) d.choose(f);
      f.name_box.set_text("unplugged");
      unplug();
      f.go.click();
      EXPECT_TRUE(f.visible()) << "the dialog stays open";
      EXPECT_EQ(f.drive.drive(), platform::drive_of_path(drives, stick));
      EXPECT_NE(f.drive.drive(), stick);
      f.go.click();  // again, with the list on the drive above: the folder was not chosen there
      f.cancel.click();
    });
    host.expect_message(test::messages::no_space());
    host.expect_message(test::messages::no_space());
    d.open(*app);
    EXPECT_TRUE(files_in_stick().empty()) << "written into the empty mount point";

    ASSERT_TRUE(plug());
    expect_save_lands(d, [&](FileDialog& f) { ASSERT_TRUE(f.dir.set_path(stick)); });
    ASSERT_TRUE(plug());
  }
}

// Unplugged while the overwrite question is open: "Yes" still writes nothing.
TEST_F(UnpluggedDrive, UnpluggedDuringTheOverwriteQuestion) {
  std::ofstream(stick + "/server.cfg") << "old\r\n";
  test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
    ASSERT_TRUE(f.dir.set_path(stick));
    f.config_filename.set_text("server");
    host.during_question = [&] { unplug(); };
    f.go.click();
    EXPECT_TRUE(f.visible());
    f.cancel.click();
  });
  host.expect_message(test::messages::overwrite("server.cfg"), ui::Answer::Yes);
  host.expect_message(test::messages::no_space());
  app->export_s().show_modal();
  EXPECT_TRUE(files_in_stick().empty());
}

// The same stick back under another device: refused until the user chooses its drive or opens
// its folder again, then saved onto it.
TEST_F(UnpluggedDrive, BackUnderAnotherDeviceItIsChosenAnew) {
  // Other drives, each taking the device number the stick had; unmounted however the test ends.
  struct Others {
    std::vector<std::string> points;
    ~Others() {
      for (const std::string& point : points) ::umount2(point.c_str(), MNT_DETACH);
    }
  } others;
  for (const bool drive_again : {true, false}) {
    SCOPED_TRACE(drive_again ? "the drive chosen again" : "the folder opened again");
    test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
      ASSERT_TRUE(f.dir.set_path(stick));
      f.config_filename.set_text("back");
      const std::uint64_t before = platform::device_of(stick);
      for (int tries = 0; tries < 8 && platform::device_of(stick) == before; ++tries) {
        unplug();
        const std::string& other = others.points.emplace_back(tmp + "/other" + std::to_string(others.points.size()));
        fs::create_directories(other);
        ASSERT_EQ(::mount("varnhold-other", other.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m"), 0);
        ASSERT_TRUE(plug());
      }
      ASSERT_NE(platform::device_of(stick), before);
      f.go.click();
      ASSERT_TRUE(f.visible());
      if (drive_again) {
        const auto& list = f.drive.drives();
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.mount_point == stick; });
        ASSERT_NE(it, list.end());
        f.drive.user_choose(static_cast<int>(it - list.begin()));
      } else {
        const auto& entries = f.dir.entries();
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.path == stick; });
        ASSERT_NE(it, entries.end());
        f.dir.user_open(static_cast<int>(it - entries.begin()));
      }
      f.go.click();
      EXPECT_FALSE(f.visible()) << "saved";
      if (f.visible()) f.cancel.click();
    });
    host.expect_message(test::messages::no_space());
    host.expect_message(test::messages::config_generated());
    app->export_s().show_modal();
    EXPECT_EQ(files_in_stick(), std::vector<std::string>{"back.cfg"});
    unplug();
    ASSERT_TRUE(plug());
  }
}

// The install folder is the root of a drive with nothing mounted on it (a Wine drive letter on a
// mount point of the table of file systems): every save dialog says the drive is not ready and
// opens in the working folder, and a save into the bare folder writes nothing. Mounted, the
// dialogs open there and the save lands on the drive.
class DrivePlace : public UnpluggedDrive {
 protected:
  void SetUp() override {
    UnpluggedDrive::SetUp();
    if (IsSkipped()) return;
    unplug();
    const std::string prefix = tmp + "/wine";
    fs::create_directories(prefix + "/dosdevices");
    fs::create_directories(prefix + "/drive_c");
    fs::create_symlink(stick, prefix + "/dosdevices/d:");
    std::ofstream(prefix + "/system.reg")
        << "WINE REGISTRY Version 2\n\n[Software\\\\Id\\\\Quake 4] 1\n\"InstallPath\"=\"D:\\\\\"\n";
    std::ofstream(tmp + "/fstab") << "LABEL=GAMES " << stick << " vfat noauto,user 0 0\n";
    places = std::make_unique<platform::SystemDriveTable>(
        platform::DriveSources{"/proc/self/mounts", tmp + "/fstab", {tmp + "/media"}});
    app = std::make_unique<App>(host, Environment{places.get(), prefix});
    app->start();
  }
  void TearDown() override {
    UnpluggedDrive::TearDown();
    places.reset();
  }
  std::unique_ptr<platform::SystemDriveTable> places;
};

TEST_F(DrivePlace, NothingIsWrittenIntoTheBareMountPoint) {
  const std::string working = platform::current_folder();
  for (const SaveDialog& d : save_dialogs()) {
    SCOPED_TRACE(d.what);
    host.expect_message(test::messages::drive_not_ready());  // as the dialog opens
    test::expect_dialog<FileDialog>(host, d.form, [&](FileDialog& f) {
      EXPECT_EQ(f.dir.path(), working);
      if (d.choose) d.choose(f);
      f.name_box.set_text("hidden");
      ASSERT_TRUE(f.dir.set_path(stick));
      EXPECT_EQ(f.drive.drive(), stick);
      f.go.click();
      EXPECT_TRUE(f.visible());
      f.cancel.click();
    });
    host.expect_message(test::messages::drive_not_ready());
    host.expect_message(test::messages::no_space());
    d.open(*app);
    EXPECT_TRUE(files_in_stick().empty()) << "written into the bare mount point";

    ASSERT_TRUE(plug());
    expect_save_lands(d, [&](FileDialog& f) {
      EXPECT_EQ(f.dir.path(), stick);
      EXPECT_EQ(f.drive.drive(), stick);
    });
  }
}

// Ways around the place itself into a drive's place with nothing mounted on it: each save is
// refused as a save into the place is, and writes nothing; mounted, the same save lands on the
// drive. The home folder holds stick -> ../stick, q4/ with auto -> the place's auto and again ->
// chain -> ../stick/chain (a relative chain through a link), and b -> ../far/a/b; the Wine drive
// D: is ../../home/stick.
struct Way {
  const char* what;
  bool from_install;    // the dialog opens at the install folder on D:
  bool folder_is_place; // the folder chosen leads to the place: "Drive not ready" as it is chosen
  const char* folder;   // the folder chosen, in the test's folder
  const char* name;     // the name typed
  const char* lands;    // the file's name on the drive, without the extension
};
constexpr Way kWays[] = {
    {"the folder is a link to it", false, true, "home/stick", "x", "x"},
    {"the config is a dangling link into it", false, false, "home/q4", "auto", "auto"},
    {"the config is a relative chain of links through a link to it", false, false, "home/q4", "again", "chain"},
    {"the Wine drive links to a link to it", true, true, "home/stick", "x", "x"},
    {"the name climbs into it", false, false, "home/q4", "../../stick/x", "x"},
    {"the name climbs from where a link leads", false, false, "home/b", "../../../stick/x", "x"},
};

class WaysAround : public DrivePlace {
 protected:
  void SetUp() override {
    DrivePlace::SetUp();
    if (IsSkipped()) return;
    for (const char* folder : {"home/q4", "far/a/b"}) fs::create_directories(tmp + "/" + folder);
    fs::create_directory_symlink("../stick", tmp + "/home/stick");
    fs::create_directory_symlink("../far/a/b", tmp + "/home/b");
    for (const char* ext : {".cfg", ".scriptcfg"}) {
      fs::create_symlink(stick + "/auto" + ext, tmp + "/home/q4/auto" + ext);
      fs::create_symlink(std::string("../stick/chain") + ext, tmp + "/home/q4/chain" + ext);
      fs::create_symlink(std::string("chain") + ext, tmp + "/home/q4/again" + ext);
    }
    const std::string d = tmp + "/wine/dosdevices/d:";
    fs::remove(d);
    fs::create_symlink("../../home/stick", d);
    // The ordinary user may write into the bare mount point, as into a user's own stick.
    fs::permissions(tmp, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(stick, fs::perms::all);
  }

  // Every way in every save dialog, in a child (as the ordinary user when asked): refused and
  // nothing written while nothing is mounted, landing on the drive while it is. The child's code.
  int save_every_way(bool ordinary) {
    const bool plugged = mounted;
    const test::ChildEnd end = test::run_in_child(
        [&] {
          for (const Way& w : kWays) {
            test::ScriptedHost host;
            App app(host, Environment{places.get(), w.from_install ? tmp + "/wine" : tmp + "/no-wine"});
            app.start();
            const std::string folder = tmp + "/" + w.folder;
            for (const SaveDialog& d : save_dialogs()) {
              SCOPED_TRACE(std::string(w.what) + ", " + d.what);
              const std::string ext = fs::path(d.file).extension();
              if (!plugged && w.from_install) host.expect_message(test::messages::drive_not_ready());
              test::expect_dialog<FileDialog>(host, d.form, [&](FileDialog& f) {
                if (plugged && w.from_install) EXPECT_EQ(f.dir.path(), folder);
                EXPECT_TRUE(f.dir.set_path(folder));
                if (d.choose) d.choose(f);
                f.name_box.set_text(w.name);
                f.go.click();
                if (!plugged) EXPECT_TRUE(f.visible()) << "the dialog stays open";
                if (f.visible()) f.cancel.click();
              });
              if (!plugged && w.folder_is_place) host.expect_message(test::messages::drive_not_ready());
              host.expect_message(plugged ? d.success : test::messages::no_space());
              d.open(app);
              EXPECT_TRUE(host.idle());
              const std::vector<std::string> want = plugged ? std::vector<std::string>{w.lands + ext}
                                                            : std::vector<std::string>{};
              EXPECT_EQ(files_in_stick(), want);
              for (const std::string& name : files_in_stick()) fs::remove(stick + "/" + name);
            }
          }
          std::fflush(stdout);  // the child ends without flushing
          return 0;
        },
        ordinary);
    EXPECT_TRUE(end.exited) << "ended by signal " << end.code;
    return end.code;
  }
};

TEST_F(WaysAround, NoWayAroundWritesIntoTheBareMountPoint) {
  for (const bool ordinary : {false, true}) {
    SCOPED_TRACE(ordinary ? "as an ordinary user" : "as root");
    EXPECT_EQ(save_every_way(ordinary), 0) << "nothing mounted";
    EXPECT_TRUE(files_in_stick().empty());
    ASSERT_TRUE(plug());
    EXPECT_EQ(save_every_way(ordinary), 0) << "mounted";
    unplug();
  }
}

// The space is asked of the drive the file lands on: a config that links onto a read-only drive
// is refused as a save into that drive's folder is, and keeps its bytes.
TEST_F(WaysAround, TheSpaceIsAskedWhereTheFileLands) {
  const std::string ro = tmp + "/ro";
  fs::create_directories(ro);
  struct Unmount {
    std::string point;
    ~Unmount() { ::umount2(point.c_str(), MNT_DETACH); }
  } unmount{ro};
  ASSERT_EQ(::mount("varnhold-ro", ro.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m"), 0);
  std::ofstream(ro + "/server.cfg") << "old\r\n";
  ASSERT_EQ(::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr), 0);
  fs::create_symlink("../../ro/server.cfg", tmp + "/home/q4/server.cfg");
  ASSERT_TRUE(plug());  // the install folder is there: the dialog opens without a message
  test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
    ASSERT_TRUE(f.dir.set_path(tmp + "/home/q4"));
    f.config_filename.set_text("server");
    f.go.click();
    EXPECT_TRUE(f.visible());
    f.cancel.click();
  });
  host.expect_message(test::messages::no_space());
  app->export_s().show_modal();
  std::ifstream in(ro + "/server.cfg");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old\r\n");
}

}  // namespace
}  // namespace vh
