#include "windows/q4max_window.h"

#include "app/app.h"

namespace vh {

Q4MAX::Q4MAX(App& app)
    : ModeWindow(app, "Q4MAX", "Varnhold by dorv - Q4MAX Mode", {"Client", "Binds", "Server", "Mode Config Generator"},
                 2, 10905,
                 {{"item_xbattlemode", "&X-Battle Mode", to_xbattle},
                  {"item_gtrmode", "&GTR Mode", to_gtr},
                  {"item_ra4mode", "&RA4 Mode", to_ra4}},
                 binds::BindsWindow::Q4MAX, 1) {}

void Q4MAX::Form_Load() { fill_binds_editor(); }
void Q4MAX::item_default_Click() { binds.reset(); }

}  // namespace vh
