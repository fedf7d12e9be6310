#include "desktopmodule.h"

#include "desktopentry.h"

#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace orbelle {

namespace {

// The folder the running program was started from, with links resolved.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string program(path, std::size_t(length));
    return program.substr(0, program.rfind('/'));
}

// The module and the widget libraries it brings look their symbols up in
// their own scope first, where they are, rather than through every library
// the program already has, which makes loading them markedly cheaper. Functions
// bind when first called, as they would in a program linked whole.
// AddressSanitizer refuses RTLD_DEEPBIND, so its builds do without.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLoadFlags = RTLD_LAZY | RTLD_LOCAL;
#else
constexpr int kLoadFlags = RTLD_LAZY | RTLD_LOCAL | RTLD_DEEPBIND;
#endif

} // namespace

int runDesktop(int argc, char **argv)
{
    // Installed, the module sits in the program's library folder; in a build
    // folder, beside the program. Only these two places are tried, so no
    // library search path can put another module in its place.
    const std::string folder = programFolder();
    const std::string candidates[] = {
        folder + "/" ORBELLE_DESKTOP_MODULE_FOLDER "/" + kDesktopModuleName,
        folder + "/" + kDesktopModuleName,
    };
    std::string failures;
    for (const std::string &path : candidates) {
        if (access(path.c_str(), F_OK) != 0)
            continue;
        void *module = dlopen(path.c_str(), kLoadFlags);
        if (!module) {
            failures += (failures.empty() ? "" : "; ") + std::string(dlerror());
            continue;
        }
        using Entry = int (*)(int, char **);
        if (const auto entry = reinterpret_cast<Entry>(dlsym(module, kDesktopEntry)))
            return entry(argc, argv);
        failures += (failures.empty() ? "" : "; ") + path + ": " + dlerror();
    }
    std::fprintf(stderr, "orbelle: the windows cannot be shown: %s\n",
                 failures.empty() ? (candidates[0] + " is missing.").c_str() : failures.c_str());
    return 1;
}

} // namespace orbelle
