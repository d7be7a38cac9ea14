/*
 * Keeps a list's items and position and reports each change. Every mutation passes through
 * list_changed, which hands a ListChange to the owning form's notify_list. DropDown, ComboBox and
 * ListBox differ in when a position set is ignored and whether it raises Click or Change.
 * Positions outside -1..count-1 are dropped without effect.
 */
#include "ui/lists.h"

#include "ui/form.h"

namespace vh::ui {

namespace {
// Lets item() return a reference for any index outside the list.
const std::string kEmpty;
}

const std::string& ItemList::item(int index) const {
  if (index < 0 || index >= list_count()) return kEmpty;
  return items_[static_cast<size_t>(index)];
}

void ItemList::list_changed(ListChange change) {
  // A control with no form reports nothing.
  if (form()) form()->notify_list(*this, change);
}

void ItemList::add_item(std::string item) {
  items_.push_back(std::move(item));
  list_changed({ListChange::Kind::Added, list_count() - 1});
}

void ItemList::add_items(std::vector<std::string> items) {
  if (items.empty()) return;
  const int first = list_count();
  if (items_.empty()) {
    items_ = std::move(items);
  } else {
    items_.insert(items_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }
  // All the new items count as one Added change at the first new index. Three items plus two new
  // ones give index 3.
  list_changed({ListChange::Kind::Added, first});
}

void DropDown::set_list_index(int index) {
  if (index < -1 || index >= list_count()) return;
  // Setting the same position is ignored unless click_on_every_set is true.
  if (index == list_index_ && !click_on_every_set) return;
  list_index_ = index;
  list_changed({});
  if (on_click) on_click();
}

// Unlike set_list_index, this clicks even when the position does not change.
void DropDown::user_choose(int index) {
  if (index < -1 || index >= list_count()) return;
  list_index_ = index;
  list_changed({});
  if (on_click) on_click();
}

void DropDown::clear() {
  items_.clear();
  list_index_ = -1;
  list_changed({ListChange::Kind::Cleared});
}

void ComboBox::set_text(std::string text) { assign_text(single_line_edit(text_, std::move(text), dropped_)); }

void ComboBox::assign_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The position follows the text: the first item equal to it, else -1. This raises Change, not
  // Click.
  list_index_ = -1;
  for (int i = 0; i < list_count(); ++i) {
    if (items_[static_cast<size_t>(i)] == text_) {
      list_index_ = i;
      break;
    }
  }
  list_changed({});
  if (on_change) on_change();
}

void ComboBox::set_list_index(int index) {
  if (index < -1 || index >= list_count()) return;
  // Returns only when both position and text already match, so after a free edit the same index
  // restores the item's text. Index -1 empties the text through item(-1).
  if (index == list_index_ && text_ == item(index)) return;
  list_index_ = index;
  text_ = item(index);
  list_changed({});
  if (on_click) on_click();
}

void ComboBox::clear() {
  items_.clear();
  text_.clear();
  list_index_ = -1;
  list_changed({ListChange::Kind::Cleared});
}

void ListBox::set_list_index(int index) {
  if (index < -1 || index >= list_count() || index == list_index_) return;
  list_index_ = index;
  list_changed({});
  if (on_click) on_click();
}

void ListBox::remove_item(int index) {
  if (index < 0 || index >= list_count()) return;
  items_.erase(items_.begin() + index);
  // Keeps the position on the same item: it shifts down when an earlier item goes, and becomes -1
  // when the chosen one does.
  if (list_index_ == index) list_index_ = -1;
  else if (list_index_ > index) --list_index_;
  list_changed({ListChange::Kind::Removed, index});
}

void ListBox::clear() {
  items_.clear();
  list_index_ = -1;
  list_changed({ListChange::Kind::Cleared});
}

}  // namespace vh::ui
