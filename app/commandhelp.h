#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orbelle {

// The help of one headless command: "read --help", "read TOOL --help" or
// "open --help". Empty when the arguments (program name first) do not ask
// for help; an unknown tool gets the help of "read".
std::optional<QString> commandHelp(const QStringList &arguments);

} // namespace orbelle
