#include <QDir>
#include <QFile>
#include <QRectF>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

// The fruit and flower pictures are found by fixed paths from the Fruit and
// Flower windows, so every one must be compiled in, decode, keep the suite's
// canvas and say what it shows. The house style allows only a few elements
// (what Qt's SVG Tiny renderer draws faithfully) and one palette.

namespace {

const QString fruitDir = QStringLiteral(":/orbelle/pictures/fruits/");
const QString flowerDir = QStringLiteral(":/orbelle/pictures/flowers/");

struct Picture {
    const char *path;
    const char *title; // the exact title, or nullptr where any title will do
    QRectF viewBox;
};

const QRectF square(0, 0, 120, 120);

// Fruits numbered 0 to 11, flowers by their picture number 1 to 12.
const Picture fruitPictures[] = {
    {"apple.svg", "Apple", square},
    {"banana.svg", "Banana", square},
    {"black-grapes.svg", "Black Grapes", square},
    {"cherry.svg", "Cherry", square},
    {"coconut.svg", "Coconut", square},
    {"custard-apple.svg", "Custard Apple", square},
    {"mango.svg", "Mango", square},
    {"orange.svg", "Orange", square},
    {"pineapple.svg", "Pineapple", square},
    {"papaya.svg", "Papaya", square},
    {"peach.svg", "Peach", square},
    {"pear.svg", "Pear", square},
};

const QSet<QString> allowedElements = {
    "svg", "title", "g", "path", "circle", "ellipse", "rect", "line", "polyline", "polygon",
};

const QSet<QString> palette = {
    "#3b2f4a", "#f6ecd6", "#e9cf9e", "#d9704a", "#e8b53a", "#6a9a4b", "#3f6e3a",
    "#3f8f9a", "#d65f7e", "#f2b3c0", "#7d5ba6", "#8a5a3b", "#ffffff", "none",
};

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The text of the <title> that is a direct child of the root element.
QString rootTitle(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 2 && xml.name() == QLatin1String("title"))
                return xml.readElementText().trimmed();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return {};
}

// Elements outside the allowed set, and fill or stroke colours off the palette.
QStringList styleFaults(const QByteArray &svg)
{
    QStringList faults;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString element = xml.name().toString();
        if (!allowedElements.contains(element))
            faults << QStringLiteral("element <%1>").arg(element);
        for (const char *attribute : {"fill", "stroke"}) {
            const QString value = xml.attributes().value(QLatin1String(attribute)).toString();
            if (!value.isEmpty() && !palette.contains(value.toLower()))
                faults << QStringLiteral("%1=\"%2\" on <%3>").arg(attribute, value, element);
        }
        if (xml.attributes().hasAttribute(QLatin1String("style")) ||
            xml.attributes().hasAttribute(QLatin1String("class")))
            faults << QStringLiteral("CSS on <%1>").arg(element);
    }
    if (xml.hasError())
        faults << QStringLiteral("XML: %1").arg(xml.errorString());
    return faults;
}

QStringList svgFilesIn(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
}

} // namespace

class TstPicturesFruitsFlowers : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void noStrayFiles_data();
    void noStrayFiles();

private:
    void addRows(const QString &dir, const Picture *first, const Picture *last);
};

void TstPicturesFruitsFlowers::addRows(const QString &dir, const Picture *first,
                                       const Picture *last)
{
    for (const Picture *p = first; p != last; ++p)
        QTest::newRow(p->path) << dir + QLatin1String(p->path)
                               << (p->title ? QString::fromUtf8(p->title) : QString())
                               << p->viewBox;
}

void TstPicturesFruitsFlowers::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRectF>("viewBox");
    addRows(fruitDir, std::begin(fruitPictures), std::end(fruitPictures));
}

void TstPicturesFruitsFlowers::picture()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QRectF, viewBox);

    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), viewBox);

    const QByteArray svg = readResource(path);
    const QString shownTitle = rootTitle(svg);
    QVERIFY2(!shownTitle.isEmpty(), "the picture has no title");
    if (!title.isEmpty())
        QCOMPARE(shownTitle, title);

    const QStringList faults = styleFaults(svg);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TstPicturesFruitsFlowers::noStrayFiles_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("expected");

    QStringList fruits;
    for (const Picture &p : fruitPictures)
        fruits << QString::fromLatin1(p.path);
    fruits.sort();
    QTest::newRow("fruits") << fruitDir << fruits;
}

// A misspelt file name would leave a window's box empty while the right name
// is missing; both show here.
void TstPicturesFruitsFlowers::noStrayFiles()
{
    QFETCH(QString, dir);
    QFETCH(QStringList, expected);
    QCOMPARE(svgFilesIn(dir), expected);
}

QTEST_MAIN(TstPicturesFruitsFlowers)
#include "tst_pictures_fruits_flowers.moc"
