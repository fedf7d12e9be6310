/*
 * Builds the desktop start's two options, its help text and the application's name, and spots runs
 * that only ask for help or the version. desktopOptions yields the options that
 * describeDesktopStart registers on a parser; the caller later asks that parser with isSet about
 * the same option objects, so both calls should share one DesktopOptions value. nameApplication
 * must run before the parser processes arguments, since --version prints the version it sets.
 * onlyAsksForInformation reads the raw argv, before any application object exists.
 */
#include "desktopoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace orbelle {

DesktopOptions desktopOptions()
{
    return {QCommandLineOption(QStringLiteral("terminate-after-init"),
                               QStringLiteral("Start, show the launcher and end once it is idle.")),
            QCommandLineOption(QStringLiteral("all-tools"),
                               QStringLiteral("Offer all eight tools, with Financial "
                                              "Astrology's Print, in the launcher."))};
}

void describeDesktopStart(QCommandLineParser &parser, const DesktopOptions &options)
{
    // The headless commands appear here as text only; this parser registers none of their words or
    // options.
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
    // With the help option added, processing the arguments prints this description and the options
    // and then ends the process.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.terminateAfterInit);
    parser.addOption(options.allTools);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orbelle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBELLE_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("orbelle"));
}

// Any matching argument counts, wherever it stands: "orbelle --all-tools -h" returns true.
// Matching is exact, so "--helpx" does not count.
bool onlyAsksForInformation(int argc, char **argv)
{
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--help-all" || arg == "--version" ||
            arg == "-v")
            return true;
    }
    return false;
}

} // namespace orbelle
