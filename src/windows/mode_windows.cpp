#include "windows/mode_windows.h"

#include "app/app.h"

namespace vh {

namespace {
ui::Form& to_q4max(App& app) { return app.q4max(); }
ui::Form& to_xbattle(App& app) { return app.xbattle(); }
ui::Form& to_gtr(App& app) { return app.gtr(); }
ui::Form& to_ra4(App& app) { return app.ra4(); }
}  // namespace

Q4MAX::Q4MAX(App& app)
    : ModeWindow(app, "Q4MAX", "Varnhold by dorv - Q4MAX Mode", {"Client", "Binds", "Server", "Mode Config Generator"},
                 2, 10905,
                 {{"item_xbattlemode", "&X-Battle Mode", to_xbattle},
                  {"item_gtrmode", "&GTR Mode", to_gtr},
                  {"item_ra4mode", "&RA4 Mode", to_ra4}},
                 binds::BindsWindow::Q4MAX, 1) {}

void Q4MAX::Form_Load() { fill_binds_editor(); }
void Q4MAX::item_default_Click() { binds.reset(); }

XBattle::XBattle(App& app)
    : ModeWindow(app, "XBattle", "Varnhold by dorv - X-Battle Mode", {"Client", "Client 2", "Binds", "Server"}, 3,
                 10905,
                 {{"item_q4maxmode", "Q4&Max Mode", to_q4max},
                  {"item_gtrmode", "&GTR Mode", to_gtr},
                  {"item_ra4mode", "&RA4 Mode", to_ra4}},
                 binds::BindsWindow::XBattle, 2) {}

void XBattle::Form_Load() { fill_binds_editor(); }
void XBattle::item_default_Click() { binds.reset(); }

GTR::GTR(App& app)
    : ModeWindow(app, "GTR", "Varnhold by dorv - GTR Mode", {"Client", "Client 2", "Binds", "Server"}, 3, 10905,
                 {{"item_q4maxmode", "Q4&Max Mode", to_q4max},
                  {"item_xbmmode", "&X-Battle Mode", to_xbattle},
                  {"item_ra4mode", "&RA4 Mode", to_ra4}},
                 binds::BindsWindow::GTR, 2) {}

void GTR::Form_Load() { fill_binds_editor(); }
void GTR::item_default_Click() { binds.reset(); }

RA4::RA4(App& app)
    : ModeWindow(app, "RA4", "Varnhold by dorv - RA4 Mode", {"Client", "Binds", "Server"}, 2, 10935,
                 {{"item_q4maxmode", "Q4&MAX Mode", to_q4max},
                  {"item_xbattlemode", "&X-Battle Mode", to_xbattle},
                  {"item_gtrmode", "&GTR Mode", to_gtr}},
                 binds::BindsWindow::RA4, 1) {}

void RA4::Form_Load() { fill_binds_editor(); }
void RA4::item_default_Click() { binds.reset(); }

}  // namespace vh
