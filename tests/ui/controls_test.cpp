// Control arrays sized by their layout: members made as reached, at fixed addresses, and refused
// once the build is over where they were never laid out.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/scripted_host.h"
#include "ui/controls.h"
#include "ui/layout_rows.h"

namespace vh::ui {
namespace {

class ArrayForm : public Form {
 public:
  explicit ArrayForm(Host& host) : Form(host, "ArrayForm") { page.setup(*this, "page"); }
  Frame page;
  Controls<Label> label_misc;
  Controls<TextBox> misc_tb;
};

struct ControlArrays : ::testing::Test {
  test::ScriptedHost host;
  ArrayForm form{host};
};

TEST_F(ControlArrays, LayoutMakesMembersInAnyOrderThatKeepTheirPlaceAndIterateByIndex) {
  Rows rows(form, form.page, {.x = 0, .top = 0, .label_column = 1000, .width = 3000});
  rows.text(VH_NAMED(form.label_misc[2]), "Two", VH_NAMED(form.misc_tb[3]), "");
  const TextBox* three = &form.misc_tb[3];
  for (int i : {0, 2, 1}) rows.text(VH_NAMED_AT(form.label_misc, i + 3), "", VH_NAMED_AT(form.misc_tb, i), "");
  rows.text(VH_NAMED(form.label_misc[1]), "", VH_NAMED(form.misc_tb[7]), "");
  for (int i : {6, 0}) rows.caption(VH_NAMED_AT(form.label_misc, i), "");
  for (int i : {4, 5, 6}) rows.plain(VH_NAMED_AT(form.misc_tb, i));
  for (int i = 29; i > 7; --i) rows.plain(VH_NAMED_AT(form.misc_tb, i));  // downwards, well past the start
  form.load();

  EXPECT_EQ(&form.misc_tb[3], three) << "a member stays where it was made";
  EXPECT_EQ(form.misc_tb[3].label(), &form.label_misc[2]);
  EXPECT_EQ(form.misc_tb.size(), 30u);
  EXPECT_EQ(form.label_misc.size(), 7u);
  std::vector<std::pair<std::string, int>> seen;
  for (const TextBox& box : std::as_const(form.misc_tb)) seen.emplace_back(box.name(), box.index());
  ASSERT_EQ(seen.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(seen[static_cast<size_t>(i)], std::make_pair(std::string("misc_tb"), i));
    EXPECT_EQ(form.find("misc_tb", i), &form.misc_tb[i]) << "where it was set up: " << i;
  }
}

// A member that no layout row sets up stops the program at the end of the build, or where it is
// reached after it, naming the member as the code spells it.
TEST_F(ControlArrays, AMemberNeverLaidOutStopsTheProgramNamingIt) {
  const auto lay_out = [](ArrayForm& f, std::initializer_list<int> indices) {
    for (int i : indices) VH_NAMED_AT(f.misc_tb, i).setup(f, &f.page);
  };
  struct Case {
    const char* what;
    std::function<void(ArrayForm&)> act;
    const char* message;
  };
  const Case cases[] = {
      {"reached in the build, never set up",
       [&](ArrayForm& f) {
         lay_out(f, {0, 1});
         f.misc_tb[4].set_text("x");
         f.load();
       },
       "ArrayForm: misc_tb[4] is reached but never laid out"},
      {"an index below the highest, never reached",
       [&](ArrayForm& f) {
         lay_out(f, {0, 3});
         f.load();
       },
       "ArrayForm: misc_tb[1] is never laid out"},
      {"reached after the build",
       [&](ArrayForm& f) {
         lay_out(f, {0, 1, 2, 3, 4});
         f.load();
         f.misc_tb[7].set_text("x");
       },
       "ArrayForm: misc_tb[7] is reached after its window's build, and never laid out"},
      {"read where it does not exist",
       [&](ArrayForm& f) {
         lay_out(f, {0});
         static_cast<void>(std::as_const(f.misc_tb)[5].text());
       },
       "ArrayForm: misc_tb[5] is never laid out"},
  };
  for (const Case& c : cases) {
    try {
      ArrayForm f(host);
      c.act(f);
      ADD_FAILURE() << c.what << ": passed";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }
  // Laid out whole, the same array passes the end of the build.
  lay_out(form, {0, 1, 2});
  form.load();
  EXPECT_EQ(form.misc_tb.size(), 3u);
}

}  // namespace
}  // namespace vh::ui
