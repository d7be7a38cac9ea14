#pragma once
// The four mod windows.
#include "windows/gtr_window.h"
#include "windows/q4max_window.h"
#include "windows/ra4_window.h"
#include "windows/xbattle_window.h"
