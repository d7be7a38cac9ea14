// A source of the binding that reaches the client window's class.
#include "binding/binding.h"
#include "../windows/main_window.h"
