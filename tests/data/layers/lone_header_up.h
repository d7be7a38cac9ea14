// A header of the config files that no source of theirs includes, reaching the server window.
#pragma once
#include "server/server_window.h"
