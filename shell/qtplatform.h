#pragma once

#include "platform.h"
#include "qtplatformprint.h"

#include <QFileDialog>

#include <optional>

namespace orbelle {

// The real desktop: message boxes, file and printer dialogs, the browser,
// the clock and the per-user settings file.
class QtPlatform final : public Platform
{
public:
    // Printing is loaded from printModuleFolder on the first print; by default
    // that is the folder of the code that holds this class.
    explicit QtPlatform(QString printModuleFolder = QString());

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
    QString m_printModuleFolder;
    std::optional<PrintEntry> m_print; // loaded on the first print, or failed to
};

} // namespace orbelle
