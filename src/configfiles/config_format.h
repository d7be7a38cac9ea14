#pragma once
// The pieces config and autoexec scripts are built from: the assignment line, the script
// header, the command-line comment of server configs, and the name/value tokens of a line.
#include <string>
#include <string_view>

namespace vh {
namespace platform {
class TextFileWriter;
}

// Lines written as such (each gets its CR LF when written).
inline constexpr std::string_view kBlankPair = "\r\n";  // shows as two empty lines
inline constexpr std::string_view kEndLine = "// EOF";

// The text with each CR, LF and NUL made a blank, so that it stays one line of a file the game
// reads to its end.
std::string one_line(std::string_view text);

// A comment line as written: one line, with each ';' made a blank, since the game splits a line
// into commands at ';' before it sees the comment.
std::string comment_line(std::string_view text);

// word + " " + trimmed name, padded with blanks so that the quoted value starts at a column
// that depends on the length of set_command; a name over 32 characters gets one blank. The
// empty word adds nothing, not even a blank. The value is written as it is, but the line is
// made one_line.
std::string format_cfg_line(std::string_view set_command, std::string_view word, std::string_view name,
                            std::string_view value);

// The command line that starts a server with the config at path:
// ["+set fs_game " + folder + " "] + "+exec " + file name ("config.cfg" when path has no "/"
// before its last four characters); "Error" for a path under five characters.
std::string make_command_line(std::string_view mod_folder, std::string_view path);

// The name of a line: the text before the first blank, or inside a leading pair of double
// quotes; empty for a one-word line or an unclosed leading quote. A view into line.
std::string_view first_token(std::string_view line);

// The value of a line: after the name, the text inside the quotes (up to the last double
// quote) or up to the next blank; a one-word line is its own value. A view into line.
std::string_view value_token(std::string_view line);

// The PunkBuster lists a config holds lines of (the server window's nine lists).
inline constexpr int kPbListCount = 9;

// A user variable's name stands unquoted in a config: quotes, ';' and NUL are removed, tabs and
// blanks become "_", so that nothing in it can end the name or split the line (the client
// window's "Create Var" rule).
std::string user_variable_name(std::string_view name);

// A line read from a file without its comment: the text before the first "//" that stands
// outside double quotes, trimmed. A view into line.
std::string_view before_comment(std::string_view line);

// Where a name written bare into a command (a user variable's, the base config's after "exec")
// stops being one name to the game: the position of the first byte the game reads otherwise,
// or npos when it reads the whole name. A bare name holds letters, digits, "_", "/", "\", ":"
// and "." only, no "//" (a comment), and starts with none of a digit, ":" or "." and a digit
// (read as a number or an operator).
size_t bare_name_fault(std::string_view name);

// The message refusing a name the game would not read whole when written bare, saying which
// character it cannot hold, as in "The base config name cannot contain \"^\"."; empty for a
// name it reads whole. what is the name's kind ("base config name").
std::string bare_name_refusal(std::string_view what, std::string_view name);

// The comment block that opens every config and autoexec script, with a version line for
// each game the mask selects; ends in a blank pair. The title line is written as comment_line.
void write_script_header(platform::TextFileWriter& file, std::string_view title_line, int mode_mask);

// The generator line, an empty line and the project's web address and chat channel, each after
// the comment prefix ("// " in configs, "  " inside the map cycle script's block comment).
void write_generator_lines(platform::TextFileWriter& file, std::string_view prefix);

// The end every comment header of a config shares: the generator lines, three comment lines and
// a blank pair.
void write_header_end(platform::TextFileWriter& file);

}  // namespace vh
