// Every caption, label and list item of every window is readable in full at the font it is shown in.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "qt/qt_host.h"
#include "qt/text_fit.h"
#include "qt/views/lists.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "windows/about.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/mode_windows.h"

namespace vh::qt {
namespace {

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The widgets of the window whose text does not fit, with what they show.
std::vector<std::string> clipped_in(QWidget* window) {
  std::vector<std::string> out;
  auto report = [&out](const QWidget* w, const QString& text) {
    out.push_back(w->window()->objectName().toStdString() + " " + w->objectName().toStdString() + " \"" +
                  text.toStdString() + "\"");
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->width() <= 1 || !w->isVisible()) continue;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (combo->isEditable()) continue;  // free text scrolls like a text box
      combo->showPopup();  // sized as it opens
      combo->hidePopup();
      for (int i = 0; i < combo->count(); ++i)
        if (!fits_closed(*combo, combo->itemText(i)) && !fits_popup(*combo, combo->itemText(i)))
          report(w, combo->itemText(i));
      const QString current = combo->currentText();
      if (!fits_closed(*combo, current) && !combo->toolTip().contains(current)) report(w, "closed: " + current);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty()) continue;
      if (!fits(*label)) report(w, label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (!button->text().isEmpty() && !fits(*button)) report(w, button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (!group->title().isEmpty() && !fits(*group)) report(w, group->title());
    }
  }
  return out;
}

// Whether the widget shows its text in full at the font, set for the question and taken back.
bool shows_in_full_at(QWidget& w, const QFont& font) {
  const QFont own = w.font();
  w.setFont(font);
  bool full = true;
  if (auto* combo = qobject_cast<QComboBox*>(&w)) {
    for (int i = 0; i < combo->count() && full; ++i) full = fits_closed(*combo, combo->itemText(i));
  } else if (auto* label = qobject_cast<QLabel*>(&w)) {
    full = fits(*label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
    full = fits(*button);
  }
  w.setFont(own);
  return full;
}

// The controls whose widget shows another font than the first of the order that shows its text in
// full: the base, the narrow face, then each smaller size (to 80%, not below 6 points, in quarter
// points) of the base and of the narrow face in turn; the base where none does.
std::vector<std::string> not_first_fitting(ui::Form& form, QWidget* window) {
  std::vector<std::string> out;
  const QString narrow = narrow_face();
  for (ui::Control* control : form.controls()) {
    const ui::Kind kind = control->kind();
    if (control->layout().width <= 0 || !(kind == ui::Kind::Label || kind == ui::Kind::CheckBox ||
                                          kind == ui::Kind::OptionButton || kind == ui::Kind::Button ||
                                          kind == ui::Kind::DropDown))
      continue;
    auto* w = window->findChild<QWidget*>(QString::fromStdString(control->full_name()));
    if (!w || !w->isVisible() || w->width() <= 1) continue;
    QFont base = window->font();
    if (control->font_size() > 0) base.setPointSizeF(control->font_size());
    std::vector<QFont> order = {base};
    QFont narrow_base = base;
    narrow_base.setFamilies({narrow});
    if (!narrow.isEmpty()) order.push_back(narrow_base);
    const double size = base.pointSizeF();
    for (double smaller = size - 0.25; size > 0 && smaller >= std::max(size * 0.8, 6.0) - 1e-9; smaller -= 0.25) {
      for (QFont font : {base, narrow_base}) {
        if (&font != &base && narrow.isEmpty()) continue;
        font.setPointSizeF(smaller);
        order.push_back(font);
      }
    }
    if (narrow.isEmpty())  // without a narrow face only the base's sizes
      order.erase(std::remove_if(order.begin(), order.end(),
                                 [&](const QFont& f) { return f.families() != base.families(); }),
                  order.end());
    QFont expected = base;
    for (const QFont& font : order)
      if (shows_in_full_at(*w, font)) {
        expected = font;
        break;
      }
    if (w->font().families() != expected.families() || w->font().pointSizeF() != expected.pointSizeF())
      out.push_back(form.name() + " " + control->full_name() + ": shows " + w->font().toString().toStdString() +
                    ", first fitting " + expected.toString().toStdString());
  }
  return out;
}

struct TextFit : testing::Test {
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    app.start();
    settle();
  }

  // Shows the form on each tab of each of its tab strips in turn and collects what is clipped.
  std::vector<std::string> clipped(ui::Form& form) {
    return on_each_tab(form, [](ui::Form&, QWidget* window) { return clipped_in(window); });
  }

  // Shows the form on each tab of each of its tab strips in turn and collects what check finds.
  template <class Check>
  std::vector<std::string> on_each_tab(ui::Form& form, Check check) {
    std::vector<std::string> out;
    form.show();
    settle();
    QWidget* window = host.window(form);
    EXPECT_NE(window, nullptr) << form.name();
    if (!window) return out;
    std::vector<ui::TabStrip*> strips;
    for (ui::Control* c : form.controls())
      if (c->kind() == ui::Kind::TabStrip) strips.push_back(static_cast<ui::TabStrip*>(c));
    if (strips.empty()) strips.push_back(nullptr);
    for (ui::TabStrip* strip : strips) {
      const int tabs = strip ? strip->tab_count() : 1;
      for (int tab = 0; tab < tabs; ++tab) {
        if (strip) {
          if (strip->parent()) static_cast<ui::TabStrip*>(form.find("tabstrip"))->set_tab(4);
          strip->set_tab(tab);
        }
        settle();
        for (const std::string& s : check(form, window))
          if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
      }
    }
    return out;
  }
};

TEST_F(TextFit, EveryCaptionAndListItemOfEveryWindowIsReadable) {
  std::vector<ui::Form*> forms = {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.gtr(), &app.ra4()};
  std::vector<std::string> all;
  for (ui::Form* form : forms) {
    for (const std::string& s : clipped(*form)) all.push_back(s);
    form->hide();
  }
  for (ui::Form* dialog : std::vector<ui::Form*>{&app.bob(), &app.about(), &app.export_c(), &app.export_s(),
                                                 &app.import_dialog(), &app.mapcycle(), &app.pb_config(), &app.mode_cfg()}) {
    for (const std::string& s : clipped(*dialog)) all.push_back(s);
    dialog->hide();
  }
  std::string text;
  for (const std::string& s : all) text += s + "\n";
  EXPECT_TRUE(all.empty()) << all.size() << " clipped:\n" << text;
}

// The fonts are searched by halving: what it finds is what trying each in turn finds.
TEST_F(TextFit, EachTextShowsTheFirstFontOfTheOrderThatShowsItInFull) {
  std::vector<std::string> all;
  for (ui::Form* form : std::vector<ui::Form*>{&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.gtr(),
                                               &app.ra4(), &app.bob(), &app.export_c(), &app.pb_config()}) {
    for (const std::string& s : on_each_tab(*form, not_first_fitting)) all.push_back(s);
    form->hide();
  }
  std::string text;
  for (const std::string& s : all) text += s + "\n";
  EXPECT_TRUE(all.empty()) << text;
}

// A drop-down's popup list opens in the box's font, given after the box was shown, as wide as its
// widest item.
TEST_F(TextFit, APopupListOpensInTheBoxFontAsWideAsItsWidestItem) {
  QWidget window;
  auto* combo = new_model_combo(&window);
  combo->addItems({QStringLiteral("short"), QStringLiteral("a much longer item than the box shows")});
  combo->setGeometry(0, 0, 60, 20);
  window.show();
  QFont font = combo->font();
  font.setPointSizeF(font.pointSizeF() - 1);
  combo->setFont(font);
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  EXPECT_EQ(list->font(), font);
  EXPECT_TRUE(fits_popup(*combo, combo->itemText(1)));
  EXPECT_GE(list->width(), list->minimumWidth());
  EXPECT_GT(list->minimumWidth(), combo->width());
  combo->hidePopup();
}

}  // namespace
}  // namespace vh::qt
