#pragma once
// Placing controls in twips: a column of rows inside one container, with labels in a column of
// their own, fields to their right, units beside the fields, check boxes with the caption at the
// left and frames with a caption band. Every window builds its tabs with it; what differs between
// windows is its RowStyle and the columns its tables give.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "ui/controls.h"
#include "ui/form.h"

namespace vh::ui {

inline constexpr int kTextHeight = 285;
inline constexpr int kListHeight = 315;
inline constexpr int kCheckHeight = 255;
inline constexpr int kLabelHeight = 255;
inline constexpr int kButtonHeight = 375;
// The points of the small face some lists, grids and captions use.
inline constexpr double kSmallFont = 6.75;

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

// A control with the name and index it is set up under (-1 for a single control).
template <class T>
struct Named {
  T* control = nullptr;
  std::string_view name;
  int index = -1;

  constexpr Named() = default;
  constexpr Named(T& c, std::string_view n, int i) : control(&c), name(n), index(i) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  constexpr Named(const Named<U>& other) : control(other.control), name(other.name), index(other.index) {}
  T& operator*() const { return *control; }
  T* operator->() const { return control; }
  explicit operator bool() const { return control != nullptr; }
  // Registers the control with its form in parent.
  T& setup(Form& form, Container* parent) const {
    control->setup(form, std::string(name), index, parent);
    return *control;
  }
};

// A member's name and index as it is spelt: "misc_avi[0]" is misc_avi, 0; "map_list" is
// map_list, -1; "tab.map_list" is map_list, -1. Any other spelling does not compile.
struct Spelling {
  std::string_view name;
  int index = -1;
};

consteval Spelling spelling(std::string_view text) {
  const size_t dot = text.rfind('.', text.find('['));
  if (dot != std::string_view::npos) text.remove_prefix(dot + 1);  // a member of a member: its own name
  const size_t open = text.find('[');
  const std::string_view name = text.substr(0, open);
  if (name.empty()) throw "a member's name";
  for (char c : name)
    if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
      throw "a member's name, no expression";
  if (open == std::string_view::npos) return {name, -1};
  if (text.back() != ']' || open + 2 >= text.size()) throw "a literal index";
  int index = 0;
  for (char c : text.substr(open + 1, text.size() - open - 2)) {
    if (c < '0' || c > '9') throw "a literal index";
    index = index * 10 + (c - '0');
  }
  return {name, index};
}

// A name written in a type: the text of a literal, kept for use at compile time.
template <std::size_t N>
struct NameText {
  char text[N];
  consteval NameText(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// A single control whose member is spelt unlike its name and index ("game_cmbb_2" is game_cmbb,
// 2): they stand in its type, beside the member, and VH_NAMED gives them.
template <class T, NameText Name, int Index>
struct NamedAs : T {
  static_assert(spelling(Name.view()).index < 0 && Index >= 0, "a name without index, and the index apart");
};

template <class T>
constexpr Named<T> named(T& control, Spelling s) {
  return {control, s.name, s.index};
}
template <class T, NameText Name, int Index>
constexpr Named<T> named(NamedAs<T, Name, Index>& control, Spelling) {
  return {control, Name.view(), Index};
}

consteval std::string_view array_name(std::string_view text) {
  const Spelling s = spelling(text);
  if (s.index >= 0) throw "an array, not one of its members";
  return s.name;
}

// A control array with its name: each member it gives carries the name and its index. An
// empty one (no array) stands for an array a window does not have.
template <class T>
struct NamedArray {
  Controls<T>* members = nullptr;
  std::string_view name;
  Named<T> operator[](int index) const { return {(*members)[index], name, index}; }
  explicit operator bool() const { return members != nullptr; }
};

template <class T>
constexpr NamedArray<T> named_array(Controls<T>& array, std::string_view name) {
  return {&array, name};
}

}  // namespace vh::ui

// The control a member names, with the member's name and index.
#define VH_NAMED(member) ::vh::ui::named((member), ::vh::ui::spelling(#member))
// A control array with its name, for members at indices computed at run time.
#define VH_NAMED_ARRAY(array) ::vh::ui::named_array((array), ::vh::ui::array_name(#array))
#define VH_NAMED_AT(array, index) VH_NAMED_ARRAY(array)[index]

namespace vh::ui {

// A layout row gives no start value: a text box and a check box start with what the form's
// start_value gives them, a list with the position its start_position gives it, the default of
// the setting the control edits. A row gives a start only where the control starts otherwise.
inline constexpr int kDefaultStart = -1;
// A list row's position that leaves the start to the default. A row gives a position (-1: none
// chosen) only where the list starts otherwise.
inline constexpr int kDefaultPosition = -2;

// A check box of the layout tables: caption to the left of the box, tool tip, start state where
// it is not the default.
struct CheckSpec {
  Named<CheckBox> box{};
  const char* caption = "";
  const char* tip = "";
  int start = kDefaultStart;
};

// A settings field with the label that names it and an optional unit label beside it, and a
// list's items. start is the text of a text box where it is not the default, position a list's.
struct FieldSpec {
  Named<Label> label{};
  const char* caption = "";
  Named<Control> field{};
  const char* tip = "";
  Named<Label> unit{};
  const char* unit_caption = nullptr;
  int unit_width = 0;  // 0: the style's
  const char* start = nullptr;
  std::span<const char* const> items{};
  int position = kDefaultPosition;
};

// One row of a column's table: a check box, or (no check box) a field width twips wide.
struct RowSpec {
  CheckSpec check{};
  FieldSpec field{};
  int width = -1;
  int pitch = 0;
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
// twips. Controls come with their names (VH_NAMED).
class Rows {
 public:
  Rows(Form& form, Container& parent, const ColumnSpec& column, const RowStyle& style = kRowStyle);

  // A new column of rows at its own top.
  Rows& column(const ColumnSpec& column);

  // A label and its field, width twips wide (-1: to the column's right edge); a unit label
  // stands beside the field. A list takes its items, and its start position is kept for the
  // form's load to select (Form::select_start_positions). The arguments keep the order of
  // FieldSpec and CheckSpec: controls with their captions, then the tool tip.
  Control& field(const FieldSpec& f, int width = -1, int pitch = 0);
  TextBox& text(Named<Label> label, const char* caption, Named<TextBox> box, const char* tip, int width = -1);
  ItemList& list(Named<Label> label, const char* caption, Named<ItemList> list, std::span<const char* const> items,
                 const char* tip, int width = -1, int position = kDefaultPosition);
  // A check box in a row of its own, width twips wide (-1: the column's check width).
  CheckBox& check(const CheckSpec& c, int width = -1, int pitch = 0);
  CheckBox& check(Named<CheckBox> box, const char* caption, const char* tip, int width = -1, int pitch = 0) {
    return check(CheckSpec{box, caption, tip}, width, pitch);
  }
  // The rows of a table, in order.
  Rows& rows(std::span<const RowSpec> rows);
  // Check boxes side by side in one row, each box_width wide.
  Rows& checks_across(std::initializer_list<CheckSpec> checks, int box_width, int pitch = 0);
  // Beside the last control of the row: a check box, any control, and a unit or any caption
  // (width -1: the style's unit width).
  CheckBox& check_beside(Named<CheckBox> box, const char* caption, const char* tip, int width);
  Control& beside(Named<Control> control, const char* tip, int width);
  Label& caption(Named<Label> label, const char* caption, int width = -1);
  // A control with no label of its own in a row of its own at the column's left edge (width -1:
  // to the column's right edge; height 0: the style's for its kind).
  Control& plain(Named<Control> control, int width = -1, int height = 0);
  // A control at a fixed place of its own, outside the rows.
  Control& fixed(Named<Control> control, int x, int y, int width, int height);
  // A frame across the column at the current row; end_frame gives it the height of its rows.
  Frame& frame(Named<Frame> frame, const char* caption, const char* tip = "");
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
  void add(Named<Control> control, const char* tip);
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
// Appends a table of captions to a list, in order.
void fill(ItemList& list, std::span<const char* const> items);

void place_check(Form& form, Container& parent, const CheckSpec& c, int x, int y, int width,
                 int height = kCheckHeight);

// A frame with its caption, tool tip and (when width > 0) its place.
void place_frame(Form& form, Named<Frame> frame, Container& parent, const char* caption, const char* tip = "",
                 int x = 0, int y = 0, int width = 0, int height = 0);

// A control at a place of its own, with its caption and tool tip (nullptr: none); width 0 leaves
// it where it is.
struct Placement {
  Named<Control> control;
  const char* caption = nullptr;
  const char* tip = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
};

// Sets the controls up in parent (nullptr: the form itself), in order, each at its place.
Control& place(Form& form, Container* parent, const Placement& p);
void place(Form& form, Container* parent, std::initializer_list<Placement> controls);

}  // namespace vh::ui
