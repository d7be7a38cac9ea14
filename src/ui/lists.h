#pragma once
// List controls: fixed drop-down lists, editable combo boxes and list boxes.
#include <string>
#include <vector>

#include "ui/control.h"

namespace vh::ui {

// What one change did to a list, so that a view can follow it item by item.
struct ListChange {
  enum class Kind {
    Added,     // items appended from index to the end (one, but for add_items)
    Removed,   // the item at index taken out
    Cleared,   // every item gone
    Position,  // only the position or the text changed
  };
  Kind kind = Kind::Position;
  int index = -1;
};

// Items with a position from -1 (nothing chosen) to count-1. Every change of the items or the
// position reaches the form's observer as a list change.
class ItemList : public Control {
 public:
  const std::vector<std::string>& items() const { return items_; }
  int list_count() const { return static_cast<int>(items_.size()); }
  const std::string& item(int index) const;  // "" outside the list
  int list_index() const { return list_index_; }
  void add_item(std::string item);
  // The items appended in order, told to the observer as one change; nothing for none.
  void add_items(std::vector<std::string> items);
  std::function<void()> on_click;

 protected:
  void list_changed(ListChange change);

  std::vector<std::string> items_;
  int list_index_ = -1;
};

// Drop-down list of fixed items: its text is the item at the position.
class DropDown : public ItemList {
 public:
  Kind kind() const override { return Kind::DropDown; }
  const std::string& text() const { return item(list_index_); }
  // Raises Click when the position changes, or on every set when click_on_every_set is true.
  void set_list_index(int index);
  void user_choose(int index);  // Click even for the item already chosen
  void clear();                 // position -1, no event
  bool click_on_every_set = false;
};

// Editable combo box: free text plus suggestions; the position follows the text.
class ComboBox : public ItemList {
 public:
  Kind kind() const override { return Kind::ComboBox; }
  const std::string& text() const { return text_; }
  // The user's edit, taken as a single-line box takes it; raises Change when the text differs.
  void set_text(std::string text);
  // The program's own text, every byte kept; raises Change when the text differs.
  void assign_text(std::string text);
  // What an insert loses, as in a single-line box.
  const std::string& dropped() const { return dropped_; }
  void set_dropped(std::string chars) { dropped_ = std::move(chars); }
  void set_list_index(int index);   // sets the text (no Change), raises Click; -1 empties the text
  void user_choose(int index) { set_list_index(index); }
  void clear();                     // empties items, text and position; no event
  std::function<void()> on_change;

 private:
  std::string text_;
  std::string dropped_;
};

class ListBox : public ItemList {
 public:
  Kind kind() const override { return Kind::ListBox; }
  void set_list_index(int index);  // raises Click when the position changes
  void user_choose(int index) { set_list_index(index); }
  void remove_item(int index);
  void clear();
};

}  // namespace vh::ui
