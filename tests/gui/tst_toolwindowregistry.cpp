#include "shell/toolwindowregistry.h"

#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace orbelle;

namespace {

// Notes the name of every window as it is asked to close.
class CloseRecorder : public QObject
{
public:
    QStringList closed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            closed << watched->objectName();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TstToolWindowRegistry : public QObject
{
    Q_OBJECT

private slots:
    void closeAllClosesTheNewestFirst();
};

// A report window is modal over the reading window made before it, and that
// over its input window: each closes before the one beneath it.
void TstToolWindowRegistry::closeAllClosesTheNewestFirst()
{
    CloseRecorder recorder;
    ToolWindowRegistry registry;
    QList<QPointer<QWidget>> windows;
    for (const char *form : {"frmMain", "frmDisplay", "frmSave"}) {
        windows << registry.window<QWidget>(QLatin1String(form), [&] {
            auto *window = new QWidget;
            window->setObjectName(QLatin1String(form));
            window->installEventFilter(&recorder);
            return window;
        });
    }
    QCOMPARE(registry.loadedForms(), (QStringList{"frmMain", "frmDisplay", "frmSave"}));

    registry.closeAll();
    QCOMPARE(recorder.closed, (QStringList{"frmSave", "frmDisplay", "frmMain"}));
    QCOMPARE(registry.loadedForms(), QStringList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &window : std::as_const(windows))
        QVERIFY(!window);
}

QTEST_MAIN(TstToolWindowRegistry)
#include "tst_toolwindowregistry.moc"
