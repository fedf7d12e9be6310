/*
 * Builds the help text of the headless commands and decides whether an argument list asks for it
 * at all. commandHelp scans the arguments for a help flag and the command words, then picks the
 * help of open, of read, or of one read tool. A tool's synopsis and option table are both derived
 * from its input profile (date lists, name box count, keystroke filter) and from whether it has a
 * saved-reading format, so the two agree on which options appear. Prose is wrapped to 79 columns,
 * and kHelpOrder fixes the order of tools in the read and open help.
 */
#include "commandhelp.h"

#include "core/inputprofile.h"
#include "core/savedreadingfile.h"
#include "core/toolid.h"
#include "headlesscatalog.h"
#include "tools/fruit/content.h"

#include <array>

namespace orbelle {

namespace {

// The order the tools are introduced in: those the launcher offers first.
constexpr std::array<ToolId, 8> kHelpOrder{
    ToolId::Health, ToolId::Yoga,      ToolId::Food,      ToolId::Fruit,
    ToolId::Flower, ToolId::Financial, ToolId::PowerSign, ToolId::HealingSign,
};

// Short description placed after the tool's caption, both in the read help list and in a single
// tool's help.
const char *toolSummary(ToolId tool)
{
    switch (tool) {
    case ToolId::Health:
        return "the body part the sign rules, its health problems, diet, constitution and "
               "fitness";
    case ToolId::Yoga:
        return "the sign profile, the health texts and the yoga postures for the sign";
    case ToolId::Food:
        return "food preferences, eating habits and a recipe for the sign";
    case ToolId::Fruit:
        return "a character reading from the fruit picked";
    case ToolId::Flower:
        return "lucky flowers, plants and traits for the sign";
    case ToolId::Financial:
        return "the sign profile and a money profile";
    case ToolId::PowerSign:
        return "the sign Pluto stood in on the date of birth";
    case ToolId::HealingSign:
        return "the sign Chiron stood in on the date of birth";
    }
    // Reached only for a value outside the enumerators handled above, which then gets an empty
    // summary.
    return "";
}

// Options that take a value, so that a value such as "--name -h" is not
// read as a request for help.
constexpr std::array<const char *, 9> kValueOptions{
    "born", "name", "first", "middle", "last", "fruit", "format", "output", "save",
};

// Compares bare names; commandHelp strips the leading dashes and any "=value" part before asking.
bool takesValue(const QString &option)
{
    for (const char *name : kValueOptions) {
        if (option == QLatin1String(name))
            return true;
    }
    return false;
}

// Words of `text` in lines of at most 79 columns, each after `indent`
// columns; the first line's indent is the caller's.
QString wrapped(const QString &text, int indent)
{
    // A line is broken only when it already holds a word, so a single word longer than the width
    // is still placed, overrunning the line instead of looping.
    constexpr int kWidth = 79;
    QString result;
    int column = indent;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Worked example with indent 15: at column 75 a five-letter word needs 75 + 1 + 5 = 81 >
        // 79 columns, so a newline and 15 spaces start the next line and the word ends at column
        // 20. The first word of each line gets no leading space because column still equals
        // indent.
        if (column > indent && column + 1 + word.size() > kWidth) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += int(word.size());
    }
    return result;
}

// One row of an option table: name is the left column as typed on the command line, text the
// description that gets wrapped.
struct Option {
    QString name; // "--born YYYY-MM-DD"
    QString text;
};

QString optionTable(const QList<Option> &options)
{
    QString table = QStringLiteral("Options:\n");
    for (const Option &option : options)
        table += QStringLiteral("  %1  %2\n").arg(option.name, -18).arg(wrapped(option.text, 22));
    return table;
}

// The three statuses match kDone, kFileFailed and kRefused, which runCommandLine returns.
const QString kExitStatus = QStringLiteral("Exit status:\n"
                                           "  0  done\n"
                                           "  1  a file could not be read or written\n"
                                           "  2  the input was refused\n");

// A tool is treated as producing a report exactly when it has a saved-reading format; this decides
// the --format and --save lines and the noun used for --output in the help.
bool makesReport(ToolId tool)
{
    return savedReadingFormat(tool).has_value();
}

QString fruitNames()
{
    QStringList names;
    for (const fruit::FruitProfile &profile : fruit::fruitProfiles())
        names << QString::fromUtf8(profile.name);
    return names.join(QStringLiteral(", "));
}

// What "orbelle read TOOL" wants, in the order the tool's window asks for it.
QString toolSynopsis(ToolId tool)
{
    // Dereferences the descriptor's input profile, so every tool passed here must have one.
    const InputProfile &profile = *headlessTool(tool).input;
    QStringList words;
    if (profile.hasDateLists)
        words << QStringLiteral("--born YYYY-MM-DD");
    // Three name boxes mean separate first, middle and last options; any other count is shown as a
    // single --name, as readCommand also treats it.
    if (profile.nameBoxCount == 3)
        words << QStringLiteral("--first F [--middle M] --last L");
    else
        words << QStringLiteral("--name NAME");
    if (tool == ToolId::Fruit)
        words << QStringLiteral("--fruit FRUIT");
    if (makesReport(tool))
        words << QStringLiteral("[--format FORMAT]");
    words << QStringLiteral("[--output FILE]");
    if (makesReport(tool))
        words << QStringLiteral("[--save FILE]");
    return words.join(QLatin1Char(' '));
}

QList<Option> toolOptions(ToolId tool)
{
    const InputProfile &profile = *headlessTool(tool).input;
    // A profile with a keystroke message filters typed names, so its help promises capitals;
    // without one the name is taken as typed.
    const QString letters = profile.keystrokeMessage
                                ? QStringLiteral("letters only, written in capitals")
                                : QStringLiteral("any name, as typed");
    QList<Option> options;
    if (profile.hasDateLists)
        options << Option{QStringLiteral("--born YYYY-MM-DD"),
                          QStringLiteral("The date of birth, in the years %1 to %2.")
                              .arg(profile.firstYear)
                              .arg(profile.lastYear)};
    if (profile.nameBoxCount == 3) {
        options << Option{QStringLiteral("--first F"),
                          QStringLiteral("The first name: %1.").arg(letters)}
                << Option{QStringLiteral("--middle M"),
                          QStringLiteral("The middle name, which may be left out.")}
                << Option{QStringLiteral("--last L"), QStringLiteral("The last name.")};
    } else {
        options << Option{QStringLiteral("--name NAME"),
                          QStringLiteral("The name: %1.").arg(letters)};
    }
    if (tool == ToolId::Fruit)
        options << Option{
            QStringLiteral("--fruit FRUIT"),
            QStringLiteral("The fruit picked: 0 to 11 or its name, one of %1.").arg(fruitNames())};
    const QString what = makesReport(tool) ? QStringLiteral("report") : QStringLiteral("reading");
    if (makesReport(tool))
        options << Option{QStringLiteral("--format FORMAT"),
                          QStringLiteral("text (the default), html or pdf.")};
    options << Option{QStringLiteral("--output FILE"),
                      QStringLiteral("Write the %1 to FILE instead of standard output.").arg(what)};
    if (const std::optional<SavedReadingFormat> format = savedReadingFormat(tool))
        options << Option{QStringLiteral("--save FILE"),
                          QStringLiteral("Also save the reading to FILE, a name ending in .%1.")
                              .arg(QLatin1String(format->extension))};
    options << Option{QStringLiteral("-h, --help"), QStringLiteral("Show this help.")};
    return options;
}

QString toolHelp(ToolId tool)
{
    const HeadlessTool &descriptor = headlessTool(tool);
    const QString makes =
        makesReport(tool)
            ? QStringLiteral("Writes the report, as the report window shows it.")
            : QStringLiteral("Writes the reading as text, with the captions of its window.");
    const QString about =
        QStringLiteral("%1: %2. %3")
            .arg(QLatin1String(descriptor.caption), QLatin1String(toolSummary(tool)), makes);
    // Layout: usage line, blank line, caption and summary wrapped from column 0, blank line, the
    // option table and, after one more blank line, the exit statuses.
    return QStringLiteral("Usage: orbelle read %1 %2\n\n%3\n\n%4\n%5")
        .arg(QLatin1String(descriptor.commandWord), toolSynopsis(tool), wrapped(about, 0),
             optionTable(toolOptions(tool)), kExitStatus);
}

QString readHelp()
{
    QString tools;
    for (ToolId tool : kHelpOrder) {
        const HeadlessTool &descriptor = headlessTool(tool);
        const QString about = QStringLiteral("%1: %2.").arg(QLatin1String(descriptor.caption),
                                                            QLatin1String(toolSummary(tool)));
        const QString synopsis =
            QStringLiteral("orbelle read %1 %2")
                .arg(QLatin1String(descriptor.commandWord), toolSynopsis(tool));
        // Each tool takes two lines: the command word padded to 11 columns between two-space
        // margins puts the summary at column 15, and 11 spaces with the same margins start the
        // synopsis there too, matching the indent of 15 given to wrapped.
        tools += QStringLiteral("  %1  %2\n  %3  %4\n")
                     .arg(QLatin1String(descriptor.commandWord), -11)
                     .arg(wrapped(about, 15), QString(11, QLatin1Char(' ')), wrapped(synopsis, 15));
    }
    // A fixed table covering all tools at once, written out by hand rather than derived from the
    // input profiles as a single tool's options are.
    const QList<Option> options{
        {QStringLiteral("--born YYYY-MM-DD"),
         QStringLiteral("The date of birth (every tool but fruit).")},
        {QStringLiteral("--name NAME"), QStringLiteral("The name (every tool but food).")},
        {QStringLiteral("--first F"), QStringLiteral("food: the first name.")},
        {QStringLiteral("--middle M"), QStringLiteral("food: the middle name, if any.")},
        {QStringLiteral("--last L"), QStringLiteral("food: the last name.")},
        {QStringLiteral("--fruit FRUIT"), QStringLiteral("fruit: 0 to 11 or the fruit's name.")},
        {QStringLiteral("--format FORMAT"),
         QStringLiteral("text (the default), html or pdf, for the tools with a report.")},
        {QStringLiteral("--output FILE"),
         QStringLiteral("Write to FILE instead of standard output.")},
        {QStringLiteral("--save FILE"),
         QStringLiteral("Also save the reading, for the tools with a report.")},
        {QStringLiteral("-h, --help"),
         QStringLiteral("Show this help; \"orbelle read TOOL --help\" shows one tool's.")},
    };
    return QStringLiteral("Usage: orbelle read TOOL OPTIONS\n\n"
                          "Makes a tool's reading without windows. The input is checked as the "
                          "tool's\ninput window checks it; a refusal prints the window's message."
                          "\n\nTools:\n%1\n%2\n%3")
        .arg(tools, optionTable(options), kExitStatus);
}

QString openHelp()
{
    QStringList kinds;
    for (ToolId tool : kHelpOrder) {
        // Only tools with a saved-reading format are listed, in kHelpOrder, each as its extension
        // followed by its caption.
        if (const std::optional<SavedReadingFormat> format = savedReadingFormat(tool))
            kinds << QStringLiteral(".%1 %2").arg(QLatin1String(format->extension),
                                                  QLatin1String(headlessTool(tool).caption));
    }
    const QList<Option> options{
        {QStringLiteral("--format FORMAT"), QStringLiteral("text (the default), html or pdf.")},
        {QStringLiteral("--output FILE"),
         QStringLiteral("Write the report to FILE instead of standard output.")},
        {QStringLiteral("-h, --help"), QStringLiteral("Show this help.")},
    };
    const QString about = QStringLiteral("Makes the report of a saved reading again. The "
                                         "file's extension, in lower case, picks the tool: %1.")
                              .arg(kinds.join(QStringLiteral(", ")));
    return QStringLiteral("Usage: orbelle open FILE [--format FORMAT] [--output FILE]\n\n%1\n\n"
                          "%2\n%3")
        .arg(wrapped(about, 0), optionTable(options), kExitStatus);
}

} // namespace

// Walks the arguments after the program name, collecting non-option words and noting any -h or
// --help. A value option written without "=" skips the next argument, so "read --name -h health"
// finds no help flag and returns nothing, while "read health --help" gives the health tool's help.
// A lone "-" counts as a word.
std::optional<QString> commandHelp(const QStringList &arguments)
{
    QStringList words;
    bool help = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            words << argument;
            continue;
        }
        // "--born=..." carries its value; a single dash reads like two.
        QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool valueAttached = option.contains(QLatin1Char('='));
        option = option.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1String("help") || option == QLatin1String("h"))
            help = true;
        else if (!valueAttached && takesValue(option))
            ++i;
    }
    // No help is given without a command word, nor for a first word other than open or read;
    // "orbelle --help" therefore returns nothing here.
    if (!help || words.isEmpty())
        return std::nullopt;
    if (words.first() == QLatin1String("open"))
        return openHelp();
    if (words.first() != QLatin1String("read"))
        return std::nullopt;
    // Only the second word is tried as a tool; an unknown or missing one falls back to the general
    // read help.
    if (words.size() >= 2) {
        if (const std::optional<ToolId> tool = toolFromCommandWord(words.at(1)))
            return toolHelp(*tool);
    }
    return readHelp();
}

} // namespace orbelle
