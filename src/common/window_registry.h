// One live instance per window. open<W>() creates the window if needed, shows it
// and brings it to the front; push<W>() returns it, creating it hidden; closing a
// window from its title bar deletes it and the registry forgets it.
//
// The registry also keeps the catalogue of every window the program can open,
// by name, with the factory that makes it, so that tools and tests can reach
// every window without a list of their own. open<W>(), push<W>() and find<W>()
// enter their window class by themselves wherever the program uses them. A
// window kind that makes many windows from a table (help pages, print-preview
// pages, chart pages) enters each window of its table with registerWindow().
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace zorva {

// Enters a window into the catalogue (a later entry of the same name replaces
// the earlier one); returns true so that it can initialise a namespace-scope
// constant.
bool registerWindow(const QString& name, std::function<QWidget*()> factory);
// The names in the catalogue, sorted.
QStringList registeredWindowNames();
// The live window of a catalogued name, created hidden if there is none; null
// for a name that is not in the catalogue.
QWidget* pushRegisteredWindow(const QString& name);

namespace detail {
// The catalogue entry of a window class, made once per program at start-up.
template <typename W>
struct WindowClassEntry {
    static inline const bool registered =
        registerWindow(QString::fromLatin1(W::kName), [] { return static_cast<QWidget*>(new W()); });
};
}  // namespace detail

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
    (void)detail::WindowClassEntry<W>::registered;
    return static_cast<W*>(findWindow(QString::fromLatin1(W::kName)));
}

template <typename W>
W* push()
{
    (void)detail::WindowClassEntry<W>::registered;
    return static_cast<W*>(pushWindow(QString::fromLatin1(W::kName), [] { return new W(); }));
}

template <typename W>
W* open()
{
    (void)detail::WindowClassEntry<W>::registered;
    return static_cast<W*>(openWindow(QString::fromLatin1(W::kName), [] { return new W(); }));
}

}  // namespace zorva
