#pragma once

#include "core/birthdata.h"
#include "core/toolid.h"
#include "toolwindow.h"
#include "toolwindowregistry.h"

#include <QColor>

#include <utility>

namespace orbelle {

class BirthEntryPanel;

// What every input window shares: the entry panel configured from the tool's
// row of the input table, the checks of the reading button, and Open.
class InputWindow : public ToolWindow
{
    Q_OBJECT

public:
    InputWindow(ToolContext &context, ToolId tool, const QString &formName, const QString &title,
                const QColor &captionColour);

    BirthEntryPanel *entry() const { return m_entry; }

    // The reading button: checks the entries, then makes the tool's reading.
    void requestReading();

    // The Open button of the report tools: a saved reading fills the entries,
    // then the reading button runs.
    void openSavedReading();

protected:
    virtual void makeReading() = 0;

    // The tool's reading window, made on first use; it stays loaded (and keeps
    // what it shows) until the launcher closes the tool.
    template <class Reading, class... Extra>
    Reading *readingWindow(const QString &formName, Extra &&...extra)
    {
        return context().windows.window<Reading>(
            formName, [&] { return new Reading(context(), std::forward<Extra>(extra)..., this); });
    }
    // The reading window takes this window's place; this one hides with its
    // entries kept for Back, and the launcher's option panel stays hidden.
    void showInstead(ToolWindow *reading);

    // The plain column Food and Fruit show: the invitation, the details frame,
    // the reading button and Exit side by side, the three banners, all fixed to
    // the width given; and the File menu "nuFile" with the reading and Exit.
    struct Column {
        QWidget *central;
        QWidget *invitation;
        QWidget *details;
        QString buttonCaption; // with its access key
        QString menuCaption;
        QColor caption;
        QColor link;
        int width;
    };
    void layOutColumn(const Column &column);

    // The entries as the record of the reading: trimmed name, year, month name, day.
    BirthData birthData() const;

    void onFirstShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool validate();
    void refuseFile();

    ToolId m_tool;
    BirthEntryPanel *m_entry;
};

} // namespace orbelle
