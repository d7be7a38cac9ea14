// The renderer's placing, file-system lists, colours, units and pictures on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>

#include "qt/pictures.h"
#include "qt/qt_host.h"
#include "qt/text.h"
#include "qt/views/lists.h"
#include "qt/widgets.h"
#include "qt_support.h"
#include "ui/form.h"
#include "ui/fslists.h"
#include "windows/client_crosshair.h"
#include "support/fake_drive_table.h"

namespace vh::qt {
namespace {

namespace fs = std::filesystem;

// A form counting the events its controls raise.
class CountingForm : public ui::Form {
 public:
  using ui::Form::Form;
  // Event name to how many times it was raised since the last clear; operator[] makes a missing
  // name count as zero, so tests can read counts of events that never fired.
  std::map<std::string, int> events;
  // The handler captures this, so the form must outlive every control holding one; each call just
  // increments the count stored under the given name.
  std::function<void()> count(std::string event) {
    return [this, event] { ++events[event]; };
  }
  void count_moves() {
    // Names come from full_name(), so an indexed control counts as, for example,
    // "box(0)_MouseMove". Controls set up after this call get no handler.
    for (ui::Control* control : controls()) control->on_mouse_move = count(control->full_name() + "_MouseMove");
  }
};

// A move of the real pointer: through the window, as the platform delivers it.
void move_over(QWidget* widget, QPoint at) {
  QWidget* window = widget->window();
  // The position is mapped into the top-level window's coordinates because the event goes to the
  // window, not the widget. Qt then finds the widget under that point itself, as it would for a
  // real pointer, disabled children included.
  const QPointF local = widget->mapTo(window, at);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // Sent to the QWindow rather than the QWidget, so the widget-level routing under test runs just
  // as it does for platform input.
  QCoreApplication::sendEvent(window->windowHandle(), &move);
}

// The widget's origin in the ancestor's coordinates; this is what the placing tests compare.
QPoint offset_in(QWidget* widget, QWidget* ancestor) { return widget->mapTo(ancestor, QPoint(0, 0)); }

// ---------------------------------------------------------------------------------------------
// Tab pages place their children from the tab control's corner, tab row included.

class TabsForm : public CountingForm {
 public:
  // Sizes and positions are in form units; the expectations below read 15 units to a pixel, so
  // 7200 by 5400 is 480 by 360 pixels.
  explicit TabsForm(ui::Host& host) : CountingForm(host, "TabsForm") {
    set_size(7200, 5400);
    tabs.setup(*this, "tabs");
    tabs.set_position(120, 120, 6900, 4500);
    tabs.set_tabs({"One", "Two"});
    near.setup(*this, "near", -1, &tabs.page(0));
    near.set_position(240, 600, 1500, 285);
    far.setup(*this, "far", -1, &tabs.page(0));  // its corner on the tab control's corner
    // 6900 - 1500 = 5400 and 4500 - 285 = 4215 put the box's bottom-right corner on the tab
    // control's own corner, not the page's, which shows whether the tab row is counted.
    far.set_position(6900 - 1500, 4500 - 285, 1500, 285);
    inner.setup(*this, "inner", -1, &tabs.page(1));
    inner.set_position(240, 480, 6300, 3600);
    inner.set_tabs({"A", "B"});
    deep.setup(*this, "deep", -1, &inner.page(0));
    deep.set_position(300, 720, 1500, 285);
  }
  ui::TabStrip tabs, inner;
  ui::TextBox near, far, deep;
};

class TabPositions : public testing::Test {
 public:
  // Members are built in declaration order, so the host exists before the form that is given a
  // reference to it.
  QtHost host{application()};
  TabsForm form{host};
  void SetUp() override {
    // The host is told about the form before show(), so it can make the widgets before the form is
    // shown; settle() then lets layout finish.
    host.form_created(form);
    form.show();
    settle();
  }
  QWidget* widget(const ui::Control& control) { return host.widget(control); }
};

TEST_F(TabPositions, PositionsCountFromTheTabControlsCorner) {
  auto* tabs = qobject_cast<QTabWidget*>(widget(form.tabs));
  ASSERT_NE(tabs, nullptr);
  // 240 / 15 = 16 and 600 / 15 = 40: the child sits that far from the tab widget's corner, tab row
  // included, not from the page below the row.
  EXPECT_EQ(offset_in(widget(form.near), tabs), QPoint(16, 40));
  // (6900 - 1500) / 15 = 360 and (4500 - 285) / 15 = 281.
  EXPECT_EQ(offset_in(widget(form.far), tabs), QPoint(360, 281));

  // The second page must be shown before its nested strip has its final geometry, hence set_tab
  // and settle first.
  form.tabs.set_tab(1);
  settle();
  auto* inner = qobject_cast<QTabWidget*>(widget(form.inner));
  ASSERT_NE(inner, nullptr);
  // 240 / 15 = 16 and 480 / 15 = 32.
  EXPECT_EQ(offset_in(inner, tabs), QPoint(16, 32));
  // 300 / 15 = 20 and 720 / 15 = 48, measured from the inner QTabWidget.
  EXPECT_EQ(offset_in(widget(form.deep), inner), QPoint(20, 48)) << "the inner strip counts from its own corner";
}

TEST_F(TabPositions, PagesWhoseControlsFitTheTabControlHaveNoScrollBars) {
  // Both pages are checked in turn, each while current, because a hidden page's scroll bars report
  // themselves hidden anyway.
  for (int tab = 0; tab < 2; ++tab) {
    form.tabs.set_tab(tab);
    settle();
    auto* page = qobject_cast<QScrollArea*>(widget(form.tabs.page(tab)));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible()) << tab;
    EXPECT_FALSE(page->verticalScrollBar()->isVisible()) << tab;
  }
  // The nested page stays current after the loop leaves tab 1 showing, so its scroll bar can be
  // read without switching.
  auto* inner_page = qobject_cast<QScrollArea*>(widget(form.inner.page(0)));
  ASSERT_NE(inner_page, nullptr);
  EXPECT_FALSE(inner_page->verticalScrollBar()->isVisible());
}

TEST(WindowSize, GrowsWhereItsFixedControlsReachUnderTheStatusBars) {
  QtHost host(application());
  CountingForm form(host, "Tall");
  // 6000 by 3000 units is 400 by 200 pixels; the tab strip's 5700 by 2700 is 380 by 180 and would
  // reach under the two status bars unless the window grows downward.
  form.set_size(6000, 3000);
  ui::TabStrip tabs;
  tabs.setup(form, "tabs");
  tabs.set_position(120, 120, 5700, 2700);
  tabs.set_tabs({"One"});
  ui::StatusBar lower("StatusBar1"), upper("StatusBar2");
  // upper is added first and so sits above lower; its widget is the one named "StatusBar2" that is
  // looked up below.
  form.add_status_bar(upper);
  form.add_status_bar(lower);
  upper.set_panels({{"Description", "", 0}});
  lower.set_panels({{"Variable", "", 3000}});
  form.add_menu("menu_file", "&File").add("item_exit", "E&xit");
  host.form_created(form);
  form.show();
  settle();
  QWidget* window = host.window(form);
  QWidget* strip = host.widget(tabs);
  // Only the height may grow; the width stays the 400 pixels that was given.
  EXPECT_LE(window->width(), 400) << "wide enough as given";
  EXPECT_EQ(strip->geometry().size(), QSize(380, 180));
  const QRect shown(strip->mapTo(window, QPoint(0, 0)), strip->size());
  QWidget* bar = window->findChild<QStatusBar*>("StatusBar2");
  // The strip's last pixel row must lie above the top of the upper status bar.
  EXPECT_LT(shown.bottom(), bar->mapTo(window, QPoint(0, 0)).y()) << "the status bars cover none of it";
  form.close();
}

// ---------------------------------------------------------------------------------------------
// A move over a disabled control is that control's.

class HoverForm : public CountingForm {
 public:
  explicit HoverForm(ui::Host& host) : CountingForm(host, "HoverForm") {
    set_size(6000, 4500);
    frame.setup(*this, "frame");
    frame.set_caption("Frame");
    frame.set_position(120, 120, 3000, 2000);
    boxes[0].setup(*this, "box", 0, &frame);
    boxes[0].set_position(240, 360, 1500, 285);
    boxes[1].setup(*this, "box", 1, &frame);
    boxes[1].set_position(240, 900, 1500, 285);
    flag.setup(*this, "flag");
    flag.set_caption("Flag");
    flag.set_position(3600, 240, 1500, 255);
    tabs.setup(*this, "tabs");
    tabs.set_position(120, 2400, 5500, 1500);
    tabs.set_tabs({"Page"});
    paged.setup(*this, "paged", -1, &tabs.page(0));
    paged.set_position(240, 600, 1500, 285);
    count_moves();
  }
  ui::Frame frame;
  std::array<ui::TextBox, 2> boxes;
  ui::CheckBox flag;
  ui::TabStrip tabs;
  ui::TextBox paged;
};

// Each case checks that a move over a control, enabled or not, raises exactly its own event,
// whatever container holds it.
TEST(DisabledHover, AMoveOverADisabledControlIsRaisedForItOnce) {
  QtHost host(application());
  HoverForm form(host);
  host.form_created(form);
  // Disabled after form_created, so the widgets exist and the change goes through the host to
  // them.
  form.boxes[0].set_enabled(false);
  form.flag.set_enabled(false);
  form.paged.set_enabled(false);
  form.show();
  settle();
  struct Case {
    const ui::Control* control;
    const char* event;
  };
  const Case cases[] = {
      {&form.boxes[0], "box(0)_MouseMove"},  // inside a frame
      {&form.boxes[1], "box(1)_MouseMove"},  // enabled, inside the same frame
      {&form.flag, "flag_MouseMove"},        // on the window itself
      {&form.paged, "paged_MouseMove"},      // on a tab page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Cleared per case so the size check below sees only this move.
    form.events.clear();
    QWidget* w = host.widget(*c.control);
    ASSERT_NE(w, nullptr);
    move_over(w, w->rect().center());
    EXPECT_EQ(form.events[c.event], 1);
    // A second entry would mean a frame, tab page or the form also counted the move.
    EXPECT_EQ(form.events.size(), 1u) << "the containers saw a move over a child";
  }
  // Qt may hand the move on to the container alone.
  QWidget* frame = host.widget(form.frame);
  form.events.clear();
  QWidget* disabled = host.widget(form.boxes[0]);
  // The centre of the disabled box, given in the frame's coordinates, as the frame itself would
  // receive it.
  const QPoint at = disabled->mapTo(frame, disabled->rect().center());
  QMouseEvent handed_on(QEvent::MouseMove, QPointF(at), frame->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
  handed_on.setTimestamp(7);
  // Sent straight to the frame, skipping the window, so only the container's own handling can pass
  // the move to the child under it.
  QCoreApplication::sendEvent(frame, &handed_on);
  // Only the disabled box may be credited; the frame must not also raise its own event for this
  // point.
  EXPECT_EQ(form.events, (std::map<std::string, int>{{"box(0)_MouseMove", 1}}));

  // The frame is tried both enabled and disabled, since a disabled container may route moves
  // differently.
  for (bool frame_enabled : {true, false}) {
    SCOPED_TRACE(frame_enabled ? "enabled frame" : "disabled frame");
    form.frame.set_enabled(frame_enabled);
    form.events.clear();
    // 3 pixels in from the frame's lower right, clear of both boxes, which end well before it.
    move_over(frame, {frame->width() - 3, frame->height() - 3});
    EXPECT_EQ(form.events["frame_MouseMove"], 1) << "its empty area is the frame's";
    QWidget* box = host.widget(form.boxes[1]);
    move_over(box, {5, 5});
    EXPECT_EQ(form.events["box(1)_MouseMove"], 1);
    // One event for the frame's empty area and one for the enabled box, nothing else.
    EXPECT_EQ(form.events.size(), 2u);
  }
}

// ---------------------------------------------------------------------------------------------
// Drive, folder and file lists.

class ListsForm : public CountingForm {
 public:
  ListsForm(ui::Host& host, const platform::DriveTable& table) : CountingForm(host, "ListsForm") {
    set_size(6000, 6000);
    drive.setup(*this, "drive");
    drive.set_position(120, 120, 3000, 315);
    dir.setup(*this, "dir");
    dir.set_position(120, 600, 3000, 2400);
    file.setup(*this, "file");
    file.set_position(3300, 600, 2400, 2400);
    go.setup(*this, "go");
    go.set_caption("Go");
    go.is_default = true;
    go.set_position(120, 3200, 1200, 375);
    drive.set_drive_table(table);
    drive.on_change = count("drive_Change");
    // The file list follows the folder list, so a new folder also changes which files are shown.
    dir.on_change = [this] {
      ++events["dir_Change"];
      file.set_path(dir.path());
    };
    file.on_click = count("file_Click");
    file.on_dbl_click = count("file_DblClick");
    go.on_click = count("go_Click");
  }
  ui::DriveList drive;
  ui::FolderList dir;
  ui::FileList file;
  ui::Button go;
};

class FileSystemLists : public testing::Test {
 public:
  // The process id in the name keeps test runs that share one temporary directory apart.
  fs::path root = fs::temp_directory_path() / ("vh_qt_lists_" + std::to_string(::getpid()));
  platform::FakeDriveTable table;
  QtHost host{application()};
  // Held by pointer so TearDown can destroy the form, and its widgets, before the directory it
  // lists is removed.
  std::unique_ptr<ListsForm> form;

  void SetUp() override {
    fs::create_directories(root / "alpha" / "inner");
    fs::create_directories(root / "beta");
    // Three files at the root, of which two match "*.cfg", and one more inside alpha.
    for (const char* name : {"a.cfg", "b.cfg", "notes.txt", "alpha/c.cfg"}) std::ofstream(root / name) << "x";
    table.add("/", "Root disk");
    // Index 0 is "/" and index 1 is the temporary root; the tests rely on this order.
    table.add(root.string(), "Temp disk");
    form = std::make_unique<ListsForm>(host, table);
    host.form_created(*form);
    // The pattern is set before the path so the first listing is already filtered.
    form->file.set_pattern("*.cfg");
    ASSERT_TRUE(form->dir.set_path(root.string()));
    form->drive.set_drive(root.string());
    form->show();
    settle();
    // Setting up raised events; clearing makes each test count only its own.
    form->events.clear();
  }
  void TearDown() override {
    form.reset();
    settle();
    // Only after the form is gone; remove_all takes the whole tree, including folders the tests
    // created.
    fs::remove_all(root);
  }

  QComboBox* drives() { return qobject_cast<QComboBox*>(host.widget(form->drive)); }
  QListWidget* folders() { return qobject_cast<QListWidget*>(host.widget(form->dir)); }
  ChoiceList* files() { return qobject_cast<ChoiceList*>(host.widget(form->file)); }
  QStringList texts(const QAbstractItemView* list) {
    QStringList out;
    // Reads through the model, so it works for any item view, including ChoiceList.
    for (int i = 0; i < list->model()->rowCount(); ++i) out << list->model()->index(i, 0).data().toString();
    return out;
  }
  int entry_row(const std::string& caption) {
    // -1 when no entry has that caption.
    return static_cast<int>(texts(folders()).indexOf(QString::fromStdString(caption)));
  }
  void double_click(QAbstractItemView* list, int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // The same press, release, double-click, release order the platform delivers, sent to the
    // viewport, where item views take mouse input.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      // Release events carry no held buttons; the others carry the left button.
      QMouseEvent event(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                        Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(list->viewport(), &event);
    }
  }
};

TEST_F(FileSystemLists, ShowTheModelsDrivesFoldersAndFiles) {
  ASSERT_TRUE(drives() && folders() && files());
  EXPECT_FALSE(drives()->isEditable());
  ASSERT_EQ(drives()->count(), 2);
  EXPECT_EQ(drives()->itemText(0), "Root disk");
  // The temporary root was chosen in SetUp.
  EXPECT_EQ(drives()->currentIndex(), 1);

  const auto& entries = form->dir.entries();
  ASSERT_EQ(folders()->count(), static_cast<int>(entries.size()));
  // The current folder's entry is captioned with its last path part only.
  const int here = entry_row(root.filename().string());
  ASSERT_GE(here, 0);
  EXPECT_TRUE(folders()->item(here)->isSelected()) << "the current folder is highlighted";
  for (int i = 0; i < folders()->count(); ++i) {
    EXPECT_EQ(folders()->item(i)->text().toStdString(), entries[static_cast<size_t>(i)].caption);
    EXPECT_EQ(folders()->item(i)->data(IndentDelegate::kDepthRole).toInt(), entries[static_cast<size_t>(i)].depth);
  }
  // The current folder comes before its subfolder alpha in the list.
  EXPECT_LT(here, entry_row("alpha"));
  EXPECT_EQ(texts(files()), QStringList({"a.cfg", "b.cfg"}));
  // Nothing is chosen in the file list until the user or code picks a row.
  EXPECT_TRUE(files()->selected_row() < 0);
}

TEST_F(FileSystemLists, UserActionsGoThroughTheModel) {
  struct Action {
    const char* what;
    std::function<void(FileSystemLists&)> act;
    std::map<std::string, int> events;
    std::function<bool(FileSystemLists&)> holds;
  };
  // Each action lists the events it must raise, exactly, and a check on the state afterwards.
  const std::vector<Action> actions = {
      {"picking a drive",
       [](FileSystemLists& t) {
         t.drives()->setCurrentIndex(0);
         // setCurrentIndex raises no activated signal, so the user's pick is completed by emitting
         // it.
         emit t.drives()->activated(0);
       },
       {{"drive_Change", 1}}, [](FileSystemLists& t) { return t.form->drive.drive() == "/"; }},
      {"picking the drive already chosen",
       [](FileSystemLists& t) { emit t.drives()->activated(1); }, {},
       [](FileSystemLists& t) { return t.drives()->currentIndex() == 1; }},
      {"double-clicking a folder",
       [](FileSystemLists& t) { t.double_click(t.folders(), t.entry_row("alpha")); },
       {{"dir_Change", 1}},
       [](FileSystemLists& t) {
         // Opening alpha selects it, lists its child inner, and narrows the file list to the cfg
         // file inside it.
         return t.form->dir.path() == (t.root / "alpha").string() &&
                t.folders()->item(t.entry_row("alpha"))->isSelected() && t.entry_row("inner") >= 0 &&
                t.texts(t.files()) == QStringList({"c.cfg"});
       }},
      {"Enter on a folder",
       [](FileSystemLists& t) {
         t.folders()->setCurrentRow(t.entry_row("beta"));
         // A Return key with "\r" as its text, as a real keyboard would send it.
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
         QCoreApplication::sendEvent(t.folders(), &enter);
       },
       {{"dir_Change", 1}}, [](FileSystemLists& t) { return t.form->dir.path() == (t.root / "beta").string(); }},
      {"a single click on a folder opens nothing",
       [](FileSystemLists& t) { t.folders()->setCurrentRow(t.entry_row("beta")); }, {},
       [](FileSystemLists& t) { return t.form->dir.path() == t.root.string(); }},
      {"choosing a file", [](FileSystemLists& t) { t.files()->set_current_row(1); }, {{"file_Click", 1}},
       [](FileSystemLists& t) { return t.form->file.filename() == "b.cfg"; }},
      {"double-clicking a file", [](FileSystemLists& t) { t.double_click(t.files(), 0); },
       {{"file_Click", 1}, {"file_DblClick", 1}}, [](FileSystemLists& t) { return t.form->file.list_index() == 0; }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.what);
    // Each action starts from a new directory tree and a new form, so no action sees another's
    // changes.
    TearDown();
    SetUp();
    action.act(*this);
    settle();
    EXPECT_EQ(form->events, action.events);
    EXPECT_TRUE(action.holds(*this));
  }
}

// Names are shown decoded as UTF-8; one that is not UTF-8 shows U+FFFD and is still reached.
TEST_F(FileSystemLists, NamesOfAnyKindAreShownDecodedAndReached) {
  // One name is valid multi-byte UTF-8; the other ends in a byte that is not UTF-8.
  const std::string cyrillic = "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82", invalid = "bad\xFF";
  for (const std::string& name : {cyrillic, invalid}) {
    fs::create_directories(root / name);
    std::ofstream(root / name / (name + ".cfg")) << "x";
  }
  // The folders were made after the list was read, so it must read them again.
  form->dir.refresh();
  settle();
  for (const std::string& name : {cyrillic, invalid}) {
    SCOPED_TRACE(name);
    // Each pass starts at root, since the previous one left the list inside a subfolder.
    ASSERT_TRUE(form->dir.set_path(root.string()));
    settle();
    // Found by the decoded caption that from_path gives, not by the raw bytes.
    const int row = static_cast<int>(texts(folders()).indexOf(from_path(name)));
    ASSERT_GE(row, 0);
    double_click(folders(), row);
    settle();
    // The path reached keeps the original bytes even where the caption had to replace one.
    EXPECT_EQ(form->dir.path(), (root / name).string());
    EXPECT_EQ(texts(files()), QStringList({from_path(name + ".cfg")}));
  }
  // The byte that is not UTF-8 decodes to a single replacement character.
  EXPECT_EQ(from_path(invalid), QString::fromUtf16(u"bad\uFFFD"));
}

// No settle() in between: each change shows in the widgets as soon as the call returns.
TEST_F(FileSystemLists, CodeChangesReachTheWidgets) {
  form->file.set_pattern("*.txt");
  EXPECT_EQ(texts(files()), QStringList({"notes.txt"}));
  // The only file now, notes.txt, is at row 0.
  form->file.set_list_index(0);
  EXPECT_TRUE(files()->selected(0));
  ASSERT_TRUE(form->dir.set_path((root / "beta").string()));
  EXPECT_TRUE(folders()->item(entry_row("beta"))->isSelected());
  // Once in beta, its sibling alpha is no longer listed.
  EXPECT_EQ(entry_row("alpha"), -1);
  form->drive.set_drive("/");
  EXPECT_EQ(drives()->currentIndex(), 0);
  // Changes made by code raise the same events as the user's, one each here.
  EXPECT_EQ(form->events, (std::map<std::string, int>{{"file_Click", 1}, {"dir_Change", 1}, {"drive_Change", 1}}));
}

// ---------------------------------------------------------------------------------------------
// Alignment, text colour, labels and status panels.

class LookForm : public CountingForm {
 public:
  explicit LookForm(ui::Host& host) : CountingForm(host, "LookForm") {
    set_size(6000, 4500);
    frame.setup(*this, "frame");
    frame.set_position(120, 120, 5000, 2500);
    rate_label.setup(*this, "rate_label", -1, &frame);
    rate_label.set_caption("Rate");
    rate_label.set_position(120, 330, 900, 255);
    rate.setup(*this, "rate", -1, &frame);
    // The text box is tied to its label.
    rate.set_label(&rate_label);
    rate.set_position(1080, 300, 900, 285);
    title.setup(*this, "title");
    title.set_caption("Title");
    title.set_position(120, 2800, 3000, 255);
    add_status_bar(bar);
    bar.set_panels({{"One", "first", 1500}});
  }
  ui::Frame frame;
  ui::Label rate_label, title;
  ui::TextBox rate;
  ui::StatusBar bar{"StatusBar1"};
};

class Look : public testing::Test {
 public:
  QtHost host{application()};
  LookForm form{host};
  void SetUp() override {
    host.form_created(form);
    form.show();
    settle();
  }
  // Null if the host made a widget of another type for that control.
  template <class W>
  W* widget(const ui::Control& control) {
    return qobject_cast<W*>(host.widget(control));
  }
};

TEST_F(Look, AlignmentAndTextColourFollowTheModel) {
  auto* label = widget<QLabel>(form.title);
  auto* box = widget<QLineEdit>(form.rate);
  ASSERT_TRUE(label && box);
  const struct {
    ui::Align align;
    Qt::Alignment shown;
  } aligns[] = {{ui::Align::Right, Qt::AlignRight}, {ui::Align::Center, Qt::AlignHCenter}, {ui::Align::Left, Qt::AlignLeft}};
  for (const auto& a : aligns) {
    form.title.set_alignment(a.align);
    form.rate.set_alignment(a.align);
    // Only the horizontal bits are compared; vertical alignment may be set as well.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, a.shown);
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, a.shown);
  }

  // Taken before any colour change, as the reference for the standard and disabled colours.
  const QPalette standard = QApplication::palette(label);
  form.title.set_fore_color(ui::ForeColor::GrayText);
  form.rate.set_fore_color(ui::ForeColor::GrayText);
  // Grey text takes the palette's disabled colour while the widget stays enabled.
  EXPECT_EQ(label->palette().color(QPalette::WindowText), standard.color(QPalette::Disabled, QPalette::WindowText));
  EXPECT_EQ(box->palette().color(QPalette::Text), standard.color(QPalette::Disabled, QPalette::Text));
  EXPECT_TRUE(label->isEnabled() && box->isEnabled());
  form.rate.set_back_color(ui::BackColor::ButtonFace);
  // Setting a back colour must not reset the grey text colour set before it.
  EXPECT_EQ(box->palette().color(QPalette::Text), standard.color(QPalette::Disabled, QPalette::Text)) << "shading kept it";
  form.title.set_fore_color(ui::ForeColor::WindowText);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), standard.color(QPalette::WindowText));
  EXPECT_FALSE(label->autoFillBackground()) << "labels are transparent";
}

TEST_F(Look, NewPanelsReachTheStatusBar) {
  QWidget* window = host.window(form);
  // Panels are replaced by code after the form is shown.
  form.bar.set_panels({{"Variable", "CVar", 3000}, {"Type", "Data Type", 1200}});
  // Panel widgets are named after the bar, numbered from 1.
  auto* first = window->findChild<QLabel*>("StatusBar1_panel(1)");
  auto* second = window->findChild<QLabel*>("StatusBar1_panel(2)");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text(), "Variable");
  // 3000 / 15 = 200 pixels.
  EXPECT_EQ(first->width(), 200);
  // The second value of a panel is shown as its tool tip.
  EXPECT_EQ(second->toolTip(), "Data Type");
}

// ---------------------------------------------------------------------------------------------
// Pictures.

TEST(Pictures, EveryCrosshairHasItsOwnPreviewAndTheProgramItsIcon) {
  QtHost host(application());
  std::vector<QImage> shown;
  for (int k = 0; k < kCrosshairCount; ++k) {
    SCOPED_TRACE(k);
    const QImage* image = host.image(crosshair_image(k));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(100, 90));
    QImage blank(image->size(), image->format());
    // A picture filled with its own corner pixel; the crosshair must differ from that
    // single-colour picture.
    blank.fill(image->pixel(0, 0));
    EXPECT_NE(*image, blank) << "a drawing for " << kCrosshairPaths[static_cast<size_t>(k)];
    // Each picture is compared with every one before it, so any two alike fail.
    for (const QImage& other : shown) EXPECT_NE(*image, other) << "two crosshairs look alike";
    shown.push_back(*image);
  }
  const QImage* icon = host.image("program_icon");
  ASSERT_NE(icon, nullptr);
  // The program icon is checked for size only.
  EXPECT_EQ(icon->size(), QSize(48, 48));
}

}  // namespace
}  // namespace vh::qt
