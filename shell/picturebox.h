#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace orbelle {

// A picture box showing one of the suite's SVG pictures, scaled to fit and
// centred. The picture is decoded only when the box first paints it, so
// windows that hold many pictures cost nothing until they are seen; what was
// drawn is kept for the next box that shows that picture at that size.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const char *objectName, QWidget *parent = nullptr);

    // resourcePath: for example ":/orbelle/pictures/signs/aries.svg"; an
    // empty path clears the box. The accessible name says what the picture
    // shows to those who cannot see it.
    void setPicture(const QString &resourcePath, const QString &accessibleName);
    QString picture() const { return m_path; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QPixmap m_rendered; // the picture at the box's size and pixel ratio
};

// The picture of a sign, numbered 1 (Aries) to 12 (Pisces).
QString signPicturePath(int signNumber);

} // namespace orbelle
