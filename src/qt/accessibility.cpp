#include "qt/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QAccessibleSelectionInterface>
#endif

#include "qt/application_object.h"
#include "qt/text.h"
#include "ui/form.h"

namespace vh::qt {

namespace {

using ui::Kind;

// ---------------------------------------------------------------------------------------------
// Names

// How far (twips) a label or unit may stand from a field it names with its frame's caption.
constexpr int kNear = 300;
// How far left of a field a label in its row may stand.
constexpr int kRowReach = 2400;
constexpr int kSlack = 30;

bool captioned(Kind kind) {
  return kind == Kind::Label || kind == Kind::CheckBox || kind == Kind::OptionButton || kind == Kind::Button ||
         kind == Kind::Frame || kind == Kind::TabPage;
}

struct Box {
  int left, top, right, bottom;
};
Box box_of(const ui::Control& c) {
  const ui::Layout& l = c.layout();
  return {l.x, l.y, l.x + std::max(l.width, 0), l.y + std::max(l.height, 0)};
}

QString caption_of(const ui::Control& c) { return strip_mnemonic(display_text(c.caption())).trimmed(); }


bool same_array(const ui::Control& a, const ui::Control& b) {
  return a.index() >= 0 && b.index() >= 0 && a.name() == b.name();
}

// The controls of one container, and the labels its controls name as their own (sorted).
struct Around {
  explicit Around(const ui::Control& control)
      : top_level(control.parent() ? std::vector<ui::Control*>() : control.form()->top_level()),
        controls(control.parent() ? control.parent()->children() : top_level) {
    taken.reserve(controls.size());
    for (const ui::Control* c : controls)
      if (c->label()) taken.push_back(c->label());
    std::sort(taken.begin(), taken.end());
  }
  Around(const Around&) = delete;
  bool is_taken(const ui::Control* label) const { return std::binary_search(taken.begin(), taken.end(), label); }

  const std::vector<ui::Control*> top_level;  // only for a control of no container
  const std::vector<ui::Control*>& controls;
  std::vector<const ui::Control*> taken;
};

// A label of the container that no control there names as its own label.
bool free_label(const ui::Control& label, const Around& around) {
  return label.kind() == Kind::Label && !around.is_taken(&label) && !caption_of(label).isEmpty();
}

bool blocks(const ui::Control& other, const ui::Control& control) {
  return &other != &control && other.kind() != Kind::Label && other.kind() != Kind::Frame &&
         other.kind() != Kind::Picture && !same_array(other, control);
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
    const bool check = l->kind() == Kind::CheckBox && !caption_of(*l).isEmpty();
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

// A free label within reach of the field.
const ui::Control* near_label(const ui::Control& control, const Around& around) {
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

// A name given whole; the label beside the control stays its label only where it says the same:
// a screen reader reads the label in place of the name.
Base given_name(const ui::Control& control, const QString& name) {
  const ui::Control* label = control.label();
  const bool same = label && label->kind() == Kind::Label && caption_of(*label).chopped(caption_of(*label).endsWith(u':') ? 1 : 0) == name;
  return {{name, same ? label : nullptr}};
}

Base base_naming(const ui::Control& control) {
  if (control.kind() == Kind::Line) return {};  // a drawn line says nothing
  const ui::Form* form = control.form();
  if (!control.spoken_name().empty()) return given_name(control, from_cp1252(control.spoken_name()));
  if (captioned(control.kind())) {
    const QString own = caption_of(control);
    if (!own.isEmpty()) return {{own, nullptr}};
  }

  const ui::Control* label = control.label();
  if (label && label != &control && label->kind() == Kind::Label && !caption_of(*label).isEmpty())
    return {{caption_of(*label), label}};
  if (const char* name = kind_name(control.kind())) return {{QString::fromLatin1(name), nullptr}};
  if (!form) return {};

  const Around around(control);
  if (const ui::Control* left = label_left(control, around)) return {{caption_of(*left), left}};
  if (const ui::Control* above = label_above(control, around))
    return {{caption_of(*above), above->kind() == Kind::Label ? above : nullptr}, true};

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

// A text without attributes is one run of them from its start to its end. (Qt's own line edit tells
// of an empty run at each offset, over which a screen reader that splits a line by the language
// of its runs, as Orca 43 does, reads all but the last character.)
void whole_run(int count, int offset, int* start, int* end) {
  const bool inside = offset >= 0 && offset <= count;
  *start = inside ? 0 : offset;
  *end = inside ? count : offset;
}

// Where a character of a text shown in one line of the widget's font stands on the screen, the line
// moved left by `scrolled` pixels.
QRect character_rect(const QWidget& widget, const QString& text, int offset, int scrolled = 0) {
  if (offset < 0 || offset >= text.size()) return {};
  const QFontMetrics metrics(widget.font());
  const QRect inner = widget.contentsRect();
  const int x = inner.left() + metrics.horizontalAdvance(text.left(offset)) - scrolled;
  const QRect local(x, inner.top(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
  return QRect(widget.mapToGlobal(local.topLeft()), local.size());
}

// A text offered to read only, shown in one line of the widget's font.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString shown() const = 0;
  virtual QWidget* shown_in() const = 0;

  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int offset) const override { return character_rect(*shown_in(), shown(), offset); }
  int offsetAtPoint(const QPoint& point) const override {
    const QString text = shown();
    QWidget* widget = shown_in();
    const QFontMetrics metrics(widget->font());
    const int x = widget->mapFromGlobal(point).x() - widget->contentsRect().left();
    for (int i = 0; i < text.size(); ++i)
      if (metrics.horizontalAdvance(text.left(i + 1)) > x) return i;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    whole_run(characterCount(), offset, start, end);
    return {};
  }
};

// A line edit as Qt offers it, its text one run without attributes, focused only while it has the
// focus itself (the line of an editable drop-down hands it to its box, which the keys act on).
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  bool plain() const { return edit()->echoMode() == QLineEdit::Normal; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    QString found;
    if (t == QAccessible::Value)
      found = plain() ? edit()->text()
                      : edit()->echoMode() == QLineEdit::NoEcho ? QString() : QString(edit()->text().size(), u'*');
    if (found.isEmpty()) found = QAccessibleWidget::text(t);
    if (found.isEmpty() && t == QAccessible::Description) found = edit()->placeholderText();
    return found;
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QString value = text;
    if (const QValidator* validator = edit()->validator()) {
      int at = 0;
      validator->fixup(value);
      if (validator->validate(value, at) != QValidator::Acceptable) return;
    }
    edit()->setText(value);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (edit()->isReadOnly()) s.readOnly = true;
    else s.editable = true;
    s.passwordEdit = !plain();
    s.selectableText = true;
    s.focused = QApplication::focusWidget() == edit();
    return s;
  }

  // Text
  QString text(int start, int end) const override {
    if (start > end) return {};
    return plain() ? edit()->text().mid(start, end - start) : QString();
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (!plain()) return hidden(start, end);
    return QAccessibleTextInterface::textBeforeOffset(caret_or(offset), type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (!plain()) return hidden(start, end);
    return QAccessibleTextInterface::textAfterOffset(caret_or(offset), type, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (!plain()) return hidden(start, end);
    return QAccessibleTextInterface::textAtOffset(caret_or(offset), type, start, end);
  }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0) return;
    *start = edit()->selectionStart();
    *end = *start + static_cast<int>(edit()->selectedText().size());
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  QRect characterRect(int offset) const override {
    if (!plain()) return {};
    // The line scrolls where its text is wider than the box: by what the caret stands off.
    const QFontMetrics metrics(edit()->font());
    const int caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    const int unscrolled = edit()->contentsRect().left() + metrics.horizontalAdvance(edit()->text().left(edit()->cursorPosition()));
    return character_rect(*edit(), edit()->text(), offset, unscrolled - caret);
  }
  int offsetAtPoint(const QPoint& point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }
  void scrollToSubstring(int start, int end) override {
    edit()->setCursorPosition(end);
    edit()->setCursorPosition(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    whole_run(characterCount(), offset, start, end);
    return {};
  }

  // Editable text
  void deleteText(int start, int end) override { edit()->setText(edit()->text().remove(start, end - start)); }
  void insertText(int offset, const QString& text) override { edit()->setText(edit()->text().insert(offset, text)); }
  void replaceText(int start, int end, const QString& text) override {
    edit()->setText(edit()->text().replace(start, end - start, text));
  }

 private:
  int caret_or(int offset) const { return offset == -2 ? cursorPosition() : offset; }
  static QString hidden(int* start, int* end) {
    *start = *end = -1;
    return {};
  }
};

// Chooses the item as the user's pick in the list does.
void choose(QComboBox* box, int index) {
  if (!box || !box->isEnabled() || index < 0 || index >= box->count()) return;
  if (QLineEdit* edit = box->lineEdit(); edit && edit->isReadOnly()) return;
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// The current item's text, or an editable box's text.
QString shown_value(const QComboBox* box) { return box->lineEdit() ? box->lineEdit()->text() : box->currentText(); }

// An item of a widget's list that is no widget of its own, without children; its press is its
// one action.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit ItemAccessible(QAccessibleInterface* list) : list_(list) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_->window(); }
  QAccessibleInterface* parent() const override { return list_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  virtual void press() = 0;
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) press();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAccessibleInterface* list_;
};

class ComboListAccessible;

// One item of a combo box's list: named by its text, selected while it is the current item; its
// press chooses it.
class ComboItemAccessible : public ItemAccessible {
 public:
  ComboItemAccessible(QComboBox* box, QAccessibleInterface* list, int row) : ItemAccessible(list), box_(box), row_(row) {}

  bool isValid() const override { return box_ && row_ < box_->count(); }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? box_->itemText(row_) : QString();
  }
  QRect rect() const override {
    if (!isValid() || !box_->view()->isVisible()) return {};
    QAbstractItemView* view = box_->view();
    const QRect local = view->visualRect(view->model()->index(row_, box_->modelColumn(), view->rootIndex()));
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.selectable = true;
    s.selected = box_->currentIndex() == row_;
    s.offscreen = !box_->view()->isVisible();
    s.disabled = !box_->isEnabled();
    return s;
  }
  void press() override { choose(box_, row_); }

  int row() const { return row_; }

 private:
  QPointer<QComboBox> box_;
  int row_;
};

// The list of a combo box: named by the current item, its children the items.
class ComboListAccessible : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                            public QAccessibleSelectionInterface
#endif
{
 public:
  ComboListAccessible(QAbstractItemView* view, QComboBox* box) : QAccessibleWidget(view, QAccessible::List), box_(box) {}
  ~ComboListAccessible() override {
    for (QAccessible::Id id : std::as_const(items_)) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return box_ ? box_->currentText() : QString();
    return QAccessibleWidget::text(t);
  }
  QAccessibleInterface* parent() const override {
    return box_ ? QAccessible::queryAccessibleInterface(box_.data()) : QAccessibleWidget::parent();
  }
  int childCount() const override { return box_ ? box_->count() : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (auto found = items_.constFind(index); found != items_.constEnd())
      return QAccessible::accessibleInterface(*found);
    auto* item = new ComboItemAccessible(box_, const_cast<ComboListAccessible*>(this), index);
    items_.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = items_.constBegin(); it != items_.constEnd(); ++it)
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key() < childCount() ? it.key() : -1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::SelectionInterface) return static_cast<QAccessibleSelectionInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int selectedItemCount() const override { return box_ && box_->currentIndex() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedItems() const override {
    if (!selectedItemCount()) return {};
    return {child(box_->currentIndex())};
  }
  bool isSelected(QAccessibleInterface* item) const override {
    return box_ && item && indexOfChild(item) >= 0 && indexOfChild(item) == box_->currentIndex();
  }
  bool select(QAccessibleInterface* item) override {
    const int row = item ? indexOfChild(item) : -1;
    if (row < 0) return false;
    choose(box_, row);
    return box_ && box_->currentIndex() == row;
  }
  bool unselect(QAccessibleInterface*) override { return false; }  // a drop-down keeps its choice
  bool selectAll() override { return false; }
  bool clear() override { return false; }
#endif

 private:
  QPointer<QComboBox> box_;
  mutable QHash<int, QAccessible::Id> items_;
};

// A combo box of the model. On this platform Qt names a combo box after its current item; the
// name here is the one the front end gave it, and the current item is its text to read and the
// name of its list. Setting the value chooses the item of that text as the user's pick does (a
// free text in an editable box is typed).
//
// Where Qt offers attributes, its value is one too ("valuetext", as a web page's list gives it): a
// screen reader that finds no edit it reads nor a chosen item would read an empty box's name as
// its value.
class ComboAccessible : public QAccessibleWidget,
                        public ReadOnlyText
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                        public QAccessibleAttributesInterface
#endif
{
 public:
  explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
  QString shown() const override { return shown_value(combo()); }
  QWidget* shown_in() const override { return combo(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface) return static_cast<QAccessibleAttributesInterface*>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
  QVariant attributeValue(QAccessible::Attribute key) const override {
    if (key != QAccessible::Attribute::Custom) return {};
    return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), shown()}});
  }
#endif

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

  // A drop-down list of fixed items shows its item highlighted while it has the focus.
  int selectionCount() const override { return whole_selected() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = 0;
    *end = index == 0 && whole_selected() ? characterCount() : 0;
  }
  bool whole_selected() const { return !combo()->lineEdit() && combo()->hasFocus() && characterCount() > 0; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return shown();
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
    if (QLineEdit* edit = box->lineEdit(); edit && !edit->isReadOnly() && index < 0) edit->setText(text);
    choose(box, index);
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

// An option button: a radio button whose press sets it, as the user's click does.
class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return strip_mnemonic(button()->text());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction() && action != toggleAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (button()->isEnabled() && !button()->isChecked()) button()->click();  // the set one stays set
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A status-bar panel: named by its text, which it also offers to read, described by its tool tip.
class PanelAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit PanelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QLabel* label() const { return static_cast<QLabel*>(widget()); }
  QString shown() const override { return label()->text(); }
  QWidget* shown_in() const override { return label(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return label()->text();
    if (t == QAccessible::Description) return label()->toolTip();
    return QAccessibleWidget::text(t);
  }
};

using LabelTargets = QList<QPointer<QWidget>>;

// A label that names several controls, or one whose name says more: "label for" each of them.
// (A screen reader reads the controls in a container that no relation ties to anything as the
// container's own text.)
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return strip_mnemonic(label()->text());
    return QAccessibleWidget::text(t);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Labelled)) return found;
    LabelTargets targets = label()->property(kLabelForProperty).value<LabelTargets>();
    if (label()->buddy() && !targets.contains(label()->buddy())) targets.prepend(label()->buddy());
    for (const QPointer<QWidget>& target : std::as_const(targets))
      if (target)
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(target.data()))
          found.append({node, QAccessible::Labelled});
    return found;
  }
};

// A notice of the window: a notification named by its text, shown a moment to be told.
constexpr char kNoticeProperty[] = "vh_notice";
constexpr char kPending[] = "vh_notice_pending";  // what it is to tell next

class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// A form's window: a frame or a dialog, active while it has the focus, a dialog modal while shown
// so. (Qt makes a plain top-level widget a "filler", which a screen reader reads no title of.)
class FormWindowAccessible : public QAccessibleWidget {
 public:
  FormWindowAccessible(QWidget* window, WindowRole role)
      : QAccessibleWidget(window, role == WindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
  }
};

// A tab strip: the row right of its tabs and the frame round its pages. It hands the focus on to
// its tab row, which alone has it (Qt counts a widget that hands the focus on as focused too).
class TabStripAccessible : public QAccessibleWidget {
 public:
  explicit TabStripAccessible(QWidget* strip) : QAccessibleWidget(strip) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = QApplication::focusWidget() == widget();
    return s;
  }
};

// While a tab row has the focus, the focus was last told of it (false), or of its current tab (true,
// as Qt tells of a tab the keys chose): that one alone is focused.
constexpr char kFocusOnTabProperty[] = "vh_focus_on_tab";

bool focus_on_tab(const QTabBar& bar) { return bar.hasFocus() && bar.property(kFocusOnTabProperty).toBool(); }

// One tab of a tab row: named by its caption, selected while it is the current tab, focused only
// while the focus was told of it; its press shows its page.
class TabAccessible : public ItemAccessible {
 public:
  TabAccessible(QTabBar* bar, QAccessibleInterface* row, int index) : ItemAccessible(row), bar_(bar), index_(index) {}

  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return strip_mnemonic(bar_->tabText(index_));
    if (t == QAccessible::Description) return bar_->tabToolTip(index_);
    return {};
  }
  QRect rect() const override {
    if (!isValid() || !bar_->isTabVisible(index_)) return {};
    const QRect local = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const bool current = bar_->currentIndex() == index_;
    s.selectable = s.focusable = true;
    s.selected = current;
    s.focused = current && focus_on_tab(*bar_);
    s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
    s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
    s.offscreen = s.invisible || !bar_->rect().intersects(bar_->tabRect(index_));
    return s;
  }
  void press() override {
    if (isValid() && bar_->isTabEnabled(index_)) bar_->setCurrentIndex(index_);
  }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// The tab row of a tab strip: named by its current tab; its children the tabs, then the buttons
// that scroll it. (Qt's own counts the current tab as focused wherever the focus is.)
class TabRowAccessible : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                         public QAccessibleSelectionInterface
#endif
{
 public:
  explicit TabRowAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabRowAccessible() override {
    for (QAccessible::Id id : std::as_const(tabs_)) QAccessible::deleteAccessibleInterface(id);
  }

  QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
  QList<QWidget*> buttons() const {
    QList<QWidget*> found;
    for (QAbstractButton* button : bar()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) found << button;
    return found;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return strip_mnemonic(bar()->tabText(bar()->currentIndex()));
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = s.focused && !focus_on_tab(*bar());
    return s;
  }
  int childCount() const override { return bar()->count() + static_cast<int>(buttons().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (index >= bar()->count()) return QAccessible::queryAccessibleInterface(buttons().at(index - bar()->count()));
    if (auto found = tabs_.constFind(index); found != tabs_.constEnd()) return QAccessible::accessibleInterface(*found);
    auto* tab = new TabAccessible(bar(), const_cast<TabRowAccessible*>(this), index);
    tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    for (auto it = tabs_.constBegin(); it != tabs_.constEnd(); ++it)
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key() < bar()->count() ? it.key() : -1;
    const int button = static_cast<int>(buttons().indexOf(qobject_cast<QWidget*>(child->object())));
    return button < 0 ? -1 : bar()->count() + button;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::SelectionInterface) return static_cast<QAccessibleSelectionInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int selectedItemCount() const override { return bar()->currentIndex() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedItems() const override {
    if (!selectedItemCount()) return {};
    return {child(bar()->currentIndex())};
  }
  bool isSelected(QAccessibleInterface* item) const override {
    return item && indexOfChild(item) >= 0 && indexOfChild(item) == bar()->currentIndex();
  }
  bool select(QAccessibleInterface* item) override {
    const int index = item ? indexOfChild(item) : -1;
    if (index < 0 || index >= bar()->count() || !bar()->isTabEnabled(index)) return false;
    bar()->setCurrentIndex(index);
    return true;
  }
  bool unselect(QAccessibleInterface*) override { return false; }  // one tab is always current
  bool selectAll() override { return false; }
  bool clear() override { return false; }
#endif

 private:
  mutable QHash<int, QAccessible::Id> tabs_;
};

// A tab page's area (a scroll area to Qt).
class PageAccessible : public QAccessibleWidget {
 public:
  explicit PageAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Pane) {}
};

// The combo box of the model whose list the view is.
QComboBox* combo_of_list(QObject* view) {
  for (QObject* up = view->parent(); up; up = up->parent())
    if (auto* box = qobject_cast<QComboBox*>(up))
      return box->property(kModelComboProperty).toBool() && box->view() == view ? box : nullptr;
  return nullptr;
}

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QComboBox") && object->property(kModelComboProperty).toBool())
    return new ComboAccessible(static_cast<QComboBox*>(object));
  if (class_name == QLatin1String("QLabel") && object->property(kPanelProperty).toBool())
    return new PanelAccessible(static_cast<QLabel*>(object));
  if (class_name == QLatin1String("QLabel") && object->property(kNoticeProperty).toBool())
    return new NoticeAccessible(static_cast<QLabel*>(object));
  if (class_name == QLatin1String("QLabel") && object->property(kLabelForProperty).isValid())
    return new LabelAccessible(static_cast<QLabel*>(object));
  if (class_name == QLatin1String("QRadioButton") && object->property(kOptionProperty).toBool())
    return new OptionAccessible(static_cast<QRadioButton*>(object));
  if (class_name == QLatin1String("QWidget"))
    if (const int role = object->property(kFormWindowProperty).toInt())
      return new FormWindowAccessible(static_cast<QWidget*>(object), static_cast<WindowRole>(role));
  if (class_name == QLatin1String("QLineEdit")) return new LineEditAccessible(static_cast<QLineEdit*>(object));
  if (class_name == QLatin1String("QTabWidget")) return new TabStripAccessible(static_cast<QWidget*>(object));
  if (class_name == QLatin1String("QTabBar")) return new TabRowAccessible(static_cast<QTabBar*>(object));
  if (class_name == QLatin1String("QScrollArea") && object->property(kPageProperty).toBool())
    return new PageAccessible(static_cast<QWidget*>(object));
  if (class_name == QLatin1String("QListView"))
    if (QComboBox* box = combo_of_list(object)) return new ComboListAccessible(static_cast<QListView*>(object), box);
  return nullptr;
}

// A widget is heard from its first showing on: before it (a window built ahead while the program
// waits, the controls of a page being made) its changes would only flood a screen reader's queue
// with events about what nobody can see, and an event before a page's first focus makes the
// reader drop that focus.
constexpr char kHeardProperty[] = "vh_heard";

// A text that is no longer shown (its page turned away) says nothing of its selection or caret
// either: a screen reader would read out "unselected" and take its place there, away from the
// focus the page turn moved on.
bool heard(QAccessibleEvent* event) {
  auto* widget = qobject_cast<QWidget*>(event->object());
  if (!widget) return true;
  if (event->type() == QAccessible::ObjectShow) {
    widget->setProperty(kHeardProperty, true);
    return true;
  }
  if (event->type() == QAccessible::TextSelectionChanged || event->type() == QAccessible::TextCaretMoved)
    return widget->isVisible();
  return widget->isVisible() || widget->property(kHeardProperty).toBool();
}

void deliver(QAccessibleEvent* event) {
  // Qt's own delivery runs where no handler is installed.
  const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(self);
}

// While a menu is open the focus stays in it: Qt hands the focus back to the window's control
// for a moment as it turns from one menu to the next, and a screen reader that hears it leaves
// the menus.
bool behind_menu(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return false;
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  auto* widget = qobject_cast<QWidget*>(event->object());
  return menu && widget && widget->window() != menu;
}

// A tab strip tells of its new current tab after the focus has moved into the page it shows. Qt's
// bridge tells of it as a new selection in the strip too, after which a screen reader takes its
// place at the tab and no longer follows the focused control; the page's name, heard with the
// focus, says which page it is. (Older bridges tell only of the tab's state, which is harmless.)
bool behind_page(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  if (event->type() != QAccessible::Selection && event->type() != QAccessible::SelectionAdd) return false;
  auto* bar = qobject_cast<QTabBar*>(event->object());
  return bar && !bar->hasFocus();
#else
  Q_UNUSED(event);
  return false;
#endif
}

// A form's window is said to be active before the first focus in it is: a screen reader names the
// window it comes back to when a dialog closes from that, where Qt tells of the focus first (as
// 6.8 does) and the control's own words say nothing of its window (a tab strip's). The window
// remembers whether it was said to be active, so that Qt's own word of it is not said twice.
constexpr char kToldActiveProperty[] = "vh_told_active";

bool told_active(QAccessibleEvent* event) {
  if (event->type() != QAccessible::StateChanged) return false;
  if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) return false;
  auto* window = qobject_cast<QWidget*>(event->object());
  if (!window || !window->isWindow() || !window->property(kFormWindowProperty).toInt()) return false;
  const bool active = window->isActiveWindow();
  if (active && window->property(kToldActiveProperty).toBool()) return true;
  window->setProperty(kToldActiveProperty, active);
  return false;
}

void tell_active_first(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return;
  auto* widget = qobject_cast<QWidget*>(event->object());
  QWidget* window = widget ? widget->window() : nullptr;
  if (!window || !window->property(kFormWindowProperty).toInt() || !window->isActiveWindow() ||
      window->property(kToldActiveProperty).toBool())
    return;
  window->setProperty(kToldActiveProperty, true);
  QAccessible::State active;
  active.active = true;
  QAccessibleStateChangeEvent activated(window, active);
  deliver(&activated);
}

// The focus move held back while a FocusHold lives.
class HeldFocus : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  static HeldFocus& of_application() {
    return application_object<HeldFocus>(QStringLiteral("vh_held_focus"),
                                          [](QCoreApplication& application) { return new HeldFocus(&application); });
  }

  int depth = 0;
  bool held = false;
  QPointer<QObject> object;
  int child = -1;
};

bool hold_focus(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return false;
  HeldFocus& hold = HeldFocus::of_application();
  if (hold.depth == 0) return false;
  hold.held = true;
  hold.object = event->object();
  hold.child = event->child();
  return true;
}

// Remembers whether a tab row's focus was told of the row or of a tab.
void note_tab_focus(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return;
  auto* bar = qobject_cast<QTabBar*>(event->object());
  if (!bar) return;
  const QAccessibleInterface* told = event->accessibleInterface();
  bar->setProperty(kFocusOnTabProperty, told && told->role() == QAccessible::PageTab);
}

// The focus that a closing menu gives back to its window is told a turn later, and only where it
// is still there: the menu's item may show another window, hide this one or open a dialog, and a
// screen reader that heard the window left would speak it after the one shown.
class MenuReturn : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  static MenuReturn& of_application() {
    return application_object<MenuReturn>(QStringLiteral("vh_menu_return"), [](QCoreApplication& application) {
      auto* watch = new MenuReturn(&application);
      application.installEventFilter(watch);
      return watch;
    });
  }

  QPointer<QWidget> given;  // the widget a closing menu gave the focus to last

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      given = reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason ? static_cast<QWidget*>(watched) : nullptr;
    }
    return false;
  }
};

void pass_heard(QAccessibleEvent* event);

bool after_menu(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus) return false;
  MenuReturn& watch = MenuReturn::of_application();
  auto* widget = qobject_cast<QWidget*>(event->object());
  if (!widget || widget != watch.given) return false;
  watch.given = nullptr;
  QPointer<QWidget> target(widget);
  const int child = event->child();
  QMetaObject::invokeMethod(
      widget,
      [target, child] {
        // A dialog the item opened may not be active yet (its window manager activates it later).
        QWidget* modal = QApplication::activeModalWidget();
        if (!target || !target->isVisible() || QApplication::focusWidget() != target || !target->window()->isActiveWindow() ||
            (modal && modal != target->window()) || !QAccessible::isActive())
          return;
        QAccessibleEvent moved(target.data(), QAccessible::Focus);
        moved.setChild(child);
        pass_heard(&moved);
      },
      Qt::QueuedConnection);
  return true;
}

void pass_heard(QAccessibleEvent* event) {
  if (!heard(event) || behind_menu(event) || behind_page(event) || told_active(event) || hold_focus(event) ||
      after_menu(event))
    return;
  note_tab_focus(event);
  tell_active_first(event);
  deliver(event);
  // A drop-down list of fixed items changed by the keys while it has the focus: Qt tells only of a
  // new value, which a screen reader does not read out for a combo box. Where Qt tells of a
  // selection within a list, its closed list is said to have a new selection, whose item a screen
  // reader reads as it does a closed list's in other toolkits; before, its text, the item (shown
  // highlighted), is said to be new, which a screen reader of that time reads.
  if (event->type() != QAccessible::ValueChanged) return;
  auto* combo = qobject_cast<QComboBox*>(event->object());
  if (!combo || combo->lineEdit() || !combo->hasFocus() || !combo->property(kModelComboProperty).toBool()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  QAccessibleEvent selection(combo->view(), QAccessible::SelectionWithin);
  deliver(&selection);
#else
  QAccessibleTextInsertEvent inserted(combo, 0, combo->currentText());
  deliver(&inserted);
#endif
}

}  // namespace

FocusHold::FocusHold() { ++HeldFocus::of_application().depth; }

FocusHold::~FocusHold() {
  HeldFocus& hold = HeldFocus::of_application();
  if (--hold.depth > 0 || !std::exchange(hold.held, false) || !hold.object) return;
  QAccessibleEvent moved(hold.object.data(), QAccessible::Focus);
  moved.setChild(hold.child);
  if (QAccessible::isActive()) pass_heard(&moved);
}

void install_accessible_interfaces() {
  QAccessible::installFactory(factory);
  QAccessible::installUpdateHandler(pass_heard);
  MenuReturn::of_application();
}

void tell_entry_added(QWidget* list, const QString& entry) {
  QWidget* window = list->window();
  QWidget* focus = QApplication::focusWidget();
  if (!QAccessible::isActive() || !list->isVisible() || !focus || focus->window() != window) return;
  // A label of no size, never drawn; shown anew for each notice, as a screen reader tells a
  // notification once it shows.
  auto* notice = window->findChild<QLabel*>(QLatin1String(kNoticeProperty), Qt::FindDirectChildrenOnly);
  if (!notice) {
    notice = new QLabel(window);
    notice->setObjectName(QLatin1String(kNoticeProperty));
    notice->setProperty(kNoticeProperty, true);
    notice->setGeometry(0, 0, 0, 0);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Entries added together (a row of two lists) are told together, once.
  const QString pending = notice->property(kPending).toString();
  notice->setProperty(kPending, pending.isEmpty() ? entry : pending + QStringLiteral(", ") + entry);
  if (!pending.isEmpty()) return;
  QMetaObject::invokeMethod(
      notice,
      [notice] {
        notice->hide();
        notice->setText(notice->property(kPending).toString());
        notice->setProperty(kPending, QVariant());
        notice->show();
      },
      Qt::QueuedConnection);
}

bool names_others(const ui::Control& label) {
  if (label.kind() != Kind::Label || !label.form()) return false;
  for (const ui::Control* control : label.form()->controls()) {
    if (control->label() == &label && control != &label && accessible_naming(*control).label != &label) return true;
    if (control->kind() == Kind::TabPage) {
      const std::vector<ui::Control*>& texts = static_cast<const ui::TabPage*>(control)->texts();
      if (std::find(texts.begin(), texts.end(), &label) != texts.end()) return true;
    }
  }
  return false;
}

void add_label_target(QWidget* label, QWidget* target) {
  LabelTargets targets = label->property(kLabelForProperty).value<LabelTargets>();
  targets.removeIf([](const QPointer<QWidget>& gone) { return gone.isNull(); });
  if (targets.contains(target)) return;
  targets.append(target);
  label->setProperty(kLabelForProperty, QVariant::fromValue(targets));
}

AccessibleNaming accessible_naming(const ui::Control& control) {
  Base base = base_naming(control);
  if (!base.numbered || control.index() < 0 || base.naming.name.isEmpty() || !control.form()) return base.naming;
  // Members of one array in one container named alike by their frame or heading are numbered.
  for (const ui::Control* other : control.form()->controls()) {
    if (other == &control || !same_array(*other, control) || other->parent() != control.parent()) continue;
    if (base_naming(*other).naming.name == base.naming.name) {
      // The heading names every member alike: it is none's label.
      base.naming.name += u' ' + QString::number(control.index() + 1);
      base.naming.label = nullptr;
      break;
    }
  }
  return base.naming;
}

}  // namespace vh::qt

#include "accessibility.moc"
