// One live instance per window. open<W>() creates the window if needed, shows it
// and brings it to the front; push<W>() returns it, creating it hidden; closing a
// window from its title bar deletes it and the registry forgets it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace zorva {

// The live window of that name, or null.
QWidget* findWindow(const QString& name);
// The live window of that name, created by the factory if there is none.
QWidget* pushWindow(const QString& name, const std::function<QWidget*()>& factory);
// Creates if needed, shows modeless, restores from minimized, raises, activates.
QWidget* openWindow(const QString& name, const std::function<QWidget*()>& factory);
// Shows an existing window and brings it to the front.
void bringToFront(QWidget* window);
// Every live window (tests use it to start from a clean slate).
QList<QWidget*> liveWindows();

template <typename W>
W* find()
{
    return static_cast<W*>(findWindow(QString::fromLatin1(W::kName)));
}

template <typename W>
W* push()
{
    return static_cast<W*>(pushWindow(QString::fromLatin1(W::kName), [] { return new W(); }));
}

template <typename W>
W* open()
{
    return static_cast<W*>(openWindow(QString::fromLatin1(W::kName), [] { return new W(); }));
}

}  // namespace zorva
