// Test fixture for windows: every test starts with no live window and a clean
// recording fake, and ends by discarding the windows it made.
#pragma once

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

#include "common/calculator_window.h"
#include "common/window_registry.h"
#include "support/fake_services.h"

// Texts in test reports as text, not as the bytes of the object.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(texts[i], os);
    }
    *os << '}';
}

namespace zorva::test {

// Deletes every top-level widget and forgets the registry's windows.
void discardAllWindows();

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        discardAllWindows();
        fake().reset();
    }
    void TearDown() override { discardAllWindows(); }
};

// A window test on one window of class W, opened afresh for each test as w.
template <typename W>
class OpenWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<W>();
    }
    W* w = nullptr;
};

// The control of that objectName inside the window; fails the test when absent.
template <typename T>
T* control(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name << " in " << window->objectName().toStdString();
    return c;
}

// Sets a box's (or combo's) text as if typed.
void type(QWidget* window, const char* name, const QString& text);
// The text of a box, combo, label or button.
QString text(QWidget* window, const char* name);
// Clicks a button by name.
void click(QWidget* window, const char* name);

}  // namespace zorva::test
