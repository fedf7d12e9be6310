#pragma once

// The "Yoga Asanas" tab of the Zodiac Yoga reading window: the fixed texts
// about yoga, one frame of recommended asanas per sign (only the reading's
// sign shown), and the detail panel that tells how to do one asana.

#include "content.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <array>

namespace orbelle {
class PictureBox;
}

class QPlainTextEdit;

namespace orbelle::yoga {

// One asana in a sign's frame: bold, with a hand pointer; the mouse passing
// over it underlines it until its frame or the tab clears it; a click (or
// Enter or Space while it has the focus) opens its details.
class AsanaLabel : public QLabel
{
    Q_OBJECT

public:
    AsanaLabel(AsanaId asana, SunSign sign, QWidget *parent);

    AsanaId asana() const { return m_asana; }
    bool isUnderlined() const { return font().underline(); }
    void setUnderlined(bool underlined);

signals:
    void chosen(orbelle::yoga::AsanaId asana);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    AsanaId m_asana;
};

// fraAries ... fraPisces: the asanas recommended for one sign, top to bottom.
class SignAsanaFrame : public QGroupBox
{
    Q_OBJECT

public:
    SignAsanaFrame(SunSign sign, QWidget *parent);

    SunSign sign() const { return m_sign; }
    AsanaLabel *firstLabel() const { return m_labels.value(0); }
    void clearUnderlines();

signals:
    void chosen(orbelle::yoga::AsanaId asana);

protected:
    // The frame's own background, where no label is.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    SunSign m_sign;
    QList<AsanaLabel *> m_labels;
};

// fraYogaProcedure: one asana's picture and texts, with Back to the list.
class AsanaDetailPanel : public QFrame
{
    Q_OBJECT

public:
    explicit AsanaDetailPanel(QWidget *parent);
    void showAsana(AsanaId asana);
    QWidget *backButton() const { return m_back; }

signals:
    void backRequested();

private:
    QLabel *m_englishName;
    QLabel *m_asanaName;
    QPlainTextEdit *m_definition;
    QPlainTextEdit *m_procedure;
    QPlainTextEdit *m_benefits;
    QPlainTextEdit *m_contradiction;
    PictureBox *m_picture;
    QWidget *m_back;
};

// fraSelectYoga.
class AsanaTab : public QWidget
{
    Q_OBJECT

public:
    explicit AsanaTab(QWidget *parent);

    // The frame of the reading's sign becomes visible (the others stay as they are).
    void showSignFrame(SunSign sign);
    // Back from the details to the given sign's frame.
    void showList(SunSign sign);
    void clearUnderlines();

    // A page's height is its height for the tab's width; its hint gives the
    // width it prefers without laying its wrapped texts out again at that
    // width for a height the tab control does not use.
    QSize sizeHint() const override;

signals:
    // cmdYogaBack: the window knows which sign's frame to return to.
    void backRequested();

protected:
    // The tab's background, outside every sign frame.
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openAsana(SignAsanaFrame *from, AsanaId asana);

    std::array<SignAsanaFrame *, 12> m_frames;
    AsanaDetailPanel *m_detail;
};

} // namespace orbelle::yoga
