// The client side of the crosshair mirror: the Q4MAX window's "Crosshair 1" position, size and
// colour follow the client's crosshair. Each step sets a Q4MAX control only when its value
// differs, so the exchange with the Q4MAX handlers ends once both sides agree.
#include "windows/main_window.h"

namespace vh {

// With u = "Use Custom" ticked, k = the file's list position and q = Q4MAX's crosshair 1:
// u clear sets q to 0; u ticked and k listed sets q to k + 1 (from "Use Custom" only while q
// is not 19); u ticked and k = -1 sets q to 19. Filled in with the Q4MAX window's crosshair
// controls; until they exist there is nothing to follow.
void Main::q4max_mirror_crosshair(bool /*use_custom_handler*/) {}

// Q4MAX's crosshair size takes the client's size text when it differs.
void Main::q4max_mirror_size() {}

// Q4MAX's crosshair colour takes the client's colour text when it differs.
void Main::q4max_mirror_color() {}

}  // namespace vh
