#pragma once
// Helpers of the window layout tests: a control's rectangle, overlaps, and the containers whose
// children are placed against each other.
#include <ostream>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/tabstrip.h"

namespace vh::test {

struct Rect {
  int x, y, w, h;
};
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(x " << r.x << ", y " << r.y << ", width " << r.w << ", height " << r.h << ")";
}
inline Rect rect(const ui::Control& c) { return {c.layout().x, c.layout().y, c.layout().width, c.layout().height}; }
inline bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
inline bool overlap(const ui::Layout& a, const ui::Layout& b) {
  return overlap(Rect{a.x, a.y, a.width, a.height}, Rect{b.x, b.y, b.width, b.height});
}

// A window's tab pages, then its frames but the binds editor's.
inline std::vector<const ui::Container*> containers_of(const ui::Form& form, const ui::TabStrip& tabs,
                                                       const ui::Control& binds_frame) {
  std::vector<const ui::Container*> containers;
  for (int i = 0; i < tabs.tab_count(); ++i) containers.push_back(&tabs.page(i));
  for (ui::Control* c : form.controls())
    if (c->kind() == ui::Kind::Frame && c != &binds_frame) containers.push_back(static_cast<ui::Container*>(c));
  return containers;
}

}  // namespace vh::test
