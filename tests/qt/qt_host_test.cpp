#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "qt/qt_host.h"
#include "qt/text.h"
#include "qt/views/lists.h"
#include "ui/form.h"
#include "support/menus.h"
#include "ui/layout_rows.h"

namespace vh::qt {
namespace {

// A form with one control of each common kind, counting every event it sees.
class TestForm : public ui::Form {
 public:
  explicit TestForm(ui::Host& host, std::string form_name = "TestForm") : Form(host, std::move(form_name)) {
    set_caption("Test \x96 Form");
    set_size(6000, 4500);
    accepts_drops = true;
    tabs.setup(*this, "tabs");
    tabs.set_position(120, 120, 5700, 2700);
    tabs.set_tabs({"&First", "Second"});

    frame.setup(*this, "frame", -1, &tabs.page(0));
    frame.set_caption("Frame");
    frame.set_position(120, 120, 4500, 2000);
    name_label.setup(*this, "name_label", -1, &frame);
    name_label.set_caption("&Name");
    name_label.set_position(120, 330, 900, 255);
    VH_NAMED(name[0]).setup(*this, &frame);
    name[0].set_label(&name_label);
    name[0].set_position(1080, 300, 1800, 285);
    flag.setup(*this, "flag", -1, &frame);
    flag.set_caption("&Flag");
    flag.set_position(120, 720, 1800, 255);
    choice.setup(*this, "choice", -1, &frame);
    for (const char* item : {"a", "b", "c"}) choice.add_item(item);
    choice.set_position(120, 1080, 1800, 315);

    combo.setup(*this, "combo", -1, &tabs.page(1));
    for (const char* item : {"one", "two"}) combo.add_item(item);
    combo.set_position(120, 480, 1800, 315);
    list.setup(*this, "list", -1, &tabs.page(1));
    for (const char* item : {"x", "y", "z"}) list.add_item(item);
    list.set_position(120, 900, 1800, 900);
    for (int i = 0; i < 2; ++i) VH_NAMED_AT(option, i).setup(*this, &tabs.page(1));
    option[0].set_caption("Left");
    option[0].set_position(120, 1920, 1200, 255);
    option[1].set_caption("Right");
    option[1].set_position(1440, 1920, 1200, 255);
    for (auto& o : option) o.set_group(1);
    secret.setup(*this, "secret", -1, &tabs.page(1));
    secret.set_position(3000, 1140, 1500, 285);
    picture.setup(*this, "picture", -1, &tabs.page(1));
    picture.set_image("dot");
    picture.set_position(3000, 2160, 300, 300);
    fixed.setup(*this, "fixed", -1, &tabs.page(1));
    fixed.set_caption("Fixed");
    fixed.set_position(3000, 720, 1500, 300);

    ok.setup(*this, "ok");
    ok.set_caption("OK");
    ok.is_default = true;
    ok.set_position(3000, 2900, 1200, 360);
    cancel.setup(*this, "cancel");
    cancel.set_caption("Cancel");
    cancel.is_cancel = true;
    cancel.set_position(4400, 2900, 1200, 360);

    add_status_bar(bar2);
    add_status_bar(bar1);
    bar1.set_panels({{"Variable", "CVar", 3150}, {"Type", "Data Type", 1350}});
    bar2.set_panels({{"Description", "Description", 0}});

    auto& file = add_menu("menu_file", "&File");
    file.add("item_open", "&Open...", count("item_open_Click"));
    file.add_separator();
    file.add("item_preset", "&Low", count("item_preset(0)_Click"), 0);
    file.add("item_preset", "&High", count("item_preset(1)_Click"), 1);
    file.add("item_help", "&Help...", count("item_help_Click")).enabled = false;

    name[0].on_change = count("name(0)_Change");
    flag.on_click = count("flag_Click");
    choice.on_click = count("choice_Click");
    combo.on_change = count("combo_Change");
    combo.on_click = count("combo_Click");
    list.on_click = count("list_Click");
    tabs.on_click = count("tabs_Click");
    option[0].on_click = count("option(0)_Click");
    option[1].on_click = count("option(1)_Click");
    ok.on_click = count("ok_Click");
    name[0].on_click = count("name(0)_Click");
    cancel.on_click = [this] {
      ++events["cancel_Click"];
      close();
    };
    for (ui::Control* control : controls()) {
      const std::string n = control->full_name();
      control->on_mouse_move = count(n + "_MouseMove");
      control->on_got_focus = count(n + "_GotFocus");
      control->on_dbl_click = count(n + "_DblClick");
    }
  }

  int total() const {
    int sum = 0;
    for (const auto& [event, times] : events) sum += times;
    return sum;
  }

  ui::TabStrip tabs;
  ui::Frame frame;
  ui::Label name_label;
  ui::Controls<ui::TextBox> name;
  ui::CheckBox flag;
  ui::DropDown choice;
  ui::ComboBox combo;
  ui::ListBox list;
  ui::Controls<ui::OptionButton> option;
  ui::TextBox secret;
  ui::Picture picture;
  ui::Label fixed;
  ui::Button ok, cancel;
  ui::StatusBar bar2{"StatusBar2"};
  ui::StatusBar bar1{"StatusBar1"};

  std::map<std::string, int> events;
  std::vector<std::vector<std::string>> drops;

 protected:
  void Form_OLEDragDrop(const std::vector<std::string>& files) override { drops.push_back(files); }

 private:
  std::function<void()> count(std::string event) {
    return [this, event] { ++events[event]; };
  }
};

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void send_key(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
}

void type(QWidget* widget, const QString& text) {
  for (QChar c : text) send_key(widget, c.toUpper().unicode(), QString(c));
}

void mouse(QWidget* widget, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

class QtFrontEnd : public testing::Test {
 public:
  QtHost host{application()};
  std::unique_ptr<TestForm> form;

  void SetUp() override { fresh(); }
  void TearDown() override {
    form.reset();
    flush();
  }

  void fresh() {
    form.reset();
    flush();
    form = std::make_unique<TestForm>(host);
    host.form_created(*form);
    form->load();
  }

  template <class W>
  W* widget(const ui::Control& control) {
    auto* w = qobject_cast<W*>(host.widget(control));
    EXPECT_NE(w, nullptr) << control.full_name();
    return w;
  }
  QWidget* window() { return host.window(*form); }
  QAction* action(const char* name) { return window()->findChild<QAction*>(name); }
  QLabel* panel(const char* name) { return window()->findChild<QLabel*>(name); }
};

TEST(CodePageText, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const QString shown = from_cp1252(all);
  EXPECT_EQ(shown.size(), 256);
  EXPECT_EQ(to_cp1252(shown), all);
}

TEST(CodePageText, CharactersMapPerTheCodePage) {
  struct Case {
    QString text;
    std::string bytes;
  };
  const Case cases[] = {
      {QString(QChar(0x20AC)), "\x80"},             // euro sign
      {QString(QChar(0x0081)), "\x81"},             // byte without a character
      {QString(QChar(0x2013)), "\x96"},             // en dash
      {QString(QChar(0x00E9)), "\xE9"},             // e acute
      {QString(QChar(0x03A9)), "?"},                // omega: no byte
      {QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b"},  // one character outside the BMP
  };
  for (const Case& c : cases) EXPECT_EQ(to_cp1252(c.text), c.bytes);
  EXPECT_EQ(from_cp1252("\x80\x81\x96"), QString::fromUtf16(u"\u20AC\u0081\u2013"));
  EXPECT_EQ(strip_mnemonic("&File && &Edit"), "File & Edit");
}

TEST(PathText, PathsAreShownAsUtf8AndKeepTheirBytes) {
  EXPECT_EQ(from_path("/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/\xE6\x97\xA5"), QString::fromUtf16(u"/home/\u0438\u0432\u0430\u043D/\u65E5"));
  EXPECT_EQ(from_path("a\xFF" "b"), QString::fromUtf16(u"a\uFFFDb")) << "a byte that is not UTF-8";
  EXPECT_EQ(to_path(QString::fromUtf16(u"\u0442\u0435\u0441\u0442 \u00FC")), "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82 \xC3\xBC");
  EXPECT_EQ(message_text("The file /\xD1\x82.cfg\r\nx", true), QString::fromUtf16(u"The file /\u0442.cfg\nx"));
}

TEST(PathText, LocalPathsOfDroppedUrls) {
  const struct {
    const char* url;
    std::optional<std::string> path;
  } cases[] = {
      {"file:///home/user/x.cfg", "/home/user/x.cfg"},
      {"file://localhost/home/user/x.cfg", "/home/user/x.cfg"},
      {"file://LOCALHOST/home/user/x.cfg", "/home/user/x.cfg"},
      {"file:///home/%D0%B8%D0%B2%D0%B0%D0%BD/a%20b.cfg", "/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/a b.cfg"},
      {"file:///tmp/bad%FFname.cfg", "/tmp/bad\xFFname.cfg"},
      {"file://server/share/x.cfg", std::nullopt},
      {"https://example.org/a.cfg", std::nullopt},
      {"file:", std::nullopt},
      {"file:relative/x.cfg", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(local_path(QUrl(QString::fromLatin1(c.url))), c.path) << c.url;
}

TEST_F(QtFrontEnd, WindowIsBuiltOnFirstShowingWithTheStateReachedWhileHidden) {
  EXPECT_EQ(window(), nullptr);
  form->name[0].set_text("abc");
  form->name[0].set_back_color(ui::BackColor::ButtonFace);
  form->name[0].set_tool_tip("tip");
  form->flag.set_value(2);
  form->flag.set_visible(false);
  form->choice.set_list_index(1);
  form->choice.set_enabled(false);
  form->combo.set_text("typed");
  form->list.add_item("w");
  form->list.set_list_index(3);
  form->tabs.set_tab(1);
  form->tabs.page(0).set_caption("Renamed");
  form->bar1.set_text(1, "sv_fps");
  form->set_caption("Later");
  form->events.clear();

  form->show();
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(window()->windowTitle(), "Later");
  auto* edit = widget<QLineEdit>(form->name[0]);
  EXPECT_EQ(edit->text(), "abc");
  EXPECT_EQ(edit->toolTip(), "tip");
  EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette(edit).color(QPalette::Button));
  EXPECT_EQ(widget<QCheckBox>(form->flag)->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(widget<QCheckBox>(form->flag)->isHidden());
  EXPECT_EQ(widget<QComboBox>(form->choice)->currentIndex(), 1);
  EXPECT_FALSE(widget<QComboBox>(form->choice)->isEnabled());
  EXPECT_EQ(widget<QComboBox>(form->combo)->currentText(), "typed");
  EXPECT_EQ(widget<QComboBox>(form->combo)->currentIndex(), -1);
  EXPECT_EQ(widget<ChoiceList>(form->list)->count(), 4);
  EXPECT_EQ(widget<ChoiceList>(form->list)->current_row(), 3);
  EXPECT_EQ(widget<QTabWidget>(form->tabs)->currentIndex(), 1);
  EXPECT_EQ(widget<QTabWidget>(form->tabs)->tabText(0), "Renamed");
  EXPECT_EQ(panel("StatusBar1_panel(1)")->text(), "sv_fps");
  EXPECT_EQ(form->total(), 0) << "building the window raised events";
}

TEST_F(QtFrontEnd, UserEditsReachTheModelHandlerOnce) {
  struct Edit {
    const char* what;
    std::function<void(QtFrontEnd&)> act;
    const char* event;
    std::function<bool(TestForm&)> holds;
  };
  const std::vector<Edit> edits = {
      {"typing in a text box", [](QtFrontEnd& t) { type(t.widget<QLineEdit>(t.form->name[0]), "h"); },
       "name(0)_Change", [](TestForm& f) { return f.name[0].text() == "h"; }},
      {"clicking a check box", [](QtFrontEnd& t) { t.widget<QCheckBox>(t.form->flag)->click(); }, "flag_Click",
       [](TestForm& f) { return f.flag.value() == 1; }},
      {"choosing in a drop-down list",
       [](QtFrontEnd& t) {
         auto* combo = t.widget<QComboBox>(t.form->choice);
         combo->setCurrentIndex(2);
         emit combo->activated(2);
       },
       "choice_Click", [](TestForm& f) { return f.choice.list_index() == 2; }},
      {"typing in a combo box", [](QtFrontEnd& t) { type(t.widget<QComboBox>(t.form->combo)->lineEdit(), "t"); },
       "combo_Change", [](TestForm& f) { return f.combo.text() == "t" && f.combo.list_index() == -1; }},
      {"picking in a combo box",
       [](QtFrontEnd& t) {
         auto* combo = t.widget<QComboBox>(t.form->combo);
         combo->setCurrentIndex(1);
         emit combo->activated(1);
       },
       "combo_Click", [](TestForm& f) { return f.combo.text() == "two" && f.combo.list_index() == 1; }},
      {"selecting in a list box", [](QtFrontEnd& t) { t.widget<ChoiceList>(t.form->list)->set_current_row(2); },
       "list_Click", [](TestForm& f) { return f.list.list_index() == 2; }},
      {"changing the tab", [](QtFrontEnd& t) { t.widget<QTabWidget>(t.form->tabs)->setCurrentIndex(1); },
       "tabs_Click", [](TestForm& f) { return f.tabs.tab() == 1; }},
      {"clicking an option button", [](QtFrontEnd& t) { t.widget<QRadioButton>(t.form->option[1])->click(); },
       "option(1)_Click", [](TestForm& f) { return f.option[1].value() && !f.option[0].value(); }},
      {"pressing a button", [](QtFrontEnd& t) { t.widget<QPushButton>(t.form->ok)->click(); }, "ok_Click",
       [](TestForm&) { return true; }},
      {"choosing a menu item", [](QtFrontEnd& t) { t.action("item_preset(1)")->trigger(); },
       "item_preset(1)_Click", [](TestForm&) { return true; }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    fresh();
    form->show();
    form->events.clear();
    edit.act(*this);
    EXPECT_EQ(form->events[edit.event], 1);
    EXPECT_EQ(form->total(), 1);
    EXPECT_TRUE(edit.holds(*form));
  }
}

TEST_F(QtFrontEnd, CodeChangesUpdateWidgetsWithoutRaisingHandlersAgain) {
  struct Change {
    const char* what;
    std::function<void(TestForm&)> act;
    const char* event;
    std::function<bool(QtFrontEnd&)> shown;
  };
  const std::vector<Change> changes = {
      {"text", [](TestForm& f) { f.name[0].set_text("code"); }, "name(0)_Change",
       [](QtFrontEnd& t) { return t.widget<QLineEdit>(t.form->name[0])->text() == "code"; }},
      {"check box", [](TestForm& f) { f.flag.set_value(1); }, "flag_Click",
       [](QtFrontEnd& t) { return t.widget<QCheckBox>(t.form->flag)->checkState() == Qt::Checked; }},
      {"drop-down position", [](TestForm& f) { f.choice.set_list_index(2); }, "choice_Click",
       [](QtFrontEnd& t) { return t.widget<QComboBox>(t.form->choice)->currentIndex() == 2; }},
      {"combo text", [](TestForm& f) { f.combo.set_text("two"); }, "combo_Change",
       [](QtFrontEnd& t) {
         auto* combo = t.widget<QComboBox>(t.form->combo);
         return combo->currentText() == "two" && combo->currentIndex() == 1;
       }},
      {"combo position", [](TestForm& f) { f.combo.set_list_index(0); }, "combo_Click",
       [](QtFrontEnd& t) { return t.widget<QComboBox>(t.form->combo)->currentText() == "one"; }},
      {"list position", [](TestForm& f) { f.list.set_list_index(1); }, "list_Click",
       [](QtFrontEnd& t) {
         auto* list = t.widget<ChoiceList>(t.form->list);
         return list->current_row() == 1 && list->selected(1);
       }},
      {"tab", [](TestForm& f) { f.tabs.set_tab(1); }, "tabs_Click",
       [](QtFrontEnd& t) { return t.widget<QTabWidget>(t.form->tabs)->currentIndex() == 1; }},
      {"option button", [](TestForm& f) { f.option[1].set_value(true); }, "option(1)_Click",
       [](QtFrontEnd& t) { return t.widget<QRadioButton>(t.form->option[1])->isChecked(); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    fresh();
    form->show();
    form->events.clear();
    change.act(*form);
    EXPECT_EQ(form->events[change.event], 1);
    EXPECT_EQ(form->total(), 1);
    EXPECT_TRUE(change.shown(*this));
  }
}

TEST_F(QtFrontEnd, OptionButtonsFollowTheModelGroup) {
  form->show();
  form->option[0].set_value(true);
  widget<QRadioButton>(form->option[1])->click();
  EXPECT_FALSE(widget<QRadioButton>(form->option[0])->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(form->option[1])->isChecked());
  widget<QRadioButton>(form->option[1])->click();  // clicking the set one changes nothing
  EXPECT_TRUE(form->option[1].value());
  EXPECT_TRUE(widget<QRadioButton>(form->option[1])->isChecked());
  EXPECT_EQ(form->events["option(1)_Click"], 1);
}

TEST_F(QtFrontEnd, OnlyCodeDimsACheckBox) {
  form->show();
  auto* box = widget<QCheckBox>(form->flag);
  form->flag.set_value(2);
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  const int expected[] = {1, 0, 1, 0};
  for (int value : expected) {
    box->click();
    EXPECT_EQ(form->flag.value(), value);
    EXPECT_EQ(box->checkState(), value ? Qt::Checked : Qt::Unchecked);
  }
  EXPECT_EQ(form->events["flag_Click"], 5);
}

TEST_F(QtFrontEnd, ListsShowPositionMinusOneAfterFilling) {
  form->show();
  auto* choice = widget<QComboBox>(form->choice);
  form->choice.clear();
  form->choice.add_item("p");
  form->choice.add_item("q");
  EXPECT_EQ(choice->count(), 2);
  EXPECT_EQ(choice->currentIndex(), -1);

  auto* combo = widget<QComboBox>(form->combo);
  form->combo.clear();
  form->combo.set_text("free");
  form->combo.add_item("a");
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(combo->currentText(), "free");

  form->list.set_list_index(1);
  form->list.set_list_index(-1);
  EXPECT_TRUE(widget<ChoiceList>(form->list)->selected_row() < 0);

  // A user's choice of the chosen item raises Click again.
  form->events.clear();
  for (int i = 0; i < 2; ++i) emit choice->activated(1);
  EXPECT_EQ(form->events["choice_Click"], 2);
}

TEST_F(QtFrontEnd, WidgetsCarryControlNamesAndAccessibleNames) {
  form->show();
  EXPECT_EQ(window()->objectName(), "TestForm");
  struct Name {
    const ui::Control* control;
    const char* object_name;
    const char* accessible_name;
  };
  const Name names[] = {
      {&form->name[0], "name(0)", "Name"}, {&form->flag, "flag", "Flag"},
      {&form->name_label, "name_label", "Name"}, {&form->frame, "frame", "Frame"},
      {&form->tabs.page(0), "tabs_page(0)", "First"}, {&form->ok, "ok", "OK"},
  };
  for (const Name& n : names) {
    QWidget* w = host.widget(*n.control);
    ASSERT_NE(w, nullptr) << n.object_name;
    EXPECT_EQ(w->objectName(), n.object_name);
    EXPECT_EQ(w->accessibleName(), n.accessible_name) << n.object_name;
  }
  for (const char* item : {"item_open", "item_preset(0)", "item_preset(1)", "item_help"})
    EXPECT_NE(action(item), nullptr) << item;
  EXPECT_NE(window()->findChild<QMenu*>("menu_file"), nullptr);
}

TEST_F(QtFrontEnd, MenusShowCaptionsSeparatorsAndDisabledItems) {
  form->show();
  auto* menu = window()->findChild<QMenu*>("menu_file");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "&File");
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[0]->text(), "&Open...");
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_FALSE(actions[4]->isEnabled());
  actions[4]->trigger();
  EXPECT_EQ(form->events["item_help_Click"], 0);

  test::find_menu(*form, "menu_file")->find("item_help")->enabled = true;
  form->notify_form();
  EXPECT_TRUE(action("item_help")->isEnabled());
}

// The menu bar's overflow button reads its icon when first drawn: the same images as the style's own.
TEST_F(QtFrontEnd, AMenuBarsOverflowButtonShowsTheStylesIcon) {
  form->show();
  auto* overflow = window()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(overflow, nullptr);
  ASSERT_FALSE(overflow->icon().isNull());
  auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(proxy, nullptr);
  const QIcon expected = proxy->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  for (int size : {16, 32}) {
    const QImage shown = overflow->icon().pixmap(size, size).toImage();
    EXPECT_FALSE(shown.isNull()) << size;
    EXPECT_EQ(shown, expected.pixmap(size, size).toImage()) << size;
  }
}

TEST_F(QtFrontEnd, TypedCharactersGoThroughTheKeyHandler) {
  std::vector<int> keys;
  form->name[0].on_key_press = [&keys](int& key) {
    keys.push_back(key);
    if (key == 'x') key = 0;
    if (key == 'a') key = 'b';
  };
  form->show();
  auto* edit = widget<QLineEdit>(form->name[0]);
  type(edit, "axc");
  send_key(edit, Qt::Key_Backspace, "\b");
  send_key(edit, Qt::Key_Return, "\r");
  send_key(edit, Qt::Key_Left);
  send_key(edit, Qt::Key_Delete);
  send_key(edit, Qt::Key_A, "\x01", Qt::ControlModifier);
  EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'c', 8, 13}));
  EXPECT_EQ(form->name[0].text(), "");  // "bc", Backspace, then Delete after Left took the "b"
  EXPECT_EQ(form->events["ok_Click"], 1) << "Enter presses the default button";
}

TEST_F(QtFrontEnd, TextBoxesShowPasswordLengthAndLock) {
  form->secret.set_password(true);
  form->secret.set_max_length(4);
  form->secret.set_locked(true);
  form->show();
  auto* secret = widget<QLineEdit>(form->secret);
  EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
  EXPECT_EQ(secret->maxLength(), 4);
  EXPECT_TRUE(secret->isReadOnly());
  form->secret.set_locked(false);
  EXPECT_FALSE(secret->isReadOnly());
  type(secret, "abcdef");
  EXPECT_EQ(form->secret.text(), "abcd");

  form->name[0].set_text(std::string(40000, 'x'));  // no 16-bit cap on plain boxes
  EXPECT_EQ(widget<QLineEdit>(form->name[0])->text().size(), 40000);
}

// A box that holds a file name takes and shows it as the file system's bytes; any other box
// keeps the code page.
TEST_F(QtFrontEnd, AFileNameBoxTakesAnyCharacter) {
  form->secret.set_holds_path(true);
  form->secret.set_text("\xD1\x82" "bad\xFF");
  form->show();
  auto* path_box = widget<QLineEdit>(form->secret);
  EXPECT_EQ(path_box->text(), QString::fromUtf16(u"\u0442bad\uFFFD"));
  EXPECT_EQ(form->secret.text(), "\xD1\x82" "bad\xFF") << "showing it keeps the bytes";
  path_box->clear();
  type(path_box, QString::fromUtf16(u"\u65E5\u00FC"));
  EXPECT_EQ(form->secret.text(), "\xE6\x97\xA5\xC3\xBC");
  type(widget<QLineEdit>(form->name[0]), QString::fromUtf16(u"\u65E5\u00FC"));
  EXPECT_EQ(form->name[0].text(), "?\xFC");
}

TEST_F(QtFrontEnd, ASingleLineBoxKeepsTheFirstLineOfAPaste) {
  form->name[0].set_text("ab");
  form->show();
  auto* name = widget<QLineEdit>(form->name[0]);
  auto* combo = widget<QComboBox>(form->combo)->lineEdit();
  for (const char* pasted : {"x\nquit", "x\r\nquit", "x\rquit"}) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
    name->setCursorPosition(1);
    name->paste();
    EXPECT_EQ(form->name[0].text(), "axb") << "a line break ends what the box keeps of the paste";
    EXPECT_EQ(name->text(), "axb");
    combo->clear();
    combo->paste();
    EXPECT_EQ(form->combo.text(), "x");
    form->name[0].set_text("ab");
  }
}

TEST_F(QtFrontEnd, HoverFocusAndDoubleClickReachTheirControls) {
  form->show();
  auto* frame = widget<QGroupBox>(form->frame);
  auto* label = widget<QLabel>(form->name_label);
  mouse(widget<QLineEdit>(form->name[0]), QEvent::MouseMove, {2, 2});
  mouse(label, QEvent::MouseMove, {1, 1});
  mouse(frame, QEvent::MouseMove, {frame->width() - 2, frame->height() - 2});
  mouse(widget<QTabWidget>(form->tabs)->tabBar(), QEvent::MouseMove, {3, 3});
  auto* page = widget<QScrollArea>(form->tabs.page(0))->widget();
  mouse(page, QEvent::MouseMove, {page->width() - 2, page->height() - 2});
  EXPECT_EQ(form->events["name(0)_MouseMove"], 1);
  EXPECT_EQ(form->events["name_label_MouseMove"], 1);
  EXPECT_EQ(form->events["frame_MouseMove"], 1) << "a move over a child is not the frame's";
  EXPECT_EQ(form->events["tabs_MouseMove"], 1);
  EXPECT_EQ(form->events["tabs_page(0)_MouseMove"], 1);

  for (QWidget* w : {static_cast<QWidget*>(widget<QLineEdit>(form->name[0])),
                     static_cast<QWidget*>(widget<QComboBox>(form->combo)),
                     static_cast<QWidget*>(widget<ChoiceList>(form->list))}) {
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &focus);
  }
  EXPECT_EQ(form->events["name(0)_GotFocus"], 1);
  EXPECT_EQ(form->events["combo_GotFocus"], 1);
  EXPECT_EQ(form->events["list_GotFocus"], 1);
  EXPECT_EQ(form->events["list_Click"], 0) << "focus chose an item";

  mouse(widget<QLineEdit>(form->name[0]), QEvent::MouseButtonPress, {2, 2});
  EXPECT_EQ(form->events["name(0)_Click"], 1) << "a click into a text box";

  mouse(label, QEvent::MouseButtonDblClick, {1, 1});
  mouse(widget<ChoiceList>(form->list)->viewport(), QEvent::MouseButtonDblClick, {2, 2});
  EXPECT_EQ(form->events["name_label_DblClick"], 1);
  EXPECT_EQ(form->events["list_DblClick"], 1);
}

TEST_F(QtFrontEnd, KeysAndTheCloseBoxGoToTheModel) {
  form->show();
  send_key(window(), Qt::Key_Return, "\r");
  EXPECT_EQ(form->events["ok_Click"], 1);

  QPointer<QWidget> shown = window();
  QCloseEvent close;
  QCoreApplication::sendEvent(shown, &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_EQ(form->events["cancel_Click"], 1);
  EXPECT_TRUE(form->closed());
  EXPECT_FALSE(shown->isVisible());
  EXPECT_EQ(host.window(*form), nullptr);
  flush();
  EXPECT_TRUE(shown.isNull());

  const std::function<void(QtFrontEnd&)> cancels[] = {
      [](QtFrontEnd& t) { send_key(t.window(), Qt::Key_Escape, "\x1b"); },
      [](QtFrontEnd& t) { t.widget<QPushButton>(t.form->cancel)->click(); },  // closes inside its own click
      [](QtFrontEnd& t) {  // Return presses the button that has the focus, not the default one
        auto* button = t.widget<QPushButton>(t.form->cancel);
        t.window()->activateWindow();
        QCoreApplication::processEvents();
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button);
        send_key(button, Qt::Key_Return, "\r");
      },
  };
  for (const auto& cancel : cancels) {
    fresh();
    form->show();
    cancel(*this);
    EXPECT_EQ(form->events["ok_Click"], 0);
    EXPECT_EQ(form->events["cancel_Click"], 1);
    EXPECT_TRUE(form->closed());
    flush();
  }
}

TEST_F(QtFrontEnd, WindowHasTheFormsSizeCaptionAndBars) {
  form->show();
  QWidget* w = window();
  // The client area: the given 400 x 300 less the frame sizes are given with, whatever frame the
  // window system then draws around it.
  EXPECT_EQ(w->size(), QSize(398, 279)) << "client area";
  EXPECT_EQ(w->windowTitle(), QString::fromUtf16(u"Test \u2013 Form"));
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(w->acceptDrops());

  auto* upper = w->findChild<QStatusBar*>("StatusBar2");
  auto* lower = w->findChild<QStatusBar*>("StatusBar1");
  ASSERT_TRUE(upper && lower);
  EXPECT_LT(upper->geometry().top(), lower->geometry().top());
  EXPECT_EQ(panel("StatusBar1_panel(1)")->width(), 210);
  EXPECT_EQ(panel("StatusBar1_panel(1)")->toolTip(), "CVar");
  EXPECT_EQ(panel("StatusBar2_panel(1)")->text(), "Description");
  form->bar1.set_text(2, "Integer");
  EXPECT_EQ(panel("StatusBar1_panel(2)")->text(), "Integer");

  // Places in twips.
  auto* ok = widget<QPushButton>(form->ok);
  EXPECT_EQ(ok->pos(), QPoint(200, 193));
  EXPECT_FALSE(ok->autoDefault() && !form->ok.is_default);
  EXPECT_FALSE(widget<QPushButton>(form->cancel)->autoDefault());

  TestForm dialog(host, "Dialog");
  dialog.has_close_box = false;
  host.form_created(dialog);
  dialog.show();
  EXPECT_FALSE(host.window(dialog)->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(QtFrontEnd, PlacesOnAPageCountFromItsTabControlsCorner) {
  form->tabs.set_tab(1);
  form->show();
  QCoreApplication::processEvents();
  auto* fixed = widget<QLabel>(form->fixed);
  const QPoint page_offset = widget<QScrollArea>(form->tabs.page(1))->mapTo(widget<QTabWidget>(form->tabs), QPoint());
  EXPECT_EQ(fixed->geometry(), QRect(QPoint(200, 48) - page_offset, QSize(100, 20)));
}

TEST_F(QtFrontEnd, ShowingModallyReturnsWhenTheFormIsHiddenOrClosed) {
  const std::function<void(TestForm&)> ends[] = {[](TestForm& f) { f.hide(); }, [](TestForm& f) { f.close(); }};
  for (const auto& end : ends) {
    fresh();
    Qt::WindowModality modality = Qt::NonModal;
    QTimer::singleShot(0, [&] {
      modality = window()->windowModality();
      end(*form);
    });
    form->show_modal();
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_FALSE(form->visible());
  }
  fresh();
  QTimer::singleShot(0, [&] { form->hide(); });
  form->show_modal();
  form->show();
  EXPECT_EQ(window()->windowModality(), Qt::NonModal);
}

TEST_F(QtFrontEnd, MessageBoxShowsTheMessageAndReturnsTheAnswer) {
  using B = QMessageBox;
  struct Case {
    ui::Icon icon;
    ui::Buttons buttons;
    int default_button;
    B::Icon shown_icon;
    B::StandardButtons shown_buttons;
    B::StandardButton shown_default;
    B::StandardButton press;
    ui::Answer answer;
  };
  const Case cases[] = {
      {ui::Icon::Information, ui::Buttons::Ok, 1, B::Information, B::Ok, B::Ok, B::Ok, ui::Answer::Ok},
      {ui::Icon::Critical, ui::Buttons::OkCancel, 2, B::Critical, B::Ok | B::Cancel, B::Cancel, B::Cancel,
       ui::Answer::Cancel},
      {ui::Icon::Question, ui::Buttons::YesNo, 1, B::Question, B::Yes | B::No, B::Yes, B::No, ui::Answer::No},
      {ui::Icon::Exclamation, ui::Buttons::YesNoCancel, 2, B::Warning, B::Yes | B::No | B::Cancel, B::No, B::Yes,
       ui::Answer::Yes},
      {ui::Icon::None, ui::Buttons::YesNoCancel, 3, B::NoIcon, B::Yes | B::No | B::Cancel, B::Cancel, B::Cancel,
       ui::Answer::Cancel},
  };
  for (const Case& c : cases) {
    QMessageBox* seen = nullptr;
    B::Icon icon = B::NoIcon;
    B::StandardButtons buttons;
    B::StandardButton default_button = B::NoButton;
    QString title, text;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) seen = box;
      ASSERT_NE(seen, nullptr);
      icon = seen->icon();
      buttons = seen->standardButtons();
      default_button = seen->standardButton(seen->defaultButton());
      title = seen->windowTitle();
      text = seen->text();
      seen->button(c.press)->click();
    });
    ui::Message message{"First\r\nSecond \x80", "Title \xE9", c.icon, c.buttons, c.default_button};
    if (&c == &cases[4]) {  // the same texts in UTF-8, as a message naming a path has them
      message = {"First\r\nSecond \xE2\x82\xAC", "Title \xC3\xA9", c.icon, c.buttons, c.default_button};
      message.utf8 = true;
    }
    const ui::Answer answer = host.message_box(message);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(icon, c.shown_icon);
    EXPECT_EQ(buttons, c.shown_buttons);
    EXPECT_EQ(default_button, c.shown_default);
    EXPECT_EQ(title, QString::fromUtf16(u"Title \u00E9"));
    EXPECT_EQ(text, QString::fromUtf16(u"First\nSecond \u20AC"));
  }
}

TEST_F(QtFrontEnd, DroppedLocalFilesReachTheForm) {
  form->show();
  auto drop = [&](const QList<QUrl>& urls, QWidget* target) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    return enter.isAccepted();
  };
  EXPECT_FALSE(drop({QUrl("https://example.org/a.cfg")}, window()));
  EXPECT_TRUE(form->drops.empty());
  const QString path = QString::fromUtf16(u"/tmp/caf\u00E9 \u0442\u0435\u0441\u0442.cfg");
  EXPECT_TRUE(drop({QUrl("https://example.org/a.cfg"), QUrl::fromLocalFile(path), QUrl::fromLocalFile("/tmp/b.cfg")},
                   window()));
  EXPECT_TRUE(drop({QUrl::fromLocalFile("/tmp/c.cfg")}, widget<QLineEdit>(form->name[0])));
  EXPECT_TRUE(drop({QUrl("file://localhost/home/user/x.cfg")}, window()));
  EXPECT_FALSE(drop({QUrl("file://server/share/x.cfg")}, window()));
  ASSERT_EQ(form->drops.size(), 3u);
  EXPECT_EQ(form->drops[0], (std::vector<std::string>{"/tmp/caf\xC3\xA9 \xD1\x82\xD0\xB5\xD1\x81\xD1\x82.cfg", "/tmp/b.cfg"}));
  EXPECT_EQ(form->drops[1], (std::vector<std::string>{"/tmp/c.cfg"}));
  EXPECT_EQ(form->drops[2], (std::vector<std::string>{"/home/user/x.cfg"}));
  EXPECT_EQ(form->name[0].text(), "") << "a file dropped on a text box is the form's";
}

TEST_F(QtFrontEnd, PicturesShowRegisteredImages) {
  form->show();
  auto* picture = widget<QLabel>(form->picture);
  EXPECT_TRUE(picture->pixmap().isNull());
  QImage dot(4, 3, QImage::Format_RGB32);
  dot.fill(Qt::red);
  host.register_image("dot", dot);
  EXPECT_EQ(picture->pixmap().size(), QSize(4, 3));
  form->picture.set_image("unknown");
  EXPECT_TRUE(picture->pixmap().isNull());
}

TEST_F(QtFrontEnd, ShadingSwitchesTheBaseColourOnly) {
  form->show();
  auto* edit = widget<QLineEdit>(form->name[0]);
  const QPalette standard = QApplication::palette(edit);
  form->name[0].set_back_color(ui::BackColor::ButtonFace);
  EXPECT_EQ(edit->palette().color(QPalette::Base), standard.color(QPalette::Button));
  EXPECT_TRUE(edit->isEnabled());
  form->name[0].set_back_color(ui::BackColor::Window);
  EXPECT_EQ(edit->palette().color(QPalette::Base), standard.color(QPalette::Base));
}

TEST_F(QtFrontEnd, TabsMadeAfterShowingGetPages) {
  ui::TabStrip late;
  late.setup(*form, "late");
  late.set_position(0, 0, 3000, 1500);
  form->name[0].set_text("kept");
  form->show();
  late.set_tabs({"A", "B", "C"});
  auto* tabs = widget<QTabWidget>(late);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(2), "C");
  late.set_tab(2);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(widget<QLineEdit>(form->name[0])->text(), "kept") << "the rebuilt window shows the model";
  form->close();  // the window lets go of the strip before the strip goes
}

TEST_F(QtFrontEnd, EndingTheProgramLeavesModalShowingsAndTheEventLoop) {
  bool returned = false;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] { host.end_program(); });
    form->show_modal();
    returned = true;
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(returned);
}

TEST(QtHostEnd, EndingBeforeTheEventLoopRunsEndsItAtOnce) {
  QtHost host(application());
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
  host.end_program();
  bool stopped = true;
  QTimer guard;  // ends the loop should the program end not
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stopped = false;
    QCoreApplication::exit(1);
  });
  guard.start(2000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace vh::qt
