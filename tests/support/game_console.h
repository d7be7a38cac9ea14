#pragma once
// How the game splits the lines of a script it runs: a line break, or a ';' outside double
// quotes, ends a command; a command is its tokens, separated by blanks or tabs; a double quote
// starts a token that runs to the next double quote or the end of the line (there is no escape).
// "//" is not special to the split: a command whose first token starts with it is a comment.
#include <string>
#include <string_view>
#include <vector>

namespace vh::test {

using GameCommand = std::vector<std::string>;

inline std::vector<GameCommand> game_commands(std::string_view text) {
  std::vector<GameCommand> commands;
  GameCommand command;
  std::string token;
  bool in_token = false;
  bool quoted = false;
  const auto end_token = [&] {
    if (in_token) command.push_back(token);
    token.clear();
    in_token = false;
  };
  const auto end_command = [&] {
    end_token();
    if (!command.empty()) commands.push_back(std::move(command));
    command.clear();
  };
  for (const char ch : text) {
    if (ch == '\r' || ch == '\n') {
      quoted = false;
      end_command();
    } else if (quoted) {
      if (ch == '"') {
        quoted = false;
        end_token();
      } else {
        token += ch;
      }
    } else if (ch == ';') {
      end_command();
    } else if (ch == ' ' || ch == '\t') {
      end_token();
    } else if (ch == '"') {
      end_token();
      quoted = true;
      in_token = true;
    } else {
      token += ch;
      in_token = true;
    }
  }
  end_command();
  return commands;
}

inline bool is_comment(const GameCommand& command) {
  return !command.empty() && command[0].starts_with("//");
}

}  // namespace vh::test
