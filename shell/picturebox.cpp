#include "picturebox.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace orbelle {

PictureBox::PictureBox(const char *objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const QString &resourcePath, const QString &accessibleName)
{
    setAccessibleName(accessibleName);
    if (resourcePath == m_path)
        return;
    m_path = resourcePath;
    m_rendered = QPixmap();
    update();
}

QSize PictureBox::sizeHint() const
{
    return {96, 96};
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_path.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    // Every reading window shows its pictures anew, mostly at the sizes of
    // the last one: what was drawn once at that size is drawn again.
    const QString key = QStringLiteral("orbelle-picture:%1:%2x%3@%4")
                            .arg(m_path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio);
    if (m_rendered.size() != pixels && !QPixmapCache::find(key, &m_rendered)) {
        // Read through Qt's SVG image plugin, so the SVG module is loaded
        // when a picture is first shown rather than with the program.
        QImageReader reader(m_path);
        if (!reader.canRead() || !reader.size().isValid())
            return;
        QSize target = reader.size();
        target.scale(pixels, Qt::KeepAspectRatio);
        reader.setScaledSize(target);
        const QImage picture = reader.read();
        if (picture.isNull())
            return;
        m_rendered = QPixmap(pixels);
        m_rendered.fill(Qt::transparent);
        QPainter onto(&m_rendered);
        onto.drawImage(
            QPoint((pixels.width() - target.width()) / 2, (pixels.height() - target.height()) / 2),
            picture);
        onto.end();
        m_rendered.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, m_rendered);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_rendered);
}

QString signPicturePath(int signNumber)
{
    static constexpr std::array<const char *, 12> kFiles{
        "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
        "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces",
    };
    if (signNumber < 1 || signNumber > 12)
        return {};
    return QStringLiteral(":/orbelle/pictures/signs/%1.svg")
        .arg(QLatin1String(kFiles[std::size_t(signNumber - 1)]));
}

} // namespace orbelle
