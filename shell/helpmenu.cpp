/*
 * Builds the Help menu that the suite's windows share: entries that open site pages through the
 * platform, an About entry, and separators whose names the caller picks. The Help menu gets a key
 * filter so that an access key reaches the one enabled entry sharing its letter with switched-off
 * ones. The greyed Make Money entry is added separately, into whichever menu bar or menu the
 * window chooses.
 */
#include "helpmenu.h"

#include "aboutwindow.h"
#include "platform.h"
#include "siteaddresses.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace orbelle {

namespace {

// The lambda holds platform by reference, so the Platform must outlive the menu. Using the menu as
// the connection's context ends the connection when the menu is deleted.
QAction *addPageEntry(QMenu *menu, const QString &name, const QString &caption, SitePage page,
                      Platform &platform)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, menu,
                     [&platform, page] { platform.openUrl(sitePageUrl(page)); });
    return action;
}

void addSeparator(QMenu *menu, const QString &name)
{
    menu->addSeparator()->setObjectName(name);
}

// An access key in an open menu chooses among the entries that can act: a
// switched-off entry sharing the key ("Make Money &Online" beside "&Online
// Help") would otherwise only be highlighted in turn, and nothing would open.
class AccessKeysSkipSwitchedOff : public QObject
{
public:
    explicit AccessKeysSkipSwitchedOff(QMenu *menu) : QObject(menu), m_menu(menu)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_menu || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare letter or digit, with at most Alt or Shift held, counts as an access key
        // here. Every other press goes on to the menu untouched.
        if ((key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier)) != Qt::NoModifier ||
            key->text().size() != 1 || !key->text().at(0).isLetterOrNumber())
            return false;
        // The press becomes Alt plus the upper-cased character, the form QKeySequence::mnemonic
        // gives for an entry's "&" letter. So "o" and "O" both match "&Online Help".
        const QKeySequence pressed(
            QKeyCombination(Qt::AltModifier, Qt::Key(key->text().at(0).toUpper().unicode())));
        QAction *acting = nullptr;
        int sharing = 0;
        const QList<QAction *> actions = m_menu->actions();
        for (QAction *action : actions) {
            if (!action->isVisible() || action->isSeparator() ||
                QKeySequence::mnemonic(action->text()) != pressed)
                continue;
            ++sharing;
            if (action->isEnabled()) {
                if (acting)
                    return false; // two entries that act: the menu's own cycling
                acting = action;
            }
        }
        // When no entry can act, or the letter belongs to a single entry, the menu's own handling
        // is left in charge.
        if (!acting || sharing < 2)
            return false;
        // Making the entry active and sending Return triggers it through the menu's normal path,
        // as if it were chosen with the arrow keys and Enter.
        m_menu->setActiveAction(acting);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(m_menu, &enter);
        return true;
    }

private:
    QMenu *m_menu;
};

} // namespace

QMenu *addHelpMenu(QMenuBar *bar, QWidget *window, Platform &platform, UpdateCaption caption,
                   const HelpMenuNames &names)
{
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    new AccessKeysSkipSwitchedOff(help);
    addPageEntry(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"),
                 SitePage::OnlineHelp, platform);
    addPageEntry(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                 SitePage::Home, platform);
    addSeparator(help, names.firstSeparator);
    addPageEntry(help, QStringLiteral("mnuUpdate"),
                 caption == UpdateCaption::KeyOnUpdate
                     ? QStringLiteral("Check for Software &Update")
                     : QStringLiteral("&Check for Software Update"),
                 SitePage::Download, platform);
    addSeparator(help, names.secondSeparator);
    QAction *about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, window,
                     [window, &platform] { showAboutWindow(window, platform); });
    return help;
}

void addMakeMoneyEntry(QWidget *container, const QString &objectName, Platform &platform)
{
    QAction *action = container->addAction(QStringLiteral("Make Money &Online"));
    action->setObjectName(objectName);
    QObject::connect(action, &QAction::triggered, container,
                     [&platform] { platform.openUrl(sitePageUrl(SitePage::FullBranding)); });
    // Switched off in this edition; shown greyed so the menu bar looks as designed.
    action->setEnabled(false);
}

} // namespace orbelle
