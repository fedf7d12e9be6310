#pragma once

#include <QList>

class QWidget;

namespace orbelle {

// The controls of a window that Tab can reach as it stands now, in the order
// the eye reads the window: bands from top to bottom, and within a band the
// columns from left to right, each read the same way. Taken from where the
// layouts put the controls, so a window never lists its order by hand.
QList<QWidget *> readingOrder(QWidget *window);

// Moves the focus to the next (or previous) control of the window in reading
// order, round from the last to the first. False when the window has none.
bool focusInReadingOrder(QWidget *window, bool next);

// The control a window opens on: the first in reading order that is not a
// link, so that Enter never opens a page the user did not choose.
QWidget *firstValue(QWidget *window);

} // namespace orbelle
