#pragma once

#include <QCommandLineOption>

class QCommandLineParser;

namespace orbelle {

// The options of the desktop start. The program's --help describes them
// without loading the windows, and the windows read them, so both describe
// them here alike.
struct DesktopOptions {
    QCommandLineOption terminateAfterInit;
    QCommandLineOption allTools;
};

DesktopOptions desktopOptions();
void describeDesktopStart(QCommandLineParser &parser, const DesktopOptions &options);
void nameApplication();

// --help and --version print and end; they need no display and no windows.
bool onlyAsksForInformation(int argc, char **argv);

} // namespace orbelle
