// Every file dialog, opened as the user opens it, starts in the game's folder wherever the
// player's launcher keeps it, one double-click above q4base.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

#include "app/app.h"
#include "configfiles/file_dialog.h"
#include "server/server_window.h"
#include "support/child_process.h"
#include "support/fake_drive_table.h"
#include "support/launcher_homes.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/main_window.h"
#include "windows/q4max_window.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

// form is the name the host expects for the modal dialog; open reaches it through the user's own
// menus or buttons.
struct DialogCase {
  const char* form;
  std::function<void(App&)> open;  // as the user opens it
};

// kDialogs[0] must stay the client export: the second test opens it by that index.
const DialogCase kDialogs[] = {
    {"ExportC", [](App& a) { test::find_menu(a.main(), "menu_file")->find("item_export")->click(); }},
    {"ExportS", [](App& a) { test::find_menu(a.server(), "menu_file")->find("item_export")->click(); }},
    {"Import", [](App& a) { test::find_menu(a.main(), "menu_file")->find("item_open")->click(); }},
    {"Mapcycle",
     [](App& a) {
       // One map is typed and added to the rotation before the generator button is clicked.
       a.server().rotation.map_map.set_text("mp/q4dm1");
       a.server().rotation.map_add.click();
       a.server().rotation.map_gen.click();
     }},
    {"PBConfig", [](App& a) { a.server().pb_cvars_gen.click(); }},
    {"ModeCfg", [](App& a) { a.q4max().modecfg_gen.click(); }},
};

TEST(InstallFolder, EveryDialogOpensInTheGameFolderOfEveryLauncherHome) {
  for (const test::LauncherHome& h : test::launcher_homes()) {
    SCOPED_TRACE(h.name);
    // Each launcher home gets a fresh temporary folder, so no layout leaks into the next.
    test::TempFolder tmp("launcher-home");
    const std::string home = tmp.path() + "/home/player";
    // Builds the player's home with the game under this launcher's layout and returns the game
    // folder every dialog should open in.
    const std::string game = h.make(home, tmp.path() + "/mnt/games");
    platform::FakeDriveTable drives;
    // A single drive "/" maps to "/", so each dialog's drive list must show "/".
    drives.add("/", "/");
    test::ScriptedHost host;
    App app(host, Environment{&drives, "", home, ""});
    app.start();
    for (const DialogCase& d : kDialogs) {
      SCOPED_TRACE(d.form);
      bool shown = false;
      // The handler is registered before the dialog is opened, and the shown flag proves it ran.
      host.expect_modal(d.form, [&](ui::Form& form) {
        shown = true;
        auto& dialog = static_cast<FileDialog&>(form);
        EXPECT_EQ(dialog.dir.path(), game);
        EXPECT_EQ(dialog.drive.drive(), "/");
        // The open folder is the last of the path; its subfolders stand one deeper.
        const auto& entries = dialog.dir.entries();
        // The game folder's entry must come first; q4base counts only as a later entry exactly one
        // level deeper.
        int open = -1, q4base = -1;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
          if (entries[static_cast<size_t>(i)].path == game) open = i;
          if (open >= 0 && entries[static_cast<size_t>(i)].caption == "q4base" &&
              entries[static_cast<size_t>(i)].depth == entries[static_cast<size_t>(open)].depth + 1)
            q4base = i;
        }
        ASSERT_GE(q4base, 0);
        // Opens q4base as a double-click does; the folder must then be the game folder plus
        // "/q4base".
        dialog.dir.user_open(q4base);
        EXPECT_EQ(dialog.dir.path(), game + "/q4base");
        // Cancel closes the dialog before the next case opens its own.
        dialog.cancel.click();
      });
      d.open(app);
      EXPECT_TRUE(shown);
    }
  }
}

// The running program's own environment, in a player's process: $HOME names the fixture home,
// which belongs to the player, an ordinary user.
TEST(InstallFolder, TheProgramsHomeIsThePlayers) {
  for (const test::LauncherHome& h : test::launcher_homes()) {
    SCOPED_TRACE(h.name);
    test::TempFolder tmp("launcher-home");
    const std::string home = tmp.path() + "/home/player";
    const std::string game = h.make(home, tmp.path() + "/mnt/games");
    // As root, the whole fixture tree is handed to the unprivileged test user; lchown changes
    // links themselves rather than their targets. The root flag also goes to run_in_child.
    const bool root = ::geteuid() == 0;
    if (root) {
      ASSERT_EQ(::chown(tmp.path().c_str(), test::kUnprivileged, test::kUnprivileged), 0);
      for (const auto& e : fs::recursive_directory_iterator(tmp.path()))
        ASSERT_EQ(::lchown(e.path().c_str(), test::kUnprivileged, test::kUnprivileged), 0) << e.path();
    }
    const test::ChildEnd end = test::run_in_child(
        [&] {
          ::setenv("HOME", home.c_str(), 1);
          ::unsetenv("WINEPREFIX");
          // HOME names the fixture home and WINEPREFIX is unset, so the environment is read from
          // this process as it is.
          Environment environment = Environment::of_process();
          EXPECT_EQ(environment.home, home);
          EXPECT_EQ(environment.native_install, kNativeInstall);
          platform::FakeDriveTable drives;
          drives.add("/", "/");
          environment.drives = &drives;
          test::ScriptedHost host;
          App app(host, environment);
          app.start();
          // The install path must be found from the home alone, before any dialog opens.
          EXPECT_EQ(app.get_install_path(), game);
          host.expect_modal("ExportC", [&](ui::Form& form) {
            EXPECT_EQ(static_cast<FileDialog&>(form).dir.path(), game);
            static_cast<FileDialog&>(form).cancel.click();
          });
          kDialogs[0].open(app);
          return 0;
        },
        root);
    // The child must exit, with code 0.
    EXPECT_TRUE(end.exited && end.code == 0) << end.code;
  }
}

}  // namespace
}  // namespace vh
