/*
 * Checks cvar_validate on a table of section, index and value cases, where each entry is converted
 * by its import type rather than by the type the catalogue shows. Integer text is rounded, Boolean
 * text becomes 1 or 0 after rounding, and Floating-Point and String text is kept as written. Text
 * that is no number falls back to the entry's default. Positions outside the catalogue return the
 * value unchanged.
 */
#include <gtest/gtest.h>

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "support/entries.h"

namespace vh::binding {
namespace {

struct Case {
  int section, index;
  const char* value;
  // A null expected value is replaced in the loop below by the catalogue default of that same
  // entry.
  const char* expected;  // nullptr: the entry's default
};

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A Boolean is 1
// only when the rounded value is above zero, so 0.5 gives 0 while 1.5 rounds to 2 and gives 1.
TEST(CvarValidate, ConvertsByImportType) {
  const Case cases[] = {
      // 5.1 image_anisotropy: shown as String, validated as Integer
      {5, 1, "2.5", "2"},
      {5, 1, "3.5", "4"},
      {5, 1, "-2.5", "-2"},
      {5, 1, " 7 ", "7"},
      {5, 1, "abc", nullptr},
      {5, 1, "", nullptr},
      {5, 1, "40000", "40000"},
      {5, 1, "1e2", "100"},
      // 3.13 net_socksPort: Integer without a 16-bit cap; beyond 64 bits is no number
      {3, 13, "65535", "65535"},
      {3, 13, "03", "3"},
      {3, 13, "+9223372036854775807", "9223372036854775807"},
      {3, 13, "-9223372036854775808", "-9223372036854775808"},
      {3, 13, "9223372036854775808", nullptr},
      {3, 13, "1e30", nullptr},
      {3, 13, "+-5", nullptr},
      {3, 13, "-", nullptr},
      // 4.11 g_crosshairCustom: Boolean
      {4, 11, "7", "1"},
      {4, 11, "-3", "0"},
      {4, 11, "0.5", "0"},
      {4, 11, "1.5", "1"},
      {4, 11, "x", nullptr},
      {4, 11, "70000", "1"},
      // 5.3 image_lodbias: Floating-Point keeps numeric text unchanged
      {5, 3, "1e2", "1e2"},
      {5, 3, " -0.50 ", " -0.50 "},
      {5, 3, "abc", nullptr},
      {5, 3, "1.2.3", nullptr},
      // 1.1 ui_name: String, untouched
      {1, 1, "  Name  ", "  Name  "},
      {1, 1, "", ""},
      // outside the catalogue: unchanged
      {0, 0, "abc", "abc"},
      {24, 1, "abc", "abc"},
      {1, 99, "abc", "abc"},
  };
  // Each failure message names the section, the index and the quoted input, so a failing row of
  // the table can be told from the others.
  for (const Case& c : cases) {
    const std::string expected =
        c.expected ? c.expected : catalogue().entry(c.section, c.index).default_value;
    EXPECT_EQ(cvar_validate(c.section, c.index, c.value), expected)
        << c.section << "." << c.index << " \"" << c.value << "\"";
  }
}

// r_ambientLightOnly is String in the catalogue yet validated as a number: "abc" falls back to the
// default, while "0.25" passes. The same name in two sections follows each section's own import
// type.
TEST(CvarValidate, ImportTypeOverridesCatalogueType) {
  EXPECT_EQ(catalogue().entry(22, test::index_of(22, "r_ambientLightOnly")).data_type, kString);
  EXPECT_EQ(cvar_validate(22, test::index_of(22, "r_ambientLightOnly"), "abc"), catalogue().entry(22, test::index_of(22, "r_ambientLightOnly")).default_value);
  EXPECT_EQ(cvar_validate(22, test::index_of(22, "r_ambientLightOnly"), "0.25"), "0.25");
  // 14.6 si_autoAction stays String, 16.28 takes Integer values
  EXPECT_EQ(cvar_validate(14, test::index_of(14, "si_autoAction"), "2.5"), "2.5");
  EXPECT_EQ(cvar_validate(16, test::index_of(16, "si_autoAction"), "2.5"), "2");
}

}  // namespace
}  // namespace vh::binding
