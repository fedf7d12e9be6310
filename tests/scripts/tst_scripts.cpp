// scripts/run as a new user meets it: without a display, without sudo, with
// packages to install. It runs from a copy of scripts/ whose commands (apt,
// dpkg, sudo, cmake, the program) are small fakes that log what they were
// asked, so nothing is installed or built.
#include "support/processrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using orbelle::test::Run;

namespace {

// Upper bound in milliseconds for one scripts/run process, passed to finishRun.
constexpr int kFinishMs = 60000;

// The exact stderr text the script must print when a window start has no display, compared byte
// for byte, final newline included.
const QByteArray kHint =
    "No display to show the suite on: run it under a desktop (or xvfb-run scripts/run), or make "
    "a reading headless, e.g. scripts/run read health --name ANN --born 1990-04-02\n";

// Writes the body behind a bash shebang, then returns whether the owner-execute bit could be
// added. It returns false if the file cannot be opened for writing.
bool writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/bash\n" + body);
    file.close();
    // ExeOwner is added to the file's existing permissions so the script can run as a command
    // found on PATH.
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// init gives each test function new temporary folders; replacing the unique_ptrs deletes the old
// folders along with their contents.
class TstScripts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void windowStartWithoutDisplayGivesTheHint_data();
    void windowStartWithoutDisplayGivesTheHint();
    void startsWithoutHint_data();
    void startsWithoutHint();
    void configuresEveryTime();
    void withoutSudoSaysWhatToInstall();
    void sudoKeepsTheInstallerQuiet();
    void rootInstallsWithoutSudo();

private:
    // Runs the copied scripts/run with only the fakes (and a few plain tools)
    // on PATH.
    Run run(const QStringList &arguments, const QMap<QString, QString> &environment = {}) const;
    // Contents of the log that the fakes append to, or empty when no fake has written one.
    QString log() const;
    // Installs a fake command in m_bin, which run puts alone on PATH.
    bool fake(const QString &name, const QByteArray &body) const
    {
        return writeScript(m_bin->filePath(name), body);
    }
    void setUser(int uid) const;
    void setMissing(const QByteArray &packages) const;

    std::unique_ptr<QTemporaryDir> m_root; // the copy of the checkout
    std::unique_ptr<QTemporaryDir> m_bin;  // the fakes
};

void TstScripts::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_bin = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid() && m_bin->isValid());
    // Only scripts/ and build/app are created; the build folder holds no real build.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("scripts")));
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("build/app")));
    // run and lib.sh are copied from the source tree named by the ORBELLE_SOURCE_DIR macro.
    for (const char *script : {"run", "lib.sh"})
        QVERIFY(QFile::copy(QStringLiteral(ORBELLE_SOURCE_DIR "/scripts/") + QLatin1String(script),
                            m_root->filePath(QStringLiteral("scripts/")) + QLatin1String(script)));

    // Real tools the scripts need are linked into m_bin, since PATH holds nothing else; a tool
    // that cannot be found fails init with its name.
    for (const char *tool : {"dirname", "grep", "nproc", "env", "cat"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
        QVERIFY2(!path.isEmpty(), tool);
        QVERIFY(QFile::link(path, m_bin->filePath(QLatin1String(tool))));
    }
    // Fakes append one line per call to this file; its path is single-quoted inside the shell
    // text.
    const QByteArray log = QFile::encodeName(m_bin->filePath(QStringLiteral("log")));
    QVERIFY(fake("cmake", "echo \"cmake $*\" >> '" + log + "'\n"));
    // The apt-get fake logs DEBIAN_FRONTEND, empty when unset, so tests can see how it was called.
    // It also prints an Unpacking line to stdout as its progress.
    QVERIFY(fake("apt-get", "echo \"apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*\" >> '" + log +
                                "'\necho \"Unpacking $*\"\n"));
    // The program itself is faked to echo "started" and its arguments, the output that
    // startsWithoutHint compares.
    QVERIFY(writeScript(m_root->filePath(QStringLiteral("build/app/orbelle")),
                        "echo \"started $*\"\n"));
    // Defaults are a root user and nothing missing; tests override either one.
    setUser(0);
    setMissing({});
}

void TstScripts::setUser(int uid) const
{
    // The id fake prints only the uid, whatever options it is given.
    QVERIFY(fake("id", "echo " + QByteArray::number(uid) + "\n"));
}

// dpkg-query reports every package installed but these.
void TstScripts::setMissing(const QByteArray &packages) const
{
    // ${@: -1} is the last argument, the package asked about; a match exits 1, otherwise the fake
    // prints the installed status. With an empty list, the loop has nothing to match.
    QVERIFY(fake("dpkg-query", "for p in " + packages +
                                   "; do [ \"${@: -1}\" = \"$p\" ] && exit 1; done\n"
                                   "echo 'install ok installed'\n"));
}

Run TstScripts::run(const QStringList &arguments, const QMap<QString, QString> &environment) const
{
    // Starts from an empty environment rather than the test's own, so only PATH, HOME and the
    // given variables reach the script; no display variable is set unless a row adds one.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), m_bin->path());
    env.insert(QStringLiteral("HOME"), m_root->path());
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(env);
    // The script is run through /bin/bash explicitly, so the copy does not need to be executable.
    process.start(QStringLiteral("/bin/bash"),
                  QStringList{m_root->filePath(QStringLiteral("scripts/run"))} + arguments);
    return orbelle::test::finishRun(process, kFinishMs);
}

QString TstScripts::log() const
{
    QFile file(m_bin->filePath(QStringLiteral("log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void TstScripts::windowStartWithoutDisplayGivesTheHint_data()
{
    // Window starts with or without options, plus a word that is no command, all need a display.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("bare") << QStringList{};
    QTest::newRow("--all-tools") << QStringList{"--all-tools"};
    QTest::newRow("--terminate-after-init") << QStringList{"--terminate-after-init"};
    QTest::newRow("both") << QStringList{"--all-tools", "--terminate-after-init"};
    QTest::newRow("a word that is no command") << QStringList{"reading"};
}

// The hint comes before anything is installed or built.
void TstScripts::windowStartWithoutDisplayGivesTheHint()
{
    QFETCH(QStringList, arguments);
    // A package is missing, so a hint printed after installing would leave apt-get lines in the
    // log; the empty log shows the hint came first.
    setMissing("qt6-wayland");
    const Run result = run(arguments);
    QVERIFY(result.finished);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, kHint);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(log(), QString());
}

void TstScripts::startsWithoutHint_data()
{
    // The early rows need no display (readings, open, help and version), while the last three set
    // one of the variables that counts as a display; the display column names that variable.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::newRow("reading") << QStringList{"read", "health", "--name",
                                            "ANN",  "--born", "1990-04-02"}
                             << QString();
    QTest::newRow("open") << QStringList{"open", "ann.hel"} << QString();
    QTest::newRow("--help") << QStringList{"--help"} << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << QString();
    QTest::newRow("--version after an option")
        << QStringList{"--all-tools", "--version"} << QString();
    QTest::newRow("-v") << QStringList{"-v"} << QString();
    QTest::newRow("read --help") << QStringList{"read", "--help"} << QString();
    QTest::newRow("X display") << QStringList{"--all-tools"} << "DISPLAY";
    QTest::newRow("Wayland display") << QStringList{"--all-tools"} << "WAYLAND_DISPLAY";
    QTest::newRow("platform chosen") << QStringList{} << "QT_QPA_PLATFORM";
}

void TstScripts::startsWithoutHint()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QMap<QString, QString> environment;
    if (!display.isEmpty())
        environment.insert(display, QStringLiteral(":1"));
    const Run result = run(arguments, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    // The fake program's echo shows the arguments reached it unchanged.
    QCOMPARE(result.out, "started " + arguments.join(QLatin1Char(' ')).toUtf8() + "\n");
}

// Options given to an existing build folder must reach it: configure runs
// even where the folder was configured before.
void TstScripts::configuresEveryTime()
{
    // An empty build.ninja makes the build folder look configured already.
    QFile ninja(m_root->filePath(QStringLiteral("build/build.ninja")));
    QVERIFY(ninja.open(QIODevice::WriteOnly));
    ninja.close();
    const Run result = run({"--version"});
    QVERIFY(result.finished);
    QCOMPARE(result.status, 0);
    const QString root = m_root->path();
    const QStringList calls = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly two cmake calls: configure with Ninja, then a build whose parallel job count is left
    // unchecked.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0), QStringLiteral("cmake -S %1 -B %1/build -G Ninja").arg(root));
    QVERIFY2(calls.at(1).startsWith(QStringLiteral("cmake --build %1/build --parallel ").arg(root)),
             qPrintable(calls.at(1)));
}

void TstScripts::withoutSudoSaysWhatToInstall()
{
    // A normal user with two packages missing and no sudo on PATH, since init links no sudo.
    setUser(1000);
    setMissing("qt6-wayland groff-base");
    const Run result = run({"--version"});
    QVERIFY(result.finished);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, QByteArray("Missing Debian packages: qt6-wayland groff-base\n"
                                    "Install them as root, then run this again:\n"
                                    "  su -c 'apt-get install --no-install-recommends qt6-wayland "
                                    "groff-base'\n"));
    QCOMPARE(result.out, QByteArray());
    // Nothing ran: neither cmake nor apt-get wrote to the log.
    QCOMPARE(log(), QString());
}

// sudo resets the environment, as the fake does; the installer must still
// run without asking, and its progress shows on stderr, leaving stdout to
// the program.
void TstScripts::sudoKeepsTheInstallerQuiet()
{
    setUser(1000);
    setMissing("qt6-wayland");
    const QByteArray log = QFile::encodeName(m_bin->filePath(QStringLiteral("log")));
    // The sudo fake logs only its first argument, and the logged word env shows that the script
    // passes DEBIAN_FRONTEND through env under sudo.
    QVERIFY(fake("sudo", "echo \"sudo $1\" >> '" + log + "'\nexec env -i PATH=\"$PATH\" \"$@\"\n"));
    const Run result = run({"--version"});
    QVERIFY(result.finished);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QByteArray("started --version\n"));
    QVERIFY2(result.err.contains("Unpacking install -y --no-install-recommends qt6-wayland\n"),
             result.err.constData());
    const QStringList calls = this->log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first four log lines are update, then install, each through sudo env and each with
    // noninteractive set.
    QCOMPARE(calls.mid(0, 4),
             QStringList({"sudo env", "apt-get DEBIAN_FRONTEND=noninteractive update", "sudo env",
                          "apt-get DEBIAN_FRONTEND=noninteractive install -y "
                          "--no-install-recommends qt6-wayland"}));
}

void TstScripts::rootInstallsWithoutSudo()
{
    // Runs as root, the init default; sudo is faked to exit 99, so any use of it would fail the
    // run.
    setMissing("weston");
    QVERIFY(fake("sudo", "exit 99\n"));
    // scripts/run installs only what the build needs; weston is not part of it.
    Run result = run({"--version"});
    QVERIFY(result.finished);
    QCOMPARE(result.status, 0);
    QVERIFY2(!log().contains(QStringLiteral("apt-get")), qPrintable(log()));

    // With a package the build needs now missing, root calls apt-get directly.
    setMissing("qt6-wayland");
    result = run({"--version"});
    QVERIFY(result.finished);
    QCOMPARE(result.status, 0);
    QVERIFY2(log().contains(QStringLiteral("apt-get DEBIAN_FRONTEND=noninteractive install -y "
                                           "--no-install-recommends qt6-wayland\n")),
             qPrintable(log()));
}

QTEST_GUILESS_MAIN(TstScripts)
#include "tst_scripts.moc"
