// Helpers of the storm drainage window tests: files in a temporary folder and
// the fixed-width field rule of the data files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/tabulation_form.h"

namespace zorva::test {

// A field as a record lays it out: the text blank-padded to its width.
inline QByteArray storedField(const char* text, int width)
{
    QByteArray f(text);
    f.append(QByteArray(width - f.size(), ' '));
    return f;
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The texts of one grid row.
inline QStringList gridRow(const TabulationForm* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columns(); ++c) cells << grid->cell(row, c);
    return cells;
}

// The objectNames Tab visits from the first control on, passing over
// controls that take no Tab focus and hidden ones.
inline QStringList tabWalk(QWidget* first, int count)
{
    QStringList order;
    QWidget* f = first;
    for (int i = 0; i < count && f; ++i) {
        order << f->objectName();
        do f = f->nextInFocusChain();
        while (f && (!(f->focusPolicy() & Qt::TabFocus) || f->objectName().isEmpty() || f->isHidden()));
    }
    return order;
}

}  // namespace zorva::test
