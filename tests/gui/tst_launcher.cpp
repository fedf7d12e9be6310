/*
 * Checks the launcher window by mouse: which tools it offers, the order, centring and colours of
 * its captions, hover underlines, and what choosing a tool does to the option panel and to other
 * tool windows. It also checks the help menu's entries and links, the modal About window, Exit,
 * and the layout after offerAllTools. LauncherFixture starts a fresh launcher before each test and
 * finishes it afterwards. Controls are found by numbered object names, with option button i paired
 * with caption label i + 3. Links opened by clicks are recorded in m_platform.openedUrls in the
 * order they happen.
 */
#include "app/launcherwindow.h"
#include "support/fakeplatform.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

class TstLauncher : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheOfferedToolsOnly_data();
    void showsTheOfferedToolsOnly();
    void optionLabelsReadInDesignOrderAndAreCentred();
    void hoverUnderlinesUntilTheBarePanel();
    void selectingAToolOpensItsInputWindowAlone();
    void selectingTheOpenToolStartsItFresh();
    void welcomeTextClosesHiddenToolWindows();
    void hiddenEntryOpensPowerSign();
    void helpMenuAndLinks();
    void aboutWindowIsModalAndCloses();
    void exitClosesEverything();
    void allToolsOffersEveryTool();

private:
    // Captions are numbered lblCaption_0 to _10; numbers 3 to 10 label the eight options, caption
    // i + 3 belonging to option button i. findChild returns null when no child has the name.
    QLabel *caption(int index) const
    {
        return m_launcher->findChild<QLabel *>(QStringLiteral("lblCaption_%1").arg(index));
    }
    // Option buttons run from cmdSelectOption_0 to _7, numbered as in the data rows below.
    QPushButton *optionButton(int index) const
    {
        return m_launcher->findChild<QPushButton *>(
            QStringLiteral("cmdSelectOption_%1").arg(index));
    }
    QWidget *panel() const { return m_launcher->findChild<QWidget *>(QStringLiteral("picMain")); }
};

void TstLauncher::init()
{
    // Default start before each test function and data row; cleanup finishes the launcher after
    // it.
    startLauncher();
}

void TstLauncher::cleanup()
{
    finishLauncher();
}

void TstLauncher::showsTheOfferedToolsOnly_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("offered");
    // The first number is the option button; offered says whether this edition shows the entry,
    // five of the eight here.
    QTest::newRow("financial") << 0 << "Financial Astrology" << false;
    QTest::newRow("flower") << 1 << "Flower Astrology" << false;
    QTest::newRow("food") << 2 << "Food Astrology" << true;
    QTest::newRow("fruit") << 3 << "Fruit Astrology" << true;
    QTest::newRow("health") << 4 << "Health Astrology" << true;
    QTest::newRow("power sign") << 5 << "Zodiac Power Sign" << false;
    QTest::newRow("healing sign") << 6 << "Zodiac Healing Sign" << true;
    QTest::newRow("yoga") << 7 << "Zodiac Yoga" << true;
}

void TstLauncher::showsTheOfferedToolsOnly()
{
    QFETCH(int, tool);
    QFETCH(QString, caption);
    QFETCH(bool, offered);
    // The window title is checked again on every row.
    QCOMPARE(m_launcher->windowTitle(), QStringLiteral("QJ Orbelle Redadi Vavidader Evove v1.15"));
    QPushButton *button = optionButton(tool);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isVisible(), offered);
    // The label for option i is caption i + 3, so Health, option 4, is lblCaption_7.
    QLabel *label = this->caption(tool + 3);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->isVisible(), offered);
}

void TstLauncher::optionLabelsReadInDesignOrderAndAreCentred()
{
    // Only the shown option labels, 3 to 10, are sorted by height, because their order on screen
    // differs from their numbers: Health (7) comes before Food (5).
    QList<QLabel *> visible;
    for (int i = 3; i <= 10; ++i) {
        if (caption(i)->isVisible())
            visible << caption(i);
    }
    std::sort(visible.begin(), visible.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList order;
    for (QLabel *label : visible)
        order << label->text();
    QCOMPARE(order, (QStringList{"Health Astrology", "Food Astrology", "Zodiac Yoga",
                                 "Fruit Astrology", "Zodiac Healing Sign"}));

    // Every caption, option label or not, must have its centre within one pixel of half the
    // panel's width.
    const int middle = panel()->width() / 2;
    for (int i = 0; i <= 10; ++i)
        QVERIFY2(qAbs(caption(i)->geometry().center().x() - middle) <= 1,
                 qPrintable(caption(i)->objectName()));
    // Colours and weight of chosen captions are compared exactly; caption 7 is Health's label.
    QCOMPARE(caption(0)->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0xFF));
    QCOMPARE(caption(1)->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(caption(10)->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00));
    QVERIFY(caption(7)->font().bold());
}

void TstLauncher::hoverUnderlinesUntilTheBarePanel()
{
    // An Enter event underlines an option label, and entering a second label keeps the first
    // underlined too; caption 0, not an option label, must not underline.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(caption(7), &enter);
    QVERIFY(caption(7)->font().underline());
    QApplication::sendEvent(caption(10), &enter);
    QVERIFY(caption(7)->font().underline());
    QVERIFY(caption(10)->font().underline());
    QApplication::sendEvent(caption(0), &enter);
    QVERIFY(!caption(0)->font().underline());

    // The move over the bare panel, five pixels in from its bottom-left corner, is sent both
    // through QTest and as a direct MouseMove event, and it must clear every underline.
    QTest::mouseMove(panel(), QPoint(5, panel()->height() - 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, panel()->height() - 5),
                     panel()->mapToGlobal(QPointF(5, panel()->height() - 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel(), &move);
    for (int i = 0; i <= 10; ++i)
        QVERIFY(!caption(i)->font().underline());
}

void TstLauncher::selectingAToolOpensItsInputWindowAlone()
{
    // Option 4 is Health.
    QTest::mouseClick(optionButton(4), Qt::LeftButton);
    QWidget *input = visibleWindow(QStringLiteral("frmHealthAstrologyMain"));
    QVERIFY(input);
    QCOMPARE(input->windowTitle(), QStringLiteral("QJ Health Astrology"));
    QVERIFY(!panel()->isVisible());
    // The input window opens at the top of the screen's available area, with the option panel
    // hidden.
    QCOMPARE(input->y(), input->screen()->availableGeometry().y());
    // First start of Health records the reminder date without asking.
    QVERIFY(!m_platform.settings.isEmpty());

    // The option label picks the same way, and a tool replaces the one open.
    QTest::mouseClick(caption(9), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(QStringLiteral("frmHealthAstrologyMain")));
    QVERIFY(visibleWindow(QStringLiteral("frmZodiacHealingSignMain")));
    QVERIFY(!panel()->isVisible());

    // Closing the input window brings the option panel back.
    visibleWindow(QStringLiteral("frmZodiacHealingSignMain"))->close();
    QVERIFY(panel()->isVisible());
}

void TstLauncher::selectingTheOpenToolStartsItFresh()
{
    // Choosing Healing Sign again while it is open must delete the old window, which QPointer
    // shows by turning null, and open a new one with an empty name and the year box back at 1930.
    QTest::mouseClick(optionButton(6), Qt::LeftButton);
    QWidget *first = visibleWindow(QStringLiteral("frmZodiacHealingSignMain"));
    QVERIFY(first);
    QTest::keyClicks(first->findChild<QLineEdit *>(QStringLiteral("txtName")), "ann");
    QPointer<QWidget> old = first;

    QTest::mouseClick(optionButton(6), Qt::LeftButton);
    settle();
    QVERIFY(old.isNull());
    QWidget *fresh = visibleWindow(QStringLiteral("frmZodiacHealingSignMain"));
    QVERIFY(fresh);
    QCOMPARE(textOf(fresh, QStringLiteral("txtName")), QString());
    QCOMPARE(textOf(fresh, QStringLiteral("cboYear")), QStringLiteral("1930"));
}

void TstLauncher::welcomeTextClosesHiddenToolWindows()
{
    QTest::mouseClick(optionButton(6), Qt::LeftButton);
    QWidget *input = visibleWindow(QStringLiteral("frmZodiacHealingSignMain"));
    // enterBirth fills in the name and date before Next opens the reading.
    QVERIFY(enterBirth(input, "ann", "1", "January", "1930"));
    QTest::mouseClick(input->findChild<QPushButton *>(QStringLiteral("cmdNext")), Qt::LeftButton);
    QWidget *reading = visibleWindow(QStringLiteral("frmZodiacHealingSignDisplay"));
    QVERIFY(reading);
    // Closing the reading brings the option panel back but leaves the input window loaded and
    // hidden.
    reading->close();
    settle();
    QVERIFY(panel()->isVisible());
    QVERIFY(loadedWindow(QStringLiteral("frmZodiacHealingSignMain"))); // hidden, still loaded

    // Clicking caption 0 must unload that hidden input window while the panel stays shown.
    QTest::mouseClick(caption(0), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(QStringLiteral("frmZodiacHealingSignMain")));
    QVERIFY(panel()->isVisible());
}

void TstLauncher::hiddenEntryOpensPowerSign()
{
    // click() acts on the button without a mouse, although option 5 is not shown in this edition.
    optionButton(5)->click();
    QVERIFY(visibleWindow(QStringLiteral("frmZodiacPowerSignMain")));
    QVERIFY(!panel()->isVisible());
}

void TstLauncher::helpMenuAndLinks()
{
    QMenu *help = m_launcher->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    QVERIFY(help);
    QStringList entries;
    // Separators are written as "-" so that the whole menu can be compared as one list.
    for (QAction *action : help->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries, (QStringList{"&Online Help", "&Visit Us Online", "-",
                                   "Check for Software &Update", "-", "&About Software"}));

    auto *makeMoney = m_launcher->findChild<QAction *>(QStringLiteral("mkmoney"));
    QVERIFY(makeMoney);
    QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
    // The Make Money entry is disabled, and triggering it must record no URL.
    QVERIFY(!makeMoney->isEnabled());
    makeMoney->trigger(); // switched off: nothing opens
    QVERIFY(m_platform.openedUrls.isEmpty());

    // Each of the four actions records one URL, and the list must hold them in this order: help,
    // update, banner, Label7.
    QVERIFY(trigger(m_launcher.get(), QStringLiteral("mnuOnline")));
    QVERIFY(trigger(m_launcher.get(), QStringLiteral("mnuUpdate")));
    QTest::mouseClick(m_launcher->findChild<QLabel *>(QStringLiteral("lblQuilloryBanner")),
                      Qt::LeftButton);
    QTest::mouseClick(m_launcher->findChild<QLabel *>(QStringLiteral("Label7")), Qt::LeftButton);
    QCOMPARE(m_platform.openedUrls,
             (QList<QUrl>{
                 QUrl("https://www.quillory.example/qj-free-orbelle-health-astrology-suite/"
                      "qj-free-orbelle-health-astrology-suite-help.html"),
                 QUrl("https://www.quillory.example/qj-free-orbelle-health-astrology-suite/"
                      "download-qj-free-orbelle-health-astrology-suite.html"),
                 QUrl("https://www.quillory.example/"),
                 QUrl("https://help.quillory.example/fully-branded.html"),
             }));
}

void TstLauncher::aboutWindowIsModalAndCloses()
{
    QVERIFY(trigger(m_launcher.get(), QStringLiteral("mnuAbout")));
    QWidget *about = visibleWindow(QStringLiteral("frmAbout"));
    QVERIFY(about);
    // About must be application-modal and must open the co-brand link on a click; OK must then
    // unload it, not just hide it.
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QCOMPARE(about->windowTitle(), QStringLiteral("QJ Orbelle Redadi Vavidader Evove v1.15"));
    QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("lblCoBrand")), Qt::LeftButton);
    QCOMPARE(m_platform.openedUrls,
             QList<QUrl>{QUrl("https://help.quillory.example/fully-branded.html")});
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(QStringLiteral("frmAbout")));
}

void TstLauncher::exitClosesEverything()
{
    QTest::mouseClick(optionButton(4), Qt::LeftButton);
    QVERIFY(visibleWindow(QStringLiteral("frmHealthAstrologyMain")));
    // Exit must hide the launcher and unload the open input window along with it.
    QTest::mouseClick(m_launcher->findChild<QPushButton *>(QStringLiteral("cmdMdiExit")),
                      Qt::LeftButton);
    settle();
    QVERIFY(!m_launcher->isVisible());
    QVERIFY(!loadedWindow(QStringLiteral("frmHealthAstrologyMain")));
}

void TstLauncher::allToolsOffersEveryTool()
{
    // offerAllTools shows every entry, and the layout is measured after settle().
    m_launcher->offerAllTools();
    settle();
    // Every button shown at full width, inside the bar, none over another.
    QWidget *container = m_launcher->findChild<QWidget *>(QStringLiteral("picButtonContainer"));
    for (int i = 0; i < 8; ++i) {
        QPushButton *button = optionButton(i);
        QVERIFY2(button->isVisible(), qPrintable(button->text()));
        // This is integer division: 2490 / 15 gives 166 pixels for every button.
        QCOMPARE(button->width(), 2490 / 15);
        QVERIFY(container->rect().contains(button->geometry()));
        // Each pair is checked once, with j below i, so no two buttons may overlap.
        for (int j = 0; j < i; ++j)
            QVERIFY2(!button->geometry().intersects(optionButton(j)->geometry()),
                     qPrintable(button->text() + " / " + optionButton(j)->text()));
    }
    // Every option label shown, centred, one below the other, the edition's five first.
    QList<QLabel *> labels;
    for (int i = 3; i <= 10; ++i) {
        QVERIFY2(caption(i)->isVisible(), qPrintable(caption(i)->text()));
        QVERIFY(qAbs(caption(i)->geometry().center().x() - panel()->width() / 2) <= 1);
        QVERIFY(panel()->rect().contains(caption(i)->geometry()));
        labels << caption(i);
    }
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList order;
    for (int i = 0; i < labels.size(); ++i) {
        order << labels[i]->text();
        // QRect::bottom() is y + height - 1, so a label may start on the last row of the one above
        // it. For example, after a label at y 100 that is 20 high (bottom 119), the next one needs
        // a y of at least 119.
        if (i > 0)
            QVERIFY(labels[i]->y() >= labels[i - 1]->geometry().bottom());
    }
    // The five default entries keep their order, followed by Financial, Flower and Power Sign.
    QCOMPARE(order, (QStringList{"Health Astrology", "Food Astrology", "Zodiac Yoga",
                                 "Fruit Astrology", "Zodiac Healing Sign", "Financial Astrology",
                                 "Flower Astrology", "Zodiac Power Sign"}));

    // The shown entries pick their tools like the others.
    QTest::mouseClick(optionButton(0), Qt::LeftButton);
    QVERIFY(visibleWindow(QStringLiteral("frmFinancialAstrologyMain")));
    QVERIFY(!panel()->isVisible());
    QTest::mouseClick(caption(8), Qt::LeftButton);
    settle();
    QVERIFY(!loadedWindow(QStringLiteral("frmFinancialAstrologyMain")));
    QVERIFY(visibleWindow(QStringLiteral("frmZodiacPowerSignMain")));
}

// QTEST_MAIN builds the application object and runs this test class.
QTEST_MAIN(TstLauncher)
#include "tst_launcher.moc"
