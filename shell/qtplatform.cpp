#include "qtplatform.h"

#include "siteaddresses.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSettings>
#include <QTextDocument>
#include <QWidget>

namespace orbelle {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

QString boxTitle(QWidget *parent)
{
    if (parent && !parent->window()->windowTitle().isEmpty())
        return parent->window()->windowTitle();
    return suiteTitle();
}

// The program's file name without extension names the settings.
const QString kSettingsName = QStringLiteral("orbelle");

// A message box is as wide as its title needs, so the title is never cut short.
int runMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                  QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, boxTitle(parent), text, buttons, parent);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box.exec();
}

} // namespace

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

void QtPlatform::showMessage(QWidget *parent, MessageIcon icon, const QString &text)
{
    runMessageBox(parent, boxIcon(icon), text, QMessageBox::Ok);
}

bool QtPlatform::askYesNo(QWidget *parent, MessageIcon icon, const QString &text)
{
    return runMessageBox(parent, boxIcon(icon), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString QtPlatform::runFileDialog(QWidget *parent, const FileDialogOptions &options,
                                  QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.title, m_lastFolder, options.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.defaultSuffix);
    // List only what Open accepts: the extension test is case-sensitive. A
    // desktop's own dialog would ignore that, so Qt's dialog is used.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() | QDir::CaseSensitive);
    // Qt asks before overwriting unless told not to.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

QString QtPlatform::openFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString QtPlatform::saveFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}

void QtPlatform::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

bool QtPlatform::print(QWidget *parent, const PrintJob &job)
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

QDate QtPlatform::today() const
{
    return QDate::currentDate();
}

QVariant QtPlatform::setting(const QString &group, const QString &key) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsName, kSettingsName);
    settings.beginGroup(group);
    return settings.value(key);
}

void QtPlatform::setSetting(const QString &group, const QString &key, const QVariant &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsName, kSettingsName);
    settings.beginGroup(group);
    settings.setValue(key, value);
}

} // namespace orbelle
