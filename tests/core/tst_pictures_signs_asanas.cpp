#include "core/sunsign.h"
#include "shell/picturebox.h"
#include "tools/yoga/asanatab.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace orbelle;

namespace {

// What a picture file says about itself, read straight from its XML.
struct SvgFacts {
    QString error; // empty when the file is well-formed
    QString rootName;
    QString width;
    QString height;
    QString viewBox;
    QString title;
    QSet<QString> elements;
    QSet<QString> attributes;
    QSet<QString> colours; // every fill and stroke value other than "none"
    double thinnestStroke = 1e9;
};

SvgFacts readFacts(const QByteArray &svg)
{
    SvgFacts facts;
    QXmlStreamReader xml(svg);
    bool inTitle = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (facts.rootName.isEmpty()) {
                facts.rootName = name;
                facts.width = xml.attributes().value("width").toString();
                facts.height = xml.attributes().value("height").toString();
                facts.viewBox = xml.attributes().value("viewBox").toString();
            }
            facts.elements.insert(name);
            inTitle = name == QLatin1String("title");
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QString key = attribute.qualifiedName().toString();
                const QString value = attribute.value().toString();
                facts.attributes.insert(key);
                if ((key == QLatin1String("fill") || key == QLatin1String("stroke")) &&
                    value != QLatin1String("none"))
                    facts.colours.insert(value.toLower());
                if (key == QLatin1String("stroke-width"))
                    facts.thinnestStroke = std::min(facts.thinnestStroke, value.toDouble());
            }
        } else if (xml.isEndElement()) {
            inTitle = false;
        } else if (xml.isCharacters() && inTitle) {
            facts.title += xml.text();
        }
    }
    if (xml.hasError())
        facts.error = xml.errorString();
    facts.title = facts.title.trimmed();
    return facts;
}

// The suite's picture palette; nothing else may colour a picture.
const QSet<QString> kPalette{
    "#3b2f4a", "#f6ecd6", "#e9cf9e", "#d9704a", "#e8b53a", "#6a9a4b", "#3f6e3a",
    "#3f8f9a", "#d65f7e", "#f2b3c0", "#7d5ba6", "#8a5a3b", "#ffffff",
};

// What Qt's SVG Tiny renderer draws faithfully, with presentation attributes only.
const QSet<QString> kElements{"svg",     "title", "g",    "path",     "circle",
                              "ellipse", "rect",  "line", "polyline", "polygon"};
const QSet<QString> kAttributes{
    "xmlns",
    "width",
    "height",
    "viewBox",
    "d",
    "cx",
    "cy",
    "r",
    "rx",
    "ry",
    "x",
    "y",
    "x1",
    "y1",
    "x2",
    "y2",
    "points",
    "fill",
    "stroke",
    "stroke-width",
    "stroke-linecap",
    "stroke-linejoin",
    "transform",
    "opacity",
};

const char *const kCream = "#f6ecd6";
const char *const kSand = "#e9cf9e";
const char *const kTeal = "#3f8f9a";

QString elementColour(Element element)
{
    switch (element) {
    case Element::Fire:
        return "#d9704a"; // terracotta
    case Element::Earth:
        return "#6a9a4b"; // leaf green
    case Element::Air:
        return "#e8b53a"; // gold
    case Element::Water:
        return "#3f8f9a"; // teal
    }
    return {};
}

struct AsanaPicture {
    const char *file;
    const char *title;
};

// Catalogue order: picture n shows asana n.
constexpr AsanaPicture kAsanaPictures[] = {
    {"01-sarvangasana", "Sarvangasana (Shoulder Stand Pose)"},
    {"02-makarasana", "Makarasana (Crocodile Pose)"},
    {"03-savasana", "Savasana (Corpse Pose)"},
    {"04-halasana", "Halasana (Plough Posture)"},
    {"05-padmasana", "Padmasana (Lotus Pose)"},
    {"06-dhanurasana", "Dhanurasana (Bow Pose)"},
    {"07-bhujangasana", "Bhujangasana (Half- Cobra Pose)"},
    {"08-paschimottasana", "Paschimottasana (Forward Bend Pose)"},
    {"09-yoga-mudra", "Yoga Mudra (Scaling Pose)"},
    {"10-naukasana", "Naukasana (Boat Pose)"},
    {"11-mayurasana", "Mayurasana (Feathered Peacock Pose)"},
    {"12-vajrasana", "Vajrasana (Thunderbolt Pose)"},
    {"13-simhasana", "Simhasana (Lion Pose)"},
    {"14-garudasana", "Garudasana (Eagle Pose)"},
};

QString asanaPath(const AsanaPicture &asana)
{
    return QStringLiteral(":/orbelle/pictures/asanas/%1.svg").arg(asana.file);
}

// The size the Yoga window shows an asana at: its detail panel's picture box.
QSize shownAsanaSize()
{
    yoga::AsanaDetailPanel panel(nullptr);
    const auto *box = panel.findChild<PictureBox *>(QStringLiteral("picYoga"));
    if (!box || box->minimumSize() != box->maximumSize())
        return {};
    return box->minimumSize();
}

// The picture as its picture box paints it, over the given page colour.
template <typename Source> QImage rendered(const Source &svg, QSize size, QColor page)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(page);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Pixels an eye tells apart, not just antialiasing noise.
bool visiblyDifferent(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >
           96;
}

// Ink is what draws a figure: neither the page nor the light ground it stands on.
bool isInk(QRgb overBlack)
{
    return visiblyDifferent(overBlack, qRgb(0, 0, 0)) && qGray(overBlack) < 160;
}

// Of the pixels either figure inks, the share that two pictures show differently;
// the ground they have in common does not make two figures alike.
double differingInkShare(const QImage &a, const QImage &b)
{
    qsizetype inked = 0;
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pixelA = a.pixel(x, y);
            const QRgb pixelB = b.pixel(x, y);
            if (!isInk(pixelA) && !isInk(pixelB))
                continue;
            ++inked;
            differing += visiblyDifferent(pixelA, pixelB);
        }
    }
    return inked ? double(differing) / double(inked) : 0;
}

// The Yoga window's page is black: this is how much of a picture reads as light on it.
double lightShare(const QImage &overBlack)
{
    qsizetype light = 0;
    for (int y = 0; y < overBlack.height(); ++y) {
        for (int x = 0; x < overBlack.width(); ++x)
            light += qGray(overBlack.pixel(x, y)) >= 160;
    }
    return double(light) / double(overBlack.width() * overBlack.height());
}

// How far, in pixels, the figure's colour keeps from the bare page around the
// picture: the nearest such pair, `reach` when none is closer than that, and 0
// when nothing is drawn in that colour, since a missing figure is not seen.
double figureClearance(const QImage &overTransparent, QColor figure, int reach)
{
    auto isFigure = [&](QRgb pixel) {
        return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - figure.red()) +
                                               std::abs(qGreen(pixel) - figure.green()) +
                                               std::abs(qBlue(pixel) - figure.blue()) <
                                           48;
    };
    auto isPage = [&](int x, int y) {
        return !overTransparent.rect().contains(x, y) || qAlpha(overTransparent.pixel(x, y)) < 128;
    };
    double nearest = reach;
    bool drawn = false;
    for (int y = 0; y < overTransparent.height(); ++y) {
        for (int x = 0; x < overTransparent.width(); ++x) {
            if (!isFigure(overTransparent.pixel(x, y)))
                continue;
            drawn = true;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const double distance = std::hypot(dx, dy);
                    if (distance < nearest && isPage(x + dx, y + dy))
                        nearest = distance;
                }
            }
        }
    }
    return drawn ? nearest : 0;
}

// At least this share of the pixels two figures ink must differ: a figure
// moved a little, or one arm redrawn, is still the same picture at a glance.
constexpr double kLeastInkDifference = 1.0 / 3;
// On black, a quarter of a picture must read as light.
constexpr double kLeastLightShare = 0.25;
// Between the figure and the black page lies a light band as wide as half the
// house line at least, beyond the figure's own dark outline.
constexpr double kLeastClearanceInLines = 1.5;
constexpr double kHouseLine = 3; // stroke width, in the 120-unit picture

// A stand-in figure for checking the checks: limbs drawn the house way,
// moved right by `shift` units, on the light disc or straight on the page.
QByteArray standInFigure(bool backed, int shift = 0)
{
    const QString limbs = QStringLiteral("M%1,80 L%2,80 M%3,80 L%3,30")
                              .arg(30 + shift)
                              .arg(90 + shift)
                              .arg(60 + shift);
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 120'>");
    if (backed)
        svg += QStringLiteral("<circle cx='60' cy='60' r='54' fill='#f6ecd6' stroke='#3b2f4a' "
                              "stroke-width='3'/>");
    for (const char *stroke :
         {"stroke='#3b2f4a' stroke-width='16'", "stroke='#3f8f9a' stroke-width='10'"})
        svg += QStringLiteral("<path d='%1' fill='none' %2 stroke-linecap='round'/>")
                   .arg(limbs, QLatin1String(stroke));
    return (svg + QStringLiteral("</svg>")).toUtf8();
}

struct StandingOut {
    double lightShare;
    double clearanceInLines;
};

StandingOut standingOut(const QByteArray &svg, QSize shown)
{
    const double line = kHouseLine * shown.width() / 120.0;
    const int reach = int(std::ceil(line * kLeastClearanceInLines)) + 1;
    return {lightShare(rendered(svg, shown, Qt::black)),
            figureClearance(rendered(svg, shown, Qt::transparent), QColor(kTeal), reach) / line};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstPicturesSignsAsanas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void picture_data();
    void picture();
    void checksTellFiguresApart();
    void asanaPicturesTellApart();
    void checksSeeAFigureOnBlack();
    void asanaPictureStandsOutOnBlack_data();
    void asanaPictureStandsOutOnBlack();
};

void TstPicturesSignsAsanas::init()
{
    // A complaint from the renderer means part of a picture is not drawn as meant.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void TstPicturesSignsAsanas::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("colours"); // colours the picture must be drawn in

    // Sign pictures are found the way the windows find them: by sign number.
    for (SunSign sign : kAllSigns) {
        QTest::addRow("sign %d %s", signNumber(sign), qPrintable(signName(sign)))
            << signPicturePath(signNumber(sign)) << signName(sign)
            << QStringList{kCream, elementColour(elementOf(sign))};
    }
    for (const AsanaPicture &asana : kAsanaPictures) {
        QTest::addRow("%s", asana.file)
            << QStringLiteral(":/orbelle/pictures/asanas/%1.svg").arg(asana.file) << asana.title
            << QStringList{kTeal, kCream, kSand};
    }
}

void TstPicturesSignsAsanas::picture()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QStringList, colours);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + " is not in the resources"));
    const QByteArray svg = file.readAll();

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 120, 120));

    const SvgFacts facts = readFacts(svg);
    QCOMPARE(facts.error, QString());
    QCOMPARE(facts.rootName, QStringLiteral("svg"));
    QCOMPARE(facts.viewBox, QStringLiteral("0 0 120 120"));
    QCOMPARE(facts.width, QStringLiteral("120"));
    QCOMPARE(facts.height, QStringLiteral("120"));
    QCOMPARE(facts.title, title);

    for (const QString &element : facts.elements)
        QVERIFY2(kElements.contains(element), qPrintable("element <" + element + ">"));
    for (const QString &attribute : facts.attributes)
        QVERIFY2(kAttributes.contains(attribute), qPrintable("attribute " + attribute));
    for (const QString &colour : facts.colours)
        QVERIFY2(kPalette.contains(colour), qPrintable(colour + " is not in the palette"));
    for (const QString &colour : colours)
        QVERIFY2(facts.colours.contains(colour), qPrintable(colour + " is missing"));
    QVERIFY2(facts.thinnestStroke >= 2, "a line thinner than the house style allows");
}

void TstPicturesSignsAsanas::checksTellFiguresApart()
{
    const QSize shown = shownAsanaSize();
    QVERIFY(!shown.isEmpty());
    const QImage figure = rendered(standInFigure(true), shown, Qt::black);
    QCOMPARE(differingInkShare(figure, figure), 0.0);
    // Nudged sideways by less than a limb's width, a figure is still the same picture.
    QVERIFY(differingInkShare(figure, rendered(standInFigure(true, 2), shown, Qt::black)) <
            kLeastInkDifference);
}

void TstPicturesSignsAsanas::asanaPicturesTellApart()
{
    const QSize shown = shownAsanaSize();
    QVERIFY(!shown.isEmpty());
    std::vector<QImage> images;
    for (const AsanaPicture &asana : kAsanaPictures)
        images.push_back(rendered(asanaPath(asana), shown, Qt::black));

    QStringList alike;
    for (std::size_t a = 0; a < images.size(); ++a) {
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            const double share = differingInkShare(images[a], images[b]);
            if (share < kLeastInkDifference)
                alike << QStringLiteral("%1 and %2 (%3)")
                             .arg(kAsanaPictures[a].file, kAsanaPictures[b].file)
                             .arg(share, 0, 'f', 3);
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable("render alike: " + alike.join(", ")));
}

void TstPicturesSignsAsanas::checksSeeAFigureOnBlack()
{
    const QSize shown = shownAsanaSize();
    QVERIFY(!shown.isEmpty());
    // Dark outlines alone vanish on black; the same figure on a light disc stands out.
    const StandingOut bare = standingOut(standInFigure(false), shown);
    QVERIFY(bare.lightShare < kLeastLightShare);
    QVERIFY(bare.clearanceInLines < kLeastClearanceInLines);
    const StandingOut backed = standingOut(standInFigure(true), shown);
    QVERIFY(backed.lightShare >= kLeastLightShare);
    QVERIFY(backed.clearanceInLines >= kLeastClearanceInLines);
}

void TstPicturesSignsAsanas::asanaPictureStandsOutOnBlack_data()
{
    QTest::addColumn<QString>("path");
    for (const AsanaPicture &asana : kAsanaPictures)
        QTest::addRow("%s", asana.file) << asanaPath(asana);
}

void TstPicturesSignsAsanas::asanaPictureStandsOutOnBlack()
{
    QFETCH(QString, path);
    const QSize shown = shownAsanaSize();
    QVERIFY(!shown.isEmpty());
    const StandingOut picture = standingOut(fileBytes(path), shown);
    QVERIFY2(picture.lightShare >= kLeastLightShare,
             qPrintable(QStringLiteral("light share %1").arg(picture.lightShare)));
    QVERIFY2(
        picture.clearanceInLines >= kLeastClearanceInLines,
        qPrintable(QStringLiteral("figure %1 lines from the page").arg(picture.clearanceInLines)));
}

QTEST_MAIN(TstPicturesSignsAsanas)
#include "tst_pictures_signs_asanas.moc"
