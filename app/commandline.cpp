/*
 * Runs the headless read and open commands and turns their results into an exit status.
 * runCommandLine answers help requests first, then parses the options with QCommandLineParser,
 * runs the option checks, and lets readCommand or openCommand fill a Request from the options or
 * from a saved-reading file. makeReading then runs the tool, renders its report or text, and hands
 * the bytes to deliver, which writes the output and any saved reading. Each step returns an
 * Outcome; the first one that is not done stops the chain, and its message goes to the error
 * stream.
 */
#include "commandline.h"
#include "commandhelp.h"

#include "core/datecheck.h"
#include "core/inputprofile.h"
#include "core/namefilter.h"
#include "core/safefile.h"
#include "core/savedreadingfile.h"
#include "headlesscatalog.h"
#include "report/reportdocument.h"

#include <QCommandLineParser>
#include <QFileDevice>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace orbelle {

namespace {

// Exit statuses; the help text's exit-status section lists the same three values.
constexpr int kDone = 0;
constexpr int kFileFailed = 1;
constexpr int kRefused = 2;

enum class Format { Text, Html, Pdf };

// Filled in two stages: runCommandLine sets the format and both paths, then readCommand or
// openCommand sets the tool and the input.
struct Request {
    ToolId tool;
    BirthInput input;
    Format format = Format::Text;
    QString outputPath; // empty: standard output
    QString savePath;   // empty: no saved reading
};

// The default value, returned as {}, means done with no message.
struct Outcome {
    int status = kDone;
    QString message;
};

Outcome refused(const QString &message)
{
    return {kRefused, message};
}

Outcome fileFailed(const QString &message)
{
    return {kFileFailed, message};
}

// The system's message on the first line, the reason on the next.
Outcome fileRefused(const QString &reason)
{
    return fileFailed(QString::fromLatin1(kCheckTheFileMessage) + QLatin1Char('\n') + reason);
}

Outcome notSaved(const QString &reason)
{
    return fileFailed(QStringLiteral("The reading was not saved.\n") + reason);
}

Outcome notWritten(const QString &where, const QString &reason)
{
    return fileFailed(QStringLiteral("The output was not written.\n%1: %2").arg(where, reason));
}

// An empty name, as when --format is absent, means text; an explicitly empty --format is refused
// earlier by checkOptionsGiven. Matching is case-sensitive, so "PDF" yields nothing and is
// refused.
std::optional<Format> formatNamed(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("text"))
        return Format::Text;
    if (name == QLatin1String("html"))
        return Format::Html;
    if (name == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

// YYYY-MM-DD with a month of 1..12 and a day of 1..31; whether the month has
// that day is the tool's own check, with its own message.
std::optional<BirthInput> parseBorn(const QString &text)
{
    // Anchored at the very end: "$" alone would let a final line end through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d{4})-(\d{2})-(\d{2}))")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    BirthInput input;
    input.year = match.captured(1).toInt();
    input.month = match.captured(2).toInt();
    input.day = match.captured(3).toInt();
    // Only the ranges are checked: "2001-02-31" passes and is left to the tool, while "2001-13-01"
    // or "01-02-2001" yields nothing and readCommand asks for YYYY-MM-DD.
    if (input.month < 1 || input.month > 12 || input.day < 1 || input.day > 31)
        return std::nullopt;
    return input;
}

// Standard output is written and flushed here, so a full disk or a closed pipe
// shows as an error instead of an output that silently ends early.
bool writeStandardOutput(const QByteArray &bytes, QIODevice &out, QString *error)
{
    // Only a file device is flushed; for any other device a complete write count is taken as
    // success.
    auto *file = qobject_cast<QFileDevice *>(&out);
    if (out.write(bytes) != bytes.size() || (file && !file->flush())) {
        *error = out.errorString();
        return false;
    }
    return true;
}

// The saved reading and the output are both staged in full before either
// replaces anything, so a failure leaves no file half written; the message
// says which one failed.
Outcome deliver(const QByteArray &output, const QByteArray &saved, const Request &request,
                QIODevice &out)
{
    // Order of steps: stage the saved reading, then write standard output or stage the output
    // file, commit the saved reading, and commit the output file last. When standard output fails,
    // the staged saved reading is cancelled; bytes already sent to standard output cannot be taken
    // back, so a later save failure is reported on its own.
    std::unique_ptr<StagedFile> savedFile;
    if (!request.savePath.isEmpty()) {
        savedFile = std::make_unique<StagedFile>(request.savePath);
        if (!savedFile->stage(saved))
            return notSaved(savedFile->errorString());
    }
    const QString nothingSaved =
        savedFile ? QStringLiteral("\nThe reading was not saved either.") : QString();
    if (request.outputPath.isEmpty()) {
        QString error;
        if (!writeStandardOutput(output, out, &error)) {
            if (savedFile)
                savedFile->cancel();
            return notWritten(QStringLiteral("standard output"), error + nothingSaved);
        }
        if (savedFile && !savedFile->commit())
            return notSaved(savedFile->errorString());
        return {};
    }
    StagedFile outputFile(request.outputPath);
    if (!outputFile.stage(output)) {
        if (savedFile)
            savedFile->cancel();
        return notWritten(request.outputPath, outputFile.errorString() + nothingSaved);
    }
    // A failed save commit cancels the still-staged output file, so neither file changes.
    if (savedFile && !savedFile->commit()) {
        outputFile.cancel();
        return fileFailed(QStringLiteral("The reading was not saved.\n%1\nThe output was not "
                                         "written either.")
                              .arg(savedFile->errorString()));
    }
    // The output is committed last; if that fails, the saved reading is already in place and the
    // message says where it went.
    if (!outputFile.commit()) {
        const QString saved =
            savedFile ? QStringLiteral("\nThe reading was saved to %1.").arg(request.savePath)
                      : QString();
        return notWritten(request.outputPath, outputFile.errorString() + saved);
    }
    return {};
}

QByteArray renderReport(const Report &report, Format format)
{
    // The PDF is made from a document of its own, laid out once for the page.
    if (format == Format::Pdf)
        return reportPdf(report);
    // Text and HTML are both taken from one document built from the report.
    const std::unique_ptr<QTextDocument> document = buildReportDocument(report);
    if (format == Format::Html)
        return reportHtml(*document).toUtf8();
    return reportPlainText(*document).toUtf8();
}

Outcome makeReading(const Request &request, QIODevice &out)
{
    const HeadlessTool &tool = headlessTool(request.tool);
    const char *command = tool.commandWord;
    // The tool answers with a refusal message, a report, or plain text; a refusal ends the run
    // with status 2 before anything is written.
    const HeadlessReading reading = tool.read(request.input);
    if (!reading.refusal.isEmpty())
        return refused(reading.refusal);
    // A tool with no report prints plain text only, so a format other than text and any --save are
    // refused here, after the tool has run.
    if (!reading.report) {
        if (request.format != Format::Text)
            return refused(QStringLiteral("%1 prints its reading as text only.").arg(command));
        if (!request.savePath.isEmpty())
            return refused(QStringLiteral("%1 has no saved readings.").arg(command));
        return deliver(reading.text.toUtf8(), QByteArray(), request, out);
    }
    QByteArray saved;
    if (!request.savePath.isEmpty()) {
        // The saved reading is encoded from the request's input, not from the rendered report, in
        // the tool's saved layout; without --save the bytes stay empty and deliver does not use
        // them.
        saved = encodeSavedReading(birthDataOf(request.input), tool.savedFormat->layout);
    }
    return deliver(renderReport(*reading.report, request.format), saved, request, out);
}

// The checks of the tool's input window, in its order.
Outcome checkInput(const InputProfile &profile, const BirthInput &input)
{
    // The year range is tested first, so a year outside it gets this message rather than one from
    // checkBirthInput.
    if (profile.hasDateLists && (input.year < profile.firstYear || input.year > profile.lastYear))
        return refused(QStringLiteral("The year of birth must lie between %1 and %2.")
                           .arg(profile.firstYear)
                           .arg(profile.lastYear));
    if (const std::optional<InputRefusal> refusal = checkBirthInput(profile, input))
        return refused(refusal->message);
    return {};
}

// A saved reading must give the name back whole, as the report window's Save
// makes sure; here there is no one to ask, so nothing is written.
Outcome checkSavedName(const QString &name)
{
    const std::optional<SavedNameLoss> loss = savedNameLoss(name);
    if (!loss)
        return {};
    // With nothingLeft set only "Nothing was written." is added; otherwise the message also
    // suggests leaving out --save or giving the name without the lost characters.
    return refused(loss->explanation +
                   (loss->nothingLeft
                        ? QStringLiteral("\nNothing was written.")
                        : QStringLiteral("\nNothing was written: leave out --save, or give the "
                                         "name without them.")));
}

// Every option at most once, and none with an empty value: the last of two
// would win unseen, and an empty file name or format would quietly mean the
// default.
Outcome checkOptionsGiven(const QCommandLineParser &parser)
{
    // optionNames lists an option once per occurrence, so a repeated option shows up here as a
    // second entry.
    QStringList seen;
    for (const QString &option : parser.optionNames()) {
        if (seen.contains(option))
            return refused(QStringLiteral("--%1 is given more than once.").arg(option));
        seen << option;
    }
    // Only these three options are checked for empty values; an empty name is left to the tool's
    // own input checks.
    for (const char *option : {"save", "output", "format"}) {
        const QString name = QLatin1String(option);
        if (parser.isSet(name) && parser.value(name).isEmpty())
            return refused(name == QLatin1String("format")
                               ? QStringLiteral("--format is one of text, html, pdf.")
                               : QStringLiteral("--%1 wants a file name.").arg(name));
    }
    return {};
}

// The saved reading gives the person; an option that would change it, or
// save it again, has nothing to act on.
Outcome checkOpenOptions(const QCommandLineParser &parser)
{
    // Any person option makes open refuse, whatever its value.
    for (const char *option : {"name", "born", "first", "middle", "last", "fruit"}) {
        if (parser.isSet(QLatin1String(option)))
            return refused(
                QStringLiteral("open takes no --%1: the saved reading gives the name and date.")
                    .arg(QLatin1String(option)));
    }
    if (parser.isSet(QStringLiteral("save")))
        return refused(QStringLiteral("open takes no --save: the file is a saved reading."));
    return {};
}

// One file written twice would hold only the second write, and a reading
// written over the file it was opened from is lost.
Outcome checkDistinctFiles(const Request &request, const QString &openedPath)
{
    // With no --output the result goes to standard output, which cannot clash with a file.
    if (request.outputPath.isEmpty())
        return {};
    if (!request.savePath.isEmpty() && namesTheSameFile(request.savePath, request.outputPath))
        return refused(QStringLiteral("--save and --output name the same file; they must differ."));
    if (!openedPath.isEmpty() && namesTheSameFile(openedPath, request.outputPath))
        return refused(QStringLiteral("--output names the saved reading being opened; they must "
                                      "differ."));
    return {};
}

// Checks run in a fixed order and the first failure wins: tool word, --fruit on another tool,
// --born, name options the tool has no box for, each name through the filter and length limit, the
// --save extension, then the window's checks and, when saving, whether the name survives a saved
// reading.
Outcome readCommand(const QCommandLineParser &parser, const QString &toolName, Request &request)
{
    const std::optional<ToolId> tool = toolFromCommandWord(toolName);
    if (!tool)
        return refused(QStringLiteral("Unknown tool \"%1\". Tools: health yoga food fruit flower "
                                      "financial powersign healingsign.")
                           .arg(toolName));
    request.tool = *tool;
    const InputProfile &profile = *headlessTool(*tool).input;
    if (parser.isSet(QStringLiteral("fruit")) && *tool != ToolId::Fruit)
        return refused(QStringLiteral("--fruit is for the fruit tool only."));

    if (!profile.hasDateLists && parser.isSet(QStringLiteral("born")))
        return refused(QStringLiteral("%1 takes no --born: it asks for no date of birth.")
                           .arg(QLatin1String(headlessTool(*tool).commandWord)));
    // An unset --born has an empty value and parses to nothing; for a tool without date lists the
    // input's date fields then keep what BirthInput starts with.
    const std::optional<BirthInput> born = parseBorn(parser.value(QStringLiteral("born")));
    if (profile.hasDateLists && !born)
        return refused(QStringLiteral("--born wants the date of birth as YYYY-MM-DD."));
    if (born)
        request.input = *born;

    // The name boxes, in the tool's order; --name fills the first. A name
    // option the tool has no box for is refused rather than dropped unseen.
    const bool threeBoxes = profile.nameBoxCount == 3;
    // With three boxes, --name is refused and the empty second entry is skipped; with one box,
    // --middle and --last are refused, while --first stays allowed as another way to fill the box.
    const char *const unusedOptions[] = {threeBoxes ? "name" : "middle", threeBoxes ? "" : "last"};
    for (const char *option : unusedOptions) {
        if (*option && parser.isSet(QLatin1String(option)))
            return refused(QStringLiteral("%1 takes no --%2: %3.")
                               .arg(QLatin1String(headlessTool(*tool).commandWord),
                                    QLatin1String(option),
                                    threeBoxes ? QStringLiteral("give --first [--middle] --last")
                                               : QStringLiteral("give --name")));
    }
    // --first also fills the one name box; given with --name, one would be dropped unseen.
    if (!threeBoxes && parser.isSet(QStringLiteral("name")) &&
        parser.isSet(QStringLiteral("first")))
        return refused(QStringLiteral("%1 takes --name or --first, not both.")
                           .arg(QLatin1String(headlessTool(*tool).commandWord)));
    // An unset option's value is empty, so a missing --middle becomes an empty middle name.
    const QStringList given = profile.nameBoxCount == 3
                                  ? QStringList{parser.value(QStringLiteral("first")),
                                                parser.value(QStringLiteral("middle")),
                                                parser.value(QStringLiteral("last"))}
                                  : QStringList{parser.isSet(QStringLiteral("name"))
                                                    ? parser.value(QStringLiteral("name"))
                                                    : parser.value(QStringLiteral("first"))};
    request.input.names.clear();
    for (const QString &typed : given) {
        QString name = typed;
        // A profile with a keystroke message sends each name through the filter; a refused
        // character stops the command with that message, and the filtered text replaces what was
        // typed.
        if (profile.keystrokeMessage) {
            const FilteredName filtered = typeThroughNameFilter(typed);
            if (filtered.refused)
                return refused(QString::fromUtf8(profile.keystrokeMessage));
            name = filtered.text;
        }
        // What no name box could hold, so that every saved reading opens again.
        if (name.size() > kNameMaxLength)
            return refused(
                QStringLiteral("A name may hold at most %1 characters.").arg(kNameMaxLength));
        request.input.names << name;
    }
    if (!request.savePath.isEmpty()) {
        // As the save dialog offers: a file of the tool's own kind.
        if (const std::optional<SavedReadingFormat> format = savedReadingFormat(*tool);
            format && !namesSavedReadingFile(request.savePath, *format))
            return refused(QStringLiteral("--save wants a file name ending in .%1.")
                               .arg(QLatin1String(format->extension)));
    }
    request.input.fruit = parser.value(QStringLiteral("fruit"));
    Outcome checked = checkInput(profile, request.input);
    // The saved-name check runs only when the window's checks passed, --save is given and the tool
    // has a saved format; otherwise the checked outcome stands.
    if (checked.status != kDone || request.savePath.isEmpty() || !savedReadingFormat(*tool))
        return checked;
    return checkSavedName(birthDataOf(request.input).name);
}

Outcome openCommand(const QString &path, Request &request)
{
    // The extension alone picks the tool and the layout; the tool's year range bounds the years
    // interpretSavedLines accepts.
    const std::optional<SavedReadingFormat> format = savedReadingFormatForPath(path);
    if (!format)
        return fileRefused(
            QStringLiteral("Saved readings end in .hel, .zoy, .flo or .zod, in lower case."));
    QString error;
    const std::optional<QStringList> lines = readSavedReadingLines(path, &error);
    if (!lines)
        return fileRefused(error);
    const InputProfile &profile = *headlessTool(format->tool).input;
    const std::optional<SavedReading> saved =
        interpretSavedLines(*lines, format->layout, profile.firstYear, profile.lastYear, &error);
    if (!saved)
        return fileRefused(error);
    request.tool = format->tool;
    // A saved reading carries one name, so the request gets a single name and its fruit is left
    // unset.
    request.input.names = QStringList{saved->name};
    request.input.day = saved->day;
    request.input.month = saved->month;
    request.input.year = saved->year;
    // The read command's input checks run again, so a saved date the window would refuse is
    // refused here too.
    return checkInput(profile, request.input);
}

} // namespace

bool isCommandLineMode(int argc, char **argv)
{
    // Only the very first argument is looked at: "orbelle read ..." is headless, "orbelle --format
    // pdf read ..." is not.
    return argc > 1 && (std::strcmp(argv[1], "read") == 0 || std::strcmp(argv[1], "open") == 0);
}

namespace {

void describeCommandLine(QCommandLineParser &parser)
{
    // Words after a single dash are long options, so "-name" equals "--name", as commandHelp also
    // reads them. No help option is registered; help requests are answered by commandHelp before
    // parsing.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {QStringLiteral("born"), QStringLiteral("Date of birth."), QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("name"), QStringLiteral("Name."), QStringLiteral("NAME")},
        {QStringLiteral("first"), QStringLiteral("First name."), QStringLiteral("F")},
        {QStringLiteral("middle"), QStringLiteral("Middle name."), QStringLiteral("M")},
        {QStringLiteral("last"), QStringLiteral("Last name."), QStringLiteral("L")},
        {QStringLiteral("fruit"), QStringLiteral("Fruit: 0 to 11 or its name."),
         QStringLiteral("FRUIT")},
        {QStringLiteral("format"), QStringLiteral("text, html or pdf."), QStringLiteral("FORMAT")},
        {QStringLiteral("output"), QStringLiteral("Output file."), QStringLiteral("FILE")},
        {QStringLiteral("save"), QStringLiteral("Saved reading file."), QStringLiteral("FILE")},
    });
}

} // namespace

bool commandLineNeedsGui(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    // A failed parse needs no GUI, since runCommandLine then only prints the parser's error.
    return parser.parse(arguments) &&
           formatNamed(parser.value(QStringLiteral("format"))) == Format::Pdf;
}

int runCommandLine(const QStringList &arguments, QIODevice &out, QTextStream &err)
{
    // Help goes to standard output with status 0; only a failed write changes that, to status 1.
    if (const std::optional<QString> help = commandHelp(arguments)) {
        QString error;
        if (writeStandardOutput(help->toUtf8(), out, &error))
            return kDone;
        err << notWritten(QStringLiteral("standard output"), error).message << '\n';
        err.flush();
        return kFileFailed;
    }
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Unknown options, or an option missing its value, end here with status 2.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << '\n';
        return kRefused;
    }
    const QStringList words = parser.positionalArguments();
    Request request;
    if (const Outcome given = checkOptionsGiven(parser); given.status != kDone) {
        err << given.message << '\n';
        return given.status;
    }
    const std::optional<Format> format = formatNamed(parser.value(QStringLiteral("format")));
    if (!format) {
        err << "--format is one of text, html, pdf.\n";
        return kRefused;
    }
    request.format = *format;
    request.outputPath = parser.value(QStringLiteral("output"));
    request.savePath = parser.value(QStringLiteral("save"));

    Outcome outcome;
    // Both commands need exactly two words. For read, the file clash is checked before the tool;
    // for open, the option checks and the clash check come before openCommand reads the file, so a
    // clashing --output stops the run before the file is read.
    if (words.size() == 2 && words[0] == QLatin1String("read")) {
        outcome = checkDistinctFiles(request, QString());
        if (outcome.status == kDone)
            outcome = readCommand(parser, words[1], request);
    } else if (words.size() == 2 && words[0] == QLatin1String("open")) {
        outcome = checkOpenOptions(parser);
        if (outcome.status == kDone)
            outcome = checkDistinctFiles(request, words[1]);
        if (outcome.status == kDone)
            outcome = openCommand(words[1], request);
    } else {
        // Any other word count or first word, such as "read" with no tool, is refused with the
        // usage lines.
        outcome = refused(QStringLiteral("Usage: orbelle read TOOL --born YYYY-MM-DD --name NAME "
                                         "[--format text|html|pdf] [--output FILE] [--save FILE]\n"
                                         "       orbelle open FILE [--format text|html|pdf] "
                                         "[--output FILE]"));
    }
    // Reached only after every check passed, with the request complete.
    if (outcome.status == kDone)
        outcome = makeReading(request, out);
    if (outcome.status != kDone)
        err << outcome.message << '\n';
    // err is flushed in every case, including success, when nothing was written to it.
    err.flush();
    return outcome.status;
}

} // namespace orbelle
