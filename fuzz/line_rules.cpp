// libFuzzer target: the line rules alone. Any bytes as one line read by the config reader, which
// gives a set command the value the game gives it, and as a value written through
// format_cfg_line and split as the game splits the lines it runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "configfiles/config_format.h"
#include "configfiles/config_reader.h"
#include "support/game_console.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr std::string_view kSetCommands[] = {"", "set", "seta"};

// A line's command word: set_command itself (cvar and user-variable lines), "bind", "sets", or
// none (PunkBuster and mode config settings).
enum class Word { SetCommand, Bind, Sets, None };

bool holds_any(std::string_view text, std::string_view chars) { return text.find_first_of(chars) != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view nul("\0", 1);

  // Reading: a line never gives back a NUL.
  const std::vector<vh::ConfigLine> read = vh::read_config_line(input, size > 0 && (data[0] & 1));
  for (const vh::ConfigLine& command : read)
    check(command.name.find('\0') == std::string::npos && command.value.find('\0') == std::string::npos);

  // A line of one set command reads as the game sets it: the value is the arguments after the
  // name, joined by one blank. Tabs and NULs aside, which the reader turns into blanks or drops.
  if (!holds_any(input, std::string_view("\t\r\n\0", 4)) && read.size() == 1 &&
      read[0].kind == vh::ConfigLine::Kind::Cvar) {
    const auto game = vh::test::game_commands(input);
    const std::string_view t = input.substr(input.find_first_not_of(' ') == std::string_view::npos ? 0 : input.find_first_not_of(' '));
    if (game.size() == 1 && game[0].size() > 2 && (game[0][0] == "set" || game[0][0] == "seta") &&
        t.starts_with(game[0][0] + " ") && game[0][1] == read[0].name) {
      std::string value;
      for (size_t i = 2; i < game[0].size(); ++i) value += (i > 2 ? " " : "") + game[0][i];
      check(value == read[0].value);
    }
  }

  // Writing: the first byte picks the set command, the word and the name; the rest is the value.
  if (size == 0) return 0;
  const std::string_view set_command = kSetCommands[data[0] % 3];
  const auto word_kind = static_cast<Word>((data[0] / 3) % 4);
  const bool long_name = (data[0] & 0x80) != 0;
  const std::string_view value = input.substr(1);
  std::string word;
  std::string name = long_name ? "ua_a_name_that_runs_past_thirty_two_characters" : "r_mode";
  switch (word_kind) {
    case Word::SetCommand: word = set_command; break;
    case Word::Bind:
      word = "bind";
      name = "\"MOUSE1\"";
      break;
    case Word::Sets: word = "sets"; break;
    case Word::None: break;
  }
  const std::string line = vh::format_cfg_line(set_command, word, name, value);
  check(!holds_any(line, std::string_view("\r\n\0", 3)));

  if (holds_any(value, std::string_view("\"\r\n\0", 4))) return 0;
  // A value without a double quote, line break or NUL comes back whole as one command; but for
  // "$" alone, which the game takes, quoted or not, for the value of the cvar named next.
  const auto commands = vh::test::game_commands(line);
  vh::test::GameCommand expected;
  if (!word.empty()) expected.push_back(word);
  expected.push_back(word_kind == Word::Bind ? "MOUSE1" : name);
  if (value != "$") expected.emplace_back(value);
  check(commands.size() == 1 && commands[0] == expected);

  // And the reader takes the written line back as it was meant, tabs apart (they read as blanks);
  // "$" alone stands for another cvar's value, which the reader does not take.
  if (holds_any(value, "\t") || value == "$") return 0;
  const std::vector<vh::ConfigLine> read_back = vh::read_config_line(line, true);
  check(read_back.size() == 1);
  const vh::ConfigLine& back = read_back[0];
  if (word_kind == Word::Bind) {
    check(back.kind == vh::ConfigLine::Kind::Bind && back.name == "MOUSE1");
  } else if (word.empty() || word.size() == 3 || word.size() == 4) {
    check(back.name == name);
  }
  check(back.value == value);

  // A comment after the written line, whatever it holds, changes nothing of what is read.
  if (holds_any(input, std::string_view("\r\n\0", 3))) return 0;
  // (A ';' in it may start a command of its own, after the written one.)
  const std::vector<vh::ConfigLine> commented = vh::read_config_line(line + " //" + std::string(input), true);
  check(!commented.empty() && commented[0].kind == back.kind && commented[0].name == back.name &&
        commented[0].value == back.value);
  return 0;
}
