/*
 * Implements Platform with Qt widgets. Messages and yes/no questions share one helper that titles
 * each box after its parent's window. Open and Save share one file-dialog helper that remembers
 * the last folder. Settings go through a fresh QSettings on each call. Printing sits in a separate
 * library: the first print() loads it by path, and the result, or the failure, is kept for the
 * rest of the run, so a failed load is reported on every later print without trying again.
 */
#include "qtplatform.h"

#include "qtplatformprint.h"
#include "siteaddresses.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLibrary>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <dlfcn.h>

namespace orbelle {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    // Only Critical gives a critical box; every other MessageIcon value shows as Information.
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

QString boxTitle(QWidget *parent)
{
    // With no parent, or a window with an empty title, the suite's title is used.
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
        // The spacer fills a new last row across every column, so the grid can't become narrower
        // than the title's text plus 120 pixels.
        const int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // exec() blocks until the box closes and returns the standard button that closed it.
    return box.exec();
}

// The folder of the code that holds this function: the windows' module,
// installed or built, beside which the printing module stands.
QString folderOfThisCode()
{
    Dl_info here{};
    // dladdr names the shared object holding this function's address; if it fails, the folder is
    // empty and the module is then looked for as "/orbelle-print.so".
    if (!dladdr(reinterpret_cast<void *>(&folderOfThisCode), &here) || !here.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(here.dli_fname)).absolutePath();
}

} // namespace

void QtPlatform::showMessage(QWidget *parent, MessageIcon icon, const QString &text)
{
    runMessageBox(parent, boxIcon(icon), text, QMessageBox::Ok);
}

bool QtPlatform::askYesNo(QWidget *parent, MessageIcon icon, const QString &text)
{
    // Any result other than Yes counts as No.
    return runMessageBox(parent, boxIcon(icon), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString QtPlatform::runFileDialog(QWidget *parent, const FileDialogOptions &options,
                                  QFileDialog::AcceptMode mode)
{
    // m_lastFolder starts empty, so the first dialog of the run opens in the dialog's own default
    // folder.
    QFileDialog dialog(parent, options.title, m_lastFolder, options.filter);
    dialog.setAcceptMode(mode);
    // Open must name a file that exists; Save may name a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Added to a typed name that has no extension.
    dialog.setDefaultSuffix(options.defaultSuffix);
    // List only what Open accepts: the extension test is case-sensitive. A
    // desktop's own dialog would ignore that, so Qt's dialog is used.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() | QDir::CaseSensitive);
    // Qt asks before overwriting unless told not to.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // Kept on the object, so the next Open or Save, through either method, starts in this folder.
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

// An empty argument means the folder of the module this code was loaded from.
QtPlatform::QtPlatform(QString printModuleFolder)
    : m_printModuleFolder(printModuleFolder.isEmpty() ? folderOfThisCode()
                                                      : std::move(printModuleFolder))
{
}

bool QtPlatform::print(QWidget *parent, const PrintJob &job)
{
    if (!m_print) {
        QLibrary module(m_printModuleFolder + QLatin1Char('/') + QLatin1String(kPrintModuleName));
        // resolve() loads the library by path and gives null if the file or the symbol is missing;
        // null is stored too, so the load is attempted only once.
        m_print = reinterpret_cast<PrintEntry>(module.resolve(kPrintEntry));
    }
    // m_print always holds a value here, though that value may be null.
    if (!*m_print) {
        runMessageBox(parent, QMessageBox::Critical,
                      QStringLiteral("Printing is not available: %1 could not be loaded.")
                          .arg(QLatin1String(kPrintModuleName)),
                      QMessageBox::Ok);
        return false;
    }
    return (*m_print)(parent, job);
}

QDate QtPlatform::today() const
{
    return QDate::currentDate();
}

QVariant QtPlatform::setting(const QString &group, const QString &key) const
{
    // Organisation and application are both the settings name, so every group and key lands in one
    // per-user native store.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsName, kSettingsName);
    settings.beginGroup(group);
    return settings.value(key);
}

void QtPlatform::setSetting(const QString &group, const QString &key, const QVariant &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsName, kSettingsName);
    settings.beginGroup(group);
    // The QSettings object is destroyed on return, which writes the value back.
    settings.setValue(key, value);
}

} // namespace orbelle
