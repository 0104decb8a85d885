/*
 * Keeps two name-keyed tables: a catalogue of window factories filled by registerWindow, and the
 * live windows held through QPointer, so a deleted window reads as null. pushRegisteredWindow
 * looks up a factory and hands it to pushWindow, which reuses the window findWindow returns or
 * creates and records a new one; openWindow then shows it through bringToFront.
 */
#include "common/window_registry.h"

#include <QHash>
#include <map>

namespace zorva {
namespace {
QHash<QString, QPointer<QWidget>>& windows()
{
    static QHash<QString, QPointer<QWidget>> map;
    return map;
}

// Filled during start-up by the namespace-scope entries of the windows.
std::map<QString, std::function<QWidget*()>>& catalogue()
{
    // A sorted map, so registeredWindowNames lists names in order; built on first call, so
    // registrations made at start-up can use it.
    static std::map<QString, std::function<QWidget*()>> map;
    return map;
}
}  // namespace

bool registerWindow(const QString& name, std::function<QWidget*()> factory)
{
    catalogue()[name] = std::move(factory);
    return true;
}

QStringList registeredWindowNames()
{
    QStringList names;
    for (const auto& entry : catalogue()) names << entry.first;
    return names;
}

QWidget* pushRegisteredWindow(const QString& name)
{
    const auto it = catalogue().find(name);
    if (it == catalogue().end()) return nullptr;
    return pushWindow(name, it->second);
}

QWidget* findWindow(const QString& name)
{
    auto it = windows().find(name);
    if (it == windows().end()) return nullptr;
    // A deleted window leaves a null pointer; dropping its entry lets the next push create a fresh
    // window.
    if (it.value().isNull()) {
        windows().erase(it);
        return nullptr;
    }
    return it.value().data();
}

QWidget* pushWindow(const QString& name, const std::function<QWidget*()>& factory)
{
    if (QWidget* w = findWindow(name)) return w;
    QWidget* w = factory();
    windows().insert(name, w);
    return w;
}

void bringToFront(QWidget* w)
{
    // A minimized window needs showNormal to come back; show alone would leave it minimized.
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
}

QWidget* openWindow(const QString& name, const std::function<QWidget*()>& factory)
{
    QWidget* w = pushWindow(name, factory);
    bringToFront(w);
    return w;
}

QList<QWidget*> liveWindows()
{
    QList<QWidget*> out;
    for (auto it = windows().begin(); it != windows().end(); ++it)
        if (!it.value().isNull()) out << it.value().data();
    return out;
}

}  // namespace zorva
