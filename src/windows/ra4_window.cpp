#include "windows/ra4_window.h"

#include "app/app.h"

namespace vh {

RA4::RA4(App& app)
    : ModeWindow(app, "RA4", "Varnhold by dorv - RA4 Mode", {"Client", "Binds", "Server"}, 2, 10935,
                 {{"item_q4maxmode", "Q4&MAX Mode", to_q4max},
                  {"item_xbattlemode", "&X-Battle Mode", to_xbattle},
                  {"item_gtrmode", "&GTR Mode", to_gtr}},
                 binds::BindsWindow::RA4, 1) {}

void RA4::Form_Load() { fill_binds_editor(); }
void RA4::item_default_Click() { binds.reset(); }

}  // namespace vh
