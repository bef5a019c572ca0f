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
};

// A class by name or by MAKEINTATOM(atom).
const WindowClass* FindClass(LPCSTR name);
void ResetClasses();

}  // namespace winlayer
