#pragma once

#include "platform.h"

class QPrintDialog;

namespace orbelle {

// QtPlatform's printing, in a module of its own, orbelle-print.so, beside the
// windows' module: its library is large, and a run that never prints never
// loads it. QtPlatform loads it on the first print.
inline constexpr const char *kPrintModuleName = "orbelle-print.so";
inline constexpr const char *kPrintEntry = "orbelle_print";
using PrintEntry = bool (*)(QWidget *parent, const PrintJob &job);

// Sets the printer dialog up for the job. With a selection, "Selection" is
// chosen and in sight: Qt's own dialog folds the print range away under
// "Options >>", where nothing would say that only the selection will print.
void preparePrintDialog(QPrintDialog &dialog, const PrintJob &job);

// Shows the printer dialog (unless the job says not to) and prints what it
// asks for; false when nothing printed.
bool printOnPrinter(QWidget *parent, const PrintJob &job);

} // namespace orbelle
