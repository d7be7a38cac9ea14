// Every file dialog, opened as the user opens it, starts in the game's folder wherever the
// player's launcher keeps it, one double-click above q4base.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app.h"
#include "configfiles/file_dialog.h"
#include "server/server_window.h"
#include "support/fake_drive_table.h"
#include "support/launcher_homes.h"
#include "support/menus.h"
#include "support/scripted_host.h"
#include "windows/main_window.h"
#include "windows/q4max_window.h"

namespace vh {
namespace {

struct DialogCase {
  const char* form;
  std::function<void(App&)> open;  // as the user opens it
};

const DialogCase kDialogs[] = {
    {"ExportC", [](App& a) { test::find_menu(a.main(), "menu_file")->find("item_export")->click(); }},
    {"ExportS", [](App& a) { test::find_menu(a.server(), "menu_file")->find("item_export")->click(); }},
    {"Import", [](App& a) { test::find_menu(a.main(), "menu_file")->find("item_open")->click(); }},
    {"Mapcycle",
     [](App& a) {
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
    test::TempFolder tmp("launcher-home");
    const std::string home = tmp.path() + "/home/player";
    const std::string game = h.make(home, tmp.path() + "/mnt/games");
    platform::FakeDriveTable drives;
    drives.add("/", "/");
    test::ScriptedHost host;
    App app(host, Environment{&drives, "", home, ""});
    app.start();
    for (const DialogCase& d : kDialogs) {
      SCOPED_TRACE(d.form);
      bool shown = false;
      host.expect_modal(d.form, [&](ui::Form& form) {
        shown = true;
        auto& dialog = static_cast<FileDialog&>(form);
        EXPECT_EQ(dialog.dir.path(), game);
        EXPECT_EQ(dialog.drive.drive(), "/");
        // The open folder is the last of the path; its subfolders stand one deeper.
        const auto& entries = dialog.dir.entries();
        int open = -1, q4base = -1;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
          if (entries[static_cast<size_t>(i)].path == game) open = i;
          if (open >= 0 && entries[static_cast<size_t>(i)].caption == "q4base" &&
              entries[static_cast<size_t>(i)].depth == entries[static_cast<size_t>(open)].depth + 1)
            q4base = i;
        }
        ASSERT_GE(q4base, 0);
        dialog.dir.user_open(q4base);
        EXPECT_EQ(dialog.dir.path(), game + "/q4base");
        dialog.cancel.click();
      });
      d.open(app);
      EXPECT_TRUE(shown);
    }
  }
}

}  // namespace
}  // namespace vh
