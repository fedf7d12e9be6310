#pragma once

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QLineEdit;

namespace orbelle {

class Platform;

// The keystroke filter of a name box: letters go in as capitals, Backspace,
// Enter and Space pass, any other character is refused with the tool's
// message. Keys that type nothing (arrows, Tab, Home, Delete...) and
// shortcuts are not characters and pass untouched. Text from an input method,
// a paste (keys, context menu, middle button) and a drop are held to the same
// rule: one refused character refuses the whole text.
class NameBoxFilter : public QObject
{
    Q_OBJECT

public:
    NameBoxFilter(QLineEdit *box, Platform &platform, QString refusalMessage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterComposedText(const QInputMethodEvent *event);
    // Puts text that did not come from a key into the box, as typing it would.
    void offer(const QString &text);
    void pasteFrom(int clipboardMode);
    bool showContextMenu(const QPoint &globalPos);

    QLineEdit *m_box;
    Platform &m_platform;
    QString m_refusalMessage;
};

} // namespace orbelle
