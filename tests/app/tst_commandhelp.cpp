// "read --help", "read TOOL --help" and "open --help": each command says what
// it takes, and a help that cannot be written is an error, not a success.
#include "support/processrun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using orbelle::test::Run;

namespace {

// Upper bound, in milliseconds, for the program to finish before the run counts as hung.
constexpr int kFinishMs = 60000;

// Runs the program with the given arguments and collects its exit status and output.
Run run(const QStringList &arguments, const QString &outputFile = {})
{
    QProcess process;
    // Help needs no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With no display variables and the xcb platform forced, any attempt to open a display fails
    // to connect. The help therefore passes only if it is written without one.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    // Used to send standard output to a file whose writes fail.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(ORBELLE_BINARY), arguments);
    return orbelle::test::finishRun(process, kFinishMs);
}

// The long options of the help's option table, in its order.
QStringList tableOptions(const QByteArray &help)
{
    // Everything after the first "Options:\n"; without that heading section() returns an empty
    // string, and so no options.
    const QString table = QString::fromUtf8(help).section(QStringLiteral("Options:\n"), 1);
    // Matches rows indented by exactly two spaces, with an optional short form: "  -h, --help
    // ..." yields "--help" and "  --born ..." yields "--born". Wrapped description lines, which
    // are indented further, do not match.
    static const QRegularExpression option(QStringLiteral(R"(^  (?:-\w, )?(--[a-z-]+))"),
                                           QRegularExpression::MultilineOption);
    QStringList options;
    for (const QRegularExpressionMatch &match : option.globalMatch(table))
        options << match.captured(1);
    return options;
}

} // namespace

// Each test function takes its rows from the slot of the same name with the _data suffix.
class TstCommandHelp : public QObject
{
    Q_OBJECT

private slots:
    void commandHelp_data();
    void commandHelp();
    void helpAsAValueIsNoHelp_data();
    void helpAsAValueIsNoHelp();
    void helpThatCannotBeWrittenFails();
};

void TstCommandHelp::commandHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("mentions");

    // every is read's full option table; report is the table of the tools that also take --format
    // and --save.
    const QStringList every{"--born",  "--name",   "--first",  "--middle", "--last",
                            "--fruit", "--format", "--output", "--save",   "--help"};
    const QStringList report{"--born", "--name", "--format", "--output", "--save", "--help"};
    QTest::newRow("read") << QStringList{"read", "--help"} << "orbelle read TOOL OPTIONS" << every
                          << QStringList{"health", "yoga",      "food",      "fruit",
                                         "flower", "financial", "powersign", "healingsign"};
    QTest::newRow("read, short") << QStringList{"read", "-h"} << "orbelle read TOOL OPTIONS"
                                 << every << QStringList{"orbelle read TOOL --help"};
    QTest::newRow("health")
        << QStringList{"read", "health", "--help"}
        << "orbelle read health --born YYYY-MM-DD --name NAME [--format FORMAT] [--output FILE] "
           "[--save FILE]"
        << report
        << QStringList{"Health Astrology", "1900 to 2050", "letters only", "ending in .hel"};
    // --help still wins when it follows a complete input.
    QTest::newRow("yoga, help after the input")
        << QStringList{"read", "yoga", "--name", "ANN", "--born", "1990-04-02", "--help"}
        << "orbelle read yoga --born YYYY-MM-DD --name NAME [--format FORMAT] [--output FILE] "
           "[--save FILE]"
        << report << QStringList{"Zodiac Yoga", "ending in .zoy"};
    QTest::newRow("financial") << QStringList{"read", "financial", "--help"}
                               << "orbelle read financial --born YYYY-MM-DD --name NAME [--format "
                                  "FORMAT] [--output FILE] [--save FILE]"
                               << report << QStringList{"any name, as typed", "ending in .zod"};
    QTest::newRow("food") << QStringList{"read", "food", "-h"}
                          << "orbelle read food --born YYYY-MM-DD --first F [--middle M] --last L "
                             "[--output FILE]"
                          << QStringList{"--born", "--first",  "--middle",
                                         "--last", "--output", "--help"}
                          << QStringList{"Food Astrology", "may be left out"};
    QTest::newRow("fruit") << QStringList{"read", "fruit", "--help"}
                           << "orbelle read fruit --name NAME --fruit FRUIT [--output FILE]"
                           << QStringList{"--name", "--fruit", "--output", "--help"}
                           << QStringList{"Black Grapes", "Paneapple", "0 to 11"};
    QTest::newRow("powersign") << QStringList{"read", "powersign", "--help"}
                               << "orbelle read powersign --born YYYY-MM-DD --name NAME [--output "
                                  "FILE]"
                               << QStringList{"--born", "--name", "--output", "--help"}
                               << QStringList{"Pluto", "1900 to 2022"};
    QTest::newRow("healingsign") << QStringList{"read", "healingsign", "--help"}
                                 << "orbelle read healingsign --born YYYY-MM-DD --name NAME "
                                    "[--output FILE]"
                                 << QStringList{"--born", "--name", "--output", "--help"}
                                 << QStringList{"Chiron", "1930 to 2010"};
    // An unknown tool with --help gets read's general help and still exits 0.
    QTest::newRow("unknown tool: read's help")
        << QStringList{"read", "comet", "--help"} << "orbelle read TOOL OPTIONS" << every
        << QStringList{"healingsign"};
    QTest::newRow("open") << QStringList{"open", "--help"}
                          << "orbelle open FILE [--format FORMAT] [--output FILE]"
                          << QStringList{"--format", "--output", "--help"}
                          << QStringList{".hel Health Astrology", ".zoy Zodiac Yoga",
                                         ".flo Flower Astrology", ".zod Financial Astrology"};
    // A file given before --help is not opened.
    QTest::newRow("open, with a file")
        << QStringList{"open", "a.hel", "--help"}
        << "orbelle open FILE [--format FORMAT] [--output FILE]"
        << QStringList{"--format", "--output", "--help"} << QStringList{"Exit status"};
}

void TstCommandHelp::commandHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QStringList, options);
    QFETCH(QStringList, mentions);

    const Run result = run(arguments);
    QVERIFY(result.finished);
    QCOMPARE(result.status, 0);
    // A help written in full leaves standard error empty.
    QCOMPARE(result.err, QByteArray());
    const QString text = QString::fromUtf8(result.out);
    // Only the first line is compared, after its "Usage: " prefix.
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Usage: ") + usage);
    // Compared in order, so the help's option table must list the options exactly as in the row.
    QCOMPARE(tableOptions(result.out), options);
    for (const QString &mention : mentions)
        QVERIFY2(text.simplified().contains(mention), qPrintable(mention));
    // Every command's help ends with the same exit-status table.
    QVERIFY(text.endsWith(QStringLiteral("\n\nExit status:\n  0  done\n"
                                         "  1  a file could not be read or written\n"
                                         "  2  the input was refused\n")));
    // Fits a terminal of 80 columns, the usage line aside.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Skips the usage line. The check admits at most 79 characters; the empty string after the
    // final newline passes too.
    for (const QString &line : lines.mid(1))
        QVERIFY2(line.size() < 80, qPrintable(line));
}

void TstCommandHelp::helpAsAValueIsNoHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Here "--help" is the value of --name, not a request for help.
    QTest::newRow("--name --help")
        << QStringList{"read", "health", "--born", "1990-04-02", "--name", "--help"};
    // Here "-h" is given as the value of --name.
    QTest::newRow("--name=-h") << QStringList{"read", "health", "--born", "1990-04-02",
                                              "--name=-h"};
}

// A name that reads "--help" is a name: the key filter refuses it.
void TstCommandHelp::helpAsAValueIsNoHelp()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    QVERIFY(result.finished);
    // Status 2, the input refused, as the exit-status table states.
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QByteArray());
    // Nothing goes to standard output, and standard error carries only the key filter's message.
    QCOMPARE(result.err, QByteArray("Please Enter only Letters\n"));
}

void TstCommandHelp::helpThatCannotBeWrittenFails()
{
    // Some systems have no such device, and then the test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    // Every write to /dev/full fails, so the help cannot be written.
    const Run result = run({"read", "health", "--help"}, QStringLiteral("/dev/full"));
    QVERIFY(result.finished);
    // Status 1 is the status for a file that could not be read or written.
    QCOMPARE(result.status, 1);
    // The message names the stream that failed after the fixed first line.
    QVERIFY2(result.err.startsWith("The output was not written.\nstandard output: "),
             result.err.constData());
}

// The test runner needs no display either.
QTEST_GUILESS_MAIN(TstCommandHelp)
#include "tst_commandhelp.moc"
