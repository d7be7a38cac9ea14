#pragma once
// What the list views share: choosing an item, and showing a list's items.
#include <QComboBox>
#include <QListWidget>

#include "qt/accessibility.h"
#include "qt/views/view.h"

namespace vh::qt {

// A list of single rows; choosing one reports its index to the list.
template <class List>
QListWidget* new_choice_list(ViewHost& host, List& list, QWidget* parent) {
  auto* view = new QListWidget(parent);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(view, &QListWidget::itemSelectionChanged, view, [&host, &list, view] {
    if (!host.alive()) return;
    const auto selected = view->selectedItems();
    const int row = selected.isEmpty() ? -1 : view->row(selected.first());
    if (row != list.list_index()) list.user_choose(row);
    host.after_user(list);
  });
  host.watch(view, list, false);
  host.watch(view->viewport(), list, false);
  return view;
}

// A combo box showing a list of the model, marked for assistive technology before anything can
// ask for its interface.
inline QComboBox* new_model_combo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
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
