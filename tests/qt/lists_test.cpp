// List widgets follow their model through adds, removals, renames, clears and a large import.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/app.h"
#include "configfiles/config_reader.h"
#include "qt/qt_host.h"
#include "qt/text.h"
#include "qt/views/lists.h"
#include "ui/form.h"
#include "windows/main_window.h"

namespace vh::qt {
namespace {

// The static_cast assumes the running core application is a QApplication, so the test program must
// create one before any test here calls this.
QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// Delivers pending deferred-delete events so that widgets scheduled with deleteLater are destroyed
// before the test returns.
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Converts each model item from CP1252 so that raw bytes such as \x80 compare equal to the QString
// text the widget shows.
QStringList model_items(const ui::ItemList& list) {
  QStringList out;
  for (const std::string& item : list.items()) out.append(from_cp1252(item));
  return out;
}

// The rows and position a list widget shows equal its model's.
testing::AssertionResult shows(QWidget* widget, const ui::ItemList& list) {
  QStringList rows;
  // Both widget branches overwrite this, and the fallback branch returns before it is read, so -2
  // never reaches the comparison.
  int position = -2;
  if (auto* view = qobject_cast<ChoiceList*>(widget)) {
    for (int i = 0; i < view->count(); ++i) rows.append(view->text(i));
    position = view->selected_row();
    // An assistive tool reads the same rows. (Without a tool listening, Qt does not tell its
    // interfaces of row changes: read through a new one.)
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(view))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    // A fresh interface counts the view's current rows, and a null interface is reported as -1
    // rows.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(view);
    if (!access || access->childCount() != view->count())
      return testing::AssertionFailure() << list.full_name() << " reads as " << (access ? access->childCount() : -1)
                                         << " rows for " << view->count();
    // Each accessible child's name must match the displayed row at the same index.
    for (int i = 0; i < view->count(); ++i)
      if (access->child(i)->text(QAccessible::Name) != rows[i])
        return testing::AssertionFailure() << list.full_name() << " reads row " << i << " as "
                                           << access->child(i)->text(QAccessible::Name).toStdString();
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < combo->count(); ++i) rows.append(combo->itemText(i));
    position = combo->currentIndex();
    // Only a ComboBox model carries its own text, so a DropDown shown as a QComboBox is checked on
    // rows and index alone. The text check also covers free text that matches no item.
    if (list.kind() == ui::Kind::ComboBox) {
      const QString text = from_cp1252(static_cast<const ui::ComboBox&>(list).text());
      if (combo->currentText() != text)
        return testing::AssertionFailure() << list.full_name() << " shows text " << combo->currentText().toStdString();
    }
  } else {
    return testing::AssertionFailure() << list.full_name() << " has no list widget";
  }
  // Rows must match in order as well as in number, though the message reports only the two counts.
  if (rows != model_items(list))
    return testing::AssertionFailure() << list.full_name() << " shows " << rows.size() << " rows for "
                                       << list.list_count() << " items";
  if (position != list.list_index())
    return testing::AssertionFailure() << list.full_name() << " shows position " << position << " for "
                                       << list.list_index();
  return testing::AssertionSuccess();
}

// A test form holding one list box, one drop-down and one combo box. The form counts the list
// box's Click events so the test can check which changes raise them.
class ListsForm : public ui::Form {
 public:
  explicit ListsForm(ui::Host& host) : Form(host, "ListsForm") {
    set_size(6000, 4500);
    list.setup(*this, "list");
    list.set_position(120, 120, 2400, 3000);
    choice.setup(*this, "choice");
    choice.set_position(2700, 120, 1800, 315);
    combo.setup(*this, "combo");
    combo.set_position(2700, 600, 1800, 315);
    list.on_click = [this] { ++clicks; };
  }
  ui::ListBox list;
  ui::DropDown choice;
  ui::ComboBox combo;
  int clicks = 0;
};

TEST(ListWidgets, FollowEveryChangeOfTheirModel) {
  QtHost host(application());
  auto form = std::make_unique<ListsForm>(host);
  host.form_created(*form);
  form->load();
  // This item is added after load but before show, so the first check also covers items that exist
  // before the widget is displayed.
  form->list.add_item("before showing");
  form->show();

  struct Step {
    const char* what;
    std::function<void(ListsForm&)> act;
  };
  const Step steps[] = {
      {"adds", [](ListsForm& f) {
         // "b \x80" carries a byte above ASCII, so the widgets are checked against the CP1252
         // conversion rather than plain ASCII.
         for (const char* item : {"a", "b \x80", "c", "d"}) {
           f.list.add_item(item);
           f.choice.add_item(item);
           f.combo.add_item(item);
         }
       }},
      {"positions", [](ListsForm& f) {
         f.list.set_list_index(2);
         f.choice.set_list_index(3);
         // The combo box is positioned by text that matches its third item rather than by an
         // index.
         f.combo.set_text("c");
       }},
      {"a removal before the position", [](ListsForm& f) { f.list.remove_item(0); }},
      {"a removal at the position", [](ListsForm& f) { f.list.remove_item(1); }},
      {"the last removed", [](ListsForm& f) { f.list.remove_item(f.list.list_count() - 1); }},
      {"free text", [](ListsForm& f) { f.combo.set_text("typed"); }},
      {"a choice by position", [](ListsForm& f) { f.combo.set_list_index(1); }},
      {"clears", [](ListsForm& f) {
         f.list.clear();
         f.choice.clear();
         f.combo.clear();
       }},
      {"adds after a clear", [](ListsForm& f) {
         for (int i = 0; i < 3; ++i) {
           f.list.add_item("again " + std::to_string(i));
           f.choice.add_item("again " + std::to_string(i));
         }
         f.list.set_list_index(2);
         f.choice.set_list_index(0);
       }},
      {"other state of the list", [](ListsForm& f) {
         f.list.set_enabled(false);
         f.list.set_tool_tip("tip");
       }},
      {"many adds", [](ListsForm& f) {
         // Five thousand single adds check that the widget keeps pace with rapid growth, using
         // strings shaped like bind lines.
         for (int i = 0; i < 5000; ++i) f.list.add_item("bind \"K" + std::to_string(i) + "\" \"say\"");
       }},
      {"adds in runs", [](ListsForm& f) {
         f.list.add_items({"run \x80 1", "run 2", "run 3"});
         f.list.add_items({"run 4"});
         // An empty run must leave rows and position unchanged.
         f.list.add_items({});
         f.choice.add_items({"x", "y"});
         f.combo.add_items({"p", "q"});
       }},
      {"adds in runs to emptied lists", [](ListsForm& f) {
         f.list.clear();
         f.list.add_items({"only 1", "only 2"});
       }},
  };
  // Steps run in order on one form, and later steps depend on the state that earlier steps leave
  // behind.
  for (const Step& step : steps) {
    step.act(*form);
    EXPECT_TRUE(shows(host.widget(form->list), form->list)) << step.what;
    EXPECT_TRUE(shows(host.widget(form->choice), form->choice)) << step.what;
    EXPECT_TRUE(shows(host.widget(form->combo), form->combo)) << step.what;
  }
  // The two expected clicks match the two set_list_index calls on the list box. Removals, clears,
  // adds and disabling must not raise Click.
  EXPECT_EQ(form->clicks, 2) << "only the model's own position changes raise Click";
  // The form is destroyed while the host still exists, and flush then removes the widgets that
  // were scheduled for deletion.
  form.reset();
  flush();
}

class LargeImport : public testing::Test {
 public:
  std::filesystem::path dir;
  void SetUp() override {
    // The process id keeps runs in separate processes from sharing one directory.
    dir = std::filesystem::temp_directory_path() / ("vh_lists_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(LargeImport, ALargeImportEndsWithTheBindsAndUserVariablesShown) {
  const std::filesystem::path file = dir / "big.cfg";
  {
    std::ofstream out(file, std::ios::binary);
    // The file has CRLF line endings and 20000 binds. Every tenth index adds a ua_var line, giving
    // 2000 user variables for indices 0 to 19990. Every seventh index repeats the same com_showFPS
    // line, which the test expects to stay out of the user variable list.
    for (int i = 0; i < 20000; ++i) {
      out << "bind \"KEY" << i << "\" \"say " << i << "\"\r\n";
      if (i % 10 == 0) out << "seta ua_var" << i << " \"" << i << "\"\r\n";
      if (i % 7 == 0) out << "seta com_showFPS \"1\"\r\n";
    }
  }
  QtHost host(application());
  {
    App app(host);
    app.start();
    ui::ListBox& binds = app.main().binds.binds_list;
    ui::ListBox& variables = app.main().uv_list;
    // Selecting the first bind before the import makes the import start from an existing position.
    binds.set_list_index(0);
    ASSERT_TRUE(config_import(app, file.string(), 4095, true, true).ok);
    ASSERT_EQ(binds.list_count(), 20000);
    ASSERT_EQ(variables.list_count(), 2000);
    for (ui::ListBox* list : {&binds, &variables}) EXPECT_TRUE(shows(host.widget(*list), *list));
    // The second import differs only in its last argument, and both lists must still match their
    // widgets afterwards.
    ASSERT_TRUE(config_import(app, file.string(), 4095, true, false).ok);
    for (ui::ListBox* list : {&binds, &variables}) EXPECT_TRUE(shows(host.widget(*list), *list));
  }
  // The App is destroyed at the end of the block, and this delivers the deletions it deferred.
  flush();
}

}  // namespace
}  // namespace vh::qt
