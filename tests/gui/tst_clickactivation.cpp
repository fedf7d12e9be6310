// The one activation rule of the suite's clickable controls, and what a
// screen reader meets: their role and their press action.
#include "shell/clickactivation.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>

using namespace orbelle;

// Checks ClickActivation on a bare QLabel with no launcher: which gestures fire its activated
// signal, and how the label then reads to accessibility.
class TstClickActivation : public QObject
{
    Q_OBJECT

private slots:
    void activatesOnlyOnAClickOrKey_data();
    void activatesOnlyOnAClickOrKey();
    void readsAsItsRoleWithAPressAction_data();
    void readsAsItsRoleWithAPressAction();
};

namespace {

enum class Gesture {
    Click,
    ReleaseOutside,
    RightClick,
    Enter,
    KeypadEnter,
    Space,
    ShiftSpace,
    AutoRepeatedSpace,
    OtherKey,
};

// Sends one gesture through QTest; ReleaseOutside presses inside and releases at (-5,-5), outside
// the control, and AutoRepeatedSpace sends a plain press then a press marked auto-repeat, with no
// release after either.
void perform(QWidget *control, Gesture gesture)
{
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    case Gesture::ReleaseOutside:
        QTest::mousePress(control, Qt::LeftButton);
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(-5, -5));
        break;
    case Gesture::RightClick:
        QTest::mouseClick(control, Qt::RightButton);
        break;
    case Gesture::Enter:
        QTest::keyClick(control, Qt::Key_Return);
        break;
    case Gesture::KeypadEnter:
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Gesture::Space:
        QTest::keyClick(control, Qt::Key_Space);
        break;
    case Gesture::ShiftSpace:
        QTest::keyClick(control, Qt::Key_Space, Qt::ShiftModifier);
        break;
    case Gesture::AutoRepeatedSpace:
        QTest::sendKeyEvent(QTest::KeyAction::Press, control, Qt::Key_Space, ' ', Qt::NoModifier);
        QTest::simulateEvent(control, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                             true);
        break;
    case Gesture::OtherKey:
        QTest::keyClick(control, Qt::Key_A);
        break;
    }
}

} // namespace

void TstClickActivation::activatesOnlyOnAClickOrKey_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("activations");
    // Expected count: one for a click, Enter, keypad Enter, plain Space and a held Space; none for
    // a release outside, the right button, Shift+Space or a letter.
    QTest::newRow("click") << Gesture::Click << 1;
    QTest::newRow("released outside") << Gesture::ReleaseOutside << 0;
    QTest::newRow("right click") << Gesture::RightClick << 0;
    QTest::newRow("Enter") << Gesture::Enter << 1;
    QTest::newRow("keypad Enter") << Gesture::KeypadEnter << 1;
    QTest::newRow("Space") << Gesture::Space << 1;
    QTest::newRow("Shift+Space") << Gesture::ShiftSpace << 0;
    QTest::newRow("held Space") << Gesture::AutoRepeatedSpace << 1;
    QTest::newRow("a letter") << Gesture::OtherKey << 0;
}

void TstClickActivation::activatesOnlyOnAClickOrKey()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, activations);
    QWidget window;
    // Parented to the window so it is shown with it and deleted when the window goes out of scope.
    auto *control = new QLabel(QStringLiteral("Visit us"), &window);
    control->setFocusPolicy(Qt::StrongFocus);
    control->resize(120, 30);
    auto *activation = new ClickActivation(control, ClickRole::Link);
    int count = 0;
    // count is captured by reference and read after perform, so every activation the gesture
    // causes is counted, not only the first.
    connect(activation, &ClickActivation::activated, this, [&count] { ++count; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keys act once the user has moved onto the control, not on the focus
    // the window handed it as it opened.
    control->clearFocus();
    control->setFocus(Qt::TabFocusReason);

    perform(control, gesture);
    // Exactly the expected number, so a gesture that fires twice (press and release) also fails.
    QCOMPARE(count, activations);
}

void TstClickActivation::readsAsItsRoleWithAPressAction_data()
{
    QTest::addColumn<ClickRole>("role");
    QTest::addColumn<int>("accessibleRole");
    QTest::newRow("link") << ClickRole::Link << int(QAccessible::Link);
    QTest::newRow("button") << ClickRole::Button << int(QAccessible::Button);
}

void TstClickActivation::readsAsItsRoleWithAPressAction()
{
    QFETCH(ClickRole, role);
    QFETCH(int, accessibleRole);
    // Neither parented nor shown: the role, name and action are checked on an interface queried
    // without a window.
    QLabel control(QStringLiteral("Zodiac Yoga"));
    auto *activation = new ClickActivation(&control, role);
    int count = 0;
    connect(activation, &ClickActivation::activated, this, [&count] { ++count; });

    // of() must find the activation attached to this label.
    QVERIFY(ClickActivation::of(&control) == activation);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&control);
    QVERIFY(face);
    QCOMPARE(int(face->role()), accessibleRole);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Zodiac Yoga"));
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    // The press action must be the only action offered, for either role.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Invoking it through the interface must fire activated once, as a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(count, 1);

    // A plain label next to it stays a label.
    QLabel plain(QStringLiteral("Welcome"));
    // Queried on a label with no ClickActivation attached.
    QCOMPARE(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::StaticText);
}

QTEST_MAIN(TstClickActivation)
#include "tst_clickactivation.moc"
