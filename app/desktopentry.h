#pragma once

// The desktop part of the program (the launcher and every window) lives in a
// module of its own, loaded only to show windows: a headless reading then
// never loads the widget and print libraries, nor relocates them.
//   orbelle-desktop.so, beside the program in a build folder and in the
//   program's library folder once installed.
extern "C" {
// Starts the suite's windows and runs them to the end; returns the exit status.
int orbelle_desktop_main(int argc, char **argv);
}

namespace orbelle {

inline constexpr const char *kDesktopEntry = "orbelle_desktop_main";
inline constexpr const char *kDesktopModuleName = "orbelle-desktop.so";

} // namespace orbelle
