// Helpers of the storm drainage window tests: files in a temporary folder and
// the rows of a tabulation grid.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/tabulation_form.h"
#include "support/data_files.h"
#include "support/tab_order.h"

namespace zorva::test {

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

}  // namespace zorva::test
