#pragma once

#include <QList>

class QWidget;

namespace orbelle {

// A panel that opens over controls of its own window: while it shows, the
// controls it covers are hidden too, so neither Tab nor a screen reader finds
// them behind it; they come back as it closes.
void hideWhileCovered(QWidget *cover, const QList<QWidget *> &covered);

} // namespace orbelle
