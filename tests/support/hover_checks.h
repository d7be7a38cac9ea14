#pragma once
// Hover help of a settings window checked against a table: a control, how the pointer or the
// focus reaches it, and what StatusBar1 panel 1 shows then.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "windows/settings_window.h"

namespace vh::test {

struct Hover {
  const char* control;  // "tabstrip" and "tab_page" (index: the page) name the tab strip's parts
  int index;
  bool focus;           // got-focus rather than mouse move
  const char* shown;    // "-": unchanged; "Variable": the captions are back
};

inline void expect_hover(SettingsWindow& w, std::span<const Hover> cases) {
  for (const Hover& h : cases) {
    ui::Control* c = std::string(h.control) == "tabstrip" ? &w.tabstrip : w.find(h.control, h.index);
    if (std::string(h.control) == "tab_page") c = &w.tabstrip.page(h.index);
    ASSERT_NE(c, nullptr) << h.control << "(" << h.index << ")";
    w.StatusBar1.set_text(1, "-");
    if (h.focus) c->got_focus();
    else c->mouse_move();
    EXPECT_EQ(w.StatusBar1.panel(1).text, h.shown) << w.name() << " " << c->full_name();
  }
}

}  // namespace vh::test
