#pragma once

#include "birthentrypanel.h"
#include "core/birthdata.h"
#include "toolrow.h"
#include "toolwindow.h"
#include "toolwindowregistry.h"

#include <QColor>

class QPushButton;

#include <utility>

namespace orbelle {

// What every input window shares: the entry panel configured from the tool's
// row of the input table, the checks of the reading button, and Open.
class InputWindow : public ToolWindow
{
    Q_OBJECT

public:
    // The window is named after the row's input form.
    InputWindow(ToolContext &context, const ToolRow &tool, const QString &title,
                const QColor &captionColour, const EntryCaptions &captions = {});

    BirthEntryPanel *entry() const { return m_entry; }

    // The reading button: checks the entries, then makes the tool's reading.
    void requestReading();

    // The Open button of the report tools: a saved reading fills the entries,
    // then the reading button runs.
    void openSavedReading();

protected:
    virtual void makeReading() = 0;

    // The reading button, named from the tool's input table: the window's
    // default button, asking for the reading.
    QPushButton *makeReadingButton(const QString &caption, QWidget *parent);

    // The tool's reading window, made on first use; it is deleted when it
    // closes (Exit or its close box) and when the launcher closes the tool,
    // and kept, hidden, while Back shows this window again.
    template <class Reading, class... Extra>
    Reading *readingWindow(const QString &formName, Extra &&...extra)
    {
        return context().windows.window<Reading>(
            formName, [&] { return new Reading(context(), std::forward<Extra>(extra)..., this); });
    }
    template <class Reading> Reading *readingWindow()
    {
        return readingWindow<Reading>(QLatin1String(Reading::kFormName));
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

    const ToolRow &m_tool;
    BirthEntryPanel *m_entry;
};

// Shows a tool's input window, made on first use: what a tool row's open does.
template <class Window> void openInputWindow(ToolContext &context)
{
    context.windows.window<Window>([&] { return new Window(context); })->present();
}

} // namespace orbelle
