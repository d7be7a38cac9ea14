#include "windows/gtr_window.h"

#include "app/app.h"

namespace vh {

GTR::GTR(App& app)
    : ModeWindow(app, "GTR", "Varnhold by dorv - GTR Mode", {"Client", "Client 2", "Binds", "Server"}, 3, 10905,
                 {{"item_q4maxmode", "Q4&Max Mode", to_q4max},
                  {"item_xbmmode", "&X-Battle Mode", to_xbattle},
                  {"item_ra4mode", "&RA4 Mode", to_ra4}},
                 binds::BindsWindow::GTR, 2) {}

void GTR::Form_Load() { fill_binds_editor(); }
void GTR::item_default_Click() { binds.reset(); }

}  // namespace vh
