#pragma once
// How the game runs the lines of a script. First the text is split into commands: a line break
// ends one, and so does a ';' while an even number of double quotes stands before it in the
// line. Then each command is read into its arguments by the game's lexer:
// - bytes up to the blank (0x00 to 0x20) separate arguments;
// - "//" starts a comment to the end of the command, "/*" one to "*/" (unclosed: to the end);
// - a double or single quote starts a string that runs to the same quote, with no escape; an
//   unclosed string ends the reading, and the string is lost;
// - a name starts with a letter, "_", "/", "\" or "."; it goes on over letters, digits, "_",
//   "/", "\", ":" and ".";
// - a number starts with a digit (or "." and a digit): decimal digits and dots, an exponent, a
//   hexadecimal, binary or octal form; two dots or more than three end the reading;
// - any other byte is punctuation, the longest of the lexer's operators ("^", "+=", "$", ...);
//   a backtick, "@", DEL and any byte from 0x80 up are none of these: the reading ends there,
//   and what follows in the command is lost;
// - "-" before a number joins it; "$" takes the next argument as a cvar name and stands for its
//   value, shown here as "${name}" (a "$" or "-" in double quotes alike: the game compares the
//   text alone); "$" at the end is dropped.
// A comment line thus gives no command at all.
// Last, GameConsole runs the commands as the game's command system does: "set", "seta", "sets",
// "setu" and "sett" give the cvar named first the rest of the arguments joined by one blank
// (nothing after the name: the empty text); a cvar's bare name followed by arguments sets it
// alike; "bind" binds the key to the rest joined by one blank, "unbind" and "unbindall" remove
// binds. Names of commands, cvars and keys are compared without regard to case.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vh::test {

using GameCommand = std::vector<std::string>;

namespace game_lexer {

inline bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool digit(char c) { return c >= '0' && c <= '9'; }
inline bool name_char(char c) {
  return letter(c) || digit(c) || c == '_' || c == '/' || c == '\\' || c == ':' || c == '.';
}
// The bytes the lexer cannot read as any token: it stops there.
inline bool stops_reading(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == '`' || u == '@' || u >= 0x7F;
}

// The lexer's operators, longest first where they share a start.
inline constexpr std::array<std::string_view, 52> kPunctuation = {
    ">>=", "<<=", "...", "##", "&&", "||", ">=", "<=", "==", "!=", "*=", "/=", "%=",
    "+=",  "-=",  "++",  "--", "&=", "|=", "^=", ">>", "<<", "->", "::", ".*", "*",
    "/",   "%",   "+",   "-",  "=",  "&",  "|",  "^",  "~",  "!",  ">",  "<",  ".",
    ",",   ";",   ":",   "?",  "(",  ")",  "{",  "}",  "[",  "]",  "\\", "#",  "$"};

struct Token {
  std::string text;
  bool number = false;
};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : s_(text) {}

  // The next argument; false at the end or where the lexer gives up.
  bool next(Token& token) {
    token = {};
    if (!skip_white()) return false;
    const char c = s_[p_];
    if (digit(c) || (c == '.' && digit(at(p_ + 1)))) return number(token);
    if (c == '"' || c == '\'') return string(token, c);
    if (letter(c) || c == '_' || c == '/' || c == '\\' || c == '.') {
      do token.text += s_[p_++];
      while (p_ < s_.size() && name_char(s_[p_]));
      return true;
    }
    if (stops_reading(c)) return false;
    for (const std::string_view punct : kPunctuation) {
      if (s_.substr(p_, punct.size()) == punct) {
        token.text = punct;
        p_ += punct.size();
        return true;
      }
    }
    return false;
  }

  // The next argument when it is a number, else nothing is read.
  bool next_number(Token& token) {
    const size_t keep = p_;
    if (next(token) && token.number) return true;
    p_ = keep;
    return false;
  }

 private:
  char at(size_t i) const { return i < s_.size() ? s_[i] : '\0'; }

  bool skip_white() {
    for (;;) {
      while (p_ < s_.size() && static_cast<unsigned char>(s_[p_]) <= ' ') ++p_;
      if (p_ >= s_.size()) return false;
      if (s_[p_] == '/' && at(p_ + 1) == '/') return false;  // a command holds no line break
      if (s_[p_] == '/' && at(p_ + 1) == '*') {
        const size_t end = s_.find("*/", p_ + 2);
        if (end == std::string_view::npos) return false;
        p_ = end + 2;
        continue;
      }
      return true;
    }
  }

  bool string(Token& token, char quote) {
    const size_t end = s_.find(quote, p_ + 1);
    if (end == std::string_view::npos) return false;
    token.text = s_.substr(p_ + 1, end - p_ - 1);
    p_ = end + 1;
    return true;
  }

  bool number(Token& token) {
    token.number = true;
    const char c = s_[p_], c2 = at(p_ + 1);
    if (c == '0' && c2 != '.') {
      const bool hex = c2 == 'x' || c2 == 'X', binary = c2 == 'b' || c2 == 'B';
      token.text += s_[p_++];
      if (hex || binary) token.text += s_[p_++];
      while (p_ < s_.size() && (hex ? std::string_view("0123456789abcdefABCDEF").find(s_[p_]) != std::string_view::npos
                                    : binary ? (s_[p_] == '0' || s_[p_] == '1') : (s_[p_] >= '0' && s_[p_] <= '7')))
        token.text += s_[p_++];
      skip_suffix("lLuU", 2);
      return true;
    }
    int dots = 0;
    while (p_ < s_.size() && (digit(s_[p_]) || s_[p_] == '.')) {
      if (s_[p_] == '.') ++dots;
      token.text += s_[p_++];
    }
    if (at(p_) == 'e' && dots == 0) dots = 1;
    if (dots == 1) {
      if (at(p_) == 'e') {
        token.text += s_[p_++];
        if (at(p_) == '-' || at(p_) == '+') token.text += s_[p_++];
        while (digit(at(p_))) token.text += s_[p_++];
      }
      skip_suffix("fFlL", 1);
    } else if (dots == 3) {
      if (at(p_) == ':') {
        token.text += s_[p_++];
        while (digit(at(p_))) token.text += s_[p_++];
      }
    } else if (dots > 1) {
      return false;
    } else {
      skip_suffix("lLuU", 2);
    }
    return true;
  }

  void skip_suffix(std::string_view letters, int count) {
    for (int i = 0; i < count && p_ < s_.size() && letters.find(s_[p_]) != std::string_view::npos; ++i) ++p_;
  }

  std::string_view s_;
  size_t p_ = 0;
};

}  // namespace game_lexer

// The arguments the game reads from the text of one command.
inline GameCommand game_arguments(std::string_view command_text) {
  GameCommand args;
  game_lexer::Lexer lexer(command_text);
  for (game_lexer::Token token; lexer.next(token);) {
    if (token.text == "-") {
      game_lexer::Token number;
      if (lexer.next_number(number)) token.text = "-" + number.text;
    }
    if (token.text == "$") {
      if (!lexer.next(token)) break;
      token.text = "${" + token.text + "}";
    }
    args.push_back(token.text);
  }
  return args;
}

// The commands of a text, each as its arguments; commands without any (comments, blank parts)
// are left out.
inline std::vector<GameCommand> game_commands(std::string_view text) {
  std::vector<GameCommand> commands;
  const auto add = [&](std::string_view part) {
    GameCommand args = game_arguments(part);
    if (!args.empty()) commands.push_back(std::move(args));
  };
  size_t start = 0;
  int quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '"') ++quotes;
    if (ch == '\r' || ch == '\n' || (ch == ';' && quotes % 2 == 0)) {
      add(text.substr(start, i - start));
      start = i + 1;
      if (ch != ';') quotes = 0;
    }
  }
  add(text.substr(start));
  return commands;
}

// The text the game runs as a bound command: the arguments after the key, joined by one blank.
inline std::string bound_command(const GameCommand& bind) {
  std::string command;
  for (size_t i = 2; i < bind.size(); ++i) {
    if (i > 2) command += ' ';
    command += bind[i];
  }
  return command;
}

// Text compared without regard to the case of A-Z, as the game compares names.
struct GameNameLess {
  static std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
  }
  bool operator()(std::string_view a, std::string_view b) const { return folded(a) < folded(b); }
};

// What running scripts leaves in the game: each cvar's value and how often a script set it, and
// each key's bound command.
class GameConsole {
 public:
  struct Cvar {
    std::string value;
    int sets = 0;
  };

  // is_cvar tells a cvar's bare name from a command the console does not model.
  explicit GameConsole(bool (*is_cvar)(std::string_view) = nullptr) : is_cvar_(is_cvar) {}

  void run(std::string_view script) {
    for (const GameCommand& command : game_commands(script)) run(command);
  }

  void run(const GameCommand& c) {
    const std::string word = GameNameLess::folded(c[0]);
    if (word == "SET" || word == "SETA" || word == "SETS" || word == "SETU" || word == "SETT") {
      if (c.size() > 1) set(c[1], joined(c, 2));
    } else if (word == "BIND") {
      if (c.size() > 2) binds_[c[1]] = bound_command(c);
    } else if (word == "UNBIND") {
      if (c.size() > 1) binds_.erase(c[1]);
    } else if (word == "UNBINDALL") {
      binds_.clear();
    } else if (c.size() > 1 && is_cvar_ && is_cvar_(c[0])) {
      set(c[0], joined(c, 1));
    }
  }

  const std::map<std::string, Cvar, GameNameLess>& cvars() const { return cvars_; }
  const std::map<std::string, std::string, GameNameLess>& binds() const { return binds_; }

  // The value a cvar holds, or nullptr when no script set it.
  const std::string* value(std::string_view name) const {
    const auto it = cvars_.find(std::string(name));
    return it == cvars_.end() ? nullptr : &it->second.value;
  }

 private:
  static std::string joined(const GameCommand& c, size_t from) {
    std::string text;
    for (size_t i = from; i < c.size(); ++i) text += (i > from ? " " : "") + c[i];
    return text;
  }
  void set(const std::string& name, std::string value) {
    Cvar& cvar = cvars_[name];
    cvar.value = std::move(value);
    ++cvar.sets;
  }

  bool (*is_cvar_)(std::string_view);
  std::map<std::string, Cvar, GameNameLess> cvars_;
  std::map<std::string, std::string, GameNameLess> binds_;
};

}  // namespace vh::test
