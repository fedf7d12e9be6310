#include "singlecopy.h"

#include "shell/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orbelle {

SingleCopyLock::SingleCopyLock(const QString &path) : m_lock(path)
{
    // Never stale by age: only a dead owner frees the lock.
    m_lock.setStaleLockTime(0);
}

namespace {

// A lock file that cannot be opened for writing (mode 000, read-only) defeats
// QLockFile's own removal. It is removed here unless some process holds its
// lock: a live copy keeps a lock on the file it wrote, and a file this user
// cannot even read is not one the suite wrote.
bool removeUnwritableLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        if (!free)
            return false;
    }
    return ::unlink(name.constData()) == 0;
}

} // namespace

SingleCopyLock::Claim SingleCopyLock::claim()
{
    if (m_lock.tryLock(0))
        return Claim::Taken;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Claim::Unavailable;
    // Without a stale time QLockFile holds a lock whose owner it cannot read
    // (an empty or garbled file, left by a crash mid-write or by anyone) as
    // taken for ever. Nobody can be shown to own it, so it is stale; the
    // removal still fails while a live copy holds its lock.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application))
        return Claim::HeldByOther;
    const bool removed = m_lock.removeStaleLockFile() || removeUnwritableLock(m_lock.fileName());
    if (removed && m_lock.tryLock(0))
        return Claim::Taken;
    return Claim::HeldByOther;
}

bool claimSingleCopy(SingleCopyLock &lock, Platform &platform)
{
    if (lock.claim() != SingleCopyLock::Claim::HeldByOther)
        return true;
    platform.showMessage(nullptr, MessageIcon::Information,
                         QStringLiteral("Application is already running"));
    return false;
}

namespace {

// The runtime folder is used only when it is ours alone: owned by this user
// and closed to everyone else. Qt's own fallback is a folder in the shared
// temporary folder, where another account could plant a lock first.
bool isPrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return !path.isEmpty() && info.isDir() && info.isWritable() && info.ownerId() == ::getuid() &&
           !(info.permissions() & others);
}

} // namespace

QString SingleCopyLock::defaultPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime + QStringLiteral("/orbelle.lock");
    // A per-user folder in the home directory: the cache, else the settings
    // folder. If neither can be made, the claim finds the lock unavailable.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QString dir = cache;
    for (const QString &candidate :
         {cache, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)}) {
        if (!candidate.isEmpty() && QDir().mkpath(candidate)) {
            dir = candidate;
            break;
        }
    }
    return dir + QStringLiteral("/orbelle.lock");
}

} // namespace orbelle
