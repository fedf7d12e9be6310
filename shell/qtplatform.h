#pragma once

#include "platform.h"

#include <QFileDialog>

class QPrintDialog;

namespace orbelle {

// Sets the printer dialog up for the job. With a selection, "Selection" is
// chosen and in sight: Qt's own dialog folds the print range away under
// "Options >>", where nothing would say that only the selection will print.
void preparePrintDialog(QPrintDialog &dialog, const PrintJob &job);

// The real desktop: message boxes, file and printer dialogs, the browser,
// the clock and the per-user settings file.
class QtPlatform final : public Platform
{
public:
    void showMessage(QWidget *parent, MessageIcon icon, const QString &text) override;
    bool askYesNo(QWidget *parent, MessageIcon icon, const QString &text) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    void openUrl(const QUrl &url) override;
    bool print(QWidget *parent, const PrintJob &job) override;
    QDate today() const override;
    QVariant setting(const QString &group, const QString &key) const override;
    void setSetting(const QString &group, const QString &key, const QVariant &value) override;

private:
    QString runFileDialog(QWidget *parent, const FileDialogOptions &options,
                          QFileDialog::AcceptMode mode);

    // Open and Save start where the user last went, for the whole run.
    QString m_lastFolder;
};

} // namespace orbelle
