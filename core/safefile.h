#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace orbelle {

// A file written whole or not at all. The bytes go to a temporary file beside
// the target and are flushed and checked there; only commit() puts them in the
// target's place, so a full disk or a size limit leaves the old file as it was.
// Two staged files let a command write both or neither of them. A target that
// exists and is not a regular file (a device, a FIFO, a folder) is refused.
class StagedFile
{
public:
    explicit StagedFile(const QString &path);
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    bool stage(const QByteArray &bytes);
    bool commit();
    // Drops the staged bytes; the target is not touched.
    void cancel();

    QString errorString() const { return m_error; }

private:
    bool fail();

    QSaveFile m_file;
    QString m_error;
    bool m_staged = false;
};

// Stages and commits in one go.
bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error);

// Reads a regular file of at most maxBytes. The file is opened without
// blocking and checked through the descriptor held, so a FIFO or a device put
// in its place is refused instead of hanging the program.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *error);

// True when writing to both paths would write one file: the same path once
// links are followed (also for a file not made yet), or the same file by
// device and inode (a hard link).
bool namesTheSameFile(const QString &first, const QString &second);

// For tests only: runs inside readRegularFile between the open and the check,
// where a test swaps the path for something else to show that the check and
// the read judge what was opened, not what the name leads to afterwards.
using ReadOpenedHook = void (*)(const QString &path);
void setReadOpenedHookForTests(ReadOpenedHook hook);

} // namespace orbelle
