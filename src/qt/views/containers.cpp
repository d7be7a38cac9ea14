// Containers: frames, tab strips and their pages.
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>

#include "qt/accessibility.h"
#include "qt/text.h"
#include "qt/views/view.h"
#include "qt/widgets.h"
#include "ui/tabstrip.h"

namespace vh::qt {

namespace {

class FrameView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto* frame = new Area<QGroupBox>(parent);
    host_.watch(frame, control, true);
    host_.build_container(frame, frame, static_cast<ui::Frame&>(control).children());
    return frame;
  }

  void apply(Item& item) override {
    static_cast<QGroupBox*>(item.widget)->setTitle(from_cp1252(item.control->caption()));
  }

  bool has_text() const override { return false; }
  Hover hover() const override { return Hover::EmptyArea; }
};

class TabStripView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& item) override {
    auto& strip = static_cast<ui::TabStrip&>(control);
    auto* tabs = new PageTabs(parent);
    tabs->setUsesScrollButtons(true);
    host_.watch(tabs->tabBar(), control, true);
    host_.watch(tabs, control, true);  // the row right of the captions and the frame round the pages
    for (int i = 0; i < strip.tab_count(); ++i) {
      ui::TabPage& page = strip.page(i);
      auto* scroll = new QScrollArea;
      scroll->setProperty(kPageProperty, true);  // before anything asks for its interface
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setFocusPolicy(Qt::NoFocus);  // the page is no stop of its own on the way through its fields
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
      host_.add_page(page, std::move(page_item));
      host_.watch(canvas, page, true);
      // Only the current page is made now; the others when first shown.
      if (i == strip.tab()) {
        host_.build_container(canvas, canvas, page.children());
      } else {
        host_.defer_page(page, scroll, canvas);
      }
      item.pages.push_back(&page);
    }
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this, &strip](int index) {
      if (!host_.alive()) return;
      strip.set_tab(index);
      host_.after_user(strip);
    });
    return tabs;
  }

  void apply(Item& item) override {
    auto& strip = static_cast<ui::TabStrip&>(*item.control);
    std::vector<const ui::TabPage*> pages;
    for (int i = 0; i < strip.tab_count(); ++i) pages.push_back(&strip.page(i));
    if (pages != item.pages) {
      host_.need_rebuild();  // new tabs
      return;
    }
    auto* tabs = static_cast<QTabWidget*>(item.widget);
    if (tabs->currentIndex() != strip.tab()) tabs->setCurrentIndex(strip.tab());
  }

  bool has_text() const override { return false; }
  Hover hover() const override { return Hover::Always; }
};

// A page has no widget of its own to make: its tab strip makes its tab.
class TabPageView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& /*control*/, QWidget* /*parent*/, Item& /*item*/) override { return nullptr; }

  void apply(Item& item) override {
    const ui::Control& page = *item.control;
    QTabWidget* tabs = item.tabs;
    const QSignalBlocker block(tabs);
    const int index = item.page_index;
    tabs->setTabText(index, from_cp1252(page.caption()));
    tabs->setTabToolTip(index, from_cp1252(page.tool_tip()));
    tabs->setTabVisible(index, page.visible());
    tabs->setTabEnabled(index, page.enabled());
    host_.name_widget(item);
    // Hiding or disabling the current tab moves Qt's current tab; the model's stays.
    if (const ui::Control* strip = host_.shown_by(tabs)) {
      const int tab = static_cast<const ui::TabStrip*>(strip)->tab();
      if (tabs->currentIndex() != tab) tabs->setCurrentIndex(tab);
    }
  }

  bool has_text() const override { return false; }
  Hover hover() const override { return Hover::EmptyArea; }
};

}  // namespace

std::unique_ptr<ControlView> make_frame_view(ViewHost& host) { return std::make_unique<FrameView>(host); }
std::unique_ptr<ControlView> make_tab_strip_view(ViewHost& host) { return std::make_unique<TabStripView>(host); }
std::unique_ptr<ControlView> make_tab_page_view(ViewHost& host) { return std::make_unique<TabPageView>(host); }

}  // namespace vh::qt
