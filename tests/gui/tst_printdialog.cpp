#include "shell/qtplatform.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

using namespace orbelle;

class TstPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void rangeAsTheDialogOpens_data();
    void rangeAsTheDialogOpens();
};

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

QTEST_MAIN(TstPrintDialog)
#include "tst_printdialog.moc"
