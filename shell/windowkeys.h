#pragma once

class QWidget;

namespace orbelle {

// Enter presses the button that has the focus, as it does in a dialog.
void letEnterPressFocusedButton(QWidget *window);

// Escape closes the window, as it closes a dialog.
void letEscapeClose(QWidget *window);

// Where two shown controls of the window carry the same access key, the key
// acts instead of only moving the focus between them: a menu title before a
// button, and of two buttons the one in front (inside the frame that lies
// over the other).
void letSharedAccessKeysAct(QWidget *window);

} // namespace orbelle
