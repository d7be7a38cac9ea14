// A single-line box never holds a line break: of a multi-line paste it keeps the first line.
#include <gtest/gtest.h>

#include <string>

#include "ui/control.h"
#include "ui/lists.h"

namespace vh::ui {
namespace {

TEST(SingleLineBox, KeepsThePastedTextUpToItsFirstLineBreak) {
  struct Case {
    const char* old;
    const char* text;
    const char* kept;
  };
  const Case cases[] = {
      {"", "x\nquit", "x"},          // into an empty box
      {"ab", "ax\r\nquitb", "axb"},  // at the cursor: the text after the cursor stays
      {"ab", "ab\rquit", "ab"},      // at the end
      {"abc", "\nquit", ""},         // over the whole text, a paste that starts with a break
      {"aa", "aa\naa", "aa"},        // the old text repeats in the paste
      {"ab", "axb", "axb"},          // no line break: unchanged
  };
  for (const Case& c : cases) {
    EXPECT_EQ(single_line_edit(c.old, c.text), c.kept) << c.text;
    TextBox box;
    box.set_text(c.old);
    box.set_text(c.text);
    EXPECT_EQ(box.text(), c.kept) << c.text;
    ComboBox combo;
    combo.set_text(c.old);
    combo.set_text(c.text);
    EXPECT_EQ(combo.text(), c.kept) << c.text;
  }
}

TEST(SingleLineBox, AnInsertLosesTheDroppedCharactersTheProgramsOwnTextKeepsThem) {
  struct Case {
    const char* old;
    const char* text;
    const char* kept;
  };
  const Case cases[] = {
      {"", "Bob\";quit;\"", "Bob;quit;"},  // typed or pasted into an empty box
      {"ab", "a\"b", "ab"},                // one quote typed: nothing changes
      {"a\"b", "a\"bc", "a\"bc"},          // typing beside a quote the program put there keeps it
      {"a\"b", "a\"\"b", "a\"b"},          // a quote typed next to it is dropped
      {"ab", "x\"y\nquit", "xy"},           // a line break still ends the insert
  };
  for (const Case& c : cases) {
    TextBox box;
    box.set_dropped("\"");
    box.assign_text(c.old);
    box.set_text(c.text);
    EXPECT_EQ(box.text(), c.kept) << c.text;
    ComboBox combo;
    combo.set_dropped("\"");
    combo.assign_text(c.old);
    combo.set_text(c.text);
    EXPECT_EQ(combo.text(), c.kept) << c.text;
  }
  TextBox box;
  box.set_dropped("\";");
  int changes = 0;
  box.on_change = [&] { ++changes; };
  box.set_text("a;b\"c");
  EXPECT_EQ(box.text(), "abc");
  box.set_text("ab;c");
  EXPECT_EQ(changes, 1) << "an insert of only dropped characters is no change";
  box.assign_text("x\";y");
  EXPECT_EQ(box.text(), "x\";y") << "the program's own text keeps every byte";
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace vh::ui
