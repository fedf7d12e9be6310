#include "singlecopy.h"

#include "shell/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace orbelle {

SingleCopyLock::SingleCopyLock(const QString &path) : m_lock(path)
{
    // Never stale by age: only a dead owner frees the lock.
    m_lock.setStaleLockTime(0);
}

bool SingleCopyLock::acquire()
{
    if (m_lock.tryLock(0))
        return true;
    // Without a stale time QLockFile holds a lock whose owner it cannot read
    // (an empty or garbled file, left by a crash mid-write or by anyone) as
    // taken for ever. Nobody can be shown to own it, so it is stale; the
    // removal still fails while a live copy holds its lock.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.error() != QLockFile::LockFailedError ||
        m_lock.getLockInfo(&pid, &host, &application))
        return false;
    return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
}

bool claimSingleCopy(SingleCopyLock &lock, Platform &platform)
{
    if (lock.acquire())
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
    // A per-user folder in the home directory.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/orbelle.lock");
}

} // namespace orbelle
