#include "commandline.h"
#include "desktopmodule.h"
#include "desktopoptions.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// Stderr of the headless mode carries the program's own messages only; Qt's
// notes about the runtime folder or the platform are not the user's business.
void dropQtMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

int runHeadless(int argc, char **argv)
{
    qInstallMessageHandler(dropQtMessages);
    // A closed pipe must be a write error with a message, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Text and HTML need no platform at all; a PDF paints, so it gets one
    // that needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (orbelle::commandLineNeedsGui(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("orbelle"));
    QFile out;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    QTextStream err(stderr);
    return orbelle::runCommandLine(QCoreApplication::arguments(), out, err);
}

int printInformation(int argc, char **argv)
{
    const orbelle::DesktopOptions options = orbelle::desktopOptions();
    QCommandLineParser parser;
    orbelle::describeDesktopStart(parser, options);
    QCoreApplication app(argc, argv);
    orbelle::nameApplication();
    parser.process(app); // prints and exits
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (orbelle::isCommandLineMode(argc, argv))
        return runHeadless(argc, argv);
    if (orbelle::onlyAsksForInformation(argc, argv))
        return printInformation(argc, argv);
    return orbelle::runDesktop(argc, argv);
}
