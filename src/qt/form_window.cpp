#include "qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_set>

#include "platform/codepage.h"
#include "qt/accessibility.h"
#include "qt/qt_host.h"
#include "qt/text.h"
#include "qt/text_fit.h"
#include "qt/widgets.h"
#include "ui/fslists.h"

namespace vh::qt {

namespace {

using ui::Kind;

constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr double kTwipsPerPixel = 15.0;
constexpr qint64 kFramingMs = 2000;  // how long a window manager may take to frame a new window

int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

bool automatic(const ui::Control& control) { return control.layout().x < 0 || control.layout().y < 0; }

bool has_base(Kind kind) {
  return kind == Kind::TextBox || kind == Kind::DropDown || kind == Kind::ComboBox || kind == Kind::ListBox;
}

// Kinds whose own text takes the control's fore colour (containers would pass it to children).
bool has_text(Kind kind) {
  return kind != Kind::Frame && kind != Kind::TabPage && kind != Kind::TabStrip && kind != Kind::Picture &&
         kind != Kind::ImageStack && kind != Kind::Line;
}

Qt::Alignment horizontal(ui::Align align) {
  switch (align) {
    case ui::Align::Left: return Qt::AlignLeft;
    case ui::Align::Center: return Qt::AlignHCenter;
    case ui::Align::Right: return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

bool can_be_row_label(Kind kind) {
  return kind != Kind::Frame && kind != Kind::TabPage && kind != Kind::TabStrip;
}

// Multi-line boxes hold CR LF line ends; the edit shows LF.
std::string model_lines(const QString& shown) {
  const std::string bytes = to_cp1252(shown);
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Whether the user may change the box's text: a disabled or locked box refuses an assistive
// tool's text as it refuses keys, and shows the model's text again.
template <class Edit>
bool editable(const Edit& edit) {
  return edit.isEnabled() && !edit.isReadOnly();
}

// Whether the check box shows the model's value (0 clear, 1 ticked, 2 dimmed).
bool shows(const QCheckBox& button, int value) {
  return button.checkState() == (value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

// Items from the given one on; file and drive names are paths, the rest model text.
QStringList shown_items(const std::vector<std::string>& items, size_t from, bool paths = false) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size() - from));
  for (size_t i = from; i < items.size(); ++i) out.append(paths ? from_path(items[i]) : from_cp1252(items[i]));
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// FormView

FormView::FormView(QtHost& host, ui::Form& form) : host_(host), form_(&form) { form.set_observer(this); }

FormView::~FormView() { detach(); }

void FormView::control_changed(ui::Control& control) {
  if (window_) window_->control_changed(control);
}

void FormView::list_changed(ui::ItemList& list, ui::ListChange change) {
  if (window_) window_->list_changed(list, change);
}

void FormView::form_changed(ui::Form& form) {
  if (!form_) return;
  if (form.visible()) {
    if (!window_) window_ = new FormWindow(host_, form);
    window_->sync_form();
    window_->present(form.modal());
  } else {
    if (window_) {
      window_->sync_form();
      window_->hide();
    }
    host_.form_hidden(form);
  }
}

void FormView::status_changed(ui::StatusBar& bar) {
  if (window_) window_->status_changed(bar);
}

void FormView::form_closed(ui::Form& form) {
  detach();
  host_.form_hidden(form);
  host_.retire(form);  // last: the host takes this view away
}

void FormView::detach() {
  if (form_ && form_->observer() == this) form_->set_observer(nullptr);
  form_ = nullptr;
  if (!window_) return;
  FormWindow* window = window_;
  window_ = nullptr;
  window->detach();
  window->hide();
  host_.bury(window);
}

// ---------------------------------------------------------------------------------------------
// FormWindow: construction

FormWindow::FormWindow(QtHost& host, ui::Form& form) : host_(host), form_(&form) {
  Qt::WindowFlags flags = form.menus().empty() ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (form.min_box) flags |= Qt::WindowMinimizeButtonHint;
  if (form.has_close_box) flags |= Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setObjectName(from_cp1252(form.name()));
  QFont font(from_cp1252(form.font_name));
  if (form.font_size > 0) font.setPointSizeF(form.font_size);
  setFont(font);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  build_menus();
  build_body();
  sync_form();
  fix_size();
}

FormWindow::~FormWindow() { detach(); }

void FormWindow::detach() {
  if (!form_) return;
  form_ = nullptr;
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
  items_.clear();
  unbuilt_pages_.clear();
  watched_.clear();
  bars_.clear();
  actions_.clear();
}

void FormWindow::build_body() {
  body_ = new QWidget(this);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* content = new Area<QWidget>(body_);
  content->set_clamp(true);
  content->setMouseTracking(true);  // moves over disabled top-level controls reach it
  content->installEventFilter(this);
  content_ = content;
  column->addWidget(content, 1);
  build_container(content, content, form_->top_level());

  for (ui::StatusBar* bar : form_->status_bars()) {
    BarView view;
    view.bar = bar;
    view.widget = new QStatusBar(body_);
    view.widget->setSizeGripEnabled(false);
    view.widget->setObjectName(from_cp1252(bar->name()));
    // The panels stand in a row of their own, close together as the old toolkit drew them.
    view.row = new QWidget(view.widget);
    auto* row = new QHBoxLayout(view.row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    view.widget->addWidget(view.row, 1);
    column->addWidget(view.widget);
    bars_.push_back(view);
  }
  for (BarView& view : bars_) sync_bar(view);

  // Controls outside the window's tree (no widget) still count as known; they are not touched.
  for (ui::Control* control : form_->controls()) {
    auto [it, inserted] = items_.try_emplace(control);
    if (inserted) it->second.control = control;
  }
  // Children first shape their containers: apply everything, then the containers again.
  for (ui::Control* control : form_->controls()) apply(items_.at(control));
  for (ui::Control* control : form_->controls()) {
    Item& item = items_.at(control);
    if (item.widget && control->kind() == Kind::Frame) apply(item);
  }
  rebuild_needed_ = false;
  layout_->addWidget(body_, 1);
}

void FormWindow::rebuild_body() {
  rebuild_needed_ = false;
  // Forget the old widgets first: hiding them sends events, and their controls may be gone.
  items_.clear();
  unbuilt_pages_.clear();
  watched_.clear();
  bars_.clear();
  if (body_) {
    for (QObject* child : body_->findChildren<QObject*>()) child->blockSignals(true);
    layout_->removeWidget(body_);
    body_->hide();
    body_->deleteLater();  // a widget of it may be inside its own signal now
    body_ = nullptr;
  }
  build_body();
}

void FormWindow::build_container(QWidget* area, Placer* placer, const std::vector<ui::Control*>& children) {
  // Row labels: a control's label standing in the same container, both laid out automatically.
  const std::unordered_set<const ui::Control*> here(children.begin(), children.end());
  std::unordered_map<const ui::Control*, ui::Control*> label_of;
  std::unordered_set<const ui::Control*> row_labels;
  for (ui::Control* control : children) {
    ui::Control* label = control->label();
    if (!label || label == control || !here.count(label) || !automatic(*control) || !automatic(*label) ||
        !can_be_row_label(label->kind()) || row_labels.count(label))
      continue;
    label_of[control] = label;
    row_labels.insert(label);
  }
  // A row label has no row of its own, so it cannot have a row label either.
  for (auto it = label_of.begin(); it != label_of.end();) {
    if (row_labels.count(it->first)) {
      row_labels.erase(it->second);
      it = label_of.erase(it);
    } else {
      ++it;
    }
  }
  // Unit labels stand right of their control in its row.
  std::unordered_map<const ui::Control*, ui::Control*> unit_of;
  for (ui::Control* control : children) {
    ui::Control* unit = control->unit();
    if (!unit || unit == control || !here.count(unit) || !automatic(*control) || !automatic(*unit) ||
        row_labels.count(control) || row_labels.count(unit) || !can_be_row_label(unit->kind()))
      continue;
    unit_of[control] = unit;
    row_labels.insert(unit);
  }
  // A unit has no row of its own, so it cannot have a unit either.
  for (auto it = unit_of.begin(); it != unit_of.end();) {
    if (row_labels.count(it->first)) {
      row_labels.erase(it->second);
      it = unit_of.erase(it);
    } else {
      ++it;
    }
  }

  std::map<int, QFormLayout*> columns;
  for (ui::Control* control : children)
    if (automatic(*control) && !row_labels.count(control)) columns.emplace(control->layout().column, nullptr);
  QWidget* rows_parent = columns.empty() ? nullptr : placer->flow();
  if (rows_parent) {
    auto* row = new QHBoxLayout(rows_parent);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(12);
    for (auto& [number, form] : columns) {
      auto* stack = new QVBoxLayout;
      form = new QFormLayout;
      form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
      form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
      form->setRowWrapPolicy(QFormLayout::DontWrapRows);
      form->setHorizontalSpacing(8);
      form->setVerticalSpacing(4);
      stack->addLayout(form);
      stack->addStretch(1);
      row->addLayout(stack, 1);
    }
  }

  for (ui::Control* control : children) {
    if (row_labels.count(control)) continue;
    const bool in_rows = automatic(*control);
    QWidget* widget = create(*control, in_rows ? rows_parent : area, placer, false);
    if (!widget || !in_rows) continue;
    QFormLayout* form = columns.at(control->layout().column);
    QWidget* const buddy = widget;
    if (auto unit = unit_of.find(control); unit != unit_of.end()) {
      auto* field = new QWidget(rows_parent);
      field->setProperty(kFlowProperty, true);  // its empty part is the container's
      field->setMouseTracking(true);
      auto* line = new QHBoxLayout(field);
      line->setContentsMargins(0, 0, 0, 0);
      line->setSpacing(6);
      line->addWidget(widget, 1);
      if (QWidget* unit_widget = create(*unit->second, field, nullptr, true)) line->addWidget(unit_widget);
      widget = field;
    }
    auto label = label_of.find(control);
    QWidget* label_widget = label == label_of.end() ? nullptr : create(*label->second, rows_parent, nullptr, true);
    if (label_widget) {
      if (auto* text = qobject_cast<QLabel*>(label_widget)) text->setBuddy(buddy);
      form->addRow(label_widget, widget);
    } else {
      form->addRow(widget);
    }
  }
}

void FormWindow::watch(QObject* object, ui::Control& control, bool track_mouse) {
  watched_.insert(object, &control);
  object->installEventFilter(this);
  if (track_mouse)
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->setMouseTracking(true);
}

QWidget* FormWindow::create(ui::Control& control, QWidget* parent, Placer* placer, bool in_row) {
  Item item;
  item.control = &control;
  item.area = placer;
  item.absolute = !automatic(control);
  item.in_row = in_row;
  QWidget* widget = nullptr;

  switch (control.kind()) {
    case Kind::Label:
    case Kind::Picture:
    case Kind::ImageStack: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setAutoFillBackground(false);  // what lies below shows through
      label->setAttribute(Qt::WA_NoSystemBackground);
      watch(label, control, true);
      widget = label;
      break;
    }
    case Kind::TextBox: {
      auto& box = static_cast<ui::TextBox&>(control);
      if (box.multiline()) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        connect(edit, &QPlainTextEdit::textChanged, edit, [this, &box, edit] {
          if (!alive()) return;
          if (editable(*edit)) box.set_text(model_lines(edit->toPlainText()));
          after_user(box);
        });
        watch(edit, control, false);
        watch(edit->viewport(), control, true);
        widget = edit;
      } else {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(kNoLimit);
        // Every change of the text but the model's own (applied with signals blocked): typing,
        // pasting, or an assistive tool setting it.
        connect(edit, &QLineEdit::textChanged, edit, [this, &box, edit](const QString& text) {
          if (!alive()) return;
          if (editable(*edit)) box.set_text(box.holds_path() ? to_path(text) : to_cp1252(text));
          after_user(box);
        });
        watch(edit, control, true);
        widget = edit;
      }
      break;
    }
    case Kind::CheckBox: {
      auto& box = static_cast<ui::CheckBox&>(control);
      auto* button = new ModelCheckBox(parent);
      button->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
      button->setTristate(false);
      connect(button, &QAbstractButton::clicked, button, [this, &box] {
        if (!alive()) return;
        box.user_click();
        after_user(box);
      });
      // Toggled without a click (an assistive tool's toggle): the same as the user's click.
      connect(button, &QAbstractButton::toggled, button, [this, &box, button] {
        if (!alive() || shows(*button, box.value())) return;
        if (button->isEnabled()) box.user_click();
        after_user(box);
      });
      watch(button, control, true);
      widget = button;
      break;
    }
    case Kind::OptionButton: {
      auto& option = static_cast<ui::OptionButton&>(control);
      auto* button = new ModelRadioButton(parent);
      button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      button->setAutoExclusive(false);
      connect(button, &QAbstractButton::clicked, button, [this, &option] {
        if (!alive()) return;
        option.user_click();
        after_user(option);
      });
      connect(button, &QAbstractButton::toggled, button, [this, &option](bool checked) {
        if (!alive() || checked == option.value()) return;
        if (checked) option.user_click();  // turning the set one off changes nothing
        after_user(option);
      });
      watch(button, control, true);
      widget = button;
      break;
    }
    case Kind::DropDown: {
      auto& list = static_cast<ui::DropDown&>(control);
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      // In the rows a list is never narrower than its longest item.
      if (automatic(control)) combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
      connect(combo, &QComboBox::activated, combo, [this, &list](int index) {
        if (!alive()) return;
        list.user_choose(index);
        after_user(list);
      });
      watch(combo, control, false);
      widget = combo;
      break;
    }
    case Kind::ComboBox: {
      auto& list = static_cast<ui::ComboBox&>(control);
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);
      combo->lineEdit()->setMaxLength(kNoLimit);
      connect(combo->lineEdit(), &QLineEdit::textChanged, combo, [this, &list, combo](const QString& text) {
        if (!alive()) return;
        // The combo box showing the item just picked: its activation follows and chooses it.
        const int shown = combo->currentIndex();
        if (shown >= 0 && shown != list.list_index() && text == combo->itemText(shown)) return;
        if (editable(*combo->lineEdit())) list.set_text(to_cp1252(text));
        after_user(list);
      });
      connect(combo, &QComboBox::activated, combo, [this, &list](int index) {
        if (!alive()) return;
        list.user_choose(index);
        after_user(list);
      });
      watch(combo, control, false);
      watch(combo->lineEdit(), control, false);
      widget = combo;
      break;
    }
    case Kind::ListBox: {
      auto& list = static_cast<ui::ListBox&>(control);
      auto* view = new QListWidget(parent);
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      connect(view, &QListWidget::itemSelectionChanged, view, [this, &list, view] {
        if (!alive()) return;
        const auto selected = view->selectedItems();
        const int row = selected.isEmpty() ? -1 : view->row(selected.first());
        if (row != list.list_index()) list.user_choose(row);
        after_user(list);
      });
      watch(view, control, false);
      watch(view->viewport(), control, false);
      widget = view;
      break;
    }
    case Kind::Button: {
      auto& model = static_cast<ui::Button&>(control);
      auto* button = new QPushButton(parent);
      button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      connect(button, &QAbstractButton::clicked, button, [this, &model] {
        if (!alive()) return;
        model.click();
        after_user(model);
      });
      widget = button;
      break;
    }
    case Kind::Frame: {
      auto* frame = new Area<QGroupBox>(parent);
      watch(frame, control, true);
      build_container(frame, frame, static_cast<ui::Frame&>(control).children());
      widget = frame;
      break;
    }
    case Kind::TabStrip: {
      auto& strip = static_cast<ui::TabStrip&>(control);
      auto* tabs = new PageTabs(parent);
      tabs->setUsesScrollButtons(true);
      watch(tabs->tabBar(), control, true);
      watch(tabs, control, true);  // the row right of the captions and the frame round the pages
      for (int i = 0; i < strip.tab_count(); ++i) {
        ui::TabPage& page = strip.page(i);
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* canvas = new Area<QWidget>;
        scroll->setWidget(canvas);
        scroll->setObjectName(from_cp1252(page.full_name()));
        tabs->add_page(scroll, canvas);
        Item page_item;
        page_item.control = &page;
        page_item.outer = page_item.widget = scroll;
        page_item.tabs = tabs;
        page_item.page_index = i;
        items_[&page] = std::move(page_item);
        watch(canvas, page, true);
        // Only the current page is made now; the others when first shown.
        if (i == strip.tab()) {
          build_container(canvas, canvas, page.children());
        } else {
          unbuilt_pages_[&page] = canvas;
          new OnFirstShow(scroll, [this, &page] { build_page(page); });
        }
        item.pages.push_back(&page);
      }
      connect(tabs, &QTabWidget::currentChanged, tabs, [this, &strip](int index) {
        if (!alive()) return;
        strip.set_tab(index);
        after_user(strip);
      });
      widget = tabs;
      break;
    }
    case Kind::DriveList: {
      auto& drives = static_cast<ui::DriveList&>(control);
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      connect(combo, &QComboBox::activated, combo, [this, &drives](int index) {
        if (!alive()) return;
        drives.user_choose(index);
        after_user(drives);
      });
      watch(combo, control, false);
      widget = combo;
      break;
    }
    case Kind::FolderList: {
      auto& folders = static_cast<ui::FolderList&>(control);
      auto* view = new QListWidget(parent);
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      view->setItemDelegate(new IndentDelegate(view));
      connect(view, &QListWidget::itemDoubleClicked, view, [this, &folders, view](QListWidgetItem* entry) {
        if (!alive()) return;
        folders.user_open(view->row(entry));
        after_user(folders);
      });
      watch(view, control, false);
      watch(view->viewport(), control, false);
      widget = view;
      break;
    }
    case Kind::FileList: {
      auto& files = static_cast<ui::FileList&>(control);
      auto* view = new QListWidget(parent);
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      connect(view, &QListWidget::itemSelectionChanged, view, [this, &files, view] {
        if (!alive()) return;
        const auto selected = view->selectedItems();
        const int row = selected.isEmpty() ? -1 : view->row(selected.first());
        if (row != files.list_index()) files.user_choose(row);
        after_user(files);
      });
      watch(view, control, false);
      watch(view->viewport(), control, false);
      widget = view;
      break;
    }
    case Kind::Line: {
      auto* line = new QWidget(parent);
      line->setAutoFillBackground(true);
      widget = line;
      break;
    }
    case Kind::TabPage:
      break;
  }
  if (!widget) return nullptr;
  widget->setObjectName(from_cp1252(control.full_name()));
  if (qobject_cast<QComboBox*>(widget)) widget->setProperty(kModelComboProperty, true);
  item.outer = item.widget = widget;
  items_[&control] = std::move(item);
  return widget;
}

// ---------------------------------------------------------------------------------------------
// Model to widgets

void FormWindow::control_changed(ui::Control& control) {
  if (!alive()) return;
  auto it = items_.find(&control);
  if (it == items_.end()) {
    rebuild_body();  // a control made after the window was built
    return;
  }
  apply(it->second);
  if (rebuild_needed_) rebuild_body();
}

void FormWindow::after_user(ui::Control& control) {
  if (!alive()) return;
  if (rebuild_needed_) {
    rebuild_body();
    return;
  }
  auto it = items_.find(&control);
  if (it != items_.end()) apply(it->second);
  if (rebuild_needed_) rebuild_body();
}

void FormWindow::apply(Item& item) {
  if (!item.widget) return;
  if (item.control->kind() == Kind::TabPage) {
    apply_page(item);
    return;
  }
  if (!item.in_row && item.absolute == automatic(*item.control)) {
    rebuild_needed_ = true;  // moved between fixed and automatic placement
    return;
  }
  {
    const QSignalBlocker block(item.widget);
    apply_kind(item);
  }
  apply_common(item);
  if (item.control->layout().width > 0) {
    QFont base = font();
    if (item.control->font_size() > 0) base.setPointSizeF(item.control->font_size());
    fit_text(*item.widget, base, from_cp1252(item.control->tool_tip()));
  }
}

// The name a sighted user reads for the control; the label beside it names it ("labelled by").
// A label's caption names the control it is the buddy of.
void FormWindow::name_widget(Item& item) {
  const AccessibleNaming naming = accessible_naming(*item.control);
  if (item.widget->accessibleName() != naming.name) item.widget->setAccessibleName(naming.name);
  if (auto label = naming.label ? items_.find(naming.label) : items_.end(); label != items_.end())
    if (auto* text = qobject_cast<QLabel*>(label->second.widget); text && text->buddy() != item.widget)
      text->setBuddy(item.widget);
  if (item.control->kind() != Kind::Label) return;
  QWidget* buddy = static_cast<QLabel*>(item.widget)->buddy();
  if (ui::Control* named = buddy ? watched_.value(buddy) : nullptr)
    if (auto it = items_.find(named); it != items_.end() && it->second.widget == buddy) name_widget(it->second);
}

void FormWindow::apply_common(Item& item) {
  const ui::Control& control = *item.control;
  QWidget* widget = item.widget;
  widget->setEnabled(control.enabled());
  widget->setToolTip(from_cp1252(control.tool_tip()));
  name_widget(item);
  if (control.font_size() != item.font_size) {
    item.font_size = control.font_size();
    if (item.font_size > 0) {
      QFont font = this->font();
      font.setPointSizeF(item.font_size);
      widget->setFont(font);
    } else {
      widget->setFont(QFont());  // the window's again
    }
  }
  const int back = has_base(control.kind()) ? static_cast<int>(control.back_color()) : -1;
  const int fore = has_text(control.kind()) ? static_cast<int>(control.fore_color()) : 0;
  if (back != item.back_color || fore != item.fore_color) {
    const QPalette standard = QApplication::palette(widget);
    QPalette palette = widget->palette();
    if (back != item.back_color)
      palette.setColor(QPalette::Base, control.back_color() == ui::BackColor::ButtonFace
                                           ? standard.color(QPalette::Button)
                                           : standard.color(QPalette::Base));
    if (fore != item.fore_color) {
      const bool gray = control.fore_color() == ui::ForeColor::GrayText;
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
          palette.setColor(group, role, gray ? standard.color(QPalette::Disabled, role) : standard.color(group, role));
    }
    item.back_color = back;
    item.fore_color = fore;
    widget->setPalette(palette);
  }
  item.outer->setVisible(control.visible());

  const ui::Layout& layout = control.layout();
  if (item.absolute && item.area) {
    QSize size = item.outer->sizeHint().expandedTo(QSize(1, 1));
    if (layout.width > 0) size.setWidth(px(layout.width));
    if (layout.height > 0) size.setHeight(px(layout.height));
    if (auto* label = qobject_cast<QLabel*>(item.widget); label && label->wordWrap()) {
      // Our fonts run a little taller than the old toolkit's: a wrapped text may take one more line.
      const int need = label->heightForWidth(size.width());
      if (need > size.height()) size.setHeight(std::min(need, size.height() + label->fontMetrics().lineSpacing()));
    }
    item.area->place(item.outer, QRect(QPoint(px(layout.x), px(layout.y)), size), control.kind() == Kind::Frame);
  } else {
    if (layout.width > 0) {
      item.outer->setFixedWidth(px(layout.width));
    } else {
      item.outer->setMinimumWidth(0);
      item.outer->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (layout.height > 0) {
      item.outer->setFixedHeight(px(layout.height));
    } else {
      item.outer->setMinimumHeight(0);
      item.outer->setMaximumHeight(QWIDGETSIZE_MAX);
    }
  }
}

void FormWindow::apply_kind(Item& item) {
  ui::Control& control = *item.control;
  switch (control.kind()) {
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(item.widget);
      const QString text = display_text(control.caption());
      if (label->text() != text) label->setText(text);
      label->setWordWrap(item.absolute && control.layout().width > 0);
      label->setAlignment(horizontal(control.alignment()) | (item.absolute ? Qt::AlignTop : Qt::AlignVCenter));
      break;
    }
    case Kind::Picture:
    case Kind::ImageStack: {
      std::string name;
      if (control.kind() == Kind::Picture) {
        name = static_cast<ui::Picture&>(control).image();
      } else {
        const auto& stack = static_cast<ui::ImageStack&>(control);
        if (stack.shown() >= 0) name = stack.images()[static_cast<size_t>(stack.shown())];
      }
      if (name != item.image || item.image.empty()) {
        static_cast<QLabel*>(item.widget)->setPixmap(pixmap(name));
        item.image = name;
      }
      break;
    }
    case Kind::TextBox: {
      auto& box = static_cast<ui::TextBox&>(control);
      const QString text = box.holds_path() ? from_path(box.text()) : from_cp1252(box.text());
      if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
        edit->setEchoMode(box.password() ? QLineEdit::Password : QLineEdit::Normal);
        edit->setMaxLength(box.max_length() > 0 ? box.max_length() : kNoLimit);
        edit->setReadOnly(box.locked());
        edit->setAlignment(horizontal(control.alignment()) | Qt::AlignVCenter);
        if (edit->text() != text) edit->setText(text);
      } else if (auto* plain = qobject_cast<QPlainTextEdit*>(item.widget)) {
        plain->setReadOnly(box.locked());
        QTextOption option = plain->document()->defaultTextOption();
        if (option.alignment() != horizontal(control.alignment())) {
          option.setAlignment(horizontal(control.alignment()));
          plain->document()->setDefaultTextOption(option);
        }
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (plain->toPlainText() != shown) plain->setPlainText(shown);
      }
      break;
    }
    case Kind::CheckBox: {
      auto* button = static_cast<QCheckBox*>(item.widget);
      const QString text = from_cp1252(control.caption());
      if (button->text() != text) button->setText(text);
      const int value = static_cast<ui::CheckBox&>(control).value();
      button->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
      break;
    }
    case Kind::OptionButton: {
      auto* button = static_cast<QRadioButton*>(item.widget);
      const QString text = from_cp1252(control.caption());
      if (button->text() != text) button->setText(text);
      button->setChecked(static_cast<ui::OptionButton&>(control).value());
      break;
    }
    case Kind::DropDown:
    case Kind::ComboBox:
    case Kind::ListBox:
      apply_lists(item);
      break;
    case Kind::Button: {
      auto& model = static_cast<ui::Button&>(control);
      auto* button = static_cast<QPushButton*>(item.widget);
      button->setText(from_cp1252(control.caption()));
      button->setAutoDefault(model.is_default);
      button->setDefault(model.is_default);
      break;
    }
    case Kind::Frame:
      static_cast<QGroupBox*>(item.widget)->setTitle(from_cp1252(control.caption()));
      break;
    case Kind::TabStrip: {
      auto& strip = static_cast<ui::TabStrip&>(control);
      std::vector<const ui::TabPage*> pages;
      for (int i = 0; i < strip.tab_count(); ++i) pages.push_back(&strip.page(i));
      if (pages != item.pages) {
        rebuild_needed_ = true;  // new tabs
        return;
      }
      auto* tabs = static_cast<QTabWidget*>(item.widget);
      if (tabs->currentIndex() != strip.tab()) tabs->setCurrentIndex(strip.tab());
      break;
    }
    case Kind::DriveList:
      apply_drives(item);
      break;
    case Kind::FolderList:
      apply_folders(item);
      break;
    case Kind::FileList:
      apply_lists(item);
      break;
    case Kind::Line: {
      const bool light = static_cast<ui::Line&>(control).shade() == ui::Line::Shade::Light;
      QPalette palette = item.widget->palette();
      palette.setColor(QPalette::Window, QApplication::palette(item.widget).color(light ? QPalette::Light : QPalette::Dark));
      item.widget->setPalette(palette);
      break;
    }
    case Kind::TabPage:
      break;
  }
}

void FormWindow::apply_drives(Item& item) {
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

// The chain from the root down to the folder shows open folders, its subfolders closed ones;
// entries are updated in place, as the list may be reporting a double-click on one of them.
void FormWindow::apply_folders(Item& item) {
  const auto& folders = static_cast<const ui::FolderList&>(*item.control);
  auto* view = static_cast<QListWidget*>(item.widget);
  const std::vector<ui::FolderList::Entry>& entries = folders.entries();
  int current = -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].path == folders.path()) current = static_cast<int>(i);

  std::vector<std::string> shown;
  for (const auto& entry : entries) shown.push_back(std::to_string(entry.depth) + ":" + entry.path);
  if (shown != item.items) {
    const int count = static_cast<int>(entries.size());
    while (view->count() > count) delete view->takeItem(view->count() - 1);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < count; ++i) {
      const auto& entry = entries[static_cast<size_t>(i)];
      QListWidgetItem* row = i < view->count() ? view->item(i) : new QListWidgetItem(view);
      row->setText(from_path(entry.caption));
      row->setData(IndentDelegate::kDepthRole, entry.depth);
      row->setIcon(current < 0 || i <= current ? open : closed);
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

void FormWindow::apply_page(Item& item) {
  const ui::Control& page = *item.control;
  QTabWidget* tabs = item.tabs;
  const QSignalBlocker block(tabs);
  const int index = item.page_index;
  tabs->setTabText(index, from_cp1252(page.caption()));
  tabs->setTabToolTip(index, from_cp1252(page.tool_tip()));
  tabs->setTabVisible(index, page.visible());
  tabs->setTabEnabled(index, page.enabled());
  name_widget(item);
  // Hiding or disabling the current tab moves Qt's current tab; the model's stays.
  auto strip = std::find_if(items_.begin(), items_.end(), [tabs](const auto& entry) {
    return entry.second.widget == tabs;
  });
  if (strip != items_.end()) {
    const int tab = static_cast<const ui::TabStrip*>(strip->second.control)->tab();
    if (tabs->currentIndex() != tab) tabs->setCurrentIndex(tab);
  }
}

// Lists follow the model change by change; a file list, which re-reads its folder without
// saying what changed, is compared with what it shows.
void FormWindow::apply_lists(Item& item) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  auto* combo = qobject_cast<QComboBox*>(item.widget);
  const QSignalBlocker block_edit(combo ? combo->lineEdit() : nullptr);
  if (item.control->kind() == Kind::FileList) {
    if (list.items() != item.items) {
      fill_list(item);
      item.items = list.items();
    }
  } else {
    follow_list(item, {});
  }
  show_list_position(item);
}

void FormWindow::list_changed(ui::ItemList& list, ui::ListChange change) {
  if (!alive()) return;
  auto it = items_.find(&list);
  if (it == items_.end()) {
    rebuild_body();  // a control made after the window was built
    return;
  }
  Item& item = it->second;
  if (!item.widget || list.kind() == Kind::FileList) {
    control_changed(list);
    return;
  }
  auto* combo = qobject_cast<QComboBox*>(item.widget);
  const QSignalBlocker block(item.widget);
  const QSignalBlocker block_edit(combo ? combo->lineEdit() : nullptr);
  follow_list(item, change);
  show_list_position(item);
}

// One row added, removed or renamed, or all cleared; filled anew from the model when the rows
// shown do not match the change.
void FormWindow::follow_list(Item& item, ui::ListChange change) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  auto* view = qobject_cast<QListWidget*>(item.widget);
  auto* combo = view ? nullptr : qobject_cast<QComboBox*>(item.widget);
  if (!view && !combo) return;
  const int shown = view ? view->count() : combo->count();
  const int count = list.list_count();
  const int at = change.index;
  using K = ui::ListChange::Kind;
  switch (change.kind) {
    case K::Added:
      if (shown != count - 1 || at != shown) break;
      if (view) view->addItem(from_cp1252(list.item(at)));
      else combo->addItem(from_cp1252(list.item(at)));
      return;
    case K::Removed:
      if (shown != count + 1 || at < 0 || at >= shown) break;
      if (view) delete view->takeItem(at);
      else combo->removeItem(at);
      return;
    case K::Replaced:
      if (shown != count || at < 0 || at >= shown) break;
      if (view) view->item(at)->setText(from_cp1252(list.item(at)));
      else combo->setItemText(at, from_cp1252(list.item(at)));
      return;
    case K::Cleared:
    case K::Position:
      if (shown == count) return;
      break;
  }
  fill_list(item);
}

void FormWindow::fill_list(Item& item) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  if (auto* view = qobject_cast<QListWidget*>(item.widget)) {
    view->clear();
    view->addItems(shown_items(list.items(), 0, list.kind() == Kind::FileList));
  } else if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
    combo->clear();
    combo->addItems(shown_items(list.items(), 0));
  }
}

void FormWindow::show_list_position(Item& item) {
  const auto& list = static_cast<const ui::ItemList&>(*item.control);
  const int index = list.list_index();
  if (auto* view = qobject_cast<QListWidget*>(item.widget)) {
    if (index < 0) {
      if (view->currentRow() >= 0 || view->selectionModel()->hasSelection()) view->selectionModel()->clear();
    } else if (view->currentRow() != index || !view->item(index)->isSelected()) {
      view->setCurrentRow(index);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
    // Filling a combo box moves its position; the model's position and text hold.
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    if (item.control->kind() == Kind::ComboBox) {
      const auto& box = static_cast<const ui::ComboBox&>(list);
      const QString text = from_cp1252(box.text());
      if (combo->currentText() != text) combo->setEditText(text);
      combo->lineEdit()->setReadOnly(box.locked());
    }
  }
}

QPixmap FormWindow::pixmap(const std::string& name) const {
  const QImage* image = name.empty() ? nullptr : host_.image(name);
  return image ? QPixmap::fromImage(*image) : QPixmap();
}

void FormWindow::refresh_images() {
  if (!alive()) return;
  for (auto& [control, item] : items_) {
    if (!item.widget || (control->kind() != Kind::Picture && control->kind() != Kind::ImageStack)) continue;
    item.image.clear();
    apply(item);
  }
}

QWidget* FormWindow::widget(const ui::Control& control) {
  while (true) {
    auto it = items_.find(&control);
    if (it == items_.end()) return nullptr;
    if (it->second.widget || unbuilt_pages_.empty()) return it->second.widget;
    // The outermost page around the control that is not made yet; else, as a page's parent
    // chain may end at the page, every such page.
    const ui::TabPage* outermost = nullptr;
    for (const ui::Control* up = control.parent(); up; up = up->parent()) {
      if (up->kind() != Kind::TabPage) continue;
      if (auto page = unbuilt_pages_.find(static_cast<const ui::TabPage*>(up)); page != unbuilt_pages_.end())
        outermost = page->first;
    }
    if (outermost) {
      build_page(*outermost);
    } else {
      std::vector<const ui::TabPage*> pages;
      for (const auto& [page, canvas] : unbuilt_pages_) pages.push_back(page);
      for (const ui::TabPage* page : pages) build_page(*page);
    }
  }
}

// The widgets of a page shown for the first time (or of a control on it asked for), made and
// given their state as the window's were; the canvas is hidden meanwhile, so that its new
// children show with it.
void FormWindow::build_page(const ui::TabPage& page) {
  auto pending = unbuilt_pages_.find(&page);
  if (!alive() || pending == unbuilt_pages_.end()) return;
  Area<QWidget>* canvas = pending->second;
  unbuilt_pages_.erase(pending);
  std::vector<ui::Control*> waiting;
  for (ui::Control* control : form_->controls())
    if (auto it = items_.find(control); it == items_.end() || !it->second.widget) waiting.push_back(control);
  const bool shown = canvas->isVisible();
  if (shown) canvas->hide();
  build_container(canvas, canvas, page.children());
  const bool rebuild = rebuild_needed_;
  std::vector<Item*> made;
  for (ui::Control* control : waiting)
    if (auto it = items_.find(control); it != items_.end() && it->second.widget) made.push_back(&it->second);
  for (Item* item : made) apply(*item);
  for (Item* item : made)
    if (item->control->kind() == Kind::Frame) apply(*item);
  rebuild_needed_ = rebuild;
  if (shown) canvas->show();
}

// ---------------------------------------------------------------------------------------------
// Form: caption, menus, status bars, showing

void FormWindow::sync_form() {
  if (!alive()) return;
  setWindowTitle(from_cp1252(form_->caption()));
  setAcceptDrops(form_->accepts_drops);
  sync_menus();
  for (BarView& view : bars_) sync_bar(view);
}

void FormWindow::build_menus() {
  menu_shape_.clear();
  actions_.clear();
  for (QMenu* menu : menus_) {
    menu_bar_->removeAction(menu->menuAction());
    menu->deleteLater();  // one of its actions may be reporting a click now
  }
  menus_.clear();
  if (form_->menus().empty() && !menu_bar_) return;
  if (!menu_bar_) {
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setNativeMenuBar(false);
    layout_->setMenuBar(menu_bar_);
  }
  for (auto& menu : form_->menus()) {
    menu_shape_.push_back(menu.get());
    QMenu* qmenu = menu_bar_->addMenu(from_cp1252(menu->caption()));
    qmenu->setObjectName(from_cp1252(menu->name()));
    menus_.push_back(qmenu);
    for (auto& entry : menu->items()) {
      menu_shape_.push_back(entry.get());
      ui::MenuItem* item = entry.get();
      QAction* action = item->separator() ? qmenu->addSeparator() : qmenu->addAction(QString());
      if (!item->separator()) {
        std::string name = item->name;
        if (item->index >= 0) name.append("(").append(std::to_string(item->index)).append(")");
        action->setObjectName(from_cp1252(name));
        connect(action, &QAction::triggered, action, [this, item] {
          if (alive()) item->click();
        });
      }
      actions_.emplace_back(item, action);
    }
  }
}

void FormWindow::sync_menus() {
  std::vector<const void*> shape;
  for (auto& menu : form_->menus()) {
    shape.push_back(menu.get());
    for (auto& item : menu->items()) shape.push_back(item.get());
  }
  if (shape != menu_shape_) build_menus();
  for (auto& [item, action] : actions_) {
    const QSignalBlocker block(action);
    if (!item->separator()) action->setText(from_cp1252(item->caption));
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
  }
}

void FormWindow::status_changed(ui::StatusBar& bar) {
  if (!alive()) return;
  for (BarView& view : bars_)
    if (view.bar == &bar) sync_bar(view);
}

void FormWindow::sync_bar(BarView& view) {
  const ui::StatusBar& bar = *view.bar;
  std::vector<bool> fixed;
  for (int number = 1; number <= bar.panel_count(); ++number) fixed.push_back(bar.panel(number).width > 0);
  if (fixed != view.fixed) {
    auto* row = static_cast<QHBoxLayout*>(view.row->layout());
    while (QLayoutItem* item = row->takeAt(0)) delete item;
    for (QLabel* label : view.panels) delete label;
    view.panels.clear();
    for (int number = 1; number <= bar.panel_count(); ++number) {
      auto* label = new QLabel(view.row);
      label->setTextFormat(Qt::PlainText);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setObjectName(from_cp1252(bar.name() + "_panel(" + std::to_string(number) + ")"));
      label->setProperty(kPanelProperty, true);
      row->addWidget(label, fixed[static_cast<size_t>(number - 1)] ? 0 : 1);
      view.panels.push_back(label);
    }
    row->addStretch(0);  // what fixed panels leave over
    view.fixed = std::move(fixed);
  }
  for (int number = 1; number <= bar.panel_count(); ++number) {
    const ui::Panel& panel = bar.panel(number);
    QLabel* label = view.panels[static_cast<size_t>(number - 1)];
    // Assistive technology reads the text as the panel's name. Setting the name announces the
    // change (a name-changed event); the label, which has a name then, announces nothing more.
    const QString text = display_text(panel.text);
    if (label->text() != text || label->accessibleName() != text) {
      label->setAccessibleName(text);
      label->setText(text);
    }
    label->setToolTip(from_cp1252(panel.tool_tip));
    label->setAccessibleDescription(from_cp1252(panel.tool_tip));
    if (panel.width > 0) {
      label->setFixedWidth(px(panel.width));
    } else {
      label->setMinimumWidth(0);
      label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
  }
}

// The outer size as given; where the controls at fixed places reach past the room between the
// menus and the status bars (which the old toolkit laid over them), the window grows to show them.
void FormWindow::fix_size() {
  if (form_->width() <= 0 || form_->height() <= 0) return;
  const QSize outer(px(form_->width()), px(form_->height()));
  QSize client = (outer - host_.frame_extra()).expandedTo(QSize(1, 1));
  if (content_) {
    int bars = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
    for (const BarView& view : bars_) bars += view.widget->sizeHint().height();
    const QRect fixed = content_->fixed_rect();
    if (!fixed.isNull()) client = client.expandedTo(QSize(fixed.right() + 1, fixed.bottom() + 1 + bars));
  }
  setFixedSize(client);
}

void FormWindow::present(bool modal) {
  if (!alive()) return;
  const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (isVisible() && windowModality() == modality) return;
  if (isVisible()) hide();  // modality changes only while hidden
  setWindowModality(modality);
  bool centring = false;
  if (!placed_) {
    placed_ = true;
    if (form_->centred) {
      centre(modal);
      centring = true;
      // Where the window manager puts a window not yet framed differs between them: centre it
      // again once its frame is there.
      recentre_ = true;
      recentre_modal_ = modal;
    }
  }
  const QSize before = size();
  show();
  if (centring) {
    if (size() != before) centre(modal);  // the polished menus and bars changed the size
    framing_.start();
  }
  raise();
  activateWindow();
}

// Centres the window's frame on the screen, or a modal dialog on the window that opens it.
void FormWindow::centre(bool modal) {
  QSize outer = size() + host_.frame_extra();
  if (form_->width() > 0 && form_->height() > 0) outer = outer.expandedTo(QSize(px(form_->width()), px(form_->height())));
  QRect area = screen() ? screen()->availableGeometry() : QRect();
  QWidget* owner = owner_;
  if (!owner) owner = QApplication::activeWindow();
  if (modal && owner && owner != this && owner->isVisible()) {
    area = owner->frameGeometry();
    owner_ = owner;
  }
  if (area.isValid()) move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (alive()) fix_size();  // the menus and status bars are polished now
  moveEvent(nullptr);
}

// The window manager's frame is known once the window is on screen: keep the outer size, and
// finish the first centring, which had to guess the frame.
void FormWindow::moveEvent(QMoveEvent* event) {
  if (event) QWidget::moveEvent(event);
  if (!alive() || !isVisible()) return;
  const QSize extra = frameGeometry().size() - size();
  if (extra.width() < 0 || extra.height() < 0 || extra.isNull()) return;
  if (extra != host_.frame_extra()) {
    host_.set_frame_extra(extra);
    fix_size();
  }
  // Only while the window manager frames the new window: a later move is the user's.
  if (recentre_ && framing_.isValid() && framing_.elapsed() < kFramingMs) centre(recentre_modal_);
  recentre_ = false;
}

// ---------------------------------------------------------------------------------------------
// Widgets to model: events

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!alive()) {
    event->accept();
    return;
  }
  event->ignore();  // the model decides; it hides or closes the form through the observer
  form_->user_close();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (alive() && event->modifiers() == Qt::NoModifier) {
    if (event->key() == Qt::Key_Escape) {
      press_cancel();
      return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      press_default();
      return;
    }
  }
  if (alive() && event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter) {
    press_default();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::press_default() {
  for (ui::Control* control : form_->controls()) {
    if (control->kind() != Kind::Button || !static_cast<ui::Button*>(control)->is_default) continue;
    if (!control->visible() || !control->enabled()) return;
    static_cast<ui::Button*>(control)->click();
    after_user(*control);
    return;
  }
}

void FormWindow::press_cancel() {
  for (ui::Control* control : form_->controls()) {
    if (control->kind() != Kind::Button || !static_cast<ui::Button*>(control)->is_cancel) continue;
    if (!control->visible() || !control->enabled()) return;
    static_cast<ui::Button*>(control)->click();
    after_user(*control);
    return;
  }
}

// Raises a move over the control; a frame or tab page takes only moves over its empty area.
bool FormWindow::hover(ui::Control& control, bool over_child) {
  switch (control.kind()) {
    case Kind::TextBox:
    case Kind::CheckBox:
    case Kind::Label:
    case Kind::OptionButton:
    case Kind::Picture:
    case Kind::ImageStack:
    case Kind::TabStrip:
      control.mouse_move();
      return true;
    case Kind::Frame:
    case Kind::TabPage:
      if (over_child) return false;
      control.mouse_move();
      return true;
    default:
      return false;
  }
}

bool FormWindow::enabled_widget(const ui::Control& control) const {
  auto item = items_.find(&control);
  return item == items_.end() || !item->second.widget || item->second.widget->isEnabled();
}

// A move over a disabled control is raised for it once, by whichever sees it first: the widget
// itself (disabled buttons keep their mouse events) or an ancestor Qt hands it on to.
void FormWindow::hover_disabled(ui::Control& control, const QMouseEvent& event, bool over_child) {
  const HoverKey key{&control, event.timestamp(), event.globalPosition()};
  if (key == last_disabled_hover_) return;
  last_disabled_hover_ = key;
  hover(control, over_child);
}

// The disabled control under the point, unless a nearer enabled watched widget holds it.
ui::Control* FormWindow::disabled_under(QWidget* watched, QPoint at) const {
  ui::Control* target = nullptr;
  for (QWidget* widget = watched->childAt(at); widget && widget != watched; widget = widget->parentWidget()) {
    auto found = watched_.constFind(widget);
    if (found == watched_.constEnd()) continue;
    if (enabled_widget(**found)) return nullptr;  // a nearer enabled one: it is that one's move
    if (!target) target = *found;
  }
  return target;
}

// Whether the point holds a child of its own, rather than the widget's empty area: the rows'
// flow widgets are empty area of their container only, not of the containers around it.
bool FormWindow::over_other(const QWidget* widget, QPoint at) {
  for (const QWidget* child = widget->childAt(at); child && child != widget; child = child->parentWidget())
    if (!child->property(kFlowProperty).toBool()) return true;
  return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!alive()) return false;
  if (event->type() == QEvent::MouseMove && watched == content_) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (ui::Control* disabled = disabled_under(content_, move->position().toPoint())) {
      hover_disabled(*disabled, *move, false);
      if (alive() && rebuild_needed_) rebuild_body();
    }
    return false;
  }
  auto found = watched_.constFind(watched);
  if (found == watched_.constEnd()) return false;
  ui::Control& control = **found;
  const Kind kind = control.kind();

  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return form_->accepts_drops && handle_drag(event);
    case QEvent::MouseMove: {
      auto* widget = static_cast<QWidget*>(watched);
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPoint at = move->position().toPoint();
      const bool over_child = over_other(widget, at);
      if (kind == Kind::TabStrip && qobject_cast<QTabWidget*>(widget) && over_child)
        return false;  // over the captions or a page: handed on from there
      if (ui::Control* disabled = disabled_under(widget, at)) {
        hover_disabled(*disabled, *move, false);
      } else if (!enabled_widget(control)) {
        hover_disabled(control, *move, over_child);
      } else {
        hover(control, over_child);
      }
      if (alive() && rebuild_needed_) rebuild_body();
      return false;
    }
    case QEvent::FocusIn: {
      auto item = items_.find(&control);
      if (item == items_.end() || item->second.widget != watched) return false;
      switch (kind) {
        case Kind::TextBox:
        case Kind::DropDown:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::DriveList:
        case Kind::FolderList:
        case Kind::FileList:
          control.got_focus();
          break;
        default:
          break;
      }
      if (alive() && rebuild_needed_) rebuild_body();
      return false;
    }
    case QEvent::MouseButtonPress:
      if (kind == Kind::TextBox && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        static_cast<ui::TextBox&>(control).click();
        if (alive() && rebuild_needed_) rebuild_body();
      }
      return false;
    case QEvent::MouseButtonDblClick:
      if (kind == Kind::Label || kind == Kind::ListBox || kind == Kind::FileList) {
        control.dbl_click();
        if (alive() && rebuild_needed_) rebuild_body();
      }
      return false;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (kind == Kind::FolderList && enter) {  // opens the entry; not the window's Enter
        auto* view = static_cast<QListWidget*>(items_.at(&control).widget);
        static_cast<ui::FolderList&>(control).user_open(view->currentRow());
        after_user(control);
        return true;
      }
      if (kind == Kind::TextBox) return text_box_key(static_cast<ui::TextBox&>(control), watched, key);
      if (kind == Kind::ComboBox && enter) {
        press_default();  // Enter chooses nothing in the list: it is the window's
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// One typed character (Backspace 8, Enter 13) goes to the box's key handler first.
bool FormWindow::text_box_key(ui::TextBox& box, QObject* watched, QKeyEvent* event) {
  if (replacing_key_) return false;
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  int ascii = 0;
  if (event->key() == Qt::Key_Backspace) {
    ascii = 8;
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ascii = 13;
  } else {
    const QString text = event->text();
    if (text.size() != 1 || !text[0].isPrint()) return false;
    ascii = platform::unicode_to_cp1252(text[0].unicode());
    if (ascii < 0) return false;  // no byte for it: the box takes it as '?'
  }
  const int result = box.key_press(ascii);
  if (!alive()) return true;
  if (result == ascii) return false;
  if (result <= 0 || result > 255) return true;  // swallowed

  int key = Qt::Key_unknown;
  QString text(QChar(static_cast<char16_t>(platform::cp1252_to_unicode(static_cast<unsigned char>(result)))));
  if (result == 8) key = Qt::Key_Backspace;
  if (result == 13) key = Qt::Key_Return;
  QKeyEvent replacement(QEvent::KeyPress, key, event->modifiers() & Qt::ShiftModifier, text);
  replacing_key_ = true;
  QCoreApplication::sendEvent(watched, &replacement);
  replacing_key_ = false;
  return true;
}

std::vector<std::string> FormWindow::local_files(const QMimeData* mime) const {
  std::vector<std::string> files;
  if (!mime || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls())
    if (auto path = local_path(url)) files.push_back(std::move(*path));
  return files;
}

bool FormWindow::handle_drag(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  const std::vector<std::string> files = local_files(drop->mimeData());
  if (files.empty()) return false;  // not files: a text box may take it as text
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) form_->drop_files(files);
  return true;
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!alive() || !form_->accepts_drops || !handle_drag(event)) event->ignore();
}

void FormWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!alive() || !form_->accepts_drops || !handle_drag(event)) event->ignore();
}

void FormWindow::dropEvent(QDropEvent* event) {
  if (!alive() || !form_->accepts_drops || !handle_drag(event)) event->ignore();
}

}  // namespace vh::qt
