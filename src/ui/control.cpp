/*
 * Keeps the bookkeeping shared by all controls and their state-changing setters. setup registers a
 * control with its form, tells its array, and adopts it into a parent container. Each setter
 * stores a new value and calls changed(), which notifies the form; most setters skip equal values.
 * Destructors unlink from parent and form unless the form is closing down. Help text is produced
 * lazily from a source, and text boxes keep edits on one line. Check boxes and option buttons fire
 * on_click after a value change, and ticking an option button unticks the others in its group.
 */
#include "ui/control.h"

#include <algorithm>
#include <stdexcept>

#include "ui/controls.h"
#include "ui/form.h"

namespace vh::ui {

// A negative index marks a control outside any array and leaves the "(n)" suffix out of its name.
void Control::setup(Form& form, std::string name, int index, Container* parent) {
  // A second setup is one control laid out by two rows, or under two names.
  if (form_)
    throw std::logic_error("control " + full_name() + " is set up again as " + name +
                           (index < 0 ? "" : "(" + std::to_string(index) + ")") +
                           ": is it laid out twice?");
  form_ = &form;
  name_ = std::move(name);
  index_ = index;
  // The control registers with the form before it joins its array and is adopted by its parent.
  form.register_control(*this);
  if (array_) array_->joined(form);
  set_parent(parent);
}

Control::~Control() {
  // When the whole form is closing, unlinking from the parent and the form is skipped, because
  // both are going away too.
  if (form_ && form_->closing_down()) return;  // the whole form goes
  if (parent_) parent_->forget(this);
  if (form_) form_->unregister_control(*this);
}

std::string Control::full_name() const {
  // Element 3 of "vote_flags" becomes "vote_flags(3)".
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::set_parent(Container* parent) {
  // The old parent forgets the control first, so a control appears in at most one container's
  // child list.
  if (parent_) parent_->forget(this);
  parent_ = parent;
  if (parent_) parent_->adopt(this);
}

void Control::changed() {
  if (form_) form_->notify(*this);
}

void Control::set_caption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void Control::set_tool_tip(std::string tip) {
  if (tip == tool_tip_) return;
  tool_tip_ = std::move(tip);
  changed();
}

// The source is moved out and cleared before it runs, so it runs at most once. Its result is kept
// in help_ and returned by every later call until a new source is set.
const std::string& Control::help() const {
  if (help_source_) {
    const std::function<std::string()> source = std::move(help_source_);
    help_source_ = nullptr;
    help_ = source();
  }
  return help_;
}

void Control::set_help_source(std::function<std::string()> source) {
  help_source_ = std::move(source);
  changed();
}

// Puts words in front of the current help. The wrapper calls the previous source if one exists,
// and otherwise uses help_ as it stood at this call. For example, words "A" before "B" give "A B",
// and before an empty text give just "A".
void Control::lead_help(std::string words) {
  std::function<std::string()> rest = std::move(help_source_);
  help_source_ = [words = std::move(words), rest = std::move(rest), known = help_] {
    const std::string after = rest ? rest() : known;
    return after.empty() ? words : words + ' ' + after;
  };
  changed();
}

void Control::set_visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed();
}

void Control::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed();
}

void Control::set_locked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  changed();
}

void Control::set_back_color(BackColor color) {
  if (color == back_color_) return;
  back_color_ = color;
  changed();
}

void Control::set_fore_color(ForeColor color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  changed();
}

void Control::set_alignment(Align alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  changed();
}

// Unlike the other setters, this one notifies even when the size is unchanged.
void Control::set_font_size(double size) {
  font_size_ = size;
  changed();
}

void Control::set_position(int x, int y, int width, int height) {
  layout_.x = x;
  layout_.y = y;
  layout_.width = width;
  layout_.height = height;
  changed();
}

Container::~Container() {
  if (form() && form()->closing_down()) return;
  // Clearing the children's parent pointers keeps their later destructors from calling forget on
  // this destroyed container.
  for (Control* child : children_) child->parent_ = nullptr;
}

void Container::forget(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Text without line breaks or dropped characters comes back unchanged. Otherwise only the span
// that differs from old is filtered: it is cut at its first line break and stripped of dropped
// characters. Example: with old "ab", text "aXY\nZb" and no dropped characters, the prefix is "a",
// the suffix "b", the middle "XY\nZ" becomes "XY", and the result is "aXYb".
std::string single_line_edit(std::string_view old, std::string text, std::string_view dropped) {
  const std::string_view ends = "\r\n";
  if (text.find_first_of(ends) == std::string::npos &&
      (dropped.empty() || text.find_first_of(dropped) == std::string::npos))
    return text;
  const size_t limit = std::min(old.size(), text.size());
  size_t start = 0;
  while (start < limit && old[start] == text[start]) ++start;
  size_t end = 0;
  while (end < limit - start && old[old.size() - 1 - end] == text[text.size() - 1 - end]) ++end;
  std::string_view middle = std::string_view(text).substr(start, text.size() - start - end);
  middle = middle.substr(0, middle.find_first_of(ends));
  std::string kept = text.substr(0, start);
  for (const char ch : middle)
    if (dropped.find(ch) == std::string_view::npos) kept += ch;
  kept.append(text.substr(text.size() - end));
  // A final cut at the first line break also catches a break inside the kept prefix or suffix.
  return kept.substr(0, kept.find_first_of(ends));
}

void TextBox::set_text(std::string text) {
  assign_text(single_line_edit(text_, std::move(text), dropped_));
}

void TextBox::assign_text(std::string text) {
  // A max_length_ of 0 or less means no cap. Truncation happens before the comparison, so an
  // over-long text equal to the current one after cutting changes nothing.
  if (max_length_ > 0 && static_cast<int>(text.size()) > max_length_) text.resize(static_cast<size_t>(max_length_));
  if (text == text_) return;
  text_ = std::move(text);
  changed();
  // on_change fires only on a real change, after the form has been notified.
  if (on_change) on_change();
}

// The key goes back as it was passed; on_key_press receives a copy and cannot alter it.
int TextBox::key_press(int key_ascii) {
  if (on_key_press) on_key_press(key_ascii);
  return key_ascii;
}

void CheckBox::set_value(int value) {
  // Values outside 0 to 2 and repeats of the current value are ignored. Any other change, even one
  // made by code, fires on_click.
  if (value < 0 || value > 2 || value == value_) return;
  value_ = value;
  changed();
  if (on_click) on_click();
}

void OptionButton::set_value(bool value) {
  if (value == value_) return;
  value_ = value;
  changed();
  // Unticking affects only this button and fires no on_click. Ticking unticks the other ticked
  // buttons of the same group directly, without their on_click.
  if (!value) return;
  if (Form* f = form()) {
    for (Control* c : f->controls()) {
      if (c == this || c->kind() != Kind::OptionButton) continue;
      auto* other = static_cast<OptionButton*>(c);
      if (other->group_ == group_ && other->value_) {
        other->value_ = false;
        other->changed();
      }
    }
  }
  if (on_click) on_click();
}

void Picture::set_image(std::string image) {
  if (image == image_) return;
  image_ = std::move(image);
  changed();
}

void Line::set_shade(Shade shade) {
  if (shade == shade_) return;
  shade_ = shade;
  changed();
}

}  // namespace vh::ui
