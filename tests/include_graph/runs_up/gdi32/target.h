// gdi32 reaching up into user32: the include graph check must refuse it.
#pragma once
#include "../user32/window_table.h"
