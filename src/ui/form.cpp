/*
 * Runs a form's life cycle and keeps the registry of its controls. load ends the build of every
 * control array before Form_Load runs, and show and show_modal load first, so a shown form has
 * always loaded. close runs Form_Unload once and tells the observer. register_control and
 * unregister_control keep controls_ and by_name_ in step. Each by_name_ entry holds the first
 * control of a name and index and how many controls share them, so find is a single hash lookup.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/controls.h"

namespace vh::ui {

Form::Form(Host& host, std::string name) : host_(host), name_(std::move(name)) {}

Form::~Form() {
  // close drops the observer after telling it, so the observer hears of the form's end once,
  // either there or here.
  if (observer_) observer_->form_closed(*this);
  // A control that outlives its form forgets it.
  if (!closing_down_) {
    for (Control* c : controls_) c->form_ = nullptr;
    for (ControlArray* a : arrays_) a->form_ = nullptr;
  }
}

void Form::set_caption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify_form();
}

void Form::load() {
  // Only the first call, made while the form is still Created, gets through; a closing or closed
  // form never loads again.
  if (state_ != FormState::Created) return;
  state_ = FormState::Loaded;
  // Arrays are checked before Form_Load, so a gap or an unset member refuses before any handler
  // runs.
  for (ControlArray* a : arrays_) a->end_build();
  Form_Load();
}

void Form::select_start_positions() {
  for (const ListStart& s : start_positions_) {
    if (auto* combo = dynamic_cast<ComboBox*>(s.list)) combo->set_list_index(s.position);
    else if (auto* drop = dynamic_cast<DropDown*>(s.list)) drop->set_list_index(s.position);
    else if (auto* box = dynamic_cast<ListBox*>(s.list)) box->set_list_index(s.position);
  }
}

void Form::show() {
  load();
  // A form that its own load closed stays hidden.
  if (closing() || visible_) return;
  visible_ = true;
  notify_form();
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  notify_form();
}

void Form::show_modal() {
  load();
  if (closing()) return;
  modal_ = true;
  visible_ = true;
  notify_form();
  // modal_ is true only while the host's modal run lasts.
  host_.run_modal(*this);
  modal_ = false;
}

void Form::close() {
  if (state_ == FormState::Closing || state_ == FormState::Closed) return;
  // Closing is set before Form_Unload, so a close called from inside the unload returns at once.
  state_ = FormState::Closing;
  Form_Unload();
  visible_ = false;
  state_ = FormState::Closed;
  if (observer_) observer_->form_closed(*this);
  observer_ = nullptr;
}

void Form::user_close() {
  for (Control* c : controls_) {
    // The first cancel button in registration order takes the request; its handler decides whether
    // the form closes.
    if (c->kind() == Kind::Button && static_cast<Button*>(c)->is_cancel) {
      static_cast<Button*>(c)->click();
      return;
    }
  }
  close();
}

Control* Form::find(std::string_view name, int index) const {
  const auto it = by_name_.find(NameKeyView{name, index});
  return it == by_name_.end() ? nullptr : it->second.first;
}

void Form::missing(std::string_view name, int index) const {
  const Control* found = find(name, index);
  // Gives, for example, "<form> has no control player_tb(0)", adding " of the kind asked for" when
  // a control of that name exists but get's cast failed.
  throw std::logic_error(name_ + " has no control " + std::string(name) +
                         (index < 0 ? "" : "(" + std::to_string(index) + ")") +
                         (found ? " of the kind asked for" : ""));
}

std::vector<Control*> Form::top_level() const {
  std::vector<Control*> result;
  for (Control* c : controls_)
    if (!c->parent() && c->kind() != Kind::TabPage) result.push_back(c);
  return result;
}

Menu& Form::add_menu(std::string name, std::string caption) {
  menus_.push_back(std::make_unique<Menu>(std::move(name), std::move(caption)));
  return *menus_.back();
}

void Form::add_status_bar(StatusBar& bar) {
  status_bars_.push_back(&bar);
  bar.on_change = [this, &bar] {
    if (observer_) observer_->status_changed(bar);
  };
}

void Form::register_control(Control& control) {
  controls_.push_back(&control);
  // try_emplace keeps the first control of a key; a repeat only raises the count.
  auto [it, inserted] = by_name_.try_emplace(NameKey{control.name(), control.index()}, Named{&control, 0});
  ++it->second.count;
}

void Form::unregister_control(Control& control) {
  if (closing_down_) return;
  // Controls mostly go in the reverse order they came: look from the end.
  const auto at = std::find(controls_.rbegin(), controls_.rend(), &control);
  if (at == controls_.rend()) return;
  // std::next(at).base() is the forward iterator to the element that at points to.
  controls_.erase(std::next(at).base());
  const auto it = by_name_.find(NameKeyView{control.name(), control.index()});
  if (it == by_name_.end()) return;
  if (--it->second.count == 0) {
    by_name_.erase(it);
    return;
  }
  // Only when the removed control was the entry's first must a successor be found, in registration
  // order.
  if (it->second.first != &control) return;
  // The next control of that name and index now comes first.
  for (Control* c : controls_)
    if (c->name() == control.name() && c->index() == control.index()) {
      it->second.first = c;
      break;
    }
}

}  // namespace vh::ui
