// Lists: fixed drop-down lists, editable combo boxes and list boxes.
#include "qt/views/lists.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <utility>

#include "qt/accessibility.h"
#include "qt/application_object.h"
#include "qt/text.h"
#include "qt/text_fit.h"
#include "ui/fslists.h"

namespace vh::qt {

namespace {

// A completer only to stand in an edit until the box takes it away, one for the application.
QCompleter* placeholder_completer() {
  // The completer is parented to the application, so it outlives every edit that borrows it.
  return &application_object<QCompleter>(QStringLiteral("vh_placeholder"),
                                         [](QCoreApplication& application) { return new QCompleter(&application); });
}

}  // namespace

void ModelCombo::showPopup() {
  // The delayed font change is applied before the popup list is made and sized, so the popup list
  // gets the box's current font.
  catch_up();
  size_popup(*this);
  QComboBox::showPopup();
}

QSize ModelCombo::sizeHint() const {
  catch_up();
  return QComboBox::sizeHint();
}

QSize ModelCombo::minimumSizeHint() const {
  catch_up();
  return QComboBox::minimumSizeHint();
}

void ModelCombo::changeEvent(QEvent* event) {
  // A child item view exists once the popup list is made. After that, or in an editable box, the
  // font change goes through QComboBox at once.
  if (event->type() == QEvent::FontChange && !isEditable() && !findChild<QAbstractItemView*>()) {
    font_due_ = true;
    QWidget::changeEvent(event);  // repainted and re-laid out as any widget
    return;
  }
  QComboBox::changeEvent(event);
}

void ModelCombo::catch_up() const {
  // The flag is cleared before the event is sent, so a size hint asked for while QComboBox handles
  // it does not send it a second time.
  if (!font_due_) return;
  font_due_ = false;
  QEvent change(QEvent::FontChange);
  // The const_cast lets the const size hints call this. The made-up event goes straight to
  // QComboBox's handler, skipping the override so it is not held back again.
  const_cast<ModelCombo*>(this)->QComboBox::changeEvent(&change);
}

ItemRows::ItemRows(ViewHost& host, const ui::ItemList& list, QObject* parent)
    : QAbstractListModel(parent), host_(host), list_(list), paths_(list.kind() == ui::Kind::FileList) {}

// The list is flat, so any valid parent has no rows. The count is the one last told, not the
// list's own count.
int ItemRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ItemRows::data(const QModelIndex& index, int role) const {
  // A row is empty if it is beyond the told count or the list's current count. For example, with 5
  // rows told and a list now holding 4, row 4 is empty until removed or refilled brings the count
  // down.
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !host_.alive() || index.row() < 0 ||
      index.row() >= std::min(rows_, list_.list_count()))
    return {};
  const std::string& item = list_.item(index.row());
  return paths_ ? from_path(item) : from_cp1252(item);
}

// The flags a list widget gives its rows.
Qt::ItemFlags ItemRows::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void ItemRows::added(int at, int count) {
  // Rows at to at+count-1 are announced, so at 3 and count 2 gives rows 3 and 4. The count changes
  // between begin and end, as QAbstractListModel needs.
  beginInsertRows(QModelIndex(), at, at + count - 1);
  rows_ += count;
  endInsertRows();
  // Once a removal or refill has set added_ to -1, it stays -1 until the queued call resets it.
  // Otherwise the counts add up.
  if (added_ >= 0) added_ += count;
  added_at_ = at;
  tell_later();
}

void ItemRows::removed(int at) {
  beginRemoveRows(QModelIndex(), at, at);
  --rows_;
  endRemoveRows();
  // Any removal in this turn rules out telling of an added entry.
  added_ = -1;
  tell_later();
}

void ItemRows::refilled() {
  beginResetModel();
  // A reset takes the count afresh from the list.
  rows_ = list_.list_count();
  endResetModel();
  added_ = -1;
  tell_later();
}

void ItemRows::tell_later() {
  // Only the first change in a turn queues the call. Later changes are only counted, because
  // exchange returns the earlier true.
  if (std::exchange(tell_due_, true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        tell_due_ = false;
        // Exactly one addition is told. With -1 or with two or more (for example, two added()
        // calls of one row each), nothing is told. The count starts again from 0 either way.
        const bool one = std::exchange(added_, 0) == 1;
        // The parent is the ChoiceList that made this model. qobject_cast gives null for any other
        // parent.
        auto* view = qobject_cast<QWidget*>(QObject::parent());
        if (one && view && host_.alive() && added_at_ < rows_)
          tell_entry_added(view, index(added_at_).data().toString());
      },
      Qt::QueuedConnection);
}

ChoiceList::ChoiceList(ViewHost& host, const ui::ItemList& list, QWidget* parent)
    : QListView(parent), rows_(new ItemRows(host, list, this)) {
  // The model is a child of the view, so the view owns it.
  setModel(rows_);
}

void ChoiceList::set_current_row(int row) {
  // ClearAndSelect makes the current row also the only selected row.
  selectionModel()->setCurrentIndex(rows_->index(row), QItemSelectionModel::ClearAndSelect);
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  tell_current_item(this);
}

void tell_current_item(QAbstractItemView* view) {
  QMetaObject::invokeMethod(
      view,
      [view] {
        const QModelIndex current = view->currentIndex();
        // The queued call runs after Qt's own focus report, and it checks the focus again because
        // the focus may have moved in the meantime.
        if (!view->hasFocus() || !current.isValid() || !QAccessible::isActive()) return;
        QAccessibleEvent event(view, QAccessible::Focus);
        // The child index is the row, so the report names the item as the focused part of the
        // list.
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

QString ChoiceList::text(int row) const { return rows_->index(row).data().toString(); }

bool ChoiceList::selected(int row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

int ChoiceList::selected_row() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  // Single selection leaves at most one row, so the first selected row is the chosen one.
  return selected.isEmpty() ? -1 : selected.first().row();
}

namespace {

using ui::Kind;

void fill_list(Item& item) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  if (auto* view = qobject_cast<ChoiceList*>(item.widget)) {
    // The view reads rows on demand, so a reset is enough. The combo box is cleared and filled
    // with copies of every item from index 0.
    view->rows().refilled();
  } else if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
    combo->clear();
    combo->addItems(shown_items(list.items(), 0));
  }
}

// Rows added, one removed, or all cleared; filled anew from the model when the rows
// shown do not match the change.
void follow_list(Item& item, ui::ListChange change) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  auto* view = qobject_cast<ChoiceList*>(item.widget);
  auto* combo = view ? nullptr : qobject_cast<QComboBox*>(item.widget);
  if (!view && !combo) return;
  const int shown = view ? view->count() : combo->count();
  const int count = list.list_count();
  const int at = change.index;
  using K = ui::ListChange::Kind;
  switch (change.kind) {
    case K::Added:
      // An addition is followed only when the new rows come right after those shown. For example,
      // with 3 shown, a count of 5 and at 3, rows 3 and 4 are added. Any other case falls through
      // to a full refill.
      if (at != shown || count <= shown) break;
      if (view) {
        view->rows().added(at, count - shown);
      } else if (count - shown > 1) {  // several at once: one insertion of the rows
        combo->addItems(shown_items(list.items(), static_cast<size_t>(at)));
      } else {
        combo->addItem(from_cp1252(list.item(at)));
      }
      return;
    case K::Removed:
      // A removal is followed only when the model has exactly one item fewer than shown and the
      // index is within the shown rows. For example, with 4 shown, a count of 3 and at 1, row 1 is
      // removed.
      if (shown != count + 1 || at < 0 || at >= shown) break;
      if (view) view->rows().removed(at);
      else combo->removeItem(at);
      return;
    case K::Cleared:
    case K::Position:
      if (shown == count) return;
      break;
  }
  // The shown rows no longer match the model, so they are all filled again.
  fill_list(item);
}

void show_list_position(Item& item) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  const int index = list.list_index();
  if (auto* view = qobject_cast<ChoiceList*>(item.widget)) {
    if (index < 0) {
      // Selection is cleared only if something is current or selected.
      if (view->current_row() >= 0 || view->selectionModel()->hasSelection()) view->selectionModel()->clear();
    } else if (view->current_row() != index || !view->selected(index)) {
      view->set_current_row(index);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
    // Filling a combo box moves its position; the model's position and text hold.
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    if (item.control->kind() == Kind::ComboBox) {
      const auto& box = static_cast<const ui::ComboBox&>(list);
      const QString text = from_cp1252(box.text());
      if (combo->currentText() != text) combo->setEditText(text);
      // An editable box shows the model's text, and its edit is read-only while the model is
      // locked.
      combo->lineEdit()->setReadOnly(box.locked());
    }
  }
}

// The lists whose views follow each change of their items.
class ListView : public ControlView {
 public:
  using ControlView::ControlView;

  void apply(Item& item) override { apply_lists(item); }

  bool list_changed(Item& item, ui::ListChange change) override {
    auto* combo = qobject_cast<QComboBox*>(item.widget);
    // Blocking these signals stops the changes made here from coming back as user choices. A
    // QSignalBlocker over null does nothing. The selection handler in new_choice_list checks the
    // view's blocked state itself, because blocking the view does not block its selection model.
    const QSignalBlocker block(item.widget);
    const QSignalBlocker block_edit(combo ? combo->lineEdit() : nullptr);
    follow_list(item, change);
    show_list_position(item);
    return true;
  }

  bool has_base() const override { return true; }
};

class DropDownView : public ListView {
 public:
  using ListView::ListView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    return new_choice_combo(host_, static_cast<ui::DropDown&>(control), parent);
  }
};

class ComboBoxView : public ListView {
 public:
  using ListView::ListView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto& list = static_cast<ui::ComboBox&>(control);
    auto* combo = new_model_combo(parent);
    // Made editable by its own edit, which already has a completer (removed at once): Qt's
    // setEditable would build a completer over the items and the popup list before either is
    // wanted. The popup list is made when it is first shown.
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    edit->setCompleter(placeholder_completer());
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(kNoLimit);
    QObject::connect(combo->lineEdit(), &QLineEdit::textChanged, combo, [this, &list, combo](const QString& text) {
      if (!host_.alive()) return;
      // The combo box showing the item just picked: its activation follows and chooses it.
      const int shown = combo->currentIndex();
      // For example, if the user picks item 2 while the model's index is 0, the edit first shows
      // item 2's text; this change is skipped, and activated then calls user_choose(2).
      if (shown >= 0 && shown != list.list_index() && text == combo->itemText(shown)) return;
      if (editable(*combo->lineEdit())) list.set_text(to_cp1252(text));
      // The host hears of the edit even when the text was not written to the model.
      host_.after_user(list);
    });
    choose_on_activation(host_, combo, list);
    host_.watch(combo, control, false);
    host_.watch(combo->lineEdit(), control, false);
    return combo;
  }

  bool key(ui::Control& /*control*/, QObject* /*watched*/, QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) return false;
    host_.press_default();  // Enter chooses nothing in the list: it is the window's
    return true;
  }
};

class ListBoxView : public ListView {
 public:
  using ListView::ListView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    return new_choice_list(host_, static_cast<ui::ListBox&>(control), parent);
  }

  bool double_click(ui::Control& control) override {
    control.dbl_click();
    return true;
  }
};

}  // namespace

void apply_lists(Item& item) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  auto* combo = qobject_cast<QComboBox*>(item.widget);
  // Blocking the edit keeps setEditText in show_list_position from running the textChanged
  // handler, which would write the text back into the model.
  const QSignalBlocker block_edit(combo ? combo->lineEdit() : nullptr);
  if (item.control->kind() == Kind::FileList) {
    // A file list is compared with the copy of the items last shown. It is refilled only when the
    // two differ, and then the copy is updated.
    if (list.items() != item.items) {
      fill_list(item);
      item.items = list.items();
    }
  } else {
    // The other kinds go through follow_list with a default-constructed change instead of an
    // item-by-item comparison.
    follow_list(item, {});
  }
  // The position and, for combo boxes, the text are shown again on every apply, whether or not the
  // rows changed.
  show_list_position(item);
}

std::unique_ptr<ControlView> make_drop_down_view(ViewHost& host) { return std::make_unique<DropDownView>(host); }
std::unique_ptr<ControlView> make_combo_box_view(ViewHost& host) { return std::make_unique<ComboBoxView>(host); }
std::unique_ptr<ControlView> make_list_box_view(ViewHost& host) { return std::make_unique<ListBoxView>(host); }

}  // namespace vh::qt
