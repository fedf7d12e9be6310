#pragma once

#include "birthdata.h"
#include "toolid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace orbelle {

enum class SavedLayout {
    NameDayMonthYear, // Health, Zodiac Yoga, Flower
    NameMonthDayYear, // Financial
};

// The file dialog settings and line order of one report tool's saved readings.
struct SavedReadingFormat {
    ToolId tool;
    const char *extension; // lower case, without the dot
    SavedLayout layout;
    const char *saveFilter; // "description|pattern"
    const char *saveTitle;
    const char *openFilter;
};

inline constexpr const char *kOpenDialogTitle = "Select the source file";
inline constexpr const char *kCheckTheFileMessage = "Please Check The File.";
// Enough for four lines of any name a box can hold; anything larger is not ours.
inline constexpr qint64 kSavedReadingMaxBytes = 4096;

// Whether the file's last three characters are the format's extension, case-sensitively.
bool hasExtension(const QString &path, const SavedReadingFormat &format);
// What a save dialog would give: a file name, then a dot and the extension.
bool namesSavedReadingFile(const QString &path, const SavedReadingFormat &format);

// The path a save writes to: a name that does not end in the tool's extension
// gets it added ("abc.txt" -> "abc.txt.hel"), so Open's filter and test accept it.
QString withSavedReadingExtension(const QString &path, const SavedReadingFormat &format);

// "QJ Free Health Astrology | *.hel" -> "QJ Free Health Astrology (*.hel)"
QString dialogFilter(const char *pipeFilter);

// The four scrambled lines, each ending in CR LF, as Windows-1252 bytes.
QByteArray encodeSavedReading(const BirthData &data, SavedLayout layout);

// Writes the whole file or nothing: an existing file is replaced only by a
// complete one, and a failed write leaves it byte for byte as it was.
bool writeSavedReading(const QString &path, const BirthData &data, SavedLayout layout,
                       QString *error);

// Up to five unscrambled lines of a regular file, reading at most the byte
// bound. The error is one sentence saying why the file could not be read.
std::optional<QStringList> readSavedReadingLines(const QString &path, QString *error);
QStringList decodeSavedReadingLines(const QByteArray &bytes);

// NUL, tab, CR, LF and the other C0 and C1 controls, the line and paragraph
// separators and the marks that reorder text: none belongs in a name, and
// each could forge or disguise a line of a report.
bool holdsControlCharacter(const QString &text);

// The characters of a name that a saved reading cannot give back: those with
// no Windows-1252 code, those the shift would push past 255 (é to ÿ) and
// controls, which Open refuses. Each once, in the order of first appearance,
// invisible ones written as U+XXXX.
QStringList charactersSavedReadingsCannotKeep(const QString &name);
// The name as a saved reading gives it back: those characters left out, trimmed.
QString nameSavedReadingKeeps(const QString &name);

// Why a name would not come back whole from a saved reading.
struct SavedNameLoss {
    QString explanation;      // names the characters lost, or says the name is blank
    bool nothingLeft = false; // it would come back empty: Open would refuse the file
};
// Nothing when the name comes back as it is.
std::optional<SavedNameLoss> savedNameLoss(const QString &name);

// The entries a saved reading selects. Every field must be an entry of its
// list, no field may hold a control character, and the name must fit a name box.
struct SavedReading {
    QString name;
    int day = 0;
    int month = 0;
    int year = 0;
};

std::optional<SavedReading> interpretSavedLines(const QStringList &lines, SavedLayout layout,
                                                int firstYear, int lastYear);
// The same, saying in one sentence why a file is refused.
std::optional<SavedReading> interpretSavedLines(const QStringList &lines, SavedLayout layout,
                                                int firstYear, int lastYear, QString *reason);

} // namespace orbelle
