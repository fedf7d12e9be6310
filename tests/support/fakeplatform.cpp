/*
 * Implements the recording fake platform. Each call appends to a log (messages, dialogs, opened
 * URLs, print count), and questions and file dialogs take their answer from the front of a
 * scripted queue. A question or dialog that finds its queue empty records a fault and returns
 * false or an empty name, so the test runs on. Settings live in one map under "group/key".
 * verify() collects faults, unread messages and leftover answers, resets everything and then fails
 * the test, so each expected message must be consumed with takeMessage() first.
 */
#include "fakeplatform.h"

#include <QTest>

namespace orbelle::test {

void FakePlatform::showMessage(QWidget *parent, MessageIcon icon, const QString &text)
{
    lastMessageParent = parent;
    messages.append({QStringLiteral("message"), icon, text});
}

bool FakePlatform::askYesNo(QWidget *parent, MessageIcon icon, const QString &text)
{
    lastMessageParent = parent;
    messages.append({QStringLiteral("question"), icon, text});
    // An unscripted question counts as "No", and verify() later reports it through faults.
    if (yesNoAnswers.isEmpty()) {
        faults << QStringLiteral("unscripted question: ") + text;
        return false;
    }
    return yesNoAnswers.dequeue();
}

QString FakePlatform::openFileName(QWidget *, const FileDialogOptions &options)
{
    dialogs.append({QStringLiteral("open"), options});
    if (openAnswers.isEmpty()) {
        faults << QStringLiteral("unscripted open dialog: ") + options.title;
        return {};
    }
    return openAnswers.dequeue();
}

QString FakePlatform::saveFileName(QWidget *, const FileDialogOptions &options)
{
    dialogs.append({QStringLiteral("save"), options});
    if (saveAnswers.isEmpty()) {
        faults << QStringLiteral("unscripted save dialog: ") + options.title;
        return {};
    }
    return saveAnswers.dequeue();
}

void FakePlatform::openUrl(const QUrl &url)
{
    openedUrls.append(url);
}

bool FakePlatform::print(QWidget *, const PrintJob &job)
{
    ++printCount;
    // Without a printer function, printing reports failure but is still counted.
    return printer ? printer(job) : false;
}

QVariant FakePlatform::setting(const QString &group, const QString &key) const
{
    // Group "Settings" and key "X" are stored as "Settings/X", the same form kReminderKey uses
    // when a test fills settings directly.
    return settings.value(group + QLatin1Char('/') + key);
}

void FakePlatform::setSetting(const QString &group, const QString &key, const QVariant &value)
{
    settings.insert(group + QLatin1Char('/') + key, value);
}

RecordedMessage FakePlatform::takeMessage()
{
    // An empty log yields a record of kind "none", so comparing it with an expected message fails
    // instead of reading past the list.
    if (messages.isEmpty())
        return {QStringLiteral("none"), MessageIcon::Information, QString()};
    return messages.takeFirst();
}

void FakePlatform::verify()
{
    QStringList problems = faults;
    for (const RecordedMessage &m : std::as_const(messages))
        problems << QStringLiteral("unread %1: %2").arg(m.kind, m.text);
    if (!yesNoAnswers.isEmpty())
        problems << QStringLiteral("unused Yes/No answers");
    if (!openAnswers.isEmpty())
        problems << QStringLiteral("unused open dialog answers");
    if (!saveAnswers.isEmpty())
        problems << QStringLiteral("unused save dialog answers");
    // Reset runs before QFAIL because QFAIL returns from verify(), and the next test must start
    // with empty queues and logs even after a failure.
    reset();
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
}

void FakePlatform::reset()
{
    yesNoAnswers.clear();
    openAnswers.clear();
    saveAnswers.clear();
    printer = nullptr;
    messages.clear();
    lastMessageParent = nullptr;
    dialogs.clear();
    openedUrls.clear();
    printCount = 0;
    faults.clear();
}

} // namespace orbelle::test
