// The suite's labels size themselves from one layout of their text; their
// hints must be QLabel's own, to the pixel, or every window would move.
#include "shell/fonts.h"
#include "shell/plaintextlabel.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace orbelle;

namespace {

enum class Setting { None, Wrapped, Margin, Indent, Frame, Selectable, Buddy, MinimumWidth };

void apply(QLabel &label, Setting setting, QWidget *buddy)
{
    switch (setting) {
    case Setting::None:
        break;
    case Setting::Wrapped:
        label.setWordWrap(true);
        break;
    case Setting::Margin:
        label.setMargin(3);
        break;
    case Setting::Indent:
        label.setIndent(5);
        break;
    case Setting::Frame:
        label.setFrameShape(QFrame::Box);
        break;
    case Setting::Selectable:
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        break;
    // The "&Name" row is the one that uses this, so the ampersand is measured with a buddy set on
    // both labels; every other row ignores the buddy argument.
    case Setting::Buddy:
        label.setBuddy(buddy);
        break;
    case Setting::MinimumWidth:
        label.setMinimumWidth(400);
        break;
    }
}

} // namespace

// Tests that PlainTextLabel reports the same hints as a plain QLabel: once for each data row after
// a fixed setup, and once through a chain of changes made to a label that is already in use.
class TstPlainTextLabel : public QObject
{
    Q_OBJECT

private slots:
    void hintsAreQLabels_data();
    void hintsAreQLabels();
    void hintsFollowChanges();
};

// Each row gives the text, the font, the alignment (passed as an int and turned back into
// Qt::Alignment in the test), the contents margins and one Setting that apply() switches on.
void TstPlainTextLabel::hintsAreQLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<Setting>("setting");

    // The caption is reused across most rows, so those rows differ from each other only in the
    // margin, frame or other setting they name.
    const QString caption = QStringLiteral("Pluto in your Chart is Placed in");
    const int centreTop = int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("caption") << caption << verdana(8.25, true) << int(Qt::AlignLeft) << QMargins()
                             << Setting::None;
    QTest::newRow("large, centred") << QStringLiteral("Health Astrology") << verdana(12, true)
                                    << centreTop << QMargins() << Setting::None;
    QTest::newRow("two lines") << QStringLiteral("Name :-\nDate Of Birth :-") << verdana(8.25)
                               << int(Qt::AlignRight | Qt::AlignVCenter) << QMargins()
                               << Setting::None;
    // A null QString checks the hints of a label with no text at all.
    QTest::newRow("empty") << QString() << verdana(8.25) << int(Qt::AlignLeft) << QMargins()
                           << Setting::None;
    QTest::newRow("right to left")
        << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") << verdana(8.25)
        << int(Qt::AlignLeft) << QMargins() << Setting::None;
    QTest::newRow("ampersand") << QStringLiteral("Save && Print") << verdana(8.25, true)
                               << int(Qt::AlignLeft) << QMargins() << Setting::None;
    // Each side gets a different margin, so measuring one side twice or swapping two sides changes
    // the hint.
    QTest::newRow("contents margins")
        << caption << verdana(8.25) << int(Qt::AlignLeft) << QMargins(2, 3, 4, 5) << Setting::None;
    // Both labels get a minimum width of 400, and adjustSize cannot go below it, so the final size
    // comparison sees the minimum applied on both sides.
    QTest::newRow("minimum width")
        << caption << verdana(8.25) << int(Qt::AlignLeft) << QMargins() << Setting::MinimumWidth;
    // The cases QLabel measures its own way.
    const QString longText = QStringLiteral("Welcome to the suite! Let astrology help you make "
                                            "health related decisions easily!");
    // With word wrap, QLabel chooses its own wrap width for the long text, so PlainTextLabel has
    // to make the same choice, and get the same height, for the hints to match.
    QTest::newRow("wrapped") << longText << verdana(8.25, true) << centreTop << QMargins()
                             << Setting::Wrapped;
    QTest::newRow("margin") << caption << verdana(8.25) << int(Qt::AlignLeft) << QMargins()
                            << Setting::Margin;
    QTest::newRow("indent") << caption << verdana(8.25) << int(Qt::AlignLeft) << QMargins()
                            << Setting::Indent;
    QTest::newRow("frame") << caption << verdana(8.25) << int(Qt::AlignLeft) << QMargins()
                           << Setting::Frame;
    QTest::newRow("selectable") << caption << verdana(8.25) << int(Qt::AlignLeft) << QMargins()
                                << Setting::Selectable;
    QTest::newRow("buddy") << QStringLiteral("&Name") << verdana(8.25) << int(Qt::AlignLeft)
                           << QMargins() << Setting::Buddy;
}

// Builds a QLabel and a PlainTextLabel with the same settings, then compares sizeHint,
// minimumSizeHint and the size each takes after adjustSize.
void TstPlainTextLabel::hintsAreQLabels()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(QMargins, margins);
    QFETCH(Setting, setting);
    // The buddy is declared first, so it is destroyed after both labels that point to it.
    QLineEdit buddy;
    QLabel expected;
    PlainTextLabel actual;
    // The cast gives both list elements the type QLabel*, so the braced list can be deduced. Each
    // label then runs the same setters in the same order.
    for (QLabel *label : {&expected, static_cast<QLabel *>(&actual)}) {
        // The plain text format is set before the text, so neither label ever treats the text as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setFont(font);
        label->setAlignment(Qt::Alignment(alignment));
        label->setContentsMargins(margins);
        apply(*label, setting, &buddy);
    }
    QCOMPARE(actual.sizeHint(), expected.sizeHint());
    QCOMPARE(actual.minimumSizeHint(), expected.minimumSizeHint());
    // adjustSize takes its own path, which uses heightForWidth for wrapped labels, so the final
    // sizes are compared as well as the hints.
    actual.adjustSize();
    expected.adjustSize();
    QCOMPARE(actual.size(), expected.size());
}

// The size is measured again whenever what it depends on changes.
void TstPlainTextLabel::hintsFollowChanges()
{
    // Both labels start from "Aries", and every change below is made to both in turn.
    QLabel expected(QStringLiteral("Aries"));
    PlainTextLabel actual(QStringLiteral("Aries"));
    for (QLabel *label : {&expected, static_cast<QLabel *>(&actual)})
        label->setTextFormat(Qt::PlainText);
    QCOMPARE(actual.sizeHint(), expected.sizeHint());

    // The lambda applies one edit to both labels and reports whether their hints still agree. The
    // edits build on each other: at the wrap step, each label holds three lines in a 14-point font
    // with 6-pixel margins on every side.
    const auto change = [&](const std::function<void(QLabel &)> &how) {
        how(expected);
        how(actual);
        // sizeHint is read again after every edit, so a hint kept from before the edit would make
        // the comparison fail.
        return actual.sizeHint() == expected.sizeHint();
    };
    QVERIFY(change([](QLabel &l) { l.setText(QStringLiteral("Sagittarius and Capricorn")); }));
    QVERIFY(change([](QLabel &l) { l.setFont(verdana(14, true)); }));
    QVERIFY(change([](QLabel &l) { l.setText(QStringLiteral("One\nTwo\nThree")); }));
    QVERIFY(change([](QLabel &l) { l.setContentsMargins(6, 6, 6, 6); }));
    QVERIFY(change([](QLabel &l) { l.setWordWrap(true); }));
}

QTEST_MAIN(TstPlainTextLabel)
#include "tst_plaintextlabel.moc"
