/* A program built with UNICODE: winlayer's headers must stop the build. */
#include <windows.h>
#include <tchar.h>

int WINAPI _tWinMain(HINSTANCE instance, HINSTANCE previous, LPTSTR commandLine, int show) {
    return MessageBox(NULL, TEXT("wide"), TEXT("wide"), MB_OK) + (instance == previous) + (commandLine != NULL) + show;
}
