#include "fonts.h"

#include <QFontDatabase>
#include <QWidget>

namespace orbelle {

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    // Asking for a family that is not installed makes every font lookup search
    // for fallbacks, so Verdana is named only where it exists. The installed
    // families are listed anyway; hasFamily would add a pass of fontconfig's
    // substitution rules over the name.
    static const QStringList families =
        QFontDatabase::families().contains(QStringLiteral("Verdana"), Qt::CaseInsensitive)
            ? QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}
            : QStringList{QStringLiteral("DejaVu Sans")};
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void paintWidget(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paintButtonFace(QWidget *button, const QColor &face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
}

} // namespace orbelle
