#pragma once

class QWidget;

namespace orbelle {

// Enter presses the button that has the focus, as it does in a dialog.
void letEnterPressFocusedButton(QWidget *window);

// Escape closes the window, as it closes a dialog.
void letEscapeClose(QWidget *window);

} // namespace orbelle
