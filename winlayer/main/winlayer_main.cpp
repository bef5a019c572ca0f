// The GUI start-up on Linux: turns SIGTERM, SIGINT and SIGHUP into close
// requests (see close_signals.h; not in a web page, which has no signals),
// opens the host (see host_choice.h), calls the program's WinMain as the
// platform does (no previous instance, an empty command line,
// SW_SHOWDEFAULT) and ends the process with its result.
#include <windows.h>
#ifndef __EMSCRIPTEN__
#include <winlayer/close_signals.h>
#endif

#include "host_choice.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char* ProgramName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}
}  // namespace

int main(int argc, char** argv) {
    (void)argc;
#ifndef __EMSCRIPTEN__
    winlayer::CatchCloseSignals(ProgramName(argv[0]));
#endif
    std::string error;
    std::unique_ptr<winlayer::Host> host = winlayer::OpenChosenHost(error);
    if (host == nullptr) {
        std::fprintf(stderr, "%s: %s\n", ProgramName(argv[0]), error.c_str());
        return 1;
    }
    winlayer::InstallHost(std::move(host));
    static char commandLine[] = "";
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    winlayer::ShutDownLayer();
    return result;
}
