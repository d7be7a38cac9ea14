#pragma once
// Placing controls in twips: a column of rows inside one container, with labels in a column of
// their own, fields to their right, units beside the fields, check boxes with the caption at the
// left and frames with a caption band. Every window builds its tabs with it; what differs between
// windows is its RowStyle and the columns its tables give.
#include <initializer_list>
#include <span>

#include "ui/form.h"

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

// A settings field with the label that names it and an optional unit label beside it. start is
// the text of a text box (nullptr for a list: the load selects its entry).
struct FieldSpec {
  Label* label;
  const char* label_name;
  int label_index;
  const char* caption;
  Control* field;
  const char* name;
  int index;
  const char* start;
  const char* tip;
  Label* unit = nullptr;
  const char* unit_name = nullptr;
  const char* unit_caption = nullptr;
  int unit_index = -1;
  int unit_width = 0;  // 0: the style's
};

// One row of a column's table: a check box, or (no check box) a field width twips wide with the
// entries of its list.
struct RowSpec {
  CheckSpec check{};
  FieldSpec field{};
  int width = -1;
  int pitch = 0;
  std::span<const char* const> items{};
};

// How a window's rows look; every number in twips.
struct RowStyle {
  int text_height = kTextHeight;
  int list_height = kListHeight;
  int check_height = kCheckHeight;
  int label_height = kLabelHeight;
  int button_height = kButtonHeight;
  int label_drop = 30;   // a label's top below its field's top
  int line_height = 0;   // when set, a label centres a line this high on its field instead
  int check_drop = 0;    // a check box's top below its row's top
  int gap = 60;          // between a label and its field, and between controls of one row
  int field_pitch = 345;
  int check_pitch = 0;   // 0: the row pitch
  int row_gap = 0;       // when set, each row stands this far below the foot of the row before
  int frame_top = 270;   // a frame's caption band above its first row
  int frame_bottom = 90; // below a frame's last row
  int frame_gap = 60;    // between a frame and what follows it in the column
  int inset = 120;       // a frame's rows from its left edge
  int unit_width = 1095; // 0: as wide as its caption needs
  enum class Centre { None, Numbers, All } centre = Centre::None;  // text boxes' start texts

  int height_of(const Control& c) const {
    switch (c.kind()) {
      case Kind::TextBox: return text_height;
      case Kind::DropDown:
      case Kind::ComboBox: return list_height;
      case Kind::CheckBox: return check_height;
      case Kind::Button: return button_height;
      case Kind::Label: return label_height;
      default: return ui::height_of(c);
    }
  }
};

inline constexpr RowStyle kRowStyle{};

// Where a column stands in its container. Fields start label_column right of x; labels are
// label_width wide (-1: up to the gap before the fields).
struct ColumnSpec {
  int x;
  int top;
  int label_column = 0;
  int width = 0;         // for fields and frames across the column
  int label_width = -1;
  int pitch = 0;         // between rows of fields; 0: the style's
  int check_pitch = 0;   // between rows of check boxes; 0: the style's
  int check_width = 0;   // 0: the column's width
};

// Sets controls up in one container, row after row down a column, and gives every control its
// twips. Array members pass their array's name and index; single controls pass index -1.
class Rows {
 public:
  Rows(Form& form, Container& parent, const ColumnSpec& column, const RowStyle& style = kRowStyle);

  // A new column of rows at its own top.
  Rows& column(const ColumnSpec& column);

  // A label and its field, width twips wide (-1: to the column's right edge); a unit label
  // stands beside the field.
  Control& field(const FieldSpec& f, int width = -1, int pitch = 0);
  TextBox& text(Label& label, const char* label_name, int label_index, const char* caption, TextBox& box,
                const char* name, int index, const char* tip, const char* start, int width = -1);
  ItemList& list(Label& label, const char* label_name, int label_index, const char* caption, ItemList& list,
                 const char* name, int index, const char* tip, std::span<const char* const> items, int width = -1);
  // A check box in a row of its own, width twips wide (-1: the column's check width).
  CheckBox& check(const CheckSpec& c, int width = -1, int pitch = 0);
  CheckBox& check(CheckBox& box, const char* name, int index, const char* caption, const char* tip, int start,
                  int width = -1, int pitch = 0) {
    return check(CheckSpec{&box, name, index, caption, start, tip}, width, pitch);
  }
  // The rows of a table, in order.
  Rows& rows(std::span<const RowSpec> rows);
  // Check boxes side by side in one row, each box_width wide.
  Rows& checks_across(std::initializer_list<CheckSpec> checks, int box_width, int pitch = 0);
  // Beside the last control of the row: a check box, any control, and a unit or any caption
  // (width -1: the style's unit width).
  CheckBox& check_beside(CheckBox& box, const char* name, int index, const char* caption, const char* tip, int start,
                         int width);
  Control& beside(Control& control, const char* name, int index, const char* tip, int width);
  Label& caption(Label& label, const char* name, int index, const char* caption, int width = -1);
  // A control with no label of its own in a row of its own at the column's left edge (width -1:
  // to the column's right edge; height 0: the style's for its kind).
  Control& plain(Control& control, const char* name, int index, int width = -1, int height = 0);
  // A control at a fixed place of its own, outside the rows.
  Control& fixed(Control& control, const char* name, int index, int x, int y, int width, int height);
  // A frame across the column at the current row; end_frame gives it the height of its rows.
  Frame& frame(Frame& frame, const char* name, const char* caption, const char* tip = "");
  void end_frame(Frame& frame, int inner_bottom);
  void end_frame(Frame& frame, const Rows& inner) { end_frame(frame, inner.bottom()); }
  // The column of rows inside a frame of this column, as wide as the frame less its insets.
  ColumnSpec inside(int label_column = 0) const;

  void set_check_width(int width) { column_.check_width = width; }
  void skip(int twips) { move_to(y_ + twips); }
  void move_to(int y);
  int x() const { return column_.x; }
  int y() const { return y_; }
  int width() const { return column_.width; }
  int bottom() const { return bottom_; }  // below the lowest row so far

 private:
  int pitch_of_fields() const { return column_.pitch > 0 ? column_.pitch : style_.field_pitch; }
  int pitch_of_checks() const;
  // Down to the next row below one height twips tall, when no pitch is given.
  int pitch_below(int height, int pitch) const { return style_.row_gap > 0 ? height + style_.row_gap : pitch; }
  // Sets the control up in this container.
  void add(Control& control, const char* name, int index, const char* tip);
  void end_row(int right, int pitch);

  Form& form_;
  Container& parent_;
  ColumnSpec column_;
  RowStyle style_;
  int y_;
  int bottom_;
  // The row last placed: its right edge, top and its label's drop.
  int last_right_ = 0;
  int last_y_ = 0;
  int last_drop_;
};

// One check box at a place of its own (none when width is 0).
void place_check(Form& form, Container& parent, const CheckSpec& c, int x, int y, int width,
                 int height = kCheckHeight);

// A frame with its caption, tool tip and (when width > 0) its place.
void place_frame(Form& form, Frame& frame, const char* name, Container& parent, const char* caption,
                 const char* tip = "", int x = 0, int y = 0, int width = 0, int height = 0);

}  // namespace vh::ui
