// Registered window classes, looked up by name without regard to case or by
// atom.
#pragma once

#include <windows.h>

#include <string>

namespace winlayer {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HBRUSH background = nullptr;
    int windowExtra = 0;  // bytes of window data after the fixed fields
    HCURSOR cursor = nullptr;
    bool layerOwned = false;  // the layer's own (a message box's); a program's class of the name hides it
};

// A class by name (the program's before the layer's) or by MAKEINTATOM(atom).
const WindowClass* FindClass(LPCSTR name);
// Registers one of the layer's own classes, or finds it registered: its atom.
// A program may still register a class of the same name, which then wins
// every lookup by name; the layer creates its windows by atom.
ATOM RegisterLayerClass(const WNDCLASSA& windowClass);
void ResetClasses();

}  // namespace winlayer
