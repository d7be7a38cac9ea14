// Widgets of tab pages not shown yet are made when the page is first shown or asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "qt/qt_host.h"
#include "ui/form.h"

namespace vh::qt {
namespace {

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

class PagesForm : public ui::Form {
 public:
  explicit PagesForm(ui::Host& host) : Form(host, "PagesForm") {
    set_size(6000, 4500);
    tabs.setup(*this, "tabs");
    tabs.set_position(120, 120, 5700, 3000);
    tabs.set_tabs({"First", "Second", "Third"});
    first.setup(*this, "first", -1, &tabs.page(0));
    first.set_position(120, 600, 1800, 285);
    frame.setup(*this, "frame", -1, &tabs.page(1));
    frame.set_position(120, 600, 3000, 1500);
    second.setup(*this, "second", -1, &frame);
    second.set_position(120, 300, 1800, 285);
    flag.setup(*this, "flag", -1, &tabs.page(2));
    flag.set_caption("Flag");
    flag.set_position(120, 600, 1800, 255);
  }
  ui::TabStrip tabs;
  ui::TextBox first;
  ui::Frame frame;
  ui::TextBox second;
  ui::CheckBox flag;
};

TEST(TabPages, StateReachedBeforeAPageIsShownIsShownWithIt) {
  QtHost host(application());
  auto form = std::make_unique<PagesForm>(host);
  host.form_created(*form);
  form->load();
  form->second.set_text("before");
  form->show();
  form->second.set_text("while hidden");
  form->flag.set_value(1);

  form->tabs.set_tab(1);  // shown by the model
  auto* second = qobject_cast<QLineEdit*>(host.widget(form->second));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text(), "while hidden");
  EXPECT_TRUE(second->isVisible());
  form->second.set_text("after");
  EXPECT_EQ(second->text(), "after");

  // Asked for before its page is shown: made then, shown with the page.
  auto* flag = qobject_cast<QCheckBox*>(host.widget(form->flag));
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->checkState(), Qt::Checked);
  EXPECT_FALSE(flag->isVisible());
  qobject_cast<QTabWidget*>(host.widget(form->tabs))->setCurrentIndex(2);  // shown by the user
  EXPECT_EQ(form->tabs.tab(), 2);
  EXPECT_TRUE(flag->isVisible());
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace vh::qt
