/*
 * Checks that Save in a report tool writes a reading that Open gives back, across the four tools
 * in kReportTools. Before each test, init starts a launcher through the fixture and cleanup
 * finishes it afterwards. A test makes a reading with makeReading, opens the report window with
 * openReport and clicks cmdSave. The answers to the Save dialog, to yes-or-no questions and to the
 * Open dialog are queued on m_platform before the click. Afterwards the messages the fake platform
 * recorded are taken and compared, and the listing of m_dir shows exactly what was written.
 * Outcome says, for each name, which of the four ways Save is expected to go.
 */
#include "app/launcherwindow.h"
#include "app/toolcatalog.h"
#include "core/savedreadingfile.h"
#include "core/scramble.h"
#include "support/fakeplatform.h"
#include "support/files.h"
#include "support/guitest.h"
#include "support/launcherfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

using namespace orbelle;
using namespace orbelle::test;

// ToolId is used as a QTest column type, so it has to be a registered metatype.
Q_DECLARE_METATYPE(orbelle::ToolId)

namespace {

// What the windows of one report tool are called.
struct ReportTool {
    ToolId tool;
    const char *option; // the launcher's entry
    // input, reading and report are the object names of the tool's three windows, looked up
    // through visibleWindow.
    const char *input;
    const char *reading;
    const char *report;
};

// Each data function loops over this table, so every row is added once for each of the four tools.
constexpr ReportTool kReportTools[] = {
    {ToolId::Health, "cmdSelectOption_4", "frmHealthAstrologyMain", "frmHealthAstrologyDisplay",
     "frmHealthAstrologySave"},
    {ToolId::Yoga, "cmdSelectOption_7", "frmZodiacYogaMain", "frmZodiacYogaDisplay",
     "frmZodiacYogaSave"},
    {ToolId::Flower, "cmdSelectOption_1", "frmFlowerAstrologyMain", "frmFlowerAstrologyDisplay",
     "frmFlowerAstrologySave"},
    {ToolId::Financial, "cmdSelectOption_0", "frmFinancialAstrologyMain",
     "frmFinancialAstrologyDisplay", "frmFinancialAstrologySave"},
};

// A linear search by ToolId; an id that is not in the table returns the first entry, the Health
// tool.
const ReportTool &reportTool(ToolId tool)
{
    for (const ReportTool &entry : kReportTools) {
        if (entry.tool == tool)
            return entry;
    }
    return kReportTools[0];
}

// What Save does with a name.
enum class Outcome {
    Whole,        // saved as it is
    Asks,         // asks whether to save without the characters it cannot keep
    NotSaved,     // says it cannot be saved, and writes nothing
    InputRefuses, // the input window makes no reading of it
};

// The extension has no leading dot. The Health tool's is "hel", as the file name abc.txt.hel in
// addedExtensionAsksBeforeReplacing shows.
QString extensionOf(ToolId tool)
{
    return QLatin1String(savedReadingFormat(tool)->extension);
}

// Returns an empty string when the combo box is missing, so a comparison with it fails instead of
// dereferencing null.
QString entryText(QWidget *window, const char *list)
{
    auto *box = window->findChild<QComboBox *>(QLatin1String(list));
    return box ? box->currentText() : QString();
}

} // namespace

// Outcome is a QTest column type, so it has to be a registered metatype as well.
Q_DECLARE_METATYPE(Outcome)

class TstSavedReadings : public QObject, private LauncherFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveGivesBackTheNameOrSaysWhatItCannot_data();
    void saveGivesBackTheNameOrSaysWhatItCannot();
    void noToTheQuestionWritesNothing();
    void saveAddsTheExtensionOpenTakes_data();
    void saveAddsTheExtensionOpenTakes();
    void addedExtensionAsksBeforeReplacing();

private:
    QWidget *makeReading(const ReportTool &tool, const QString &pasted);
    QWidget *openReport(const ReportTool &tool);
};

void TstSavedReadings::init()
{
    startLauncher(LauncherStart{true, true});
}

void TstSavedReadings::cleanup()
{
    finishLauncher();
}

// Puts the name in the box past the key filter, picks 7 November 1984 and asks
// for the reading; the reading window, or nullptr when none showed.
QWidget *TstSavedReadings::makeReading(const ReportTool &tool, const QString &pasted)
{
    // The birth is entered with an empty name; the name itself is set afterwards, in the way the
    // comment below gives.
    m_launcher->findChild<QPushButton *>(QLatin1String(tool.option))->click();
    settle();
    QWidget *input = visibleWindow(QLatin1String(tool.input));
    if (!input || !enterBirth(input, QString(), "7", "November", "1984"))
        return nullptr;
    auto *name = input->findChild<QLineEdit *>(QStringLiteral("txtName"));
    // Put in as an opened file puts it: a paste now goes through the key
    // filter, an opened name does not.
    name->setText(pasted);
    // If the box holds anything other than what was set, for example text cut short by a length
    // limit, no reading is asked for and nullptr is returned.
    if (name->text() != pasted)
        return nullptr;
    // The button that asks for the reading is named per tool, through
    // toolRow(...).input->readingButton.
    QTest::mouseClick(
        input->findChild<QPushButton *>(QLatin1String(toolRow(tool.tool).input->readingButton)),
        Qt::LeftButton);
    return visibleWindow(QLatin1String(tool.reading));
}

// Returns nullptr when the reading window or its cmdPrint button cannot be found; otherwise it
// clicks cmdPrint and returns the visible report window.
QWidget *TstSavedReadings::openReport(const ReportTool &tool)
{
    auto *print = in<QPushButton>(QLatin1String(tool.reading), QStringLiteral("cmdPrint"));
    if (!print)
        return nullptr;
    print->click();
    return visibleWindow(QLatin1String(tool.report));
}

// The question and message texts share one lead sentence. Its %1 is filled with the lost
// characters, comma-separated in the order they appear: "Zoë Łucja" gives "ë, Ł" in the question
// and comes back as "Zo ucja".
void TstSavedReadings::saveGivesBackTheNameOrSaysWhatItCannot_data()
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("said");  // the question or message; "" when none
    QTest::addColumn<QString>("given"); // the name a saved reading gives back

    const QString cannot =
        QStringLiteral("The name holds characters that cannot be kept in a saved reading: %1.");
    const QString ask = cannot + QStringLiteral(" Save the reading without them?");
    const QString none = cannot + QStringLiteral(" Without them no name is left, so the reading "
                                                 "cannot be saved.");
    const QString blank = QStringLiteral("The name is blank, and a saved reading without a name "
                                         "would not open again, so the reading cannot be saved.");

    for (const ReportTool &tool : kReportTools) {
        // Prefixing each row name with the tool's command word keeps the row names unique across
        // the four tools.
        const QByteArray caption = toolRow(tool.tool).commandWord;
        const auto row = [&](const char *what, const QString &name, Outcome outcome,
                             const QString &said, const QString &given) {
            QTest::addRow("%s, %s", caption.constData(), what)
                << tool.tool << name << outcome << said << given;
        };
        row("capitals", "JOHN", Outcome::Whole, "", "JOHN");
        row("two words as pasted", "Mary  ann", Outcome::Whole, "", "Mary  ann");
        row("spaces around", "  ANN ", Outcome::Whole, "", "ANN");
        row("apostrophe and hyphen", "O'Neil-Smith", Outcome::Whole, "", "O'Neil-Smith");
        // Windows-1252 holds these, and their shifted codes stay below 256.
        row("Œ and Ñ", QStringLiteral("Œuvre Ñu"), Outcome::Whole, "", QStringLiteral("Œuvre Ñu"));
        row("è, the last code kept", QStringLiteral("è"), Outcome::Whole, "", QStringLiteral("è"));
        row("é, the first code lost", QStringLiteral("José"), Outcome::Asks,
            ask.arg(QStringLiteral("é")), "Jos");
        row("ë and Ł", QStringLiteral("Zoë Łucja"), Outcome::Asks, ask.arg(QStringLiteral("ë, Ł")),
            "Zo ucja");
        row("each lost character named once", QStringLiteral("Ünüé"), Outcome::Asks,
            ask.arg(QStringLiteral("ü, é")), QStringLiteral("Ün"));
        row("emoji", QStringLiteral("ANN 🌟"), Outcome::Asks, ask.arg(QStringLiteral("🌟")), "ANN");
        // The invisible joiner is named in the question by its code point, "U+200D", not by the
        // character itself.
        row("zero-width joiner", QStringLiteral("AN\u200DN"), Outcome::Asks,
            ask.arg(QStringLiteral("U+200D")), "ANN");
        // When every character of the name would be lost, nothing is asked: the "none" text is
        // shown and no file is given back.
        row("only é", QStringLiteral("é"), Outcome::NotSaved, none.arg(QStringLiteral("é")), "");
        row("only ÿ and Ł", QStringLiteral("ÿ Ł"), Outcome::NotSaved,
            none.arg(QStringLiteral("ÿ, Ł")), "");
        row("only an emoji", QStringLiteral("🌟"), Outcome::NotSaved, none.arg(QStringLiteral("🌟")),
            "");
        // Financial trims the name before its test; the others make a reading
        // for no one, which a saved reading could not give back.
        if (tool.tool == ToolId::Financial)
            row("only spaces", "   ", Outcome::InputRefuses, "Please Enter Your Name", "");
        else
            row("only spaces", "   ", Outcome::NotSaved, blank, "");
    }
}

// For every name the input takes: Save refuses or asks, or Open gives back the
// same name, day, month and year.
void TstSavedReadings::saveGivesBackTheNameOrSaysWhatItCannot()
{
    QFETCH(ToolId, tool);
    QFETCH(QString, name);
    QFETCH(Outcome, outcome);
    QFETCH(QString, said);
    QFETCH(QString, given);
    // All window names come from the tool's table entry, so the same steps serve each tool.
    const ReportTool &windows = reportTool(tool);

    QWidget *reading = makeReading(windows, name);
    // The input window refuses the name itself: no reading window appears, and the only recorded
    // message is its own prompt.
    if (outcome == Outcome::InputRefuses) {
        QVERIFY(!reading);
        QCOMPARE(m_platform.takeMessage().text, said);
        return;
    }
    QVERIFY(reading);
    QVERIFY(openReport(windows));

    // The queues hold exactly what the expected path uses. A yes answer is queued only when a
    // question comes before the dialog, and a save path only when the dialog is reached; a
    // NotSaved case queues nothing.
    const QString path = m_dir->filePath(QStringLiteral("reading.") + extensionOf(tool));
    if (outcome == Outcome::Asks)
        m_platform.yesNoAnswers.enqueue(true);
    if (outcome != Outcome::NotSaved)
        m_platform.saveAnswers.enqueue(path);
    QVERIFY(click(QLatin1String(windows.report), "cmdSave"));

    // A name saved whole records no message at all. Otherwise exactly one is taken: of kind
    // "question" for Asks, or "message" for NotSaved.
    if (outcome == Outcome::Whole) {
        QVERIFY(m_platform.messages.isEmpty());
    } else {
        const RecordedMessage message = m_platform.takeMessage();
        QCOMPARE(message.kind,
                 outcome == Outcome::Asks ? QStringLiteral("question") : QStringLiteral("message"));
        QCOMPARE(message.text, said);
    }
    if (outcome == Outcome::NotSaved) {
        // Refused before the dialog, and nothing written.
        QCOMPARE(m_platform.dialogs.size(), 0);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
        return;
    }
    QVERIFY(QFileInfo::exists(path));

    // Open it over other entries: the reading comes back for the same person.
    visibleWindow(QLatin1String(windows.report))->close();
    // Closing the report and pressing Back leads to the input window, where other entries (OTHER,
    // 28 March 2040) are put in, so any matching name and date below can only have come from the
    // saved file.
    settle();
    QVERIFY(click(QLatin1String(windows.reading), "cmdBack"));
    settle();
    QWidget *input = visibleWindow(QLatin1String(windows.input));
    QVERIFY(input);
    QVERIFY(enterBirth(input, "OTHER", "28", "March", "2040"));
    m_platform.openAnswers.enqueue(path);
    QVERIFY(click(QLatin1String(windows.input), "cmdOpen"));
    QCOMPARE(m_platform.messages, QList<RecordedMessage>());
    QVERIFY(visibleWindow(QLatin1String(windows.reading)));
    // The name shown is trimmed before the comparison, which is how "  ANN " and "ANN 🌟" both give
    // back "ANN".
    QCOMPARE(textOf(input, QStringLiteral("txtName")).trimmed(), given);
    QCOMPARE(entryText(input, "cboDate"), QStringLiteral("7"));
    QCOMPARE(entryText(input, "cboMonth"), QStringLiteral("November"));
    QCOMPARE(entryText(input, "cboYear"), QStringLiteral("1984"));
}

// Answering no to the question about é in "Renée" writes nothing. No save path is queued, since
// the dialog has to stay closed.
void TstSavedReadings::noToTheQuestionWritesNothing()
{
    const ReportTool &financial = reportTool(ToolId::Financial);
    QVERIFY(makeReading(financial, QStringLiteral("Renée")));
    QVERIFY(openReport(financial));
    m_platform.yesNoAnswers.enqueue(false);
    QVERIFY(click(QLatin1String(financial.report), "cmdSave"));
    QCOMPARE(m_platform.takeMessage(),
             (RecordedMessage{QStringLiteral("question"), MessageIcon::Information,
                              QStringLiteral("The name holds characters that cannot be kept in a "
                                             "saved reading: é. Save the reading without them?")}));
    // No dialog, no file: the report stays open for another try.
    QCOMPARE(m_platform.dialogs.size(), 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    QVERIFY(visibleWindow(QLatin1String(financial.report)));
}

// The tool's extension is added unless the typed name already ends in it with the same case. For
// the Health tool, "abc.HEL" becomes "abc.HEL.hel" and ".hel" becomes ".hel.hel".
void TstSavedReadings::saveAddsTheExtensionOpenTakes_data()
{
    QTest::addColumn<ToolId>("tool");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    for (const ReportTool &tool : kReportTools) {
        const QByteArray caption = toolRow(tool.tool).commandWord;
        const QString dotted = QLatin1Char('.') + extensionOf(tool.tool);
        const auto row = [&](const char *what, const QString &typed, const QString &written) {
            QTest::addRow("%s, %s", caption.constData(), what) << tool.tool << typed << written;
        };
        row("another extension", "abc.txt", "abc.txt" + dotted);
        row("its own extension", "abc" + dotted, "abc" + dotted);
        row("its extension in capitals", "abc" + dotted.toUpper(),
            "abc" + dotted.toUpper() + dotted);
        row("only the extension", dotted, dotted + dotted);
        row("a bare name", "abc", "abc" + dotted);
    }
}

// Whatever the user types in the Save dialog, the file written is one that
// Open's filter lists and its extension test accepts.
void TstSavedReadings::saveAddsTheExtensionOpenTakes()
{
    QFETCH(ToolId, tool);
    QFETCH(QString, typed);
    QFETCH(QString, written);

    const ReportTool &windows = reportTool(tool);
    QVERIFY(makeReading(windows, QStringLiteral("ANN")));
    QVERIFY(openReport(windows));
    m_platform.saveAnswers.enqueue(m_dir->filePath(typed));
    QVERIFY(click(QLatin1String(windows.report), "cmdSave"));
    // QDir::Hidden is needed in the listing because a name that starts with a dot, such as
    // ".hel.hel", counts as hidden on Unix.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    // Beyond the name, the written file has to be one that Open recognises, and its first line has
    // to read back the name "ANN".
    QVERIFY(savedReadingFormatForPath(written).has_value());
    const std::optional<QStringList> lines =
        readSavedReadingLines(m_dir->filePath(written), nullptr);
    QVERIFY(lines.has_value());
    QCOMPARE(lines->value(0), QStringLiteral("ANN"));
}

void TstSavedReadings::addedExtensionAsksBeforeReplacing()
{
    const ReportTool &health = reportTool(ToolId::Health);
    // A file named abc.txt.hel already exists with the bytes "old". Typing "abc.txt" turns into
    // that name once the extension is added, so the question about replacing names abc.txt.hel.
    const QString old = m_dir->filePath(QStringLiteral("abc.txt.hel"));
    QVERIFY(writeBytes(old, "old"));
    QVERIFY(makeReading(health, QStringLiteral("ANN")));
    QVERIFY(openReport(health));
    const RecordedMessage replace{QStringLiteral("question"), MessageIcon::Information,
                                  QStringLiteral("abc.txt.hel already exists.\n"
                                                 "Do you want to replace it?")};

    m_platform.saveAnswers.enqueue(m_dir->filePath(QStringLiteral("abc.txt")));
    m_platform.yesNoAnswers.enqueue(false);
    QVERIFY(click(QLatin1String(health.report), "cmdSave"));
    QCOMPARE(m_platform.takeMessage(), replace);
    // Answering no leaves the old bytes as they were; answering yes replaces them with the encoded
    // reading for ANN, 7 November 1984.
    QCOMPARE(readAll(old), QByteArray("old"));

    m_platform.saveAnswers.enqueue(m_dir->filePath(QStringLiteral("abc.txt")));
    m_platform.yesNoAnswers.enqueue(true);
    QVERIFY(click(QLatin1String(health.report), "cmdSave"));
    QCOMPARE(m_platform.takeMessage(), replace);
    QCOMPARE(readAll(old),
             encodeSavedReading({QStringLiteral("ANN"), 1984, QStringLiteral("November"), 7},
                                SavedLayout::NameDayMonthYear));
    // Only abc.txt.hel is in the directory, so no file named abc.txt was ever written.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"abc.txt.hel"});
}

QTEST_MAIN(TstSavedReadings)
#include "tst_savedreadings.moc"
