#pragma once

#include <QString>

namespace orbelle {

// The most characters a name box holds; every name the suite writes or
// accepts from a file fits in one, so a saved reading can always be opened.
inline constexpr int kNameMaxLength = 40;

// The person of the last reading made by a tool with a report window.
struct BirthData {
    QString name; // trimmed
    int year = 0;
    QString monthName; // "January" ... "December"
    int day = 0;

    bool operator==(const BirthData &o) const
    {
        return name == o.name && year == o.year && monthName == o.monthName && day == o.day;
    }
};

} // namespace orbelle
