/*
 * Walks the Tab focus chain of a window and compares it with an expected list of objectNames.
 * expectTabOrder finds the first control by name and hands it to tabWalk, which activates the
 * window, focuses that control, then presses Tab on whichever widget holds the focus and names
 * each one through focusName.
 */
#include "support/tab_order.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "support/window_test.h"

namespace zorva::test {

namespace {
QString focusName(QWidget* focused)
{
    // The edit field of a combo box is named by its combo box.
    if (!focused) return QStringLiteral("<no focus>");
    if (auto* combo = qobject_cast<QComboBox*>(focused->parentWidget()); combo && combo->lineEdit() == focused)
        return combo->objectName();
    return focused->objectName();
}
}  // namespace

QStringList tabWalk(QWidget* first, int count)
{
    QWidget* window = first->window();
    window->activateWindow();
    // Tab presses need an active window; an empty list makes the expected order fail.
    if (!QTest::qWaitForWindowActive(window)) {
        ADD_FAILURE() << window->objectName().toStdString() << " does not become the active window";
        return {};
    }
    first->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < count; ++i) {
        // The first entry is `first` itself, so count 3 presses Tab twice.
        if (QWidget* focused = QApplication::focusWidget(); i > 0 && focused) QTest::keyClick(focused, Qt::Key_Tab);
        order << focusName(QApplication::focusWidget());
    }
    return order;
}

void expectTabOrder(QWidget* window, const std::vector<const char*>& order)
{
    ASSERT_FALSE(order.empty());
    QWidget* first = control<QWidget>(window, order.front());
    ASSERT_NE(first, nullptr);
    QStringList expected;
    for (const char* name : order) expected << QString::fromLatin1(name);
    EXPECT_EQ(tabWalk(first, static_cast<int>(order.size())), expected);
}

}  // namespace zorva::test
