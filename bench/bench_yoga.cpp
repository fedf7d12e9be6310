// In-process timings of the Zodiac Yoga tool beside the Health reading it
// builds on: a reading made through the input window's button until the
// reading window shows (the first in a fresh tool and a repeated one), the
// report document and its PDF. The first Yoga reading should stay within
// 1.5 times the first Health reading of the same run.
#include "app/launcherwindow.h"
#include "report/reportdocument.h"
#include "support/fakeplatform.h"
#include "tools/yoga/report.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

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

} // namespace

BENCHMARK(BM_HealthReadingFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogaReadingFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogaReadingAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YogaReportDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YogaReportPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
