#pragma once

namespace orbelle {

// Loads the desktop module and runs the suite's windows; returns the exit
// status, or 1 with a message on stderr when the module cannot be loaded.
int runDesktop(int argc, char **argv);

} // namespace orbelle
