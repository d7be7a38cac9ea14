#pragma once
// The config script reader: sorts each line of a config script and puts what it names into the
// windows (binds, PunkBuster list items, user variables, catalogue cvars).
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class App;

// What one line of a config script holds.
struct ConfigLine {
  enum class Kind { Skip, Bind, PbListItem, UserVariable, Cvar };
  Kind kind = Kind::Skip;
  int list = -1;      // PbListItem: the PunkBuster list 0 to 8
  std::string name;   // Bind: the key as the binds list holds it; UserVariable, Cvar: the name
  std::string value;  // Bind: the command; PbListItem: the item text; UserVariable, Cvar: the value
};

// Sorts one line, given without its line end, into its commands, in order, leaving out those it
// skips. NUL bytes are dropped and tabs count as blanks; a line that begins with ';' (after
// blanks) is a comment. Any other line is cut into commands where the game cuts it, at each ';'
// after an even number of double quotes (single quotes do not count), and each command, trimmed,
// is sorted in this order: a comment is skipped; a bind command is a Bind when import_binds is
// set (else skipped): its key, then its command, the arguments after the key joined by one blank,
// each the text inside a pair of double or single quotes or a bare word, up to a comment or a
// byte the game's lexer cannot read (a backtick, "@", DEL); a double quote in the command
// becomes a single quote; skipped when it has no key or no command, a key holding a double
// quote or a blank, or a command that would not run alike with single quotes (it holds a single
// quote, or a ';' between double quotes). "PB_SV_" and a list keyword followed by a blank is a
// PbListItem, the rest of the command as it stands; an empty command is skipped; anything else
// is a name and value command, after a leading lower-case "set" word of three or four letters:
// its value is what the game gives the cvar, the arguments after the name as the game's lexer
// reads them, joined by one blank; a name starting "ua_" (any case) is a UserVariable, any other
// a Cvar. Skipped when the name has no argument after it, the value holds a double quote, or the
// game would take another cvar's value ("$").
std::vector<ConfigLine> read_config_line(std::string_view line, bool import_binds);

struct ImportResult {
  bool ok = false;
  std::string error;  // readable reason when !ok
};

// Reads the config script at path into the windows. The whole file is read first; when that
// fails, or the file is larger than a config can be, nothing changes and the reason comes back. Unless merging, the client, server, Q4MAX,
// X-Battle, RA4 and GTR windows are reset to their defaults first, in that order; with
// import_binds the client window's binds list is emptied, then takes every bind line. Names are
// looked up among the sections mode_mask selects, and a value found goes to every entry of that
// name, in whichever section (the game holds one value for it); list items and user variables
// are taken whatever the mask.
ImportResult config_import(App& app, const std::string& path, int mode_mask, bool import_binds, bool merge);

}  // namespace vh
