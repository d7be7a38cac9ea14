// Rows of label, field and unit, check boxes and frames placed in twips by a window's row style.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "support/scripted_host.h"
#include "ui/layout_rows.h"

namespace vh::ui {
namespace {

// A form whose constructor sets up page under the name "page", so every Rows below lays its
// controls onto that page and parent() reports it; the other members stay unplaced until a Rows
// call sets them up.
class RowsForm : public Form {
 public:
  explicit RowsForm(Host& host) : Form(host, "RowsForm") { page.setup(*this, "page"); }
  Frame page, frame;
  Label label_a, label_b, unit;
  TextBox a;
  DropDown b;
  CheckBox check, beside, tight;
  Button button;
  ListBox list;
};

// Reads a control's placement back as (x, y, width, height) in twips, so a whole rectangle is
// compared in one EXPECT_EQ.
std::tuple<int, int, int, int> place(const Control& c) {
  const Layout& l = c.layout();
  return {l.x, l.y, l.width, l.height};
}

// host is declared before form because form's initialiser takes host by reference, and members are
// built in declaration order.
struct LayoutRows : ::testing::Test {
  test::ScriptedHost host;
  RowsForm form{host};
};

TEST_F(LayoutRows, LabelsFieldsAndUnitsStandWhereTheStyleSays) {
  // A fixed label drop, and labels centring a line on their field (taller text boxes).
  constexpr RowStyle kCentred{.text_height = 300, .line_height = 210, .unit_width = 0};
  struct Case {
    RowStyle style;
    std::tuple<int, int, int, int> label_a, a, unit, label_b, b;
  };
  // With kRowStyle a label drops 30 below its row (510 = 480 + 30), the unit follows its field
  // after a 60 gap (2955 = 2040 + 855 + 60), and the second row starts one pitch down (900 = 480 +
  // 420). With kCentred a label is centred on its field's height: (300 - 210) / 2 = 45 gives 525,
  // and for the 315-high drop-down (315 - 210) / 2 rounds down to 52, giving 952.
  const Case cases[] = {
      {kRowStyle, {240, 510, 1695, 255}, {2040, 480, 855, 285}, {2955, 510, 1095, 255}, {240, 930, 1695, 255},
       {2040, 900, 2000, 315}},
      {kCentred, {240, 525, 1695, 255}, {2040, 480, 855, 300}, {2955, 525, 260, 255}, {240, 952, 1695, 255},
       {2040, 900, 2000, 315}},
  };
  for (const Case& c : cases) {
    RowsForm f(host);
    // The field column starts at x + label_column = 2040. A field given no width runs to x +
    // width, so b is 240 + 3800 - 2040 = 2000 wide.
    Rows rows(f, f.page, {.x = 240, .top = 480, .label_column = 1800, .width = 3800, .label_width = 1695, .pitch = 420},
              c.style);
    rows.field({.label = VH_NAMED(f.label_a), .caption = "Timeout", .field = VH_NAMED(f.a), .tip = "tip_a",
                .unit = VH_NAMED(f.unit), .unit_caption = "ms", .start = "60"},
               855);
    rows.field({VH_NAMED(f.label_b), "Mode", VH_NAMED(f.b), ""});
    EXPECT_EQ(place(f.label_a), c.label_a);
    EXPECT_EQ(place(f.a), c.a);
    EXPECT_EQ(place(f.unit), c.unit);
    EXPECT_EQ(place(f.label_b), c.label_b);
    EXPECT_EQ(place(f.b), c.b) << "no width: to the column's right edge";
    // The bottom moves by one pitch per row whatever the style, even when kCentred makes a field
    // taller.
    EXPECT_EQ(rows.bottom(), 480 + 2 * 420);
    EXPECT_EQ(f.a.text(), "60");
    EXPECT_EQ(f.a.tool_tip(), "tip_a");
    EXPECT_EQ(f.a.label(), &f.label_a);
  }
}

TEST_F(LayoutRows, StartTextsAreCentredAsTheStyleSays) {
  struct Case {
    RowStyle::Centre centre;
    const char* start;
    Align align;
  };
  // Numbers centres only a start made of digits, so "12" is centred and the map path stays left;
  // All centres any start, and None centres none.
  const Case cases[] = {
      {RowStyle::Centre::Numbers, "12", Align::Center},     {RowStyle::Centre::Numbers, "mp/q4dm1", Align::Left},
      {RowStyle::Centre::All, "mp/q4dm1", Align::Center},   {RowStyle::Centre::None, "12", Align::Left},
  };
  for (const Case& c : cases) {
    RowsForm f(host);
    Rows rows(f, f.page, {.x = 0, .top = 0, .label_column = 1000}, RowStyle{.centre = c.centre});
    rows.field({.label = VH_NAMED(f.label_a), .caption = "A", .field = VH_NAMED(f.a), .start = c.start}, 900);
    EXPECT_EQ(f.a.alignment(), c.align) << c.start;
  }
}

TEST_F(LayoutRows, ARowWithoutAStartTakesTheFormsStartValue) {
  // The form gives text boxes "12" and check boxes 1; a row's own start stands over it.
  std::vector<std::string> asked;
  // Records each control the form is asked about, fills text boxes with "12" and check boxes with
  // 1, and returns true to report that it gave a value.
  const auto give = [&](Control& c) {
    asked.push_back(c.name());
    if (c.kind() == Kind::TextBox) static_cast<TextBox&>(c).set_text("12");
    if (c.kind() == Kind::CheckBox) static_cast<CheckBox&>(c).set_value(1);
    return true;
  };
  struct Case {
    bool gives;
    const char* start;
    int check_start;
    const char* text;
    int value;
    Align align;
  };
  // First case: the row gives no start, so the form's "12" lands and, being digits under
  // Centre::Numbers, centres the box. Second: the row's own start and 0 win, and the form is never
  // asked. Third: the form is asked but returns false, so the box stays empty and left-aligned.
  const Case cases[] = {
      {true, nullptr, kDefaultStart, "12", 1, Align::Center},
      {true, "mp/q4dm1", 0, "mp/q4dm1", 0, Align::Left},
      {false, nullptr, kDefaultStart, "", 0, Align::Left},  // nothing to give: no start, not centred
  };
  for (const Case& c : cases) {
    RowsForm f(host);
    asked.clear();
    if (c.gives) f.start_value = give;
    else f.start_value = [&](Control& control) { asked.push_back(control.name()); return false; };
    Rows rows(f, f.page, {.x = 0, .top = 0, .label_column = 1000}, RowStyle{.centre = RowStyle::Centre::Numbers});
    rows.field({.label = VH_NAMED(f.label_a), .caption = "A", .field = VH_NAMED(f.a), .start = c.start}, 900);
    rows.field({VH_NAMED(f.label_b), "B", VH_NAMED(f.b), ""});
    rows.check({.box = VH_NAMED(f.check), .caption = "C", .start = c.check_start});
    EXPECT_EQ(f.a.text(), c.text);
    EXPECT_EQ(f.check.value(), c.value);
    EXPECT_EQ(f.a.alignment(), c.align);
    // The drop-down b is never asked, even though its start is empty, so only the text box and the
    // check box are asked, and only when their row leaves the start out.
    const std::vector<std::string> expected =
        c.start ? std::vector<std::string>{} : std::vector<std::string>{"a", "check"};
    EXPECT_EQ(asked, expected) << "asked only for a text box or check box whose row gives no start";
  }
}

TEST_F(LayoutRows, AListTakesItsItemsAndTheLoadSelectsItsStartInLayoutOrder) {
  // The form puts every list on its last item; a row's own position stands over it, -1 for none.
  constexpr const char* kItems[] = {"x", "y", "z"};
  struct Case {
    int position;
    int b_start;
  };
  // kDefaultPosition defers to the form's start_position, which picks the last item (2). A
  // position of 0 overrides it, and -1 leaves b unselected, so b raises no Click.
  const Case cases[] = {{kDefaultPosition, 2}, {0, 0}, {-1, -1}};
  for (const Case& c : cases) {
    RowsForm f(host);
    f.start_position = [](const ItemList& list) { return list.list_count() - 1; };
    std::vector<std::string> clicks;
    f.b.on_click = [&] { clicks.push_back("b"); };
    f.list.on_click = [&] { clicks.push_back("list"); };
    Rows rows(f, f.page, {.x = 0, .top = 0, .label_column = 1000});
    rows.field({.label = VH_NAMED(f.label_a), .caption = "List", .field = VH_NAMED(f.list), .items = kItems});
    rows.list(VH_NAMED(f.label_b), "B", VH_NAMED(f.b), kItems, "", -1, c.position);
    EXPECT_EQ(f.b.items(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(f.b.list_index(), -1) << "selected by the load, not by the layout";
    EXPECT_TRUE(clicks.empty());
    // Only this call selects start positions: list first, then b, in the order they were laid out.
    f.select_start_positions();
    EXPECT_EQ(f.list.list_index(), 2);
    EXPECT_EQ(f.b.list_index(), c.b_start);
    const std::vector<std::string> raised =
        c.b_start >= 0 ? std::vector<std::string>{"list", "b"} : std::vector<std::string>{"list"};
    EXPECT_EQ(clicks, raised) << "each selection raises its Click, in layout order";
  }
}

TEST_F(LayoutRows, AFrameTakesTheHeightOfItsRowsAndTheColumnGoesOnBelowIt) {
  constexpr RowStyle kStyle{.field_pitch = 330, .check_pitch = 255, .frame_bottom = 75};
  Rows column(form, form.page, {.x = 120, .top = 420, .width = 3000}, kStyle);
  Frame& frame = column.frame(VH_NAMED(form.frame), "Follow");
  // column.inside() places the inner rows relative to the frame, at x 120 and top 270, and narrows
  // the width by 120 on each side (3000 - 240 = 2760).
  Rows inner(form, frame, column.inside(), kStyle);
  EXPECT_EQ(inner.width(), 3000 - 2 * 120);
  inner.check({.box = VH_NAMED(form.check), .caption = "Follow Killer", .tip = "cl_followKiller", .start = 1}, 1980);
  inner.field({.label = VH_NAMED(form.label_a), .caption = "Count", .field = VH_NAMED(form.a), .start = "3"}, 720);
  // end_frame sizes the frame from inner's bottom plus frame_bottom: 270 + 255 check pitch + 330
  // field pitch + 75 = 930. It then moves the column 60 below the frame, to 420 + 930 + 60 = 1410.
  column.end_frame(frame, inner);
  EXPECT_EQ(place(form.check), std::make_tuple(120, 270, 1980, 255));
  EXPECT_EQ(form.check.value(), 1);
  EXPECT_EQ(place(form.a), std::make_tuple(120, 270 + 255, 720, 285)) << "no label column: the field at x";
  EXPECT_EQ(place(form.frame), std::make_tuple(120, 420, 3000, 270 + 255 + 330 + 75));
  EXPECT_EQ(column.y(), 420 + 270 + 255 + 330 + 75 + 60);
  // A check box beside the last control of its row, and a smaller pitch than the box's height.
  Rows row(form, form.page, {.x = 0, .top = 0, .label_column = 600}, kStyle);
  row.field({VH_NAMED(form.label_b), "B", VH_NAMED(form.b), ""}, 900);
  // check_beside puts the box 60 to the right of the row's last control, at 600 + 900 + 60 = 1560,
  // on that row's y.
  row.check_beside(VH_NAMED(form.beside), "Beside", "", 1200);
  EXPECT_EQ(place(form.beside), std::make_tuple(600 + 900 + 60, 0, 1200, 255));
  // The fifth argument, 240, is the box's pitch. The box is 240 high and sits one field pitch
  // (330) below the row above it.
  row.check(VH_NAMED(form.tight), "Tight", "", 1000, 240);
  EXPECT_EQ(place(form.tight), std::make_tuple(0, 330, 1000, 240));
}

TEST_F(LayoutRows, RowsAGapApartFollowEachRowsHeight) {
  constexpr RowStyle kGapped{.text_height = 330, .check_height = 285, .label_height = 195, .button_height = 315,
                             .label_drop = 75, .row_gap = 60};
  // With row_gap set, each row moves down by its own control's height plus 60 instead of by a
  // fixed pitch.
  Rows rows(form, form.page, {.x = 120, .top = 435, .label_column = 1275, .width = 5250}, kGapped);
  rows.field({VH_NAMED(form.label_a), "Name", VH_NAMED(form.a), ""});
  rows.check({.box = VH_NAMED(form.check), .caption = "Always Run", .start = 1});
  rows.plain(VH_NAMED(form.button), 1200);
  rows.plain(VH_NAMED(form.list), -1, 2880);
  rows.plain(VH_NAMED(form.label_b));
  // Trace: the label is label_column - 60 = 1215 wide and drops 75. The check box is at 435 + 330
  // + 60 = 825, and the button at 825 + 285 + 60 = 1170. The list, whose width -1 takes the full
  // column, is at 1170 + 315 + 60 = 1545. label_b is at 1545 + 2880 + 60 = 4485, and the bottom is
  // 4485 + 195 + 60 = 4740.
  EXPECT_EQ(place(form.label_a), std::make_tuple(120, 435 + 75, 1275 - 60, 195));
  EXPECT_EQ(place(form.a), std::make_tuple(120 + 1275, 435, 5250 - 1275, 330));
  EXPECT_EQ(place(form.check), std::make_tuple(120, 435 + 390, 5250, 285));
  EXPECT_EQ(place(form.button), std::make_tuple(120, 825 + 345, 1200, 315)) << "from the column's left edge";
  EXPECT_EQ(place(form.list), std::make_tuple(120, 1170 + 375, 5250, 2880));
  EXPECT_EQ(place(form.label_b), std::make_tuple(120, 1545 + 2940, 5250, 195));
  EXPECT_EQ(rows.bottom(), 4485 + 255);
}

TEST_F(LayoutRows, ControlsAreSetUpUnderTheNamesTheirMembersAreSpeltWith) {
  struct Members {
    Controls<CheckBox> misc_chkb;
    Label label_single;
    NamedAs<DropDown, "game_cmbb", 2> game_cmbb_2;
  } m;
  Rows rows(form, form.page, {.x = 0, .top = 0, .width = 1000});
  // VH_NAMED takes the name and index from how the member expression is spelt: a trailing [2]
  // becomes index 2, and a plain member gives -1.
  rows.check(VH_NAMED(m.misc_chkb[2]), "Two", "");
  rows.plain(VH_NAMED(m.label_single));
  const int i = 1;
  // VH_NAMED_AT takes its index at run time, so i gives index 1.
  rows.check(VH_NAMED_AT(m.misc_chkb, i), "One", "");
  // VH_NAMED_ARRAY yields one named entry per element, each carrying its own index.
  const auto boxes = VH_NAMED_ARRAY(m.misc_chkb);
  rows.check(boxes[0], "Zero", "");
  // NamedAs carries its name and index in its type, so the member's own spelling, game_cmbb_2, is
  // not used.
  rows.plain(VH_NAMED(m.game_cmbb_2));
  const std::tuple<const Control*, std::string, int> expected[] = {
      {&m.misc_chkb[2], "misc_chkb", 2}, {&m.label_single, "label_single", -1},
      {&m.misc_chkb[1], "misc_chkb", 1}, {&m.misc_chkb[0], "misc_chkb", 0},
      {&m.game_cmbb_2, "game_cmbb", 2}};
  for (const auto& [control, name, index] : expected) {
    EXPECT_EQ(control->name(), name);
    EXPECT_EQ(control->index(), index) << name;
    EXPECT_EQ(control->parent(), &form.page) << name;
  }
  // spelling works at compile time: it drops a leading "tab." qualifier and splits a bracketed
  // index off the name.
  static_assert(spelling("misc_chkb[12]").index == 12 && spelling("misc_chkb[12]").name == "misc_chkb");
  static_assert(spelling("tab.label_single").index == -1 && spelling("tab.label_single").name == "label_single");
}

// An index past the end of a control array reaches the member behind it: set up a second time,
// that control stops the program's start with both names. The Debug and sanitizer builds stop at
// the index itself.
TEST_F(LayoutRows, AControlArrayTooSmallForItsIndexStopsTheStart) {
  Rows rows(form, form.page, {.x = 0, .top = 0, .width = 1000});
  rows.plain(VH_NAMED(form.label_a));
  try {
    // label_a is already set up as label_a, so setting it up again under another spelling throws
    // logic_error naming both spellings.
    rows.plain(named(form.label_a, spelling("misc_lbl[5]")));
    ADD_FAILURE() << "a control set up twice";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "control label_a is set up again as misc_lbl(5): is it laid out twice?");
  }
#ifdef _GLIBCXX_ASSERTIONS
  // With libstdc++ assertions on, an out-of-range operator[] on std::array aborts, so the test
  // expects death with an assertion text mentioning this->size().
  std::array<Label, 2> misc_lbl;
  EXPECT_DEATH(rows.plain(VH_NAMED(misc_lbl[2])), "this->size\\(\\)");
#endif
}

}  // namespace
}  // namespace vh::ui
