// What assistive technology (screen readers, on-screen keyboards, test robots) sees of the windows
// through Qt's accessibility interfaces, and what it does through them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "platform/drives.h"
#include "support/fake_drive_table.h"
#include "qt/qt_host.h"
#include "qt/text.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "qt_support.h"
#include "support/dialog_fixture.h"
#include "ui/form.h"
#include "ui/layout_rows.h"
#include "windows/about.h"
#include "windows/bob.h"
#include "windows/gtr_window.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/q4max_window.h"
#include "windows/ra4_window.h"
#include "windows/xbattle_window.h"

namespace vh::qt {
namespace {

namespace fs = std::filesystem;
using namespace Qt::StringLiterals;

QAccessibleInterface* iface(QObject* object) { return object ? QAccessible::queryAccessibleInterface(object) : nullptr; }

// Every interface below the window's, depth first.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
  if (!node) return;
  out.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) collect(node->child(i), out);
}

// Whether the user could reach the control: it and every container above it are visible.
bool shown(const ui::Control& control) {
  for (const ui::Control* c = &control; c; c = c->parent())
    if (!c->visible()) return false;
  return true;
}

// What the control holds, as assistive technology could read it as its value.
QString model_value(const ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::TextBox: return from_cp1252(static_cast<const ui::TextBox&>(c).text());
    case ui::Kind::ComboBox: return from_cp1252(static_cast<const ui::ComboBox&>(c).text());
    case ui::Kind::DropDown:
    case ui::Kind::ListBox:
    case ui::Kind::FileList: {
      const auto& list = static_cast<const ui::ItemList&>(c);
      return from_cp1252(list.item(list.list_index()));
    }
    default: return {};
  }
}

// A running program on the Qt front end, its registry naming an install folder under tmp.
class Program : public testing::Test {
 public:
  QtHost host{application()};
  std::string tmp;
  std::string install;
  platform::FakeDriveTable drives;
  std::unique_ptr<App> app;

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qt-access-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    tmp = fs::canonical(pattern).string();
    install = test::make_install_folder(tmp);
    drives.add("/", "/");
    drives.add(tmp, "temp");
    app = std::make_unique<App>(host, Environment{&drives, tmp + "/wine"});
    app->start();
    settle();
  }
  void TearDown() override {
    app.reset();
    settle();
    fs::remove_all(tmp);
  }

  QAccessibleInterface* of(const ui::Control& control) { return iface(host.widget(control)); }
  void act_on(const ui::Control& control, const QString& action) {
    QAccessibleInterface* node = of(control);
    ASSERT_NE(node, nullptr) << control.full_name();
    ASSERT_NE(node->actionInterface(), nullptr) << control.full_name();
    node->actionInterface()->doAction(action);
  }
  std::vector<SettingsWindow*> settings_windows() {
    return {&app->main(), &app->server(), &app->q4max(), &app->xbattle(), &app->gtr(), &app->ra4()};
  }
};

// ---------------------------------------------------------------------------------------------
// Names

TEST_F(Program, EveryControlThatTakesTheFocusHasTheNameASightedUserReads) {
  std::vector<ui::Form*> forms;
  for (SettingsWindow* w : settings_windows()) forms.push_back(w);
  forms.insert(forms.end(), {&app->bob(), &app->about(), &app->export_c(), &app->export_s(), &app->import_dialog(),
                             &app->mapcycle(), &app->pb_config(), &app->mode_cfg()});
  int total = 0;
  for (ui::Form* form : forms) {
    int checked = 0;
    form->show();
    settle();
    std::map<QString, std::string> named;  // a name, the first control of the window given it
    for (const ui::Control* control : form->controls()) {
      QWidget* widget = host.widget(*control);
      if (!widget || widget->focusPolicy() == Qt::NoFocus || !shown(*control)) continue;
      QAccessibleInterface* node = iface(widget);
      ASSERT_NE(node, nullptr);
      const QString name = node->text(QAccessible::Name);
      const std::string where = form->name() + " " + control->full_name();
      EXPECT_FALSE(name.isEmpty()) << where;
      // One name, one control of the window, whatever page it stands on.
      if (auto [first, fresh] = named.emplace(name, control->full_name()); !fresh)
        ADD_FAILURE() << where << " is named \"" << name.toStdString() << "\" as " << first->second << " is";
      const QString value = model_value(*control);
      if (!value.isEmpty()) EXPECT_NE(name.toStdString(), value.toStdString()) << where << " is named after its value";
      ++checked;
    }
    EXPECT_GT(checked, 0) << form->name();
    total += checked;
    form->hide();
  }
  EXPECT_GT(total, 900);  // and the walk reached the controls of every window and dialog

  // The controls no caption or label of their own names.
  struct Name {
    ui::Form* form;
    const char* control;
    int index;
    const char* name;
  };
  const Name names[] = {
      {&app->main(), "input_cmbb", 0, "Smooth Mouse"},
      {&app->main(), "graphics_rendering_mode", -1, "Resolution"},
      {&app->main(), "game_tb", 3, "Gun Pitch"},
      {&app->main(), "game_tb", 4, "Gun Roll"},
      {&app->main(), "game_tb", 8, "Gun Offset Z"},
      {&app->main(), "graphics_rendering_custwidth", -1, "Custom Width"},
      {&app->main(), "graphics_rendering_custheight", -1, "Custom Height"},
      {&app->main(), "graphics_image_downsizebumplimit", -1, "Downsize Bump Maps Limit"},
      {&app->main(), "binds_key", -1, "Key"},
      {&app->main(), "binds_commands_preset2", -1, "Command"},
      {&app->main(), "binds_command", -1, "Binds Command"},
      {&app->main(), "binds_list", -1, "Binds"},
      {&app->main(), "uv_list", -1, "User-Defined Variables"},
      {&app->q4max(), "binds_command", -1, "Q4MAX Binds Command"},
      {&app->server(), "map_customcvars", 1, "CVar 2"},
      {&app->server(), "map_customvalues", 4, "Value 5"},
      {&app->server(), "map_list2", -1, "Repetitions"},
      {&app->server(), "vote_flags", 7, "Time Limit Vote Disallowed"},
      {&app->server(), "map_timelimit", -1, "Map Time Limit"},
      {&app->xbattle(), "game_weaponcfg_fov", 4, "Grenade Launcher FOV"},
      {&app->gtr(), "game_weaponcfg_sens", 9, "Dark Matter Gun Sens"},
      {&app->export_c(), "config_filename", -1, "Config Filename:"},
      {&app->export_c(), "execcfgfile", -1, "Exec Base Cfg File"},
      {&app->import_dialog(), "config_filename", -1, "Config Filename"},
      {&app->import_dialog(), "file", -1, "File"},
      // Fields sharing a label or under a frame's caption alone, controls captioned as another.
      {&app->main(), "game_tb", 5, "Gun Yaw"},
      {&app->main(), "game_tb", 6, "Gun Offset X"},
      {&app->main(), "game_tb", 7, "Gun Offset Y"},
      {&app->main(), "graphics_image_downsizelimit", -1, "Downsize Normal Maps Limit"},
      {&app->main(), "graphics_image_downsizespeclimit", -1, "Downsize Specular Maps Limit"},
      {&app->main(), "connection_socks_tb", 2, "SOCKS Username"},
      {&app->main(), "connection_socks_tb", 3, "SOCKS Password"},
      {&app->main(), "connection_tb", 8, "Http Username"},
      {&app->main(), "connection_tb", 9, "Http Password"},
      {&app->main(), "connection_tb", 11, "Proxy Username"},
      {&app->main(), "connection_tb", 12, "Proxy Password"},
      {&app->main(), "binds_commands_preset", -1, "Preset Commands"},
      {&app->q4max(), "binds_commands_preset", -1, "Preset Commands"},
      {&app->xbattle(), "binds_commands_preset", -1, "Preset Commands"},
      {&app->gtr(), "binds_commands_preset", -1, "Preset Commands"},
      {&app->ra4(), "binds_commands_preset", -1, "Preset Commands"},
      {&app->server(), "map_repeat", -1, "Map Repetitions"},
      {&app->server(), "map_map", -1, "Map Name"},
      {&app->server(), "map_maps2", -1, "Map Settings Maps"},
      {&app->server(), "map_templist", -1, "Map Settings List"},
      {&app->server(), "pb_ssxpct", -1, "Ss % X"},
      {&app->server(), "pb_ssypct", -1, "Ss % Y"},
      {&app->server(), "pb_stuff_tb", 0, "Restrict to Value"},
      {&app->server(), "pb_stuff_add", 2, "Add Lock Name"},
      {&app->server(), "pb_stuff_delete", 2, "Delete Lock Name"},
      {&app->server(), "pb_stuff_add", 3, "Add Bad Name"},
      {&app->server(), "pb_stuff_delete", 3, "Delete Bad Name"},
      {&app->server(), "pb_stuff_add", 4, "Add GUID Ban"},
      {&app->server(), "pb_stuff_delete", 4, "Delete GUID Ban"},
      {&app->server(), "pb_stuff_add", 5, "Add IP Ban"},
      {&app->server(), "pb_stuff_delete", 5, "Delete IP Ban"},
      {&app->server(), "pb_stuff_tb", 15, "Protected Name Unique ID"},
      {&app->server(), "pb_stuff_tb", 17, "Protected Tag Unique ID"},
      {&app->q4max(), "client_tb", 3, "Crosshair 1 Color (RGBA)"},
      {&app->q4max(), "client_cmbb", 4, "Crosshair 1 Size"},
      {&app->q4max(), "client_tb", 2, "Crosshair 2 Color (RGBA)"},
      {&app->q4max(), "client_cmbb", 2, "Crosshair 2 Size"},
      {&app->q4max(), "modecfg_selfdamage", 0, "Self Damage Health"},
      {&app->q4max(), "modecfg_selfdamage", 1, "Self Damage Armor"},
      {&app->q4max(), "modecfg_teamdamage", 0, "Team Damage Health"},
      {&app->q4max(), "modecfg_teamdamage", 1, "Team Damage Armor"},
      {&app->xbattle(), "server_tb", 5, "Timeout Count"},
      {&app->xbattle(), "server_tb", 6, "Timeout Length"},
      {&app->xbattle(), "server_tb", 7, "Overtime Count"},
      {&app->xbattle(), "server_tb", 8, "Overtime Length"},
      {&app->xbattle(), "server_vote", 3, "Falling Damage Vote"},
      {&app->xbattle(), "server_vote", 7, "Free Models Vote"},
      {&app->xbattle(), "server_vote", 8, "Instagib Vote"},
      {&app->xbattle(), "server_vote", 17, "Round Limit Vote"},
      {&app->xbattle(), "server_vote", 18, "Self Damage Vote"},
      {&app->xbattle(), "server_vote", 23, "Spawn Type Vote"},
      {&app->xbattle(), "server_vote", 28, "All Captain Vote"},
      {&app->xbattle(), "server_vote_gametype", 4, "Reserved 1"},
      {&app->xbattle(), "server_vote_gametype", 6, "Reserved 2"},
      {&app->gtr(), "server_tb", 4, "Timeout Count"},
      {&app->gtr(), "server_tb", 5, "Timeout Length"},
      {&app->gtr(), "server_tb", 6, "Overtime Count"},
      {&app->gtr(), "server_tb", 7, "Overtime Length"},
  };
  for (const Name& n : names) {
    n.form->show();
    ui::Control* control = n.form->find(n.control, n.index);
    ASSERT_NE(control, nullptr) << n.control;
    QAccessibleInterface* node = of(*control);
    ASSERT_NE(node, nullptr) << n.control;
    EXPECT_EQ(node->text(QAccessible::Name).toStdString(), n.name) << n.form->name() << " " << n.control << "(" << n.index << ")";
    n.form->hide();
  }
}

TEST_F(Program, ALabelBesideAControlIsItsLabelledByRelation) {
  app->main().tabstrip.set_tab(1);
  settle();
  struct Pair {
    ui::Form* form;
    const char* control;
    int index;
    const char* label;
  };
  const Pair pairs[] = {
      {&app->main(), "input_tb", 0, "Sensitivity"},  // the label the control names as its own
      {&app->main(), "binds_key", -1, "Key"},        // the label standing beside it
      {&app->export_c(), "config_filename", -1, "Config Filename:"},
  };
  for (const Pair& p : pairs) {
    p.form->show();
    settle();
    ui::Control* control = p.form->find(p.control, p.index);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* node = of(*control);
    ASSERT_NE(node, nullptr);
    QStringList labels;
    for (const auto& [other, relation] : node->relations(QAccessible::Label)) labels << other->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(QString::fromLatin1(p.label))) << p.control << ": " << labels.join(", ").toStdString();
  }
}

TEST_F(Program, ALabelThatSaysLessThanTheNameIsNotTheLabel) {
  // Three limits beside a "Limit:" label each: a screen reader reads a label in place of the name.
  app->main().tabstrip.set_tab(4);
  settle();
  for (const char* name : {"graphics_image_downsizelimit", "graphics_image_downsizebumplimit",
                           "graphics_image_downsizespeclimit"}) {
    ui::Control* control = app->main().find(name, -1);
    ASSERT_NE(control, nullptr) << name;
    QAccessibleInterface* node = of(*control);
    ASSERT_NE(node, nullptr) << name;
    QStringList labels;
    for (const auto& [other, relation] : node->relations(QAccessible::Label)) labels << other->text(QAccessible::Name);
    EXPECT_FALSE(labels.contains(u"Limit:"_s)) << name << ": " << labels.join(u", ").toStdString();
    EXPECT_TRUE(node->text(QAccessible::Name).startsWith(u"Downsize")) << name;
  }
}

TEST_F(Program, ALabelThatNamesControlsReadByOtherNamesIsTheLabelOfEach) {
  // A screen reader reads a label tied to nothing as the text of the container it stands in.
  app->main().tabstrip.set_tab(2);
  settle();
  app->main().tabstrip.set_tab(3);
  app->server().tabstrip.set_tab(4);
  app->server().tabstrip_pb.set_tab(8);
  app->server().show();
  settle();
  struct Tie {
    ui::Form* form;
    const char* label;
    int index;
    std::vector<QString> named;  // the names of what it labels, sorted
  };
  const Tie ties[] = {
      {&app->main(), "label_game", 3, {u"Gun Pitch"_qs, u"Gun Roll"_qs, u"Gun Yaw"_qs}},
      {&app->main(), "label_game", 4, {u"Gun Offset X"_qs, u"Gun Offset Y"_qs, u"Gun Offset Z"_qs}},
      {&app->main(), "label_connection_socks", 2, {u"SOCKS Username"_qs}},
      {&app->server(), "label_pb_rcon", 0, {u"RCon Power"_qs}},
      {&app->server(), "label_pb_rcon", 1, {u"RCon Power"_qs}},
  };
  for (const Tie& tie : ties) {
    ui::Control* label = tie.form->find(tie.label, tie.index);
    ASSERT_NE(label, nullptr) << tie.label;
    QAccessibleInterface* node = of(*label);
    ASSERT_NE(node, nullptr) << tie.label;
    std::vector<QString> named;
    for (const auto& [other, relation] : node->relations(QAccessible::Labelled)) {
      named.push_back(other->text(QAccessible::Name));
      // Read in place of the names, the label would say less: nothing is labelled by it.
      for (const auto& [back, how] : other->relations(QAccessible::Label))
        EXPECT_NE(back->object(), node->object()) << tie.label << " labels " << named.back().toStdString();
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, tie.named) << tie.label << "(" << tie.index << ")";
  }
  app->server().hide();
}

TEST_F(Program, AHeadingOverAnArrayIsNoMembersLabel) {
  // "CVar" and "Value" head five rows each: a screen reader would read one row by the heading alone.
  app->server().show();
  settle();
  for (const char* name : {"map_customcvars", "map_customvalues"})
    for (int i = 0; i < 5; ++i) {
      ui::Control* control = app->server().find(name, i);
      ASSERT_NE(control, nullptr) << name;
      QAccessibleInterface* node = of(*control);
      ASSERT_NE(node, nullptr) << name;
      QStringList labels;
      for (const auto& [other, relation] : node->relations(QAccessible::Label)) labels << other->text(QAccessible::Name);
      EXPECT_FALSE(labels.contains(u"CVar"_s) || labels.contains(u"Value"_s)) << name << "(" << i << "): " << labels.join(u", ").toStdString();
    }
  app->server().hide();
}

// ---------------------------------------------------------------------------------------------
// The status bars' hover help

TEST_F(Program, TheHoverHelpCanBeReadFromTheAccessibilityTreeOfEverySettingsWindow) {
  for (SettingsWindow* w : settings_windows()) {
    w->show();
    settle();
    for (int round = 0; round < 2; ++round) {
      // The n-th text box with a tool tip; its move shows its entry.
      ui::Control* hovered = nullptr;
      int seen = 0;
      for (ui::Control* c : w->controls())
        if (c->kind() == ui::Kind::TextBox && !c->tool_tip().empty() && c->on_mouse_move && seen++ == round) {
          hovered = c;
          break;
        }
      ASSERT_NE(hovered, nullptr) << w->name();
      hovered->mouse_move();
      settle();
      const ui::Panel& variable = w->StatusBar1.panel(1);
      const ui::Panel& description = w->StatusBar2.panel(1);
      ASSERT_EQ(variable.text, hovered->tool_tip()) << w->name() << " " << hovered->full_name();

      std::vector<QAccessibleInterface*> tree;
      collect(iface(host.window(*w)), tree);
      for (const ui::Panel* panel : {&variable, &description}) {
        const QString text = from_cp1252(panel->text);
        const QAccessibleInterface* found = nullptr;
        for (QAccessibleInterface* node : tree)
          if (node->text(QAccessible::Name) == text && node->text(QAccessible::Description) == from_cp1252(panel->tool_tip))
            found = node;
        ASSERT_NE(found, nullptr) << w->name() << ": no panel reads \"" << panel->text << "\"";
        QAccessibleTextInterface* reading = const_cast<QAccessibleInterface*>(found)->textInterface();
        ASSERT_NE(reading, nullptr) << w->name();
        EXPECT_EQ(reading->text(0, reading->characterCount()).toStdString(), panel->text);
        auto* label = qobject_cast<QLabel*>(found->object());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->accessibleName().toStdString(), panel->text);
      }
    }
    w->hide();
  }
}

// ---------------------------------------------------------------------------------------------
// Edits through the accessibility interfaces

// A form counting the reactions of its controls.
class EditForm : public ui::Form {
 public:
  explicit EditForm(ui::Host& host) : Form(host, "EditForm") {
    set_size(6000, 4500);
    name.setup(*this, "name");
    name.set_position(120, 120, 1800, 285);
    locked.setup(*this, "locked");
    locked.set_locked(true);
    locked.set_text("fixed");
    locked.set_position(120, 1200, 1800, 285);
    flag.setup(*this, "flag");
    flag.set_caption("Flag");
    flag.set_position(120, 1560, 1800, 255);
    off.setup(*this, "off");
    off.set_caption("Off");
    off.set_enabled(false);
    off.set_position(120, 1920, 1800, 255);
    for (int i = 0; i < 2; ++i) VH_NAMED_AT(option, i).setup(*this, nullptr);
    option[0].set_caption("Left");
    option[0].set_position(2400, 120, 1200, 255);
    option[1].set_caption("Right");
    option[1].set_position(2400, 480, 1200, 255);
    for (auto& o : option) o.set_group(1);
    choice.setup(*this, "choice");
    for (const char* item : {"a", "b", "c"}) choice.add_item(item);
    choice.set_position(2400, 840, 1800, 315);
    combo.setup(*this, "combo");
    for (const char* item : {"one", "two"}) combo.add_item(item);
    combo.set_position(2400, 1260, 1800, 315);
    list.setup(*this, "list");
    for (const char* item : {"x", "y", "z"}) list.add_item(item);
    list.set_position(2400, 1680, 1800, 1200);
    for (ui::TextBox* box : {&name, &locked}) box->on_change = count(box->name() + "_Change");
    for (ui::CheckBox* box : {&flag, &off}) box->on_click = count(box->name() + "_Click");
    option[0].on_click = count("option(0)_Click");
    option[1].on_click = count("option(1)_Click");
    choice.on_click = count("choice_Click");
    combo.on_change = count("combo_Change");
    combo.on_click = count("combo_Click");
    list.on_click = count("list_Click");
  }
  ui::TextBox name, locked;
  ui::CheckBox flag, off;
  ui::Controls<ui::OptionButton> option;
  ui::DropDown choice;
  ui::ComboBox combo;
  ui::ListBox list;
  std::map<std::string, int> events;
  int total() const {
    int sum = 0;
    for (const auto& [event, times] : events) sum += times;
    return sum;
  }

 private:
  std::function<void()> count(std::string event) {
    return [this, event] { ++events[event]; };
  }
};

class AssistiveEdits : public testing::Test {
 public:
  QtHost host{application()};
  std::unique_ptr<EditForm> form;
  void fresh() {
    form.reset();
    settle();
    form = std::make_unique<EditForm>(host);
    host.form_created(*form);
    form->load();
    form->show();
    settle();
    form->events.clear();
  }
  void TearDown() override {
    form.reset();
    settle();
  }
  QAccessibleInterface* of(const ui::Control& control) { return iface(host.widget(control)); }
  void act(const ui::Control& control, const QString& action) {
    QAccessibleInterface* node = of(control);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->actionInterface(), nullptr);
    node->actionInterface()->doAction(action);
  }
};

TEST_F(AssistiveEdits, ReachTheModelLikeTheUsersEditAndRaiseTheReactionOnce) {
  using A = QAccessibleActionInterface;
  struct Edit {
    const char* what;
    std::function<void(AssistiveEdits&)> act;
    const char* event;  // "" when nothing may happen
    std::function<bool(AssistiveEdits&)> holds;  // the model, and the widget where it matters
  };
  const std::vector<Edit> edits = {
      {"setting a text box's value", [](AssistiveEdits& t) { t.of(t.form->name)->setText(QAccessible::Value, "typed"); },
       "name_Change", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.name.text() == "typed"; }},
      {"inserting text",
       [](AssistiveEdits& t) {
         t.form->name.set_text("ac");
         t.form->events.clear();
         t.of(t.form->name)->editableTextInterface()->insertText(1, QStringLiteral("b"));
       },
       "name_Change", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.name.text() == "abc"; }},
      {"replacing text",
       [](AssistiveEdits& t) {
         t.form->name.set_text("abc");
         t.form->events.clear();
         t.of(t.form->name)->editableTextInterface()->replaceText(0, 2, QString(QChar(0x20AC)));
       },
       "name_Change", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.name.text() == "\x80" "c"; }},
      {"setting a locked box's value", [](AssistiveEdits& t) { t.of(t.form->locked)->setText(QAccessible::Value, "x"); },
       "",
       [](AssistiveEdits& t) {
         return t.form->locked.text() == "fixed" && t.of(t.form->locked)->text(QAccessible::Value) == "fixed";
       }},
      {"toggling a check box", [](AssistiveEdits& t) { t.act(t.form->flag, A::toggleAction()); }, "flag_Click",
       [](AssistiveEdits& t) { EditForm& f = *t.form; return f.flag.value() == 1; }},
      {"toggling a dimmed check box",
       [](AssistiveEdits& t) {
         t.form->flag.set_value(2);
         t.form->events.clear();
         t.act(t.form->flag, A::toggleAction());
       },
       "flag_Click", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.flag.value() == 1; }},
      {"toggling a disabled check box", [](AssistiveEdits& t) { t.act(t.form->off, A::toggleAction()); }, "",
       [](AssistiveEdits& t) { EditForm& f = *t.form; return f.off.value() == 0; }},
      {"toggling an option button", [](AssistiveEdits& t) { t.act(t.form->option[1], A::toggleAction()); },
       "option(1)_Click", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.option[1].value() && !f.option[0].value(); }},
      {"toggling the set option button",
       [](AssistiveEdits& t) {
         t.form->option[0].set_value(true);
         t.form->events.clear();
         t.act(t.form->option[0], A::toggleAction());
       },
       "", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.option[0].value(); }},
      {"choosing in a drop-down list", [](AssistiveEdits& t) { t.of(t.form->choice)->setText(QAccessible::Value, "c"); },
       "choice_Click", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.choice.list_index() == 2; }},
      {"choosing the chosen item again",
       [](AssistiveEdits& t) {
         t.form->choice.set_list_index(1);
         t.form->events.clear();
         t.of(t.form->choice)->setText(QAccessible::Value, "b");
       },
       "choice_Click", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.choice.list_index() == 1; }},
      {"choosing in a combo box", [](AssistiveEdits& t) { t.of(t.form->combo)->setText(QAccessible::Value, "two"); },
       "combo_Click", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.combo.text() == "two" && f.combo.list_index() == 1; }},
      {"setting a combo box's free text",
       [](AssistiveEdits& t) { t.of(t.form->combo)->setText(QAccessible::Value, "free"); }, "combo_Change",
       [](AssistiveEdits& t) { EditForm& f = *t.form; return f.combo.text() == "free" && f.combo.list_index() == -1; }},
      {"setting the text of a combo box's edit",
       [](AssistiveEdits& t) {
         auto* combo = qobject_cast<QComboBox*>(t.host.widget(t.form->combo));
         iface(combo->lineEdit())->setText(QAccessible::Value, "one");
       },
       "combo_Change", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.combo.text() == "one" && f.combo.list_index() == 0; }},
      {"toggling an entry of a list box",
       [](AssistiveEdits& t) {
         QAccessibleInterface* entry = t.of(t.form->list)->child(1);
         ASSERT_NE(entry, nullptr);
         entry->actionInterface()->doAction(A::toggleAction());
       },
       "list_Click", [](AssistiveEdits& t) { EditForm& f = *t.form; return f.list.list_index() == 1; }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    fresh();
    edit.act(*this);
    settle();
    if (*edit.event) EXPECT_EQ(form->events[edit.event], 1);
    EXPECT_EQ(form->total(), *edit.event ? 1 : 0);
    EXPECT_TRUE(edit.holds(*this));
  }
}

TEST_F(AssistiveEdits, ModelChangesAreNotTakenForUserEdits) {
  fresh();
  form->name.set_text("code");
  form->flag.set_value(2);
  form->choice.set_list_index(0);
  form->combo.set_list_index(1);
  form->list.set_list_index(2);
  form->option[1].set_value(true);
  settle();
  EXPECT_EQ(form->total(), 6) << "each code change raised its own reaction once";
  EXPECT_EQ(of(form->name)->text(QAccessible::Value), "code");
  EXPECT_EQ(of(form->choice)->text(QAccessible::Value), "a");
  EXPECT_EQ(of(form->combo)->text(QAccessible::Value), "two");
}

// ---------------------------------------------------------------------------------------------
// End to end: a config saved after edits made only through the accessibility interfaces

// Runs steps one after the other from the event loop, each as soon as it reports done.
class Script {
 public:
  void then(std::function<bool()> step) { steps_.push_back(std::move(step)); }
  void start() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (steps_.empty() || ++ticks_ > 1000) {
        timer_.stop();
        return;
      }
      if (steps_.front()()) steps_.pop_front();
    });
    timer_.start();
  }
  bool done() const { return steps_.empty(); }

 private:
  QTimer timer_;
  std::deque<std::function<bool()>> steps_;
  int ticks_ = 0;
};

std::string line_of(const std::string& file, const std::string& cvar) {
  const std::string start = "set " + cvar + " ";
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find('\n', at);
    const std::string line = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (line.rfind(start, 0) == 0) return line;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

TEST_F(Program, ASaveAfterEditsMadeOnlyThroughAccessibilityWritesThem) {
  using A = QAccessibleActionInterface;
  Main& main = app->main();
  main.show();
  settle();
  of(main.player_tb[0])->setText(QAccessible::Value, "Reader");
  act_on(main.player_chkb[0], A::toggleAction());  // "Always Run", ticked at start
  main.tabstrip.set_tab(1);
  settle();
  of(main.input_cmbb[0])->setText(QAccessible::Value, "3 samples");  // "Smooth Mouse"
  ASSERT_EQ(main.player_tb[0].text(), "Reader");
  ASSERT_EQ(main.player_chkb[0].value(), 0);
  ASSERT_EQ(main.input_cmbb[0].list_index(), 2);

  Script script;
  script.then([&] {
    if (!app->export_c().visible() || !host.widget(app->export_c().go)) return false;
    ExportC& dialog = app->export_c();
    of(dialog.config_filename)->setText(QAccessible::Value, "reader");
    act_on(dialog.go, A::pressAction());
    return true;
  });
  script.then([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    EXPECT_EQ(box->text().toStdString(), "Config generated successfully.");
    box->button(QMessageBox::Ok)->click();
    return true;
  });
  script.then([&] {
    if (QApplication::activeModalWidget() && qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return false;
    act_on(app->export_c().cancel, A::pressAction());
    return true;
  });
  script.start();
  QAction* item = host.window(main)->findChild<QAction*>("item_export");
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_TRUE(script.done());

  const std::string file = test::read_bytes(install + "/reader.cfg");
  ASSERT_FALSE(file.empty());
  EXPECT_NE(line_of(file, "ui_name").find("\"Reader\""), std::string::npos) << line_of(file, "ui_name");
  EXPECT_NE(line_of(file, "in_alwaysRun").find("\"0\""), std::string::npos) << line_of(file, "in_alwaysRun");
  EXPECT_NE(line_of(file, "m_smooth").find("\"3\""), std::string::npos) << line_of(file, "m_smooth");
}

}  // namespace
}  // namespace vh::qt
