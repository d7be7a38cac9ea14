#include "qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

#include "qt/accessibility.h"
#include "qt/qt_host.h"
#include "qt/text.h"
#include "qt/text_fit.h"
#include "qt/widgets.h"
#include "qt/x11_window.h"

namespace vh::qt {

using ui::Kind;

// ---------------------------------------------------------------------------------------------
// FormView

FormView::FormView(QtHost& host, ui::Form& form) : host_(host), form_(&form) { form.set_observer(this); }

FormView::~FormView() { detach(); }

void FormView::control_changed(ui::Control& control) {
  if (window_ && !drop_prepared()) window_->control_changed(control);
}

void FormView::list_changed(ui::ItemList& list, ui::ListChange change) {
  if (window_ && !drop_prepared()) window_->list_changed(list, change);
}

void FormView::form_changed(ui::Form& form) {
  if (!form_) return;
  if (form.visible()) {
    prepared_ = false;
    if (!window_) window_ = new FormWindow(host_, form);
    window_->sync_form();
    window_->present(form.modal());
  } else {
    if (window_) {
      window_->sync_form();
      window_->hide();
    }
    host_.form_hidden(form);
  }
}

bool FormView::prepare() {
  if (!form_ || window_ || form_->visible() || form_->closing()) return false;
  window_ = new FormWindow(host_, *form_);
  prepared_ = true;
  return true;
}

// A window built ahead and not shown yet follows the changes of its controls as any hidden window
// does, unless they come by the hundred before the program next waits (an import): then it is let
// go and built again once the program waits, which costs less than following them.
bool FormView::drop_prepared() {
  constexpr int kChangesFollowed = 256;
  if (!prepared_) return false;
  if (changes_idle_ != host_.idle_count()) {
    changes_idle_ = host_.idle_count();
    changes_ = 0;
  }
  if (++changes_ <= kChangesFollowed) return false;
  prepared_ = false;
  FormWindow* window = window_;
  window_ = nullptr;
  window->detach();
  host_.bury(window);
  host_.prepare_when_idle({form_});
  return true;
}

void FormView::status_changed(ui::StatusBar& bar) {
  if (window_) window_->status_changed(bar);
}

void FormView::form_closed(ui::Form& form) {
  detach();
  host_.form_hidden(form);
  host_.retire(form);  // last: the host takes this view away
}

void FormView::detach() {
  if (form_ && form_->observer() == this) form_->set_observer(nullptr);
  form_ = nullptr;
  if (!window_) return;
  FormWindow* window = window_;
  window_ = nullptr;
  window->detach();
  window->hide();
  host_.bury(window);
}

// ---------------------------------------------------------------------------------------------
// FormWindow: construction

FormWindow::FormWindow(QtHost& host, ui::Form& form) : host_(host), form_(&form), views_(make_views(*this)) {
  // A caption and the boxes the form has; none of the windows has a maximise box or a sizing border.
  Qt::WindowFlags flags = form.menus().empty() ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.min_box) flags |= Qt::WindowMinimizeButtonHint;
  if (form.has_close_box) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setObjectName(from_cp1252(form.name()));
  setProperty(kFormWindowProperty, static_cast<int>(form.menus().empty() ? WindowRole::Dialog : WindowRole::Frame));
  QFont font(host_.font_family(form.font_name));
  if (form.font_size > 0) font.setPointSizeF(form.font_size);
  setFont(font);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  build_menus();
  build_body();
  sync_form();
  fix_size();
}

FormWindow::~FormWindow() { detach(); }

void FormWindow::detach() {
  if (!form_) return;
  form_ = nullptr;
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
  items_.clear();
  unbuilt_pages_.clear();
  watched_.clear();
  bars_.clear();
  actions_.clear();
}

void FormWindow::build_body() {
  body_ = new QWidget(this);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* content = new Area<QWidget>(body_);
  content->set_clamp(true);
  content->setMouseTracking(true);  // moves over disabled top-level controls reach it
  content->installEventFilter(this);
  content_ = content;
  column->addWidget(content, 1);
  build_container(content, content, form_->top_level());

  for (ui::StatusBar* bar : form_->status_bars()) {
    BarView view = make_bar(*bar, body_);
    column->addWidget(view.widget);
    bars_.push_back(view);
  }
  for (BarView& view : bars_) sync_bar(view);

  // Controls outside the window's tree (no widget) still count as known; they are not touched.
  for (ui::Control* control : form_->controls()) {
    auto [it, inserted] = items_.try_emplace(control);
    if (inserted) it->second.control = control;
  }
  // Children first shape their containers: apply everything, then the containers again.
  for (ui::Control* control : form_->controls()) apply(items_.at(control));
  for (ui::Control* control : form_->controls()) {
    Item& item = items_.at(control);
    if (item.widget && control->kind() == Kind::Frame) apply(item);
  }
  rebuild_needed_ = false;
  layout_->addWidget(body_, 1);
}

void FormWindow::rebuild_body() {
  rebuild_needed_ = false;
  // Forget the old widgets first: hiding them sends events, and their controls may be gone.
  items_.clear();
  unbuilt_pages_.clear();
  watched_.clear();
  bars_.clear();
  if (body_) {
    for (QObject* child : body_->findChildren<QObject*>()) child->blockSignals(true);
    layout_->removeWidget(body_);
    body_->hide();
    body_->deleteLater();  // a widget of it may be inside its own signal now
    body_ = nullptr;
  }
  build_body();
}

void FormWindow::build_container(QWidget* area, Placer* placer, const std::vector<ui::Control*>& children) {
  for (ui::Control* control : children) create(*control, area, placer);
}

void FormWindow::watch(QObject* object, ui::Control& control, bool track_mouse) {
  watched_.insert(object, &control);
  object->installEventFilter(this);
  if (track_mouse)
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->setMouseTracking(true);
}

QWidget* FormWindow::create(ui::Control& control, QWidget* parent, Placer* placer) {
  Item item;
  item.control = &control;
  item.area = placer;
  QWidget* widget = view(control.kind()).create(control, parent, item);
  if (!widget) return nullptr;
  widget->setObjectName(from_cp1252(control.full_name()));
  item.outer = item.widget = widget;
  items_[&control] = std::move(item);
  return widget;
}

void FormWindow::add_page(ui::TabPage& page, Item item) { items_[&page] = std::move(item); }

void FormWindow::defer_page(ui::TabPage& page, QWidget* scroll, Area<QWidget>* canvas) {
  unbuilt_pages_[&page] = canvas;
  new OnFirstShow(scroll, [this, &page] { build_page(page); });
}

// ---------------------------------------------------------------------------------------------
// Model to widgets

void FormWindow::control_changed(ui::Control& control) {
  if (!alive()) return;
  auto it = items_.find(&control);
  if (it == items_.end()) {
    rebuild_body();  // a control made after the window was built
    return;
  }
  apply(it->second);
  if (rebuild_needed_) rebuild_body();
}

void FormWindow::after_user(ui::Control& control) {
  if (!alive()) return;
  if (rebuild_needed_) {
    rebuild_body();
    return;
  }
  auto it = items_.find(&control);
  if (it != items_.end()) apply(it->second);
  if (rebuild_needed_) rebuild_body();
}

void FormWindow::apply(Item& item) {
  if (!item.widget) return;
  if (item.control->kind() == Kind::TabPage) {
    view(Kind::TabPage).apply(item);  // the tab strip's widget shows it
    return;
  }
  {
    const QSignalBlocker block(item.widget);
    view(item.control->kind()).apply(item);
  }
  apply_common(item);
  if (item.control->layout().width > 0) {
    QFont base = font();
    if (item.control->font_size() > 0) base.setPointSizeF(item.control->font_size());
    fit_text(*item.widget, base, from_cp1252(item.control->tool_tip()));
  }
}

// The name a sighted user reads for the control; the label beside it names it ("labelled by").
// A label's caption names the control it is the buddy of.
void FormWindow::name_widget(Item& item) {
  const AccessibleNaming naming = accessible_naming(*item.control);
  if (item.widget->accessibleName() != naming.name) item.widget->setAccessibleName(naming.name);
  if (auto label = naming.label ? items_.find(naming.label) : items_.end(); label != items_.end())
    if (auto* text = qobject_cast<QLabel*>(label->second.widget); text && text->buddy() != item.widget)
      text->setBuddy(item.widget);
  // A label that names the control though another name is read for it: still its label.
  if (const ui::Control* own = item.control->label(); own && own != naming.label && own != item.control)
    if (auto label = items_.find(own); label != items_.end() && label->second.widget &&
                                       label->second.widget->property(kLabelForProperty).isValid())
      add_label_target(label->second.widget, item.widget);
  if (item.control->kind() == Kind::TabPage)
    for (const ui::Control* text : static_cast<const ui::TabPage*>(item.control)->texts())
      if (auto label = items_.find(text); label != items_.end() && label->second.widget)
        add_label_target(label->second.widget, item.widget);
  if (item.control->kind() != Kind::Label) return;
  if (item.widget->property(kLabelForProperty).isValid())
    for (ui::Control* named : form_->controls()) {
      auto it = items_.find(named);
      if (it == items_.end() || !it->second.widget) continue;
      if (named->label() == item.control && accessible_naming(*named).label != item.control)
        add_label_target(item.widget, it->second.widget);
      if (named->kind() == Kind::TabPage) {
        const std::vector<ui::Control*>& texts = static_cast<const ui::TabPage*>(named)->texts();
        if (std::find(texts.begin(), texts.end(), item.control) != texts.end()) add_label_target(item.widget, it->second.widget);
      }
    }
  QWidget* buddy = static_cast<QLabel*>(item.widget)->buddy();
  if (ui::Control* named = buddy ? watched_.value(buddy) : nullptr)
    if (auto it = items_.find(named); it != items_.end() && it->second.widget == buddy) name_widget(it->second);
}

void FormWindow::apply_common(Item& item) {
  const ui::Control& control = *item.control;
  QWidget* widget = item.widget;
  widget->setEnabled(control.enabled());
  widget->setToolTip(from_cp1252(control.tool_tip()));
  // Without help of its own a control is described by its tool tip.
  const QString help = from_cp1252(control.help());
  if (widget->accessibleDescription() != help) widget->setAccessibleDescription(help);
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
    if (combo->lineEdit()->accessibleDescription() != help) combo->lineEdit()->setAccessibleDescription(help);
  name_widget(item);
  if (control.font_size() != item.font_size) {
    item.font_size = control.font_size();
    if (item.font_size > 0) {
      QFont font = this->font();
      font.setPointSizeF(item.font_size);
      widget->setFont(font);
    } else {
      widget->setFont(QFont());  // the window's again
    }
  }
  const ControlView& kind_view = view(control.kind());
  const int back = kind_view.has_base() ? static_cast<int>(control.back_color()) : -1;
  const int fore = kind_view.has_text() ? static_cast<int>(control.fore_color()) : 0;
  if (back != item.back_color || fore != item.fore_color) {
    const QPalette standard = QApplication::palette(widget);
    QPalette palette = widget->palette();
    if (back != item.back_color)
      palette.setColor(QPalette::Base, control.back_color() == ui::BackColor::ButtonFace
                                           ? standard.color(QPalette::Button)
                                           : standard.color(QPalette::Base));
    if (fore != item.fore_color) {
      const bool gray = control.fore_color() == ui::ForeColor::GrayText;
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
          palette.setColor(group, role, gray ? standard.color(QPalette::Disabled, role) : standard.color(group, role));
    }
    item.back_color = back;
    item.fore_color = fore;
    widget->setPalette(palette);
  }
  const ui::Layout& layout = control.layout();
  if (item.area) {
    // The hint only for a side the layout leaves open: a combo box's hint measures every item.
    QSize size = layout.width > 0 && layout.height > 0 ? QSize(px(layout.width), px(layout.height))
                                                       : item.outer->sizeHint().expandedTo(QSize(1, 1));
    if (layout.width > 0) size.setWidth(px(layout.width));
    if (layout.height > 0) size.setHeight(px(layout.height));
    if (auto* label = qobject_cast<QLabel*>(item.widget); label && label->wordWrap()) {
      // The fonts shown run a little taller than the twips allow for: a wrapped text may take one
      // more line.
      const int need = label->heightForWidth(size.width());
      if (need > size.height()) size.setHeight(std::min(need, size.height() + label->fontMetrics().lineSpacing()));
    }
    item.area->place(item.outer, QRect(QPoint(px(layout.x), px(layout.y)), size), control.kind() == Kind::Frame);
  }
  // Shown once placed: a widget shown before it has a size is first sized to its hint.
  item.outer->setVisible(control.visible());
}

void FormWindow::list_changed(ui::ItemList& list, ui::ListChange change) {
  if (!alive()) return;
  auto it = items_.find(&list);
  if (it == items_.end()) {
    rebuild_body();  // a control made after the window was built
    return;
  }
  Item& item = it->second;
  if (!item.widget || !view(list.kind()).list_changed(item, change)) control_changed(list);
}

const ui::Control* FormWindow::shown_by(const QWidget* widget) const {
  auto found = std::find_if(items_.begin(), items_.end(), [widget](const auto& entry) {
    return entry.second.widget == widget;
  });
  return found == items_.end() ? nullptr : found->second.control;
}

QPixmap FormWindow::pixmap(const std::string& name) const {
  const QImage* image = name.empty() ? nullptr : host_.image(name, devicePixelRatioF());
  return image ? QPixmap::fromImage(*image) : QPixmap();
}

void FormWindow::refresh_images() {
  if (!alive()) return;
  for (auto& [control, item] : items_) {
    if (!item.widget || control->kind() != Kind::Picture) continue;
    item.image.clear();
    apply(item);
  }
}

void FormWindow::rehearse_paint() {
  if (!alive() || isVisible()) return;
  // Laying out tab bars off screen makes the native window (not mapped); every window gets its
  // own here, so that the first showing makes none.
  const qreal ratio = devicePixelRatioF();
  // The format the window system's backing store takes for an opaque window.
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  render(&image);
  if (!alive()) return;
  (void)winId();
  // The frame the window manager will draw, asked now rather than at the first showing.
  decorate();
  asked_frame_ = x11::frame_extents(*this);
  frame_asked_ = true;
}

QWidget* FormWindow::widget(const ui::Control& control) {
  while (true) {
    auto it = items_.find(&control);
    if (it == items_.end()) return nullptr;
    if (it->second.widget || unbuilt_pages_.empty()) return it->second.widget;
    // The outermost page around the control that is not made yet; else, as a page's parent
    // chain may end at the page, every such page.
    const ui::TabPage* outermost = nullptr;
    for (const ui::Control* up = control.parent(); up; up = up->parent()) {
      if (up->kind() != Kind::TabPage) continue;
      if (auto page = unbuilt_pages_.find(static_cast<const ui::TabPage*>(up)); page != unbuilt_pages_.end())
        outermost = page->first;
    }
    if (outermost) {
      build_page(*outermost);
    } else {
      std::vector<const ui::TabPage*> pages;
      for (const auto& [page, canvas] : unbuilt_pages_) pages.push_back(page);
      for (const ui::TabPage* page : pages) build_page(*page);
    }
  }
}

// The widgets of a page shown for the first time (or of a control on it asked for), made and
// given their state as the window's were; the canvas is hidden meanwhile, so that its new
// children show with it.
void FormWindow::build_page(const ui::TabPage& page) {
  auto pending = unbuilt_pages_.find(&page);
  if (!alive() || pending == unbuilt_pages_.end()) return;
  Area<QWidget>* canvas = pending->second;
  unbuilt_pages_.erase(pending);
  std::vector<ui::Control*> waiting;
  for (ui::Control* control : form_->controls())
    if (auto it = items_.find(control); it == items_.end() || !it->second.widget) waiting.push_back(control);
  const bool shown = canvas->isVisible();
  if (shown) canvas->hide();
  build_container(canvas, canvas, page.children());
  const bool rebuild = rebuild_needed_;
  std::vector<Item*> made;
  for (ui::Control* control : waiting)
    if (auto it = items_.find(control); it != items_.end() && it->second.widget) made.push_back(&it->second);
  for (Item* item : made) apply(*item);
  for (Item* item : made)
    if (item->control->kind() == Kind::Frame) apply(*item);
  rebuild_needed_ = rebuild;
  order_focus();
  if (shown) canvas->show();
}

// Widgets made later than the window's join the end of its Tab order; the order follows the
// controls as the form holds them instead, whichever page was shown first.
void FormWindow::order_focus() {
  std::vector<QWidget*> chain;
  std::unordered_set<const ui::Control*> seen;
  std::function<void(const std::vector<ui::Control*>&)> walk = [&](const std::vector<ui::Control*>& controls) {
    for (ui::Control* control : controls) {
      if (!seen.insert(control).second) continue;
      auto it = items_.find(control);
      QWidget* widget = it == items_.end() ? nullptr : it->second.widget;
      if (widget && (widget->focusPolicy() & Qt::TabFocus)) chain.push_back(widget);
      // A tab control takes the focus on its captions, its focus proxy.
      if (QWidget* proxy = widget ? widget->focusProxy() : nullptr; proxy && (proxy->focusPolicy() & Qt::TabFocus))
        chain.push_back(proxy);
      if (auto* container = dynamic_cast<ui::Container*>(control)) walk(container->children());
      if (control->kind() == Kind::TabStrip) {
        auto& strip = static_cast<ui::TabStrip&>(*control);
        std::vector<ui::Control*> pages;
        for (int tab = 0; tab < strip.tab_count(); ++tab) pages.push_back(&strip.page(tab));
        walk(pages);
      }
    }
  };
  walk(form_->top_level());
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---------------------------------------------------------------------------------------------
// Form: caption, menus, status bars, showing

void FormWindow::sync_form() {
  if (!alive()) return;
  setWindowTitle(from_cp1252(form_->caption()));
  setAcceptDrops(form_->accepts_drops);
  sync_menus();
  for (BarView& view : bars_) sync_bar(view);
}

void FormWindow::build_menus() {
  menu_shape_.clear();
  actions_.clear();
  for (QMenu* menu : menus_) {
    menu_bar_->removeAction(menu->menuAction());
    menu->deleteLater();  // one of its actions may be reporting a click now
  }
  menus_.clear();
  if (form_->menus().empty() && !menu_bar_) return;
  if (!menu_bar_) {
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setNativeMenuBar(false);
    layout_->setMenuBar(menu_bar_);
    // F10 opens the first menu, whatever the captions' mnemonics.
    auto* open_first = new QAction(this);
    open_first->setShortcut(Qt::Key_F10);
    open_first->setShortcutContext(Qt::WindowShortcut);
    connect(open_first, &QAction::triggered, this, [this] { open_first_menu(); });
    addAction(open_first);
  }
  for (auto& menu : form_->menus()) {
    menu_shape_.push_back(menu.get());
    QMenu* qmenu = menu_bar_->addMenu(from_cp1252(menu->caption()));
    qmenu->setObjectName(from_cp1252(menu->name()));
    // A menu opened by its Alt shortcut stays open when Alt is released: the menu bar watching
    // for Alt alone is told to stop watching (Qt 6.4 keeps watching through a shortcut).
    connect(qmenu, &QMenu::aboutToShow, qmenu, [this, qmenu] {
      menu_shown_.start();
      QEvent stop(QEvent::ActivationChange);
      QCoreApplication::sendEvent(qmenu, &stop);
    });
    qmenu->installEventFilter(this);
    menus_.push_back(qmenu);
    for (auto& entry : menu->items()) {
      menu_shape_.push_back(entry.get());
      ui::MenuItem* item = entry.get();
      QAction* action = item->separator() ? qmenu->addSeparator() : qmenu->addAction(QString());
      if (!item->separator()) {
        std::string name = item->name;
        if (item->index >= 0) name.append("(").append(std::to_string(item->index)).append(")");
        action->setObjectName(from_cp1252(name));
        connect(action, &QAction::triggered, action, [this, item] {
          if (alive()) item->click();
        });
      }
      actions_.emplace_back(item, action);
    }
  }
}

void FormWindow::open_first_menu() {
  if (!menu_bar_) return;
  for (QMenu* menu : menus_) {
    if (!menu->menuAction()->isVisible() || !menu->menuAction()->isEnabled()) continue;
    menu_bar_->setActiveAction(menu->menuAction());
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
        menu->setActiveAction(action);
        break;
      }
    return;
  }
}

void FormWindow::sync_menus() {
  std::vector<const void*> shape;
  for (auto& menu : form_->menus()) {
    shape.push_back(menu.get());
    for (auto& item : menu->items()) shape.push_back(item.get());
  }
  if (shape != menu_shape_) build_menus();
  for (auto& [item, action] : actions_) {
    const QSignalBlocker block(action);
    if (!item->separator()) action->setText(from_cp1252(item->caption));
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
  }
}

void FormWindow::status_changed(ui::StatusBar& bar) {
  if (!alive()) return;
  for (BarView& view : bars_)
    if (view.bar == &bar) sync_bar(view);
}

namespace {

// The frame the windows' sizes are given with: the one openbox draws around them in its default
// theme. A window's client area is its given size less this frame under every window manager,
// and the manager's own frame comes around it.
constexpr QMargins kSizedFrame(1, 20, 1, 1);

constexpr Qt::WindowStates kStretched = Qt::WindowMaximized | Qt::WindowFullScreen;

bool native_wayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

}  // namespace

// The given size less the frame; where the controls at fixed places reach past the room between
// the menus and the status bars (the twips of a window count neither), the window grows to show
// them.
void FormWindow::fix_size() {
  if (form_->width() <= 0 || form_->height() <= 0) return;
  const QSize outer(px(form_->width()), px(form_->height()));
  QSize client = outer.shrunkBy(kSizedFrame).expandedTo(QSize(1, 1));
  if (content_) {
    int bars = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
    for (const BarView& view : bars_) bars += view.widget->sizeHint().height();
    const QRect fixed = content_->fixed_rect();
    if (!fixed.isNull()) client = client.expandedTo(QSize(fixed.right() + 1, fixed.bottom() + 1 + bars));
  }
  held_ = client;
  if (!native_wayland()) {
    setFixedSize(client);
    // Scaled by 1.5, Qt gives the window manager a size step of 2 device pixels (a step of 1
    // scaled, rounded) from a base size of -2 (-1 scaled), and the managers round an odd size to
    // the step. From a base size of the window's own size, that size is a step. The window's
    // handle takes it, as the widget passes its base size on only once it has one.
    if (windowHandle()) windowHandle()->setBaseSize(client);
    return;
  }
  // A Wayland compositor's maximised or full-screen configure must be followed to the pixel, which
  // a window of fixed size cannot: the window follows it and returns to its size (changeEvent).
  // Until the compositor shows it, though, its size is fixed: on a scaled screen Qt makes a window
  // whose size may grow a pixel larger than asked at the compositor's first configure.
  setMinimumSize(client);
  const bool stretched = windowState() & kStretched;
  const bool on_screen = windowHandle() && windowHandle()->isExposed();
  if (on_screen || stretched) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  else setMaximumSize(client);
  if (!on_screen && windowHandle()) windowHandle()->installEventFilter(this);
  if (!stretched && size() != client) resize(client);
}

// The window manager's buttons and functions: those of the form's boxes, never sizing. Qt's own
// hints cannot say "no button at all", so they are set again here. A dialog stays out of the task
// bar and the pager.
void FormWindow::decorate() {
  x11::Decorations boxes;
  boxes.menu = boxes.close = form_->has_close_box;
  boxes.minimise = form_->min_box;
  x11::set_decorations(*this, boxes);
  if (windowType() == Qt::Dialog) x11::set_skip_taskbar(*this);
}

// A dialog belongs to the window that opens it: the window manager keeps it with that window.
void FormWindow::attach(QWidget* opener) {
  owner_ = opener;
  if (!opener) return;
  (void)winId();
  (void)opener->winId();
  windowHandle()->setTransientParent(opener->windowHandle());
}

// The first showing places the window with the frame the window manager is about to draw, asked
// of it before the window is mapped, so the window is centred and at its size from the start;
// where the manager answers late, not at all or with another frame than it draws, the frame it
// draws corrects the place once, as the window appears, and stands for the answer from then on.
// Later showings put a window back where it stood, and centre a modal dialog on its opener again.
void FormWindow::present(bool modal) {
  if (!alive()) return;
  const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (isVisible() && windowModality() == modality) return;
  if (isVisible()) hide();  // modality changes only while hidden
  setWindowModality(modality);
  decorate();
  if (modal) attach(host_.opener_for(this));
  const bool first = !placed_;
  if (first) {
    placed_ = true;
    // A dialog's frame may differ from a window's: asked ahead only for a window.
    estimate_ = frame_asked_ && !modal ? asked_frame_ : x11::frame_extents(*this);
    frame_ = estimate_ ? host_.drawn_for(*estimate_) : host_.frame_margins();
    ensurePolished();  // the menus and bars at their final height
    fix_size();
  }
  // A modal dialog stands on the window that opens it, wherever that window went since.
  const bool centring = form_->centred && (first || modal);
  placed_on_drawn_ = host_.frame_drawn();
  if (centring) {
    centre(modal);
    centring_ = true;
    centring_modal_ = modal;
  } else if (!first && last_place_.isValid()) {
    setGeometry(last_place_);  // a window manager may have moved it as it took it off the screen
  }
  show();
  centring_ = false;
  raise();
  activateWindow();
  watch_frame(centring);
}

// Reads the frame the window manager drew once the window is framed (for a second at most): the
// guess for the next window, and a window centred by a guess is centred again.
void FormWindow::watch_frame(bool centred) {
  ++frame_watch_;
  frame_watched_ = false;
  if (QGuiApplication::platformName() != u"xcb") return;
  frame_watched_ = true;
  const unsigned watch = frame_watch_;
  auto tries = std::make_shared<int>(0);
  auto* timer = new QTimer(this);
  timer->setInterval(5);
  connect(timer, &QTimer::timeout, this, [this, timer, tries, watch, centred] {
    const std::optional<QMargins> frame = alive() && isVisible() && watch == frame_watch_
                                              ? x11::drawn_frame(*this)
                                              : std::optional<QMargins>(QMargins());
    if (!frame && ++*tries < 200) return;
    timer->deleteLater();
    if (!alive() || watch != frame_watch_) return;
    frame_watched_ = false;
    if (!frame) return;
    host_.set_frame_margins(*frame);
    if (estimate_) host_.estimate_drawn(*estimate_, *frame);
    if (*frame == frame_) return;
    frame_ = *frame;
    // A dialog placed with a frame drawn before (its opener's, its own) stands still from its
    // first frame: a manager may say another frame for an instant as it frames it (fluxbox 1.3.7
    // on a loaded machine).
    const bool modal = windowModality() != Qt::NonModal;
    if (!centred || (windowState() & kStretched) || (modal && placed_on_drawn_)) return;
    centre(modal);
    hold_centred(20);
  });
  timer->start();
}

// A window manager that is still starting may pass over the request that centres the window, or
// put the window back where it found it: asked again until the server has the window there (for
// two seconds at most).
void FormWindow::hold_centred(int tries) {
  ++holding_;
  QTimer::singleShot(100, this, [this, tries, centred = centred_at_] {
    --holding_;
    if (!alive() || !isVisible() || centred != centred_at_ || (windowState() & kStretched)) return;
    const std::optional<QPoint> at = x11::placed_at(*this);
    const QPoint corner = device_rect(centred, devicePixelRatioF()).topLeft();
    if (!at || *at == corner) return;
    if (geometry() != centred) setGeometry(centred);
    else x11::ask_place(*this, corner);
    if (tries > 0) hold_centred(tries - 1);
  });
}

// The window manager drew the window's frame anew, or only now: one that started after the window
// was shown (at log-in) frames it late. The frame is read as after a showing, and a window that
// stands where it was centred is centred on it.
void FormWindow::framed() {
  if (alive() && isVisible() && !frame_watched_) watch_frame(geometry() == centred_at_);
}

// Qt asks the X server for a window's place and size each multiplied by the ratio, rounded.
QRect device_rect(const QRect& rect, qreal ratio) { return QRect(rect.topLeft() * ratio, rect.size() * ratio); }

QRect framed_rect(const QWidget& window) {
  const auto* shown = dynamic_cast<const FormWindow*>(&window);
  return shown ? shown->outer_rect() : device_rect(window.frameGeometry(), window.devicePixelRatioF());
}

QRect work_area(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return {};
  const qreal ratio = screen->devicePixelRatio();
  return x11::work_area(device_rect(screen->geometry(), ratio)).value_or(device_rect(screen->availableGeometry(), ratio));
}

namespace {

// The coordinate in Qt's pixels that Qt puts nearest to the device coordinate, within [low, high]
// of the device's where one is, else not below low (a scale of 2 reaches even pixels only).
int logical_at(int device, int low, int high, qreal ratio) {
  const int below = static_cast<int>(std::floor(device / ratio));
  int best = below;
  auto worse = [&](int a, int b) {
    const int at_a = qRound(a * ratio), at_b = qRound(b * ratio);
    const bool in_a = at_a >= low && at_a <= high, in_b = at_b >= low && at_b <= high;
    if (in_a != in_b) return !in_a;
    if (!in_a && (at_a >= low) != (at_b >= low)) return at_a < low;
    return std::abs(at_a - device) > std::abs(at_b - device);
  };
  for (int candidate : {below - 1, below + 1, below + 2})
    if (worse(best, candidate)) best = candidate;
  return best;
}

}  // namespace

QRect centred_on(const QRect& area, QSize size, QMargins frame, qreal ratio) {
  const QSize outer = (size * ratio).grownBy(frame);
  // Centred where it fits, else from the area's top or left edge.
  auto place = [ratio](int start, int room, int length, int border) {
    const int corner = start + std::max(0, (room - length) / 2) + border;
    const int low = start + border, high = start + std::max(0, room - length) + border;
    return logical_at(corner, low, high, ratio);
  };
  return QRect(QPoint(place(area.left(), area.width(), outer.width(), frame.left()),
                      place(area.top(), area.height(), outer.height(), frame.top())),
               size);
}

// Centres the window's frame on the screen's work area, or a modal dialog on the window that
// opens it.
void FormWindow::centre(bool modal) {
  QRect area = work_area(*this);
  QWidget* owner = owner_;
  if (!owner) owner = QApplication::activeWindow();
  if (modal && owner && owner != this && owner->isVisible()) {
    area = framed_rect(*owner);
    owner_ = owner;
  }
  if (!area.isValid()) return;
  setGeometry(centred_on(area, size(), frame_, devicePixelRatioF()));
  centred_at_ = geometry();
  kept_ = last_place_ = geometry();
  last_moved_.invalidate();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!alive()) return;
  const QSize before = size();
  fix_size();
  if (centring_ && size() != before) centre(centring_modal_);
}

// A modal dialog hidden or closed gives the focus back to the window it belongs to.
void FormWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous() && windowModality() != Qt::NonModal) QtHost::reactivate(owner_, this);
}

// Where the window stands while it is shown at its size, to put it back there at its next showing.
// A move that a window manager makes as it maximises a window or fills the screen with it comes
// an instant before it says so: a place counts once the window has stood there a while.
void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!alive() || !isVisible() || (windowState() & (kStretched | Qt::WindowMinimized)) || size() != held_) return;
  kept_ = kept();
  last_place_ = geometry();
  last_moved_.start();
}

QRect FormWindow::kept() const {
  constexpr qint64 kStood = 500;  // ms
  return last_moved_.isValid() && last_moved_.elapsed() >= kStood ? last_place_ : kept_;
}

// Asks for the normal state again while the manager keeps the window stretched (a busy manager may
// pass over the first request), then puts the window back in its place.
void FormWindow::unstretch(QRect back, int tries) {
  QTimer::singleShot(tries == 8 ? 0 : 250, this, [this, back, tries] {
    if (!alive() || !(windowState() & kStretched)) return;
    setWindowState(windowState() & ~kStretched);
    // On Wayland the compositor's next configure gives the size back: until then the window
    // must keep the stretched one.
    if (!native_wayland() && back.isValid()) setGeometry(back);
    if (tries > 0) unstretch(back, tries - 1);
  });
}

// A window given another size returns to its size: on Wayland, where a window's size has no upper
// bound (fix_size), one the user stretched by its edges; on X11 one a window manager resized at a
// pager's or a script's request, which some managers grant a window of fixed size (and move it
// as they do): there it returns to its place as well.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!alive() || held_.isEmpty() || size() == held_ || (windowState() & kStretched)) return;
  QTimer::singleShot(0, this, [this] {
    if (!alive() || !isVisible() || (windowState() & kStretched) || size() == held_) return;
    const QRect back = kept();
    if (!native_wayland() && back.size() == held_) setGeometry(back);
    else resize(held_);
  });
}

// A fixed window takes neither the maximised nor the full-screen state a window manager, a pager or
// a compositor gives it: it returns to its size and place.
void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !alive()) return;
  if (windowState() & kStretched) {
    unstretch(kept(), 8);
  } else if ((windowState() & Qt::WindowMinimized) && windowModality() != Qt::NonModal) {
    // A modal dialog put away would leave its opener locked: it comes back at once, with the
    // opener where the window manager minimised that too. On Wayland nothing can undo a
    // minimise but showing the window anew.
    QTimer::singleShot(0, this, [this] {
      if (!alive() || !isVisible() || !(windowState() & Qt::WindowMinimized)) return;
      if (owner_ && owner_->isMinimized()) owner_->showNormal();
      if (native_wayland()) {
        hide();
        setWindowState(Qt::WindowNoState);
        show();
      } else {
        showNormal();
      }
      raise();
      activateWindow();
    });
  }
}

// ---------------------------------------------------------------------------------------------
// Widgets to model: events

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!alive()) {
    event->accept();
    return;
  }
  event->ignore();  // the model decides; it hides or closes the form through the observer
  if (form_->has_close_box) form_->user_close();  // a window without a close box is not closed so
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (alive() && event->modifiers() == Qt::NoModifier) {
    if (event->key() == Qt::Key_Escape) {
      press_cancel();
      return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      press_return();
      return;
    }
  }
  if (alive() && event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter) {
    press_return();
    return;
  }
  if (alive() && turn_page(QApplication::focusWidget(), *event)) return;
  QWidget::keyPressEvent(event);
}

// Ctrl+Tab and Ctrl+PageDown show the next page of the innermost tab strip around the widget,
// Ctrl+Shift+Tab and Ctrl+PageUp the page before, skipping disabled and hidden pages.
bool FormWindow::turn_page(QWidget* from, const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  int step = 0;
  if ((event.key() == Qt::Key_Tab && mods == Qt::ControlModifier) ||
      (event.key() == Qt::Key_PageDown && mods == Qt::ControlModifier))
    step = 1;
  else if (((event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Tab) &&
            mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (event.key() == Qt::Key_PageUp && mods == Qt::ControlModifier))
    step = -1;
  if (step == 0) return false;
  QTabWidget* tabs = nullptr;
  for (QWidget* w = from; w && w != this && !tabs; w = w->parentWidget()) tabs = qobject_cast<QTabWidget*>(w);
  if (!tabs || tabs->count() < 2) return false;
  const int count = tabs->count();
  for (int i = 1, page = tabs->currentIndex(); i < count; ++i) {
    page = (page + step + count) % count;
    if (tabs->isTabEnabled(page) && tabs->isTabVisible(page)) {
      const FocusHold hold;  // the focus is heard where it lands on the new page only
      tabs->setCurrentIndex(page);
      if (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible()) tabs->tabBar()->setFocus();
      rebuild_if_needed();
      return true;
    }
  }
  return true;
}

void FormWindow::press_default() {
  for (ui::Control* control : form_->controls()) {
    if (control->kind() != Kind::Button || !static_cast<ui::Button*>(control)->is_default) continue;
    if (!control->visible() || !control->enabled()) return;
    static_cast<ui::Button*>(control)->click();
    after_user(*control);
    return;
  }
}

// Return presses the button that has the focus, as on every desktop, else the default button.
void FormWindow::press_return() {
  auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (button && button->window() == this && button->isVisible() && button->isEnabled()) {
    button->click();
    return;
  }
  press_default();
}

void FormWindow::press_cancel() {
  for (ui::Control* control : form_->controls()) {
    if (control->kind() != Kind::Button || !static_cast<ui::Button*>(control)->is_cancel) continue;
    if (!control->visible() || !control->enabled()) return;
    static_cast<ui::Button*>(control)->click();
    after_user(*control);
    return;
  }
}

// Raises a move over the control; a frame or tab page takes only moves over its empty area.
bool FormWindow::hover(ui::Control& control, bool over_child) {
  const Hover hover = view(control.kind()).hover();
  if (hover == Hover::None || (hover == Hover::EmptyArea && over_child)) return false;
  control.mouse_move();
  return true;
}

bool FormWindow::enabled_widget(const ui::Control& control) const {
  auto item = items_.find(&control);
  return item == items_.end() || !item->second.widget || item->second.widget->isEnabled();
}

// A move over a disabled control is raised for it once, by whichever sees it first: the widget
// itself (disabled buttons keep their mouse events) or an ancestor Qt hands it on to.
void FormWindow::hover_disabled(ui::Control& control, const QMouseEvent& event, bool over_child) {
  const HoverKey key{&control, event.timestamp(), event.globalPosition()};
  if (key == last_disabled_hover_) return;
  last_disabled_hover_ = key;
  hover(control, over_child);
}

// The disabled control under the point, unless a nearer enabled watched widget holds it.
ui::Control* FormWindow::disabled_under(QWidget* watched, QPoint at) const {
  ui::Control* target = nullptr;
  for (QWidget* widget = watched->childAt(at); widget && widget != watched; widget = widget->parentWidget()) {
    auto found = watched_.constFind(widget);
    if (found == watched_.constEnd()) continue;
    if (enabled_widget(**found)) return nullptr;  // a nearer enabled one: it is that one's move
    if (!target) target = *found;
  }
  return target;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!alive()) return false;
  // Shown by a Wayland compositor: the window's size may follow the compositor's from now on.
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && native_wayland()) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return false;
  }
  // An Alt press closes an open menu; one that reaches a menu just opened was pressed before it
  // opened (for its Alt shortcut) and handed on late, as a screen reader's bridge does with keys.
  if (event->type() == QEvent::KeyPress && qobject_cast<QMenu*>(watched)) {
    constexpr qint64 kLateAltMs = 400;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_Alt && menu_shown_.isValid() && menu_shown_.elapsed() < kLateAltMs;
  }
  if (event->type() == QEvent::MouseMove && watched == content_) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (ui::Control* disabled = disabled_under(content_, move->position().toPoint())) {
      hover_disabled(*disabled, *move, false);
      rebuild_if_needed();
    }
    return false;
  }
  auto found = watched_.constFind(watched);
  if (found == watched_.constEnd()) return false;
  ui::Control& control = **found;
  const Kind kind = control.kind();

  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return form_->accepts_drops && handle_drag(event);
    case QEvent::MouseMove: {
      auto* widget = static_cast<QWidget*>(watched);
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPoint at = move->position().toPoint();
      const bool over_child = widget->childAt(at) != nullptr;  // not the widget's empty area
      if (kind == Kind::TabStrip && qobject_cast<QTabWidget*>(widget) && over_child)
        return false;  // over the captions or a page: handed on from there
      if (ui::Control* disabled = disabled_under(widget, at)) {
        hover_disabled(*disabled, *move, false);
      } else if (!enabled_widget(control)) {
        hover_disabled(control, *move, over_child);
      } else {
        hover(control, over_child);
      }
      rebuild_if_needed();
      return false;
    }
    case QEvent::FocusIn: {
      auto item = items_.find(&control);
      if (item == items_.end() || item->second.widget != watched) return false;
      // What the mouse shows over a control, the keyboard shows when the user moves to it.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (control.on_got_focus) control.got_focus();
      else if (view(kind).hover() == Hover::Always && reason != Qt::ActiveWindowFocusReason &&
               reason != Qt::PopupFocusReason)
        control.mouse_move();
      rebuild_if_needed();
      return false;
    }
    case QEvent::MouseButtonPress:
      if (view(kind).press(control, *static_cast<QMouseEvent*>(event)))
        rebuild_if_needed();
      return false;
    case QEvent::MouseButtonDblClick:
      if (view(kind).double_click(control))
        rebuild_if_needed();
      return false;
    case QEvent::KeyPress:
      if (turn_page(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event))) return true;
      return view(kind).key(control, watched, static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

std::vector<std::string> FormWindow::local_files(const QMimeData* mime) const {
  std::vector<std::string> files;
  if (!mime || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls())
    if (auto path = local_path(url)) files.push_back(std::move(*path));
  return files;
}

bool FormWindow::handle_drag(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  const std::vector<std::string> files = local_files(drop->mimeData());
  if (files.empty()) return false;  // not files: a text box may take it as text
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) form_->drop_files(files);
  return true;
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!alive() || !form_->accepts_drops || !handle_drag(event)) event->ignore();
}

void FormWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!alive() || !form_->accepts_drops || !handle_drag(event)) event->ignore();
}

void FormWindow::dropEvent(QDropEvent* event) {
  if (!alive() || !form_->accepts_drops || !handle_drag(event)) event->ignore();
}

}  // namespace vh::qt
