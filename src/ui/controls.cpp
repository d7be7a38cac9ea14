/*
 * Builds, checks and tears down the members of control arrays. make_member puts each member in a
 * block allocated the first time one of its indexes is reached. joined ties the array to one form,
 * and end_build, run by that form's load, refuses any member left unset and any gap. Each refusal
 * throws std::logic_error with the form's name and the member as it is spelt.
 */
#include "ui/controls.h"

#include <algorithm>
#include <stdexcept>

#include "ui/form.h"

namespace vh::ui {

ControlArray::~ControlArray() {
  // A form that is closing down is destroyed along with its arrays, so its array list is left
  // alone.
  if (form_ && !form_->closing_down()) std::erase(form_->arrays_, this);
  // The reverse of the order they came, as members of a fixed array would go.
  for (std::size_t i = size_; i-- > 0;)
    if (Control* m = member(i)) m->~Control();
}

std::string ControlArray::spelling(std::ptrdiff_t index) const {
  std::string name = "a control array";
  // The name comes from the first member already set up on a form, for example "misc_tb[7]"; until
  // one is, the generic words stand.
  for (std::size_t i = 0; i < size_; ++i)
    if (const Control* m = member(i); m && m->form()) {
      name = m->name();
      break;
    }
  return name + "[" + std::to_string(index) + "]";
}

Control& ControlArray::make_member(std::ptrdiff_t index) {
  if (index < 0) refuse(index, "is no index");
  if (built_) refuse(index, "is reached after its window's build, and never laid out");
  const Place p = place_of(static_cast<std::size_t>(index));
  if (p.block >= kBlocks) refuse(index, "is past the largest index an array takes");
  // For index 5: 5 / 4 + 1 = 2 has bit width 2, so block 1, slot 5 - 4 = 1, and the block holds 4
  // << 1 = 8 members.
  const std::size_t count = kFirstBlock << p.block;
  if (!blocks_[p.block]) {
    // One allocation holds the table of count member pointers, followed by count slots of
    // member_size_ bytes each.
    blocks_[p.block].reset(new std::byte[count * (sizeof(Control*) + member_size_)]);
    // Null entries are how member() tells a slot that was never made.
    std::fill_n(made(p.block), count, nullptr);
  }
  std::byte* members = blocks_[p.block].get() + count * sizeof(Control*);
  Control* m = make_(members + p.slot * member_size_);
  m->array_ = this;
  made(p.block)[p.slot] = m;
  size_ = std::max(size_, static_cast<std::size_t>(index) + 1);
  return *m;
}

void ControlArray::joined(Form& form) {
  if (form_) return;
  form_ = &form;
  form.arrays_.push_back(this);
}

void ControlArray::end_build() {
  built_ = true;
  // A member the code reached names the fault better than the gap it leaves below it.
  for (std::size_t i = 0; i < size_; ++i)
    if (const Control* m = member(i); m && !m->form())
      refuse(static_cast<std::ptrdiff_t>(i), "is reached but never laid out");
  for (std::size_t i = 0; i < size_; ++i)
    if (!member(i)) refuse(static_cast<std::ptrdiff_t>(i), "is never laid out");
}

void ControlArray::refuse(std::ptrdiff_t index, const char* why) const {
  const std::string where = form_ ? form_->name() + ": " : "";
  throw std::logic_error(where + spelling(index) + " " + why);
}

}  // namespace vh::ui
