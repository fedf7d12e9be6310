// The bash completion, run the way bash runs it: the words typed so far in
// COMP_WORDS, the completion function called, COMPREPLY read back.
#include "app/toolcatalog.h"
#include "core/toolid.h"
#include "tools/fruit/content.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orbelle;

namespace {

// Upper bound in milliseconds for each bash or program run; a run that takes longer counts as
// failed.
constexpr int kWaitMs = 60000;

// The words of a command line as typed; a trailing space starts an empty word.
QStringList typed(const QString &line)
{
    // "orbelle " splits into {"orbelle", ""}, so the final empty word is the one being completed;
    // two spaces in a row would also yield an empty word.
    return line.split(QLatin1Char(' '));
}

// Completes the last of `words` in `folder`: the offers, sorted.
QStringList complete(const QStringList &words, const QString &folder = QDir::currentPath())
{
    QString array;
    for (const QString &word : words)
        array += QStringLiteral(" '%1'").arg(word);
    // The script sources the completion file passed as $1, sets COMP_WORDS and points COMP_CWORD
    // at the last index, calls _orbelle, and prints each COMPREPLY entry on its own line; for
    // example, {"orbelle", "re"} gives COMP_WORDS=( 'orbelle' 're') and COMP_CWORD=1.
    const QString script =
        QStringLiteral("source \"$1\"\nCOMP_WORDS=(%1)\nCOMP_CWORD=%2\n_orbelle\n"
                       "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
            .arg(array)
            .arg(words.size() - 1);
    QProcess bash;
    bash.setWorkingDirectory(folder);
    // With bash -c, the argument after the script becomes $0 ("bash") and ORBELLE_COMPLETION
    // becomes $1, the file the script sources.
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"),
                                        QStringLiteral(ORBELLE_COMPLETION)});
    // On a timeout or nonzero exit, the single returned entry carries bash's stderr, so the
    // caller's QCOMPARE fails and shows why.
    if (!bash.waitForFinished(kWaitMs) || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    // SkipEmptyParts drops the piece after the last newline; an empty COMPREPLY makes printf print
    // one empty line, which is dropped too, so the result is an empty list.
    QStringList offers = QString::fromUtf8(bash.readAllStandardOutput())
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorting makes the comparison independent of the order in which the completion function emits
    // offers.
    offers.sort();
    return offers;
}

// Sorts a copy of the expected list so it can be compared with complete()'s already sorted result.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Runs "read <tool> --help" on the program and returns its stdout, or an empty array if the run
// times out or exits nonzero.
QByteArray toolHelp(const char *tool)
{
    QProcess process;
    process.start(QStringLiteral(ORBELLE_BINARY),
                  {QStringLiteral("read"), QLatin1String(tool), QStringLiteral("--help")});
    if (!process.waitForFinished(kWaitMs) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

// Data-driven tests of the _orbelle completion function; each completion runs in its own bash
// process.
class TstCompletion : public QObject
{
    Q_OBJECT

private slots:
    void offers_data();
    void offers();
    void savedReadingsAfterOpenAndSave_data();
    void savedReadingsAfterOpenAndSave();
    void toolOptionsAreThoseOfItsHelp_data();
    void toolOptionsAreThoseOfItsHelp();
    void fruitNamesAreTheChoosers();
};

void TstCompletion::offers_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("expected");
    // Command words expected after "read", listed here once for reuse by several rows.
    const QStringList tools{"financial",   "flower", "food",      "fruit",
                            "healingsign", "health", "powersign", "yoga"};
    QTest::newRow("commands") << typed("orbelle ") << QStringList{"open", "read"};
    QTest::newRow("command started") << typed("orbelle re") << QStringList{"read"};
    QTest::newRow("suite options") << typed("orbelle --")
                                   << QStringList{"--all-tools", "--help", "--help-all",
                                                  "--terminate-after-init", "--version"};
    QTest::newRow("tools after read") << typed("orbelle read ") << tools;
    QTest::newRow("tool started") << typed("orbelle read he")
                                  << QStringList{"healingsign", "health"};
    QTest::newRow("help of read") << typed("orbelle read --") << QStringList{"--help"};
    QTest::newRow("health's options")
        << typed("orbelle read health --")
        << QStringList{"--born", "--format", "--help", "--name", "--output", "--save"};
    // Options already on the line are not offered again, and their values 1990-04-02 and ANN are
    // skipped as option arguments rather than read as words.
    QTest::newRow("options given are not offered again")
        << typed("orbelle read health --born 1990-04-02 --name ANN --")
        << QStringList{"--format", "--help", "--output", "--save"};
    // --output takes "health" as its value, so "food" is the tool and food's options are the ones
    // offered.
    QTest::newRow("an option's value is not the tool")
        << typed("orbelle read --output health food --")
        << QStringList{"--born", "--first", "--help", "--last", "--middle"};
    QTest::newRow("formats of a report tool")
        << typed("orbelle read yoga --format ") << QStringList{"html", "pdf", "text"};
    QTest::newRow("formats of a text tool")
        << typed("orbelle read food --format ") << QStringList{"text"};
    QTest::newRow("formats of open")
        << typed("orbelle open a.zod --format ") << QStringList{"html", "pdf", "text"};
    QTest::newRow("open's options")
        << typed("orbelle open a.hel --") << QStringList{"--format", "--help", "--output"};
    // Names containing spaces come back with each space backslash-escaped, the form bash needs to
    // keep the name one word.
    QTest::newRow("fruit names") << typed("orbelle read fruit --fruit C")
                                 << QStringList{"Cherry", "Coconut", "Custard\\ Apple"};
    // Built by hand instead of with typed(), because the word itself ends in an escaped space that
    // splitting on spaces would cut.
    QTest::newRow("fruit name with a space")
        << QStringList{"orbelle", "read", "fruit", "--fruit", "Black\\ "}
        << QStringList{"Black\\ Grapes"};
    // --name takes free text, so nothing is offered and complete() returns an empty list.
    QTest::newRow("nothing for a name") << typed("orbelle read health --name ") << QStringList{};
}

void TstCompletion::offers()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    QCOMPARE(complete(words), sorted(expected));
}

void TstCompletion::savedReadingsAfterOpenAndSave_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("expected");
    // Only .hel, .zoy, .flo and .zod files and folders are offered; e.HEL, f.txt and g.hel.txt are
    // filtered out.
    QTest::newRow("open: the four kinds and folders")
        << typed("orbelle open ") << QStringList{"a.hel", "b.zoy", "c.flo", "d.zod", "folder"};
    QTest::newRow("open: started") << typed("orbelle open a") << QStringList{"a.hel"};
    // A tool's --save offers only that tool's own extension, plus folders.
    QTest::newRow("health saves .hel")
        << typed("orbelle read health --save ") << QStringList{"a.hel", "folder"};
    QTest::newRow("yoga saves .zoy")
        << typed("orbelle read yoga --name A --save ") << QStringList{"b.zoy", "folder"};
    // --output offers every entry in the folder, with no extension filter.
    QTest::newRow("output takes any file")
        << typed("orbelle read health --output ")
        << QStringList{"a.hel", "b.zoy", "c.flo", "d.zod", "e.HEL", "f.txt", "folder", "g.hel.txt"};
}

// Open tests the extension case-sensitively, so E.HEL is not offered.
void TstCompletion::savedReadingsAfterOpenAndSave()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    // Each row gets a fresh folder, so only the files created below can be offered; the folder is
    // removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"a.hel", "b.zoy", "c.flo", "d.zod", "e.HEL", "f.txt", "g.hel.txt"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        // Opening for writing creates each file empty; the QFile closes it at the end of the loop
        // body.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Completion runs with the temporary folder as bash's working directory, so the offers are its
    // relative names.
    QCOMPARE(complete(words, dir.path()), sorted(expected));
}

void TstCompletion::toolOptionsAreThoseOfItsHelp_data()
{
    QTest::addColumn<QString>("tool");
    // One row per tool in kAllTools, named by the tool's command word.
    for (ToolId tool : kAllTools)
        QTest::newRow(toolRow(tool).commandWord) << QString::fromLatin1(toolRow(tool).commandWord);
}

// The options a tool's help lists in its option table.
void TstCompletion::toolOptionsAreThoseOfItsHelp()
{
    QFETCH(QString, tool);
    const QString help = QString::fromUtf8(toolHelp(qPrintable(tool)));
    // Keeps the text after the first "Options:\n"; section returns an empty string if that heading
    // is missing, and the next check then prints the whole help.
    const QString table = help.section(QStringLiteral("Options:\n"), 1);
    QVERIFY2(!table.isEmpty(), qPrintable(help));
    static const QRegularExpression option(QStringLiteral(R"(^  (?:-\w, )?(--[a-z-]+))"),
                                           QRegularExpression::MultilineOption);
    QStringList inHelp;
    for (const QRegularExpressionMatch &match : option.globalMatch(table))
        inHelp << match.captured(1);
    // Requiring at least four matches stops a help layout that the pattern no longer fits from
    // passing with only a few options found.
    QVERIFY(inHelp.size() >= 4);
    // The completion's offers for "orbelle read <tool> --" must equal the long options in that
    // tool's help exactly.
    QCOMPARE(complete(typed(QStringLiteral("orbelle read %1 --").arg(tool))), sorted(inHelp));
}

void TstCompletion::fruitNamesAreTheChoosers()
{
    QStringList names;
    for (const fruit::FruitProfile &profile : fruit::fruitProfiles())
        names << QString::fromUtf8(profile.name).replace(QLatin1Char(' '), QStringLiteral("\\ "));
    // Ties the completion's fruit list to the profiles the program itself defines.
    QCOMPARE(complete(typed(QStringLiteral("orbelle read fruit --fruit "))), sorted(names));
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TstCompletion)
#include "tst_completion.moc"
