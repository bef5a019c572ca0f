// winlayer's <windows.h>: the part of the Win32 API (USER32, GDI32 and
// KERNEL32, ANSI entry points) that winlayer implements on Linux. Names,
// signatures and numeric values are the platform's documented ones, so a
// Win32 program compiles unchanged against these headers or the real ones.
//
// What is declared and what each part does not do yet is listed in
// winlayer/README.md.
#ifndef WINLAYER_WINDOWS_H
#define WINLAYER_WINDOWS_H

#include <windef.h>
#include <winbase.h>
#include <wingdi.h>
#include <winuser.h>

#endif
