#include "ui/controls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/form.h"

namespace vh::ui {

ControlArray::~ControlArray() {
  if (form_ && !form_->closing_down()) std::erase(form_->arrays_, this);
  // The reverse of the order they came, as members of a fixed array would go.
  while (!members_.empty()) members_.pop_back();
}

std::string ControlArray::spelling(std::ptrdiff_t index) const {
  std::string name = "a control array";
  for (const auto& m : members_)
    if (m && m->form()) {
      name = m->name();
      break;
    }
  return name + "[" + std::to_string(index) + "]";
}

Control& ControlArray::reach(std::ptrdiff_t index, std::unique_ptr<Control> (*make)()) {
  if (index < 0) refuse(index, "is no index");
  const auto at = static_cast<std::size_t>(index);
  if (at < members_.size() && members_[at]) return *members_[at];
  if (built_) refuse(index, "is reached after its window's build, and never laid out");
  if (at >= members_.size()) members_.resize(at + 1);
  members_[at] = make();
  members_[at]->array_ = this;
  return *members_[at];
}

Control& ControlArray::existing(std::ptrdiff_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= members_.size() || !members_[static_cast<std::size_t>(index)])
    refuse(index, "is never laid out");
  return *members_[static_cast<std::size_t>(index)];
}

void ControlArray::joined(Form& form) {
  if (form_) return;
  form_ = &form;
  form.arrays_.push_back(this);
}

void ControlArray::end_build() {
  built_ = true;
  // A member the code reached names the fault better than the gap it leaves below it.
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (members_[i] && !members_[i]->form()) refuse(static_cast<std::ptrdiff_t>(i), "is reached but never laid out");
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (!members_[i]) refuse(static_cast<std::ptrdiff_t>(i), "is never laid out");
}

void ControlArray::refuse(std::ptrdiff_t index, const char* why) const {
  const std::string where = form_ ? form_->name() + ": " : "";
  std::fprintf(stderr, "%s%s %s\n", where.c_str(), spelling(index).c_str(), why);
  std::abort();
}

}  // namespace vh::ui
