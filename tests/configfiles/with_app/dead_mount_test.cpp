// A mount that does not answer stops nothing. The mount is a real FUSE file system whose daemon
// the test stops: the drive list is made without asking it anything, the readiness check, the
// free-space check, reading a folder and a save on it give what an absent drive gives within a
// bound while everything else answers, and once the daemon goes on the next check sees the
// drive again. The dialogs run as root and as an ordinary user. The search for the game's folder
// passes a Steam library on the stopped mount over and finds the game further on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/file_dialog.h"
#include "configfiles/import_dialog.h"
#include "platform/drives.h"
#include "support/child_process.h"
#include "support/dialog_fixture.h"
#include "support/launcher_homes.h"
#include "support/menus.h"
#include "support/messages.h"
#include "support/scripted_host.h"
#include "support/stoppable_fuse.h"
#include "windows/main_window.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a check on the stopped mount may take: the second a mount has to answer, and a margin for
// a loaded machine.
constexpr auto kBound = std::chrono::milliseconds(3000);
// What a call that does not wait on the stopped mount may take.
constexpr auto kPrompt = std::chrono::milliseconds(500);

template <typename F>
Clock::duration timed(F f) {
  const auto start = Clock::now();
  f();
  return Clock::now() - start;
}

std::string ms(Clock::duration d) {
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()) + " ms";
}

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The processes of this test's process group (helpers and children the test made), other than
// itself, that are stopped or stay in an uninterruptible wait.
std::set<std::string> hung_processes() {
  std::set<std::string> hung;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string pid = e.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos || std::stoi(pid) == ::getpid()) continue;
    std::ifstream in(e.path() / "stat");
    std::string line;
    if (!std::getline(in, line)) continue;
    // pid (comm) state ppid pgrp ...
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    char state = 0;
    long ppid = 0, pgrp = 0;
    if (rest >> state >> ppid >> pgrp && pgrp == ::getpgrp() && (state == 'D' || state == 'T' || state == 't'))
      hung.insert(pid + " " + state);
  }
  return hung;
}

class DeadMount : public testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a FUSE file system";
    // The mount stands in a mount table of the test's own, so that no other program on the
    // machine (another test listing its drives) asks it: every request it gets is the test's. In
    // a chroot, whose root is no mount point, it may still be shown to the tables it came from.
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0) << std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ASSERT_EQ(errno, EINVAL) << std::strerror(errno);
    std::string tmpl = (fs::temp_directory_path() / "dead-mount-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    tmp = fs::canonical(tmpl).string();
    ::chmod(tmp.c_str(), 0755);  // the ordinary user reaches the mount in it
    m = tmp + "/m";
    for (const std::string& folder : {m, tmp + "/ctl", tmp + "/alive"}) fs::create_directory(folder);
    mount = std::make_unique<test::StoppableFuseMount>(tmp + "/image", m, tmp + "/ctl");
    ASSERT_EQ(mount->error(), "");
    fs::create_directories(m + "/sub/deeper");
    std::ofstream(m + "/sub/old.cfg") << "seta r_mode \"5\"\r\n";
  }
  void TearDown() override {
    if (mount) mount->end();
    mount.reset();
    if (!tmp.empty()) EXPECT_EQ(std::system(("rm -rf --one-file-system '" + tmp + "'").c_str()), 0);
    // Every call given up on ends once the mount has gone; nothing of the test stays stopped.
    std::set<std::string> hung;
    for (int i = 0; i < 30 && !(hung = hung_processes()).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(hung.empty()) << hung.size() << " processes hang, the first " << *hung.begin();
  }

  std::string tmp, m;
  std::unique_ptr<test::StoppableFuseMount> mount;
};

bool lists(const std::vector<platform::Drive>& drives, const std::string& mount_point) {
  return std::any_of(drives.begin(), drives.end(), [&](const platform::Drive& d) { return d.mount_point == mount_point; });
}

// The drive table itself: the list is made without a request to the stopped daemon, each check
// gives the absent drive's answer within the bound (each the first on its table, so each waits
// for the answer and gives up on it), later ones on the same table at once, and a save writes
// nothing, not even after the daemon goes on.
TEST_F(DeadMount, TheDriveTableGivesUpOnAMountThatDoesNotAnswer) {
  {
    const platform::SystemDriveTable live;
    ASSERT_TRUE(lists(live.drives(), m));
    ASSERT_TRUE(live.is_ready(m));
  }
  mount->stop();
  {
    const platform::SystemDriveTable table;
    std::vector<platform::Drive> drives;
    const auto took = timed([&] { drives = table.drives(); });
    EXPECT_LT(took, kPrompt) << ms(took);
    EXPECT_TRUE(lists(drives, m));
    EXPECT_EQ(mount->waiting(), 0) << "the drive list asked the mount";
  }
  platform::TextFileWriter file;
  file.writeline("seta r_mode \"3\"");
  const struct {
    const char* what;
    std::function<bool(const platform::SystemDriveTable&)> absent;  // true: gave what an absent drive gives
  } checks[] = {
      {"readiness", [&](const auto& t) { return !t.is_ready(m); }},
      {"free space", [&](const auto& t) { return t.available_space(m + "/sub") == 0; }},
      {"folder list", [&](const auto& t) { return t.subfolders(m).empty(); }},
      {"file list", [&](const auto& t) { return t.files(m + "/sub", "*.cfg").empty(); }},
      {"folder", [&](const auto& t) { return !t.folder_exists(m + "/sub"); }},
      {"overwrite question", [&](const auto& t) { return !t.file_exists(m + "/sub/old.cfg"); }},
      {"place of a name", [&](const auto& t) { return t.real_place(m + "/sub/../x.cfg") == m + "/x.cfg"; }},
      {"save", [&](const auto& t) {
         const platform::WriteResult result = t.save(file, m + "/sub/new.cfg");
         return !result.ok && result.error == platform::kDriveDoesNotAnswer;
       }},
  };
  const platform::SystemDriveTable shared;
  for (const auto& check : checks) {
    SCOPED_TRACE(check.what);
    const platform::SystemDriveTable table;
    bool absent = false;
    auto took = timed([&] { absent = check.absent(table); });
    EXPECT_TRUE(absent);
    EXPECT_LT(took, kBound) << ms(took);
    // Meanwhile every other drive answers at once.
    took = timed([&] { EXPECT_EQ(table.subfolders(tmp), (std::vector<std::string>{"alive", "ctl", "m"})); });
    EXPECT_LT(took, kPrompt) << ms(took);
    // On a table that has given up on the mount once, every call but a readiness check fails at
    // once; that one gives the mount up to a second more.
    if (check.what == std::string("readiness")) (void)check.absent(shared);
    took = timed([&] { EXPECT_TRUE(check.absent(shared)); });
    EXPECT_LT(took, check.what == std::string("readiness") ? kBound : kPrompt) << ms(took);
  }
  EXPECT_EQ(shared.not_answering(), std::vector<std::string>{m});

  mount->resume();
  // The next check sees the mount, on a table that had given up on it.
  EXPECT_TRUE(shared.is_ready(m));
  EXPECT_TRUE(shared.not_answering().empty());
  EXPECT_EQ(shared.subfolders(m), std::vector<std::string>{"sub"});
  // The save given up on changed nothing and left nothing behind, also after it went on.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(names_in(m + "/sub"), (std::vector<std::string>{"deeper", "old.cfg"}));
  const platform::WriteResult saved = shared.save(file, m + "/sub/new.cfg");
  EXPECT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(names_in(m + "/sub"), (std::vector<std::string>{"deeper", "new.cfg", "old.cfg"}));
}

// Runs body in a child (as the ordinary user when asked) that may have the daemon stopped and
// resumed by the test program, which owns it.
struct DaemonControl {
  int ask = -1, told = -1;
  void send(char c) const {
    char ack = 0;
    EXPECT_EQ(::write(ask, &c, 1), 1);
    EXPECT_EQ(::read(told, &ack, 1), 1);
  }
  void stop() const { send('s'); }
  void resume() const { send('r'); }
};

test::ChildEnd run_with_daemon(const test::StoppableFuseMount& mount, bool ordinary,
                               const std::function<int(const DaemonControl&)>& body) {
  int ask[2], told[2];
  if (::pipe2(ask, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0) return {false, -1};
  const test::ChildEnd end = test::run_in_child(
      [&] {
        ::close(ask[0]);
        ::close(told[1]);
        return body(DaemonControl{ask[1], told[0]});
      },
      ordinary,
      [&] {
        // Until the child has ended.
        ::close(ask[1]);
        ::close(told[0]);
        char c;
        while (::read(ask[0], &c, 1) == 1) {
          c == 's' ? mount.stop() : mount.resume();
          (void)!::write(told[1], &c, 1);
        }
      });
  for (int fd : {ask[0], told[1]}) ::close(fd);
  mount.resume();
  return end;
}

constexpr struct {
  const char* what;
  bool ordinary;
} kWho[] = {{"root", false}, {"ordinary user", true}};

// The save dialogs and "Import Config" as a user meets a drive that stops answering: each check
// within the bound, the dialog answering meanwhile, nothing written; once the daemon goes on,
// choosing the drive again takes the dialog there and the save lands.
TEST_F(DeadMount, TheDialogsAnswerWhileAMountDoesNot) {
  for (const auto& who : kWho) {
    SCOPED_TRACE(who.what);
    const std::string name = std::string("dead-") + (who.ordinary ? "user" : "root");
    const test::ChildEnd end = run_with_daemon(*mount, who.ordinary, [&](const DaemonControl& daemon) {
      platform::SystemDriveTable drives;
      test::ScriptedHost host;
      App app(host, Environment{&drives, tmp + "/wine"});
      app.start();
      const auto index_of = [](const ui::DriveList& list, const std::string& point) {
        const auto& all = list.drives();
        const auto it = std::find_if(all.begin(), all.end(), [&](const platform::Drive& d) { return d.mount_point == point; });
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
      };
      test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
        ASSERT_TRUE(f.dir.set_path(m + "/sub"));
        f.config_filename.set_text(name);
        daemon.stop();
        // Save in the folder on the drive that does not answer: refused, nothing written.
        host.expect_message(test::messages::no_space());
        auto took = timed([&] { f.go.click(); });
        EXPECT_LT(took, kBound) << "save " << ms(took);
        EXPECT_TRUE(f.visible());
        // Its folder read again: no subfolders.
        const int open_row = static_cast<int>(f.dir.entries().size()) - 2;  // "sub" before "deeper"
        took = timed([&] { f.dir.user_open(open_row); });
        EXPECT_LT(took, kBound) << "folder list " << ms(took);
        EXPECT_EQ(f.dir.entries().back().caption, "sub");
        // The dialog answers: another folder, another drive.
        took = timed([&] { EXPECT_TRUE(f.dir.set_path(tmp)); });
        EXPECT_LT(took, kPrompt) << "another folder " << ms(took);
        EXPECT_EQ(f.dir.entries().back().caption, "m");
        // The drive chosen: not ready.
        const int dead = index_of(f.drive, m);
        ASSERT_GE(dead, 0);
        host.expect_message(test::messages::drive_not_ready());
        took = timed([&] { f.drive.user_choose(dead); });
        EXPECT_LT(took, kBound) << "readiness " << ms(took);
        EXPECT_EQ(f.dir.path(), tmp);
        daemon.resume();
        // Once the mount has answered, the next check sees it: the drive's root, its folder, the save.
        for (int i = 0; i < 50 && !drives.not_answering().empty(); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        f.drive.user_choose(index_of(f.drive, m));
        EXPECT_EQ(f.dir.path(), m);
        ASSERT_TRUE(f.dir.set_path(m + "/sub"));
        host.expect_message(test::messages::config_generated());
        f.go.click();
        f.cancel.click();
      });
      app.export_c().show_modal();

      // The Import dialog's lists of a folder on the stopped drive are empty, within the bound.
      test::expect_dialog<Import>(host, "Import", [&](Import& f) {
        ASSERT_TRUE(f.dir.set_path(m + "/sub"));
        EXPECT_EQ(f.file.items(), (std::vector<std::string>{name + ".cfg", "old.cfg"}));
        daemon.stop();
        const auto took = timed([&] { f.file.set_path(m + "/sub"); });
        EXPECT_TRUE(f.file.items().empty());
        EXPECT_LT(took, kBound) << "file list " << ms(took);
        daemon.resume();
        f.cancel.click();
      });
      app.main().item_open_Click();
      EXPECT_TRUE(host.idle());
      return 0;
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.code;
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(names_in(m + "/sub"), (std::vector<std::string>{name + ".cfg", "deeper", "old.cfg"}));
    fs::remove(m + "/sub/" + name + ".cfg");
  }
}

// A player whose second Steam library lies on the drive that stops answering and who has the game
// in ~/.wine too: while the daemon is stopped "Export Config" opens on the Wine game within the
// bound (the library passed over as an absent one), the next time at once; once the daemon goes
// on, on the game in the library again.
TEST_F(DeadMount, TheGameFolderIsFoundPastAMountThatDoesNotAnswer) {
  const std::string home = tmp + "/home/player";
  const std::string library = m + "/SteamLibrary";
  test::library_folders(home + "/.local/share/Steam", {library}, false);
  const std::string on_mount = test::steam_game(library);
  const std::string in_wine = test::wine_game(home + "/.wine");
  for (const auto& who : kWho) {
    SCOPED_TRACE(who.what);
    const test::ChildEnd end = run_with_daemon(*mount, who.ordinary, [&](const DaemonControl& daemon) {
      platform::SystemDriveTable drives;
      test::ScriptedHost host;
      App app(host, Environment{&drives, "", home, ""});
      app.start();
      // The folder the dialog opens in, and how long the menu item took to open it.
      const auto opened = [&](std::string& folder) {
        const auto start = Clock::now();
        Clock::duration took{};
        host.expect_modal("ExportC", [&](ui::Form& form) {
          took = Clock::now() - start;
          auto& dialog = static_cast<FileDialog&>(form);
          folder = dialog.dir.path();
          dialog.cancel.click();
        });
        test::find_menu(app.main(), "menu_file")->find("item_export")->click();
        EXPECT_TRUE(host.idle());
        return took;
      };
      std::string folder;
      opened(folder);
      EXPECT_EQ(folder, on_mount);
      daemon.stop();
      auto took = opened(folder);
      EXPECT_EQ(folder, in_wine);
      EXPECT_LT(took, kBound) << ms(took);
      took = opened(folder);
      EXPECT_EQ(folder, in_wine);
      EXPECT_LT(took, kPrompt) << "again " << ms(took);
      daemon.resume();
      // The search given up on ends once the mount answers; the next one finds the library.
      for (int i = 0; i < 50 && app.get_install_path() != on_mount; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      opened(folder);
      EXPECT_EQ(folder, on_mount);
      return 0;
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.code;
    EXPECT_EQ(end.code, 0);
  }
}

}  // namespace
}  // namespace vh
