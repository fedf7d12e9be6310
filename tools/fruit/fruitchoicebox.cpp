#include "fruitchoicebox.h"

#include "content.h"
#include "fruitstyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orbelle::fruit {

FruitChoiceBox::FruitChoiceBox(int fruit, QWidget *parent)
    : PictureBox(QStringLiteral("picSmallFruit_%1").arg(fruit).toLatin1().constData(), parent),
      m_fruit(fruit)
{
    const QString name = QString::fromUtf8(fruitProfiles()[std::size_t(fruit)].name);
    setPicture(fruitPicturePath(fruit + 1), name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void FruitChoiceBox::paintEvent(QPaintEvent *event)
{
    {
        // A pale tile, so the drawings read the same on the dark window.
        QPainter tile(this);
        tile.setRenderHint(QPainter::Antialiasing);
        tile.setPen(Qt::NoPen);
        tile.setBrush(style::kTile);
        tile.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
    PictureBox::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter ring(this);
    ring.setRenderHint(QPainter::Antialiasing);
    ring.setPen(QPen(style::kFocus, 3));
    ring.setBrush(Qt::NoBrush);
    ring.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
}

void FruitChoiceBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void FruitChoiceBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit chosen(m_fruit);
}

void FruitChoiceBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit chosen(m_fruit);
        event->accept();
        return;
    default:
        PictureBox::keyPressEvent(event);
    }
}

void FruitChoiceBox::focusInEvent(QFocusEvent *event)
{
    PictureBox::focusInEvent(event);
    update();
}

void FruitChoiceBox::focusOutEvent(QFocusEvent *event)
{
    PictureBox::focusOutEvent(event);
    update();
}

} // namespace orbelle::fruit
