// The manual page against the program's own help: every option either names
// is in the other, every tool's synopsis reads the same, and groff renders the
// page without a warning.
#include "app/toolcatalog.h"
#include "core/toolid.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace orbelle;

namespace {

// Timeout in milliseconds for each run of the program or groff.
constexpr int kWaitMs = 60000;

// Runs the program binary with the given arguments and returns its stdout; a timeout, crash or
// nonzero exit gives an empty array, which the callers' checks then report.
QByteArray help(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORBELLE_BINARY), arguments);
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Reads the manual page source, returning an empty string if the file cannot be opened.
QString pageSource()
{
    QFile file(QStringLiteral(ORBELLE_MANUAL_PAGE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Long options as the help writes them; the page writes each dash as "\-".
QSet<QString> longOptions(const QString &text)
{
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])--([a-z][a-z-]*))"));
    QSet<QString> options;
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        options.insert(match.captured(1));
    return options;
}

// Turns groff's "\-" back into "-" so that longOptions finds the page's options as the help writes
// them.
QString unescapedPage()
{
    return pageSource().replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// The help of the program, of each command, and of every tool in kAllTools; both option tests walk
// this same list.
QList<QStringList> everyHelp()
{
    QList<QStringList> helps{{"--help"}, {"read", "--help"}, {"open", "--help"}};
    for (ToolId tool : kAllTools)
        helps << QStringList{"read", QLatin1String(toolRow(tool).commandWord), "--help"};
    return helps;
}

struct Rendered {
    // False when groff is not on PATH; the tests that need it then skip.
    bool groffFound = false;
    // True only when groff exited normally with status 0 within the timeout.
    bool finished = false;
    QString text; // as a reader sees it, on one line with single spaces
    // Everything groff wrote to stderr.
    QString warnings;
};

Rendered renderedPage()
{
    Rendered rendered;
    const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
    rendered.groffFound = !groff.isEmpty();
    if (!rendered.groffFound)
        return rendered;
    QProcess process;
    // -ww turns on all warnings, -man loads the man macros, and -Tascii with -P-cbou asks grotty
    // for plain characters without escape sequences, overstriking or underlining, so the text can
    // be searched.
    process.start(groff,
                  {"-ww", "-man", "-Tascii", "-P-cbou", QStringLiteral(ORBELLE_MANUAL_PAGE)});
    rendered.finished = process.waitForFinished(kWaitMs) &&
                        process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    rendered.warnings = QString::fromUtf8(process.readAllStandardError());
    // simplified() puts the whole page on one line with single spaces, so a synopsis that wraps
    // across lines still matches.
    rendered.text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    return rendered;
}

} // namespace

// Tests that keep the manual page, the program's help output and the packaging files in step.
class TstManualPage : public QObject
{
    Q_OBJECT

private slots:
    void helpOptionsAreInThePage_data();
    void helpOptionsAreInThePage();
    void pageOptionsAreInTheHelp();
    void toolSynopsisReadsAsTheHelp_data();
    void toolSynopsisReadsAsTheHelp();
    void pageRendersWithoutWarnings();
    void everyFileNamesThisVersion_data();
    void everyFileNamesThisVersion();
};

void TstManualPage::helpOptionsAreInThePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each help invocation becomes a row named by its arguments, for example "read --help".
    for (const QStringList &arguments : everyHelp())
        QTest::newRow(qPrintable(arguments.join(QLatin1Char(' ')))) << arguments;
}

void TstManualPage::helpOptionsAreInThePage()
{
    QFETCH(QStringList, arguments);
    const QString text = QString::fromUtf8(help(arguments));
    const QSet<QString> options = longOptions(text);
    // Every help text must list --help, which also catches an empty result from a failed run.
    QVERIFY2(options.contains(QStringLiteral("help")), qPrintable(text));
    const QSet<QString> inPage = longOptions(unescapedPage());
    for (const QString &option : options)
        QVERIFY2(inPage.contains(option), qPrintable(QStringLiteral("--") + option));
}

// An option the program no longer takes must leave the page too.
void TstManualPage::pageOptionsAreInTheHelp()
{
    QSet<QString> known;
    for (const QStringList &arguments : everyHelp())
        known += longOptions(QString::fromUtf8(help(arguments)));
    const QSet<QString> inPage = longOptions(unescapedPage());
    // Requiring more than ten options means an unreadable or unparsed page cannot pass by listing
    // none.
    QVERIFY(inPage.size() > 10);
    for (const QString &option : inPage)
        QVERIFY2(known.contains(option), qPrintable(QStringLiteral("--") + option));
}

void TstManualPage::toolSynopsisReadsAsTheHelp_data()
{
    QTest::addColumn<QString>("tool");
    for (ToolId tool : kAllTools)
        QTest::newRow(toolRow(tool).commandWord) << QString::fromLatin1(toolRow(tool).commandWord);
}

void TstManualPage::toolSynopsisReadsAsTheHelp()
{
    QFETCH(QString, tool);
    // The page is rendered again for each tool row.
    const Rendered page = renderedPage();
    if (!page.groffFound)
        QSKIP("groff is not installed");
    QVERIFY2(page.finished, qPrintable(page.warnings));
    const QString text = QString::fromUtf8(help({"read", tool, "--help"}));
    static const QRegularExpression usage(QStringLiteral("^Usage: (.*)$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = usage.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // simplified() collapses the spacing so the synopsis can be compared with the page's
    // single-spaced text.
    const QString synopsis = match.captured(1).simplified();
    // The usage line must begin with this tool's own command, so matching another tool's usage
    // does not pass.
    QVERIFY2(synopsis.startsWith(QStringLiteral("orbelle read ") + tool + QLatin1Char(' ')),
             qPrintable(synopsis));
    QVERIFY2(page.text.contains(synopsis), qPrintable(synopsis));
}

void TstManualPage::pageRendersWithoutWarnings()
{
    const Rendered page = renderedPage();
    if (!page.groffFound)
        QSKIP("groff is not installed");
    QVERIFY(page.finished);
    // Any groff stderr output, including the warnings that -ww enables, fails the test.
    QCOMPARE(page.warnings, QString());
    // Finding this section heading shows that the rendering produced the page body.
    QVERIFY(page.text.contains(QStringLiteral("EXIT STATUS")));
}

void TstManualPage::everyFileNamesThisVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern"); // %1: the version
    // The source field of the .TH header must be "orbelle <version>".
    QTest::newRow("manual page") << "dist/orbelle.1"
                                 << R"(^\.TH ORBELLE 1 "[^"]+" "orbelle %1")";
    // \A anchors to the start of the file, so the changelog's first entry must be this version.
    QTest::newRow("changelog") << "dist/changelog"
                               << R"(\Aorbelle \(%1\) )";
    QTest::newRow("metainfo release") << "assets/org.quillory.Orbelle.metainfo.xml"
                                      << R"(<release version="%1" )";
}

// The package's version is the program's; each of these must have an entry
// for it.
void TstManualPage::everyFileNamesThisVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    // Everything after the "orbelle " prefix checked below, taken with mid(8), is the version.
    const QByteArray version = help({"--version"}).trimmed();
    QVERIFY2(version.startsWith("orbelle "), version.constData());
    QFile source(QStringLiteral(ORBELLE_SOURCE_DIR "/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The version is regex-escaped so its dots match literally; MultilineOption lets ^ match at
    // any line start, while \A still means the start of the file.
    const QRegularExpression expected(
        pattern.arg(QRegularExpression::escape(QString::fromUtf8(version.mid(8)))),
        QRegularExpression::MultilineOption);
    QVERIFY2(expected.match(QString::fromUtf8(source.readAll())).hasMatch(),
             qPrintable(expected.pattern()));
}

QTEST_GUILESS_MAIN(TstManualPage)
#include "tst_manualpage.moc"
