#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <Qt>

class QMainWindow;

namespace orbelle {

// The flags of a window that stays above the window that owns it (a tool
// window above the launcher, a report above its reading). X11 window managers
// learn the owner from WM_TRANSIENT_FOR, which Qt writes for dialog-type
// windows only.
inline constexpr Qt::WindowFlags kOwnedWindow = Qt::Dialog;

// The part of the window's screen that windows may use (no panels or docks).
QRect availableArea(const QWidget *window);

// The frame the window manager puts around the window. Before the window is
// decorated its own frame is not known yet; the frame of a decorated window
// of the suite (the launcher) stands in for it then.
QMargins frameMarginsOf(const QWidget *window, const QWidget *decorated = nullptr);

// Where the frame's top left corner goes for a frame of that size to stand at
// the top centre of the area.
QPoint topCentre(const QRect &available, const QSize &frameSize);

// Places the window by its frame, title bar included, at the top centre of
// its screen, and places it again once the window manager has told the frame,
// so that nothing that ran before can leave the title bar off the screen.
void placeAtTopCentre(QWidget *window);

// The same for a window that opens over another one (About, a message box).
void placeCentredOver(QWidget *window, const QWidget *over);

// Fixes the height of a window's content, whose width is fixed, to what its
// wrapped texts need at that width; run again once the texts are in.
void fitHeightToContent(QWidget *content);

// A window's content whose size, once fixed both ways (fitHeightToContent),
// is also its size hint. The window's natural size and a scroll area around
// the content then come from that size, instead of laying out every wrapped
// text again at the width the layouts would prefer, which the fixed width
// overrules anyway.
class FittedContent : public QWidget
{
public:
    using QWidget::QWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    bool isFixed() const;
};

// Gives an input or reading window its natural size, fixed, as a dialog's.
// When the screen is smaller the content scrolls inside the largest window
// that fits, so every control stays reachable.
void fixToNaturalSize(QMainWindow *window, const QRect &available, const QMargins &frame);

} // namespace orbelle
