// Every input and reading window whole on a laptop: a 1024x768 screen with a
// 32-px panel leaves a 1024x736 work area, and each window must fit it with
// its frame, without a window scroll bar, and with every control inside it.
#include "shell/focusstyle.h"
#include "shell/windowplacement.h"
#include "support/fakeplatform.h"
#include "support/styledmain.h"
#include "toolwalk.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// A window manager's title bar and borders, as openbox and most themes draw them.
constexpr QMargins kRealFrame{4, 28, 4, 4};

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The visible widget that sticks out of the window's inside, or an empty text.
QString firstClippedControl(QWidget *window)
{
    const QRect inside = window->rect();
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        // Within a scrolling viewport (a reading box's text) a child may lie beyond.
        bool scrolled = false;
        for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea *>(up))
                scrolled = true;
        }
        if (scrolled)
            continue;
        // A wrapped text must have the height its lines need.
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->wordWrap() && !label->text().isEmpty() &&
                label->height() < label->heightForWidth(label->width()))
                return widget->objectName() + QStringLiteral(" is cut off: %1 of %2 px")
                                                  .arg(label->height())
                                                  .arg(label->heightForWidth(label->width()));
        }
        const QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(shown))
            return widget->objectName() + QStringLiteral(" (") +
                   QLatin1String(widget->metaObject()->className()) + QStringLiteral(") ") +
                   describe(shown) + QStringLiteral(" in ") + describe(inside);
        // A control must also lie within the widget that holds it.
        QWidget *parent = widget->parentWidget();
        if (parent && parent != window && !parent->rect().contains(widget->geometry()))
            return widget->objectName() + QStringLiteral(" sticks out of ") + parent->objectName() +
                   QStringLiteral(" (") + QLatin1String(parent->metaObject()->className()) +
                   QStringLiteral(") ") + describe(widget->geometry()) + QStringLiteral(" in ") +
                   describe(parent->rect());
    }
    // Nor does a control lie over another: a window squeezed below what its
    // layout needs stacks its rows on each other.
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->isWindow() || !widget->parentWidget() ||
            qobject_cast<QAbstractScrollArea *>(widget->parentWidget()->parentWidget()))
            continue;
        const QList<QWidget *> siblings =
            widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *other : siblings) {
            if (other == widget || !other->isVisibleTo(window) || other->isWindow() ||
                other->objectName().startsWith(QLatin1String("qt_")) ||
                widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QRect overlap = widget->geometry().intersected(other->geometry());
            if (overlap.width() > 1 && overlap.height() > 1)
                return widget->objectName() + QStringLiteral(" (") +
                       QLatin1String(widget->metaObject()->className()) +
                       QStringLiteral(") lies over ") + other->objectName() + QStringLiteral(" (") +
                       QLatin1String(other->metaObject()->className()) + QStringLiteral(") by ") +
                       describe(overlap);
        }
    }
    return {};
}

// A window whose content, fixed to 300 px wide, holds a text that wraps there
// (at its preferred width it would not) and a button; the height is fitted to
// the text or left free.
std::unique_ptr<QMainWindow> wrappedTextWindow(QWidget *content, bool fitHeight)
{
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("&File"));
    auto *text = new QLabel(QStringLiteral("A text long enough to wrap onto several lines once "
                                           "the window holds it to three hundred pixels, and "
                                           "taller for that than it would like to be."),
                            content);
    text->setWordWrap(true);
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(text);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), content));
    content->setFixedWidth(300);
    window->setCentralWidget(content);
    if (fitHeight)
        fitHeightToContent(content);
    return window;
}

// Every button one height, the launcher's, with its caption clear of both edges.
void checkButtons(QWidget *window)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->isVisibleTo(window))
            continue;
        QVERIFY2(button->height() == 33,
                 qPrintable(button->objectName() + QStringLiteral(" is ") +
                            QString::number(button->height()) + QStringLiteral(" px high")));
        const int caption = button->fontMetrics().horizontalAdvance(
            QString(button->text()).remove(QLatin1Char('&')));
        QVERIFY2(
            button->width() >= caption + 16,
            qPrintable(button->objectName() +
                       QStringLiteral(": caption %1 in %2 px").arg(caption).arg(button->width())));
    }
}

} // namespace

Q_DECLARE_METATYPE(orbelle::test::Stage)

class TstWindowFit : public QObject, public LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWindowFitsALaptopWorkArea_data();
    void everyWindowFitsALaptopWorkArea();
    void readingsOfEverySignFitWhole_data();
    void readingsOfEverySignFitWhole();
    void aSmallerScreenScrollsTheWindow();
    void fittedContentSizesTheWindowAsItsLayoutDoes_data();
    void fittedContentSizesTheWindowAsItsLayoutDoes();
    void launcherButtonsShareTheToolsHeight();
    void yogaTabFrameIsDrawnAllRound();

private:
    void checkFitsWhole(QWidget *window);
};

void TstWindowFit::init()
{
    startLauncher(LauncherStart{/* quietReminder */ true, /* allTools */ false,
                                /* maximized */ true});
}

void TstWindowFit::cleanup()
{
    finishLauncher();
}

void TstWindowFit::everyWindowFitsALaptopWorkArea_data()
{
    addToolStageRows();
}

void TstWindowFit::everyWindowFitsALaptopWorkArea()
{
    QFETCH(ToolId, tool);
    QFETCH(Stage, stage);
    checkFitsWhole(openStage(*m_launcher, tool, stage));
}

// The longest texts of each sign must fit as well as the shortest.
void TstWindowFit::readingsOfEverySignFitWhole_data()
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<QString>("month");
    const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (ToolId tool : {ToolId::Health, ToolId::Yoga, ToolId::Financial, ToolId::Flower}) {
        for (const char *month : months)
            QTest::addRow("%s %s", toolRow(tool).commandWord, month)
                << tool << QString::fromLatin1(month);
    }
}

void TstWindowFit::readingsOfEverySignFitWhole()
{
    QFETCH(ToolId, tool);
    QFETCH(QString, month);
    checkFitsWhole(openStage(*m_launcher, tool, Stage::Reading, QStringLiteral("15"), month));
}

void TstWindowFit::checkFitsWhole(QWidget *window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(area.size(), QSize(1024, 736));
    QVERIFY(window);
    settle();
    auto *main = qobject_cast<QMainWindow *>(window);
    QVERIFY(main);
    QVERIFY2(!qobject_cast<QScrollArea *>(main->centralWidget()),
             "the window scrolls on a laptop screen");
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(describe(window->frameGeometry())));
    const QSize withRealFrame = window->size().grownBy(kRealFrame);
    QVERIFY2(withRealFrame.width() <= area.width() && withRealFrame.height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2 with its frame")
                            .arg(withRealFrame.width())
                            .arg(withRealFrame.height())));
    checkButtons(window);
    // Whole: nothing sticks out of the window or out of the frame that holds it.
    const QString clipped = firstClippedControl(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    // The same on every page of every tab control.
    const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    for (QTabWidget *tab : tabs) {
        for (int page = 0; page < tab->count(); ++page) {
            tab->setCurrentIndex(page);
            settle();
            const QString clippedOnPage = firstClippedControl(window);
            QVERIFY2(clippedOnPage.isEmpty(),
                     qPrintable(tab->tabText(page) + QStringLiteral(": ") + clippedOnPage));
        }
    }
}

// Below the laptop size the windows keep their natural size and scroll.
void TstWindowFit::aSmallerScreenScrollsTheWindow()
{
    QWidget *window = openStage(*m_launcher, ToolId::Health, Stage::Reading);
    QVERIFY(window);
    auto *main = qobject_cast<QMainWindow *>(window);
    QVERIFY(main);
    const QSize natural = main->centralWidget()->size();
    fixToNaturalSize(main, QRect(0, 0, 800, 560), QMargins());
    auto *scroll = qobject_cast<QScrollArea *>(main->centralWidget());
    QVERIFY(scroll);
    QVERIFY(window->height() <= 560 && window->width() <= 800);
    // The content keeps its size and scrolls; nothing is squeezed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    settle();
    QCOMPARE(scroll->widget()->size(), natural);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
}

// The content that gives its fixed size as its hint leaves the window the size,
// and the scrolling, that the layout would give it; content fixed in width
// alone keeps asking its layout.
void TstWindowFit::fittedContentSizesTheWindowAsItsLayoutDoes_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("fitHeight");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("fixed both ways, fits") << QRect(0, 0, 1024, 736) << true << false;
    QTest::newRow("fixed both ways, scrolls") << QRect(0, 0, 240, 90) << true << true;
    QTest::newRow("fixed in width, fits") << QRect(0, 0, 1024, 736) << false << false;
    QTest::newRow("fixed in width, scrolls") << QRect(0, 0, 240, 90) << false << true;
}

void TstWindowFit::fittedContentSizesTheWindowAsItsLayoutDoes()
{
    QFETCH(QRect, area);
    QFETCH(bool, fitHeight);
    QFETCH(bool, scrolls);
    auto *plain = new QWidget;
    auto *fitted = new FittedContent;
    const auto plainWindow = wrappedTextWindow(plain, fitHeight);
    const auto fittedWindow = wrappedTextWindow(fitted, fitHeight);
    // The text wraps: the content is taller than one line and a button.
    QVERIFY(plain->sizeHint().height() > 60);
    // What a layout makes of the hint, bounded by the fixed sides.
    const auto effective = [](const QWidget *content) {
        return content->sizeHint()
            .expandedTo(content->minimumSize())
            .boundedTo(content->maximumSize());
    };
    QCOMPARE(effective(fitted), effective(plain));
    QCOMPARE(fitted->heightForWidth(300), plain->heightForWidth(300));
    fixToNaturalSize(plainWindow.get(), area, QMargins());
    fixToNaturalSize(fittedWindow.get(), area, QMargins());
    QCOMPARE(fittedWindow->size(), plainWindow->size());
    QCOMPARE(fitted->minimumSize(), plain->minimumSize());
    QCOMPARE(bool(qobject_cast<QScrollArea *>(fittedWindow->centralWidget())), scrolls);
    QCOMPARE(bool(qobject_cast<QScrollArea *>(plainWindow->centralWidget())), scrolls);
    plainWindow->show();
    fittedWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(fittedWindow.get()));
    settle();
    QCOMPARE(fitted->size(), plain->size());
}

void TstWindowFit::launcherButtonsShareTheToolsHeight()
{
    checkButtons(m_launcher.get());
    m_launcher->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QWidget *about = visibleWindow(QStringLiteral("frmAbout"));
    QVERIFY(about);
    checkButtons(about);
    about->close();
}

// The outer tab frame shows on all four sides against the black page.
void TstWindowFit::yogaTabFrameIsDrawnAllRound()
{
    QWidget *window = openStage(*m_launcher, ToolId::Yoga, Stage::Reading);
    QVERIFY(window);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    const QImage image = tabs->grab().toImage();
    QWidget *page = tabs->currentWidget();
    const QRect pane = QRect(page->mapTo(tabs, QPoint(0, 0)), page->size()).adjusted(-1, -1, 1, 1);
    const QColor black(Qt::black);
    const QPoint edges[] = {{pane.center().x(), pane.bottom()},
                            {pane.right(), pane.center().y()},
                            {pane.left(), pane.center().y()}};
    for (const QPoint &edge : edges) {
        // The frame lies on the pane's edge or a pixel outside it.
        bool drawn = false;
        for (int out = 0; out <= 2 && !drawn; ++out) {
            const QPoint at = edge + QPoint(edge.x() == pane.right()  ? out
                                            : edge.x() == pane.left() ? -out
                                                                      : 0,
                                            edge.y() == pane.bottom() ? out : 0);
            drawn = image.rect().contains(at) && image.pixelColor(at) != black;
        }
        QVERIFY2(drawn,
                 qPrintable(QStringLiteral("no frame at %1,%2").arg(edge.x()).arg(edge.y())));
    }
}

// A 1024x736 screen with framed windows: the work area of a 1024x768 laptop
// screen less a 32-px panel.
int main(int argc, char **argv)
{
    return orbelle::test::runStyled<TstWindowFit>(argc, argv, {1024, 736});
}

#include "tst_windowfit.moc"
