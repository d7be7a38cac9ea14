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
#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "qt/qt_host.h"
#include "qt/text_fit.h"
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

struct TextFit : testing::Test {
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    app.start();
    settle();
  }

  // Shows the form on each tab of each of its tab strips in turn and collects what is clipped.
  std::vector<std::string> clipped(ui::Form& form) {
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
        for (const std::string& s : clipped_in(window))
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

}  // namespace
}  // namespace vh::qt
