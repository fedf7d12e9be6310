#include "windowplacement.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace orbelle {

namespace {

// A typical title bar and border, for a window nobody has decorated yet.
constexpr QMargins kTypicalFrame{4, 28, 4, 4};

QMargins knownFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// Places a window again whenever the frame around it changes, which is when
// the window manager decorates it. Once the frame is known it stays put, so a
// window the user moved is never moved back.
class FramePlacer : public QObject
{
public:
    FramePlacer(QWidget *window, std::function<QPoint(const QSize &)> place)
        : QObject(window), m_window(window), m_place(std::move(place))
    {
        window->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show) &&
            knownFrame(m_window) != m_placedWith)
            apply();
        return false;
    }

private:
    void apply()
    {
        m_placedWith = knownFrame(m_window);
        const QMargins frame = m_placedWith.isNull() ? QMargins() : m_placedWith;
        const QSize frameSize = m_window->size().grownBy(frame);
        m_window->move(m_place(frameSize));
    }

    QWidget *m_window;
    std::function<QPoint(const QSize &)> m_place;
    QMargins m_placedWith{-1, -1, -1, -1};
};

void replacePlacer(QWidget *window, std::function<QPoint(const QSize &)> place)
{
    // One placer a window: the newest place wins.
    const QObjectList children = window->children();
    for (QObject *child : children)
        delete dynamic_cast<FramePlacer *>(child);
    new FramePlacer(window, std::move(place));
}

} // namespace

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins frameMarginsOf(const QWidget *window, const QWidget *decorated)
{
    if (window && window->isVisible() && !knownFrame(window).isNull())
        return knownFrame(window);
    // Without a window manager even a shown window has no frame at all.
    if (decorated && decorated->isVisible())
        return knownFrame(decorated);
    return kTypicalFrame;
}

QPoint topCentre(const QRect &available, const QSize &frameSize)
{
    const int x = available.x() + std::max(0, (available.width() - frameSize.width()) / 2);
    return {x, available.y()};
}

void placeAtTopCentre(QWidget *window)
{
    const QPointer<QWidget> target(window);
    replacePlacer(window, [target](const QSize &frameSize) {
        return topCentre(availableArea(target), frameSize);
    });
}

void placeCentredOver(QWidget *window, const QWidget *over)
{
    const QPointer<const QWidget> anchor(over);
    const QPointer<QWidget> target(window);
    replacePlacer(window, [anchor, target](const QSize &frameSize) {
        const QRect area = availableArea(target);
        const QRect under = anchor ? anchor->frameGeometry() : area;
        QPoint corner = under.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
        // Keep the whole frame on the screen, the title bar above all.
        corner.setX(std::clamp(corner.x(), area.left(),
                               std::max(area.left(), area.right() + 1 - frameSize.width())));
        corner.setY(std::clamp(corner.y(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - frameSize.height())));
        return corner;
    });
}

void fitHeightToContent(QWidget *content)
{
    // Layouts and their items keep the heights they worked out for the old
    // texts; new texts deep inside do not reach the outer ones, so every one
    // works them out again.
    const QList<QWidget *> widgets = content->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->updateGeometry();
    const QList<QLayout *> layouts = content->findChildren<QLayout *>();
    for (QLayout *layout : layouts)
        layout->invalidate();
    content->setMinimumHeight(0);
    content->setMaximumHeight(QWIDGETSIZE_MAX);
    const int needed = content->heightForWidth(content->width());
    content->setFixedHeight(needed > 0 ? needed : content->sizeHint().height());
}

bool FittedContent::isFixed() const
{
    return minimumSize() == maximumSize();
}

QSize FittedContent::sizeHint() const
{
    return isFixed() ? minimumSize() : QWidget::sizeHint();
}

QSize FittedContent::minimumSizeHint() const
{
    return isFixed() ? minimumSize() : QWidget::minimumSizeHint();
}

int FittedContent::heightForWidth(int width) const
{
    return isFixed() ? minimumHeight() : QWidget::heightForWidth(width);
}

void fixToNaturalSize(QMainWindow *window, const QRect &available, const QMargins &frame)
{
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize natural = window->sizeHint();
    const QSize room = available.size().shrunkBy(frame);
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        window->setFixedSize(natural);
        return;
    }
    // Too large for this screen: the content keeps its natural size and scrolls.
    if (!qobject_cast<QScrollArea *>(window->centralWidget())) {
        QWidget *content = window->takeCentralWidget();
        // A side the window fixed stays as fixed; a free one keeps its natural length.
        const QSize hint = content->sizeHint().expandedTo(content->minimumSize());
        const QSize fixed = content->maximumSize();
        content->setMinimumSize(
            content->minimumWidth() == fixed.width() ? fixed.width() : hint.width(),
            content->minimumHeight() == fixed.height() ? fixed.height() : hint.height());
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("scrollWindowContent"));
        scroll->setFrameShape(QFrame::NoFrame);
        // Tab goes to the controls, which the area scrolls into view, not to
        // the area as a whole.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        scroll->setWidget(content);
        window->setCentralWidget(scroll);
    }
    // Room for the scroll bar across the side that does not fit.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = natural;
    if (natural.height() > room.height())
        size.rwidth() += bar;
    if (natural.width() > room.width())
        size.rheight() += bar;
    window->setFixedSize(size.boundedTo(room));
}

} // namespace orbelle
