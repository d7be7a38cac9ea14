#include "ui/layout_rows.h"

#include <algorithm>
#include <string_view>

#include "common/text.h"

namespace vh::ui {

Rows::Rows(Form& form, Container& parent, const ColumnSpec& column, const RowStyle& style)
    : form_(form), parent_(parent), column_(column), style_(style), y_(column.top), bottom_(column.top) {}

int Rows::pitch_of_checks() const {
  if (column_.check_pitch > 0) return column_.check_pitch;
  return style_.check_pitch > 0 ? style_.check_pitch : pitch_of_fields();
}

void Rows::move_to(int y) {
  y_ = y;
  bottom_ = std::max(bottom_, y_);
}

void Rows::end_row(int pitch) { move_to(y_ + pitch); }

Control& Rows::field(const FieldSpec& f, int width, int pitch) {
  const RowStyle& s = style_;
  Control& field = *f.field;
  const int field_height = s.height_of(field);
  const int drop = s.line_height > 0 ? (field_height - s.line_height) / 2 : s.label_drop;
  const int field_x = column_.x + column_.label_column;
  const int label_width = column_.label_width >= 0 ? column_.label_width : column_.label_column - s.gap;
  f.label->setup(form_, f.label_name, f.label_index, &parent_);
  f.label->set_caption(f.caption);
  f.label->set_position(column_.x, y_ + drop, label_width, s.label_height);
  field.setup(form_, f.name, f.index, &parent_);
  field.set_label(f.label);
  if (f.tip && *f.tip) field.set_tool_tip(f.tip);
  if (f.start && field.kind() == Kind::TextBox) {
    static_cast<TextBox&>(field).set_text(f.start);
    if (s.centre == RowStyle::Centre::All || (s.centre == RowStyle::Centre::Numbers && is_numeric(f.start)))
      field.set_alignment(Align::Center);
  }
  const int w = width > 0 ? width : column_.x + column_.width - field_x;
  field.set_position(field_x, y_, w, field_height);
  if (f.unit) {
    f.unit->setup(form_, f.unit_name, f.unit_index, &parent_);
    f.unit->set_caption(f.unit_caption);
    int unit_width = f.unit_width > 0 ? f.unit_width : s.unit_width;
    if (unit_width <= 0) unit_width = static_cast<int>(std::string_view(f.unit_caption).size()) * 100 + 60;
    f.unit->set_position(field_x + w + s.gap, y_ + drop, unit_width, s.label_height);
  }
  end_row(pitch > 0 ? pitch : pitch_of_fields());
  return field;
}

TextBox& Rows::text(Label& label, const char* label_name, int label_index, const char* caption, TextBox& box,
                    const char* name, int index, const char* tip, const char* start, int width) {
  field({&label, label_name, label_index, caption, &box, name, index, start, tip}, width);
  return box;
}

ItemList& Rows::list(Label& label, const char* label_name, int label_index, const char* caption, ItemList& list,
                     const char* name, int index, const char* tip, std::span<const char* const> items, int width) {
  field({&label, label_name, label_index, caption, &list, name, index, nullptr, tip}, width);
  for (const char* item : items) list.add_item(item);
  return list;
}

CheckBox& Rows::check(const CheckSpec& c, int width, int pitch) {
  const int p = pitch > 0 ? pitch : pitch_of_checks();
  int w = width;
  if (w <= 0) w = column_.check_width > 0 ? column_.check_width : column_.width;
  place_check(form_, parent_, c, column_.x, y_ + style_.check_drop, w, std::min(p, style_.check_height));
  end_row(p);
  return *c.box;
}

Rows& Rows::checks_across(std::initializer_list<CheckSpec> checks, int box_width, int pitch) {
  const int p = pitch > 0 ? pitch : pitch_of_checks();
  int x = column_.x;
  for (const CheckSpec& c : checks) {
    place_check(form_, parent_, c, x, y_ + style_.check_drop, box_width, std::min(p, style_.check_height));
    x += box_width + style_.gap;
  }
  end_row(p);
  return *this;
}

Frame& Rows::frame(Frame& frame, const char* name, const char* caption, const char* tip) {
  place_frame(form_, frame, name, parent_, caption, tip, column_.x, y_, column_.width, style_.frame_top);
  return frame;
}

void Rows::end_frame(Frame& frame, int inner_bottom) {
  const Layout& l = frame.layout();
  const int height = inner_bottom + style_.frame_bottom;
  frame.set_position(l.x, l.y, l.width, height);
  move_to(l.y + height + style_.frame_gap);
}

ColumnSpec Rows::inside(int label_column) const {
  return {style_.inset, style_.frame_top, label_column, column_.width - 2 * style_.inset};
}

void place_check(Form& form, Container& parent, const CheckSpec& c, int x, int y, int width, int height) {
  c.box->setup(form, c.name, c.index, &parent);
  c.box->set_caption(c.caption);
  c.box->set_value(c.start);
  if (c.tip && *c.tip) c.box->set_tool_tip(c.tip);
  c.box->set_position(x, y, width, height);
}

void place_frame(Form& form, Frame& frame, const char* name, Container& parent, const char* caption,
                 const char* tip, int x, int y, int width, int height) {
  frame.setup(form, name, -1, &parent);
  frame.set_caption(caption);
  if (tip && *tip) frame.set_tool_tip(tip);
  if (width > 0) frame.set_position(x, y, width, height);
}

}  // namespace vh::ui
