#include "desktopentry.h"
#include "desktopoptions.h"
#include "launcherwindow.h"
#include "shell/focusstyle.h"
#include "shell/qtplatform.h"
#include "shell/updatereminder.h"
#include "singlecopy.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace {

// One small picture: decoding a large one costs more at start-up than the
// window frame gains; installed desktops take the large icon from the theme.
// Read as the PNG it is: a reader left to guess would load every image
// plugin (SVG, JPEG, GIF...) to ask each whether the file is theirs.
QIcon windowIcon()
{
    QImageReader reader(QStringLiteral(":/orbelle/orbelle-48.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

extern "C" Q_DECL_EXPORT int orbelle_desktop_main(int argc, char **argv)
{
    const orbelle::DesktopOptions options = orbelle::desktopOptions();
    QCommandLineParser parser;
    orbelle::describeDesktopStart(parser, options);

    QApplication app(argc, argv);
    QApplication::setStyle(new orbelle::FocusStyle);
    orbelle::nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillory.Orbelle"));
    QApplication::setWindowIcon(windowIcon());
    parser.process(app);

    orbelle::QtPlatform platform;
    orbelle::SingleCopyLock lock;
    if (!orbelle::claimSingleCopy(lock, platform))
        return 0;

    orbelle::runUpdateReminder(platform, nullptr);

    orbelle::LauncherWindow launcher(platform);
    if (parser.isSet(options.allTools))
        launcher.offerAllTools();
    launcher.showMaximized();
    if (parser.isSet(options.terminateAfterInit))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
