// The nine PunkBuster lists: items built by the editors, deletion, clearing and the cvar choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "server/server_fixture.h"
#include "support/entries.h"

namespace vh {
namespace {

// Fixture for the nine item lists. The base SetUp runs first, because `server` exists only after
// it. `l` then points into the server's lists, so it is valid only for the length of one test.
struct Lists : test::ServerTest {
  PbLists* l = nullptr;
  void SetUp() override {
    test::ServerTest::SetUp();
    l = &server->lists;
  }
  // Returns input box i of the editors. The numbering is the one used as keys in `AddCase::boxes`:
  // boxes 0 and 1 hold list 0's values, and boxes 14 and 15 feed list 6.
  ui::TextBox& tb(int i) { return l->pb_stuff_tb[static_cast<size_t>(i)]; }
  // Returns list n, numbered the same way as `pb_stuff_add`, `pb_stuff_delete` and
  // `pb_stuff_clear`.
  ui::ListBox& list(int n) { return l->pb_stuff_list[static_cast<size_t>(n)]; }
};

// One editor input and the single item that a click on list n's Add button should produce, or no
// item at all.
struct AddCase {
  // Which list's Add button is clicked, from 0 to 8.
  int n;
  int kind;  // list 0 only: the restriction kind chosen, -1 none
  // Text typed into the cvar combo. It is read only when n is 0.
  const char* cvar;
  std::map<int, std::string> boxes;  // pb_stuff_tb index -> text
  const char* item;                  // nullptr: nothing added
};

// Built once on first call. In list 0 the item is the cvar, the kind's word, then the values. Box
// 0 "0" and box 1 "10" under kind 0 give "g_gunX IN 0 10". Kinds 2 and 3 use one value. Kind 0
// with only box 0 still keeps the separator, giving "cl_x IN 5 ". Typed quotes vanish, so "\"3\""
// becomes "3". List 1 with every box empty still adds "  \"\"", and list 5 adds an empty item.
// Only kind -1 adds nothing.
const std::vector<AddCase>& add_cases() {
  static const std::vector<AddCase> cases = {
      {0, 0, "g_gunX", {{0, "0"}, {1, "10"}}, "g_gunX IN 0 10"},
      {0, 1, "g_gunX", {{0, "1"}, {1, "2"}}, "g_gunX OUT 1 2"},
      {0, 2, "si_pure", {{0, "1"}}, "si_pure IN 1"},
      {0, 3, "g_gunX", {{0, "0"}}, "g_gunX OUT 0"},
      {0, 4, "r_mode", {{0, "\"3\""}}, "r_mode INCLUDE 3"},
      {0, 5, "", {{0, "x"}}, " EXCLUDE x"},
      {0, 0, "cl_x", {{0, "5"}}, "cl_x IN 5 "},
      {0, -1, "g_gunX", {{0, "0"}}, nullptr},
      {1, -1, "", {{2, "say \"hi\""}, {3, "10"}, {4, "60"}}, "10 60 \"say hi\""},
      {1, -1, "", {}, "  \"\""},
      {2, -1, "", {{5, "Pl\"ayer"}, {6, "abc"}}, "abc \"Player\""},
      {3, -1, "", {{7, "bad"}, {8, "5"}}, "5 \"bad\""},
      {4, -1, "", {{9, "G\"1"}, {10, "N"}, {11, "1.2.3.4"}, {12, "cheat\"ing"}}, "G1 \"N\" 1.2.3.4 \"cheating\""},
      {5, -1, "", {{13, "\"1.2.3.*\""}}, "1.2.3.*"},
      {5, -1, "", {}, ""},
      {6, -1, "", {{14, "Bob"}, {15, "42"}}, "42 \"Bob\""},
      {7, -1, "", {{16, "x\"y"}, {17, "7"}}, "7 \"xy\""},
      {8, -1, "", {{18, "pb_sv_kick"}, {19, "50"}}, "50 \"pb_sv_kick\""},
  };
  return cases;
}

// What an input keeps of the typed text: every double quote is dropped as it is typed.
std::string typed(std::string text) {
  // Removes every '"', so "Pl\"ayer" becomes "Player", the text the box holds after set_text.
  std::erase(text, '"');
  return text;
}

// Each case first clears all nine lists, which also empties their inputs and both combos. As a
// result no case sees text or a kind left by the case before.
TEST_F(Lists, AddBuildsTheItemAndKeepsTheInputs) {
  for (const AddCase& c : add_cases()) {
    for (int n = 0; n < kPbListCount; ++n) l->pb_stuff_clear_Click(n);
    if (c.n == 0) {
      // The cvar is set before the kind. Choosing a kind empties boxes 0 and 1, which
      // TheKindShowsTheSecondValueAndEmptiesBoth checks.
      l->pb_stuff_cmbb0.set_text(c.cvar);
      if (c.kind >= 0) l->pb_stuff_cmbb1.user_choose(c.kind);
    }
    // The boxes are filled only after the kind choice, for that same reason.
    for (const auto& [box, text] : c.boxes) tb(box).set_text(text);
    l->pb_stuff_add[static_cast<size_t>(c.n)].click();
    // Labels each failure with the list and the expected item, since every case runs inside one
    // test.
    const std::string where = "list " + std::to_string(c.n) + " item " + (c.item ? c.item : "<none>");
    // Add refused the input, so the list must stay empty.
    if (!c.item) {
      EXPECT_EQ(list(c.n).list_count(), 0) << where;
      continue;
    }
    // An ASSERT, so that item(0) is never read from an empty list. It ends the whole test, not
    // only this case.
    ASSERT_EQ(list(c.n).list_count(), 1) << where;
    EXPECT_EQ(list(c.n).item(0), c.item) << where;
    // Add leaves every input filled, holding the text minus its quotes.
    for (const auto& [box, text] : c.boxes) EXPECT_EQ(tb(box).text(), typed(text)) << where;
    // The chosen kind also survives the Add.
    if (c.n == 0) EXPECT_EQ(l->pb_stuff_cmbb1.list_index(), c.kind);
  }
}

// A second item with the same name is appended after the first rather than refused. List order is
// the order of the Adds.
TEST_F(Lists, SimilarItemsCanBeAddedOneAfterAnother) {
  tb(14).set_text("Bob");
  tb(15).set_text("1");
  l->pb_stuff_add[6].click();
  tb(15).set_text("2");
  l->pb_stuff_add[6].click();
  EXPECT_EQ(list(6).items(), (std::vector<std::string>{"1 \"Bob\"", "2 \"Bob\""}));
}

// Delete removes the chosen row and selects the row now at its index, or the one before it when
// the last row went. With {3, 2}, "c" goes, index 2 no longer exists, and "b" at 1 is selected. An
// empty list selects -1, and with nothing chosen Delete changes nothing.
TEST_F(Lists, DeleteSelectsTheItemNowInItsPlace) {
  struct Case {
    int items;
    int selected;
    std::vector<std::string> left;
    int now_selected;
  };
  const Case cases[] = {
      {3, 1, {"a", "c"}, 1}, {3, 2, {"a", "b"}, 1}, {3, 0, {"b", "c"}, 0}, {1, 0, {}, -1}, {3, -1, {"a", "b", "c"}, -1},
  };
  const char* names[] = {"a", "b", "c"};
  for (const auto& c : cases) {
    // Each case starts from an empty list 3.
    list(3).clear();
    for (int i = 0; i < c.items; ++i) list(3).add_item(names[i]);
    // user_choose(-1) leaves no row chosen, for the last case.
    list(3).user_choose(c.selected);
    l->pb_stuff_delete[3].click();
    EXPECT_EQ(list(3).items(), c.left);
    EXPECT_EQ(list(3).list_index(), c.now_selected);
  }
}

// Clearing list 7 must empty only that list and its two boxes, 16 and 17. Every other box and list
// keeps its "t" or its item.
TEST_F(Lists, ClearAllEmptiesItsListAndOnlyItsInputs) {
  // The editors have 20 boxes, numbered 0 to 19.
  for (int i = 0; i < 20; ++i) tb(i).set_text("t");
  for (int n = 0; n < kPbListCount; ++n) list(n).add_item("item");
  l->pb_stuff_clear[7].click();
  EXPECT_EQ(list(7).list_count(), 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tb(i).text(), (i == 16 || i == 17) ? "" : "t") << i;
  for (int n = 0; n < kPbListCount; ++n)
    if (n != 7) EXPECT_EQ(list(n).list_count(), 1);

  // For list 0, Clear also resets both combos. Kind 1 first makes box 1 and its "and" label
  // visible, so that hiding them again can be seen.
  l->pb_stuff_cmbb0.user_choose(5);
  l->pb_stuff_cmbb1.user_choose(1);
  tb(0).set_text("1");
  tb(1).set_text("2");
  l->pb_stuff_clear[0].click();
  EXPECT_EQ(list(0).list_count(), 0);
  EXPECT_EQ(l->pb_stuff_cmbb0.list_index(), -1);
  EXPECT_EQ(l->pb_stuff_cmbb0.text(), "");
  EXPECT_EQ(l->pb_stuff_cmbb1.list_index(), -1);
  EXPECT_EQ(tb(0).text(), "");
  EXPECT_EQ(tb(1).text(), "");
  EXPECT_FALSE(tb(1).visible());
  EXPECT_FALSE(l->label_pb_stuff[2].visible());

  l->pb_stuff_clear_Click(9);  // outside 0 to 8: nothing
  l->pb_stuff_clear_Click(-1);
  EXPECT_EQ(list(1).list_count(), 1);
}

// Before any choice, box 1 and label 2 ("and") are hidden. Only kinds 0 and 1 show them. Every
// choice empties both value boxes, even choosing kind 0 twice in a row, which the repeated case
// checks.
TEST_F(Lists, TheKindShowsTheSecondValueAndEmptiesBoth) {
  EXPECT_FALSE(tb(1).visible());
  EXPECT_FALSE(l->label_pb_stuff[2].visible());
  struct Case {
    int kind;
    bool second;
  };
  const Case cases[] = {{0, true}, {0, true}, {2, false}, {1, true}, {3, false}, {4, false}, {5, false}};
  for (const auto& c : cases) {
    tb(0).set_text("A");
    tb(1).set_text("B");
    l->pb_stuff_cmbb1.user_choose(c.kind);
    EXPECT_EQ(tb(1).visible(), c.second) << c.kind;
    EXPECT_EQ(l->label_pb_stuff[2].visible(), c.second) << c.kind;
    EXPECT_EQ(tb(0).text(), "") << c.kind;
    EXPECT_EQ(tb(1).text(), "") << c.kind;
  }
  // A choice in the cvar box changes nothing else.
  tb(0).set_text("A");
  l->pb_stuff_cmbb0.user_choose(3);
  EXPECT_EQ(tb(0).text(), "A");
}

// The cvar combo lists the names of every section in kSections except 12 and 19, in section order,
// with duplicates kept.
TEST_F(Lists, TheCvarChoiceOffersTheCatalogueNames) {
  const auto& names = l->pb_stuff_cmbb0.items();
  // Every entry but the PunkBuster settings' and the mode config keys'.
  size_t offered = 0;
  // Sums the entry counts of the offered sections.
  for (int section : kSections)
    if (section != 12 && section != 19) offered += static_cast<size_t>(catalogue().count(section));
  EXPECT_EQ(names.size(), offered);
  // The first name comes from section 1's "ui_name". The last is section 23's final entry: entries
  // are numbered from 1, so count(23) is the last index.
  EXPECT_EQ(names.front(), catalogue().entry(1, test::index_of(1, "ui_name")).name);
  EXPECT_EQ(names.back(), catalogue().entry(23, catalogue().count(23)).name);
  // r_useSMP appears twice because it is an entry of two sections, 8 and 11 (see
  // server_apply_test).
  EXPECT_EQ(std::count(names.begin(), names.end(), "r_useSMP"), 2);
  EXPECT_EQ(std::count(names.begin(), names.end(), "PB_SV_CQC"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), catalogue().entry(19, test::index_of(19, "ArmorDecay")).name), 0);
  // The kind combo's six words, in the index order used as `AddCase::kind`.
  EXPECT_EQ(l->pb_stuff_cmbb1.items(),
            (std::vector<std::string>{"Between", "Outside", "Exactly", "Not", "Include", "Exclude"}));
}

// Each of the nine lists sits in a frame on tabs 3 to 8 of tabstrip_pb. Tabs 5, 6 and 7 each carry
// two lists.
TEST_F(Lists, EditorsStandOnTheirTabs) {
  struct Case {
    int tab;
    const char* frame;
    const char* add;
    const char* remove;
    const char* keyword;
  };
  const Case cases[kPbListCount] = {
      {3, "CVar Restrictions", "Add Restriction", "Delete Restriction", "PB_SV_Cvar "},
      {4, "Tasks", "Add Task", "Delete Task", "PB_SV_Task "},
      {5, "Lock Names", "Add Name", "Delete Name", "PB_SV_NameLock "},
      {5, "Bad Names", "Add Name", "Delete Name", "PB_SV_BadName "},
      {6, "Ban GUID", "Add Ban", "Delete Ban", "PB_SV_BanGuid "},
      {6, "Ban IP", "Add Ban", "Delete Ban", "PB_SV_BanMask "},
      {7, "Protected Names", "Add Name", "Delete Name", "PB_SV_ProtectName "},
      {7, "Protected Tags", "Add Tag", "Delete Tag", "PB_SV_ProtectTag "},
      {8, "RCon Power Commands", "Add Command", "Delete Command", "PB_SV_RCon "},
  };
  for (int n = 0; n < kPbListCount; ++n) {
    const Case& c = cases[n];
    const auto i = static_cast<size_t>(n);
    EXPECT_EQ(l->frame_pb_stuff[i].parent(), &server->tabstrip_pb.page(c.tab)) << n;
    EXPECT_EQ(l->frame_pb_stuff[i].caption(), c.frame);
    EXPECT_EQ(l->pb_stuff_add[i].caption(), c.add);
    EXPECT_EQ(l->pb_stuff_delete[i].caption(), c.remove);
    EXPECT_EQ(l->pb_stuff_clear[i].caption(), "Clear All");
    EXPECT_EQ(l->pb_stuff_list[i].parent(), &l->frame_pb_stuff[i]);
    // pb_list_keyword(n) gives list n's command prefix with a trailing space. An index past 8
    // gives "".
    EXPECT_EQ(pb_list_keyword(n), c.keyword);
  }
  EXPECT_EQ(pb_list_keyword(9), "");
  // Labels 0 to 20: box i pairs with label i + 1, because label 1 belongs to the kind combo. Box 1
  // pairs with label 2 ("and"), and box 19 with label 20.
  const std::vector<std::string> labels = {
      "CVar", "Restrict to", "and", "Task", "First Time", "Interval", "Name", "Player GUID", "Name Filter",
      "Grace Period (secs)", "GUID", "Name", "IP Address", "Reason", "IP / Subnet Mask", "Name", "Unique ID",
      "Tag", "Unique ID", "Command (Prefix)", "Min Power Points"};
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(l->label_pb_stuff[i].caption(), labels[i]) << i;
  EXPECT_EQ(tb(19).label(), &l->label_pb_stuff[20]);
  EXPECT_EQ(l->label_pb_rcon[0].parent(), &server->tabstrip_pb.page(8));
  // rfind(prefix, 0) == 0 checks that the caption starts with the prefix.
  EXPECT_EQ(l->label_pb_rcon[0].caption().rfind("This allows admins", 0), 0u);
  EXPECT_EQ(l->label_pb_rcon[1].caption().rfind("Power Points can be assigned", 0), 0u);
}

// Loading the mode defaults empties all nine lists and box 19.
TEST_F(Lists, LoadModeDefaultsEmptiesAllNine) {
  for (int n = 0; n < kPbListCount; ++n) list(n).add_item("x");
  tb(19).set_text("9");
  server->item_default_Click();
  for (int n = 0; n < kPbListCount; ++n) EXPECT_EQ(list(n).list_count(), 0);
  EXPECT_EQ(tb(19).text(), "");
}

}  // namespace
}  // namespace vh
