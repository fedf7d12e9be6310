#include "taborder.h"

#include "clickactivation.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace orbelle {

namespace {

struct Placed {
    QWidget *control;
    QRect rect; // in the window's coordinates
};

using Group = std::vector<Placed>;

// Splits the controls where nothing crosses a line across the window: along
// y into bands, or along x into columns. One group means no such line.
std::vector<Group> splitAlong(Group controls, bool intoBands)
{
    const auto start = [intoBands](const Placed &p) {
        return intoBands ? p.rect.top() : p.rect.left();
    };
    const auto end = [intoBands](const Placed &p) {
        return intoBands ? p.rect.bottom() : p.rect.right();
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const Placed &a, const Placed &b) { return start(a) < start(b); });
    std::vector<Group> groups;
    int reach = 0;
    for (const Placed &p : controls) {
        // Controls that touch by a pixel or two still stand side by side.
        if (groups.empty() || start(p) > reach - 2)
            groups.emplace_back();
        groups.back().push_back(p);
        reach = groups.back().size() == 1 ? end(p) : std::max(reach, end(p));
    }
    return groups;
}

void appendInOrder(Group controls, QList<QWidget *> &out)
{
    if (controls.size() <= 1) {
        for (const Placed &p : controls)
            out << p.control;
        return;
    }
    // Bands first, so a row of controls reads across before the next row;
    // where controls stand in columns of their own, a column is read whole.
    for (bool intoBands : {true, false}) {
        std::vector<Group> groups = splitAlong(controls, intoBands);
        if (groups.size() > 1) {
            for (Group &group : groups)
                appendInOrder(std::move(group), out);
            return;
        }
    }
    // Overlapping controls: top to bottom, then left to right.
    std::stable_sort(controls.begin(), controls.end(), [](const Placed &a, const Placed &b) {
        return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    });
    for (const Placed &p : controls)
        out << p.control;
}

bool reachedByTab(const QWidget *w, const QWidget *window)
{
    return !w->isWindow() && w->isVisibleTo(window) && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

bool isLink(const QWidget *w)
{
    const ClickActivation *activation = ClickActivation::of(w);
    return activation && activation->role() == ClickRole::Link;
}

} // namespace

QList<QWidget *> readingOrder(QWidget *window)
{
    Group controls;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (reachedByTab(w, window))
            controls.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    QList<QWidget *> order;
    appendInOrder(std::move(controls), order);
    return order;
}

bool focusInReadingOrder(QWidget *window, bool next)
{
    const QList<QWidget *> order = readingOrder(window);
    if (order.isEmpty())
        return false;
    // The focus may sit inside a control (a list's viewport): count it as the control.
    int at = -1;
    for (QWidget *w = QApplication::focusWidget(); w && w != window && at < 0;
         w = w->parentWidget())
        at = int(order.indexOf(w));
    const int count = int(order.size());
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QWidget *firstValue(QWidget *window)
{
    const QList<QWidget *> order = readingOrder(window);
    const auto found =
        std::find_if(order.begin(), order.end(), [](const QWidget *w) { return !isLink(w); });
    return found == order.end() ? nullptr : *found;
}

} // namespace orbelle
