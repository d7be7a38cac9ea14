#pragma once
// What the list views share: a list box's row choice and a list's items shown.
#include <QListWidget>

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

// Lists follow the model change by change; a file list, which re-reads its folder without
// saying what changed, is compared with what it shows.
void apply_lists(Item& item);

}  // namespace vh::qt
