#pragma once
// Building helpers of the server window's pages: rows of "label [field] unit" and check boxes
// down a column. Positions are twips inside the control's container.
#include <string>

#include "common/text.h"
#include "ui/form.h"
#include "ui/layout_rows.h"

namespace vh::server_layout {

using ui::height_of;
using ui::kButtonHeight;
using ui::kCheckHeight;
using ui::kLabelHeight;
using ui::kListHeight;
using ui::kTextHeight;
constexpr int kUnitGap = 60;
constexpr int kUnitWidth = 1095;

// One settings field: its label, the field (text box or list), its start text, its tool tip and
// an optional unit label. Names and indices are the controls' own (-1 for a single control).
struct Field {
  ui::Label* label;
  const char* label_name;
  int label_index;
  const char* caption;
  ui::Control* field;
  const char* name;
  int index;
  int width;
  const char* start;  // text boxes only; nullptr for lists (the load selects their entry)
  const char* tip;
  ui::Label* unit = nullptr;
  const char* unit_name = nullptr;
  const char* unit_caption = nullptr;
  int unit_index = -1;
};

// One check box: caption at the left of the box, start state, tool tip.
using Check = ui::CheckSpec;

// A column of rows inside one container: labels at label_x, fields at field_x, one row every
// step twips from top.
class Rows {
 public:
  Rows(ui::Form& form, ui::Container* parent, int label_x, int label_width, int field_x, int top, int step)
      : form_(form), parent_(parent), label_x_(label_x), label_width_(label_width), field_x_(field_x), y_(top),
        step_(step) {}

  void add(const Field& f, int unit_width = kUnitWidth) {
    f.label->setup(form_, f.label_name, f.label_index, parent_);
    f.label->set_caption(f.caption);
    f.label->set_position(label_x_, y_ + 30, label_width_, kLabelHeight);
    f.field->setup(form_, f.name, f.index, parent_);
    f.field->set_label(f.label);
    f.field->set_position(field_x_, y_, f.width, height_of(*f.field));
    f.field->set_tool_tip(f.tip);
    if (f.start && f.field->kind() == ui::Kind::TextBox) {
      static_cast<ui::TextBox*>(f.field)->set_text(f.start);
      // A box that holds a number shows it centred.
      if (is_numeric(f.start)) f.field->set_alignment(ui::Align::Center);
    }
    if (f.unit) {
      f.unit->setup(form_, f.unit_name, f.unit_index, parent_);
      f.unit->set_caption(f.unit_caption);
      f.unit->set_position(field_x_ + f.width + kUnitGap, y_ + 30, unit_width, kLabelHeight);
    }
    y_ += step_;
  }

  // A check box spanning the label and field columns, width twips wide.
  void add(const Check& c, int width) {
    c.box->setup(form_, c.name, c.index, parent_);
    c.box->set_caption(c.caption);
    c.box->set_position(label_x_, y_, width, kCheckHeight);
    c.box->set_value(c.start);
    c.box->set_tool_tip(c.tip);
    y_ += step_;
  }

  void skip(int twips) { y_ += twips; }
  int y() const { return y_; }

 private:
  ui::Form& form_;
  ui::Container* parent_;
  int label_x_;
  int label_width_;
  int field_x_;
  int y_;
  int step_;
};

// A frame with its caption and place.
inline void frame(ui::Form& form, ui::Frame& f, const char* name, ui::Container* parent, const char* caption,
                  int x, int y, int width, int height) {
  f.setup(form, name, -1, parent);
  f.set_caption(caption);
  f.set_position(x, y, width, height);
}

}  // namespace vh::server_layout
