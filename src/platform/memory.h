#pragma once
// The program's heap, set up once at start-up.

namespace vh::platform {

// Run first in main(), before the windows are built: the heap grows once by a reserve that the
// kernel may back with large pages (transparent huge pages on request), so building and drawing
// the windows takes a few page faults rather than one for each 4 KiB page; a window's image
// comes from that heap too, and memory given back stays in it up to twice the reserve instead
// of going back to the system to be faulted in again. Where the allocator or the kernel takes no
// such requests, nothing changes.
void reserve_heap();

}  // namespace vh::platform
