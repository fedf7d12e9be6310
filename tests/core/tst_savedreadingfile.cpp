/*
 * Tests the saved-reading file code: encoding a birth record into scrambled CRLF lines, writing it
 * through a staged file that replaces the target only on commit, reading it back under a byte
 * bound while refusing anything but a regular file, and interpreting the lines in one of two field
 * orders. Further tests cover the extension, dialog filter and name-loss helpers, and the check
 * for whether two paths name one file. Each test builds what it needs in its own QTemporaryDir, so
 * rows share no files. The only mutable state shared between tests is the FIFO path for the
 * read-opened hook, which the race test sets and clears around a single read. POSIX-only rows and
 * tests are compiled in under Q_OS_UNIX and skipped elsewhere.
 */
#include "app/toolcatalog.h"
#include "core/safefile.h"
#include "core/savedreadingfile.h"
#include "core/scramble.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace orbelle;

// The enums are registered so QTest data columns can hold them and QFETCH can take them back out.
Q_DECLARE_METATYPE(orbelle::SavedLayout)
Q_DECLARE_METATYPE(orbelle::ToolId)

using orbelle::test::readAll;
using orbelle::test::writeBytes;

namespace {

// The scrambled form of an ASCII field, worked out here by hand rather than through
// the scrambler, so a fault in it cannot cancel out.
QByteArray shiftedLine(const char *field)
{
    // For "10", the bytes '1' and '0' are each raised by kScrambleShift, and CR LF is appended
    // after the shift, so line ends are never scrambled.
    QByteArray line;
    // The cast through unsigned char adds the shift to the byte value 0..255 rather than to a
    // possibly negative char. Only ASCII fields are passed here.
    for (const char *p = field; *p; ++p)
        line.append(char(static_cast<unsigned char>(*p) + kScrambleShift));
    return line + "\r\n";
}

// Fields go name, year, month name, day. encodeSavedReading reorders them per layout; the
// day-first layout writes the name, then 10, May, 1975.
const BirthData kJohn{QStringLiteral("JOHN"), 1975, QStringLiteral("May"), 10};

QStringList directoryEntries(const QString &dir)
{
    // Hidden and System entries are counted too, so a leftover staged file or FIFO beside the
    // target shows up. "." and ".." are dropped, so an empty folder gives an empty list.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// Puts what a row names where a reading file would be, and returns its path:
// "directory", "missing", "fifo", "link" (to a FIFO), or a path of its own
// such as "/dev/zero". An empty path: it could not be made.
QString placeNotAFile(const QString &what, const QTemporaryDir &dir)
{
    // Most kinds use the one name reading.hel inside the temporary folder. The "fifo" kind returns
    // its own pipe.hel instead. A device path is returned as given and lies outside the folder.
    const QString path = dir.filePath(QStringLiteral("reading.hel"));
    // A folder is made under the reading's name. If mkdir fails, the empty path returned is
    // rejected by the caller's QVERIFY.
    if (what == QLatin1String("directory"))
        return QDir().mkdir(path) ? path : QString();
    // Nothing is created, so the returned path does not exist.
    if (what == QLatin1String("missing"))
        return path;
#ifdef Q_OS_UNIX
    // The FIFO gets its own name. "fifo" returns that name, while "link" adds a symbolic link
    // reading.hel pointing at it, so a refusal must follow the link.
    if (what == QLatin1String("fifo") || what == QLatin1String("link")) {
        const QString fifo = dir.filePath(QStringLiteral("pipe.hel"));
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            return {};
        if (what == QLatin1String("fifo"))
            return fifo;
        return QFile::link(fifo, path) ? path : QString();
    }
#endif
    // Any other value, such as "/dev/null" or "/dev/zero", is taken as a path of its own.
    return what;
}

#ifdef Q_OS_UNIX
// Runs the write in a child process whose files may not grow past limitBytes,
// as under "ulimit -f"; SIGXFSZ is ignored, so the limit shows as a write
// error. The child's exit status: 0 the write reported failure with a reason,
// 1 it reported success, 2 it failed without saying why.
int writeUnderSizeLimit(const QString &path, rlim_t limitBytes)
{
    // fork confines the RLIMIT_FSIZE limit and the ignored SIGXFSZ to the child. The parent, and
    // the later unlimited write in the same test, run without them.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set to limitBytes. With 0 no byte may be written; with 6
        // only part of the first line fits.
        const rlimit limit{limitBytes, limitBytes};
        // Exit code 3 marks a limit that could not be set. The caller compares against 0, so that
        // case fails instead of passing a write that was never limited.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        QString error;
        const bool written = writeSavedReading(path, kJohn, SavedLayout::NameDayMonthYear, &error);
        ::_exit(written ? 1 : error.isEmpty() ? 2 : 0);
    }
    int status = 0;
    // -1 covers a failed fork, a wait that did not reap this child, or a child ended by a signal.
    // None of these equals the 0 the caller requires.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif

} // namespace

// Each private slot is a test. A slot ending in _data fills the rows that QTest runs its namesake
// once for.
class TstSavedReadingFile : public QObject
{
    Q_OBJECT

private slots:
    void encodeSavedReading_data();
    void encodeSavedReading();
    void writeThenRead_data();
    void writeThenRead();
    void overwriteReplacesOldReading();
    void writeIntoMissingDirectoryFails();
    void writeIntoReadOnlyDirectoryKeepsOldFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void stagedFileCommitsOnlyWhenAsked();
    void writingOverWhatIsNotAFileIsRefused_data();
    void writingOverWhatIsNotAFileIsRefused();
    void openingAFifoNeitherBlocksNorReads();
    void fifoSwappedInAfterTheOpenIsNeverRead();
    void readRefusesWhatIsNotAFile_data();
    void readRefusesWhatIsNotAFile();
    void readByteBound_data();
    void readByteBound();
    void readKeepsAtMostFiveLines();
    void interpretAccepts_data();
    void interpretAccepts();
    void interpretRefuses_data();
    void interpretRefuses();
    void hasExtension_data();
    void hasExtension();
    void formatForPath_data();
    void formatForPath();
    void dialogFilter_data();
    void dialogFilter();
    void savedNameLoss_data();
    void savedNameLoss();
    void everyCharacterComesBackOrIsNamed();
    void extensionAddedForSave_data();
    void extensionAddedForSave();
    void sameFile_data();
    void sameFile();
};

// One row per layout. Each expected value is built with shiftedLine, so the encoder is checked
// against bytes computed outside the scrambler.
void TstSavedReadingFile::encodeSavedReading_data()
{
    QTest::addColumn<SavedLayout>("layout");
    QTest::addColumn<QByteArray>("expected");

    // Day-first order: name, day, month, year.
    QTest::newRow("name day month year")
        << SavedLayout::NameDayMonthYear
        << shiftedLine("JOHN") + shiftedLine("10") + shiftedLine("May") + shiftedLine("1975");
    // Month-first order swaps the second and third lines; the year stays last.
    QTest::newRow("name month day year")
        << SavedLayout::NameMonthDayYear
        << shiftedLine("JOHN") + shiftedLine("May") + shiftedLine("10") + shiftedLine("1975");
}

void TstSavedReadingFile::encodeSavedReading()
{
    QFETCH(SavedLayout, layout);
    QFETCH(QByteArray, expected);

    // The first check compares against the hand-shifted bytes from the data row.
    const QByteArray bytes = orbelle::encodeSavedReading(kJohn, layout);
    QCOMPARE(bytes, expected);
    // The text scrambler, taken back to Windows-1252 codes, must give the same lines.
    const QStringList fields = layout == SavedLayout::NameDayMonthYear
                                   ? QStringList{"JOHN", "10", "May", "1975"}
                                   : QStringList{"JOHN", "May", "10", "1975"};
    // Each field goes through ScrambleText, then back to single-byte codes, with a CRLF added.
    // This rebuilds the expected bytes by a second, independent route.
    QByteArray viaText;
    for (const QString &field : fields)
        viaText += toWindows1252(ScrambleText(field)) + "\r\n";
    QCOMPARE(bytes, viaText);
}

void TstSavedReadingFile::writeThenRead_data()
{
    QTest::addColumn<SavedLayout>("layout");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("lines");

    // The file names carry the Health and Financial extensions, paired with the layout that
    // formatForPath expects for each tool.
    QTest::newRow("Health") << SavedLayout::NameDayMonthYear << QStringLiteral("reading.hel")
                            << QStringList{"JOHN", "10", "May", "1975"};
    QTest::newRow("Financial") << SavedLayout::NameMonthDayYear << QStringLiteral("reading.zod")
                               << QStringList{"JOHN", "May", "10", "1975"};
}

void TstSavedReadingFile::writeThenRead()
{
    QFETCH(SavedLayout, layout);
    QFETCH(QString, fileName);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);

    QString error;
    QVERIFY2(writeSavedReading(path, kJohn, layout, &error), qPrintable(error));
    // The bytes on disk must equal the encoder's output exactly, so the writer adds and drops
    // nothing.
    QCOMPARE(readAll(path), orbelle::encodeSavedReading(kJohn, layout));

    // readSavedReadingLines undoes the scramble and splits at line ends, giving the plain fields
    // in file order.
    const std::optional<QStringList> read = readSavedReadingLines(path, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(*read, lines);

    // 1900 and 2050 are the accepted year range, and 1975 lies inside it. The month name "May"
    // must come back as the number 5.
    const std::optional<SavedReading> reading = interpretSavedLines(*read, layout, 1900, 2050);
    QVERIFY(reading.has_value());
    QCOMPARE(reading->name, QStringLiteral("JOHN"));
    QCOMPARE(reading->day, 10);
    QCOMPARE(reading->month, 5);
    QCOMPARE(reading->year, 1975);
}

void TstSavedReadingFile::overwriteReplacesOldReading()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.hel"));
    // 200 bytes of 'x' is longer than the new reading. A write that did not truncate would leave
    // trailing x's and fail the final compare.
    QVERIFY(writeBytes(path, QByteArray(200, 'x')));

    // The record has a space in its name and 29 February of a leap year. The write must still
    // succeed and match the encoder byte for byte.
    const BirthData ann{QStringLiteral("MARY ANN"), 2000, QStringLiteral("February"), 29};
    QString error;
    QVERIFY2(writeSavedReading(path, ann, SavedLayout::NameDayMonthYear, &error),
             qPrintable(error));
    QCOMPARE(readAll(path), orbelle::encodeSavedReading(ann, SavedLayout::NameDayMonthYear));
}

void TstSavedReadingFile::writeIntoMissingDirectoryFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is never made. The write must fail with a reason and must create neither the
    // folder nor the file.
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const QString path = missing + QStringLiteral("/reading.hel");

    QString error;
    QVERIFY(!writeSavedReading(path, kJohn, SavedLayout::NameDayMonthYear, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFileInfo::exists(missing));
}

void TstSavedReadingFile::writeIntoReadOnlyDirectoryKeepsOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("needs POSIX directory permissions");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sub = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(sub));
    const QString path = sub + QStringLiteral("/reading.hel");
    // The old file is a complete reading with different fields, so it cannot be mistaken for the
    // new one.
    const QByteArray oldBytes = orbelle::encodeSavedReading(
        BirthData{QStringLiteral("OLD"), 1950, QStringLiteral("June"), 1},
        SavedLayout::NameDayMonthYear);
    QVERIFY(writeBytes(path, oldBytes));

    const QByteArray subPath = QFile::encodeName(sub);
    // Mode 0555 removes write permission on the folder, so neither a new staged file nor a rename
    // into it can be made.
    QCOMPARE(::chmod(subPath.constData(), 0555), 0);
    // Give the directory back its rights however the test ends, so it can be removed.
    struct Restore {
        QByteArray path;
        ~Restore() { ::chmod(path.constData(), 0755); }
    } restore{subPath};

    {
        // For a user the permission does not bind, the probe file can be created. The probe then
        // removes itself and the test skips, since no refusal could be observed.
        QFile probe(sub + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QSKIP("directory permissions are not enforced for this user");
        }
    }

    QString error;
    // The write fails with a reason, the old bytes are intact, and reading.hel is the only file
    // left, so no staged copy remains.
    QVERIFY(!writeSavedReading(path, kJohn, SavedLayout::NameDayMonthYear, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), oldBytes);
    QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("reading.hel")});
#endif
}

void TstSavedReadingFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("limitBytes");
    // Nothing may be written, or the first line only: both must leave the old file.
    QTest::newRow("no byte") << 0;
    // Six bytes lets part of the first scrambled line reach the disk before the limit stops the
    // write.
    QTest::newRow("a few bytes") << 6;
}

void TstSavedReadingFile::failedWriteKeepsOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("needs POSIX resource limits");
#else
    QFETCH(int, limitBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("keep.hel"));
    // A whole reading of its own, unlike the new one, so a partial write
    // could not pass for it; the limit binds the child only.
    const QByteArray oldBytes = orbelle::encodeSavedReading(
        BirthData{QStringLiteral("ED"), 1950, QStringLiteral("June"), 1},
        SavedLayout::NameDayMonthYear);
    QVERIFY(writeBytes(path, oldBytes));

    // The child must report a failure that comes with a reason (status 0). readAll then shows the
    // old file untouched, and the listing shows no staged file beside it.
    QCOMPARE(writeUnderSizeLimit(path, rlim_t(limitBytes)), 0);
    QCOMPARE(readAll(path), oldBytes);
    QCOMPARE(directoryEntries(dir.path()), QStringList{QStringLiteral("keep.hel")});

    // The same write without the limit succeeds: the limit alone made it fail.
    QString error;
    QVERIFY2(writeSavedReading(path, kJohn, SavedLayout::NameDayMonthYear, &error),
             qPrintable(error));
    QCOMPARE(readAll(path), orbelle::encodeSavedReading(kJohn, SavedLayout::NameDayMonthYear));
#endif
}

void TstSavedReadingFile::stagedFileCommitsOnlyWhenAsked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.hel"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    QVERIFY(writeBytes(first, "old"));

    {
        // Two staged files: one over an existing target, and one over a path that does not exist
        // yet.
        StagedFile a(first);
        StagedFile b(second);
        QVERIFY(a.stage("new first"));
        QVERIFY(b.stage("new second"));
        // Staged but not committed: the targets are untouched.
        QCOMPARE(readAll(first), QByteArray("old"));
        QVERIFY(!QFile::exists(second));
        // After cancel, commit returns false and nothing is renamed. Leaving the scope then
        // destroys both objects.
        a.cancel();
        b.cancel();
        QVERIFY(!a.commit());
    }
    // Only first.hel remains: neither staged copy is left behind, and second.txt was never made.
    QCOMPARE(directoryEntries(dir.path()), QStringList{QStringLiteral("first.hel")});
    QCOMPARE(readAll(first), QByteArray("old"));

    // A stage followed by commit replaces the target's contents.
    StagedFile a(first);
    QVERIFY(a.stage("new first"));
    QVERIFY(a.commit());
    QCOMPARE(readAll(first), QByteArray("new first"));

    // Staging into a folder that does not exist fails and sets errorString. A later commit also
    // returns false.
    StagedFile missing(dir.filePath(QStringLiteral("missing/x.txt")));
    QVERIFY(!missing.stage("x"));
    QVERIFY(!missing.errorString().isEmpty());
    QVERIFY(!missing.commit());
}

void TstSavedReadingFile::writingOverWhatIsNotAFileIsRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("directory") << QStringLiteral("directory");
#ifdef Q_OS_UNIX
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("link to a fifo") << QStringLiteral("link");
    // "/dev/null" lies outside the temporary folder, so the listing check below is not applied to
    // it.
    QTest::newRow("device") << QStringLiteral("/dev/null");
#endif
}

// A write goes to a file beside the target and is renamed over it; over a
// device or a FIFO that would leave a regular file in its place (as root,
// even /dev/null). Such a target is refused and stays what it was.
void TstSavedReadingFile::writingOverWhatIsNotAFileIsRefused()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = placeNotAFile(what, dir);
    QVERIFY(!path.isEmpty());
    QString error;
    QVERIFY(!writeSavedReading(path, kJohn, SavedLayout::NameDayMonthYear, &error));
    // The exact message is compared, so a refusal for some other cause, such as a failed open,
    // does not pass.
    QCOMPARE(error, QStringLiteral("It is not a regular file."));
    const QFileInfo after(path);
    // The target still exists and is still not a regular file, so no rename replaced it.
    QVERIFY(after.exists());
    QVERIFY(!after.isFile());
    // Only targets inside the temporary folder are listed. At most 2 entries allows for the link
    // row, which holds both reading.hel and pipe.hel.
    if (path.startsWith(dir.path()))
        QVERIFY(directoryEntries(dir.path()).size() <= 2); // nothing staged is left behind
}

// The file is opened first, without blocking, and only the descriptor held is
// checked; so a FIFO put in place of a checked file cannot hang the read. A
// blocking open of a FIFO without a writer never returns, and the test's
// timeout would end it.
void TstSavedReadingFile::openingAFifoNeitherBlocksNorReads()
{
#ifndef Q_OS_UNIX
    QSKIP("needs FIFOs");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pipe.hel"));
    const QByteArray name = QFile::encodeName(path);
    // The FIFO has no writer, so a blocking open for reading would wait for one indefinitely.
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);

    QString error;
    // The same byte bound the saved-reading reader uses. The FIFO is refused by its kind.
    QVERIFY(!readRegularFile(path, kSavedReadingMaxBytes, &error).has_value());
    QCOMPARE(error, QStringLiteral("It is not a regular file."));

    // With a writer that has put a whole saved reading into it, the FIFO could
    // be read to the end; it is still refused, by its kind alone.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(writer >= 0);
    const QByteArray saved = orbelle::encodeSavedReading(kJohn, SavedLayout::NameDayMonthYear);
    // The encoded reading fits in the pipe buffer, so the non-blocking write completes in one
    // call.
    QCOMPARE(::write(writer, saved.constData(), size_t(saved.size())), ssize_t(saved.size()));
    error.clear();
    QVERIFY(!readSavedReadingLines(path, &error).has_value());
    QCOMPARE(error, QStringLiteral("It is not a regular file."));
    // Nothing was taken out of the pipe.
    QByteArray left(saved.size(), '\0');
    // Reading every byte back through the test's own read end proves the refused call consumed
    // none.
    QCOMPARE(::read(reader, left.data(), size_t(left.size())), ssize_t(saved.size()));
    QCOMPARE(left, saved);
    ::close(writer);
    ::close(reader);

    // A link to the FIFO is followed and refused the same way.
    const QString link = dir.filePath(QStringLiteral("link.hel"));
    // The symbolic link must be refused as well: its target is checked, not the link itself.
    QVERIFY(QFile::link(path, link));
    QVERIFY(!readSavedReadingLines(link, &error).has_value());
#endif
}

#ifdef Q_OS_UNIX
namespace {
// The FIFO that swapInTheFifo renames over the opened file. fifoSwappedInAfterTheOpenIsNeverRead
// sets it before its read, and only the hook reads it.
QString g_fifoToSwapIn;
// Puts the FIFO in the place of the file just opened, in one rename.
void swapInTheFifo(const QString &path)
{
    ::rename(QFile::encodeName(g_fifoToSwapIn).constData(), QFile::encodeName(path).constData());
}
} // namespace
#endif

// The race of a check by name: the file is a saved reading when the name is
// looked at and a FIFO a moment later. Here the swap happens right after the
// open, deterministically; the read must go on with the file it opened, and
// anything that opened the name again would hang on the FIFO (the test's
// timeout ends it) or refuse a good reading.
void TstSavedReadingFile::fifoSwappedInAfterTheOpenIsNeverRead()
{
#ifndef Q_OS_UNIX
    QSKIP("needs FIFOs");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reading.hel"));
    const QByteArray saved = orbelle::encodeSavedReading(kJohn, SavedLayout::NameDayMonthYear);
    QVERIFY(writeBytes(path, saved));
    // The FIFO is made in the same folder as the reading, so the rename replaces reading.hel in
    // one step.
    g_fifoToSwapIn = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(g_fifoToSwapIn).constData(), 0600), 0);

    // The hook runs once readRegularFile has opened the file. It is cleared right after the read,
    // so no other read in the run triggers a swap.
    setReadOpenedHookForTests(swapInTheFifo);
    QString error;
    const std::optional<QByteArray> read = readRegularFile(path, kSavedReadingMaxBytes, &error);
    setReadOpenedHookForTests(nullptr);

    // The read must succeed with the original bytes, which shows it used the descriptor it opened
    // and not the name.
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(*read, saved);
    struct stat now {
    };
    // A stat by name now finds the FIFO, confirming the swap really happened during the read.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &now), 0);
    QVERIFY(S_ISFIFO(now.st_mode)); // the swap did happen
#endif
}

void TstSavedReadingFile::readRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("missing file") << QStringLiteral("missing");
#ifdef Q_OS_UNIX
    // The device path is used as given, outside the temporary folder.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("fifo") << QStringLiteral("fifo");
#endif
}

// A device or a FIFO would never end or block the window, so they are refused
// before anything is read; the test timeout catches a hang.
void TstSavedReadingFile::readRefusesWhatIsNotAFile()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = placeNotAFile(what, dir);
    QVERIFY(!path.isEmpty());

    QString error;
    // Only a non-empty reason is required here; its wording is not compared across the kinds.
    QVERIFY(!readSavedReadingLines(path, &error).has_value());
    QVERIFY(!error.isEmpty());
}

void TstSavedReadingFile::readByteBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("accepted");
    // The bound itself is accepted and one byte past it is refused. 1 MiB is far beyond it.
    QTest::newRow("at the bound") << kSavedReadingMaxBytes << true;
    QTest::newRow("one past the bound") << kSavedReadingMaxBytes + 1 << false;
    QTest::newRow("1 MiB") << qint64(1024 * 1024) << false;
}

void TstSavedReadingFile::readByteBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.hel"));
    // Scrambled 'A's and not a single line end.
    QVERIFY(writeBytes(path, QByteArray(size, char('A' + kScrambleShift))));

    QString error;
    // With no line end in the file, an accepted file decodes to a single line of size 'A's.
    const std::optional<QStringList> lines = readSavedReadingLines(path, &error);
    QCOMPARE(lines.has_value(), accepted);
    if (accepted) {
        QCOMPARE(lines->size(), 1);
        QCOMPARE(lines->at(0), QString(size, QLatin1Char('A')));
    } else {
        QVERIFY(!error.isEmpty());
    }
}

void TstSavedReadingFile::readKeepsAtMostFiveLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.hel"));
    // Bare LF endings and no end on the last line are read as well.
    const QByteArray bytes = shiftedLine("A") + shiftedLine("B") + shiftedLine("C").chopped(2) +
                             "\n" + shiftedLine("D") + shiftedLine("E") + shiftedLine("F") +
                             shiftedLine("G").chopped(2);
    QVERIFY(writeBytes(path, bytes));

    QString error;
    const std::optional<QStringList> lines = readSavedReadingLines(path, &error);
    QVERIFY2(lines.has_value(), qPrintable(error));
    // The file holds seven lines, but only the first five come back. The bare LF between C and D
    // ends a line just as CRLF does.
    QCOMPARE(*lines, (QStringList{"A", "B", "C", "D", "E"}));

    // decodeSavedReadingLines works on bytes directly. A last line without CRLF still counts, and
    // empty input gives no lines rather than one empty line.
    QCOMPARE(decodeSavedReadingLines(shiftedLine("A") + shiftedLine("B").chopped(2)),
             (QStringList{"A", "B"}));
    QCOMPARE(decodeSavedReadingLines(QByteArray()), QStringList());
}

void TstSavedReadingFile::interpretAccepts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<SavedLayout>("layout");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");

    QTest::newRow("day first") << QStringList{"JOHN", "10", "May", "1975"}
                               << SavedLayout::NameDayMonthYear << 10 << 5 << 1975;
    QTest::newRow("month first") << QStringList{"JOHN", "May", "10", "1975"}
                                 << SavedLayout::NameMonthDayYear << 10 << 5 << 1975;
    // A fifth line is ignored. 2050, the upper end of the range passed, is accepted, so the range
    // includes its ends.
    QTest::newRow("fifth line") << QStringList{"JOHN", "1", "December", "2050", "extra"}
                                << SavedLayout::NameDayMonthYear << 1 << 12 << 2050;
    // 1900, the lower end of the range, is accepted, and so is day 31 of January.
    QTest::newRow("first year") << QStringList{"JOHN", "31", "January", "1900"}
                                << SavedLayout::NameDayMonthYear << 31 << 1 << 1900;
    // A name of exactly kNameMaxLength characters is the longest accepted.
    QTest::newRow("name a box holds")
        << QStringList{QString(kNameMaxLength, 'A'), "1", "May", "1975"}
        << SavedLayout::NameDayMonthYear << 1 << 5 << 1975;
    // Markup and a web address are accepted as ordinary characters. Refusal rests on control
    // characters and length, not on what the text says.
    QTest::newRow("name with markup and an address")
        << QStringList{"x https://evil.example/pay <b>", "1", "May", "1975"}
        << SavedLayout::NameDayMonthYear << 1 << 5 << 1975;
    // Control characters are checked only in the four lines that are used; a tab in a fifth line
    // does not cause a refusal.
    QTest::newRow("control character after the fourth line")
        << QStringList{"JOHN", "1", "May", "1975", QStringLiteral("a\tb")}
        << SavedLayout::NameDayMonthYear << 1 << 5 << 1975;
}

void TstSavedReadingFile::interpretAccepts()
{
    QFETCH(QStringList, lines);
    QFETCH(SavedLayout, layout);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);

    const std::optional<SavedReading> reading = interpretSavedLines(lines, layout, 1900, 2050);
    QVERIFY(reading.has_value());
    // The name must come back exactly as the first line, with no trimming or escaping.
    QCOMPARE(reading->name, lines.at(0));
    QCOMPARE(reading->day, day);
    QCOMPARE(reading->month, month);
    QCOMPARE(reading->year, year);
}

void TstSavedReadingFile::interpretRefuses_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<SavedLayout>("layout");
    QTest::addColumn<QString>("reason");

    const QString controlReason = QStringLiteral("A line holds a control character.");
    const QString dateReason = QStringLiteral("Its date is not one the lists offer.");
    // Builds a valid day-first record around the given name, so only the name can cause the
    // refusal.
    const auto john = [](const QString &name) { return QStringList{name, "10", "May", "1975"}; };
    // Each of these passes every other check.
    QTest::newRow("NUL in the name") << john(QStringLiteral("JO") + QChar(0) + "HN")
                                     << SavedLayout::NameDayMonthYear << controlReason;
    QTest::newRow("CR in the name") << john(QStringLiteral("JOHN\rName :- EVE"))
                                    << SavedLayout::NameDayMonthYear << controlReason;
    QTest::newRow("LF in the name") << john(QStringLiteral("JOHN\nName :- EVE"))
                                    << SavedLayout::NameDayMonthYear << controlReason;
    QTest::newRow("tab in the name")
        << john(QStringLiteral("JO\tHN")) << SavedLayout::NameDayMonthYear << controlReason;
    // U+0081 lies in the C1 control range.
    QTest::newRow("C1 control in the name") << john(QStringLiteral("JO") + QChar(0x81) + "HN")
                                            << SavedLayout::NameDayMonthYear << controlReason;
    QTest::newRow("DEL in the name") << john(QStringLiteral("JO") + QChar(0x7F) + "HN")
                                     << SavedLayout::NameDayMonthYear << controlReason;
    QTest::newRow("name one past a box")
        << john(QString(kNameMaxLength + 1, 'A')) << SavedLayout::NameDayMonthYear
        << QStringLiteral("The name is longer than a name box holds.");
    // The reordering marks, each end of every range, and the isolates most of all.
    for (const char16_t mark : {u'\u061C', u'\u200E', u'\u200F', u'\u202A', u'\u202E', u'\u2066',
                                u'\u2067', u'\u2068', u'\u2069'}) {
        // addRow formats the code point into the row name, giving names such as "U+202E in the
        // name".
        QTest::addRow("U+%04X in the name", unsigned(mark))
            << john(QStringLiteral("JO") + QChar(mark) + "HN") << SavedLayout::NameDayMonthYear
            << controlReason;
    }
    // A CR left at the end of a field line is refused as a control character, like one inside the
    // name.
    QTest::newRow("CR after the month") << QStringList{"JOHN", "10", "May\r", "1975"}
                                        << SavedLayout::NameDayMonthYear << controlReason;

    const auto dayFirst = SavedLayout::NameDayMonthYear;
    QTest::newRow("three lines") << QStringList{"JOHN", "10", "May"} << dayFirst
                                 << QStringLiteral("It holds fewer than four lines.");
    // An empty reason means the row checks only that some reason is given, not its wording.
    QTest::newRow("no lines") << QStringList{} << dayFirst << QString();
    QTest::newRow("day 32") << QStringList{"JOHN", "32", "May", "1975"} << dayFirst << dateReason;
    QTest::newRow("day 0") << QStringList{"JOHN", "0", "May", "1975"} << dayFirst << QString();
    // "07", "+7" and "7 " are all refused: the day must be a plain number with no leading zero,
    // sign or space.
    QTest::newRow("day 07") << QStringList{"JOHN", "07", "May", "1975"} << dayFirst << QString();
    QTest::newRow("day +7") << QStringList{"JOHN", "+7", "May", "1975"} << dayFirst << QString();
    QTest::newRow("day with space")
        << QStringList{"JOHN", "7 ", "May", "1975"} << dayFirst << QString();
    // Month names must match in case, and a month number is not accepted in place of the name.
    QTest::newRow("month lower case")
        << QStringList{"JOHN", "10", "may", "1975"} << dayFirst << QString();
    QTest::newRow("month number") << QStringList{"JOHN", "10", "5", "1975"} << dayFirst
                                  << QString();
    // 1899 and 2051 each fall one year outside the range 1900..2050.
    QTest::newRow("year before range")
        << QStringList{"JOHN", "10", "May", "1899"} << dayFirst << QString();
    QTest::newRow("year after range")
        << QStringList{"JOHN", "10", "May", "2051"} << dayFirst << QString();
    QTest::newRow("garbage") << QStringList{"\x01\x02", "abc", "???", "x"} << dayFirst << QString();
    // Each layout reads its own order only.
    QTest::newRow("day first read as month first")
        << QStringList{"JOHN", "10", "May", "1975"} << SavedLayout::NameMonthDayYear << QString();
    QTest::newRow("month first read as day first")
        << QStringList{"JOHN", "May", "10", "1975"} << dayFirst << QString();
}

void TstSavedReadingFile::interpretRefuses()
{
    QFETCH(QStringList, lines);
    QFETCH(SavedLayout, layout);
    QFETCH(QString, reason);
    // The first call passes no reason pointer. The second collects the reason, which must not be
    // empty and must match the row's text when one is given.
    QVERIFY(!interpretSavedLines(lines, layout, 1900, 2050).has_value());
    QString given;
    QVERIFY(!interpretSavedLines(lines, layout, 1900, 2050, &given).has_value());
    QVERIFY(!given.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(given, reason);
}

void TstSavedReadingFile::hasExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<bool>("matches");

    QTest::newRow("lower case") << QStringLiteral("reading.hel") << ToolId::Health << true;
    // Extension matching is case sensitive, so ".HEL" and ".Hel" do not match a lower-case format.
    QTest::newRow("upper case") << QStringLiteral("READING.HEL") << ToolId::Health << false;
    QTest::newRow("mixed case") << QStringLiteral("reading.Hel") << ToolId::Health << false;
    QTest::newRow("other tool") << QStringLiteral("reading.zoy") << ToolId::Health << false;
    // Spaces and folders in the path do not matter; only the file's suffix is compared.
    QTest::newRow("Yoga") << QStringLiteral("/tmp/a b/reading.zoy") << ToolId::Yoga << true;
    QTest::newRow("Flower") << QStringLiteral("reading.flo") << ToolId::Flower << true;
    QTest::newRow("Financial") << QStringLiteral("reading.zod") << ToolId::Financial << true;
}

void TstSavedReadingFile::hasExtension()
{
    QFETCH(QString, path);
    QFETCH(ToolId, tool);
    QFETCH(bool, matches);

    // Each tool used here must have a format, tagged with that same tool.
    const std::optional<SavedReadingFormat> format = savedReadingFormat(tool);
    QVERIFY(format.has_value());
    QCOMPARE(format->tool, tool);
    QCOMPARE(orbelle::hasExtension(path, *format), matches);
}

void TstSavedReadingFile::formatForPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("tool"); // -1: no tool saves such files

    QTest::newRow("hel") << QStringLiteral("x.hel") << toolIndex(ToolId::Health);
    QTest::newRow("zoy") << QStringLiteral("x.zoy") << toolIndex(ToolId::Yoga);
    QTest::newRow("flo") << QStringLiteral("x.flo") << toolIndex(ToolId::Flower);
    QTest::newRow("zod") << QStringLiteral("x.zod") << toolIndex(ToolId::Financial);
    QTest::newRow("txt") << QStringLiteral("x.txt") << -1;
    // Case matters here too: ".ZOD" maps to no tool, and neither does an empty path.
    QTest::newRow("upper case") << QStringLiteral("x.ZOD") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TstSavedReadingFile::formatForPath()
{
    QFETCH(QString, path);
    QFETCH(int, tool);

    const std::optional<SavedReadingFormat> format = savedReadingFormatForPath(path);
    if (tool < 0) {
        QVERIFY(!format.has_value());
        return;
    }
    QVERIFY(format.has_value());
    QCOMPARE(toolIndex(format->tool), tool);
    // The Financial tool is the one format expected to use month-first order; every other tool
    // here expects day-first.
    const SavedLayout expectedLayout = format->tool == ToolId::Financial
                                           ? SavedLayout::NameMonthDayYear
                                           : SavedLayout::NameDayMonthYear;
    QCOMPARE(format->layout, expectedLayout);
}

void TstSavedReadingFile::dialogFilter_data()
{
    QTest::addColumn<QByteArray>("pipeFilter");
    QTest::addColumn<QString>("expected");

    // A "description | pattern" filter becomes "description (pattern)".
    QTest::newRow("save form") << QByteArray("QJ Free Health Astrology | *.hel")
                               << QStringLiteral("QJ Free Health Astrology (*.hel)");
    // The open filters already carry the pattern in the description.
    QTest::newRow("open form") << QByteArray("QJ Free Health Astrology (*.hel)|*.hel")
                               << QStringLiteral("QJ Free Health Astrology (*.hel)");

    // Expected save and open filters per tool. For the Financial tool the two descriptions differ,
    // but both use *.zod.
    const struct {
        ToolId tool;
        const char *save;
        const char *open;
    } expected[] = {
        {ToolId::Health, "QJ Free Health Astrology (*.hel)", "QJ Free Health Astrology (*.hel)"},
        {ToolId::Yoga, "QJ Free Zodiac Yoga (*.zoy)", "QJ Free Zodiac Yoga (*.zoy)"},
        {ToolId::Flower, "QJ Free Flower Astrology (*.flo)", "QJ Free Flower Astrology (*.flo)"},
        {ToolId::Financial, "Rich Text Format (*.zod)", "QJ Free Zodiac Signs (*.zod)"},
    };
    for (const auto &row : expected) {
        const std::optional<SavedReadingFormat> format = savedReadingFormat(row.tool);
        QVERIFY(format.has_value());
        // The tool's caption names each row, followed by " save" or " open".
        const QByteArray tool = toolRow(row.tool).caption;
        QTest::newRow((tool + " save").constData())
            << QByteArray(format->saveFilter) << QString::fromLatin1(row.save);
        QTest::newRow((tool + " open").constData())
            << QByteArray(format->openFilter) << QString::fromLatin1(row.open);
    }
}

void TstSavedReadingFile::dialogFilter()
{
    QFETCH(QByteArray, pipeFilter);
    QFETCH(QString, expected);
    QCOMPARE(orbelle::dialogFilter(pipeFilter.constData()), expected);
}

void TstSavedReadingFile::savedNameLoss_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lost");
    QTest::addColumn<QString>("kept");

    QTest::newRow("capitals") << "JOHN" << QStringList() << "JOHN";
    QTest::newRow("punctuation") << "O'Neil-Smith, Jr." << QStringList() << "O'Neil-Smith, Jr.";
    // 232 + 23 = 255 is the last code a shift keeps; 233 (é) is the first it drops.
    QTest::newRow("è is kept") << QStringLiteral("Liè") << QStringList() << QStringLiteral("Liè");
    QTest::newRow("é is not") << QStringLiteral("José") << QStringList{QStringLiteral("é")}
                              << "Jos";
    QTest::newRow("ÿ, the last code")
        << QStringLiteral("Aÿ") << QStringList{QStringLiteral("ÿ")} << "A";
    // Characters with no single-byte code are named as lost. The space between the words stays in
    // the kept name.
    QTest::newRow("no Windows-1252 code")
        << QStringLiteral("Zoë Łucja") << QStringList{QStringLiteral("ë"), QStringLiteral("Ł")}
        << "Zo ucja";
    QTest::newRow("Windows-1252 beyond Latin-1")
        << QStringLiteral("Œ€š") << QStringList() << QStringLiteral("Œ€š");
    // Each lost character is named once, in the order first seen, even when it repeats. Here
    // nothing at all is kept.
    QTest::newRow("named once, in order")
        << QStringLiteral("éüé") << QStringList{QStringLiteral("é"), QStringLiteral("ü")} << "";
    // The emoji is a surrogate pair but is named as one character. The space left before it is
    // trimmed from the kept name.
    QTest::newRow("emoji, a pair of units")
        << QStringLiteral("ANN 🌟") << QStringList{QStringLiteral("🌟")} << "ANN";
    // Invisible and combining characters are listed as U+ codes rather than as themselves.
    QTest::newRow("zero-width joiner shown by its code")
        << QStringLiteral("A\u200DB") << QStringList{"U+200D"} << "AB";
    QTest::newRow("combining mark shown by its code")
        << QStringLiteral("Ae\u0301") << QStringList{"U+0301"} << "Ae";
    QTest::newRow("lone surrogate") << QStringLiteral("A") + QChar(0xD83C) + QStringLiteral("B")
                                    << QStringList{"U+D83C"} << "AB";
    // Kept by the shift, but Open refuses a file holding it.
    QTest::newRow("tab") << "A\tB" << QStringList{"U+0009"} << "AB";
    QTest::newRow("what is left is trimmed")
        << QStringLiteral("é ANN ñ") << QStringList{QStringLiteral("é"), QStringLiteral("ñ")}
        << "ANN";
    // Spaces alone, or an empty name, lose no character, yet nothing is kept either.
    QTest::newRow("only spaces") << "   " << QStringList() << "";
    QTest::newRow("empty") << "" << QStringList() << "";
}

void TstSavedReadingFile::savedNameLoss()
{
    QFETCH(QString, name);
    QFETCH(QStringList, lost);
    QFETCH(QString, kept);

    QCOMPARE(charactersSavedReadingsCannotKeep(name), lost);
    QCOMPARE(nameSavedReadingKeeps(name), kept);
    const std::optional<SavedNameLoss> loss = orbelle::savedNameLoss(name);
    // A loss is reported when a character is lost or when nothing is kept. So "   " loses nothing
    // but still gives a loss, with nothingLeft set.
    QCOMPARE(loss.has_value(), !lost.isEmpty() || kept.isEmpty());
    if (!loss)
        return;
    QCOMPARE(loss->nothingLeft, kept.isEmpty());
    // The explanation names the lost characters joined by ", " and ends with a period.
    if (!lost.isEmpty())
        QVERIFY2(loss->explanation.contains(QStringLiteral("cannot be kept in a saved reading: ") +
                                            lost.join(QStringLiteral(", ")) + QLatin1Char('.')),
                 qPrintable(loss->explanation));
}

// The promise Save relies on, over every character of the first plane and a
// few beyond: written between two letters, a character either comes back from
// the file as it was, or it is named as lost and the rest comes back.
void TstSavedReadingFile::everyCharacterComesBackOrIsNamed()
{
    // All 0x10000 code points of the first plane, including controls and lone surrogates, are
    // tested. The four added after it include 0x10000 and 0x10FFFF, the first and last code points
    // beyond that plane.
    QList<char32_t> points;
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        points << c;
    points << 0x1F31F << 0x1F600 << 0x10000 << 0x10FFFF;
    int named = 0;
    for (const char32_t point : std::as_const(points)) {
        // The letters on both sides keep the name from ever being empty, and stop trimming from
        // hiding a kept space.
        const QString name = QStringLiteral("A") + QString::fromUcs4(&point, 1) + QLatin1Char('B');
        const bool lost = !charactersSavedReadingsCannotKeep(name).isEmpty();
        const QString expected = lost ? QStringLiteral("AB") : name;
        QCOMPARE(nameSavedReadingKeeps(name), expected);
        // A lost character is dropped before encoding; any other name is written unchanged.
        const BirthData data{lost ? nameSavedReadingKeeps(name) : name, 1975, QStringLiteral("May"),
                             10};
        // Full round trip: encode, decode the bytes into lines, and interpret them. The name must
        // come back as expected.
        const std::optional<SavedReading> back =
            interpretSavedLines(decodeSavedReadingLines(orbelle::encodeSavedReading(
                                    data, SavedLayout::NameDayMonthYear)),
                                SavedLayout::NameDayMonthYear, 1900, 2050);
        if (!back || back->name != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1 neither comes back nor is named")
                                 .arg(uint(point), 4, 16, QLatin1Char('0'))));
        // The bool adds 1 for each code point named as lost.
        named += lost;
    }
    // Of the first 256 codes only controls and é..ÿ are lost; most of the plane is.
    QVERIFY(named > 60000);
}

void TstSavedReadingFile::extensionAddedForSave_data()
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("own extension") << ToolId::Health << "/tmp/a.hel"
                                   << "/tmp/a.hel";
    // The tool's extension is appended after any other one, so abc.txt becomes abc.txt.hel.
    QTest::newRow("another extension") << ToolId::Health << "/tmp/abc.txt"
                                       << "/tmp/abc.txt.hel";
    // An upper-case suffix does not count as the tool's own, so the lower-case one is added.
    QTest::newRow("upper case") << ToolId::Yoga << "/tmp/A.ZOY"
                                << "/tmp/A.ZOY.zoy";
    QTest::newRow("another tool's") << ToolId::Financial << "/tmp/a.flo"
                                    << "/tmp/a.flo.zod";
    // A name that is only ".flo" still gets ".flo" appended.
    QTest::newRow("only the extension") << ToolId::Flower << "/tmp/.flo"
                                        << "/tmp/.flo.flo";
    // "aflo" ends in the right letters but lacks the dot, so the extension is added.
    QTest::newRow("extension without the dot") << ToolId::Flower << "/tmp/aflo"
                                               << "/tmp/aflo.flo";
    // Only the last path part is looked at; a folder named like a reading does not count.
    QTest::newRow("a folder named like one") << ToolId::Health << "/tmp/x.hel/a"
                                             << "/tmp/x.hel/a.hel";
}

void TstSavedReadingFile::extensionAddedForSave()
{
    QFETCH(ToolId, tool);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    const SavedReadingFormat format = *savedReadingFormat(tool);
    QCOMPARE(withSavedReadingExtension(chosen, format), written);
    // The result must itself pass hasExtension. As the "own extension" row shows, such a path is
    // returned unchanged.
    QVERIFY(orbelle::hasExtension(written, format));
}

void TstSavedReadingFile::sameFile_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Paths are within a fresh folder; "file" exists there, "new" does not.
    QTest::newRow("one path") << ""
                              << "file"
                              << "file" << true;
    QTest::newRow("with a dot") << ""
                                << "file"
                                << "./file" << true;
    QTest::newRow("through the parent") << "sub"
                                        << "file"
                                        << "sub/../file" << true;
    // Paths to a file that does not exist yet are still compared once "." is resolved.
    QTest::newRow("a file not made yet") << ""
                                         << "new"
                                         << "./new" << true;
    QTest::newRow("two files") << "other"
                               << "file"
                               << "other" << false;
    QTest::newRow("two files not made yet") << ""
                                            << "new"
                                            << "new2" << false;
    // Neither name exists, and names differing only in case count as different files.
    QTest::newRow("case differs") << ""
                                  << "new"
                                  << "NEW" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("symbolic link") << "link"
                                   << "link"
                                   << "file" << true;
    // The dangling link points at "new", so it names the same not-yet-made file.
    QTest::newRow("link to a file not made yet") << "dangling"
                                                 << "dangling"
                                                 << "new" << true;
    // "alias" is a link to "sub", so alias/file and sub/file reach one file.
    QTest::newRow("through a linked folder") << "linked folder"
                                             << "alias/file"
                                             << "sub/file" << true;
    // A hard link gives one file two names, and both must count as the same file.
    QTest::newRow("hard link") << "hard link"
                               << "hard"
                               << "file" << true;
#endif
}

void TstSavedReadingFile::sameFile()
{
    QFETCH(QString, setup);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every row starts with "file" and "sub/file" holding different bytes; the setup value then
    // adds what its row needs.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("file")), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("sub/file")), "y"));
    if (setup == QLatin1String("other"))
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("other")), "x"));
    if (setup == QLatin1String("link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("file")), dir.filePath(setup)));
    if (setup == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("new")), dir.filePath(setup)));
    if (setup == QLatin1String("linked folder"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("sub")), dir.filePath("alias")));
#ifdef Q_OS_UNIX
    if (setup == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("file"))).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("hard"))).constData()),
                 0);
#endif
    // Both argument orders are checked, so the relation must hold symmetrically.
    QCOMPARE(namesTheSameFile(dir.filePath(first), dir.filePath(second)), same);
    QCOMPARE(namesTheSameFile(dir.filePath(second), dir.filePath(first)), same);
}

// QTEST_GUILESS_MAIN runs every test slot without creating a GUI application.
QTEST_GUILESS_MAIN(TstSavedReadingFile)
#include "tst_savedreadingfile.moc"
