/*
 * Act on controls by objectName through control(), which fails the test when the name is missing;
 * the helpers then do nothing or return an empty text.
 */
#include "support/window_test.h"

#include <QAbstractButton>
#include <QPointer>

namespace zorva::test {

void discardAllWindows()
{
    // QPointer turns null if deleting one window has already deleted another, and deleting null
    // does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) windows << w;
    for (const auto& w : windows) delete w.data();
    QApplication::processEvents();
    // Objects queued with deleteLater are deleted now, before the next test starts.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void type(QWidget* window, const char* name, const QString& t)
{
    QWidget* c = control<QWidget>(window, name);
    if (c) setTextOf(c, t);
}

QString text(QWidget* window, const char* name)
{
    QWidget* c = control<QWidget>(window, name);
    return c ? textOf(c) : QString();
}

void click(QWidget* window, const char* name)
{
    auto* b = control<QAbstractButton>(window, name);
    if (b) b->click();
}

}  // namespace zorva::test
