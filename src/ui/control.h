#pragma once
// Controls of our own window-system layer. Setting state from code raises the same reaction
// as a user's change, before the setter returns, and only when the state actually changes.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh::ui {

class Form;
class Container;
class ControlArray;

enum class BackColor { Window, ButtonFace };
enum class ForeColor { WindowText, GrayText };
enum class Align { Left, Center, Right };

enum class Kind {
  TextBox, CheckBox, OptionButton, DropDown, ComboBox, ListBox, Label, Frame, TabPage, Button,
  Picture, TabStrip, DriveList, FolderList, FileList, Line
};

// Where the control stands in its container, in twips; -1 until it is placed, and every control is.
struct Layout {
  int x = -1, y = -1, width = -1, height = -1;
};

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Registers the control with its form; index is the array index or -1 for a single control.
  void setup(Form& form, std::string name, int index = -1, Container* parent = nullptr);

  virtual Kind kind() const = 0;
  Form* form() const { return form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  std::string full_name() const;  // "player_tb(0)" for array members
  Container* parent() const { return parent_; }
  void set_parent(Container* parent);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  const std::string& tool_tip() const { return tool_tip_; }
  void set_tool_tip(std::string tip);
  // The help of the setting the control edits, in words (what assistive technology reads).
  const std::string& help() const;
  // The help made by source when first asked (most never are).
  void set_help_source(std::function<std::string()> source);
  // Words of what the control sets, put before the help it has (a default, a range).
  void lead_help(std::string words);
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool locked() const { return locked_; }
  void set_locked(bool locked);
  BackColor back_color() const { return back_color_; }
  void set_back_color(BackColor color);
  ForeColor fore_color() const { return fore_color_; }
  void set_fore_color(ForeColor color);
  // Text alignment of text boxes and labels.
  Align alignment() const { return alignment_; }
  void set_alignment(Align alignment);
  double font_size() const { return font_size_; }
  void set_font_size(double size);
  const Layout& layout() const { return layout_; }
  void set_position(int x, int y, int width = -1, int height = -1);
  // The name assistive technology says where no caption or label beside the control gives it
  // whole; empty: the front end names the control by what stands around it.
  const std::string& spoken_name() const { return spoken_name_; }
  void set_spoken_name(std::string name) { spoken_name_ = std::move(name); }
  // The label that names this control, its caption beside it.
  Control* label() const { return label_; }
  void set_label(Control* label) { label_ = label; }

  // Events the front end raises; the form attaches the handlers.
  std::function<void()> on_mouse_move;
  std::function<void()> on_got_focus;
  std::function<void()> on_dbl_click;
  void mouse_move() { if (on_mouse_move) on_mouse_move(); }
  void got_focus() { if (on_got_focus) on_got_focus(); }
  void dbl_click() { if (on_dbl_click) on_dbl_click(); }

 protected:
  void changed();  // tells the view; never runs program reactions

 private:
  friend class Container;
  friend class Form;
  friend class ControlArray;

 private:
  Form* form_ = nullptr;
  ControlArray* array_ = nullptr;  // the array the control is a member of
  std::string name_;
  int index_ = -1;
  Container* parent_ = nullptr;
  Control* label_ = nullptr;
  std::string caption_;
  std::string tool_tip_;
  std::string spoken_name_;
  mutable std::string help_;
  mutable std::function<std::string()> help_source_;
  bool visible_ = true;
  bool enabled_ = true;
  bool locked_ = false;
  BackColor back_color_ = BackColor::Window;
  ForeColor fore_color_ = ForeColor::WindowText;
  Align alignment_ = Align::Left;
  double font_size_ = 0;
  Layout layout_;
};

// The names a window gives its controls that no caption or label of their own names whole, or
// whose caption another control of the window shows too.
struct SpokenName {
  Control& control;
  const char* name;
};
inline void set_spoken_names(std::initializer_list<SpokenName> names) {
  for (const SpokenName& n : names) n.control.set_spoken_name(n.name);
}

// The words a window gives its controls whose help says nothing of what they set: put before
// the help they have.
struct HelpWords {
  Control& control;
  const char* words;
};
inline void set_help_words(std::initializer_list<HelpWords> helps) {
  for (const HelpWords& h : helps) h.control.lead_help(h.words);
}

// A control that holds others: frames and tab pages.
class Container : public Control {
 public:
  ~Container() override;
  const std::vector<Control*>& children() const { return children_; }
  void adopt(Control* child) { children_.push_back(child); }
  void forget(Control* child);

 private:
  std::vector<Control*> children_;
};

class Frame : public Container {
 public:
  Kind kind() const override { return Kind::Frame; }
};

class TabPage : public Container {
 public:
  Kind kind() const override { return Kind::TabPage; }
  // Labels of the page that say what it is for: tied to the page, so that a screen reader does
  // not read them as loose text of every container around them on each arrival.
  const std::vector<Control*>& texts() const { return texts_; }
  void add_text(Control& label) { texts_.push_back(&label); }

 private:
  std::vector<Control*> texts_;
};

class Label : public Control {
 public:
  Kind kind() const override { return Kind::Label; }
};

class Button : public Control {
 public:
  Kind kind() const override { return Kind::Button; }
  std::function<void()> on_click;
  void click() { if (on_click) on_click(); }
  bool is_default = false;  // Enter presses it
  bool is_cancel = false;   // Esc and the window's close box press it
};

// What a single-line box keeps when its text old becomes text: of the part put in between the
// unchanged start and end (a paste, say), only what stands before its first CR or LF, less every
// character of dropped.
std::string single_line_edit(std::string_view old, std::string text, std::string_view dropped = {});

class TextBox : public Control {
 public:
  Kind kind() const override { return Kind::TextBox; }
  const std::string& text() const { return text_; }
  // The user's edit (typing, a paste, an assistive tool): raises Change when the text differs;
  // a single-line box takes the text through single_line_edit with its dropped characters, and
  // a maximum length cuts it.
  void set_text(std::string text);
  // The program's own text (a file read, a default, another box's text): every byte kept but for
  // the maximum length; raises Change like set_text.
  void assign_text(std::string text);
  // Characters that an insert into a single-line box loses, such as the double quote where the
  // text is written inside double quotes.
  const std::string& dropped() const { return dropped_; }
  void set_dropped(std::string chars) { dropped_ = std::move(chars); }
  // One typed character; the handler may change it, 0 swallows it. Returns the key to insert.
  int key_press(int key_ascii);
  std::function<void()> on_change;
  std::function<void(int& key_ascii)> on_key_press;
  std::function<void()> on_click;  // a mouse click into the box
  void click() { if (on_click) on_click(); }

  int max_length() const { return max_length_; }
  void set_max_length(int length) { max_length_ = length; }
  bool password() const { return password_; }
  void set_password(bool password) { password_ = password; }
  // The text is a file name in the file system's bytes rather than in the code page.
  bool holds_path() const { return holds_path_; }
  void set_holds_path(bool holds_path) { holds_path_ = holds_path; }

 private:
  std::string text_;
  std::string dropped_;
  int max_length_ = 0;  // 0 = no limit
  bool password_ = false;
  bool holds_path_ = false;
};

class CheckBox : public Control {
 public:
  Kind kind() const override { return Kind::CheckBox; }
  int value() const { return value_; }
  void set_value(int value);  // 0 clear, 1 ticked, 2 dimmed; raises Click on change
  void user_click() { set_value(value_ == 1 ? 0 : 1); }
  std::function<void()> on_click;

 private:
  int value_ = 0;
};

// Option buttons of one group are the ones sharing a group number within one form.
class OptionButton : public Control {
 public:
  Kind kind() const override { return Kind::OptionButton; }
  bool value() const { return value_; }
  void set_value(bool value);  // setting one clears the others of its group; Click for the one set
  void user_click() { set_value(true); }
  int group() const { return group_; }
  void set_group(int group) { group_ = group; }
  std::function<void()> on_click;

 private:
  bool value_ = false;
  int group_ = 0;
};

// One picture; image names what the front end draws.
class Picture : public Control {
 public:
  Kind kind() const override { return Kind::Picture; }
  const std::string& image() const { return image_; }
  void set_image(std::string image);

 private:
  std::string image_;
};

// A straight line across its placed rectangle, in the light or the dark colour of the 3-D
// border (two of them one pixel apart draw an etched separator).
class Line : public Control {
 public:
  enum class Shade { Light, Dark };
  Kind kind() const override { return Kind::Line; }
  Shade shade() const { return shade_; }
  void set_shade(Shade shade);

 private:
  Shade shade_ = Shade::Dark;
};

}  // namespace vh::ui
