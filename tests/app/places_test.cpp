// Every control of every form stands at a place of its own: the front end lays nothing out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "support/scripted_host.h"
#include "windows/about.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

// The controls of the form without a rectangle; a tab page is where its tab strip shows it.
std::vector<std::string> unplaced(const ui::Form& form) {
  std::vector<std::string> missing;
  for (const ui::Control* c : form.controls()) {
    if (c->kind() == ui::Kind::TabPage) continue;
    const ui::Layout& l = c->layout();
    if (l.x < 0 || l.y < 0 || l.width < 0 || l.height < 0) missing.push_back(c->full_name());
  }
  return missing;
}

TEST(Places, EveryControlOfEveryWindowAndDialogHasARectangle) {
  test::ScriptedHost host;
  App app{host};
  app.start();
  std::vector<ui::Form*> forms = {&app.main(),  &app.server(), &app.q4max(),    &app.xbattle(),    &app.gtr(),
                                  &app.ra4(),   &app.bob(),    &app.about(),    &app.export_c(),   &app.export_s(),
                                  &app.import_dialog(), &app.mapcycle(), &app.pb_config(), &app.mode_cfg()};
  for (ui::Form* form : forms) {
    EXPECT_GT(form->controls().size(), 0u) << form->name();
    EXPECT_EQ(unplaced(*form), std::vector<std::string>{}) << form->name();
  }
}

}  // namespace
}  // namespace vh
