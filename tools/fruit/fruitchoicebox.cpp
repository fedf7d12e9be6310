/*
 * A small clickable fruit tile. The constructor names it picSmallFruit_ followed by its fruit
 * number, loads picture fruit + 1 with the fruit's name, and connects a ClickActivation so that
 * activating the tile emits chosen with its number. paintEvent draws a pale rounded tile and then
 * lets the base class paint the picture over it.
 */
#include "fruitchoicebox.h"

#include "content.h"
#include "fruitstyle.h"
#include "shell/clickactivation.h"

#include <QPainter>

namespace orbelle::fruit {

FruitChoiceBox::FruitChoiceBox(int fruit, QWidget *parent)
    : PictureBox(QStringLiteral("picSmallFruit_%1").arg(fruit).toLatin1().constData(), parent),
      m_fruit(fruit)
{
    const QString name = QString::fromUtf8(fruitProfiles()[std::size_t(fruit)].name);
    // Picture numbers are 1-based while fruit numbers start at 0.
    setPicture(fruitPicturePath(fruit + 1), name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
    connect(new ClickActivation(this, ClickRole::Button), &ClickActivation::activated, this,
            [this] { emit chosen(m_fruit); });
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
}

} // namespace orbelle::fruit
