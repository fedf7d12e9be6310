// The suite's style hands out the menu bar's overflow arrows unread, to be
// read when first drawn; drawn, they must be Fusion's own pictures.
#include "shell/focusstyle.h"

#include <QIcon>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace orbelle;

// Each check compares FocusStyle's icons against a separately created Fusion style.
class TstFocusStyle : public QObject
{
    Q_OBJECT

private slots:
    void overflowArrowsAreFusions_data();
    void overflowArrowsAreFusions();
    void otherIconsAreFusions();
};

void TstFocusStyle::overflowArrowsAreFusions_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
}

void TstFocusStyle::overflowArrowsAreFusions()
{
    QFETCH(QStyle::StandardPixmap, which);
    FocusStyle style;
    // QStyleFactory::create returns a new style owned by the caller, so unique_ptr deletes it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon arrow = style.standardIcon(which);
    const QIcon expected = fusion->standardIcon(which);
    // The arrow must exist before any drawing. Fusion's own 16-pixel arrow must also be non-null,
    // or two empty images would compare equal.
    QVERIFY(!arrow.isNull());
    QVERIFY(!expected.pixmap(16).isNull());
    // Sizes, normal images and disabled images must all match Fusion at 12, 16 and 32 pixels.
    for (int size : {12, 16, 32}) {
        QCOMPARE(arrow.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        QCOMPARE(arrow.pixmap(size).toImage(), expected.pixmap(size).toImage());
        QCOMPARE(arrow.pixmap(size, QIcon::Disabled).toImage(),
                 expected.pixmap(size, QIcon::Disabled).toImage());
    }
}

// An icon other than the overflow arrows must also match Fusion's at 32 pixels.
void TstFocusStyle::otherIconsAreFusions()
{
    FocusStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon icon = style.standardIcon(QStyle::SP_MessageBoxInformation);
    QCOMPARE(icon.pixmap(32).toImage(),
             fusion->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32).toImage());
}

QTEST_MAIN(TstFocusStyle)
#include "tst_focusstyle.moc"
