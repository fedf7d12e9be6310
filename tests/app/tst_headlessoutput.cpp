// The headless mode makes text and HTML without a GUI platform. Whatever it
// prints must be byte for byte what the same command makes with one, as in
// this process.
#include "app/commandline.h"

#include <QBuffer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int kFinishMs = 60000;

} // namespace

class TstHeadlessOutput : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesWithoutAPlatform_data();
    void sameBytesWithoutAPlatform();
};

void TstHeadlessOutput::sameBytesWithoutAPlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QStringList john{"read", "health", "--name", "john", "--born", "1975-05-10"};
    QTest::newRow("Health text") << john;
    QTest::newRow("Health HTML") << john + QStringList{"--format", "html"};
    QTest::newRow("Power Sign text")
        << QStringList{"read", "powersign", "--name", "ann", "--born", "1985-06-15"};
}

void TstHeadlessOutput::sameBytesWithoutAPlatform()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!orbelle::commandLineNeedsGui(QStringList{"orbelle"} + arguments));

    QBuffer inProcess;
    QVERIFY(inProcess.open(QIODevice::WriteOnly));
    QString errors;
    QTextStream err(&errors);
    QCOMPARE(orbelle::runCommandLine(QStringList{"orbelle"} + arguments, inProcess, err), 0);
    QCOMPARE(errors, QString());
    QVERIFY(!inProcess.data().isEmpty());

    // No display and a platform that needs one: only a program that starts no
    // GUI platform at all can print anything.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORBELLE_BINARY), arguments);
    QVERIFY(process.waitForFinished(kFinishMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.readAllStandardOutput(), inProcess.data());
}

QTEST_MAIN(TstHeadlessOutput)
#include "tst_headlessoutput.moc"
