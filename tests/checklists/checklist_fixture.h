// Shared by the checklist window tests: a clean window per test with its data
// files (support/data_files.h), and readers of generated control names.
#pragma once

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

namespace zorva::test {

// The record of a cleared page: every text field blank, then the 15 check-box
// fields of 8 holding "0".
inline QByteArray clearedRecord(int textBytes)
{
    QByteArray b(textBytes, ' ');
    for (int r = 1; r <= 15; ++r) b += field("0", 8);
    return b;
}

// "Text" + 7 -> "Text7".
inline QByteArray numberedName(const char* stem, int n) { return stem + QByteArray::number(n); }

// The window test helpers with generated names.
inline QString text(QWidget* window, const QByteArray& name) { return text(window, name.constData()); }
inline void type(QWidget* window, const QByteArray& name, const QString& t) { type(window, name.constData(), t); }
inline void click(QWidget* window, const QByteArray& name) { click(window, name.constData()); }

inline QStringList comboItems(QWidget* window, const QByteArray& name)
{
    QStringList items;
    if (auto* c = control<QComboBox>(window, name.constData()))
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

inline Qt::CheckState tickState(QWidget* window, const QByteArray& name)
{
    auto* c = control<QCheckBox>(window, name.constData());
    return c ? c->checkState() : Qt::Unchecked;
}

inline void setTick(QWidget* window, const QByteArray& name, Qt::CheckState state)
{
    if (auto* c = control<QCheckBox>(window, name.constData())) c->setCheckState(state);
}

template <typename W>
class ChecklistTest : public DataFileWindowTest<W> {
protected:
    ChecklistTest() { this->fileButtons("CmdSave", "cmdOpen"); }
};

}  // namespace zorva::test
