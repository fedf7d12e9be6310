#include "qtplatformprint.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTextDocument>

namespace orbelle {

void preparePrintDialog(QPrintDialog &dialog, const PrintJob &job)
{
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (!job.selection) {
        dialog.setOptions(options);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        return;
    }
    options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    dialog.setPrintRange(QAbstractPrintDialog::Selection);
    // The range's buttons are Qt's own; unfold the part that holds them, the
    // way the dialog's "Options >>" button does, when it is folded.
    auto *selection = dialog.findChild<QRadioButton *>(QStringLiteral("printSelection"));
    if (!selection || selection->isVisibleTo(&dialog))
        return;
    if (!QMetaObject::invokeMethod(&dialog, "_q_collapseOrExpandDialog")) {
        for (QWidget *w = selection->parentWidget(); w && w != &dialog; w = w->parentWidget())
            w->setVisible(true);
    }
    selection->setChecked(true);
}

bool printOnPrinter(QWidget *parent, const PrintJob &job)
{
    if (!job.whole)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!job.withDialog) {
        // QPrinter starts on the default printer; without one it cannot print.
        if (QPrinterInfo::defaultPrinter().isNull() || !printer.isValid())
            return false;
        job.whole->print(&printer);
        return printer.printerState() != QPrinter::Error;
    }
    QPrintDialog dialog(&printer, parent);
    preparePrintDialog(dialog, job);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool selectionOnly =
        job.selection && dialog.printRange() == QAbstractPrintDialog::Selection;
    (selectionOnly ? job.selection : job.whole)->print(&printer);
    return true;
}

} // namespace orbelle
