#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "support/layout_checks.h"
#include "support/scripted_host.h"
#include "windows/main_window.h"

namespace vh {
namespace {

// Positions on a page count from the tab strip's corner (10905 x 6735 twips), tab row included;
// the first row stands below the tab captions.
constexpr int kPageWidth = 10905;
constexpr int kPageHeight = 6735;
constexpr int kTabRowHeight = 360;

bool placed(const ui::Control& c) { return c.layout().x >= 0 && c.layout().y >= 0; }

using test::overlap;
using test::Rect;
using test::rect;

TEST(ClientLayout, PlacedControlsStayInsideTheirContainerAndApartFromEachOther) {
  test::ScriptedHost host;
  App app{host};
  app.start();
  Main& m = app.main();
  const auto containers = test::containers_of(m, m.tabstrip, m.binds.frame);
  int checked = 0;
  for (const ui::Container* container : containers) {
    const bool page = container->kind() == ui::Kind::TabPage;
    const int width = page ? kPageWidth : container->layout().width;
    const int height = page ? kPageHeight : container->layout().height;
    std::vector<const ui::Control*> children;
    for (const ui::Control* c : container->children()) {
      if (c == &m.binds.frame || !placed(*c)) continue;
      if (c->name() == "game_xhair_image" && c->index() > 0) continue;  // the previews share one place
      children.push_back(c);
    }
    for (size_t i = 0; i < children.size(); ++i) {
      const Rect a = rect(*children[i]);
      ++checked;
      EXPECT_GT(a.w, 0) << children[i]->full_name();
      EXPECT_GT(a.h, 0) << children[i]->full_name();
      EXPECT_TRUE(a.x + a.w <= width && a.y + a.h <= height)
          << children[i]->full_name() << " reaches past " << container->full_name();
      if (page) EXPECT_GE(a.y, kTabRowHeight) << children[i]->full_name() << " stands under the tab captions";
      for (size_t j = i + 1; j < children.size(); ++j)
        EXPECT_FALSE(overlap(a, rect(*children[j])))
            << children[i]->full_name() << " overlaps " << children[j]->full_name();
    }
  }
  EXPECT_GT(checked, 0);
  // The Input tab's frames stand left of the binds editor's frame.
  for (const ui::Frame* f : {&m.frame_input_mouse, &m.frame_input_keys})
    EXPECT_LE(f->layout().x + f->layout().width, m.binds.frame.layout().x) << f->name();
}

}  // namespace
}  // namespace vh
