#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orbelle {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

ReadOpenedHook g_readOpenedHook = nullptr;

// Where a write to the path lands: links followed, even one to a file not made
// yet, and the folder's own links and dots resolved.
QString landingPath(const QString &path)
{
    QFileInfo info(path);
    for (int hop = 0; hop < 32 && info.isSymLink(); ++hop)
        info = QFileInfo(info.symLinkTarget());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
                           info.fileName());
}

} // namespace

bool namesTheSameFile(const QString &first, const QString &second)
{
    if (landingPath(first) == landingPath(second))
        return true;
#ifdef Q_OS_UNIX
    struct stat a {
    };
    struct stat b {
    };
    if (::stat(QFile::encodeName(first).constData(), &a) == 0 &&
        ::stat(QFile::encodeName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
    return false;
}

void setReadOpenedHookForTests(ReadOpenedHook hook)
{
    g_readOpenedHook = hook;
}

StagedFile::StagedFile(const QString &path) : m_file(path) {}

bool StagedFile::fail()
{
    m_error = m_file.errorString();
    m_file.cancelWriting();
    m_staged = false;
    return false;
}

bool StagedFile::stage(const QByteArray &bytes)
{
    // The bytes reach the target by a rename, which would put a regular file
    // in the place of a device or a FIFO (even /dev/null, run as root); only
    // a regular file, or none yet, is replaced.
    const QFileInfo target(m_file.fileName());
    if (target.exists() && !target.isFile()) {
        m_error = QStringLiteral("It is not a regular file.");
        m_staged = false;
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly))
        return fail();
    // QSaveFile::commit() can replace the target even when a buffered write
    // failed, so every byte must be on its way to the disk before it runs.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush() ||
        m_file.error() != QFileDevice::NoError)
        return fail();
    m_staged = true;
    return true;
}

bool StagedFile::commit()
{
    if (!m_staged) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("Nothing was written.");
        return false;
    }
    m_staged = false;
    if (!m_file.commit()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void StagedFile::cancel()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
    m_staged = false;
}

bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    StagedFile file(path);
    if (file.stage(bytes) && file.commit())
        return true;
    setError(error, file.errorString());
    return false;
}

#ifdef Q_OS_UNIX

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("No file name was given."));
        return std::nullopt;
    }
    // Non-blocking: opening a FIFO without a writer must not wait for one.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        setError(error, qt_error_string(errno));
        return std::nullopt;
    }
    if (g_readOpenedHook)
        g_readOpenedHook(path);
    struct stat status {
    };
    if (::fstat(file.fd, &status) != 0) {
        setError(error, qt_error_string(errno));
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        setError(error, QStringLiteral("It is not a regular file."));
        return std::nullopt;
    }
    // One byte past the bound tells a file that is too large from one that fits.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            setError(error, qt_error_string(errno));
            return std::nullopt;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes) {
        setError(error, QStringLiteral("It is larger than %1 bytes.").arg(maxBytes));
        return std::nullopt;
    }
    bytes.truncate(total);
    return bytes;
}

#else

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("It is not a regular file."));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    if (g_readOpenedHook)
        g_readOpenedHook(path);
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        setError(error, QStringLiteral("It is larger than %1 bytes.").arg(maxBytes));
        return std::nullopt;
    }
    return bytes;
}

#endif

} // namespace orbelle
