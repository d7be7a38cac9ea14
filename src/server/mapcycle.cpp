/*
 * Turns the rotation lists into a game script. loadmap(x) has one branch per entry, numbered from
 * 1: it sets the entry's cvars and stores the entry's number and repetition count as persistent
 * arguments. cycle() reads both back; at a count of 0 it loads the next entry, wrapping from the
 * last to 1, and above 0 it announces the restart and counts down. The dialog saves the script
 * through GeneratorDialog and then has the server window clear the rotation.
 */
#include "server/mapcycle.h"

#include "configfiles/config_format.h"

#include "app/app.h"
#include "platform/version.h"
#include "server/map_rotation.h"
#include "server/server_window.h"

namespace vh {

namespace {

// A whole number: an optional minus and at least one digit, nothing else.
bool is_whole_number(std::string_view text) {
  // A lone "-" is empty after the minus and fails; "-3" and "12" pass, while "+3" and "" fail.
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The setcvar line of one part of an entry, or nothing for a part without a space.
void write_part(platform::TextFileWriter& file, std::string_view part) {
  // For "si_fraglimit 20" the first space is at position 13, so the name is the first 12
  // characters and the value "20" follows it; a leading space gives an empty name.
  const int space = detect(part, 1, ' ');
  if (space < 1) return;
  const size_t s = static_cast<size_t>(space);
  file.writeline(tabs(3) + "sys.setcvar( \"" + std::string(part.substr(0, s - 1)) + "\", \"" +
                 std::string(part.substr(s)) + "\" );");
}

// The parts of an entry are the texts between its ";" characters.
void write_parts(platform::TextFileWriter& file, std::string_view entry) {
  // For "a 1;b 2;c 3" the ';' positions are 4 and 8: the parts are substr(0, 3), substr(4, 3) and
  // substr(8), that is "a 1", "b 2" and "c 3".
  const int first = detect(entry, 1, ';');
  write_part(file, first == -1 ? entry : entry.substr(0, static_cast<size_t>(first - 1)));
  for (int j = 1;; ++j) {
    const int here = detect(entry, j, ';');
    if (here == -1) break;
    const int next = detect(entry, j + 1, ';');
    const size_t from = static_cast<size_t>(here);
    write_part(file, next == -1 ? entry.substr(from) : entry.substr(from, static_cast<size_t>(next - here - 1)));
  }
}

}  // namespace

// Positions are 1-based, so callers subtract 1 for substr lengths and use the value itself as the
// start just past the target.
int detect(std::string_view text, int n, char target) {
  if (n < 1) return 0;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == target && ++seen == n) return static_cast<int>(i) + 1;
  return -1;
}

std::string tabs(int n) {
  std::string result;
  for (int i = 0; i < n; ++i) result += "    ";
  return result;
}

void write_map_cycle(platform::TextFileWriter& file, const MapRotation& rotation) {
  const auto& entries = rotation.map_list.items();
  const auto& repetitions = rotation.map_list2.items();
  const int count = static_cast<int>(entries.size());

  file.writeline("/*");
  file.writeline("  Mapcycle Script");
  file.writeline("  ");
  write_generator_lines(file, "  ");
  file.writeline("  ");
  file.writeline("  ");
  file.writeline("*/");
  file.writeline("");
  file.writeline("");
  file.writeline("namespace mapcycle {");
  file.writeline(tabs(1) + "void loadmap( float x ) {");
  file.writeline(tabs(2) + "if ( x == 1 ) {");
  // The first branch is opened by the line above, and later entries add else-if branches; with no
  // entries the branch stays empty and cycle() compares against 0.
  for (int k = 1; k <= count; ++k) {
    const std::string number = std::to_string(k);
    if (k >= 2) file.writeline(tabs(2) + "} else if ( x == " + number + " ) {");
    write_parts(file, entries[static_cast<size_t>(k - 1)]);
    file.writeline(tabs(3) + "sys.setPersistantArg( \"mapnumber\", " + number + " );");
    // A repetitions list shorter than the entries gives "" for the missing rows, which is written
    // as 0.
    const std::string repeat = static_cast<size_t>(k - 1) < repetitions.size() ? repetitions[static_cast<size_t>(k - 1)] : "";
    file.writeline(tabs(3) + "sys.setPersistantArg( \"replay_count\", " + (is_whole_number(repeat) ? repeat : "0") + " );");
  }
  file.writeline(tabs(2) + "}");
  file.writeline(tabs(1) + "}");
  file.writeline(tabs(1) + "void cycle() {");
  file.writeline(tabs(2) + "float replay_count = sys.getPersistantFloat( \"replay_count\" );");
  file.writeline(tabs(2) + "float currentmap = sys.getPersistantFloat( \"mapnumber\" );");
  file.writeline(tabs(2) + "if ( replay_count == 0 ) {");
  // The entry count is written as a literal, so the wrap to 1 follows the rotation as it was at
  // generation time.
  file.writeline(tabs(3) + "if ( currentmap == " + std::to_string(count) + " ) {");
  file.writeline(tabs(4) + "currentmap = 1;");
  file.writeline(tabs(3) + "} else {");
  file.writeline(tabs(4) + "currentmap++;");
  file.writeline(tabs(3) + "}");
  file.writeline(tabs(3) + "loadmap( currentmap );");
  file.writeline(tabs(2) + "}");
  file.writeline(tabs(2) + "if ( replay_count > 0 ) {");
  file.writeline(tabs(3) + "if ( replay_count == 1 ) {");
  file.writeline(tabs(4) + "sys.say( \"^3Mapcycle^7: Restarting current map for the final time\" );");
  file.writeline(tabs(3) + "} else if ( replay_count > 1 ) {");
  file.writeline(tabs(4) + "sys.say( \"^3Mapcycle^7: Restarting current map \" + replay_count + \" more times\" );");
  file.writeline(tabs(3) + "}");
  file.writeline(tabs(3) + "replay_count--;");
  file.writeline(tabs(3) + "sys.setPersistantArg( \"replay_count\", replay_count );");
  file.writeline(tabs(2) + "}");
  file.writeline(tabs(1) + "}");
  file.writeline("}");
}

platform::WriteResult map_generate(const platform::DriveTable& drives, const MapRotation& rotation,
                                   const std::string& path) {
  platform::TextFileWriter file;
  write_map_cycle(file, rotation);
  // The file is built in memory first and only then saved at path.
  return drives.save(file, path);
}

Mapcycle::Mapcycle(App& app) : GeneratorDialog(app, file_dialogs::kMapcycle) {
  go.on_click = [this] { go_Click(); };
}

void Mapcycle::go_Click() {
  Server& server = app().server();
  const auto write = [&](const std::string& path) { return map_generate(app().drives(), server.rotation, path); };
  if (!generate(write, "Mapcycle Script generated successfully.", "Mapcycle Script Generator")) return;
  // Only after a successful save is the server window's rotation cleared and the dialog closed.
  server.map_clear_Click();
  close();
}

}  // namespace vh
