#include "qt/qt_host.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPixmap>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "qt/accessibility.h"
#include "qt/form_window.h"
#include "qt/pictures.h"
#include "qt/text.h"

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
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(*image("program_icon"))));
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
  QMessageBox box(parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(message_text(message.title, message.utf8));
  box.setText(message_text(message.text, message.utf8));
  box.setIcon(box_icon(message.icon));
  const std::vector<ButtonRow> rows = button_rows(message.buttons);
  for (const ButtonRow& row : rows) box.addButton(row.button);
  const int last = static_cast<int>(rows.size()) - 1;
  const int chosen = std::clamp(message.default_button - 1, 0, last);
  box.setDefaultButton(rows[static_cast<size_t>(chosen)].button);
  box.exec();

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
  images_[name] = image;
  for (auto& [form, view] : views_)
    if (FormWindow* window = view->window()) window->refresh_images();
}

void QtHost::register_image(const std::string& name, std::function<QImage()> draw) {
  images_.erase(name);
  drawings_[name] = std::move(draw);
  for (auto& [form, view] : views_)
    if (FormWindow* window = view->window()) window->refresh_images();
}

const QImage* QtHost::image(const std::string& name) const {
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
