#pragma once
// One form as a Qt window: widgets for its controls, menus and status bars. Model changes
// reach the widgets through the form's observer; user edits go to the model's setters.
#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QMouseEvent;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;

namespace vh::qt {

class QtHost;
class Placer;
template <class Base>
class Area;
class FormWindow;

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
  // Lets go of the form and its window (host teardown or form closed).
  void detach();

 private:
  QtHost& host_;
  ui::Form* form_;
  QPointer<FormWindow> window_;
};

class FormWindow : public QWidget {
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
  // A control on a page not shown yet has its page's widgets made first.
  QWidget* widget(const ui::Control& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  struct Item {
    ui::Control* control = nullptr;
    QWidget* outer = nullptr;   // what the container places
    QWidget* widget = nullptr;  // the widget showing the state
    Placer* area = nullptr;     // the container, for fixed positions
    bool absolute = false;
    bool in_row = false;
    std::vector<std::string> items;  // file list items shown
    std::string image;               // image shown
    std::vector<const ui::TabPage*> pages;  // tab strip: pages shown
    QTabWidget* tabs = nullptr;             // tab page: its tab widget
    int page_index = -1;
    double font_size = 0;  // font size and back colour last given to the widget
    int back_color = -1;
    int fore_color = 0;  // the palette's own text colour
  };
  struct BarView {
    ui::StatusBar* bar = nullptr;
    QStatusBar* widget = nullptr;
    QWidget* row = nullptr;
    std::vector<QLabel*> panels;
    std::vector<bool> fixed;  // per panel shown: a fixed width
  };

  bool alive() const { return form_ != nullptr; }
  void build_body();
  void rebuild_body();
  void build_container(QWidget* area, Placer* placer, const std::vector<ui::Control*>& children);
  void build_page(const ui::TabPage& page);
  QWidget* create(ui::Control& control, QWidget* parent, Placer* placer, bool in_row);
  void watch(QObject* object, ui::Control& control, bool track_mouse);
  void apply(Item& item);
  void apply_common(Item& item);
  void name_widget(Item& item);
  void apply_kind(Item& item);
  void apply_page(Item& item);
  void apply_lists(Item& item);
  void follow_list(Item& item, ui::ListChange change);
  void fill_list(Item& item);
  void show_list_position(Item& item);
  void apply_drives(Item& item);
  void apply_folders(Item& item);
  void after_user(ui::Control& control);
  bool hover(ui::Control& control, bool over_child);
  static bool over_other(const QWidget* widget, QPoint at);
  bool enabled_widget(const ui::Control& control) const;
  ui::Control* disabled_under(QWidget* watched, QPoint at) const;
  void hover_disabled(ui::Control& control, const QMouseEvent& event, bool over_child);
  void build_menus();
  void sync_menus();
  void sync_bar(BarView& view);
  bool text_box_key(ui::TextBox& box, QObject* watched, QKeyEvent* event);
  bool handle_drag(QEvent* event);
  void press_default();
  void press_cancel();
  void fix_size();
  void centre(bool modal);
  QPixmap pixmap(const std::string& name) const;
  std::vector<std::string> local_files(const QMimeData* mime) const;

  QtHost& host_;
  ui::Form* form_;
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
  bool replacing_key_ = false;
  bool placed_ = false;
  bool recentre_ = false;        // the first centring guessed the frame
  bool recentre_modal_ = false;
  QElapsedTimer framing_;        // since the first showing
  QPointer<QWidget> owner_;      // the window a modal dialog was centred on
};

}  // namespace vh::qt
