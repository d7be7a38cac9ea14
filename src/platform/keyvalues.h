#pragma once
// Valve's KeyValues text, the form Steam keeps its library list and app manifests in:
//   "key" "value"   and   "key" { entries }
// Keys and values are quoted or bare words; "//" starts a comment to the line's end; a
// condition such as [$WIN32] after an entry is passed over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace vh::platform {

struct KeyValues {
  std::string key;
  std::string value;                // a string entry's text
  std::vector<KeyValues> children;  // a block's entries, in the file's order
  bool block = false;
  // The first entry of the block with that key, letter case ignored; null when there is none.
  const KeyValues* find(std::string_view key) const;
  // The text of the first string entry with that key; nullopt when there is none.
  std::optional<std::string> text(std::string_view key) const;
};

// Blocks nested deeper than this make the text malformed.
inline constexpr int kMaxKeyValuesDepth = 32;
// The largest file read as KeyValues: Steam's are a few KiB.
inline constexpr off_t kMaxKeyValuesFileSize = 4 << 20;

// The entries of a text as the children of a block; nullopt when the text is malformed (a
// quote or block left open, a "}" too many, a key without its value, nesting too deep).
// Quoted texts take the escapes \\ \" \n \t; any other backslash stands for itself.
std::optional<KeyValues> parse_keyvalues(std::string_view text);

// The same for a readable regular file of at most kMaxKeyValuesFileSize bytes.
std::optional<KeyValues> read_keyvalues(const std::string& path);

}  // namespace vh::platform
