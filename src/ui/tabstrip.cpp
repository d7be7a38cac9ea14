#include "ui/tabstrip.h"

#include "ui/form.h"

namespace vh::ui {

void TabStrip::set_tabs(const std::vector<std::string>& captions) {
  for (auto& page : pages_) form()->unregister_control(*page);
  pages_.clear();
  for (size_t i = 0; i < captions.size(); ++i) {
    auto page = std::make_unique<TabPage>();
    page->setup(*form(), name() + "_page", static_cast<int>(i));
    page->set_caption(captions[i]);
    pages_.push_back(std::move(page));
  }
  changed();
}

void TabStrip::set_tab(int index) {
  if (index < 0 || index >= tab_count() || index == tab_) return;
  tab_ = index;
  changed();
  if (on_click) on_click();
}

void StatusBar::set_text(int number, std::string text) {
  if (number < 1 || number > panel_count()) return;
  auto& panel = panels_[static_cast<size_t>(number - 1)];
  if (panel.text == text) return;
  panel.text = std::move(text);
  if (on_change) on_change();
}

MenuItem& Menu::add(std::string name, std::string caption, std::function<void()> on_click, int index) {
  auto item = std::make_unique<MenuItem>();
  item->name = std::move(name);
  item->caption = std::move(caption);
  item->on_click = std::move(on_click);
  item->index = index;
  items_.push_back(std::move(item));
  return *items_.back();
}

void Menu::add_separator() { add("", "-"); }

MenuItem* Menu::find(const std::string& name, int index) {
  for (auto& item : items_)
    if (item->name == name && item->index == index) return item.get();
  return nullptr;
}

}  // namespace vh::ui
