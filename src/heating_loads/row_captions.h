// How the hot water load windows name the boxes of their fixture rows that no
// label on their left names, in the message for a box that holds no number: a
// rate stands right of its row's "X" and is named "<row> rate"; a user row is
// named as the engineer named it in its name box ("Bar sink", "Bar sink
// rate"), or by its place where the name box holds none ("user row 2
// quantity", "user row 2 rate").
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

#include "common/calculator_window.h"

namespace zorva::heating_loads {

struct UserRowBoxes {
    QLineEdit* name;
    QLineEdit* quantity;
    QLineEdit* rate;
};

// rates: each rate box with its row's caption; userRows: the boxes of each
// user row, in the order the rows are numbered.
inline void captionFixtureRows(CalculatorWindow& window, std::initializer_list<std::pair<QComboBox*, QLabel*>> rates,
                               std::initializer_list<UserRowBoxes> userRows)
{
    for (auto [rateBox, row] : rates) window.captionBy(rateBox, captionText(row->text()) + QStringLiteral(" rate"));
    int number = 0;
    for (const UserRowBoxes& row : userRows) {
        const QString place = QStringLiteral("user row %1").arg(++number);
        // The quantity is named like a named row's, by the row alone.
        window.captionBy(row.quantity, [name = row.name, place] {
            return userRowName(name, place + QStringLiteral(" quantity"));
        });
        window.captionBy(row.rate,
                         [name = row.name, place] { return userRowName(name, place) + QStringLiteral(" rate"); });
    }
}

}  // namespace zorva::heating_loads
