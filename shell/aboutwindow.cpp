/*
 * Builds the suite's about window: a logo and heading row, two wrapped paragraphs, two link labels
 * that open site pages through the platform, and an OK button, all in one fixed-size vertical
 * layout. showAboutWindow creates it over the top-level window of another widget, makes it
 * application-modal, sizes it, centres it and shows it without waiting. The window deletes itself
 * when closed, so the pointer it returns is only good until then.
 */
#include "aboutwindow.h"

#include "controls.h"
#include "fonts.h"
#include "linklabel.h"
#include "siteaddresses.h"
#include "windowkeys.h"
#include "windowplacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelle {

namespace {

constexpr const char *kDescription =
    "Circumstances change, and the balance of our health changes with them. QJ Orbelle Redadi "
    "Vavidader Evove helps you keep that balance: its Health Astrology, Food Astrology, Zodiac "
    "Yoga, Fruit Astrology and Zodiac Healing Sign programs read your sun sign and the planets "
    "of your birth date to give you insight into your overall health.";

constexpr const char *kHomeBusiness =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. ";

// Sets up every plain paragraph of the window: plain text so no markup in the strings is
// interpreted, wrapped, at the small Verdana size; callers change font or wrapping afterwards, as
// the heading does.
QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(verdana(8.25));
    return label;
}

} // namespace

AboutWindow::AboutWindow(Platform &platform, QWidget *parent) : QWidget(parent, kOwnedWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(suiteTitle());
    // Closing by OK, by Escape or by the title bar frees the window, so nothing else has to delete
    // it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/orbelle/orbelle-64.png")));

    auto *heading = textLabel(suiteTitle(), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(verdana(11, true));
    // The heading stays on one line; in the logo row it gets stretch 1, so it takes the width
    // beside the logo.
    heading->setWordWrap(false);

    auto *description = textLabel(QString::fromUtf8(kDescription), this);
    description->setObjectName(QStringLiteral("lblDescription"));

    auto *business = textLabel(QString::fromUtf8(kHomeBusiness), this);
    business->setObjectName(QStringLiteral("lblHomeBusiness"));

    auto *details = new LinkLabel(QStringLiteral("Click here for more details."),
                                  sitePageUrl(SitePage::FullBranding), platform, this);
    details->setObjectName(QStringLiteral("lblCoBrand"));
    details->setFont(verdana(8.25, true, true));
    details->setStyleSheet(QStringLiteral("color: #0000FF"));

    auto *homePage = new LinkLabel(QStringLiteral("Visit our web site: ") + siteAddress(),
                                   sitePageUrl(SitePage::Home), platform, this);
    homePage->setObjectName(QStringLiteral("lblHomePage"));
    homePage->setFont(verdana(8.25, true, true));
    homePage->setStyleSheet(QStringLiteral("color: #0000FF"));

    QPushButton *ok = makeButton("cmdOK", QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // The window opens on OK, so Enter closes it rather than opening an offer.
    ok->setFocus(Qt::OtherFocusReason);

    auto *top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addWidget(heading, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(description);
    layout->addWidget(business);
    layout->addWidget(details);
    layout->addWidget(homePage);
    layout->addStretch();
    layout->addLayout(buttons);
    // With SetFixedSize the window is held at its layout's size hint and cannot be resized; fixing
    // the description at 440 pixels gives the wrapped column a set width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    description->setFixedWidth(440);
    letEnterPressFocusedButton(this);
    letEscapeClose(this);
}

AboutWindow *showAboutWindow(QWidget *over, Platform &platform)
{
    // The parent is the top-level window of over, not over itself; with no over the about window
    // has no parent.
    auto *about = new AboutWindow(platform, over ? over->window() : nullptr);
    about->setWindowModality(Qt::ApplicationModal);
    // Sized before placing, so the centring uses the laid-out size rather than a default one.
    about->adjustSize();
    placeCentredOver(about, over ? over->window() : nullptr);
    // show returns at once; the window is modal only through the modality set above, with no
    // nested event loop.
    about->show();
    return about;
}

} // namespace orbelle
