// How the hot water load windows name the boxes of their fixture rows that no
// label on their left names, in the message for a box that holds no number: a
// rate stands right of its row's "X" and is named "<row> rate"; a user row has
// no caption but the name typed into it and is named by its place ("user row
// 2 quantity", "user row 2 rate").
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

#include "common/calculator_window.h"

namespace zorva::heating_loads {

// rates: each rate box with its row's caption; userRows: the quantity and rate
// box of each user row, in the order the rows are numbered.
inline void captionFixtureRows(CalculatorWindow& window, std::initializer_list<std::pair<QComboBox*, QLabel*>> rates,
                               std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> userRows)
{
    for (auto [rateBox, row] : rates) window.captionBy(rateBox, captionText(row->text()) + QStringLiteral(" rate"));
    int number = 0;
    for (auto [quantity, rate] : userRows) {
        const QString row = QStringLiteral("user row %1").arg(++number);
        window.captionBy(quantity, row + QStringLiteral(" quantity"));
        window.captionBy(rate, row + QStringLiteral(" rate"));
    }
}

}  // namespace zorva::heating_loads
