#pragma once

#include <QByteArray>
#include <QProcess>

namespace orbelle::test {

// How a program the tests started ended, and what it printed.
struct Run {
    bool finished = false; // ended by itself, without a crash
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for a started process to end; a hang or a crash reads as unfinished.
inline Run finishRun(QProcess &process, int waitMs)
{
    Run result;
    result.finished =
        process.waitForFinished(waitMs) && process.exitStatus() == QProcess::NormalExit;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace orbelle::test
