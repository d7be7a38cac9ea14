/*
 * Builds the nine PunkBuster list editors from one table, kEditors, whose rows give each editor's
 * page, frame, inputs, button captions, command keyword and the way an item's text is built from
 * its boxes. setup places every editor through setup_editor and wires its buttons to the add,
 * delete and clear handlers; each handler takes the list number and reads the same row. List 0,
 * the cvar restrictions, is the exception: its item comes from a cvar choice, a restriction kind
 * from kKinds and one or two value boxes. All editors share the pb_stuff_tb and label_pb_stuff
 * arrays, indexed by the box numbers in the table. setup does not fill the cvar choice;
 * fill_restriction_cvars does.
 */
#include "server/pb_lists.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "common/text.h"
#include "server/layout.h"

namespace vh {

namespace {

// Inputs of an editor that are not text boxes.
constexpr int kCvarChoice = -1;  // pb_stuff_cmbb(0)
// Both choices are negative, so they can never equal a pb_stuff_tb index; setup_editor tests for
// them before it uses box as an index.
constexpr int kKindChoice = -2;  // pb_stuff_cmbb(1), with pb_stuff_tb(0) beside it

struct Input {
  const char* caption;
  int box;  // pb_stuff_tb index, or one of the choices above
  const char* spoken = nullptr;  // where another page shows the caption too
};

// One part of an item: a box's text, as typed or in double quotes with its own quotes removed.
struct Part {
  int box;
  bool quoted;
};

// One list editor. setup_editor, pb_stuff_add_Click and pb_stuff_clear_Click all read row n of
// kEditors for list n, so the order of the table is the list numbering.
struct Editor {
  int tab;  // page of tabstrip_pb
  const char* frame;
  std::array<Input, 4> inputs;
  // Number of entries of inputs in use, 1 to 4; later entries are zero-filled and never read.
  int input_count;
  const char* add;
  const char* remove;
  const char* clear;  // what the "Clear All" button is called, which every editor shows
  const char* keyword;
  std::array<Part, 4> parts;  // the item text, parts joined by blanks (list 0: by kind)
  // Number of entries of parts in use. It is 0 for list 0, whose item pb_stuff_add_Click builds
  // from kKinds instead. In every other row the parts name every text box of the editor, which
  // lets the clear handler empty all of its inputs by walking the parts.
  int part_count;
};

// Box numbers run from 0 to 19 and no two editors share one: boxes 0 and 1 are list 0's values,
// and the other lists use 2 and up. Part order can differ from screen order. For Tasks, boxes 2, 3
// and 4 holding say hi, 60 and 120 give 60 120 "say hi".
constexpr Editor kEditors[kPbListCount] = {
    {3, "CVar Restrictions", {{{"CVar", kCvarChoice}, {"Restrict to", kKindChoice}, {"and", 1}}}, 3,
     "Add Restriction", "Delete Restriction", "Clear All CVar Restrictions", "PB_SV_Cvar ", {}, 0},
    {4, "Tasks", {{{"Task", 2}, {"First Time", 3}, {"Interval", 4}}}, 3,
     "Add Task", "Delete Task", "Clear All Tasks", "PB_SV_Task ", {{{3, false}, {4, false}, {2, true}}}, 3},
    {5, "Lock Names", {{{"Name", 5, "Lock Name"}, {"Player GUID", 6}}}, 2,
     "Add Name", "Delete Name", "Clear All Lock Names", "PB_SV_NameLock ", {{{6, false}, {5, true}}}, 2},
    {5, "Bad Names", {{{"Name Filter", 7}, {"Grace Period (secs)", 8}}}, 2,
     "Add Name", "Delete Name", "Clear All Bad Names", "PB_SV_BadName ", {{{8, false}, {7, true}}}, 2},
    {6, "Ban GUID", {{{"GUID", 9}, {"Name", 10, "Ban GUID Name"}, {"IP Address", 11}, {"Reason", 12}}}, 4,
     "Add Ban", "Delete Ban", "Clear All GUID Bans", "PB_SV_BanGuid ", {{{9, false}, {10, true}, {11, false}, {12, true}}}, 4},
    {6, "Ban IP", {{{"IP / Subnet Mask", 13}}}, 1,
     "Add Ban", "Delete Ban", "Clear All IP Bans", "PB_SV_BanMask ", {{{13, false}}}, 1},
    {7, "Protected Names", {{{"Name", 14, "Protected Name"}, {"Unique ID", 15}}}, 2,
     "Add Name", "Delete Name", "Clear All Protected Names", "PB_SV_ProtectName ", {{{15, false}, {14, true}}}, 2},
    {7, "Protected Tags", {{{"Tag", 16}, {"Unique ID", 17}}}, 2,
     "Add Tag", "Delete Tag", "Clear All Protected Tags", "PB_SV_ProtectTag ", {{{17, false}, {16, true}}}, 2},
    {8, "RCon Power Commands", {{{"Command (Prefix)", 18}, {"Min Power Points", 19}}}, 2,
     "Add Command", "Delete Command", "Clear All RCon Power Commands", "PB_SV_RCon ", {{{19, false}, {18, true}}}, 2},
};

// Restriction kinds in list order: the word after the cvar, and whether B follows A.
struct RestrictionKind {
  const char* caption;
  const char* word;
  bool two_values;
};
// Indexed by pb_stuff_cmbb1's list index, because setup adds these captions in this order. Exactly
// and Not reuse IN and OUT from Between and Outside and differ from them only in taking a single
// value.
constexpr RestrictionKind kKinds[] = {
    {"Between", " IN ", true},       {"Outside", " OUT ", true},     {"Exactly", " IN ", false},
    {"Not", " OUT ", false},         {"Include", " INCLUDE ", false}, {"Exclude", " EXCLUDE ", false},
};

// Sections whose names the cvar choice offers, in order.
constexpr int kRestrictionSections[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 20, 21, 22, 23};

// Frames on the list pages (top, height); pages with two editors stack them.
struct FramePlace {
  int top;
  int height;
};
// Indexed by list. Lists 2 and 3 share page 5, lists 4 and 5 page 6, and lists 6 and 7 page 7. The
// second frame starts at 3060, which is 105 below the first frame's bottom (480+2475=2955). List
// 8's frame runs from 1020 to 4020, between the RCon texts at 480 and 4140.
constexpr FramePlace kFramePlaces[kPbListCount] = {
    {480, 5055}, {480, 5055}, {480, 2475}, {3060, 2475}, {480, 2475},
    {3060, 2475}, {480, 2475}, {3060, 2475}, {1020, 3000},
};

constexpr const char* kRconAbove =
    "This allows admins to give players access to limited RCon commands through PunkBuster, based on their "
    "assigned Power Points level.";
constexpr const char* kRconBelow =
    "Power Points can be assigned to specific players during the game using: PB_SV_Power [slot #] [power "
    "rating] Such players and their Power Points will be stored in the server's Player Power database file. "
    "Points can be adjusted using: PB_SV_PowerPoints [power slot #] [points]";

// The handlers take n from their callers, so an n outside 0 to 8 makes them do nothing instead of
// indexing past kEditors.
bool valid_list(int n) { return n >= 0 && n < kPbListCount; }

}  // namespace

std::string pb_list_keyword(int n) { return valid_list(n) ? kEditors[n].keyword : ""; }

void PbLists::setup(ui::Form& form, ui::TabStrip& tabstrip_pb) {
  // The kind choice is filled in kKinds order, so the list index read back in the handlers is an
  // index into kKinds.
  for (const RestrictionKind& kind : kKinds) pb_stuff_cmbb1.add_item(kind.caption);
  // A user's choice of the kind already shown still empties the value boxes.
  pb_stuff_cmbb0.on_click = [this] { pb_stuff_cmbb_Click(0); };
  pb_stuff_cmbb1.on_click = [this] { pb_stuff_cmbb_Click(1); };

  for (int n = 0; n < kPbListCount; ++n) {
    const Editor& editor = kEditors[n];
    setup_editor(form, tabstrip_pb.page(editor.tab), n, kFramePlaces[n].top, kFramePlaces[n].height);
  }

  ui::place(form, &tabstrip_pb.page(kEditors[8].tab), {
      {VH_NAMED(label_pb_rcon[0]), kRconAbove, nullptr, 240, 480, 9975, 480},
      {VH_NAMED(label_pb_rcon[1]), kRconBelow, nullptr, 240, 4140, 9975, 1215},
  });
  for (ui::Label& text : label_pb_rcon) tabstrip_pb.page(kEditors[8].tab).add_text(text);

  // No kind is chosen at start, so the second value box and its "and" label begin hidden;
  // pb_stuff_cmbb_Click shows them for Between and Outside.
  pb_stuff_tb[1].set_visible(false);
  label_pb_stuff[2].set_visible(false);

  // What an insert into an input loses: a double quote ends a quoted part early, and in a bare
  // part a double quote or a ';' would start a quoted text or a new command of the line.
  for (const Editor& editor : kEditors)
    for (int p = 0; p < editor.part_count; ++p) {
      const Part& part = editor.parts[static_cast<size_t>(p)];
      pb_stuff_tb[static_cast<size_t>(part.box)].set_dropped(part.quoted ? "\"" : "\";");
    }
  // List 0 has no parts, so the loop above skips it. Its cvar choice and both value boxes go into
  // the item bare, so each one drops both '"' and ';'.
  pb_stuff_cmbb0.set_dropped("\";");
  pb_stuff_tb[0].set_dropped("\";");
  pb_stuff_tb[1].set_dropped("\";");
}

void PbLists::setup_editor(ui::Form& form, ui::Container& page, int n, int top, int height) {
  using namespace server_layout;
  const Editor& editor = kEditors[n];
  const auto i = static_cast<size_t>(n);
  ui::Frame& frame = frame_pb_stuff[i];
  ui::place(form, &page, {VH_NAMED_AT(frame_pb_stuff, n), editor.frame, nullptr, 240, top, 9975, height});

  // Input rows step 390 from 360: rows 0 to 3 sit at 360, 750, 1140 and 1530. Each label sits 30
  // lower so that it lines up with its box.
  constexpr int kLabelX = 240, kLabelWidth = 2055, kFieldX = 2400, kFieldWidth = 2295, kTop = 360, kStep = 390;
  for (int row = 0; row < editor.input_count; ++row) {
    const Input& input = editor.inputs[static_cast<size_t>(row)];
    const int y = kTop + row * kStep;
    // List 0 numbers its labels by row, 0 to 2, and not all of its inputs are text boxes, so it
    // gets its own layout and skips the general one below.
    if (n == 0) {
      const auto label = VH_NAMED_AT(label_pb_stuff, row);
      if (input.box == kCvarChoice) {
        ui::place(form, &frame, {
            {label, input.caption, nullptr, kLabelX, y + 30, kLabelWidth, kLabelHeight},
            {VH_NAMED(pb_stuff_cmbb0), nullptr, nullptr, kFieldX, y, kFieldWidth, kListHeight},
        });
        pb_stuff_cmbb0.set_label(label.control);
      } else if (input.box == kKindChoice) {
        // The kind dropdown is 1215 wide. The first value box starts 1275 right of the field
        // column, 60 past the dropdown's end.
        ui::place(form, &frame, {
            {label, input.caption, nullptr, kLabelX, y + 30, kLabelWidth, kLabelHeight},
            {VH_NAMED(pb_stuff_cmbb1), nullptr, nullptr, kFieldX, y, 1215, kListHeight},
            {VH_NAMED(pb_stuff_tb[0]), nullptr, nullptr, kFieldX + 1275, y, 1020, kTextHeight},
        });
        pb_stuff_cmbb1.set_label(label.control);
        pb_stuff_tb[0].set_label(label.control);
      } else {
        // "and" stands left of the second value box, under the first.
        const auto box = VH_NAMED_AT(pb_stuff_tb, input.box);
        ui::place(form, &frame, {
            {label, input.caption, nullptr, kFieldX + 795, y + 30, 420, kLabelHeight},
            {box, nullptr, nullptr, kFieldX + 1275, y, 1020, kTextHeight},
        });
        box->set_label(label.control);
      }
      continue;
    }
    // The other lists take label box + 1. Box 2 gets label 3 and box 19 gets label 20, so labels 0
    // to 2 stay list 0's.
    const auto label = VH_NAMED_AT(label_pb_stuff, input.box + 1);
    const auto box = VH_NAMED_AT(pb_stuff_tb, input.box);
    ui::place(form, &frame, {
        {label, input.caption, nullptr, kLabelX, y + 30, kLabelWidth, kLabelHeight},
        {box, nullptr, nullptr, kFieldX, y, kFieldWidth, kTextHeight},
    });
    box->set_label(label.control);
    if (input.spoken) box->set_spoken_name(input.spoken);
  }

  constexpr int kButtonX = 4920, kButtonWidth = 1935;
  // Buttons stack at x 4920 in steps of 420 from the first input row. The list sits at 6960 and is
  // 600 shorter than its frame; a frame of 5055 gives a list of 4455.
  ui::place(form, &frame, {
      {VH_NAMED_AT(pb_stuff_add, n), editor.add, nullptr, kButtonX, kTop, kButtonWidth, kButtonHeight},
      {VH_NAMED_AT(pb_stuff_delete, n), editor.remove, nullptr, kButtonX, kTop + 420, kButtonWidth, kButtonHeight},
      {VH_NAMED_AT(pb_stuff_clear, n), "Clear All", nullptr, kButtonX, kTop + 840, kButtonWidth, kButtonHeight},
      {VH_NAMED_AT(pb_stuff_list, n), nullptr, nullptr, 6960, kTop, 2775, height - 600},
  });
  pb_stuff_clear[i].set_spoken_name(editor.clear);
  // Each handler captures n, so one function per button kind serves all nine editors.
  pb_stuff_add[i].on_click = [this, n] { pb_stuff_add_Click(n); };
  pb_stuff_delete[i].on_click = [this, n] { pb_stuff_delete_Click(n); };
  pb_stuff_clear[i].on_click = [this, n] { pb_stuff_clear_Click(n); };
}

void PbLists::fill_restriction_cvars() {
  // Emptying the choice first means a repeat call rebuilds it instead of adding every name a
  // second time.
  pb_stuff_cmbb0.clear();
  const Catalogue& cat = catalogue();
  // Catalogue entries are numbered from 1 to count within each section.
  for (int section : kRestrictionSections)
    for (int index = 1; index <= cat.count(section); ++index) pb_stuff_cmbb0.add_item(cat.entry(section, index).name);
}

void PbLists::pb_stuff_add_Click(int n) {
  if (!valid_list(n)) return;
  const auto text = [this](int box) -> const std::string& { return pb_stuff_tb[static_cast<size_t>(box)].text(); };
  std::string item;
  if (n == 0) {
    const int kind = pb_stuff_cmbb1.list_index();
    // With no kind chosen there is no word to join the cvar and its values, so nothing is added.
    if (kind < 0) return;
    const RestrictionKind& k = kKinds[kind];
    // For example, cvar cl_x with Between, 20 and 30 gives cl_x IN 20 30, and Exactly with 20
    // gives cl_x IN 20. Empty boxes are not rejected, so an item is still added when they are
    // blank.
    item = pb_stuff_cmbb0.text() + k.word + text(0);
    if (k.two_values) item += " " + text(1);
  } else {
    const Editor& editor = kEditors[n];
    for (int p = 0; p < editor.part_count; ++p) {
      const Part& part = editor.parts[static_cast<size_t>(p)];
      if (p > 0) item += " ";
      // A quoted part loses its own double quotes before it is wrapped, so typed text cannot end
      // the quoted part early.
      if (part.quoted) item.append("\"").append(replace_char(text(part.box), "\"", "")).append("\"");
      else item += text(part.box);
    }
  }
  pb_stuff_list[static_cast<size_t>(n)].add_item(item);
}

void PbLists::pb_stuff_delete_Click(int n) {
  if (!valid_list(n)) return;
  ui::ListBox& list = pb_stuff_list[static_cast<size_t>(n)];
  const int selected = list.list_index();
  // Nothing is selected, so there is nothing to remove.
  if (selected < 0) return;
  list.remove_item(selected);
  // The selection stays at the same position, or moves to the new last item when the last one was
  // removed. Deleting index 2 of three items leaves two and selects index 1. An emptied list keeps
  // no selection.
  if (list.list_count() > 0) list.set_list_index(std::min(selected, list.list_count() - 1));
}

void PbLists::pb_stuff_clear_Click(int n) {
  if (!valid_list(n)) return;
  pb_stuff_list[static_cast<size_t>(n)].clear();
  // List 0's inputs are the two choices and both value boxes, and its empty parts table names none
  // of them, so they are reset here.
  if (n == 0) {
    pb_stuff_cmbb0.set_list_index(-1);
    pb_stuff_cmbb1.set_list_index(-1);
    pb_stuff_tb[0].set_text("");
    pb_stuff_tb[1].set_text("");
    return;
  }
  const Editor& editor = kEditors[n];
  // Every text box of the editor is one of its parts, so this loop empties all of them.
  for (int p = 0; p < editor.part_count; ++p)
    pb_stuff_tb[static_cast<size_t>(editor.parts[static_cast<size_t>(p)].box)].set_text("");
}

void PbLists::pb_stuff_cmbb_Click(int n) {
  // Only the kind choice changes the layout; choosing a cvar needs nothing.
  if (n != 1) return;
  const int kind = pb_stuff_cmbb1.list_index();
  // No kind (index -1) counts as a single value, so the second box is hidden.
  const bool two = kind >= 0 && kKinds[kind].two_values;
  pb_stuff_tb[1].set_visible(two);
  label_pb_stuff[2].set_visible(two);
  pb_stuff_tb[0].set_text("");
  pb_stuff_tb[1].set_text("");
}

}  // namespace vh
