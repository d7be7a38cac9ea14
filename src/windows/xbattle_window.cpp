#include "windows/xbattle_window.h"

#include "app/app.h"

namespace vh {

XBattle::XBattle(App& app)
    : ModeWindow(app, "XBattle", "Varnhold by dorv - X-Battle Mode", {"Client", "Client 2", "Binds", "Server"}, 3,
                 10905,
                 {{"item_q4maxmode", "Q4&Max Mode", to_q4max},
                  {"item_gtrmode", "&GTR Mode", to_gtr},
                  {"item_ra4mode", "&RA4 Mode", to_ra4}},
                 binds::BindsWindow::XBattle, 2) {}

void XBattle::Form_Load() { fill_binds_editor(); }
void XBattle::item_default_Click() { binds.reset(); }

}  // namespace vh
