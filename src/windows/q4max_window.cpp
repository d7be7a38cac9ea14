#include "windows/q4max_window.h"

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "windows/mode_config.h"

namespace vh {

Q4MAX::Q4MAX(App& app)
    : ModeWindow(app, "Q4MAX", "Varnhold by dorv - Q4MAX Mode", {"Client", "Binds", "Server", "Mode Config Generator"},
                 2, 10905,
                 {{"item_xbattlemode", "&X-Battle Mode", WindowId::XBattle},
                  {"item_gtrmode", "&GTR Mode", WindowId::GTR},
                  {"item_ra4mode", "&RA4 Mode", WindowId::RA4}},
                 binds::BindsWindow::Q4MAX, 1) {
  binding::start_from_defaults(*this, binding::Win::Q4MAX);
  build_client_tab();
  build_server_tab();
  build_modecfg_tab();
  // The two crosshairs' fields are labelled alike; the damage boxes stand under their frame's caption.
  ui::set_spoken_names({
      {client_tb[3], "Crosshair 1 Color (RGBA)"},
      {client_cmbb_4, "Crosshair 1 Size"},
      {client_tb[2], "Crosshair 2 Color (RGBA)"},
      {client_cmbb_2, "Crosshair 2 Size"},
      {modecfg_selfdamage[0], "Self Damage Health"},
      {modecfg_selfdamage[1], "Self Damage Armor"},
      {modecfg_teamdamage[0], "Team Damage Health"},
      {modecfg_teamdamage[1], "Team Damage Armor"},
  });
  // Start values are in; from here on every change raises its reaction.
  attach_handlers();
  attach_hover_help();
}

ui::ItemList& Q4MAX::client_cmbb(int index) {
  switch (index) {
    case 0: return client_cmbb_0;
    case 1: return client_cmbb_1;
    case 2: return client_cmbb_2;
    case 3: return client_cmbb_3;
    default: return client_cmbb_4;
  }
}

void Q4MAX::Form_Load() {
  // 1.
  fill_binds_editor();
  // 2. Each list's start, in layout order. Only crosshair 1 reacts: it hides its previews and
  // answers the client's crosshair.
  select_start_positions();
}

void Q4MAX::item_default_Click() {
  // 1. to 4. The binds editor; this window has no default binds.
  binds.reset();
  // 5.
  server_modes_other.set_text("");
  // 6. and 7.
  const Catalogue& cat = catalogue();
  for (int section : {13, 14, 19})
    for (int index = 1; index <= cat.count(section); ++index)
      app().cvar_apply(section, index, cat.entry(section, index).default_value);
  // 8. Through the mirror the client window's crosshair follows.
  client_cmbb_3.set_list_index(0);
  client_tb[3].set_text("1 1 1 1");
  client_cmbb_4.set_text("100");
}

void Q4MAX::modecfg_gen_Click() { app().mode_cfg().show_modal(); }

}  // namespace vh
