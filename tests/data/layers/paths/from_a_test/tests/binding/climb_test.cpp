// A test of the binding that reaches the client window's class through the source tree.
#include "../../src/windows/main_window.h"
