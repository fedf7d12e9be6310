/*
 * Hides the given controls while a cover widget shows and brings them back once the cover itself
 * is hidden. hideWhileCovered creates a CoverWatch, parented to the cover so it is deleted with
 * it, that filters only the cover's Show and Hide events.
 */
#include "coveredcontrols.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace orbelle {

namespace {

class CoverWatch : public QObject
{
public:
    CoverWatch(QWidget *cover, const QList<QWidget *> &covered) : QObject(cover), m_cover(cover)
    {
        for (QWidget *w : covered)
            m_covered << QPointer<QWidget>(w);
        cover->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_cover)
            return false;
        if (event->type() == QEvent::Show) {
            for (const QPointer<QWidget> &w : std::as_const(m_covered)) {
                // Only controls showing at that moment are hidden and recorded. A control already
                // hidden for another reason therefore stays hidden when the cover closes. QPointer
                // skips any control deleted meanwhile.
                if (w && !w->isHidden()) {
                    w->hide();
                    m_hidden << w;
                }
            }
        } else if (event->type() == QEvent::Hide && m_cover->isHidden()) {
            // Closed, not merely on a page turned away from.
            for (const QPointer<QWidget> &w : std::as_const(m_hidden)) {
                if (w)
                    w->show();
            }
            m_hidden.clear();
        }
        return false;
    }

private:
    QWidget *m_cover;
    QList<QPointer<QWidget>> m_covered;
    QList<QPointer<QWidget>> m_hidden;
};

} // namespace

void hideWhileCovered(QWidget *cover, const QList<QWidget *> &covered)
{
    new CoverWatch(cover, covered);
}

} // namespace orbelle
