// Registered window classes, looked up by name without regard to case.
#pragma once

#include <windows.h>

#include <string>

namespace winlayer {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HBRUSH background = nullptr;
};

const WindowClass* FindClass(const char* name);
void ResetClasses();

}  // namespace winlayer
