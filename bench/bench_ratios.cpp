// CPU time of whole processes, each run paired with its floor program and the
// pair's order alternated round by round, so a busy machine weighs on both
// alike. Prints the median and the spread of the per-pair ratios.
//   bench_ratios [ROUNDS]   (at least 25; run offscreen)
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

struct Command {
    QString program;
    QStringList arguments;
};

// RUSAGE_CHILDREN sums user and system time over every child that has ended and been waited for.
// The difference taken across one run is therefore that run's CPU time: for example, 1.20 s before
// and 1.35 s after gives 0.15 s.
double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU time one run took, or a negative number when it failed.
double cpuOf(const Command &command, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // The report text a run prints is thrown away, so it is not kept in a pipe or a file.
    process.setStandardOutputFile(QProcess::nullDevice());
    const double before = childCpuSeconds();
    process.start(command.program, command.arguments);
    // A timeout, a crash or a nonzero exit code all return -1, which comparePair's check for
    // values of zero or less catches.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return childCpuSeconds() - before;
}

// A nearest-rank pick from a sorted copy, so the caller's order is kept. With 25 ratios, 0.5 gives
// index 12.5, cut to 12, the middle one; 0.25 gives 6.5, cut to 6. The list is never empty here
// because rounds is at least 25.
double percentile(std::vector<double> values, double at)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(at * double(values.size() - 1) + 0.5)];
}

// Returns false only when a run fails. A median over the bound prints OVER but still returns true,
// so the exit code tells failed runs, not exceeded bounds.
bool comparePair(const char *name, const Command &measured, const Command &floor, int rounds,
                 const QProcessEnvironment &environment, double bound)
{
    // One of each first, so caches are warm for both.
    cpuOf(measured, environment);
    cpuOf(floor, environment);
    std::vector<double> ratios;
    double measuredTotal = 0;
    double floorTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        // Even rounds run the floor first and odd rounds the measured program first, so any gain
        // from running second falls on both alike.
        const bool floorFirst = round % 2 == 0;
        const double a = cpuOf(floorFirst ? floor : measured, environment);
        const double b = cpuOf(floorFirst ? measured : floor, environment);
        const double floorCpu = floorFirst ? a : b;
        const double measuredCpu = floorFirst ? b : a;
        // A zero reading counts as a failure too, which also keeps the ratio from dividing by
        // zero.
        if (floorCpu <= 0 || measuredCpu <= 0) {
            std::printf("%-28s a run failed\n", name);
            return false;
        }
        ratios.push_back(measuredCpu / floorCpu);
        measuredTotal += measuredCpu;
        floorTotal += floorCpu;
    }
    const double median = percentile(ratios, 0.5);
    // The per-run averages are the totals over rounds, in ms: for example, 0.75 s over 25 rounds
    // prints 30.0.
    std::printf("%-28s %6.1f ms vs %6.1f ms  ratio median %.2f (p25 %.2f, p75 %.2f), "
                "bound %.2f: %s\n",
                name, 1000 * measuredTotal / rounds, 1000 * floorTotal / rounds, median,
                percentile(ratios, 0.25), percentile(ratios, 0.75), bound,
                median <= bound ? "within" : "OVER");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Anything below 25, or text that is not a number (toInt gives 0), becomes 25.
    const int rounds = std::max(25, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 25);

    // One temporary folder is runtime folder and home for every child, and also holds the report
    // and the PDFs.
    QTemporaryDir work;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());
    environment.insert(QStringLiteral("HOME"), work.path());

    const QString suite = QStringLiteral(ORBELLE_BINARY);
    const QStringList john{"read", "health", "--name", "JOHN", "--born", "1975-05-10"};
    const Command emptyWindow{QStringLiteral(ORBELLE_FLOOR_BINARY), {}};

    // The PDF floor prints the report itself, read from its HTML.
    const QString reportText = work.filePath(QStringLiteral("report.html"));
    {
        // The floor's HTML input is made once before any timing; the suite writes it to standard
        // output, which is sent to the file.
        QProcess text;
        text.setProcessEnvironment(environment);
        text.setStandardOutputFile(reportText);
        text.start(suite, john + QStringList{"--format", "html"});
        if (!text.waitForFinished(60000) || text.exitCode() != 0) {
            std::printf("the suite did not make its HTML report\n");
            return 1;
        }
    }
    const Command pdfFloor{QStringLiteral(ORBELLE_PDF_FLOOR_BINARY),
                           {reportText, work.filePath(QStringLiteral("floor.pdf"))}};

    std::printf("CPU time per process, %d paired rounds\n", rounds);
    // Each pair runs even after one fails, because &= keeps evaluating; the exit code is 1 if any
    // pair had a failed run.
    bool ran = true;
    ran &= comparePair("text vs empty window", {suite, john + QStringList{"--format", "text"}},
                       emptyWindow, rounds, environment, 0.40);
    ran &= comparePair("HTML vs empty window", {suite, john + QStringList{"--format", "html"}},
                       emptyWindow, rounds, environment, 0.6);
    ran &= comparePair("PDF vs same-size PDF floor",
                       {suite, john + QStringList{"--format", "pdf", "--output",
                                                  work.filePath(QStringLiteral("john.pdf"))}},
                       pdfFloor, rounds, environment, 1.0);
    // The start-up bound of 1.05 allows the suite's start-up at most about 5% more CPU time than
    // the empty window.
    ran &= comparePair("start-up vs empty window", {suite, {"--terminate-after-init"}}, emptyWindow,
                       rounds, environment, 1.05);
    return ran ? 0 : 1;
}
