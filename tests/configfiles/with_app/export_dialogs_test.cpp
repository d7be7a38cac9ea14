/*
 * Tests of the client and server save dialogs, driven through a scripted host instead of a screen.
 * Each test first queues the user's actions on the dialog and the messages the app must show, in
 * the order they will appear, and only then opens the dialog, so the queued action runs inside
 * show_modal. After the dialog closes, the test checks what reached disk in tmp/out, the app's
 * options and the recorded messages. The Dialogs fixture adds the openers and a helper that picks
 * the output folder and a file name to the setup it inherits from test::SavingTest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "platform/drives.h"
#include "server/server_window.h"
#include "support/child_process.h"
#include "support/dialog_fixture.h"
#include "windows/main_window.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

class Dialogs : public test::SavingTest {
 protected:
  // The user's part in "Save Client Config" / "Save Server Config"; the messages it meets
  // are expected after it, then the dialog is opened.
  void expect_c(std::function<void(ExportC&)> act) {
    // The action runs only when open_c shows the dialog, so it must be queued before open_c is
    // called.
    test::expect_dialog(host, "ExportC", act);
  }
  void expect_s(std::function<void(ExportS&)> act) {
    test::expect_dialog(host, "ExportS", act);
  }
  // What "&Export to File..." of the client and server windows does.
  void open_c() { app->export_c().show_modal(); }
  void open_s() { app->export_s().show_modal(); }

  // The user picks the folder tmp/out and types a name.
  template <class D>
  void choose(D& dialog, const std::string& name) {
    // An ASSERT in a void helper returns from choose, not from the test, so a failed folder change
    // also skips typing the name while the test goes on.
    ASSERT_TRUE(dialog.dir.set_path(tmp + "/out"));
    dialog.config_filename.set_text(name);
  }
};

// With no install folder the dialog starts in the working folder; once one exists, both dialogs
// start there; once it is gone, they fall back to the working folder. The drive box always follows
// the start folder.
TEST_F(Dialogs, StartFolderIsTheInstallFolderOrTheWorkingFolder) {
  const std::string working = platform::current_folder();
  start();
  expect_c([&](ExportC& f) {
    EXPECT_EQ(f.dir.path(), working);
    EXPECT_EQ(f.drive.drive(), platform::drive_of_path(drives, working));
    f.cancel.click();
  });
  open_c();

  const std::string install = test::make_install_folder(tmp);
  expect_c([&](ExportC& f) {
    EXPECT_EQ(f.dir.path(), install);
    // The install folder lies under tmp, and tmp is the mount point of its drive in this table, so
    // the drive box shows tmp.
    EXPECT_EQ(f.drive.drive(), tmp);
    f.cancel.click();
  });
  open_c();
  expect_s([&](ExportS& f) {
    EXPECT_EQ(f.dir.path(), install);
    EXPECT_EQ(f.drive.drive(), tmp);
    f.cancel.click();
  });
  open_s();

  // An install folder that is gone: the working folder.
  fs::remove_all(install);
  expect_s([&](ExportS& f) {
    EXPECT_EQ(f.dir.path(), working);
    EXPECT_EQ(f.drive.drive(), platform::drive_of_path(drives, working));
    f.cancel.click();
  });
  open_s();
}

TEST_F(Dialogs, DriveNotReadyKeepsTheFolderAndReturnsToItsDrive) {
  fs::create_directories(tmp + "/cd");
  // The false flag adds a drive that is not ready, which is why the drive_not_ready message is
  // queued below.
  drives.add(tmp + "/cd", "cd", false);
  start();
  expect_c([&](ExportC& f) {
    choose(f, "x");
    const auto& list = f.drive.drives();
    const auto cd = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d.mount_point == tmp + "/cd"; });
    // The drive's index is looked up by its mount point rather than assumed. Choosing it keeps the
    // folder list on tmp/out and puts the drive box back on that folder's drive.
    f.drive.user_choose(static_cast<int>(cd - list.begin()));
    EXPECT_EQ(f.dir.path(), tmp + "/out");
    EXPECT_EQ(f.drive.drive(), tmp);
    // A ready drive takes the folder list to its root; the folder's drive keeps its folder.
    f.drive.user_choose(0);
    EXPECT_EQ(f.dir.path(), "/");
    f.dir.set_path(tmp + "/out");
    EXPECT_EQ(f.drive.drive(), tmp);
    f.go.click();
    f.cancel.click();
  });
  host.expect_message(test::messages::drive_not_ready());
  host.expect_message(test::messages::config_generated());
  open_c();
  // messages[0] is the not-ready error, because messages are recorded in the order they were
  // queued.
  EXPECT_EQ(host.messages[0].title, "Error");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(fs::exists(out("x.cfg")));
}

TEST_F(Dialogs, ZeroFreeSpaceWritesNothingAndChangesNoOption) {
  start();
  // With zero free space, go refuses before anything is written or stored, so the set word and
  // reset choices made below never reach the options: set_command stays "set" and restart_first
  // stays false.
  drives.set_available_space(tmp, 0);
  expect_c([&](ExportC& f) {
    choose(f, "x");
    // Index 2 of the set word box is "seta", as the overwrite test shows.
    f.setword.user_choose(2);
    f.cvarreset.user_click();
    f.go.click();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.drive.drive(), tmp);
    f.cancel.click();
  });
  host.expect_message(test::messages::no_space());
  open_c();
  EXPECT_EQ(host.messages[0].title, "Error");
  EXPECT_FALSE(fs::exists(out("x.cfg")));
  EXPECT_EQ(app->options().set_command, "set");
  EXPECT_FALSE(app->options().restart_first);
}

TEST_F(Dialogs, OverwriteQuestionNoThenYes) {
  start();
  std::ofstream(out("x.cfg")) << "old";
  expect_c([&](ExportC& f) {
    choose(f, "x");
    f.setword.user_choose(2);
    // The first go is answered No, which leaves "old" in place; the second is answered Yes and
    // writes the file.
    f.go.click();
    EXPECT_EQ(test::read_bytes(out("x.cfg")), "old");
    EXPECT_EQ(app->options().set_command, "seta");  // set before the question
    f.go.click();
    f.cancel.click();
  });
  host.expect_message(test::messages::overwrite("x.cfg"), ui::Answer::No);
  host.expect_message(test::messages::overwrite("x.cfg"), ui::Answer::Yes);
  host.expect_message(test::messages::config_generated());
  open_c();
  const ui::Message& question = host.messages[0];
  EXPECT_EQ(question.title, "Overwrite Existing File?");
  EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(question.icon, ui::Icon::None);
  EXPECT_EQ(question.default_button, 1);
  EXPECT_NE(test::read_bytes(out("x.cfg")).find("\r\n// Player\r\nseta ui_name "), std::string::npos);
}

TEST_F(Dialogs, FailedWriteNamesTheFileAndTheDialogStaysOpen) {
  start();
  expect_s([&](ExportS& f) {
    // The name points into a subfolder that does not exist, so the write fails and the message
    // names the full path with the system's error text.
    choose(f, "missing/x");
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::not_written(out("missing/x.cfg"), "No such file or directory"));
  open_s();
  // A single message means the failure was reported and no success message followed it.
  ASSERT_EQ(host.messages.size(), 1u);  // no success message
}

// Permissions do not bind root: the save runs in a child under an unprivileged user.
TEST_F(Dialogs, UnwritableFolder) {
  const bool as_root = ::geteuid() == 0;
  // As root, tmp becomes 0711 so the unprivileged child can pass through to out.
  if (as_root) fs::permissions(tmp, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // out becomes 0511, writable by nobody but root, so the save must run as the ordinary user.
  fs::permissions(tmp + "/out", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                                    fs::perms::others_exec);
  const test::ChildEnd end = test::run_in_child(
      [&] {
        start();
        expect_c([&](ExportC& f) {
          choose(f, "x");
          f.go.click();
          EXPECT_TRUE(f.visible());
          f.cancel.click();
        });
        host.expect_message(test::messages::not_written(out("x.cfg"), "Permission denied"));
        open_c();
        EXPECT_TRUE(host.idle());
        return 0;
      },
      as_root);
  // The owner's write bit is restored so the fixture can remove the folder afterwards.
  fs::permissions(tmp + "/out", fs::perms::owner_all);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, 0);
  EXPECT_FALSE(fs::exists(out("x.cfg")));
}

TEST_F(Dialogs, SaveClientConfigStaysOpenForFurtherSaves) {
  start();
  expect_c([&](ExportC& f) {
    // The client dialog stays visible after a save, so a second name can be saved in the same
    // showing.
    choose(f, "a");
    f.go.click();
    EXPECT_TRUE(f.visible());
    f.config_filename.set_text("b");
    f.go.click();
    f.cancel.click();
  });
  host.expect_message(test::messages::config_generated());
  host.expect_message(test::messages::config_generated());
  open_c();
  EXPECT_EQ(host.messages[0].title, "brask");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Information);
  // A fresh showing saved at once: a full client config of the base game with "set".
  const std::string a = test::read_bytes(out("a.cfg"));
  EXPECT_EQ(a, test::read_bytes(out("b.cfg")));
  EXPECT_NE(a.find("\r\n// Player\r\nset ui_name "), std::string::npos);
  EXPECT_EQ(a.find("cvar_restart"), std::string::npos);
  EXPECT_EQ(a.find("\r\nexec "), std::string::npos);
  EXPECT_EQ(a.find("// Server Settings"), std::string::npos);
}

TEST_F(Dialogs, SaveClientConfigModeMask) {
  start();
  expect_c([&](ExportC& f) {
    const struct {
      // Worked values: Q4Base alone gives 2048, and adding server vars makes 3072; GTR alone gives
      // 2, and with server vars 3; RA4 with server vars gives 12. Q4MAX and X-Battle together give
      // 960 with server vars. All five give 2698 without server vars and 4047 with them.
      std::array<int, 5> boxes;  // Q4Base, Q4MAX, X-Battle, GTR, RA4
      int servervars;
      int mask;
    } cases[] = {
        {{1, 0, 0, 0, 0}, 0, 2048}, {{1, 0, 0, 0, 0}, 1, 3072}, {{1, 1, 1, 1, 1}, 0, 2698},
        {{1, 1, 1, 1, 1}, 1, 4047}, {{0, 0, 0, 1, 0}, 0, 2},    {{0, 0, 0, 1, 0}, 1, 3},
        {{0, 0, 0, 0, 1}, 1, 12},   {{0, 0, 0, 0, 0}, 1, 0},    {{0, 1, 1, 0, 0}, 1, 960},
    };
    // A fresh showing has only Q4Base checked and server vars off.
    EXPECT_EQ(f.mode_mask(), 2048);
    for (const auto& c : cases) {
      for (size_t i = 0; i < 5; ++i) f.modes[i].set_value(c.boxes[i]);
      f.servervars.set_value(c.servervars);
      EXPECT_EQ(f.mode_mask(), c.mask);
    }
    f.cancel.click();
  });
  open_c();
}

TEST_F(Dialogs, SaveClientConfigOptionsAndAutoexec) {
  start();
  app->options().restart_first = true;
  app->options().set_command = "seta";
  expect_c([&](ExportC& f) {
    EXPECT_FALSE(app->options().restart_first);  // cleared by the load
    EXPECT_EQ(app->options().set_command, "seta");
    EXPECT_EQ(f.setword.text(), "set");
    EXPECT_FALSE(f.execcfgfile.enabled());
    f.execcfg.user_click();
    EXPECT_TRUE(f.execcfgfile.enabled());
    // The back colour follows the enabled state: Window while the box is enabled, ButtonFace once
    // it is disabled again, and the typed text is kept.
    EXPECT_EQ(f.execcfgfile.back_color(), ui::BackColor::Window);
    f.execcfgfile.set_text("base");
    f.cvarreset.user_click();
    f.setword.user_choose(0);
    f.types[1].user_click();
    choose(f, "auto");
    f.go.click();
    f.execcfg.user_click();
    EXPECT_FALSE(f.execcfgfile.enabled());
    EXPECT_EQ(f.execcfgfile.back_color(), ui::BackColor::ButtonFace);
    EXPECT_EQ(f.execcfgfile.text(), "base");
    f.cancel.click();
  });
  host.expect_message(test::messages::autoexec_generated());
  open_c();
  // The cvarreset click, made after the load cleared restart_first, is stored on save, together
  // with base_cfg and the empty set word chosen at index 0.
  EXPECT_TRUE(app->options().restart_first);
  EXPECT_EQ(app->options().base_cfg, "base");
  EXPECT_EQ(app->options().set_command, "");
  const std::string file = test::read_bytes(out("auto.cfg"));
  EXPECT_NE(file.find("'s Quake 4 Autoexec\r\n"), std::string::npos);
  EXPECT_EQ(file.find("cvar_restart"), std::string::npos);
}

TEST_F(Dialogs, SaveServerConfigPerMod) {
  start();
  const struct {
    int option;
    const char* command_line;
    const char* last_block;
  } cases[] = {
      {0, "// +exec s.cfg", "// Server Downloading"},
      {1, "// +set fs_game q4max +exec s.cfg", "// Q4MAX Server Settings"},
      {2, "// +set fs_game battle +exec s.cfg", "// X-Battle Server Settings"},
      {3, "// +set fs_game gtr +exec s.cfg", "// GTR Server Settings"},
      {4, "// +set fs_game arena +exec s.cfg", "// RA4 Server Settings"},
  };
  for (const auto& c : cases) {
    std::ofstream(out("s.cfg")) << "old";
    expect_s([&](ExportS& f) {
      // The loop reopens the dialog once per mod, with a stale s.cfg each time, so every pass
      // meets the overwrite question.
      EXPECT_TRUE(f.modes[0].value());  // every showing starts afresh
      EXPECT_EQ(f.config_filename.text(), "");
      f.modes[static_cast<size_t>(c.option)].user_click();
      f.cvarreset.user_click();
      choose(f, "s");
      f.go.click();
      // The server dialog closes after a successful save, unlike the client dialog, so no cancel
      // click is needed.
      EXPECT_TRUE(f.closed());
    });
    host.expect_message(test::messages::overwrite("s.cfg"), ui::Answer::Yes);
    host.expect_message(test::messages::config_generated());
    open_s();
    const std::string file = test::read_bytes(out("s.cfg"));
    // Option 0 is the base game, whose command line has no fs_game.
    EXPECT_NE(file.find("\r\n" + std::string(c.command_line) + "\r\n"), std::string::npos) << c.option;
    EXPECT_NE(file.find(std::string(c.last_block) + "\r\n"), std::string::npos) << c.option;
    EXPECT_NE(file.find("// Reset\r\ncvar_restart\r\n"), std::string::npos) << c.option;
    EXPECT_TRUE(file.ends_with("echo \"Config loaded\"\r\n// EOF\r\n"));
  }
  EXPECT_TRUE(app->options().restart_first);
  // The options keep the last case's choices: RA4's "arena" and the reset.
  EXPECT_EQ(app->options().server_fs_game, "arena");
}

TEST_F(Dialogs, SavedDefaultsAreTheGoldenFiles) {
  start();
  app->main().item_default_Click();
  app->server().item_default_Click();
  expect_c([&](ExportC& f) {
    choose(f, "client");
    f.go.click();
    f.cancel.click();
  });
  host.expect_message(test::messages::config_generated());
  open_c();
  expect_s([&](ExportS& f) {
    choose(f, "server");
    f.go.click();
  });
  host.expect_message(test::messages::config_generated());
  open_s();
  // The golden files' names carry each default config's mode mask and set word.
  test::expect_golden("client_2048_set.cfg", test::read_bytes(out("client.cfg")));
  test::expect_golden("server_1024_set.cfg", test::read_bytes(out("server.cfg")));
}

TEST_F(Dialogs, ServerConfigUsesTheLastClientSetCommand) {
  start();
  expect_c([&](ExportC& f) {
    choose(f, "c");
    f.setword.user_choose(2);
    f.go.click();
    f.cancel.click();
  });
  host.expect_message(test::messages::config_generated());
  open_c();
  expect_s([&](ExportS& f) {
    // The client save did not click cvarreset, so the load has left restart_first false.
    EXPECT_FALSE(app->options().restart_first);
    choose(f, "s");
    f.go.click();
  });
  host.expect_message(test::messages::config_generated());
  open_s();
  // The server file uses "seta", the set word chosen in the last client save.
  EXPECT_NE(test::read_bytes(out("s.cfg")).find("\r\nseta net_LANServer "), std::string::npos);
  // The server dialog stayed on the base game, so no fs_game is stored.
  EXPECT_EQ(app->options().server_fs_game, "");
}

}  // namespace
}  // namespace vh
