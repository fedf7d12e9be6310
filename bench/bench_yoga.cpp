// In-process timings of the Zodiac Yoga tool beside the Health reading it
// builds on: a reading made through the input window's button until the
// reading window shows (the first in a fresh tool and a repeated one), the
// report document and its PDF. The first Yoga reading should stay within
// 1.3 times the first Health reading of the same run:
//   bench_yoga --first-reading-ratio [ROUNDS]   (at least 25) prints that ratio
// from paired rounds instead of running the benchmarks.
//   bench_yoga --profile yoga|health [ROUNDS]   makes that many first readings
// of one tool after a warm-up, for an instruction count of the readings alone:
//   valgrind --tool=callgrind --collect-atstart=no
//       --toggle-collect='*clickToReading*' bench_yoga --profile yoga 3
// The screen is the offscreen platform's 800x600 unless --laptop comes first,
// which runs on a laptop's 1024x768.
#include "app/launcherwindow.h"
#include "report/reportdocument.h"
#include "support/fakeplatform.h"
#include "tools/yoga/report.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

using namespace orbelle;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *shown(const char *formName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(formName) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Opens the tool afresh and fills the entries; the timed part is the button alone.
QPushButton *readingButton(LauncherWindow &launcher, ToolId tool, const char *inputForm)
{
    launcher.selectTool(tool);
    settle();
    QWidget *input = shown(inputForm);
    input->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("JOHN"));
    input->findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentIndex(7);
    input->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentIndex(9);
    return input->findChild<QPushButton *>(QStringLiteral("cmdNext"));
}

void firstReading(benchmark::State &state, ToolId tool, const char *inputForm,
                  const char *readingForm)
{
    test::FakePlatform platform;
    LauncherWindow launcher(platform);
    launcher.show();
    for (auto _ : state) {
        state.PauseTiming();
        QPushButton *next = readingButton(launcher, tool, inputForm);
        state.ResumeTiming();
        next->click();
        settle();
        benchmark::DoNotOptimize(shown(readingForm));
    }
}

void BM_HealthReadingFirstTime(benchmark::State &state)
{
    firstReading(state, ToolId::Health, "frmHealthAstrologyMain", "frmHealthAstrologyDisplay");
}

void BM_YogaReadingFirstTime(benchmark::State &state)
{
    firstReading(state, ToolId::Yoga, "frmZodiacYogaMain", "frmZodiacYogaDisplay");
}

void BM_YogaReadingAgain(benchmark::State &state)
{
    test::FakePlatform platform;
    LauncherWindow launcher(platform);
    launcher.show();
    QPushButton *next = readingButton(launcher, ToolId::Yoga, "frmZodiacYogaMain");
    next->click();
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        shown("frmZodiacYogaDisplay")->findChild<QPushButton *>("cmdBack")->click();
        settle();
        state.ResumeTiming();
        next->click();
        settle();
    }
}

const BirthData kJohn{QStringLiteral("JOHN"), 1975, QStringLiteral("August"), 10};

// Pisces has the most asanas, so the longest report.
void BM_YogaReportDocument(benchmark::State &state)
{
    for (auto _ : state) {
        const Report report = yoga::yogaReport(yoga::yogaReadingFor(SunSign::Pisces), kJohn,
                                               QStringLiteral("https://x.example"));
        auto document = buildReportDocument(report);
        benchmark::DoNotOptimize(document->characterCount());
    }
}

void BM_YogaReportPdf(benchmark::State &state)
{
    const auto document = buildReportDocument(yoga::yogaReport(
        yoga::yogaReadingFor(SunSign::Pisces), kJohn, QStringLiteral("https://x.example")));
    for (auto _ : state)
        benchmark::DoNotOptimize(reportPdf(*document).size());
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// CPU time from the reading button to the reading window shown, in a tool
// opened afresh.
// The part measured; not inlined, so that callgrind can count it alone.
[[gnu::noinline]] void clickToReading(QPushButton *next)
{
    next->click();
    settle();
}

double firstReadingCpu(LauncherWindow &launcher, ToolId tool, const char *inputForm,
                       const char *readingForm)
{
    QPushButton *next = readingButton(launcher, tool, inputForm);
    const double before = threadCpuSeconds();
    clickToReading(next);
    const double spent = threadCpuSeconds() - before;
    return shown(readingForm) ? spent : -1;
}

int profileReadings(bool yoga, int rounds)
{
    test::FakePlatform platform;
    LauncherWindow launcher(platform);
    launcher.show();
    settle();
    const char *inputForm = yoga ? "frmZodiacYogaMain" : "frmHealthAstrologyMain";
    const char *readingForm = yoga ? "frmZodiacYogaDisplay" : "frmHealthAstrologyDisplay";
    const ToolId tool = yoga ? ToolId::Yoga : ToolId::Health;
    // The warm-up stays out of the count.
    readingButton(launcher, tool, inputForm)->click();
    settle();
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        const double spent = firstReadingCpu(launcher, tool, inputForm, readingForm);
        if (spent < 0) {
            std::printf("the reading window did not show\n");
            return 1;
        }
        total += spent;
    }
    launcher.closeToolWindows();
    settle();
    std::printf("%s first reading %.1f ms\n", yoga ? "Yoga" : "Health", 1000 * total / rounds);
    return 0;
}

double percentile(std::vector<double> values, double at)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(at * double(values.size() - 1) + 0.5)];
}

// Yoga and Health alternate which goes first, round by round, so a busy
// machine weighs on both alike; prints the median of the per-round ratios.
int printFirstReadingRatio(int rounds)
{
    test::FakePlatform platform;
    LauncherWindow launcher(platform);
    launcher.show();
    settle();
    const auto yoga = [&] {
        return firstReadingCpu(launcher, ToolId::Yoga, "frmZodiacYogaMain", "frmZodiacYogaDisplay");
    };
    const auto health = [&] {
        return firstReadingCpu(launcher, ToolId::Health, "frmHealthAstrologyMain",
                               "frmHealthAstrologyDisplay");
    };
    // One of each first, so what either loads once (pictures, fonts) is in place.
    yoga();
    health();
    std::vector<double> ratios;
    double yogaTotal = 0;
    double healthTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool healthFirst = round % 2 == 0;
        const double a = healthFirst ? health() : yoga();
        const double b = healthFirst ? yoga() : health();
        const double healthCpu = healthFirst ? a : b;
        const double yogaCpu = healthFirst ? b : a;
        if (healthCpu <= 0 || yogaCpu <= 0) {
            std::printf("first Yoga vs first Health: a reading window did not show\n");
            return 1;
        }
        ratios.push_back(yogaCpu / healthCpu);
        yogaTotal += yogaCpu;
        healthTotal += healthCpu;
    }
    launcher.closeToolWindows();
    settle();
    constexpr double kBound = 1.3;
    const double median = percentile(ratios, 0.5);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QByteArray name = QStringLiteral("first Yoga vs Health %1x%2")
                                .arg(screen.width())
                                .arg(screen.height())
                                .toLatin1();
    std::printf("%-28s %6.1f ms vs %6.1f ms  ratio median %.2f (p25 %.2f, p75 %.2f), "
                "bound %.2f: %s\n",
                name.constData(), 1000 * yogaTotal / rounds, 1000 * healthTotal / rounds, median,
                percentile(ratios, 0.25), percentile(ratios, 0.75), kBound,
                median <= kBound ? "within" : "OVER");
    return 0;
}

} // namespace

BENCHMARK(BM_HealthReadingFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogaReadingFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogaReadingAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogaReportDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YogaReportPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (argc > 1 && std::strcmp(argv[1], "--laptop") == 0) {
        // The offscreen platform reads its screens from a file.
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1024,
                   "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
        --argc;
        std::memmove(argv + 1, argv + 2, std::size_t(argc) * sizeof(char *));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--first-reading-ratio") == 0) {
        const int rounds = argc > 2 ? std::atoi(argv[2]) : 25;
        return printFirstReadingRatio(std::max(25, rounds));
    }
    if (argc > 2 && std::strcmp(argv[1], "--profile") == 0) {
        const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
        return profileReadings(std::strcmp(argv[2], "yoga") == 0, std::max(1, rounds));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
