#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

namespace orbelle {

// The tool windows that are loaded, by form name, in the order they were
// created. Windows are created on first use; selecting a tool in the
// launcher closes every one of them.
class ToolWindowRegistry
{
public:
    // The loaded window of the form, or the one create() makes. A window of
    // another class loaded under the name (a slip in a form name) is closed
    // and replaced rather than handed out as the wrong type.
    template <class Window, class Create> Window *window(const QString &formName, Create create)
    {
        if (QWidget *existing = find(formName)) {
            if (auto *typed = qobject_cast<Window *>(existing))
                return typed;
            Q_ASSERT_X(false, "ToolWindowRegistry", "two window classes share a form name");
            forget(existing);
            existing->close();
        }
        Window *created = create();
        m_windows.emplace_back(formName, created);
        return created;
    }

    // The same for a window class that names its form (Window::kFormName).
    template <class Window, class Create> Window *window(Create create)
    {
        return window<Window>(QLatin1String(Window::kFormName), create);
    }

    QWidget *find(const QString &formName) const;
    QStringList loadedForms() const;

    // Called by a window as it closes: a closed window is never handed out again.
    void forget(const QWidget *window);
    // Closes (and so deletes) every loaded tool window, the newest first.
    void closeAll();

private:
    std::vector<std::pair<QString, QPointer<QWidget>>> m_windows;
};

} // namespace orbelle
