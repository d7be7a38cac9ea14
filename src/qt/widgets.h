#pragma once
// Small widget classes of the front end.
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QMargins>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vh::qt {

// A check box whose state only the model sets: a click reports, the model decides.
class ModelCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {}
};

// An option button whose state only the model sets; grouping is the model's.
class ModelRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};

// A container of children at fixed positions (in pixels). The origin is where positions are
// measured from, in the container's own coordinates (a tab page's positions count from its tab
// widget's corner); the slack is how far children may reach past its right and bottom edges
// (into the tab widget's frame) without making it ask for more room.
class Placer {
 public:
  virtual ~Placer() = default;
  // A growing child (a frame) is never smaller than its minimum size hint.
  virtual void place(QWidget* child, QRect rect, bool grow) = 0;
  virtual void set_origin(QPoint origin, QSize slack) = 0;
};

// Children at fixed positions count in the size hints, so a scroll area around the container
// can reach them. A clamping area (a window's client area, whose size is fixed) instead shrinks
// fixed children that would reach past its edges.
template <class Base>
class Area : public Base, public Placer {
 public:
  explicit Area(QWidget* parent = nullptr) : Base(parent) {}

  void set_clamp(bool clamp) { clamp_ = clamp; }

  void place(QWidget* child, QRect rect, bool grow) override {
    auto it = std::find_if(placed_.begin(), placed_.end(), [child](const Placed& p) { return p.child == child; });
    if (it == placed_.end()) it = placed_.insert(placed_.end(), Placed{child, rect, grow});
    it->rect = rect;
    it->grow = grow;
    apply(*it);
    this->updateGeometry();
  }

  void set_origin(QPoint origin, QSize slack) override {
    if (origin == origin_ && slack == slack_) return;
    origin_ = origin;
    slack_ = slack;
    apply_all();
    this->updateGeometry();
  }

  // Where the visible children at fixed places reach, as given (before the origin and clamping).
  QRect fixed_rect() const {
    QRect all;
    for (const Placed& p : placed_)
      if (p.child && !p.child->isHidden()) all = all.united(p.rect);
    return all;
  }

  QSize sizeHint() const override { return extend(Base::sizeHint()); }
  QSize minimumSizeHint() const override { return extend(base_minimum()); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    Base::resizeEvent(event);
    if (clamp_) apply_all();
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) {  // a growing child changed its size
      apply_all();
      this->updateGeometry();
    }
    return Base::event(event);
  }

 private:
  struct Placed {
    QPointer<QWidget> child;
    QRect rect;  // as given
    bool grow = false;
  };

  static constexpr int kMinClamped = 16;

  // A position before the origin stays inside the container.
  QRect shifted(QRect rect) const {
    if (origin_.isNull()) return rect;
    rect.translate(-origin_);
    rect.moveTo(std::max(rect.x(), 0), std::max(rect.y(), 0));
    return rect;
  }

  QRect shown(const Placed& p) const {
    QRect rect = shifted(p.rect);
    if (p.grow) rect.setSize(rect.size().expandedTo(p.child->minimumSizeHint()));
    return rect;
  }

  void apply(const Placed& p) {
    QRect rect = shown(p);
    // Until the area has been given its size, its children keep theirs: what fits their text is
    // measured at the size they will show.
    if (clamp_ && this->testAttribute(Qt::WA_Resized) && this->width() > 0 && this->height() > 0) {
      rect.setWidth(std::max(std::min(rect.width(), this->width() - rect.x()), std::min(rect.width(), kMinClamped)));
      rect.setHeight(std::max(std::min(rect.height(), this->height() - rect.y()), std::min(rect.height(), kMinClamped)));
    }
    if (p.child->geometry() != rect) p.child->setGeometry(rect);
  }

  void apply_all() {
    for (const Placed& p : placed_)
      if (p.child) apply(p);
  }

  QRect taken() const {
    QRect all;
    for (const Placed& p : placed_)
      if (p.child && !p.child->isHidden()) all = all.united(shown(p));
    return all;
  }

  // A group box measures its title for each hint asked: kept while what it measures stays.
  QSize base_minimum() const {
    if constexpr (std::is_base_of_v<QGroupBox, Base>) {
      QString key = this->title();
      key += QChar(0);
      key += this->font().key();
      if (key != minimum_key_ || this->style() != minimum_style_ || this->isFlat() != minimum_flat_) {
        minimum_key_ = std::move(key);
        minimum_style_ = this->style();
        minimum_flat_ = this->isFlat();
        minimum_ = Base::minimumSizeHint();
      }
      return minimum_;
    } else {
      return Base::minimumSizeHint();
    }
  }

  QSize extend(QSize size) const {
    if (clamp_) return size;
    const QRect fixed = taken();
    if (!fixed.isNull())
      size = size.expandedTo(QSize(fixed.right() + 1 - slack_.width(), fixed.bottom() + 1 - slack_.height()));
    return size;
  }

  std::vector<Placed> placed_;
  QPoint origin_;
  QSize slack_{0, 0};
  bool clamp_ = false;
  mutable QString minimum_key_;
  mutable const QStyle* minimum_style_ = nullptr;
  mutable bool minimum_flat_ = false;
  mutable QSize minimum_;
};

// A tab widget whose pages place their children from its own top-left corner, tab row
// included: each page's origin follows the page's offset inside the tab widget.
class PageTabs : public QTabWidget {
 public:
  explicit PageTabs(QWidget* parent = nullptr) : QTabWidget(parent) {
    stack_ = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (stack_) stack_->installEventFilter(this);
  }

  void add_page(QWidget* page, Placer* canvas) {
    addTab(page, QString());
    pages_.emplace_back(page, canvas);
    update_origins();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) update_origins();
    return QTabWidget::eventFilter(watched, event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QTabWidget::resizeEvent(event);
    update_origins();
  }
  void showEvent(QShowEvent* event) override {
    QTabWidget::showEvent(event);
    update_origins();
  }

 private:
  // Every page fills the stack's contents; only the current page is kept at that size.
  void update_origins() {
    if (!stack_) return;
    const QRect shown = stack_->contentsRect().translated(stack_->pos());
    const QSize slack(std::max(width() - 1 - shown.right(), 0), std::max(height() - 1 - shown.bottom(), 0));
    for (auto& [page, canvas] : pages_)
      if (page) canvas->set_origin(shown.topLeft(), slack);
  }

  QStackedWidget* stack_ = nullptr;
  std::vector<std::pair<QPointer<QWidget>, Placer*>> pages_;
};

// Runs a function once, when the widget it watches is first shown.
class OnFirstShow : public QObject {
 public:
  OnFirstShow(QWidget* widget, std::function<void()> run) : QObject(widget), run_(std::move(run)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && run_) std::exchange(run_, nullptr)();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> run_;
};

// Indents each row by the depth its item carries (folder lists).
class IndentDelegate : public QStyledItemDelegate {
 public:
  static constexpr int kDepthRole = Qt::UserRole + 1;
  static constexpr int kIndent = 12;
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + indent(index));
    QStyledItemDelegate::paint(painter, indented, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
  }

 private:
  static int indent(const QModelIndex& index) { return kIndent * index.data(kDepthRole).toInt(); }
};

}  // namespace vh::qt
