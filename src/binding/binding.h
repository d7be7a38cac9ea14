#pragma once
// The two-way binding of catalogue entries to the controls that edit them.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "catalogue/sections.h"

namespace vh {

class App;
namespace ui {
class Control;
class Form;
class ItemList;
}  // namespace ui

namespace binding {

enum class Kind {
  Text,          // text box: the text
  Check,         // check box: the state 0, 1 or 2
  ComboText,     // editable combo box: its text
  ListPosition,  // drop-down list: position + offset
  ValueList,     // drop-down list whose positions stand for fixed values
  PowerOfTwo,    // drop-down list "1x" .. "16x": 2 to the power of the position
  Keyword,       // drop-down list whose entries stand for words
  BitSum,        // check boxes of weights 2^i (or given weights)
  WordList,      // check boxes that stand for words, plus an optional text box
  WeaponConfig,  // one row of a weapon grid: fields joined by blanks
  Custom,        // a row of its own: gather and apply hooks
};

using Win = WindowId;

// What a keyword list does with a value that matches none of its words.
enum class NoMatch { Keep, First, Last, Nothing };

// A catalogue entry a row passes its value on to: the entry of that name in the section, or of
// the row's own name.
struct Entry {
  int16_t section;
  const char* name = nullptr;
};

// A word that stands for a list position (several words may share one).
struct KeywordPosition {
  const char* word;
  int position;
};

struct Params {
  int offset = 0;                          // list position
  int group_size = 0;                      // bit sum, word list: boxes first..first+size-1
  const char* total_label = nullptr;       // bit sum: gather reads this hidden label's caption
  std::span<const int> weights = {};       // bit sum: box weights (default 2^i)
  std::span<const char* const> values = {};  // value list: the value of each position
  std::span<const char* const> words = {};   // keyword, word list (keyword default: the list items)
  bool ignore_case = false;                // keyword matching
  NoMatch no_match = NoMatch::Keep;        // keyword
  const char* word_list = nullptr;         // keyword: gather the word of this parallel hidden list
  std::span<const KeywordPosition> positions = {};  // keyword: apply matches these, upper case, exactly
  int no_match_position = 0;                // keyword with positions: the position where none matches
  const char* text_box = nullptr;          // word list: further words go to / come from this box
  bool forward_first = false;              // forwards run before the own control is set
  bool apply = true;                       // false: apply leaves the control alone
  std::span<const Entry> forwards = {};
  std::string (*gather_hook)(App&) = nullptr;            // Custom
  void (*apply_hook)(App&, const std::string&) = nullptr;  // Custom
  void (*after_apply)(App&) = nullptr;     // runs after the own control is set
  int modulo = 0;                          // bit sum: apply first reduces a value of at least this modulo it
  bool upper_case = false;                 // text: apply puts the value in upper case
  int fields = 0;                          // weapon config: 6, or 7 with the mouse accel field
};

// One catalogue entry, named by its section and cvar name, and the control that edits it. The
// tables leave index 0; resolve_rows finds it in the catalogue.
struct Row {
  int16_t section;
  const char* cvar;
  Win window;
  const char* control;  // control name, or a group's array name
  int first;            // array index, or the group's first index; -1 for a single control
  Kind kind;
  const Params* params = nullptr;
  int16_t index = 0;
};

// A table with every row's index found from its name. A name that its section does not hold, or
// a forward to such a name, is a fault of the table: it throws std::logic_error naming it.
std::vector<Row> resolve_rows(std::span<const Row> table);

// Throws std::logic_error naming the row where a control it names is missing or of another kind
// than the row reads and sets, or a list a position of which stands for the entry's value holds
// fewer items than the entry's range has values. The binder checks every row so when the program starts.
void check_row(App& app, const Row& row);

// Throws std::logic_error naming the second of two rows that bind one control (a check box of a
// group counts as bound by the group's row). The binder checks every row so when the program starts.
void check_bound_once(std::span<const Row* const> rows);

// The index of the entry a row's forward leads to (0: none).
int forward_index(const Row& row, const Entry& forward);

// The binding tables, one per window (each in its own source file).
std::span<const Row> client_rows();   // sections 1 to 8 (Main and Bob)
std::span<const Row> server_rows();   // sections 9 to 12
std::span<const Row> q4max_rows();    // sections 13, 14, 19
std::span<const Row> xbattle_rows();  // sections 15, 16
std::span<const Row> ra4_gtr_rows();  // sections 20 to 23

// A window's start values (its form's start_value): a control a row of the window reads takes
// the default of the row's entry as the row maps it, a text box its text, a check box its state,
// a box of a group its part of the group's value. False for a control no such row reads.
std::function<bool(ui::Control&)> start_values(Win window);
// A window's lists' start positions (its form's start_position): a list a row of the window
// reads starts where the default of the row's entry puts it; -1 for a list no such row reads.
std::function<int(const ui::ItemList&)> start_positions(Win window);
// Gives the window's form both: its controls start from the defaults of the entries they edit.
void start_from_defaults(ui::Form& form, Win window);

// The controls of the whole program, resolved once from the rows.
class Binder {
 public:
  explicit Binder(App& app);

  void gather_values(int mode_mask);
  void cvar_apply(int section, int index, const std::string& value);
  // Applies a value to first, then to each other of entries (the entries of one cvar name) that
  // first's forwards have not reached: the game holds one value for the name.
  void cvar_apply_shared(CvarAddress first, std::span<const CvarAddress> entries, const std::string& value);
  const Row* row(int section, int index) const;
  ui::Control* control(const Row& row, int offset = 0) const;
  // Every value is written inside double quotes, so each text box and combo box a row reads
  // drops a double quote the user inserts into it.
  void drop_typed_quotes() const;

 private:
  void gather_section(int section);
  std::string gather(const Row& row) const;
  void apply(const Row& row, const std::string& value);

  struct Address {
    int section;
    int index;
  };

  App& app_;
  std::vector<std::vector<const Row*>> rows_;  // [section][index]
  std::vector<std::vector<std::vector<Address>>> forwards_;  // [section][index]
  std::vector<std::vector<ui::Control*>> controls_;  // [section][index]: the row's first control
  std::vector<CvarAddress> reached_;  // while cvar_apply_shared runs: every entry applied
  bool recording_ = false;
};

// The weapon config kind on row k of a window's weapon grid (game_weaponcfg_fov(k) and its
// neighbours): fov, sens, show gun, crosshair, crosshair size, crosshair colour [, mouse accel].
std::string gather_weapon_config(ui::Form& window, int row, int fields);
void apply_weapon_config(ui::Form& window, int row, int fields, const std::string& value);
// The controls whose values make up that weapon config, in field order.
std::vector<ui::Control*> weapon_config_controls(ui::Form& window, int row, int fields);

// Validates a value by the entry's import type; returns the value to apply.
std::string cvar_validate(int section, int index, std::string value);

// The position of the first word equal to the value upper-cased; no_match when none is.
int keyword_position(std::span<const KeywordPosition> words, const std::string& value, int no_match);

// Half-even rounding of a numeric text to a whole number; false if not numeric or beyond 64 bits.
bool to_whole_number(const std::string& value, long long& result);

}  // namespace binding
}  // namespace vh
