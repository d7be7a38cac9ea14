#include "platform/keyvalues.h"

#include <string>

#include <gtest/gtest.h>

namespace vh::platform {
namespace {

TEST(KeyValues, TextsAndBlocks) {
  const struct {
    std::string text;
    std::string value;  // of "a" "b" in the first block, nullopt written "-"
  } cases[] = {
      {"\"x\" { \"a\" { \"b\" \"v\" } }", "v"},
      {"x\n{\n\tA\n\t{\n\t\tB\tv\n\t}\n}\n", "v"},                          // bare words, any case
      {"// top\n\"x\" { // c\n \"a\" { \"b\" \"v\" [$LINUX] } }", "v"},      // comments, a condition
      {"\"x\" { \"a\" { \"b\" \"C:\\\\Q4 \\\"x\\\"\" } }", "C:\\Q4 \"x\""},  // \\ and \"
      {"\"x\" { \"a\" { \"b\" \"1\\n2\\t3\\q\" } }", "1\n2\t3\\q"},         // others stand for themselves
      {"\"x\" { \"a\" { \"b\" \"\xE6\x97\xA5 \xFF\" } }", "\xE6\x97\xA5 \xFF"},  // bytes as they are
      {"\"x\" { \"a\" { \"b\" \"v\"", "-"},                                   // a block left open
      {"\"x\" { \"a\" { \"b\" \"v } } }", "-"},                               // a quote left open
      {"\"x\" { \"a\" { \"b\" } }", "-"},                                     // a key without its value
      {"\"x\" { } }", "-"},
      {"\"x\" { \"a\" { \"b\" \"v\" [$WIN32", "-"},
      {"", "-"},
  };
  for (const auto& c : cases) {
    const std::optional<KeyValues> kv = parse_keyvalues(c.text);
    const KeyValues* x = kv ? kv->find("x") : nullptr;
    const KeyValues* a = x ? x->find("a") : nullptr;
    EXPECT_EQ(a ? a->text("b").value_or("-") : "-", c.value) << c.text;
  }
}

TEST(KeyValues, NestingIsBounded) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "\"k\" {";
    return text + std::string(static_cast<std::size_t>(depth), '}');
  };
  EXPECT_TRUE(parse_keyvalues(nested(kMaxKeyValuesDepth)));
  EXPECT_FALSE(parse_keyvalues(nested(kMaxKeyValuesDepth + 1)));
  EXPECT_FALSE(parse_keyvalues(nested(1000000)));
}

}  // namespace
}  // namespace vh::platform
