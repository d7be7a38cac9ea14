/*
 * Parses KeyValues text into a tree of KeyValues nodes. Reader::next turns the text into tokens
 * (words, braces, end, bad), and Reader::entries recurses once per "{" to fill each block's
 * children in order. parse_keyvalues starts it at depth 0 on an empty root, and read_keyvalues
 * first reads the file with a size cap.
 */
#include "platform/keyvalues.h"

#include "common/text.h"
#include "platform/textfile.h"

namespace vh::platform {

namespace {

struct Escape {
  char written, meant;
};
// Maps the character after a backslash to the character it stands for, so \n in quotes becomes a
// newline.
constexpr Escape kEscapes[] = {{'\\', '\\'}, {'"', '"'}, {'n', '\n'}, {'t', '\t'}};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // The entries up to the end of the text (depth 0) or the "}" that closes the block.
  bool entries(KeyValues& block, int depth) {
    // The root is depth 0, so blocks nested 33 deep make the whole parse fail.
    if (depth > kMaxKeyValuesDepth) return false;
    block.block = true;
    for (;;) {
      Token key = next();
      // The end of the text closes only the root, and a "}" closes only a nested block, so a stray
      // or missing "}" is malformed.
      if (key.kind == Kind::End) return depth == 0;
      if (key.kind == Kind::Close) return depth > 0;
      if (key.kind != Kind::Word) return false;
      KeyValues entry;
      entry.key = std::move(key.text);
      Token value = next();
      if (value.kind == Kind::Open) {
        if (!entries(entry, depth + 1)) return false;
      } else if (value.kind == Kind::Word) {
        entry.value = std::move(value.text);
      } else {
        return false;
      }
      block.children.push_back(std::move(entry));
    }
  }

 private:
  enum class Kind { Word, Open, Close, End, Bad };
  struct Token {
    Kind kind;
    std::string text;
  };

  void skip_blanks_and_comments() {
    for (;;) {
      while (pos_ < s_.size() && is_space(s_[pos_])) ++pos_;
      // The comment is skipped up to its newline, which the next pass of the blank loop then
      // consumes.
      if (s_.substr(pos_, 2) == "//") {
        const std::size_t end = s_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? s_.size() : end;
      } else if (pos_ < s_.size() && s_[pos_] == '[') {
        const std::size_t end = s_.find(']', pos_);
        // An unclosed "[" stops skipping, so next() sees it and returns Bad.
        if (end == std::string_view::npos) return;
        pos_ = end + 1;
      } else {
        return;
      }
    }
  }

  Token next() {
    skip_blanks_and_comments();
    if (pos_ >= s_.size()) return {Kind::End, {}};
    const char c = s_[pos_];
    if (c == '{' || c == '}') {
      ++pos_;
      return {c == '{' ? Kind::Open : Kind::Close, {}};
    }
    if (c == '[') return {Kind::Bad, {}};  // a condition left open
    std::string text;
    if (c != '"') {
      // A bare word also ends at a quote or brace, so a"b" reads as two words.
      while (pos_ < s_.size() && !is_space(s_[pos_]) && s_[pos_] != '"' && s_[pos_] != '{' && s_[pos_] != '}')
        text += s_[pos_++];
      return {Kind::Word, std::move(text)};
    }
    for (++pos_; pos_ < s_.size() && s_[pos_] != '"'; ++pos_) {
      // A backslash that is the last character, or that is followed by no known escape, is kept as
      // written.
      if (s_[pos_] == '\\' && pos_ + 1 < s_.size()) {
        const Escape* escape = nullptr;
        for (const Escape& e : kEscapes)
          if (e.written == s_[pos_ + 1]) escape = &e;
        if (escape) {
          text += escape->meant;
          // Together with the loop's own step, this moves past both the backslash and the escaped
          // character.
          ++pos_;
          continue;
        }
      }
      text += s_[pos_];
    }
    if (pos_ >= s_.size()) return {Kind::Bad, {}};
    ++pos_;
    return {Kind::Word, std::move(text)};
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

const KeyValues* KeyValues::find(std::string_view name) const {
  for (const KeyValues& child : children)
    if (iequals(child.key, name)) return &child;
  return nullptr;
}

std::optional<std::string> KeyValues::text(std::string_view name) const {
  for (const KeyValues& child : children)
    if (!child.block && iequals(child.key, name)) return child.value;
  return std::nullopt;
}

std::optional<KeyValues> parse_keyvalues(std::string_view text) {
  KeyValues root;
  if (!Reader(text).entries(root, 0)) return std::nullopt;
  return root;
}

std::optional<KeyValues> read_keyvalues(const std::string& path) {
  const FileBytes file = read_file_bytes(path, kMaxKeyValuesFileSize);
  if (!file.ok) return std::nullopt;
  return parse_keyvalues(file.bytes);
}

}  // namespace vh::platform
