// Whole-process timings: the suite's start-up and its headless text, HTML and
// PDF reports, beside the empty-window floor program and a plain program that
// prints the same report to PDF. Run offscreen; bench_ratios
// gives the CPU-time ratios of paired runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Starts the program once per benchmark iteration and waits up to 30 seconds for it; a timeout or
// a nonzero exit code marks the benchmark as skipped and leaves the loop, so a failed run never
// counts as a time. The environment is built once, before the loop, so building it stays out of
// the timing.
void runToEnd(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    // One temporary folder serves as both runtime folder and home for every run of this benchmark.
    // It is made once and removed when the function returns, so the user's own folders play no
    // part in the runs.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("HOME"), runtime.path());
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not end cleanly");
            break;
        }
    }
}

// The empty-window floor program takes no arguments; its time is the baseline the suite's start-up
// is compared with.
void BM_FloorProgram(benchmark::State &state)
{
    runToEnd(state, QStringLiteral(ORBELLE_FLOOR_BINARY), {});
}

void BM_SuiteStartUp(benchmark::State &state)
{
    // With --terminate-after-init the suite is expected to end by itself, which lets runToEnd wait
    // for it like any other run.
    runToEnd(state, QStringLiteral(ORBELLE_BINARY), {QStringLiteral("--terminate-after-init")});
}

// The arguments that all three headless benchmarks share; each one adds its format and output
// file.
const QStringList kJohn{"read", "health", "--name", "JOHN", "--born", "1975-05-10"};

void BM_HeadlessHealthText(benchmark::State &state)
{
    // The output folder is made once per benchmark, so every run rewrites the same file.
    QTemporaryDir out;
    runToEnd(state, QStringLiteral(ORBELLE_BINARY),
             kJohn + QStringList{"--output", out.filePath(QStringLiteral("john.txt"))});
}

void BM_HeadlessHealthHtml(benchmark::State &state)
{
    QTemporaryDir out;
    runToEnd(state, QStringLiteral(ORBELLE_BINARY),
             kJohn + QStringList{"--format", "html", "--output",
                                 out.filePath(QStringLiteral("john.html"))});
}

void BM_HeadlessHealthPdf(benchmark::State &state)
{
    QTemporaryDir out;
    runToEnd(state, QStringLiteral(ORBELLE_BINARY),
             kJohn + QStringList{"--format", "pdf", "--output",
                                 out.filePath(QStringLiteral("john.pdf"))});
}

// The same report, read from its HTML, printed to PDF by a plain Qt program.
void BM_PdfFloorProgram(benchmark::State &state)
{
    // The HTML is made once, outside the timed loop; with no --output the suite writes the report
    // to standard output, which is sent to the file.
    QTemporaryDir out;
    const QString text = out.filePath(QStringLiteral("john.html"));
    QProcess report;
    report.setStandardOutputFile(text);
    report.start(QStringLiteral(ORBELLE_BINARY), kJohn + QStringList{"--format", "html"});
    if (!report.waitForFinished(30000) || report.exitCode() != 0) {
        state.SkipWithError("the suite did not make its HTML report");
        return;
    }
    runToEnd(state, QStringLiteral(ORBELLE_PDF_FLOOR_BINARY),
             {text, out.filePath(QStringLiteral("floor.pdf"))});
}

} // namespace

// Each benchmark runs for at least two seconds of measurement. Real time is used because the work
// happens in child processes, which the benchmark thread's own CPU clock does not see.
BENCHMARK(BM_FloorProgram)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SuiteStartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_HeadlessHealthText)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_HeadlessHealthHtml)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_HeadlessHealthPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PdfFloorProgram)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // A QCoreApplication must exist before any QProcess is used.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
