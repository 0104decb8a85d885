// The daily water usage estimate: cold, hot and total gallons per day of a
// building from the number of units of each of fifteen occupancy kinds.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class Usage : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Usage";
    static constexpr int kRecordLength = 560;
    static constexpr int kRowCount = 15;
    Usage();

    QGroupBox* Frame4;
    QLabel* Label9_1;  // Label9(1), the title

    QGroupBox* Frame1;  // "Project Information"
    QLineEdit* Text12;  // Date
    QLineEdit* Text13;  // Project Name
    QLineEdit* Text14;  // Project Number

    // One occupancy row: its caption, the number of units and the cold, hot and
    // total gallons per day. Each control carries its own name ("Text2(0)",
    // "Text21", ...), as the row table in Usage.cpp gives it.
    struct OccupancyRow {
        QLabel* caption;
        QLineEdit* quantity;
        QLineEdit* cold;
        QLineEdit* hot;
        QLineEdit* total;
    };
    QGroupBox* Frame2;  // "Daily Water Estimation"
    std::array<OccupancyRow, kRowCount> rows;

    QPushButton* Command5;  // Calculator
    QPushButton* Command1;  // Clear
    QPushButton* Command2;  // Print
    QPushButton* Command3;  // Close ALL
    QPushButton* Open;
    QPushButton* SaveAS;
    QPushButton* Command4;  // Calculate
    QLabel* Image1;

    void Command4_Click();
    void Command1_Click();
    void Open_Click();
    void SaveAS_Click();

    // WaterUsageEstimatorRecord, 63 fields.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
