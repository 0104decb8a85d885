// Helpers of the storm drainage window tests: the rows of a tabulation grid,
// with the data file and Tab walk helpers they share with the other tests.
#pragma once

#include <QString>
#include <QStringList>

#include "common/tabulation_form.h"
#include "support/data_files.h"
#include "support/tab_order.h"

namespace zorva::test {

// The texts of one grid row.
inline QStringList gridRow(const TabulationForm* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columns(); ++c) cells << grid->cell(row, c);
    return cells;
}

}  // namespace zorva::test
