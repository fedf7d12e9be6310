#include "core/sunsign.h"
#include "shell/picturebox.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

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

} // namespace

class TstPicturesSignsAsanas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void picture_data();
    void picture();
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

QTEST_MAIN(TstPicturesSignsAsanas)
#include "tst_pictures_signs_asanas.moc"
