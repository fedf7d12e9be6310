// The entry of orbelle-print.so, which the windows load on their first print.
#include "qtplatformprint.h"

extern "C" Q_DECL_EXPORT bool orbelle_print(QWidget *parent, const orbelle::PrintJob &job)
{
    return orbelle::printOnPrinter(parent, job);
}

// The entry's type is the one its callers cast it to.
static_assert(std::is_same_v<decltype(&orbelle_print), orbelle::PrintEntry>);
