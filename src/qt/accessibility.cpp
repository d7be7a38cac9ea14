#include "qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <unordered_set>
#include <vector>

#include "qt/text.h"
#include "ui/form.h"

namespace vh::qt {

namespace {

using ui::Kind;

// ---------------------------------------------------------------------------------------------
// Names

// Controls whose name neither a caption nor a label beside them gives: fields that share one
// label, fields under a frame's caption only, and boxes no label stands beside.
struct NameRow {
  const char* form;
  const char* control;  // full name
  const char* name;
};
constexpr NameRow kNames[] = {
    {"Main", "game_tb(3)", "Gun Pitch"},
    {"Main", "game_tb(4)", "Gun Roll"},
    {"Main", "game_tb(5)", "Gun Yaw"},
    {"Main", "game_tb(6)", "Gun Offset X"},
    {"Main", "game_tb(7)", "Gun Offset Y"},
    {"Main", "game_tb(8)", "Gun Offset Z"},
    {"Main", "graphics_rendering_custwidth", "Custom Width"},
    {"Main", "graphics_rendering_custheight", "Custom Height"},
    {"Main", "graphics_image_downsizelimit", "Downsize Normal Maps Limit"},
    {"Main", "graphics_image_downsizebumplimit", "Downsize Bump Maps Limit"},
    {"Main", "graphics_image_downsizespeclimit", "Downsize Specular Maps Limit"},
    {"Main", "uv_list", "User-Defined Variables"},
    {"Server", "map_list2", "Repetitions"},
    {"Import", "config_filename", "Config Filename"},
};

// How far (twips) a label or unit may stand from a field it names with its frame's caption.
constexpr int kNear = 300;
// How far left of a field a label in its row may stand.
constexpr int kRowReach = 2400;
constexpr int kSlack = 30;

bool captioned(Kind kind) {
  return kind == Kind::Label || kind == Kind::CheckBox || kind == Kind::OptionButton || kind == Kind::Button ||
         kind == Kind::Frame || kind == Kind::TabPage;
}

bool placed(const ui::Control& c) { return c.layout().x >= 0 && c.layout().y >= 0; }

struct Box {
  int left, top, right, bottom;
};
Box box_of(const ui::Control& c) {
  const ui::Layout& l = c.layout();
  return {l.x, l.y, l.x + std::max(l.width, 0), l.y + std::max(l.height, 0)};
}

QString caption_of(const ui::Control& c) { return strip_mnemonic(display_text(c.caption())).trimmed(); }

std::vector<ui::Control*> siblings(const ui::Control& c) {
  if (c.parent()) return c.parent()->children();
  return c.form()->top_level();
}

bool same_array(const ui::Control& a, const ui::Control& b) {
  return a.index() >= 0 && b.index() >= 0 && a.name() == b.name();
}

// The controls of one container, and the labels and units its controls name as their own.
struct Around {
  explicit Around(const ui::Control& control) : controls(siblings(control)) {
    for (const ui::Control* c : controls) taken.insert(c->label()), taken.insert(c->unit());
  }
  std::vector<ui::Control*> controls;
  std::unordered_set<const ui::Control*> taken;
};

// A label of the container that no control there names as its own label or unit.
bool free_label(const ui::Control& label, const Around& around) {
  return label.kind() == Kind::Label && !caption_of(label).isEmpty() && placed(label) && !around.taken.count(&label);
}

bool blocks(const ui::Control& other, const ui::Control& control) {
  return &other != &control && placed(other) && other.kind() != Kind::Label && other.kind() != Kind::Frame &&
         other.kind() != Kind::Picture && other.kind() != Kind::ImageStack && !same_array(other, control);
}

// The free label standing left of the field in its row, with nothing between them.
const ui::Control* label_left(const ui::Control& control, const Around& around) {
  const Box c = box_of(control);
  const int middle = (c.top + c.bottom) / 2;
  const ui::Control* best = nullptr;
  int best_gap = INT_MAX;
  for (const ui::Control* l : around.controls) {
    if (!free_label(*l, around)) continue;
    const Box b = box_of(*l);
    const int gap = c.left - b.right;
    if (gap < -kSlack || gap > kRowReach || middle < b.top || middle > b.bottom) continue;
    if (gap < best_gap) best = l, best_gap = gap;
  }
  if (!best) return nullptr;
  const Box b = box_of(*best);
  for (const ui::Control* o : around.controls) {
    if (!blocks(*o, control)) continue;
    const Box x = box_of(*o);
    if (x.left >= b.right - kSlack && x.right <= c.left + kSlack && x.top <= middle && middle <= x.bottom) return nullptr;
  }
  return best;
}

// The free label or check box standing above the field, overlapping it sideways, with nothing but
// members of the field's own array between them.
const ui::Control* label_above(const ui::Control& control, const Around& around) {
  const Box c = box_of(control);
  const ui::Control* best = nullptr;
  int best_gap = INT_MAX;
  for (const ui::Control* l : around.controls) {
    const bool check = l->kind() == Kind::CheckBox && placed(*l) && !caption_of(*l).isEmpty();
    if (!check && !free_label(*l, around)) continue;
    const Box b = box_of(*l);
    const int gap = c.top - b.bottom;
    if (gap < -kSlack || b.left >= c.right || c.left >= b.right) continue;
    if (gap < best_gap) best = l, best_gap = gap;
  }
  if (!best) return nullptr;
  const Box b = box_of(*best);
  for (const ui::Control* o : around.controls) {
    if (o == best || !blocks(*o, control)) continue;
    const Box x = box_of(*o);
    if (x.top >= b.bottom - kSlack && x.bottom <= c.top + kSlack && x.left < c.right && c.left < x.right) return nullptr;
  }
  return best;
}

// The unit of the field, else a free label within reach of it.
const ui::Control* near_label(const ui::Control& control, const Around& around) {
  if (control.unit() && !caption_of(*control.unit()).isEmpty()) return control.unit();
  if (!placed(control)) return nullptr;
  const Box c = box_of(control);
  const ui::Control* best = nullptr;
  int best_gap = kNear + 1;
  for (const ui::Control* l : around.controls) {
    if (!free_label(*l, around)) continue;
    const Box b = box_of(*l);
    const int dx = std::max({b.left - c.right, c.left - b.right, 0});
    const int dy = std::max({b.top - c.bottom, c.top - b.bottom, 0});
    if (std::max(dx, dy) < best_gap) best = l, best_gap = std::max(dx, dy);
  }
  return best;
}

// File-system lists are named for what they list.
const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::DriveList: return "Drive";
    case Kind::FolderList: return "Folder";
    case Kind::FileList: return "File";
    default: return nullptr;
  }
}

struct Base {
  AccessibleNaming naming;
  bool numbered = false;  // from the frame or a heading: members of one array share it
};

Base base_naming(const ui::Control& control) {
  if (captioned(control.kind())) {
    const QString own = caption_of(control);
    if (!own.isEmpty()) return {{own, nullptr}};
  }
  const ui::Form* form = control.form();
  const std::string full = control.full_name();
  for (const NameRow& row : kNames)
    if (form && form->name() == row.form && full == row.control) return {{QString::fromLatin1(row.name), nullptr}};

  const ui::Control* label = control.label();
  if (label && label != &control && label->kind() == Kind::Label && !caption_of(*label).isEmpty())
    return {{caption_of(*label), label}};
  if (const char* name = kind_name(control.kind())) return {{QString::fromLatin1(name), nullptr}};
  if (!form) return {};

  const Around around(control);
  if (placed(control)) {
    if (const ui::Control* left = label_left(control, around)) return {{caption_of(*left), left}};
    if (const ui::Control* above = label_above(control, around))
      return {{caption_of(*above), above->kind() == Kind::Label ? above : nullptr}, true};
  }

  // The frame's caption (a frame given as the label counts as the frame), with what stands close.
  const ui::Control* frame = label && label->kind() == Kind::Frame ? label : control.parent();
  QString name = frame ? caption_of(*frame) : QString();
  if (name.isEmpty() && control.kind() == Kind::TabStrip) name = display_text(form->caption()).trimmed();
  if (const ui::Control* near = near_label(control, around)) {
    const QString part = caption_of(*near);
    name = name.isEmpty() ? part : name + u' ' + part;
  }
  return {{name, nullptr}, true};
}

// ---------------------------------------------------------------------------------------------
// Interfaces

// A combo box of the model. On this platform Qt names a combo box after its current item; the
// name here is the one the front end gave it, the value its text. Setting the value chooses the
// item of that text as the user's pick does (a free text in an editable box is typed).
class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->lineEdit() && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QComboBox* box = combo();
    if (!box->isEnabled()) return;
    const int index = box->findText(text, Qt::MatchExactly);
    if (QLineEdit* edit = box->lineEdit()) {
      if (!edit->isReadOnly() && index < 0) edit->setText(text);
      if (edit->isReadOnly() || index < 0) return;
    }
    if (index < 0) return;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.editable = combo()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (combo()->isEnabled()) combo()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A status-bar panel: named by its text, which it also offers to read, described by its tool tip.
class PanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PanelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return label()->text();
    if (t == QAccessible::Description) return label()->toolTip();
    return QAccessibleWidget::text(t);
  }

  // QAccessibleTextInterface: the text, read only.
  QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(label()->text().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int offset) const override {
    const QString shown = label()->text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(label()->font());
    const QRect inner = label()->contentsRect();
    const int x = inner.left() + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(x, inner.top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(label()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QString shown = label()->text();
    const QFontMetrics metrics(label()->font());
    const int x = label()->mapFromGlobal(point).x() - label()->contentsRect().left();
    for (int i = 0; i < shown.size(); ++i)
      if (metrics.horizontalAdvance(shown.left(i + 1)) > x) return i;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QComboBox") && object->property(kModelComboProperty).toBool())
    return new ComboAccessible(static_cast<QComboBox*>(object));
  if (class_name == QLatin1String("QLabel") && object->property(kPanelProperty).toBool())
    return new PanelAccessible(static_cast<QLabel*>(object));
  return nullptr;
}

}  // namespace

void install_accessible_interfaces() { QAccessible::installFactory(factory); }

AccessibleNaming accessible_naming(const ui::Control& control) {
  Base base = base_naming(control);
  if (!base.numbered || control.index() < 0 || base.naming.name.isEmpty() || !control.form()) return base.naming;
  // Members of one array in one container named alike by their frame or heading are numbered.
  for (const ui::Control* other : control.form()->controls()) {
    if (other == &control || !same_array(*other, control) || other->parent() != control.parent()) continue;
    if (base_naming(*other).naming.name == base.naming.name) {
      base.naming.name += u' ' + QString::number(control.index() + 1);
      break;
    }
  }
  return base.naming;
}

}  // namespace vh::qt
