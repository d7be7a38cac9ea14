#include "qt/qt_host.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPixmap>
#include <QMessageBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "qt/accessibility.h"
#include "qt/form_window.h"
#include "qt/pictures.h"
#include "qt/text.h"
#include "qt/x11_window.h"

namespace vh::qt {

namespace {

// Fonts the windows name and the fonts of like metrics that stand in where they are missing.
struct FontStandIn {
  const char* family;
  const char* stand_ins;  // comma-separated, first found wins
};
constexpr FontStandIn kFontStandIns[] = {
    {"MS Sans Serif", "Microsoft Sans Serif,Liberation Sans,Arial,Nimbus Sans,Helvetica"},
    {"Verdana", "DejaVu Sans,Bitstream Vera Sans"},
};

struct ButtonRow {
  QMessageBox::StandardButton button;
  ui::Answer answer;
};

std::vector<ButtonRow> button_rows(ui::Buttons buttons) {
  using B = QMessageBox;
  using A = ui::Answer;
  switch (buttons) {
    case ui::Buttons::Ok: return {{B::Ok, A::Ok}};
    case ui::Buttons::OkCancel: return {{B::Ok, A::Ok}, {B::Cancel, A::Cancel}};
    case ui::Buttons::YesNo: return {{B::Yes, A::Yes}, {B::No, A::No}};
    case ui::Buttons::YesNoCancel: return {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
  }
  return {{B::Ok, A::Ok}};
}

QMessageBox::Icon box_icon(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::None: return QMessageBox::NoIcon;
    case ui::Icon::Critical: return QMessageBox::Critical;
    case ui::Icon::Question: return QMessageBox::Question;
    case ui::Icon::Exclamation: return QMessageBox::Warning;
    case ui::Icon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Makes a message box as wide as its title needs in a window manager's title bar, beside the
// buttons the manager draws there (Qt sizes it for a narrower title bar of its own): the box's grid
// takes a row of that width, which the box's own sizing then keeps.
void fit_title(QMessageBox& box) {
  constexpr int kTitleBarButtons = 120;  // px: a window menu, up to three boxes and margins
  QFont title = box.font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.25);
  const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A message box stands as the program's dialogs do: its frame centred on the frame of the window
// that opens it, out of the task bar and the pager. Placed as it is shown, once it has its size.
class MessageBox : public QMessageBox {
 public:
  MessageBox(QtHost& host, QWidget* opener) : QMessageBox(opener), host_(host), opener_(opener) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    x11::set_skip_taskbar(*this);
    if (!opener_ || !opener_->isVisible()) return;
    // The frame the manager draws for what it estimates (a box is of fixed size, as the windows are).
    const std::optional<QMargins> estimate = x11::frame_extents(*this);
    const QMargins frame = estimate ? host_.drawn_for(*estimate) : host_.frame_margins();
    setGeometry(centred_on(framed_rect(*opener_), size(), frame, devicePixelRatioF()));
  }

 private:
  QtHost& host_;
  QPointer<QWidget> opener_;
};

}  // namespace

namespace {

// An icon read when first drawn or measured.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return made_ && icon_.isNull(); }
  QIconEngine* clone() const override { return new DeferredIcon(*this); }

 private:
  const QIcon& icon() {
    if (!made_) {
      icon_ = make_();
      made_ = true;
    }
    return icon_;
  }

  std::function<QIcon()> make_;
  QIcon icon_;
  bool made_ = false;
};

// The platform's style, but a menu bar's overflow button (which no window's menu bar shows: the
// windows are wide enough for their menus) reads its images when first drawn, not as the menu
// bar is made: the first image read costs as much as a font.
class Style : public QProxyStyle {
 public:
  // Alt pressed and released alone puts the focus on a window's menu bar, on every platform.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new DeferredIcon([base = QPointer<QStyle>(baseStyle()), which] {
      return base ? base->standardIcon(which, nullptr, nullptr) : QIcon();
    }));
  }

  // A frame's top border runs behind a label that stands on it, as if the label were opaque,
  // rather than through the label's text (a heading placed just below a frame's caption meets the
  // border, which this style draws a little below the caption's top).
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* box = element == PE_FrameGroupBox ? qobject_cast<const QGroupBox*>(widget) : nullptr;
    if (!box) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    QStyleOptionGroupBox options;
    options.initFrom(box);
    options.text = box->title();
    options.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
    const QRect band(0, 0, box->width(), subControlRect(CC_GroupBox, &options, SC_GroupBoxContents, box).top());
    QRegion clip(box->rect());
    for (const QLabel* label : box->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!label->isVisible() || label->text().isEmpty() || !label->geometry().intersects(band)) continue;
      const QSize text(label->fontMetrics().horizontalAdvance(label->text()) + 2, label->height());
      clip -= QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->geometry()) & band;
    }
    if (clip == QRegion(box->rect())) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->save();
    painter->setClipRegion(clip, Qt::IntersectClip);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
};

constexpr char kStyleProperty[] = "vh_style";

}  // namespace

QtHost::QtHost(QApplication& application) : application_(application) {
  if (!application.property(kStyleProperty).toBool()) {  // once for the application
    QApplication::setStyle(new Style);
    application.setProperty(kStyleProperty, true);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  install_accessible_interfaces();
  for (const FontStandIn& font : kFontStandIns)
    QFont::insertSubstitutions(QString::fromLatin1(font.family), QString::fromLatin1(font.stand_ins).split(u','));
  register_pictures(*this);
  QApplication::setWindowIcon(program_icons());
  window_watch_ = x11::watch_windows({[this](quintptr clicked) { bring_back_modal(clicked); },
                                      [](quintptr window) { keep_modal_whole(window); },
                                      [this](quintptr window) { framed(window); }});
}

void QtHost::framed(quintptr native) {
  for (auto& [form, view] : views_)
    if (FormWindow* window = view->window(); window && window->internalWinId() == native) window->framed();
}

// A click on a window that a modal dialog blocks, or its task-bar entry, brings the dialog back
// in front of it, minimised or shaded as the window manager may have left it.
void QtHost::bring_back_modal(quintptr clicked) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto blocked = std::find_if(windows.begin(), windows.end(), [&](QWidget* w) {
    return w->internalWinId() == clicked && w != modal && w->isVisible() && w->windowType() != Qt::Popup &&
           w->windowType() != Qt::ToolTip && !modal->isAncestorOf(w);
  });
  if (blocked == windows.end()) return;
  QTimer::singleShot(0, modal, [modal] {  // once the click or focus is handled
    if (!modal->isVisible() || modal != QApplication::activeModalWidget()) return;
    if (modal->isMinimized()) modal->showNormal();
    x11::unshade(*modal);
    modal->raise();
    modal->activateWindow();
  });
}

// A modal dialog stays whole while it is up: one the window manager shades is shown whole again.
void QtHost::keep_modal_whole(quintptr window) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || modal->internalWinId() != window) return;
  unshade_soon(modal, 20);
}

// A window manager may still be shading the window when it says so, and take no request meanwhile:
// asked again until the window is whole (for a second at most).
void QtHost::unshade_soon(QWidget* modal, int tries) {
  QTimer::singleShot(tries == 20 ? 0 : 50, modal, [modal, tries] {
    if (!modal->isVisible() || modal != QApplication::activeModalWidget() || !x11::shaded(*modal)) return;
    x11::unshade(*modal);
    if (tries > 0) unshade_soon(modal, tries - 1);
  });
}

QWidget* QtHost::opener_for(const QWidget* dialog) const {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != dialog && modal->isVisible()) return modal;
  QWidget* active = QApplication::activeWindow();
  if (active && active != dialog && active->isVisible()) return active;
  for (const auto& [form, view] : views_)
    if (QWidget* w = view->window(); w && w != dialog && w->isVisible() && w->windowType() != Qt::Dialog) return w;
  return nullptr;
}

void QtHost::reactivate(QWidget* opener, const QWidget* dialog) {
  if (!opener || opener == dialog || !opener->isVisible()) return;
  // Another window has it, or will: one made active, or a modal dialog shown in the dialog's stead.
  for (const QWidget* other : {QApplication::activeWindow(), QApplication::activeModalWidget()})
    if (other && other != dialog && other != opener && other->isVisible()) return;
  opener->activateWindow();
}

QMargins QtHost::drawn_for(QMargins estimate) const {
  for (const auto& [asked, drawn] : drawn_for_estimate_)
    if (asked == estimate) return drawn;
  return estimate;
}

void QtHost::estimate_drawn(QMargins estimate, QMargins drawn) {
  for (auto& [asked, frame] : drawn_for_estimate_)
    if (asked == estimate) {
      frame = drawn;
      return;
    }
  drawn_for_estimate_.emplace_back(estimate, drawn);
}

QString QtHost::font_family(const std::string& name) const {
  auto it = families_.find(name);
  if (it != families_.end()) return it->second;
  const QString family = from_cp1252(name);
  QString chosen = family;
  const QStringList installed = QFontDatabase::families();
  if (!installed.contains(family, Qt::CaseInsensitive))
    for (const QString& stand_in : QFont::substitutes(family))
      if (installed.contains(stand_in, Qt::CaseInsensitive)) {
        chosen = stand_in;
        break;
      }
  return families_.emplace(name, chosen).first->second;
}

QtHost::~QtHost() {
  window_watch_.reset();
  idle_watch_.reset();
  for (auto& [form, view] : views_) view->detach();
  views_.clear();
  retired_.clear();
  for (QPointer<QWidget>& window : buried_) delete window.data();
}

void QtHost::purge() {
  retired_.clear();
  buried_.erase(std::remove_if(buried_.begin(), buried_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                buried_.end());
}

void QtHost::form_created(ui::Form& form) {
  purge();
  if (views_.count(&form)) return;
  views_.emplace(&form, std::make_unique<FormView>(*this, form));
}

void QtHost::run_modal(ui::Form& form) {
  purge();
  if (!views_.count(&form)) {
    form_created(form);
    views_.at(&form)->form_changed(form);
  }
  if (ended_ || !form.visible() || form.closing()) return;
  QEventLoop loop;
  modal_loops_.emplace_back(&form, &loop);
  loop.exec(QEventLoop::DialogExec);
  modal_loops_.erase(std::find_if(modal_loops_.begin(), modal_loops_.end(),
                                  [&loop](const auto& entry) { return entry.second == &loop; }));
}

void QtHost::form_hidden(const ui::Form& form) {
  for (auto& [shown, loop] : modal_loops_)
    if (shown == &form) loop->exit(0);
}

void QtHost::retire(const ui::Form& form) {
  auto it = views_.find(&form);
  if (it == views_.end()) return;
  retired_.push_back(std::move(it->second));
  views_.erase(it);
}

void QtHost::bury(QWidget* window) {
  buried_.emplace_back(window);
  window->deleteLater();
}

ui::Answer QtHost::message_box(const ui::Message& message) {
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  MessageBox box(*this, parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(message_text(message.title, message.utf8));
  box.setText(message_text(message.text, message.utf8));
  box.setIcon(box_icon(message.icon));
  const std::vector<ButtonRow> rows = button_rows(message.buttons);
  for (const ButtonRow& row : rows) box.addButton(row.button);
  const int last = static_cast<int>(rows.size()) - 1;
  const int chosen = std::clamp(message.default_button - 1, 0, last);
  box.setDefaultButton(rows[static_cast<size_t>(chosen)].button);
  fit_title(box);
  box.exec();
  reactivate(parent, &box);

  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const ButtonRow& row : rows)
    if (row.button == clicked) return row.answer;
  // Closed without a button (the program ending): the escape answer.
  return rows.back().answer == ui::Answer::Ok || rows.back().answer == ui::Answer::Cancel ? rows.back().answer
                                                                                         : ui::Answer::No;
}

void QtHost::end_program() {
  if (ended_) return;
  ended_ = true;
  for (auto& [form, loop] : modal_loops_) loop->exit(0);
  if (QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(0);
  } else {
    // Not in the event loop yet: leave it as soon as it starts.
    QMetaObject::invokeMethod(&application_, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  }
}

void QtHost::register_image(const std::string& name, const QImage& image) {
  drawings_.erase(name);
  scaled_drawings_.erase(name);
  images_[name] = image;
  refresh_images();
}

void QtHost::register_image(const std::string& name, std::function<QImage()> draw) {
  images_.erase(name);
  scaled_drawings_.erase(name);
  drawings_[name] = std::move(draw);
  refresh_images();
}

void QtHost::register_image(const std::string& name, std::function<QImage(qreal)> draw) {
  images_.erase(name);
  drawings_.erase(name);
  scaled_drawings_[name] = Drawing{std::move(draw), {}};
  refresh_images();
}

void QtHost::refresh_images() {
  for (auto& [form, view] : views_)
    if (FormWindow* window = view->window()) window->refresh_images();
}

const QImage* QtHost::image(const std::string& name, qreal ratio) const {
  if (auto scaled = scaled_drawings_.find(name); scaled != scaled_drawings_.end()) {
    QImage& drawn = scaled->second.drawn[ratio];
    if (drawn.isNull()) drawn = scaled->second.draw(ratio);
    return &drawn;
  }
  auto it = images_.find(name);
  if (it != images_.end()) return &it->second;
  auto drawing = drawings_.find(name);
  if (drawing == drawings_.end()) return nullptr;
  const std::function<QImage()> draw = std::move(drawing->second);
  drawings_.erase(drawing);
  return &images_.emplace(name, draw()).first->second;
}

void QtHost::prepare_when_idle(const std::vector<ui::Form*>& forms) {
  for (const ui::Form* form : forms) to_prepare_.push_back({form, false});
  if (idle_watch_) return;
  idle_watch_ = std::make_unique<QObject>();
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   idle_watch_.get(), [this] { on_idle(); });
}

// The event loop is about to wait: nothing else to do.
void QtHost::on_idle() {
  ++idle_count_;
  if (step_due_ || ended_ || to_prepare_.empty()) return;
  if (!on_screen_) {
    // Not before the first window was painted: its expose is handled by the time the loop waits.
    for (auto& [form, view] : views_)
      if (FormWindow* window = view->window(); window && window->isVisible() && window->windowHandle() &&
                                               window->windowHandle()->isExposed())
        on_screen_ = true;
    if (!on_screen_) return;
  }
  step_due_ = true;
  QTimer::singleShot(0, idle_watch_.get(), [this] { prepare_step(); });
}

void QtHost::prepare_step() {
  step_due_ = false;
  while (!to_prepare_.empty() && !ended_) {
    const Preparing next = to_prepare_.front();
    auto it = views_.find(next.form);
    FormView* view = it == views_.end() ? nullptr : it->second.get();
    if (view && !next.built && view->prepare()) {
      to_prepare_.front().built = true;  // painted in the next step
      return;
    }
    to_prepare_.pop_front();  // closed, or shown meanwhile, or built
    if (FormWindow* window = view && next.built ? view->window() : nullptr) {
      window->rehearse_paint();
      return;
    }
  }
}

QWidget* QtHost::window(const ui::Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second->window();
}

QWidget* QtHost::widget(const ui::Control& control) const {
  if (!control.form()) return nullptr;
  auto it = views_.find(control.form());
  if (it == views_.end() || !it->second->window()) return nullptr;
  return it->second->window()->widget(control);
}

}  // namespace vh::qt
