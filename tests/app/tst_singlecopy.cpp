/*
 * Tests SingleCopyLock, the lock file that stops a second copy of the program from running. It is
 * exercised directly, and also through claimSingleCopy, which reports a refusal to a FakePlatform.
 * init gives every test fresh runtime and home folders, so each lock path starts with no lock
 * file. The tests take locks at runtimeLock(), plant empty, garbled or unreadable lock files, and
 * check where defaultPath puts the lock for each state of XDG_RUNTIME_DIR. The process tests start
 * the real executable with programEnvironment, which points it at that same runtime folder so that
 * its lock and the test's locks meet on one file.
 */
#include "app/singlecopy.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using orbelle::SingleCopyLock;

namespace {

// Generous: a loaded build machine must not turn a slow start into a failure.
constexpr int kWaitMs = 60000;

// Sets owner-only read, write and enter. That is the mode the XDG base directory rules ask of
// XDG_RUNTIME_DIR, and the mode lockFolderIsPrivate treats as private.
bool makePrivate(const QString &dir)
{
    return QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
}

} // namespace

class TstSingleCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondLockWaitsForTheFirst();
    void claimRefusedTellsTheUser();
    void claimFreeSaysNothing();
    void unreadableLockIsStale_data();
    void unreadableLockIsStale();
    void lockThatCannotBeKeptLetsTheSuiteStart();
    void lockFolderIsPrivate_data();
    void lockFolderIsPrivate();
    void runningProgramHoldsTheLock();
    void programStartsOverAnEmptyLock();
    void versionOption();

private:
    QProcessEnvironment programEnvironment() const;
    // Only valid after init has made m_runtime; every lock in the direct tests and in the started
    // program lands on this one path.
    QString runtimeLock() const { return m_runtime->filePath(QStringLiteral("orbelle.lock")); }

    // init replaces both folders before each test function, and the old QTemporaryDir objects
    // delete their folders and any lock file left in them.
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_home;
};

void TstSingleCopy::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    QVERIFY(m_home->isValid());
    // Makes sure the folder counts as private, so defaultPath and the program use it instead of a
    // fallback folder.
    QVERIFY(makePrivate(m_runtime->path()));
}

QProcessEnvironment TstSingleCopy::programEnvironment() const
{
    // A fresh home: the update reminder's first run only stores a date, so the
    // program sits at the launcher instead of asking anything.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the windowed start run with no display at all.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    env.insert(QStringLiteral("HOME"), m_home->path());
    // Without XDG_CONFIG_HOME the settings fall under the fresh HOME, not under the user's real
    // configuration.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("DISPLAY"));
    return env;
}

void TstSingleCopy::secondLockWaitsForTheFirst()
{
    const QString path = runtimeLock();
    // first lives in a unique_ptr so it can be destroyed partway through: destroying it must
    // release the lock, which second can then take.
    auto first = std::make_unique<SingleCopyLock>(path);
    SingleCopyLock second(path);
    QVERIFY(first->acquire());
    // The refusal happens inside one process, so two lock objects exclude each other, not only two
    // programs.
    QVERIFY(!second.acquire());
    first.reset();
    QVERIFY(second.acquire());
}

void TstSingleCopy::claimRefusedTellsTheUser()
{
    SingleCopyLock holder(runtimeLock());
    QVERIFY(holder.acquire());
    SingleCopyLock lock(runtimeLock());
    orbelle::test::FakePlatform fake;
    // A held lock makes the claim return false and record the one information message compared
    // below.
    QVERIFY(!orbelle::claimSingleCopy(lock, fake));
    QCOMPARE(fake.takeMessage(), (orbelle::test::RecordedMessage{
                                     QStringLiteral("message"), orbelle::MessageIcon::Information,
                                     QStringLiteral("Application is already running")}));
    fake.verify();
}

void TstSingleCopy::claimFreeSaysNothing()
{
    SingleCopyLock lock(runtimeLock());
    orbelle::test::FakePlatform fake;
    // A free lock gives true and no message, and the claim keeps the lock, as other shows.
    QVERIFY(orbelle::claimSingleCopy(lock, fake));
    QVERIFY(fake.messages.isEmpty());
    fake.verify();
    // The claim keeps the lock taken.
    SingleCopyLock other(runtimeLock());
    QVERIFY(!other.acquire());
}

void TstSingleCopy::unreadableLockIsStale_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QFileDevice::Permissions>("permissions");
    const QFileDevice::Permissions readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QTest::newRow("empty") << QByteArray() << readWrite;
    // Bytes that cannot be read as a process number.
    QTest::newRow("garbled") << QByteArray("not a pid\n\x01\x02") << readWrite;
    // QLockFile's own removal opens the file for writing first; these it
    // cannot open so (run as an ordinary user: root opens anything).
    QTest::newRow("empty, read only")
        << QByteArray() << QFileDevice::Permissions(QFileDevice::ReadOwner);
    // Empty permissions leave the file with no read, write or execute bit for anyone.
    QTest::newRow("no permissions at all") << QByteArray() << QFileDevice::Permissions();
}

// A lock file nobody can be shown to own, such as ": > orbelle.lock" leaves,
// must not block every start.
void TstSingleCopy::unreadableLockIsStale()
{
    QFETCH(QByteArray, content);
    QFETCH(QFileDevice::Permissions, permissions);
    {
        QFile planted(runtimeLock());
        QVERIFY(planted.open(QIODevice::WriteOnly));
        // The block closes the file before its permissions are changed below.
        QCOMPARE(planted.write(content), content.size());
    }
    QVERIFY(QFile::setPermissions(runtimeLock(), permissions));
    SingleCopyLock lock(runtimeLock());
    // Each planted file must be judged stale and replaced, not taken as held by a running copy.
    QVERIFY(lock.acquire());
    // And the lock now taken is a real one.
    SingleCopyLock other(runtimeLock());
    QVERIFY(!other.acquire());
    // For the empty rows a size above zero shows the file was written anew by the lock now held.
    QVERIFY(QFileInfo(runtimeLock()).size() > 0);
}

// A lock folder that cannot be made (here a plain file stands in its way) is
// no sign of a second copy: the suite starts rather than saying it runs.
void TstSingleCopy::lockThatCannotBeKeptLetsTheSuiteStart()
{
    const QString blocker = m_runtime->filePath(QStringLiteral("blocker"));
    // A plain file named blocker means blocker/orbelle.lock has no folder that could hold it.
    QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
    SingleCopyLock lock(blocker + QStringLiteral("/orbelle.lock"));
    // Unavailable is a separate answer from being refused by a holder, so callers can tell the two
    // apart.
    QCOMPARE(lock.claim(), SingleCopyLock::Claim::Unavailable);

    SingleCopyLock again(blocker + QStringLiteral("/orbelle.lock"));
    orbelle::test::FakePlatform fake;
    // claimSingleCopy treats Unavailable as leave to start, and the fake is then checked by
    // verify.
    QVERIFY(orbelle::claimSingleCopy(again, fake));
    fake.verify();
}

void TstSingleCopy::lockFolderIsPrivate_data()
{
    // The row picks how XDG_RUNTIME_DIR is set before defaultPath runs; inRuntime says whether the
    // lock should end up in that folder.
    QTest::addColumn<QString>("runtime"); // "private", "shared", "unset" or "missing"
    QTest::addColumn<bool>("inRuntime");
    QTest::newRow("private runtime folder") << "private" << true;
    QTest::newRow("runtime folder others can enter") << "shared" << false;
    QTest::newRow("no runtime folder") << "unset" << false;
    QTest::newRow("runtime folder missing") << "missing" << false;
}

void TstSingleCopy::lockFolderIsPrivate()
{
    QFETCH(QString, runtime);
    QFETCH(bool, inRuntime);

    // defaultPath reads the process environment, so both variables are saved here and restored
    // right after the call, before the checks that follow can end the test early.
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // Read and enter for others makes the folder shared, so it no longer counts as private.
    if (runtime == QLatin1String("shared"))
        QVERIFY(QFile::setPermissions(m_runtime->path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther));
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else if (runtime == QLatin1String("missing"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->filePath("gone")));
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));

    const QString path = SingleCopyLock::defaultPath();
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("XDG_CACHE_HOME", oldCache);

    const QString folder = QFileInfo(path).absolutePath();
    if (inRuntime) {
        QCOMPARE(folder, m_runtime->path());
    } else {
        // Every non-private case falls back to a folder under XDG_CACHE_HOME, and defaultPath must
        // have created it.
        QVERIFY2(folder.startsWith(cache.path() + QLatin1Char('/')), qPrintable(path));
        QVERIFY(QFileInfo(folder).isDir());
    }
    // The lock must never sit in the runtime-<user> folder under the temp path that QStandardPaths
    // can fall back to.
    QVERIFY(!folder.startsWith(QDir::tempPath() + QStringLiteral("/runtime-")));
}

void TstSingleCopy::programStartsOverAnEmptyLock()
{
    // The temporary QFile creates an empty lock file and closes it at the end of the statement,
    // leaving it empty on disk.
    QVERIFY(QFile(runtimeLock()).open(QIODevice::WriteOnly));
    QProcess program;
    program.setProcessEnvironment(programEnvironment());
    program.start(QStringLiteral(ORBELLE_BINARY),
                  QStringList{QStringLiteral("--terminate-after-init")});
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TstSingleCopy::runningProgramHoldsTheLock()
{
    QProcess program;
    program.setProcessEnvironment(programEnvironment());
    program.start(QStringLiteral(ORBELLE_BINARY), QStringList());
    QVERIFY2(program.waitForStarted(kWaitMs), qPrintable(program.errorString()));
    // Waits until either the lock file appears or the program ends; the next check tells which of
    // the two happened.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(runtimeLock()) || program.state() == QProcess::NotRunning, kWaitMs);
    // If the program ended first, its standard error becomes the failure message.
    QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
    {
        SingleCopyLock lock(runtimeLock());
        QVERIFY(!lock.acquire());
    }

    // kill gives the program no chance to remove its lock file, and the CrashExit check confirms
    // it was killed.
    program.kill();
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    // The dead copy's lock file is still there, and must not block.
    QVERIFY(QFileInfo::exists(runtimeLock()));
    {
        SingleCopyLock lock(runtimeLock());
        // The lock file left behind names a process that is gone, so it counts as stale and is
        // taken.
        QVERIFY(lock.acquire());
    }

    // The program itself takes over the stale lock and ends by itself once idle.
    QProcess measured;
    measured.setProcessEnvironment(programEnvironment());
    measured.start(QStringLiteral(ORBELLE_BINARY),
                   QStringList{QStringLiteral("--terminate-after-init")});
    // With --terminate-after-init the program must take over the stale lock and end by itself with
    // exit code 0.
    QVERIFY(measured.waitForFinished(kWaitMs));
    QCOMPARE(measured.exitStatus(), QProcess::NormalExit);
    QCOMPARE(measured.exitCode(), 0);
}

void TstSingleCopy::versionOption()
{
    QProcess program;
    program.setProcessEnvironment(programEnvironment());
    program.start(QStringLiteral(ORBELLE_BINARY), QStringList{QStringLiteral("--version")});
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The whole output is compared byte for byte, including the single trailing newline.
    QCOMPARE(program.readAllStandardOutput(), QByteArray("orbelle 1.15.0\n"));
}

// QTEST_GUILESS_MAIN makes a QCoreApplication; the test process itself needs no GUI platform.
QTEST_GUILESS_MAIN(TstSingleCopy)
#include "tst_singlecopy.moc"
