// A source of the config files that calls the App, which only the layer above defines.
#include "app/app.h"

void start_the_program(vh::App& app) { app.start(); }
