/*
 * Lays controls down a column in twips. Each row sets its controls up in the parent container and
 * positions them, then end_row records the row's right edge and top and moves y_ down by a pitch,
 * while bottom_ keeps the lowest point reached. beside, check_beside and caption read last_right_,
 * last_y_ and last_drop_, so they must follow the row they extend. A frame is placed at the
 * current row, and end_frame later sizes it from an inner Rows and moves this column below it.
 * Where a spec gives no start, the form's start_value and start_position hooks supply it.
 */
#include "ui/layout_rows.h"

#include <algorithm>
#include <string_view>

#include "common/text.h"

namespace vh::ui {

namespace {

// With line_height set, the label is centred on its field: a 315-high field with a 255 line gives
// (315 - 255) / 2 = 30. Otherwise the style's fixed label_drop is used.
int drop_of(const RowStyle& s, int field_height) {
  return s.line_height > 0 ? (field_height - s.line_height) / 2 : s.label_drop;
}

}  // namespace

// last_drop_ starts as a text box's drop, so a caption placed before any field still has one.
Rows::Rows(Form& form, Container& parent, const ColumnSpec& column, const RowStyle& style)
    : form_(form), parent_(parent), column_(column), style_(style), y_(column.top), bottom_(column.top),
      last_drop_(drop_of(style, style.text_height)) {}

// Only y_ goes back to the new top; bottom_ keeps the foot of every column placed so far.
Rows& Rows::column(const ColumnSpec& column) {
  column_ = column;
  y_ = column.top;
  return *this;
}

// The column's check pitch comes first, then the style's, then the field pitch (the column's, else
// the style's field_pitch).
int Rows::pitch_of_checks() const {
  if (column_.check_pitch > 0) return column_.check_pitch;
  return style_.check_pitch > 0 ? style_.check_pitch : pitch_of_fields();
}

// bottom_ only grows, so moving up never shrinks bottom().
void Rows::move_to(int y) {
  y_ = y;
  bottom_ = std::max(bottom_, y_);
}

void Rows::add(Named<Control> control, const char* tip) {
  control.setup(form_, &parent_);
  if (tip && *tip) control->set_tool_tip(tip);
}

void Rows::end_row(int right, int pitch) {
  last_right_ = right;
  last_y_ = y_;
  move_to(y_ + pitch);
}

// The label is set up before its field, and the field then points at it through set_label.
Control& Rows::field(const FieldSpec& f, int width, int pitch) {
  const RowStyle& s = style_;
  Control& field = *f.field;
  add(f.label, "");
  f.label->set_caption(f.caption);
  add(f.field, f.tip);
  field.set_label(f.label.control);
  if (field.kind() == Kind::TextBox) {
    auto& box = static_cast<TextBox&>(field);
    if (f.start) box.set_text(f.start);
    // Centring needs a start text, from f.start or from the form's start_value when it returns
    // true. With Centre::Numbers, a start of "25" is centred and "abc" is not.
    if ((f.start || (form_.start_value && form_.start_value(box))) &&
        (s.centre == RowStyle::Centre::All || (s.centre == RowStyle::Centre::Numbers && is_numeric(box.text()))))
      field.set_alignment(Align::Center);
  } else if (auto* list = dynamic_cast<ItemList*>(&field)) {
    fill(*list, f.items);
    int position = f.position;
    // kDefaultPosition asks the form's start_position, and no hook means -1. A negative position
    // leaves nothing chosen.
    if (position == kDefaultPosition) position = form_.start_position ? form_.start_position(*list) : -1;
    if (position >= 0) form_.start_at(*list, position);
  }
  const int field_height = s.height_of(field);
  const int drop = drop_of(s, field_height);
  const int field_x = column_.x + column_.label_column;
  // Example: x 120, label_column 1500 and gap 60 give a 1440-wide label at 120 and the field at
  // 1620. With a column width of 3000, the field is 120 + 3000 - 1620 = 1500 wide.
  const int label_width = column_.label_width >= 0 ? column_.label_width : column_.label_column - s.gap;
  const int w = width > 0 ? width : column_.x + column_.width - field_x;
  f.label->set_position(column_.x, y_ + drop, label_width, s.label_height);
  field.set_position(field_x, y_, w, field_height);
  last_drop_ = drop;
  // An explicit pitch wins. Otherwise a style row_gap puts the next row that far below this
  // field's foot.
  end_row(field_x + w, pitch > 0 ? pitch : pitch_below(field_height, pitch_of_fields()));
  // The unit comes after end_row, so it starts at this field's right edge and uses this field's
  // drop. A unit_width of 0 becomes -1, which is the style's unit width.
  if (f.unit) caption(f.unit, f.unit_caption, f.unit_width > 0 ? f.unit_width : -1);
  return field;
}

TextBox& Rows::text(Named<Label> label, const char* caption, Named<TextBox> box, const char* tip, int width) {
  field({label, caption, box, tip}, width);
  return *box;
}

// Each item goes through add_item, so the observer gets one Added change per item.
void fill(ItemList& list, std::span<const char* const> items) {
  for (const char* item : items) list.add_item(item);
}

ItemList& Rows::list(Named<Label> label, const char* caption, Named<ItemList> list,
                     std::span<const char* const> items, const char* tip, int width, int position) {
  field({.label = label, .caption = caption, .field = list, .tip = tip, .items = items, .position = position}, width);
  return *list;
}

CheckBox& Rows::check(const CheckSpec& c, int width, int pitch) {
  const int p = pitch > 0 ? pitch : pitch_below(style_.check_height, pitch_of_checks());
  int w = width;
  if (w <= 0) w = column_.check_width > 0 ? column_.check_width : column_.width;
  // The box's height is clipped to the pitch so it fits its row.
  place_check(form_, parent_, c, column_.x, y_ + style_.check_drop, w, std::min(p, style_.check_height));
  end_row(column_.x + w, p);
  return *c.box;
}

Rows& Rows::rows(std::span<const RowSpec> rows) {
  for (const RowSpec& row : rows) {
    // A row with a check box is a check row, and its field spec is ignored.
    if (row.check.box) {
      check(row.check, row.width, row.pitch);
      continue;
    }
    field(row.field, row.width, row.pitch);
  }
  return *this;
}

Rows& Rows::checks_across(std::initializer_list<CheckSpec> checks, int box_width, int pitch) {
  const int p = pitch > 0 ? pitch : pitch_of_checks();
  int x = column_.x;
  for (const CheckSpec& c : checks) {
    place_check(form_, parent_, c, x, y_ + style_.check_drop, box_width, std::min(p, style_.check_height));
    x += box_width + style_.gap;
  }
  // The right edge drops the trailing gap. Three 1000-wide boxes from x 120 with gap 60 end at x
  // 3300, so the edge is 3240.
  end_row(x - style_.gap, p);
  return *this;
}

CheckBox& Rows::check_beside(Named<CheckBox> box, const char* caption, const char* tip, int width) {
  // The box takes the last row's top and leaves y_ alone. last_right_ advances, so repeated calls
  // line up left to right.
  place_check(form_, parent_, {box, caption, tip}, last_right_ + style_.gap, last_y_ + style_.check_drop,
              width, style_.check_height);
  last_right_ += style_.gap + width;
  return *box;
}

Control& Rows::beside(Named<Control> control, const char* tip, int width) {
  add(control, tip);
  control->set_position(last_right_ + style_.gap, last_y_, width, style_.height_of(*control));
  last_right_ += style_.gap + width;
  return *control;
}

Label& Rows::caption(Named<Label> named, const char* caption, int width) {
  Label& label = *named;
  add(named, "");
  label.set_caption(caption);
  int w = width > 0 ? width : style_.unit_width;
  // With no width and a unit_width of 0, the label gets 100 twips per byte plus 60: "sec" gives
  // 360.
  if (w <= 0) w = static_cast<int>(std::string_view(caption).size()) * 100 + 60;
  // Uses last_drop_ so the caption lines up with the row's label.
  label.set_position(last_right_ + style_.gap, last_y_ + last_drop_, w, style_.label_height);
  last_right_ += style_.gap + w;
  return label;
}

Control& Rows::plain(Named<Control> named, int width, int height) {
  Control& control = *named;
  add(named, "");
  const int w = width > 0 ? width : column_.width;
  const int h = height > 0 ? height : style_.height_of(control);
  control.set_position(column_.x, y_, w, h);
  end_row(column_.x + w, pitch_below(h, pitch_of_fields()));
  return control;
}

Control& Rows::fixed(Named<Control> control, int x, int y, int width, int height) {
  // The control counts toward bottom() but moves neither y_ nor last_right_.
  bottom_ = std::max(bottom_, y + height);
  return place(form_, &parent_, {control, nullptr, nullptr, x, y, width, height});
}

Frame& Rows::frame(Named<Frame> frame, const char* caption, const char* tip) {
  // The frame starts only frame_top high and y_ stays put; end_frame gives it its real height.
  place_frame(form_, frame, parent_, caption, tip, column_.x, y_, column_.width, style_.frame_top);
  return *frame;
}

void Rows::end_frame(Frame& frame, int inner_bottom) {
  const Layout& l = frame.layout();
  // inner_bottom is in frame coordinates, since inside() starts rows at frame_top. An inner bottom
  // of 1200 with frame_bottom 90 gives 1290, and the column then continues 1290 + frame_gap below
  // the frame's top.
  const int height = inner_bottom + style_.frame_bottom;
  frame.set_position(l.x, l.y, l.width, height);
  move_to(l.y + height + style_.frame_gap);
}

ColumnSpec Rows::inside(int label_column) const {
  // A 4000-wide column with inset 120 gives inner rows 3760 wide.
  return {style_.inset, style_.frame_top, label_column, column_.width - 2 * style_.inset};
}

void place_check(Form& form, Container& parent, const CheckSpec& c, int x, int y, int width, int height) {
  c.box.setup(form, &parent);
  c.box->set_caption(c.caption);
  // kDefaultStart defers to the form's start_value hook. With no hook, the box keeps its own
  // state.
  if (c.start != kDefaultStart) c.box->set_value(c.start);
  else if (form.start_value) form.start_value(*c.box);
  if (c.tip && *c.tip) c.box->set_tool_tip(c.tip);
  if (width > 0) c.box->set_position(x, y, width, height);
}

void place_frame(Form& form, Named<Frame> frame, Container& parent, const char* caption, const char* tip, int x,
                 int y, int width, int height) {
  frame.setup(form, &parent);
  frame->set_caption(caption);
  if (tip && *tip) frame->set_tool_tip(tip);
  if (width > 0) frame->set_position(x, y, width, height);
}

Control& place(Form& form, Container* parent, const Placement& p) {
  Control& control = p.control.setup(form, parent);
  // A null caption or tip sets nothing, and width 0 keeps the control's current place.
  if (p.caption) control.set_caption(p.caption);
  if (p.tip && *p.tip) control.set_tool_tip(p.tip);
  if (p.width > 0) control.set_position(p.x, p.y, p.width, p.height);
  return control;
}

void place(Form& form, Container* parent, std::initializer_list<Placement> controls) {
  for (const Placement& p : controls) place(form, parent, p);
}

}  // namespace vh::ui
