// The event contract every window relies on: code changes raise the same reaction as user
// changes, at once, and only on a real change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/scripted_host.h"
#include "ui/form.h"
#include "ui/layout_rows.h"

namespace vh::ui {
namespace {

// Gives one control of each kind a counting reaction: Change handlers bump changes, Click handlers
// bump clicks. The tests below read these counts to tell which event a call raised and how often.
// The three option buttons are set up with no container. Each click handler keeps a reference to
// its own member and records that member's index.
class TestForm : public Form {
 public:
  explicit TestForm(Host& host) : Form(host, "TestForm") {
    text.setup(*this, "text");
    check.setup(*this, "check");
    drop.setup(*this, "drop");
    combo.setup(*this, "combo");
    list.setup(*this, "list");
    for (int i = 0; i < 3; ++i) VH_NAMED_AT(option, i).setup(*this, nullptr);
    tabs.setup(*this, "tabs");
    for (const char* item : {"a", "b", "c"}) {
      drop.add_item(item);
      combo.add_item(item);
      list.add_item(item);
    }
    text.on_change = [this] { ++changes; };
    check.on_click = [this] { ++clicks; };
    drop.on_click = [this] { ++clicks; };
    combo.on_click = [this] { ++clicks; };
    combo.on_change = [this] { ++changes; };
    list.on_click = [this] { ++clicks; };
    for (auto& o : option) o.on_click = [this, &o] { clicked_option = o.index(); ++clicks; };
    tabs.set_tabs({"one", "two"});
    tabs.on_click = [this] { ++clicks; };
  }
  TextBox text;
  CheckBox check;
  DropDown drop;
  ComboBox combo;
  ListBox list;
  Controls<OptionButton> option;
  TabStrip tabs;
  int changes = 0;
  int clicks = 0;
  int clicked_option = -1;

 protected:
  // Counts loads and unloads so FormLoadsOnceAndClosesOnce can check each runs once, however often
  // the form is shown or closed.
  void Form_Load() override { ++loads; }
  void Form_Unload() override { ++unloads; }

 public:
  int loads = 0;
  int unloads = 0;
};

// Each test gets a new host and form. The form is declared after the host, so it is destroyed
// first. The host's destructor then reports any expected dialog that never showed.
struct Contract : ::testing::Test {
  test::ScriptedHost host;
  TestForm form{host};
};

// Setting "x" twice raises Change once, and clearing it raises it again, for 2. The length limit
// then cuts "abcdef" to "abc". With the password flag set, "secret" is still cut to three
// characters.
TEST_F(Contract, TextBoxRaisesChangeOnlyOnRealChanges) {
  form.text.set_text("x");
  form.text.set_text("x");
  form.text.set_text("");
  EXPECT_EQ(form.changes, 2);
  form.text.set_max_length(3);
  form.text.set_text("abcdef");
  EXPECT_EQ(form.text.text(), "abc");
  form.text.set_password(true);
  form.text.set_text("secret");
  EXPECT_EQ(form.text.text(), "sec");
}

TEST_F(Contract, TextBoxKeyPressMayReplaceOrSwallowTheKey) {
  // The handler changes the key through its reference: 'a' becomes 0, which swallows it; 'b'
  // becomes 'B'; anything else, such as 13, passes through. key_press returns the key as the
  // handler left it.
  form.text.on_key_press = [](int& key) { key = key == 'a' ? 0 : (key == 'b' ? 'B' : key); };
  EXPECT_EQ(form.text.key_press('a'), 0);
  EXPECT_EQ(form.text.key_press('b'), 'B');
  EXPECT_EQ(form.text.key_press(13), 13);
}

TEST_F(Contract, CheckBoxStatesAndClicks) {
  struct Step {
    std::function<void(CheckBox&)> act;
    int value;
    int clicks;
  };
  // Each step carries the value and the running click count expected after it. Click counts only
  // real changes. Value 2, the dimmed state, comes only from code. A user click on it ticks the
  // box, and the next click clears it. A value of 3 is refused and leaves both the value and the
  // count alone.
  const Step steps[] = {
      {[](CheckBox& c) { c.set_value(1); }, 1, 1},
      {[](CheckBox& c) { c.set_value(1); }, 1, 1},   // no change, no click
      {[](CheckBox& c) { c.set_value(2); }, 2, 2},   // only code dims
      {[](CheckBox& c) { c.user_click(); }, 1, 3},   // a dimmed box becomes ticked
      {[](CheckBox& c) { c.user_click(); }, 0, 4},
      {[](CheckBox& c) { c.set_value(3); }, 0, 4},   // out of range: ignored
  };
  for (const auto& step : steps) {
    step.act(form.check);
    EXPECT_EQ(form.check.value(), step.value);
    EXPECT_EQ(form.clicks, step.clicks);
  }
}

TEST_F(Contract, DropDownPositionAndText) {
  EXPECT_EQ(form.drop.list_index(), -1);
  EXPECT_EQ(form.drop.text(), "");
  form.drop.set_list_index(1);
  EXPECT_EQ(form.drop.text(), "b");
  form.drop.set_list_index(1);
  EXPECT_EQ(form.clicks, 1);
  // Setting the same index twice clicked only once, but a user's choice of the current item clicks
  // again. An index past the three items is ignored. With click_on_every_set, even a set to the
  // current index clicks.
  form.drop.user_choose(1);  // a user's choice clicks even for the same item
  EXPECT_EQ(form.clicks, 2);
  form.drop.set_list_index(7);
  EXPECT_EQ(form.drop.list_index(), 1);
  form.drop.click_on_every_set = true;
  form.drop.set_list_index(1);
  EXPECT_EQ(form.clicks, 3);
}

TEST_F(Contract, ComboBoxTextFollowsAndPositionFollowsText) {
  form.combo.set_text("b");
  EXPECT_EQ(form.combo.list_index(), 1);
  EXPECT_EQ(form.changes, 1);
  EXPECT_EQ(form.clicks, 0);
  form.combo.set_text("zz");
  EXPECT_EQ(form.combo.list_index(), -1);
  // Typed text finds its matching item ("b" gives 1), and unknown text gives -1; each set_text
  // raised Change, so 2 so far. Choosing by index writes the text and raises Click only.
  form.combo.set_list_index(2);  // choosing sets the text and clicks, without Change
  EXPECT_EQ(form.combo.text(), "c");
  EXPECT_EQ(form.changes, 2);
  EXPECT_EQ(form.clicks, 1);
  form.combo.set_list_index(-1);
  EXPECT_EQ(form.combo.text(), "");
  form.combo.set_text("a");
  form.combo.clear();
  EXPECT_EQ(form.combo.text(), "");
  EXPECT_EQ(form.combo.list_index(), -1);
  EXPECT_EQ(form.combo.list_count(), 0);
}

TEST_F(Contract, ListBoxEditing) {
  form.list.set_list_index(2);
  EXPECT_EQ(form.clicks, 1);
  // Removing an item above the chosen one shifts the choice with it: "c" moves from 2 to 1.
  // Removing the chosen item leaves none chosen. Neither removal nor clear raises Click, so the
  // count stays at 1.
  form.list.remove_item(0);
  EXPECT_EQ(form.list.list_index(), 1);
  EXPECT_EQ(form.list.item(1), "c");
  form.list.remove_item(1);
  EXPECT_EQ(form.list.list_index(), -1);
  form.list.add_item("d");
  EXPECT_EQ(form.list.items(), (std::vector<std::string>{"b", "d"}));
  form.list.clear();
  EXPECT_EQ(form.list.list_count(), 0);
  EXPECT_EQ(form.clicks, 1);
}

TEST_F(Contract, OptionButtonsOfAGroupClearEachOther) {
  // Setting [0] in code clicks once. The user's click on [2] clears [0] and clicks again, for 2.
  form.option[0].set_value(true);
  form.option[2].user_click();
  EXPECT_FALSE(form.option[0].value());
  EXPECT_TRUE(form.option[2].value());
  EXPECT_EQ(form.clicked_option, 2);
  EXPECT_EQ(form.clicks, 2);
}

TEST_F(Contract, TabStripCurrentTab) {
  EXPECT_EQ(form.tabs.tab(), 0);
  EXPECT_EQ(form.tabs.page(1).caption(), "two");
  // A page's full name joins the strip's name and its index.
  EXPECT_EQ(form.tabs.page(1).full_name(), "tabs_page(1)");
  form.tabs.set_tab(1);
  form.tabs.set_tab(1);
  EXPECT_EQ(form.clicks, 1);
}

TEST_F(Contract, FormLoadsOnceAndClosesOnce) {
  form.show();
  form.hide();
  form.show();
  EXPECT_EQ(form.loads, 1);
  form.close();
  form.close();
  EXPECT_EQ(form.unloads, 1);
  EXPECT_TRUE(form.closed());
  // A closed form stays hidden when shown again.
  form.show();
  EXPECT_FALSE(form.visible());
}

TEST_F(Contract, ModalShowingReturnsWhenHidden) {
  host.expect_modal("TestForm", [](Form& f) {
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.modal());
    f.hide();
  });
  form.show_modal();
  EXPECT_FALSE(form.visible());
  EXPECT_FALSE(form.modal());
}

TEST_F(Contract, CloseBoxPressesTheCancelButton) {
  Button cancel;
  cancel.setup(form, "cancel");
  cancel.is_cancel = true;
  int pressed = 0;
  cancel.on_click = [&] { ++pressed; };
  // The close box presses the button marked is_cancel rather than closing, so the form stays open.
  form.user_close();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(form.closed());
}

TEST_F(Contract, ObserverSeesChangesButRunsNoReactions) {
  struct Recorder : FormObserver {
    std::vector<std::string> seen;
    void control_changed(Control& c) override { seen.push_back(c.full_name()); }
    void form_changed(Form&) override {}
    void status_changed(StatusBar&) override {}
    void form_closed(Form&) override {}
  } recorder;
  form.set_observer(&recorder);
  form.option[1].set_value(true);
  // The second set of the same colour is no change, so the observer sees "check" only once.
  form.check.set_back_color(BackColor::ButtonFace);
  form.check.set_back_color(BackColor::ButtonFace);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"option(1)", "check"}));
  form.set_observer(nullptr);
}

// find gives the first control of a name and index, and the next one once that one goes.
TEST_F(Contract, FindByNameAndIndex) {
  EXPECT_EQ(form.find("text"), &form.text);
  EXPECT_EQ(form.find("option", 2), &form.option[2]);
  // An array member is found only with its index, and names match case by case.
  EXPECT_EQ(form.find("option"), nullptr);
  EXPECT_EQ(form.find("Text"), nullptr);
  EXPECT_EQ(form.find("option", 3), nullptr);
  auto twin = std::make_unique<TextBox>();
  twin->setup(form, "text");
  // A later control of the same name does not hide the first. Once the first is destroyed, find
  // falls through to the next one.
  EXPECT_EQ(form.find("text"), &form.text);
  auto later = std::make_unique<TextBox>();
  later->setup(form, "later");
  auto first = std::make_unique<TextBox>();
  first->setup(form, "late", 1);
  auto second = std::make_unique<TextBox>();
  second->setup(form, "late", 1);
  EXPECT_EQ(form.find("late", 1), first.get());
  first.reset();
  EXPECT_EQ(form.find("late", 1), second.get());
  second.reset();
  EXPECT_EQ(form.find("late", 1), nullptr);
  EXPECT_EQ(form.find("later"), later.get());
}

}  // namespace
}  // namespace vh::ui
