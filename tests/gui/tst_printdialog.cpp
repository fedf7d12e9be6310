#include "shell/qtplatform.h"
#include "shell/qtplatformprint.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>

using namespace orbelle;

class TstPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void rangeAsTheDialogOpens_data();
    void rangeAsTheDialogOpens();
    void printLoadsItsModule();
    void missingModuleIsReported();
};

namespace {

// Waits for the modal window a call is about to show, lets check look at it,
// and closes it, so the call returns.
void closeModalWhenShown(const std::function<void(QWidget *)> &check)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            check(modal);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        }
    });
    timer->start();
}

} // namespace

void TstPrintDialog::rangeAsTheDialogOpens_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("a selection") << true;
    QTest::newRow("no selection") << false;
}

// Qt's printer dialog, as Print shows it: with a selection, "Selection" is
// chosen and in sight when the dialog opens, so the user sees what will print.
void TstPrintDialog::rangeAsTheDialogOpens()
{
    QFETCH(bool, selected);
    QTextDocument whole(QStringLiteral("Name :- JOHN\nDate Of Birth :- May/10/1975"));
    QTextDocument selection(QStringLiteral("Name :- JOHN"));
    QPrinter printer;
    QPrintDialog dialog(&printer);
    preparePrintDialog(dialog, PrintJob{&whole, selected ? &selection : nullptr});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *selectionButton = dialog.findChild<QRadioButton *>(QStringLiteral("printSelection"));
    auto *allButton = dialog.findChild<QRadioButton *>(QStringLiteral("printAll"));
    QVERIFY(selectionButton && allButton);
    QCOMPARE(selectionButton->isVisible(), selected);
    QCOMPARE(selectionButton->isChecked(), selected);
    QCOMPARE(allButton->isChecked(), !selected);
    QCOMPARE(dialog.printRange(),
             selected ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
    dialog.reject();
}

// The desktop's Print loads the printing module on first use and shows
// Qt's printer dialog from it.
void TstPrintDialog::printLoadsItsModule()
{
    QtPlatform platform(QStringLiteral(ORBELLE_PRINT_MODULE_DIR));
    QTextDocument whole(QStringLiteral("Name :- JOHN"));
    QString shown;
    closeModalWhenShown([&](QWidget *modal) { shown = modal->metaObject()->className(); });
    QVERIFY(!platform.print(nullptr, PrintJob{&whole, nullptr, true}));
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));
}

void TstPrintDialog::missingModuleIsReported()
{
    QTemporaryDir empty;
    QtPlatform platform(empty.path());
    QTextDocument whole(QStringLiteral("Name :- JOHN"));
    QString text;
    closeModalWhenShown([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
    });
    QVERIFY(!platform.print(nullptr, PrintJob{&whole, nullptr, true}));
    QCOMPARE(text,
             QStringLiteral("Printing is not available: orbelle-print.so could not be loaded."));
}

QTEST_MAIN(TstPrintDialog)
#include "tst_printdialog.moc"
