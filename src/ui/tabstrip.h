#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace vh::ui {

// Tab control: captions, one page per tab, and the current tab.
class TabStrip : public Control {
 public:
  Kind kind() const override { return Kind::TabStrip; }
  // Creates the pages, named "<name>_page(i)", each with its caption.
  void set_tabs(const std::vector<std::string>& captions);
  int tab_count() const { return static_cast<int>(pages_.size()); }
  TabPage& page(int index) { return *pages_.at(static_cast<size_t>(index)); }
  const TabPage& page(int index) const { return *pages_.at(static_cast<size_t>(index)); }
  int tab() const { return tab_; }
  void set_tab(int index);  // raises Click when the tab changes
  std::function<void()> on_click;

 private:
  std::vector<std::unique_ptr<TabPage>> pages_;
  int tab_ = 0;
};

struct Panel {
  std::string text;
  std::string tool_tip;
  int width = 0;  // twips; 0 = the rest of the bar
};

class StatusBar {
 public:
  explicit StatusBar(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void set_panels(std::vector<Panel> panels) {
    panels_ = std::move(panels);
    if (on_change) on_change();
  }
  int panel_count() const { return static_cast<int>(panels_.size()); }
  // Panels are numbered from 1.
  const Panel& panel(int number) const { return panels_.at(static_cast<size_t>(number - 1)); }
  void set_text(int number, std::string text);
  std::function<void()> on_change;  // set by the form: tells the view

 private:
  std::string name_;
  std::vector<Panel> panels_;
};

class Menu;

// A menu entry. Changing its caption, enabled or visible state: call Form::notify_form() after.
struct MenuItem {
  std::string name;  // "" for a separator
  int index = -1;
  std::string caption;  // "-" for a separator
  bool enabled = true;
  bool visible = true;
  std::function<void()> on_click;
  bool separator() const { return caption == "-"; }
  void click() { if (enabled && on_click) on_click(); }
};

class Menu {
 public:
  Menu(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  MenuItem& add(std::string name, std::string caption, std::function<void()> on_click = {}, int index = -1);
  void add_separator();
  std::vector<std::unique_ptr<MenuItem>>& items() { return items_; }
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  MenuItem* find(const std::string& name, int index = -1);

 private:
  std::string name_;
  std::string caption_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace vh::ui
