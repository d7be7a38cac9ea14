#include "configfiles/config_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/textfile.h"

namespace vh {
namespace {

// Column (from 1) of the value's opening quote.
size_t quote_column(const std::string& line) { return line.find('"', line.find_first_not_of(' ')) + 1; }

TEST(FormatCfgLine, QuoteColumnFollowsSetCommandWhateverTheWord) {
  const struct {
    const char* set_command;
    const char* word;
    size_t column;
  } cases[] = {
      {"", "", 34},       {"set", "set", 38},   {"seta", "seta", 39},  // cvar and user-variable lines
      {"", "bind", 35},   {"set", "bind", 38},  {"seta", "bind", 39},  // bind lines
      {"", "sets", 35},   {"set", "sets", 38},  {"seta", "sets", 39},  // server information lines
      {"set", "", 37},    {"seta", "", 38},                             // the empty word
  };
  for (const auto& c : cases) {
    const std::string line = format_cfg_line(c.set_command, c.word, "com_showFPS", "1");
    EXPECT_EQ(line.find('"') + 1, c.column) << c.set_command << "/" << c.word << ": " << line;
    EXPECT_TRUE(line.ends_with("\"1\""));
  }
  EXPECT_EQ(format_cfg_line("seta", "seta", "ui_name", "x"), "seta ui_name" + std::string(26, ' ') + "\"x\"");
  EXPECT_EQ(format_cfg_line("", "", "ui_name", "x"), "ui_name" + std::string(26, ' ') + "\"x\"");
}

TEST(FormatCfgLine, NameValueAndPaddingEdges) {
  const std::string name32(32, 'n'), name33(33, 'n');
  const struct {
    const char* set_command;
    const char* word;
    std::string name;
    const char* value;
    std::string line;
  } cases[] = {
      // Over 32 characters: exactly one blank, whatever the word.
      {"", "", name33, "v", name33 + " \"v\""},
      {"seta", "bind", name33, "v", "bind " + name33 + " \"v\""},
      // 32 characters: a cvar line keeps one blank; a longer word than set_command leaves none.
      {"", "", name32, "v", name32 + " \"v\""},
      {"set", "bind", name32, "v", "bind " + name32 + "\"v\""},
      {"", "bind", "\"" + std::string(27, 'k') + "\"", "+attack", "bind \"" + std::string(27, 'k') + "\"\"+attack\""},
      // The name is trimmed of blanks only; the value is kept as it is, quotes included.
      {"", "", "  a  ", " b ", "a" + std::string(32, ' ') + "\" b \""},
      {"", "", "\ta", "", "\ta" + std::string(31, ' ') + "\"\""},
      {"", "", "say", "a \"q\" b", "say" + std::string(30, ' ') + "\"a \"q\" b\""},
  };
  for (const auto& c : cases) EXPECT_EQ(format_cfg_line(c.set_command, c.word, c.name, c.value), c.line) << c.name;
}

TEST(MakeCommandLine, ModFolderAndFileName) {
  const struct {
    const char* folder;
    const char* path;
    const char* result;
  } cases[] = {
      {"", "/games/q4/server.cfg", "+exec server.cfg"},
      {"q4base", "/games/q4/server.cfg", "+exec server.cfg"},
      {"Q4Base", "/a/x.cfg", "+set fs_game Q4Base +exec x.cfg"},
      {"q4max", "/games/q4/s.cfg", "+set fs_game q4max +exec s.cfg"},
      {"", "/x.cfg", "+exec x.cfg"},
      {"", "/.cfg", "+exec .cfg"},
      {"", "abc/cfg", "+exec config.cfg"},    // a "/" among the last four characters is not seen
      {"", "s.cfg", "+exec config.cfg"},      // no "/"
      {"gtr", "/.cf", "Error"},               // four characters
      {"", "", "Error"},
  };
  for (const auto& c : cases) EXPECT_EQ(make_command_line(c.folder, c.path), c.result) << c.path;
}

TEST(Tokens, FirstTokenAndValueToken) {
  const struct {
    const char* line;
    const char* first;
    const char* value;
  } cases[] = {
      {"seta com_showFPS \"1\"", "seta", "com_showFPS"},
      {"com_showFPS \"1\"", "com_showFPS", "1"},
      {"  ua_x   \"a b\"  ", "ua_x", "a b"},
      {"word", "", "word"},                              // one word: no name, its own value
      {"", "", ""},
      {"\"mouse1\" \"+attack\"", "mouse1", "+attack"},   // quoted name
      {"\"mouse1 \"+attack\"", "mouse1 ", "+attack"},
      {"\"unclosed rest", "", "rest"},
      {"\"\" x", "", "x"},
      {"name \"\"", "name", ""},
      {"name \"say \"hi\" now\"", "name", "say \"hi\" now"},  // to the last double quote
      {"name \"open ended", "name", "open"},                 // unclosed: from the quote to the blank
      {"name x\"quoted\"", "name", "quoted"},                // text, then a quoted part
      {"name value // comment", "name", "value"},
      {"name\t\"v\"", "", "v"},                               // a tab is no blank
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_token(c.line), c.first) << c.line;
    EXPECT_EQ(value_token(c.line), c.value) << c.line;
  }
}

// A comment begins at a "//" that stands outside double quotes.
TEST(Tokens, BeforeComment) {
  const struct {
    const char* line;
    const char* before;
  } cases[] = {
      {"seta x \"1\" // say \"hi\"", "seta x \"1\""},
      {"seta x \"1\"//\"", "seta x \"1\""},
      {"seta x 1// c", "seta x 1"},
      {"seta x \"http://a\" // c", "seta x \"http://a\""},
      {"seta x \"a\"b\"//c\" // d", "seta x \"a\"b\"//c\""},  // quotes counted from the start
      {"seta x \"open // c", "seta x \"open // c"},          // unclosed: no comment after it
      {"seta x / 1", "seta x / 1"},
      {"// all", ""},
      {"  x  ", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(before_comment(c.line), c.before) << c.line;
}

TEST(ScriptHeader, VersionLinesFollowTheMask) {
  const struct {
    int mask;
    std::vector<std::string> versions;
  } cases[] = {
      {0, {}},
      {2048 + 512, {"// Q4Base v1.2", "// Q4MAX v0.74"}},
      {1024 + 1, {"// Q4Base v1.2", "// GTR v0.12m"}},
      {4047, {"// Q4Base v1.2", "// Q4MAX v0.74", "// X-Battle v0.23", "// RA4 v0.5 Beta 2", "// GTR v0.12m"}},
      {32 + 16, {}},
      {64 + 4, {"// X-Battle v0.23", "// RA4 v0.5 Beta 2"}},
  };
  for (const auto& c : cases) {
    platform::TextFileWriter file;
    write_script_header(file, "// Title", c.mask);
    std::vector<std::string> expected = {"// ", "// Title", "// "};
    expected.insert(expected.end(), c.versions.begin(), c.versions.end());
    for (const char* line : {"// ", "// ", "// Generated by dorv's Varnhold v0.92", "// ",
                             "// https://varnhold.example.org", "// #varnhold", "// ", "// ", "// ", "\r\n"})
      expected.push_back(line);
    EXPECT_EQ(file.lines(), expected) << c.mask;
  }
}

}  // namespace
}  // namespace vh
