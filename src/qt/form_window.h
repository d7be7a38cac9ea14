#pragma once
// One form as a Qt window: widgets for its controls, menus and status bars. Model changes
// reach the widgets through the form's observer; user edits go to the model's setters.
#include <QElapsedTimer>
#include <QHash>
#include <QMargins>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qt/views/status_bar.h"
#include "qt/views/view.h"
#include "ui/form.h"

class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class QMouseEvent;
class QVBoxLayout;

namespace vh::qt {

class QtHost;
class Placer;
template <class Base>
class Area;
class FormWindow;

// Window managers count the X server's pixels (device pixels): a window's frame, the work area and
// a framed window's rectangle are in those; a window's own geometry in Qt's, which are the
// device pixels divided by the window's device pixel ratio.
QRect device_rect(const QRect& rect, qreal ratio);
// A window on screen with the window manager's frame around it, in device pixels: for a form's
// window the frame the manager drew, as far as it is known.
QRect framed_rect(const QWidget& window);
// The screen's work area (less the panels) of the window, in device pixels.
QRect work_area(const QWidget& window);
// Where a window of the size (Qt's pixels) stands, the frame not counted, with the frame centred
// on the area (device pixels): wholly inside the area where it fits, else from its top-left corner.
QRect centred_on(const QRect& area, QSize size, QMargins frame, qreal ratio);

// The observer the host attaches to a form; builds the window on the form's first showing.
class FormView : public ui::FormObserver {
 public:
  FormView(QtHost& host, ui::Form& form);
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;
  ~FormView() override;

  void control_changed(ui::Control& control) override;
  void list_changed(ui::ItemList& list, ui::ListChange change) override;
  void form_changed(ui::Form& form) override;
  void status_changed(ui::StatusBar& bar) override;
  void form_closed(ui::Form& form) override;

  FormWindow* window() const { return window_; }
  // Builds the window of a form not shown yet (once shown it is built anyway); true if it did.
  bool prepare();

  // Lets go of the form and its window (host teardown or form closed).
  void detach();

 private:
  bool drop_prepared();

  QtHost& host_;
  ui::Form* form_;
  QPointer<FormWindow> window_;
  bool prepared_ = false;  // built ahead, not shown since
  // The changes followed since the program last waited, and its idle count then.
  int changes_ = 0;
  unsigned changes_idle_ = 0;
};

class FormWindow : public QWidget, private ViewHost {
 public:
  FormWindow(QtHost& host, ui::Form& form);
  ~FormWindow() override;

  void control_changed(ui::Control& control);
  void list_changed(ui::ItemList& list, ui::ListChange change);
  void status_changed(ui::StatusBar& bar);
  void sync_form();  // caption, menus, status bars
  void present(bool modal);
  // The form is gone: no more calls into it; signals of every widget are blocked.
  void detach();
  void refresh_images();
  // Paints the window once into an image off screen, so that the fonts, images and style parts
  // its first showing paints are loaded by then; makes its native window (not mapped) and asks
  // the window manager for its frame.
  void rehearse_paint();
  // The window manager drew the window's frame anew.
  void framed();
  // A control on a page not shown yet has its page's widgets made first.
  QWidget* widget(const ui::Control& control);
  // It may still move: its frame is being read, or its place asked for again.
  bool settling() const { return frame_watched_ || holding_ > 0; }
  // The window with the frame the window manager drew around it, in device pixels.
  QRect outer_rect() const { return device_rect(geometry(), devicePixelRatioF()).marginsAdded(frame_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the views ask of the window.
  QWidget& form_widget() override { return *this; }
  bool alive() const override { return form_ != nullptr; }
  void after_user(ui::Control& control) override;
  void watch(QObject* object, ui::Control& control, bool track_mouse) override;
  void build_container(QWidget* area, Placer* placer, const std::vector<ui::Control*>& children) override;
  void add_page(ui::TabPage& page, Item item) override;
  void defer_page(ui::TabPage& page, QWidget* scroll, Area<QWidget>* canvas) override;
  void need_rebuild() override { rebuild_needed_ = true; }
  Item& item_of(const ui::Control& control) override { return items_.at(&control); }
  const ui::Control* shown_by(const QWidget* widget) const override;
  void name_widget(Item& item) override;
  QPixmap pixmap(const std::string& name) const override;
  void press_default() override;

  ControlView& view(ui::Kind kind) const { return *views_[static_cast<size_t>(kind)]; }
  void build_body();
  void rebuild_body();
  // After an event the model handled: the body anew where the handling changed it.
  void rebuild_if_needed() {
    if (alive() && rebuild_needed_) rebuild_body();
  }
  void build_page(const ui::TabPage& page);
  void order_focus();
  QWidget* create(ui::Control& control, QWidget* parent, Placer* placer);
  void apply(Item& item);
  void apply_common(Item& item);
  bool hover(ui::Control& control, bool over_child);
  bool enabled_widget(const ui::Control& control) const;
  ui::Control* disabled_under(QWidget* watched, QPoint at) const;
  void hover_disabled(ui::Control& control, const QMouseEvent& event, bool over_child);
  void build_menus();
  void sync_menus();
  void open_first_menu();
  bool handle_drag(QEvent* event);
  void press_return();
  void press_cancel();
  bool turn_page(QWidget* from, const QKeyEvent& event);
  void fix_size();
  void decorate();
  void centre(bool modal);
  void attach(QWidget* opener);
  void watch_frame(bool centred);
  void hold_centred(int tries);
  QRect kept() const;
  void unstretch(QRect back, int tries);
  std::vector<std::string> local_files(const QMimeData* mime) const;

  QtHost& host_;
  ui::Form* form_;
  std::vector<std::unique_ptr<ControlView>> views_;  // by kind
  QVBoxLayout* layout_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  QWidget* body_ = nullptr;
  Area<QWidget>* content_ = nullptr;  // the client area below the menus
  std::unordered_map<const ui::Control*, Item> items_;
  // Tab pages whose widgets are made when the page is first shown, with their canvas.
  std::unordered_map<const ui::TabPage*, Area<QWidget>*> unbuilt_pages_;
  QHash<QObject*, ui::Control*> watched_;
  std::vector<BarView> bars_;
  std::vector<QMenu*> menus_;
  QElapsedTimer menu_shown_;  // since a menu of the bar last opened
  std::vector<std::pair<ui::MenuItem*, QAction*>> actions_;
  std::vector<const void*> menu_shape_;
  struct HoverKey {
    const ui::Control* control = nullptr;
    quint64 time = 0;
    QPointF at;
    bool operator==(const HoverKey&) const = default;
  };
  HoverKey last_disabled_hover_;  // the last move raised for a disabled control
  bool rebuild_needed_ = false;
  bool placed_ = false;
  QMargins frame_;               // the window manager's frame around the window (device pixels)
  unsigned frame_watch_ = 0;     // the showing whose frame is read
  QSize held_;                   // the client area
  QRect kept_;                   // where it stood when last shown at its size
  QRect last_place_;             // where it was moved last, and when
  QElapsedTimer last_moved_;
  std::optional<QMargins> asked_frame_;  // the frame asked before the first showing
  std::optional<QMargins> estimate_;     // the window manager's estimate the first showing used
  bool frame_asked_ = false;
  bool centring_ = false;        // placed by centring, not shown yet
  bool centring_modal_ = false;
  QPointer<QWidget> owner_;      // the window a modal dialog was centred on
  QRect centred_at_;             // where it was centred last
  bool frame_watched_ = false;   // its frame is being read after a showing
  int holding_ = 0;              // its centred place is being asked for again
  bool placed_on_drawn_ = false; // placed with a frame a window manager drew, not a guess
};

}  // namespace vh::qt
