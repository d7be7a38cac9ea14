#pragma once
// What the list views share: choosing an item, and showing a list's items.
#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>

#include "qt/accessibility.h"
#include "qt/views/view.h"

namespace vh::qt {

// The rows of a list as the model's list holds them: a row's text is made only when a view asks
// for it, so a long list costs no copy of its items. The count is what was last told.
class ItemRows : public QAbstractListModel {
 public:
  ItemRows(ViewHost& host, const ui::ItemList& list, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void added(int at, int count);
  void removed(int at);
  void refilled();  // every row anew

 private:
  // One entry added in a turn of the event loop, and nothing else changed then (the user's press
  // of a button that adds it, not a list filled anew), is told as a new entry.
  void tell_later();

  ViewHost& host_;
  const ui::ItemList& list_;
  bool paths_;  // file names are paths
  int rows_ = 0;
  int added_ = 0;      // entries added in this turn of the event loop, -1 where rows went too
  int added_at_ = -1;  // where the one was added
  bool tell_due_ = false;
};

// Tells assistive technology of the list's current item once the list's own focus has been told
// (which Qt tells after the focus event): a screen reader then says the item on the list's focus,
// also where the arrow keys cannot move (one item), and after the list was filled anew under it.
void tell_current_item(QAbstractItemView* view);

// A list box of single rows over its list's items.
class ChoiceList : public QListView {
  Q_OBJECT

 public:
  ChoiceList(ViewHost& host, const ui::ItemList& list, QWidget* parent);

  ItemRows& rows() const { return *rows_; }
  int count() const { return rows_->rowCount(); }
  int current_row() const { return currentIndex().row(); }
  void set_current_row(int row);
  QString text(int row) const;
  bool selected(int row) const;
  int selected_row() const;  // -1: none

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  ItemRows* rows_;
};

// A list of single rows; choosing one reports its index to the list.
template <class List>
ChoiceList* new_choice_list(ViewHost& host, List& list, QWidget* parent) {
  auto* view = new ChoiceList(host, list, parent);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [&host, &list, view] {
    if (view->signalsBlocked() || !host.alive()) return;  // blocked with the view, as its own signals
    const int row = view->selected_row();
    if (row != list.list_index()) list.user_choose(row);
    host.after_user(list);
  });
  host.watch(view, list, false);
  host.watch(view->viewport(), list, false);
  return view;
}

// A combo box whose popup list is made when first wanted and sized to its widest item each time
// it opens. A font change of a fixed list before its popup list is made reaches the box (which
// would make the list to give it the font) only when the list or the box's size is wanted.
class ModelCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void catch_up() const;
  mutable bool font_due_ = false;
};

// A combo box showing a list of the model, marked for assistive technology before anything can
// ask for its interface.
inline QComboBox* new_model_combo(QWidget* parent) {
  auto* combo = new ModelCombo(parent);
  combo->setProperty(kModelComboProperty, true);
  return combo;
}

// Choosing an item of the combo box reports its index to the list.
template <class List>
void choose_on_activation(ViewHost& host, QComboBox* combo, List& list) {
  QObject::connect(combo, &QComboBox::activated, combo, [&host, &list](int index) {
    if (!host.alive()) return;
    list.user_choose(index);
    host.after_user(list);
  });
}

// A drop-down list of fixed items.
template <class List>
QComboBox* new_choice_combo(ViewHost& host, List& list, QWidget* parent) {
  auto* combo = new_model_combo(parent);
  combo->setEditable(false);
  choose_on_activation(host, combo, list);
  host.watch(combo, list, false);
  return combo;
}

// Lists follow the model change by change; a file list, which re-reads its folder without
// saying what changed, is compared with what it shows.
void apply_lists(Item& item);

}  // namespace vh::qt
