/*
 * Implements what every input window shares. The reading button, Enter in a name box or a closed
 * date list, and the File menu entry all go through requestReading. requestReading runs
 * checkBirthInput and calls the subclass's makeReading only when nothing is refused. A refusal
 * shows its message and may return focus to a name box. openSavedReading reads a chosen file in
 * the tool's saved format, fills the entries from it, and asks for the reading in the same way.
 */
#include "inputwindow.h"

#include "banners.h"
#include "birthentrypanel.h"
#include "controls.h"
#include "core/datecheck.h"
#include "core/savedreadingfile.h"
#include "launcherpanel.h"
#include "linklabel.h"
#include "platform.h"
#include "updatereminder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle {

InputWindow::InputWindow(ToolContext &context, const ToolRow &tool, const QString &title,
                         const QColor &captionColour, const EntryCaptions &captions)
    : ToolWindow(context, QLatin1String(tool.inputForm), title), m_tool(tool),
      m_entry(new BirthEntryPanel(*tool.input, context.platform, captionColour, captions, this))
{
    // Enter in a name box asks for the reading, as the reading button does.
    for (int i = 0; i < m_entry->profile().nameBoxCount; ++i)
        connect(m_entry->nameBox(i), &QLineEdit::returnPressed, this, &InputWindow::requestReading);
    // ... and so does Enter in a date list whose drop-down is closed.
    for (QComboBox *list : {m_entry->dayList(), m_entry->monthList(), m_entry->yearList()}) {
        if (list)
            list->installEventFilter(this);
    }
}

bool InputWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on a combo box are caught. Return or Enter alone, or with just the keypad
    // flag that keypad Enter carries, asks for the reading. The press is consumed so the list does
    // not act on it itself.
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox *>(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            requestReading();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void InputWindow::onFirstShow()
{
    if (m_entry->profile().remindOnLoad)
        // Asked before this window is placed or shown, so the question stands
        // over the launcher, which is already on screen.
        runUpdateReminder(platform(), context().owner);
}

QPushButton *InputWindow::makeReadingButton(const QString &caption, QWidget *parent)
{
    QPushButton *button = makeButton(m_tool.input->readingButton, caption, parent);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &InputWindow::requestReading);
    return button;
}

void InputWindow::layOutColumn(const Column &column)
{
    QWidget *central = column.central;
    QPushButton *next = makeReadingButton(column.buttonCaption, central);
    QPushButton *exit = makeButton("cmdExit", QStringLiteral("E&xit"), central);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(exit);
    buttons->addStretch();

    // Both brand banners wrap, so the fixed width set below bounds their lines. The fixed height
    // then captures their wrapped height.
    const ToolBanners banners = makeToolBanners(platform(), central, column.caption, column.link);
    banners.coBrand->setWordWrap(true);
    banners.fullBrand->setWordWrap(true);

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(column.invitation);
    layout->addWidget(column.details);
    layout->addLayout(buttons);
    layout->addSpacing(4);
    layout->addWidget(banners.forum);
    layout->addWidget(banners.coBrand);
    layout->addWidget(banners.fullBrand);
    central->setFixedWidth(column.width);
    // Wrapped text makes the natural height depend on the width; fixing it keeps the
    // window from being sized shorter than its contents.
    central->setFixedHeight(central->heightForWidth(central->width()));

    QMenu *file = addFileMenu();
    // The menu and its menu action share the name "nuFile". The Make Money entry goes last in the
    // Help menu, and the update entry takes "&Check" as its access key.
    file->setObjectName(QStringLiteral("nuFile"));
    file->menuAction()->setObjectName(QStringLiteral("nuFile"));
    connect(addMenuAction(file, QStringLiteral("mnuNext"), column.menuCaption), &QAction::triggered,
            this, &InputWindow::requestReading);
    finishMenus(file, UpdateCaption::KeyOnCheck, QStringLiteral("mnumakemoney"),
                {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2")},
                MakeMoneyPlace::HelpMenu);
}

bool InputWindow::validate()
{
    const std::optional<InputRefusal> refusal =
        checkBirthInput(m_entry->profile(), m_entry->input());
    // An empty optional means every entry passed the checks.
    if (!refusal)
        return true;
    platform().showMessage(this, refusal->icon, refusal->message);
    // A negative index means the refusal concerns no name box, so focus stays where it was.
    if (refusal->focusNameBox >= 0)
        m_entry->nameBox(refusal->focusNameBox)->setFocus(Qt::OtherFocusReason);
    return false;
}

void InputWindow::requestReading()
{
    if (validate())
        makeReading();
}

void InputWindow::showInstead(ToolWindow *reading)
{
    handOverTo(reading, Leaving::Hide);
}

BirthData InputWindow::birthData() const
{
    return birthDataOf(m_entry->input());
}

void InputWindow::refuseFile()
{
    platform().showMessage(this, MessageIcon::Critical, QString::fromLatin1(kCheckTheFileMessage));
}

void InputWindow::openSavedReading()
{
    const std::optional<SavedReadingFormat> &format = m_tool.savedFormat;
    if (!format)
        return;
    const QString path = platform().openFileName(this, {QString::fromLatin1(kOpenDialogTitle),
                                                        dialogFilter(format->openFilter),
                                                        QString::fromLatin1(format->extension)});
    // An empty path is taken as a cancelled dialog, and the open ends quietly.
    if (path.isEmpty())
        return;
    // The extension is checked first, so a file of the wrong kind is refused before this code
    // reads it.
    if (!hasExtension(path, *format)) {
        refuseFile();
        return;
    }
    // A file that is not a saved reading changes nothing: stale entries must
    // never pass for the file's reading.
    const std::optional<QStringList> lines = readSavedReadingLines(path, nullptr);
    if (!lines) {
        refuseFile();
        return;
    }
    const InputProfile &profile = m_entry->profile();
    // The lines are interpreted with the tool's layout and its profile's first and last years. An
    // empty result refuses the file and leaves the entries as they were.
    const std::optional<SavedReading> reading =
        interpretSavedLines(*lines, format->layout, profile.firstYear, profile.lastYear);
    if (!reading) {
        refuseFile();
        return;
    }
    // The entries are filled only after every check has passed. The reading then goes through the
    // same validation as typed entries.
    m_entry->setEntries(*reading);
    requestReading();
}

} // namespace orbelle
