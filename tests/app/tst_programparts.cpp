// The program is an executable for the command line and a module with the
// windows. A headless run must neither need nor load the module, and a
// program without its module must say so rather than crash.
#include "support/processrun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using orbelle::test::Run;

namespace {

// The executable under test, taken from the ORBELLE_BINARY macro. lonelyCopy copies this file,
// while the other tests run it where it is.
const QString kProgram = QStringLiteral(ORBELLE_BINARY);

// Starts the program with the test's own environment and leaves waiting, up to 60000 ms, and
// gathering to finishRun.
Run runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return orbelle::test::finishRun(process, 60000);
}

// The program copied alone into a folder of its own: no module beside it and
// none in a library folder beside that.
QString lonelyCopy(const QTemporaryDir &folder)
{
    const QString copy = folder.filePath(QStringLiteral("orbelle"));
    // A failed copy gives back the empty string, which each caller's QVERIFY turns into a failure
    // before anything runs.
    if (!QFile::copy(kProgram, copy))
        return QString();
    // Owner read, write and execute make the copy runnable whatever permissions it ended up with.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return copy;
}

} // namespace

class TstProgramParts : public QObject
{
    Q_OBJECT

private slots:
    void executableLinksNoWidgetCode();
    void headlessRunsNeedNoModule_data();
    void headlessRunsNeedNoModule();
    void missingModuleIsReported();
    void windowsStartFromTheModule();
    void brokenModuleIsReported();
};

void TstProgramParts::executableLinksNoWidgetCode()
{
    // readelf -d lists the dynamic section; each line tagged (NEEDED) names, in square brackets, a
    // shared library the loader must find before the program starts.
    const Run elf = runProgram(QStringLiteral("readelf"), {QStringLiteral("-d"), kProgram});
    QVERIFY2(elf.finished && elf.status == 0, elf.err.constData());
    QStringList needed;
    // The capture is the bracketed name, so "Shared library: [libQt6Core.so.6]" yields
    // libQt6Core.so.6.
    const QRegularExpression library(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
    for (const QString &line : QString::fromUtf8(elf.out).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = library.match(line); match.hasMatch())
            needed << match.captured(1);
    }
    // The loop below would pass on an empty list, so this first proves the parse found something.
    QVERIFY2(needed.contains(QStringLiteral("libQt6Core.so.6")), qPrintable(needed.join(' ')));
    // A prefix match, so any soname of Widgets or PrintSupport counts.
    for (const QString &name : needed) {
        QVERIFY2(!name.startsWith(QLatin1String("libQt6Widgets")) &&
                     !name.startsWith(QLatin1String("libQt6PrintSupport")),
                 qPrintable(name));
    }
}

void TstProgramParts::headlessRunsNeedNoModule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    // Each row pairs a headless command with bytes its standard output must contain: the name
    // given, the PDF header, an option the help lists, or the version prefix.
    QTest::newRow("text") << QStringList{"read", "health", "--name", "ANN", "--born", "1990-04-02"}
                          << QByteArray("ANN");
    QTest::newRow("pdf") << QStringList{"read",   "yoga",       "--name",   "ANN",
                                        "--born", "1990-04-02", "--format", "pdf"}
                         << QByteArray("%PDF-");
    QTest::newRow("help") << QStringList{"--help"} << QByteArray("--terminate-after-init");
    QTest::newRow("version") << QStringList{"--version"} << QByteArray("orbelle ");
}

void TstProgramParts::headlessRunsNeedNoModule()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    const QString copy = lonelyCopy(folder);
    QVERIFY(!copy.isEmpty());
    // The copy has no module beside it, so a zero status shows these runs never load the module.
    const Run run = runProgram(copy, arguments);
    QVERIFY2(run.finished && run.status == 0, run.err.constData());
    // On failure, only the first 200 bytes of output are shown.
    QVERIFY2(run.out.contains(expected), run.out.left(200).constData());
}

void TstProgramParts::missingModuleIsReported()
{
    QTemporaryDir folder;
    const QString copy = lonelyCopy(folder);
    QVERIFY(!copy.isEmpty());
    // --terminate-after-init asks for the windowed start, which needs the module, so the lonely
    // copy must fail with status 1, a message on standard error and nothing on standard output.
    const Run run = runProgram(copy, {QStringLiteral("--terminate-after-init")});
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("orbelle: the windows cannot be shown: ") &&
                 run.err.contains("orbelle-desktop.so is missing."),
             run.err.constData());
    QVERIFY(run.out.isEmpty());
}

void TstProgramParts::windowsStartFromTheModule()
{
    // The program run where it was built finds its module, so the same option ends with status 0.
    const Run run = runProgram(kProgram, {QStringLiteral("--terminate-after-init")});
    QVERIFY2(run.finished && run.status == 0, run.err.constData());
}

// A module that is there but cannot be loaded is reported as such, not as missing.
void TstProgramParts::brokenModuleIsReported()
{
    QTemporaryDir folder;
    const QString copy = lonelyCopy(folder);
    QVERIFY(!copy.isEmpty());
    QFile broken(folder.filePath(QStringLiteral("orbelle-desktop.so")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A file with the module's name but no loadable content, so it is found but fails to load.
    broken.write("not a module");
    broken.close();
    const Run refused = runProgram(copy, {QStringLiteral("--terminate-after-init")});
    QVERIFY(refused.finished);
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.startsWith("orbelle: the windows cannot be shown: ") &&
                 !refused.err.contains("is missing"),
             refused.err.constData());
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, so the test process itself needs no GUI platform.
QTEST_GUILESS_MAIN(TstProgramParts)
#include "tst_programparts.moc"
