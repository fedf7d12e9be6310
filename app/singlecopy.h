#pragma once

#include <QLockFile>
#include <QString>

namespace orbelle {

// Decides whether this is the only copy of the suite running for this user.
// The lock names its owner's pid, so a copy that crashed or was killed never
// blocks the next start; a lock whose owner cannot be read is stale too. It
// lives in the runtime folder when that is private to the user, else in the
// user's cache folder.
class SingleCopyLock
{
public:
    enum class Claim {
        Taken,       // this is the only copy
        HeldByOther, // another live copy holds the lock
        Unavailable, // no lock can be kept here, so nothing can be told
    };

    explicit SingleCopyLock(const QString &path = defaultPath());

    Claim claim();
    bool acquire() { return claim() == Claim::Taken; }

    static QString defaultPath();

private:
    QLockFile m_lock;
};

class Platform;

// Takes the lock, or tells the user the suite already runs and returns false.
// Where no lock can be kept at all the suite starts: that is no proof of a
// second copy, and refusing would leave the user with no way in.
bool claimSingleCopy(SingleCopyLock &lock, Platform &platform);

} // namespace orbelle
