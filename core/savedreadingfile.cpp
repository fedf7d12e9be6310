/*
 * Turns a person's name and birth date into the four scrambled lines of a saved reading and back,
 * and decides which names survive that round trip. Saving encodes each field to Windows-1252,
 * shifts its codes with scrambleCodes, ends it in CR LF and writes the whole file through
 * writeFileWhole. Opening reads a bounded regular file, splits and unscrambles up to five lines,
 * and interpretSavedLines then checks that each field is an entry its list offers. The name checks
 * send each code point through the same encode, scramble and decode steps that a save and an open
 * take, so what they report lost is what the file would drop.
 */
#include "savedreadingfile.h"

#include "datecheck.h"
#include "safefile.h"
#include "scramble.h"

#include <QFileInfo>

#include <array>

namespace orbelle {

namespace {

QString dayText(int day)
{
    return QString::number(day);
}

// The list entry a text selects: the exact decimal text of a number in range.
std::optional<int> listNumber(const QString &text, int first, int last)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Comparing with the number written back refuses any other spelling: "07" and "+7" parse as 7
    // but differ from "7", so only text a list entry could hold is taken.
    if (!ok || value < first || value > last || QString::number(value) != text)
        return std::nullopt;
    return value;
}

void setReason(QString *reason, const char *text)
{
    // The overload without a reason passes null, and then nothing is written.
    if (reason)
        *reason = QString::fromLatin1(text);
}

// One code point: a surrogate pair, or a single unit (a lone surrogate too).
qsizetype pointLength(const QString &text, qsizetype at)
{
    // A high surrogate counts as two only when a low one follows inside the text; otherwise it
    // stands alone, so the loops always move on by at least one unit.
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
               ? 2
               : 1;
}

// Written out and read back, the character is itself again, and Open takes it.
bool savedReadingKeeps(const QString &point)
{
    // A character without a code, or a surrogate pair, gives no byte at all, so a size of 1 proves
    // the character has a code. The scramble round trip then catches codes the shift pushes past
    // 255, which scrambleCodes drops, and the control test matches what interpretSavedLines
    // refuses on Open.
    const QByteArray code = toWindows1252(point);
    return code.size() == 1 && fromWindows1252(unscrambleCodes(scrambleCodes(code))) == point &&
           !holdsControlCharacter(point);
}

// How a message shows a character: as itself when it can be seen.
QString shownCharacter(const QString &point)
{
    // A pair is joined into one code point, so the category and printability tests judge the whole
    // character and not its halves.
    const char32_t code = point.size() == 2 ? QChar::surrogateToUcs4(point.at(0), point.at(1))
                                            : char32_t(point.at(0).unicode());
    const QChar::Category category = QChar::category(code);
    const bool visible =
        QChar::isPrint(code) && !QChar::isSpace(code) && category != QChar::Mark_NonSpacing &&
        category != QChar::Mark_SpacingCombining && category != QChar::Mark_Enclosing;
    if (visible)
        return point;
    // For example, the combining acute accent U+0301 is a non-spacing mark and a tab is not
    // printable, so they show as "U+0301" and "U+0009"; toUpper turns "u+200f" style digits into
    // capitals.
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

bool holdsControlCharacter(const QString &text)
{
    // Checked one UTF-16 unit at a time: every character tested here lies in the basic plane, so
    // no pair needs joining.
    for (const QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
        // Bidirectional embeddings, overrides, isolates and marks.
        const char16_t u = c.unicode();
        if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

bool hasExtension(const QString &path, const SavedReadingFormat &format)
{
    return path.right(3) == QLatin1String(format.extension);
}

bool namesSavedReadingFile(const QString &path, const SavedReadingFormat &format)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString suffix = QLatin1Char('.') + QLatin1String(format.extension);
    // The file name must be longer than the suffix, so "a.hel" passes but a bare ".hel" does not;
    // the test is case-sensitive, so "a.HEL" fails and gains a second extension below.
    return fileName.size() > suffix.size() && fileName.endsWith(suffix);
}

QString withSavedReadingExtension(const QString &path, const SavedReadingFormat &format)
{
    if (namesSavedReadingFile(path, format))
        return path;
    return path + QLatin1Char('.') + QLatin1String(format.extension);
}

QStringList charactersSavedReadingsCannotKeep(const QString &name)
{
    QStringList lost;
    // Steps a whole code point at a time, so a pair is judged and shown as one character.
    for (qsizetype i = 0; i < name.size();) {
        const QString point = name.mid(i, pointLength(name, i));
        i += point.size();
        if (!savedReadingKeeps(point)) {
            const QString shown = shownCharacter(point);
            // Duplicates are found by their shown form, so a character repeated in the name is
            // listed once.
            if (!lost.contains(shown))
                lost << shown;
        }
    }
    return lost;
}

QString nameSavedReadingKeeps(const QString &name)
{
    QString kept;
    for (qsizetype i = 0; i < name.size();) {
        const QString point = name.mid(i, pointLength(name, i));
        i += point.size();
        if (savedReadingKeeps(point))
            kept += point;
    }
    // Trimmed after the drop, so spaces left at either end go too: " Ann ✓" loses the tick, which
    // has no Windows-1252 code, and comes back as "Ann".
    return kept.trimmed();
}

std::optional<SavedNameLoss> savedNameLoss(const QString &name)
{
    const QStringList lost = charactersSavedReadingsCannotKeep(name);
    const bool nothingLeft = nameSavedReadingKeeps(name).isEmpty();
    // Three outcomes: nothing lost and a name left gives no loss; nothing lost but nothing left,
    // as with a name of only spaces, is the blank case; otherwise the lost characters are listed,
    // with a sentence added when none of the name survives.
    if (lost.isEmpty() && !nothingLeft)
        return std::nullopt;
    if (lost.isEmpty())
        return SavedNameLoss{QStringLiteral("The name is blank, and a saved reading without a "
                                            "name would not open again, so the reading cannot "
                                            "be saved."),
                             true};
    QString explanation =
        QStringLiteral("The name holds characters that cannot be kept in a saved reading: %1.")
            .arg(lost.join(QStringLiteral(", ")));
    if (nothingLeft)
        explanation += QStringLiteral(" Without them no name is left, so the reading cannot "
                                      "be saved.");
    return SavedNameLoss{explanation, nothingLeft};
}

QString dialogFilter(const char *pipeFilter)
{
    const QString filter = QString::fromLatin1(pipeFilter);
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    // A description already showing its patterns in brackets is used as it is, so they are not
    // shown twice.
    if (description.contains(QLatin1Char('(')))
        return description;
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

QByteArray encodeSavedReading(const BirthData &data, SavedLayout layout)
{
    QStringList fields{data.name};
    // Only the order of day and month depends on the layout; the month goes out by name and the
    // year is always last.
    if (layout == SavedLayout::NameDayMonthYear)
        fields << dayText(data.day) << data.monthName;
    else
        fields << data.monthName << dayText(data.day);
    fields << QString::number(data.year);

    QByteArray bytes;
    for (const QString &field : fields)
        bytes += scrambleCodes(toWindows1252(field)) + "\r\n";
    return bytes;
}

bool writeSavedReading(const QString &path, const BirthData &data, SavedLayout layout,
                       QString *error)
{
    return writeFileWhole(path, encodeSavedReading(data, layout), error);
}

QStringList decodeSavedReadingLines(const QByteArray &bytes)
{
    QStringList lines;
    const QList<QByteArray> raw = bytes.split('\n');
    for (qsizetype i = 0; i < raw.size() && lines.size() < 5; ++i) {
        QByteArray line = raw.at(i);
        // Removing one CR before each LF makes CR LF and bare LF files give the same lines.
        if (line.endsWith('\r'))
            line.chop(1);
        // A final line end leaves an empty piece behind: it is not a line.
        if (i == raw.size() - 1 && line.isEmpty())
            break;
        lines << fromWindows1252(unscrambleCodes(line));
    }
    return lines;
}

std::optional<QStringList> readSavedReadingLines(const QString &path, QString *error)
{
    // The size bound, the refusal of anything but a regular file and the error sentence all come
    // from readRegularFile.
    const std::optional<QByteArray> bytes = readRegularFile(path, kSavedReadingMaxBytes, error);
    if (!bytes)
        return std::nullopt;
    return decodeSavedReadingLines(*bytes);
}

std::optional<SavedReading> interpretSavedLines(const QStringList &lines, SavedLayout layout,
                                                int firstYear, int lastYear)
{
    return interpretSavedLines(lines, layout, firstYear, lastYear, nullptr);
}

std::optional<SavedReading> interpretSavedLines(const QStringList &lines, SavedLayout layout,
                                                int firstYear, int lastYear, QString *reason)
{
    // Lines past the fourth are never looked at.
    if (lines.size() < 4) {
        setReason(reason, "It holds fewer than four lines.");
        return std::nullopt;
    }
    // A line end, a NUL or a tab inside a field would forge lines in a report
    // or reach its text and HTML; no name box or list could have written one.
    for (qsizetype i = 0; i < 4; ++i) {
        if (holdsControlCharacter(lines.at(i))) {
            setReason(reason, "A line holds a control character.");
            return std::nullopt;
        }
    }
    // The length is counted in UTF-16 units.
    if (lines.at(0).size() > kNameMaxLength) {
        setReason(reason, "The name is longer than a name box holds.");
        return std::nullopt;
    }
    const bool dayFirst = layout == SavedLayout::NameDayMonthYear;
    const QString &dayLine = lines.at(dayFirst ? 1 : 2);
    const QString &monthLine = lines.at(dayFirst ? 2 : 1);

    // Each field is checked only as an entry of its own list: the day against 1 to 31 whatever the
    // month, the year against the caller's range.
    const std::optional<int> day = listNumber(dayLine, 1, 31);
    const std::optional<int> month = monthFromName(monthLine);
    const std::optional<int> year = listNumber(lines.at(3), firstYear, lastYear);
    if (!day || !month || !year) {
        setReason(reason, "Its date is not one the lists offer.");
        return std::nullopt;
    }
    return SavedReading{lines.at(0), *day, *month, *year};
}

} // namespace orbelle
