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
  TextBox notes;
  notes.set_multiline(true);
  notes.set_text("x\r\nquit");
  EXPECT_EQ(notes.text(), "x\r\nquit") << "a multi-line box keeps its lines";
}

}  // namespace
}  // namespace vh::ui
