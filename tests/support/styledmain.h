#pragma once

#include "shell/focusstyle.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace orbelle::test {

// The size of the offscreen screen a suite runs on; an empty size keeps the
// platform's own screen.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Runs a QTest suite with the style the program runs with, which draws the
// focus, on an offscreen screen of the given size whose windows have frames,
// as a small laptop shows them.
template <class Test> int runStyled(int argc, char **argv, ScreenSize screen = {})
{
    QTemporaryDir dir;
    if (screen.width > 0) {
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": true,
                   "windowFrameMargins": true, "screens": [{"name": "laptop", "x": 0, "y": 0,
                   "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                   "dpr": 1}]})")
                       .arg(screen.width)
                       .arg(screen.height)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new FocusStyle);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

} // namespace orbelle::test
