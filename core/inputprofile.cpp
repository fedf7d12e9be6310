#include "inputprofile.h"

#include "datecheck.h"
#include "savedreadingfile.h"

namespace orbelle {

std::optional<InputRefusal> checkBirthInput(const InputProfile &profile, const BirthInput &input)
{
    for (int i = 0; i < profile.nameBoxCount; ++i) {
        const NameBoxRule &box = profile.nameBoxes[static_cast<std::size_t>(i)];
        if (!box.emptyMessage)
            continue;
        QString name = i < input.names.size() ? input.names.at(i) : QString();
        if (profile.trimNameBeforeTest)
            name = name.trimmed();
        if (name.isEmpty())
            return InputRefusal{QString::fromLatin1(box.emptyMessage), profile.nameMessageIcon, i};
    }
    // Pasted text passes no key filter; a line end or a reordering mark in a
    // name would forge or disguise a line of the reading and its report.
    for (int i = 0; i < profile.nameBoxCount && i < input.names.size(); ++i) {
        if (holdsControlCharacter(input.names.at(i)))
            return InputRefusal{QStringLiteral("A name may not hold control characters."),
                                MessageIcon::Information, i};
    }
    if (!profile.hasDateLists)
        return std::nullopt;
    if (std::optional<QString> refusal = dateRefusal(input.day, input.month, input.year))
        return InputRefusal{*refusal, MessageIcon::Information, -1};
    return std::nullopt;
}

BirthData birthDataOf(const BirthInput &input)
{
    return BirthData{input.names.value(0).trimmed(), input.year,
                     monthNames().value(input.month - 1), input.day};
}

} // namespace orbelle
