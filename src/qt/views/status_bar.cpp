#include "qt/views/status_bar.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QStatusBar>
#include <string>

#include "qt/accessibility.h"
#include "qt/text.h"
#include "qt/views/view.h"
#include "ui/tabstrip.h"

namespace vh::qt {

namespace {

// A status bar whose items start at its left edge: the bar keeps a small space left of its items
// and lays itself out anew whenever its items change, so the space is taken away each time.
class PanelBar : public QStatusBar {
 public:
  using QStatusBar::QStatusBar;

 protected:
  bool event(QEvent* event) override {
    const bool done = QStatusBar::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish) take_left_space();
    return done;
  }

 private:
  void take_left_space() {
    QLayout* bar = layout();
    if (!bar) return;
    for (int i = 0; i < bar->count(); ++i) {
      QLayout* items = bar->itemAt(i)->layout();
      if (!items || items->count() == 0) continue;
      QSpacerItem* space = items->itemAt(0)->spacerItem();
      if (space && space->sizeHint().width() > 0) {
        space->changeSize(0, 0);
        items->invalidate();
      }
    }
  }
};

}  // namespace

BarView make_bar(ui::StatusBar& bar, QWidget* parent) {
  BarView view;
  view.bar = &bar;
  view.widget = new PanelBar(parent);
  view.widget->setSizeGripEnabled(false);
  view.widget->setObjectName(from_cp1252(bar.name()));
  // The panels stand in a row of their own, each right after the one before: a panel's width
  // holds the gap to the next.
  view.row = new QWidget(view.widget);
  auto* row = new QHBoxLayout(view.row);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  view.widget->addWidget(view.row, 1);
  return view;
}

void sync_bar(BarView& view) {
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
      label->setProperty(kPanelProperty, true);  // before anything asks for its interface
      label->setTextFormat(Qt::PlainText);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setObjectName(from_cp1252(bar.name() + "_panel(" + std::to_string(number) + ")"));
      row->addWidget(label, fixed[static_cast<size_t>(number - 1)] ? 0 : 1);
      view.panels.push_back(label);
    }
    row->addStretch(0);  // what fixed panels leave over
    view.fixed = std::move(fixed);
  }
  for (int number = 1; number <= bar.panel_count(); ++number) {
    const ui::Panel& panel = bar.panel(number);
    QLabel* label = view.panels[static_cast<size_t>(number - 1)];
    // Assistive technology reads the text as the panel's name, and hears of what changed only:
    // one name-changed event for a new text, none for a tool tip that stays. A label without
    // a name of its own announces its new text itself, so the name is set after the text where
    // the label has one and before it where it has none.
    const QString text = display_text(panel.text);
    if (label->text() != text || label->accessibleName() != text) {
      if (label->accessibleName().isEmpty()) label->setAccessibleName(text);
      label->setText(text);
      if (label->accessibleName() != text) label->setAccessibleName(text);
    }
    const QString tip = from_cp1252(panel.tool_tip);
    if (label->toolTip() != tip) label->setToolTip(tip);
    if (label->accessibleDescription() != tip) label->setAccessibleDescription(tip);
    if (panel.width > 0) {
      label->setFixedWidth(px(panel.width));
    } else {
      label->setMinimumWidth(0);
      label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
  }
}

}  // namespace vh::qt
