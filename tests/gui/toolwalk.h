#pragma once

// Opens the windows of every tool as a user goes through them: the input
// window, then the reading window after a valid entry, then (Fruit) the
// result of a chosen fruit.
#include "app/launcherwindow.h"
#include "app/toolcatalog.h"
#include "core/inputprofile.h"
#include "core/toolid.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

namespace orbelle::test {

// The stages of one tool's windows that a user sees.
enum class Stage { Input, Reading, FruitResult };

inline const char *stageName(Stage stage)
{
    switch (stage) {
    case Stage::Input:
        return "input";
    case Stage::Reading:
        return "reading";
    case Stage::FruitResult:
        return "result";
    }
    return "";
}

// Every stage of every tool: a row per window a user meets.
template <class AddRow> void forEachToolStage(AddRow addRow)
{
    for (ToolId tool : kAllTools) {
        addRow(tool, Stage::Input);
        addRow(tool, Stage::Reading);
        if (tool == ToolId::Fruit)
            addRow(tool, Stage::FruitResult);
    }
}

// The "tool" and "stage" columns of a data table, a row per window a user
// meets; the fruit result, a state of the reading window, only when asked for.
enum class FruitResult { Included, Left };
inline void addToolStageRows(FruitResult fruitResult = FruitResult::Included)
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<Stage>("stage");
    forEachToolStage([fruitResult](ToolId tool, Stage stage) {
        if (stage != Stage::FruitResult || fruitResult == FruitResult::Included)
            QTest::addRow("%s %s", toolRow(tool).commandWord, stageName(stage)) << tool << stage;
    });
}

inline QWidget *openInputWindow(LauncherWindow &launcher, ToolId tool)
{
    launcher.offerAllTools();
    launcher.selectTool(tool);
    settle();
    QWidget *input = visibleWindow(QLatin1String(toolRow(tool).inputForm));
    return input && QTest::qWaitForWindowExposed(input) ? input : nullptr;
}

// The window of the stage, shown and exposed; nullptr when it did not open.
// The reading is made for the day and month given, in 1990.
inline QWidget *openStage(LauncherWindow &launcher, ToolId tool, Stage stage,
                          const QString &day = QStringLiteral("2"),
                          const QString &month = QStringLiteral("April"))
{
    QWidget *input = openInputWindow(launcher, tool);
    if (!input || stage == Stage::Input)
        return input;
    if (!requestReading(input, tool, day, month))
        return nullptr;
    settle();
    QWidget *reading = visibleWindow(QLatin1String(toolRow(tool).readingForm));
    if (!reading || !QTest::qWaitForWindowExposed(reading))
        return nullptr;
    if (stage == Stage::FruitResult) {
        QWidget *box = reading->findChild<QWidget *>("picSmallFruit_0");
        if (!box)
            return nullptr;
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
    }
    return reading;
}

} // namespace orbelle::test
