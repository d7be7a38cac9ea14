// The file system's lists: drives, folders and files.
#include <QAccessible>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

#include "qt/text.h"
#include "qt/views/lists.h"
#include "qt/widgets.h"
#include "ui/fslists.h"

namespace vh::qt {

namespace {

class DriveListView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    return new_choice_combo(host_, static_cast<ui::DriveList&>(control), parent);
  }

  void apply(Item& item) override {
    const auto& drives = static_cast<const ui::DriveList&>(*item.control);
    auto* combo = static_cast<QComboBox*>(item.widget);
    std::vector<std::string> names;
    for (const platform::Drive& drive : drives.drives()) names.push_back(drive.name);
    if (names != item.items) {
      combo->clear();
      combo->addItems(shown_items(names, 0, true));
      item.items = std::move(names);
    }
    if (combo->currentIndex() != drives.list_index()) combo->setCurrentIndex(drives.list_index());
  }
};

// A folder list: its current entry is told on its focus, as in a list box.
class FolderListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    tell_current_item(this);
  }
};

// The entry opened stays in its row where the list is filled anew under it (a subfolder becomes the
// open folder): Qt tells of no new current entry then, and a screen reader takes neither a new name
// of a list entry nor a second focus of the entry it is on as news. The entry is put back as a new
// one, whose focus it tells.
void tell_opened(QListWidget* view, int before) {
  QMetaObject::invokeMethod(
      view,
      [view, before] {
        const int row = view->currentRow();
        if (row != before || row < 0 || !view->hasFocus() || !QAccessible::isActive()) return;
        const QSignalBlocker block(view);
        view->insertItem(row, view->takeItem(row));
        view->setCurrentRow(row);
      },
      Qt::QueuedConnection);
}

// What an entry says to assistive technology: its caption, the open folder as such, its depth
// (the root is level 1); the open folder is described by its whole path.
QString spoken_entry(const ui::FolderList::Entry& entry, bool open) {
  const QString level = QStringLiteral("level %1").arg(entry.depth + 1);
  return from_path(entry.caption) + (open ? QStringLiteral(", open folder, ") : QStringLiteral(", ")) + level;
}

class FolderListView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto& folders = static_cast<ui::FolderList&>(control);
    auto* view = new FolderListWidget(parent);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setItemDelegate(new IndentDelegate(view));
    QObject::connect(view, &QListWidget::itemDoubleClicked, view, [this, &folders, view](QListWidgetItem* entry) {
      if (!host_.alive()) return;
      const int row = view->row(entry);
      folders.user_open(row);
      host_.after_user(folders);
      if (host_.alive()) tell_opened(view, row);
    });
    host_.watch(view, control, false);
    host_.watch(view->viewport(), control, false);
    return view;
  }

  // The chain from the root down to the folder shows open folders, its subfolders closed ones;
  // entries are updated in place, as the list may be reporting a double-click on one of them.
  void apply(Item& item) override {
    const auto& folders = static_cast<const ui::FolderList&>(*item.control);
    auto* view = static_cast<QListWidget*>(item.widget);
    const std::vector<ui::FolderList::Entry>& entries = folders.entries();
    int current = -1;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].path == folders.path()) current = static_cast<int>(i);

    std::vector<std::string> shown;
    for (const auto& entry : entries) shown.push_back(std::to_string(entry.depth) + ":" + entry.path);
    shown.push_back(std::to_string(current));  // a subfolder opened may keep its row, not its look
    if (shown != item.items) {
      const int count = static_cast<int>(entries.size());
      while (view->count() > count) delete view->takeItem(view->count() - 1);
      const QIcon open = host_.form_widget().style()->standardIcon(QStyle::SP_DirOpenIcon);
      const QIcon closed = host_.form_widget().style()->standardIcon(QStyle::SP_DirClosedIcon);
      for (int i = 0; i < count; ++i) {
        const auto& entry = entries[static_cast<size_t>(i)];
        QListWidgetItem* row = i < view->count() ? view->item(i) : new QListWidgetItem(view);
        row->setText(from_path(entry.caption));
        row->setData(IndentDelegate::kDepthRole, entry.depth);
        row->setIcon(current < 0 || i <= current ? open : closed);
        row->setData(Qt::AccessibleTextRole, spoken_entry(entry, i == current));
        row->setData(Qt::AccessibleDescriptionRole, i == current ? from_path(entry.path) : QString());
      }
      item.items = std::move(shown);
    }
    if (current < 0) {
      view->selectionModel()->clear();
    } else if (view->currentRow() != current || !view->item(current)->isSelected()) {
      view->setCurrentRow(current);
      view->scrollToItem(view->item(current));
    }
  }

  bool key(ui::Control& control, QObject* /*watched*/, QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) return false;
    // Opens the entry; not the window's Enter.
    const int row = static_cast<QListWidget*>(host_.item_of(control).widget)->currentRow();
    static_cast<ui::FolderList&>(control).user_open(row);
    host_.after_user(control);
    if (host_.alive()) tell_opened(static_cast<QListWidget*>(host_.item_of(control).widget), row);
    return true;
  }
};

class FileListView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    return new_choice_list(host_, static_cast<ui::FileList&>(control), parent);
  }

  void apply(Item& item) override { apply_lists(item); }

  bool double_click(ui::Control& control) override {
    control.dbl_click();
    return true;
  }
};

}  // namespace

std::unique_ptr<ControlView> make_drive_list_view(ViewHost& host) { return std::make_unique<DriveListView>(host); }
std::unique_ptr<ControlView> make_folder_list_view(ViewHost& host) { return std::make_unique<FolderListView>(host); }
std::unique_ptr<ControlView> make_file_list_view(ViewHost& host) { return std::make_unique<FileListView>(host); }

}  // namespace vh::qt
