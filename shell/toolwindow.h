#pragma once

#include "helpmenu.h"
#include "toolcontext.h"

#include <QMainWindow>

class QMenu;

namespace orbelle {

// Every input and reading window: named after its form, placed at the top
// centre of the screen, deleted when closed.
//
// The life of a tool's windows, written here once:
//   - The launcher opens the input window and hides its option panel.
//   - The reading button hands over to the reading window: the input window
//     hides, keeping its entries for Back.
//   - Back hands over the other way: the reading window closes (and is
//     deleted); the input window shows again with its entries.
//   - Print opens the report modally over the reading window; closing the
//     report returns to the reading window (report/reportwindow.h).
//   - Exit or the close box of an input or reading window closes (and
//     deletes) it and shows the launcher's option panel again.
//   - Choosing a tool in the launcher closes every loaded tool window.
class ToolWindow : public QMainWindow
{
    Q_OBJECT

public:
    ToolWindow(ToolContext &context, const QString &formName, const QString &title,
               QWidget *parent = nullptr);

    // Places the window and shows it; the first call also runs onFirstShow().
    void present();

    // Input and reading windows keep their natural size, fixed as a dialog's;
    // on a screen too small for it their content scrolls.
    void fitToScreen();

protected:
    enum class Leaving {
        Hide,  // stays loaded, as the input window does for Back
        Close, // closes and is deleted, as the reading window does on Back
    };
    // This window leaves and the next window of the same tool takes its
    // place; the launcher's option panel stays hidden throughout.
    void handOverTo(ToolWindow *next, Leaving leaving);

    ToolContext &context() const { return m_context; }
    Platform &platform() const { return m_context.platform; }

    virtual void onFirstShow() {}

    // Menus every tool window shares; the caller adds its own entries first.
    QMenu *addFileMenu();
    QAction *addMenuAction(QMenu *menu, const QString &objectName, const QString &caption);
    // What every tool window's menus end with: File > "E&xit" (mnuExit), the
    // Help menu and the switched-off "Make Money &Online" entry.
    void finishMenus(QMenu *file, UpdateCaption updateCaption, const QString &makeMoneyName,
                     const HelpMenuNames &helpNames = {},
                     MakeMoneyPlace makeMoneyPlace = MakeMoneyPlace::MenuBar);

    void closeEvent(QCloseEvent *event) override;
    // Tab and Backtab follow the order the window is read in.
    bool focusNextPrevChild(bool next) override;

private:
    ToolContext &m_context;
    bool m_shownOnce = false;
    bool m_handingOver = false;
};

} // namespace orbelle
