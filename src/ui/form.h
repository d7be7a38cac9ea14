#pragma once
// A window or dialog: its controls, menus and status bars, and its life cycle.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/control.h"
#include "ui/host.h"
#include "ui/lists.h"
#include "ui/tabstrip.h"

namespace vh::ui {

class Form;

// The view's hook on a form; it never runs program reactions.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void control_changed(Control& control) = 0;
  // A list's items or position changed as `change` tells; by default like any other change.
  virtual void list_changed(ItemList& list, ListChange /*change*/) { control_changed(list); }
  virtual void form_changed(Form& form) = 0;  // caption, visibility, menus
  virtual void status_changed(StatusBar& bar) = 0;
  virtual void form_closed(Form& form) = 0;
};

enum class FormState { Created, Loaded, Closing, Closed };

class Form {
 public:
  Form(Host& host, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  Host& host() const { return host_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  int width() const { return width_; }    // outer size in twips
  int height() const { return height_; }
  void set_size(int width, int height) { width_ = width; height_ = height; }
  std::string font_name = "Verdana";
  double font_size = 8.25;
  bool accepts_drops = false;
  bool has_close_box = true;
  bool min_box = true;
  bool centred = true;
  // Gives a control the start value its layout row leaves out (a text box its text, a check box
  // its state) and tells whether it had one to give. The window sets it before its layout.
  std::function<bool(Control&)> start_value;
  // The position a list starts at, from the setting it edits (-1: none); the window sets it with
  // start_value. The layout keeps each list's start, in layout order, for the load to select.
  std::function<int(const ItemList&)> start_position;
  // Keeps a list's start position, as its layout row gives it.
  void start_at(ItemList& list, int position) { start_positions_.push_back({&list, position}); }
  // Selects every list's start position, in layout order; each selection raises its Click.
  void select_start_positions();

  // Runs the load once; later calls do nothing. The load ends the form's build: its control
  // arrays take no new member from then on.
  void load();
  void show();
  void hide();
  // Shows the form modally; returns when it is hidden or closed.
  void show_modal();
  // Closes the form: its unload runs once; a close request while closing does nothing.
  void close();
  // The window manager's close box: the cancel button where the form has one, else close().
  void user_close();

  FormState state() const { return state_; }
  bool closed() const { return state_ == FormState::Closed; }
  bool closing() const { return state_ == FormState::Closing || state_ == FormState::Closed; }
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }

  // Files dropped onto the form (local paths); the first one counts.
  void drop_files(const std::vector<std::string>& files) { Form_OLEDragDrop(files); }

  const std::vector<Control*>& controls() const { return controls_; }
  // Controls outside any frame or tab page, in creation order.
  std::vector<Control*> top_level() const;
  // The first control registered under the name and index.
  Control* find(std::string_view name, int index = -1) const;
  // That control as a T; none, or one of another kind, is a fault of the program: it throws
  // std::logic_error naming the control.
  template <class T>
  T& get(std::string_view name, int index = -1) const {
    if (auto* control = dynamic_cast<T*>(find(name, index))) return *control;
    missing(name, index);
  }
  std::vector<std::unique_ptr<Menu>>& menus() { return menus_; }
  Menu& add_menu(std::string name, std::string caption);
  std::vector<StatusBar*>& status_bars() { return status_bars_; }
  void add_status_bar(StatusBar& bar);

  void set_observer(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }

  // The owner destroys the form with every control registered with it next: each goes without
  // unregistering, and none may outlive the form.
  void close_down() { closing_down_ = true; }
  bool closing_down() const { return closing_down_; }

  // Called by controls.
  void register_control(Control& control);
  void unregister_control(Control& control);
  void notify(Control& control) { if (observer_) observer_->control_changed(control); }
  void notify_list(ItemList& list, ListChange change) { if (observer_) observer_->list_changed(list, change); }
  void notify_form() { if (observer_) observer_->form_changed(*this); }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Form_OLEDragDrop(const std::vector<std::string>& /*files*/) {}

 private:
  friend class ControlArray;
  [[noreturn]] void missing(std::string_view name, int index) const;

  Host& host_;
  std::string name_;
  std::string caption_;
  int width_ = 0;
  int height_ = 0;
  FormState state_ = FormState::Created;
  bool visible_ = false;
  bool modal_ = false;
  bool closing_down_ = false;
  std::vector<Control*> controls_;
  struct ListStart {
    ItemList* list;
    int position;
  };
  std::vector<ListStart> start_positions_;
  std::vector<ControlArray*> arrays_;  // every array a control of the form is a member of
  // The first control of each name and index, so that a lookup is no scan of every control,
  // and how many controls share them, so that removing a control of its own name scans nothing.
  struct NameKey {
    std::string name;
    int index;
  };
  struct NameKeyView {
    std::string_view name;
    int index;
  };
  struct NameKeyHash {
    using is_transparent = void;
    size_t operator()(NameKeyView key) const noexcept {
      return std::hash<std::string_view>()(key.name) ^ (static_cast<size_t>(key.index + 1) * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const NameKey& key) const noexcept { return (*this)(NameKeyView{key.name, key.index}); }
  };
  struct NameKeyEqual {
    using is_transparent = void;
    static NameKeyView view(const NameKey& key) { return {key.name, key.index}; }
    static NameKeyView view(NameKeyView key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
      return view(a).index == view(b).index && view(a).name == view(b).name;
    }
  };
  struct Named {
    Control* first;
    int count;
  };
  std::unordered_map<NameKey, Named, NameKeyHash, NameKeyEqual> by_name_;
  std::vector<std::unique_ptr<Menu>> menus_;
  std::vector<StatusBar*> status_bars_;
  FormObserver* observer_ = nullptr;
};

}  // namespace vh::ui
