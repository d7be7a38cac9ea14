#pragma once
// The map rotation editor of the server window's "Mapcycle Script Generator" tab.
#include "ui/controls.h"
#include "ui/form.h"

namespace vh {

class MapRotation {
 public:
  // Creates the tab's frames and controls on the given page, with their handlers.
  void setup(ui::Form& form, ui::Container& page);

  ui::Frame map_settings;
  ui::Label label_map_maps;
  ui::DropDown map_maps;  // the display texts
  ui::ComboBox map_maps2;  // hidden: the file names, parallel to map_maps
  ui::TextBox map_map;
  ui::Label label_map_fraglimit;
  ui::TextBox map_fraglimit;
  ui::Label label_map_timelimit;
  ui::TextBox map_timelimit;
  ui::Label label_map_gametype;
  ui::ComboBox map_gametype;
  ui::Label label_map_repeat;
  ui::TextBox map_repeat;
  ui::Label label_map_custom;
  ui::Label label_map_customcvars;
  ui::Label label_map_customvalues;
  ui::Controls<ui::TextBox> map_customcvars;
  ui::Controls<ui::TextBox> map_customvalues;
  ui::ListBox map_templist;  // hidden scratch list of the entry being added
  ui::Button map_add;

  ui::Frame frame_input_map;
  ui::ListBox map_list;   // the rotation entries
  ui::ListBox map_list2;  // the repetitions, line for line
  ui::Button map_delete;
  ui::Button map_clear;
  ui::Button map_gen;  // its Click is the server window's

  void fill_map_titles();
  void fill_map_files();
  void map_reset();
  void map_clear_Click();
  void map_add_Click();
  void map_delete_Click();
  void map_maps_Click();
};

}  // namespace vh
