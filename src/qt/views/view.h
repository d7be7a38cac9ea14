#pragma once
// One view per kind of control: it makes the control's widget, shows the model's state in it
// and hands the widget's events to the model. The window holds one of each and asks the view
// of a control's kind.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/lists.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTabWidget;

namespace vh::ui {
class TabPage;
}

namespace vh::qt {

class Placer;
template <class Base>
class Area;

inline constexpr int kNoLimit = std::numeric_limits<int>::max();
inline constexpr double kTwipsPerPixel = 15.0;

inline int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

Qt::Alignment horizontal(ui::Align align);

// Whether the user may change the box's text: a disabled or locked box refuses an assistive
// tool's text as it refuses keys, and shows the model's text again.
template <class Edit>
bool editable(const Edit& edit) {
  return edit.isEnabled() && !edit.isReadOnly();
}

// Items from the given one on; file and drive names are paths, the rest model text.
QStringList shown_items(const std::vector<std::string>& items, size_t from, bool paths = false);

// A control's widgets and what was last shown in them.
struct Item {
  ui::Control* control = nullptr;
  QWidget* outer = nullptr;   // what the container places
  QWidget* widget = nullptr;  // the widget showing the state
  Placer* area = nullptr;     // the container that places it
  std::vector<std::string> items;  // file list items shown
  std::string image;               // image shown
  std::vector<const ui::TabPage*> pages;  // tab strip: pages shown
  QTabWidget* tabs = nullptr;             // tab page: its tab widget
  int page_index = -1;
  double font_size = 0;  // font size and back colour last given to the widget
  int back_color = -1;
  int fore_color = 0;  // the palette's own text colour
};

// What a view asks of the window its widgets stand in.
class ViewHost {
 public:
  virtual QWidget& form_widget() = 0;
  // False once the form is gone: no more calls into the model.
  virtual bool alive() const = 0;
  // After the user changed the control: show the model's answer.
  virtual void after_user(ui::Control& control) = 0;
  // The widget's events reach the window's event filter for the control.
  virtual void watch(QObject* object, ui::Control& control, bool track_mouse) = 0;
  virtual void build_container(QWidget* area, Placer* placer, const std::vector<ui::Control*>& children) = 0;
  // A tab page's item, kept with the window's.
  virtual void add_page(ui::TabPage& page, Item item) = 0;
  // The page's widgets are made when it is first shown.
  virtual void defer_page(ui::TabPage& page, QWidget* scroll, Area<QWidget>* canvas) = 0;
  // The window's widgets are made anew once the model's change is shown (new tabs).
  virtual void need_rebuild() = 0;
  virtual Item& item_of(const ui::Control& control) = 0;
  // The control whose widget this is, or null.
  virtual const ui::Control* shown_by(const QWidget* widget) const = 0;
  virtual void name_widget(Item& item) = 0;
  virtual QPixmap pixmap(const std::string& name) const = 0;
  virtual void press_default() = 0;

 protected:
  ~ViewHost() = default;
};

// Which moves over a control raise its MouseMove.
enum class Hover {
  None,
  Always,
  EmptyArea,  // only moves over its empty area (containers)
};

class ControlView {
 public:
  explicit ControlView(ViewHost& host) : host_(host) {}
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;
  virtual ~ControlView() = default;

  // The control's widget, its signals tied to the model; null for a control without one.
  virtual QWidget* create(ui::Control& control, QWidget* parent, Item& item) = 0;
  // Shows the model's state; the widget's signals are blocked meanwhile.
  virtual void apply(Item& item) = 0;
  // One change of a list; false when the view shows the whole state again instead.
  virtual bool list_changed(Item& /*item*/, ui::ListChange /*change*/) { return false; }
  // Whether the control's back colour is the widget's base, and its fore colour the colour of
  // the widget's own text (a container would pass it to its children).
  virtual bool has_base() const { return false; }
  virtual bool has_text() const { return true; }
  virtual Hover hover() const { return Hover::None; }
  // Events the view takes: true when the model was told (a press or double-click), or, for a
  // key, when the key is taken.
  virtual bool press(ui::Control& /*control*/, const QMouseEvent& /*event*/) { return false; }
  virtual bool double_click(ui::Control& /*control*/) { return false; }
  virtual bool key(ui::Control& /*control*/, QObject* /*watched*/, QKeyEvent* /*event*/) { return false; }

 protected:
  ViewHost& host_;
};

// The views of every kind, indexed by kind.
std::vector<std::unique_ptr<ControlView>> make_views(ViewHost& host);

std::unique_ptr<ControlView> make_text_box_view(ViewHost& host);
std::unique_ptr<ControlView> make_check_box_view(ViewHost& host);
std::unique_ptr<ControlView> make_option_button_view(ViewHost& host);
std::unique_ptr<ControlView> make_button_view(ViewHost& host);
std::unique_ptr<ControlView> make_drop_down_view(ViewHost& host);
std::unique_ptr<ControlView> make_combo_box_view(ViewHost& host);
std::unique_ptr<ControlView> make_list_box_view(ViewHost& host);
std::unique_ptr<ControlView> make_drive_list_view(ViewHost& host);
std::unique_ptr<ControlView> make_folder_list_view(ViewHost& host);
std::unique_ptr<ControlView> make_file_list_view(ViewHost& host);
std::unique_ptr<ControlView> make_frame_view(ViewHost& host);
std::unique_ptr<ControlView> make_tab_strip_view(ViewHost& host);
std::unique_ptr<ControlView> make_tab_page_view(ViewHost& host);
std::unique_ptr<ControlView> make_picture_view(ViewHost& host);
std::unique_ptr<ControlView> make_label_view(ViewHost& host);
std::unique_ptr<ControlView> make_line_view(ViewHost& host);

}  // namespace vh::qt
