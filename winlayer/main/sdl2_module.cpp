// Loads the SDL2 host's module from the program's own library folder, found
// from the executable's place (bin/ and lib/.../pelloma/ side by side, in the
// build tree as when installed), else next to the executable. Only those two
// places are tried: a path fixed at build time could name a folder that
// someone else owns by the time the program runs.
#include <winlayer/close_signals.h>
#include <winlayer/sdl2_host.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace winlayer {

namespace {

std::string ExecutableDirectory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string executable = length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
    const size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string(".") : executable.substr(0, slash);
}

}  // namespace

std::unique_ptr<Host> OpenSdl2Host(std::string& error) {
    void* module = nullptr;
    std::string tried;
    for (const std::string& path :
         {ExecutableDirectory() + "/" + WINLAYER_SDL2_MODULE_FROM_BIN, ExecutableDirectory() + "/" + WINLAYER_SDL2_MODULE_NAME}) {
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr) {
            break;
        }
        tried += (tried.empty() ? "" : "; ") + std::string(dlerror());
    }
    const auto entry = module != nullptr ? reinterpret_cast<Sdl2HostEntry>(dlsym(module, kSdl2HostEntry)) : nullptr;
    if (entry == nullptr) {
        error = "cannot load the SDL2 host (" + (module != nullptr ? std::string(dlerror()) : tried) + ")";
        return nullptr;
    }
    return std::unique_ptr<Host>(entry(&error, CloseSignalFd()));
}

}  // namespace winlayer
