// A source of the binding that reaches the client window's class through a macro.
#include "binding/binding.h"
#define VH_CLIENT_WINDOW "../windows/main_window.h"
#include VH_CLIENT_WINDOW
