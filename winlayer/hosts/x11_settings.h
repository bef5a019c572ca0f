// What the X11 host reads from its surroundings, kept free of the display
// so that it can be tested alone: the display scale and the WM_CLASS names.
#pragma once

#include <string>
#include <string_view>

namespace winlayer::x11 {

// The integer scale for a program that is not DPI-aware: WINLAYER_SCALE when
// set to a positive integer, else GDK_SCALE, else Xft.dpi from the
// RESOURCE_MANAGER text divided by 96 (rounded down, at least 1).
int ChooseScale(const char* winlayerScale, const char* gdkScale, std::string_view resources);

// WM_CLASS for an executable path: the instance is its base name, the class
// the same with a capital first letter, both ended by a NUL.
std::string WindowClassProperty(std::string_view executable);

}  // namespace winlayer::x11
