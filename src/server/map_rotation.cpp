/*
 * Builds the map rotation editor and keeps its entries. The chooser's titles and the hidden list's
 * file names are filled from one table in the same order, so a position in one names the same map
 * in the other. Add Map joins the filled fields into one entry of ';'-separated "name value" parts
 * in map_list, with its repetitions at the same row of map_list2. Removing and clearing keep both
 * lists in step, and each of these actions empties the fields again.
 */
#include "server/map_rotation.h"

#include <string>

#include "common/text.h"
#include "server/layout.h"

namespace vh {

namespace {

// One row of the map chooser: what it shows and the map's file name.
struct MapTitle {
  const char* display;
  const char* file;
};

// The 52 maps of the chooser, in position order ("Other..." first).
constexpr MapTitle kMaps[] = {
    {"Other...", ""},
    {"q4dm11v1 - The Fragging Yard 1v1", "q4dm11v1"},
    {"q4tourney1 - Railed", "q4tourney1"},
    {"q4dm1 - The Fragging Yard", "q4dm1"},
    {"q4dm2 - Sandstorm", "q4dm2"},
    {"q4dm3 - The Lost Fleet", "q4dm3"},
    {"q4dm4 - Bloodwork", "q4dm4"},
    {"q4dm5 - The Rose", "q4dm5"},
    {"q4dm6 - No Doctors", "q4dm6"},
    {"q4dm7 - Over The Edge", "q4dm7"},
    {"q4dm8 - The Longest Day", "q4dm8"},
    {"q4dm9 - Campgrounds Redux", "q4dm9"},
    {"q4ctf1 - Heartless", "q4ctf1"},
    {"q4ctf2 - Death Before Dishonor", "q4ctf2"},
    {"q4ctf3 - Speed Trap", "q4ctf3"},
    {"q4ctf4 - Relativity", "q4ctf4"},
    {"q4ctf5 - Xaero Gravity", "q4ctf5"},
    {"q4ctf7 - Tremors", "q4ctf7"},
    {"krq4dm11v1 - [KR] The Fragging Yard 1v1", "krq4dm11v1"},
    {"krq4dm1 - [KR] The Fragging Yard", "krq4dm1"},
    {"krq4dm2 - [KR] Sandstorm", "krq4dm2"},
    {"krq4dm3 - [KR] The Lost Fleet", "krq4dm3"},
    {"krq4dm4 - [KR] Bloodwork", "krq4dm4"},
    {"krq4dm5 - [KR] The Rose", "krq4dm5"},
    {"krq4dm6 - [KR] No Doctors", "krq4dm6"},
    {"krq4dm7 - [KR] Over The Edge", "krq4dm7"},
    {"krq4dm8 - [KR] The Longest Day", "krq4dm8"},
    {"krq4ctf1 - [KR] Heartless", "krq4ctf1"},
    {"krq4ctf2 - [KR] Death Before Dishonor", "krq4ctf2"},
    {"krq4ctf3 - [KR] Speed Trap", "krq4ctf3"},
    {"krq4ctf4 - [KR] Relativity", "krq4ctf4"},
    {"krq4ctf5 - [KR] Xaero Gravity", "krq4ctf5"},
    {"q4dm11v1tmp - The Fragging Yard 1v1", "q4dm11v1tmp"},
    {"q4dm1tmp - [TMP] The Fragging Yard", "q4dm1tmp"},
    {"q4dm2tmp - [TMP] Sandstorm", "q4dm2tmp"},
    {"q4dm3tmp - [TMP] The Lost Fleet", "q4dm3tmp"},
    {"q4dm4tmp - [TMP] Bloodwork", "q4dm4tmp"},
    {"q4dm5tmp - [TMP] The Rose", "q4dm5tmp"},
    {"q4dm6tmp - [TMP] No Doctors", "q4dm6tmp"},
    {"q4dm7tmp - [TMP] Over The Edge", "q4dm7tmp"},
    {"q4ctf1uc - [UC] Heartless", "q4ctf1uc"},
    {"q4ctf2uc - [UC] Death Before Dishonor", "q4ctf2uc"},
    {"q4ctf3uc - [UC] Speed Trap", "q4ctf3uc"},
    {"q4ctf4uc - [UC] Relativity", "q4ctf4uc"},
    {"kestrel_dm1 - Kestrel's Foundry", "kestrel_dm1"},
    {"mrw_dm1 - Ashfall (by Morrow)", "mrw_dm1"},
    {"mrw_dm2 - Coldwater (by Morrow)", "mrw_dm2"},
    {"mrw_dm2rmx - Coldwater Remix (by Morrow)", "mrw_dm2rmx"},
    {"mrw_dm3 - Ironworks (by Morrow)", "mrw_dm3"},
    {"mrw_dm4 - Blackspire (by Morrow)", "mrw_dm4"},
    {"q4dm_outpost - Outpost", "q4dm_outpost"},
    {"q4ctf_canyon - Canyon Run", "q4ctf_canyon"},
};

// The game type suggestions; the first item is the empty text.
constexpr const char* kGameTypes[] = {"", "singleplayer", "DM", "Team DM", "CTF", "Arena CTF", "Tourney"};

// Used on the custom cvar names and values as they are joined into an entry, since the generated
// script wraps each value in double quotes.
std::string without_quotes(const std::string& text) { return replace_char(text, "\"", ""); }

}  // namespace

void MapRotation::setup(ui::Form& form, ui::Container& page) {
  using namespace server_layout;

  // The frame ends at 480 + 2760 = 3240, the top of the rotation frame placed below it.
  ui::place_frame(form, VH_NAMED(map_settings), page, "Map Settings", "", 240, 480, 10455, 2760);

  // Left column: the map chooser and the map box under it share the label "Map".
  ui::Rows rows(form, map_settings, {.x = 240, .top = 360, .label_column = 1200, .label_width = 1095, .pitch = 420});
  // The chooser takes the first row; the map box is placed by hand at the row the layout has
  // reached and shares the chooser's label through set_label.
  rows.field({VH_NAMED(label_map_maps), "Map", VH_NAMED(map_maps), ""}, 3495);
  ui::place(form, &map_settings, {VH_NAMED(map_map), nullptr, nullptr, 1440, rows.y(), 3495, kTextHeight});
  map_map.set_label(&label_map_maps);
  // The map box took its row outside the layout, so one pitch is skipped to keep Frag Limit below
  // it.
  rows.skip(420);
  rows.field({VH_NAMED(label_map_fraglimit), "Frag Limit", VH_NAMED(map_fraglimit), "si_fragLimit"}, 855);
  rows.field({VH_NAMED(label_map_timelimit), "Time Limit", VH_NAMED(map_timelimit), "si_timeLimit"}, 855);
  // The game type is a combo box: kGameTypes gives its suggestions, and the user may also type a
  // type of their own.
  rows.field({.label = VH_NAMED(label_map_gametype), .caption = "Game Type", .field = VH_NAMED(map_gametype), .tip = "si_gameType", .items = kGameTypes}, 1935);
  // The server's own limits and game type stand on its first page under the same captions.
  map_fraglimit.set_spoken_name("Map Frag Limit");
  map_timelimit.set_spoken_name("Map Time Limit");
  map_gametype.set_spoken_name("Map Game Type");
  // Both hold numbers, so they are centred like the other number boxes of the server window.
  map_fraglimit.set_alignment(ui::Align::Center);
  map_timelimit.set_alignment(ui::Align::Center);
  // Middle: repetitions and "Add Map"; right column: five custom cvars with their values.
  // The hidden lists stand under the boxes they serve: the file names under the map chooser, the
  // entry being added under the map box.
  ui::place(form, &map_settings, {
      {VH_NAMED(map_maps2), nullptr, nullptr, 1440, 360, 3495, kListHeight},
      {VH_NAMED(label_map_repeat), "Repetitions", nullptr, 5160, 1230, 1215, kLabelHeight},
      {VH_NAMED(map_repeat), nullptr, nullptr, 6420, 1200, 495, kTextHeight},
      {VH_NAMED(map_add), "Add Map", nullptr, 5160, 1980, 1755, kButtonHeight},
      {VH_NAMED(label_map_custom), "Custom CVars", nullptr, 7200, 240, 3015, kLabelHeight},
      {VH_NAMED(label_map_customcvars), "CVar", nullptr, 7200, 540, 1455, kLabelHeight},
      {VH_NAMED(label_map_customvalues), "Value", nullptr, 8760, 540, 1455, kLabelHeight},
  });
  // The file-name list only serves lookups by position from the chooser's click, so it is never
  // shown.
  map_maps2.set_visible(false);
  map_repeat.set_label(&label_map_repeat);
  // Two characters allow up to 99 repetitions; anything typed that is not a whole number is
  // written into the script as 0.
  map_repeat.set_max_length(2);
  map_repeat.set_alignment(ui::Align::Center);
  // The same start value map_reset restores after each add, remove or clear.
  map_repeat.set_text("0");
  // Five rows 360 apart starting at 810, so the last row sits at 810 + 4 * 360 = 2250; each value
  // box stands beside its cvar box at the same height.
  for (int i = 0; i < 5; ++i)
    ui::place(form, &map_settings, {VH_NAMED_AT(map_customcvars, i), nullptr, nullptr, 7200, 810 + i * 360, 1455, kTextHeight});
  for (int i = 0; i < 5; ++i)
    ui::place(form, &map_settings, {VH_NAMED_AT(map_customvalues, i), nullptr, nullptr, 8760, 810 + i * 360, 1455, kTextHeight});

  // No entry of the catalogue stands behind these fields: their help is their own.
  ui::set_help_words({
      {map_maps, "Chooses a map by its title: its file name goes into the map box below (\"Other...\" empties it for a map typed there)."},
      {map_map, "The map the new rotation entry loads."},
      {map_fraglimit, "The frag limit the new rotation entry sets as its map loads; left empty, the entry leaves it as it is."},
      {map_timelimit, "The time limit the new rotation entry sets as its map loads; left empty, the entry leaves it as it is."},
      {map_gametype, "The game type the new rotation entry sets as its map loads, chosen or typed; left empty, the entry leaves it as it is."},
      {map_repeat, "How many times the new rotation entry's map restarts before the cycle moves on to the next entry; 0 plays it once."},
  });
  for (auto& box : map_customcvars) box.lead_help("A further cvar the new rotation entry sets as its map loads; its value stands beside it.");
  for (auto& box : map_customvalues) box.lead_help("The value the new rotation entry gives the cvar named beside it.");

  // A part of an entry ends at its ';', and the script writes each value inside double quotes.
  for (ui::TextBox* box : {&map_map, &map_fraglimit, &map_timelimit}) box->set_dropped("\";");
  map_gametype.set_dropped("\";");
  for (auto& box : map_customcvars) box.set_dropped("\";");
  for (auto& box : map_customvalues) box.set_dropped("\";");

  // Placed under the map box, at 360 + 420 = 780, and hidden: it only gathers the parts of the
  // entry being added.
  ui::place(form, &map_settings, {VH_NAMED(map_templist), nullptr, nullptr, 1440, 780, 3495, kTextHeight})
      .set_visible(false);

  ui::place_frame(form, VH_NAMED(frame_input_map), page, "Map Rotation", "", 240, 3240, 10455, 2895);
  ui::place(form, &frame_input_map, {
      {VH_NAMED(map_list), nullptr, nullptr, 240, 360, 9255, 1860},
      {VH_NAMED(map_list2), nullptr, nullptr, 9495, 360, 720, 1860},
      {VH_NAMED(map_delete), "Remove Map", nullptr, 240, 2340, 1695, kButtonHeight},
      {VH_NAMED(map_clear), "Clear", nullptr, 2040, 2340, 1695, kButtonHeight},
      {VH_NAMED(map_gen), "Generate Script >>", nullptr, 8280, 2340, 1935, kButtonHeight},
  });

  // Generate Script gets no handler here; the server window wires it.
  map_maps.on_click = [this] { map_maps_Click(); };
  map_add.on_click = [this] { map_add_Click(); };
  map_delete.on_click = [this] { map_delete_Click(); };
  map_clear.on_click = [this] { map_clear_Click(); };
}

// Index 0 is "Other...", so chooser positions match fill_map_files, where index 0 is the empty
// file name.
void MapRotation::fill_map_titles() {
  map_maps.clear();
  for (const MapTitle& map : kMaps) map_maps.add_item(map.display);
}

void MapRotation::fill_map_files() {
  map_maps2.clear();
  for (const MapTitle& map : kMaps) map_maps2.add_item(map.file);
}

// Index -1 leaves the chooser without a selection; game type index 0 is the empty suggestion, so
// the next entry sets no game type unless one is chosen.
void MapRotation::map_reset() {
  map_map.set_text("");
  map_maps.set_list_index(-1);
  map_fraglimit.set_text("");
  map_timelimit.set_text("");
  map_gametype.set_list_index(0);
  map_repeat.set_text("0");
  for (auto& box : map_customcvars) box.set_text("");
  for (auto& box : map_customvalues) box.set_text("");
}

// Both lists are emptied together so that entries and repetitions stay line for line.
void MapRotation::map_clear_Click() {
  map_list.clear();
  map_list2.clear();
  map_reset();
}

void MapRotation::map_add_Click() {
  // Without a map there is no entry: the other fields stay as they are.
  if (map_map.text().empty()) return;
  map_templist.clear();
  // A map chosen as "q4dm2 - Sandstorm" gives "si_map mp/q4dm2"; frag and time limits and game
  // type follow only when filled.
  map_templist.add_item("si_map " + map_map.text());
  if (!map_fraglimit.text().empty()) map_templist.add_item("si_fraglimit " + map_fraglimit.text());
  if (!map_timelimit.text().empty()) map_templist.add_item("si_timelimit " + map_timelimit.text());
  if (!map_gametype.text().empty()) map_templist.add_item("si_gametype " + map_gametype.text());
  // A custom row counts only when its cvar name is filled; an empty value still gives the part
  // "name " with a trailing space.
  for (size_t i = 0; i < map_customcvars.size(); ++i) {
    if (map_customcvars[i].text().empty()) continue;
    map_templist.add_item(without_quotes(map_customcvars[i].text()) + " " +
                          without_quotes(map_customvalues[i].text()));
  }
  // Parts are joined with ';', e.g. "si_map mp/q4dm2;si_fraglimit 20;si_gametype DM".
  std::string entry;
  for (int i = 0; i < map_templist.list_count(); ++i) {
    if (i > 0) entry += ";";
    entry += map_templist.item(i);
  }
  map_list.add_item(entry);
  // The repetitions text goes in as typed, at the same row as the entry; mapcycle.cpp writes it as
  // 0 when it is not a whole number.
  map_list2.add_item(map_repeat.text());
  map_reset();
}

// Nothing happens without a selected entry; the repetitions row at the same index goes with the
// entry.
void MapRotation::map_delete_Click() {
  const int selected = map_list.list_index();
  if (selected < 0) return;
  map_list2.remove_item(selected);
  map_list.remove_item(selected);
  map_reset();
}

// Position -1 (nothing chosen) and 0 ("Other...") both empty the map box; any other position takes
// the file name at the same index, e.g. position 3 gives "mp/q4dm1".
void MapRotation::map_maps_Click() {
  const int position = map_maps.list_index();
  if (position <= 0) {
    map_map.set_text("");
    return;
  }
  map_map.set_text("mp/" + map_maps2.item(position));
}

}  // namespace vh
