#include "commandline.h"
#include "launcherwindow.h"
#include "shell/focusstyle.h"
#include "shell/qtplatform.h"
#include "shell/updatereminder.h"
#include "singlecopy.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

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

// --help and --version print and end; they should not need a display either.
bool onlyAsksForInformation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--help-all" || arg == "--version" ||
            arg == "-v")
            return true;
    }
    return false;
}

void describeOptions(QCommandLineParser &parser, const QCommandLineOption &terminateAfterInit,
                     const QCommandLineOption &allTools)
{
    parser.setApplicationDescription(QStringLiteral(
        "Sun-sign reading tools under one launcher.\n\n"
        "Headless readings:\n"
        "  orbelle read TOOL --born YYYY-MM-DD --name NAME [--format text|html|pdf]\n"
        "               [--output FILE] [--save FILE]\n"
        "  orbelle read food --born YYYY-MM-DD --first F [--middle M] --last L\n"
        "  orbelle read fruit --name NAME --fruit FRUIT\n"
        "  orbelle open FILE [--format text|html|pdf] [--output FILE]\n"
        "TOOL is one of health yoga flower financial powersign healingsign; only health,\n"
        "yoga, flower and financial make HTML, PDF and saved readings. FRUIT is 0 to 11\n"
        "or the fruit's name as the chooser shows it. \"orbelle read --help\",\n"
        "\"orbelle read TOOL --help\" and \"orbelle open --help\" tell more."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(terminateAfterInit);
    parser.addOption(allTools);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orbelle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBELLE_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("orbelle"));
}

} // namespace

int main(int argc, char **argv)
{
    if (orbelle::isCommandLineMode(argc, argv))
        return runHeadless(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption terminateAfterInit(
        QStringLiteral("terminate-after-init"),
        QStringLiteral("Start, show the launcher and end once it is idle."));
    const QCommandLineOption allTools(
        QStringLiteral("all-tools"),
        QStringLiteral(
            "Offer all eight tools, with Financial Astrology's Print, in the launcher."));
    describeOptions(parser, terminateAfterInit, allTools);
    if (onlyAsksForInformation(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        parser.process(app); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new orbelle::FocusStyle);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillory.Orbelle"));
    // One small picture: decoding a large one costs more at start-up than the
    // window frame gains; installed desktops take the large icon from the theme.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orbelle/orbelle-48.png")));
    parser.process(app);

    orbelle::QtPlatform platform;
    orbelle::SingleCopyLock lock;
    if (!orbelle::claimSingleCopy(lock, platform))
        return 0;

    orbelle::runUpdateReminder(platform, nullptr);

    orbelle::LauncherWindow launcher(platform);
    if (parser.isSet(allTools))
        launcher.offerAllTools();
    launcher.showMaximized();
    if (parser.isSet(terminateAfterInit))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
