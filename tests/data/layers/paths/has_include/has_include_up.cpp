// A source of the binding that asks for the client window's class before including it.
#include "binding/binding.h"
#if __has_include("../windows/main_window.h")
#endif
