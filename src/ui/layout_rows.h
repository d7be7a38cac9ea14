#pragma once
// What the layout tables of the server, Q4MAX and mod windows share: control heights in twips and
// the check box row.
#include "ui/control.h"

namespace vh::ui {

inline constexpr int kTextHeight = 285;
inline constexpr int kListHeight = 315;
inline constexpr int kCheckHeight = 255;
inline constexpr int kLabelHeight = 255;
inline constexpr int kButtonHeight = 375;

inline int height_of(Kind kind) {
  switch (kind) {
    case Kind::DropDown:
    case Kind::ComboBox: return kListHeight;
    case Kind::CheckBox: return kCheckHeight;
    case Kind::Button: return kButtonHeight;
    case Kind::Label: return kLabelHeight;
    default: return kTextHeight;
  }
}
inline int height_of(const Control& control) { return height_of(control.kind()); }

// A check box of the layout tables: caption to the left of the box, start state, tool tip.
// Names and indices are the control's own (-1 for a single control).
struct CheckSpec {
  CheckBox* box;
  const char* name;
  int index;
  const char* caption;
  int start;
  const char* tip;
};

}  // namespace vh::ui
