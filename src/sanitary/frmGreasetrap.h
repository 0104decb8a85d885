// The grease trap sizer (Uniform code): the minimum grease trap tank size in
// gallons from the seating capacity and one choice in each of four groups.
#pragma once

#include "common/calculator_window.h"

namespace zorva {

class frmGreasetrap : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmGreasetrap";
    frmGreasetrap();

    QGroupBox* FrameSelectorPanel;
    QLabel* LabelSeating;
    QLineEdit* txtSeating;

    QGroupBox* FrameTypeFacility;
    QRadioButton* OptFastFood;
    QRadioButton* OptResturant;
    QRadioButton* OptCasualDining;
    QRadioButton* OptCafeteria;

    QGroupBox* FrameWasteFlowRate;
    QRadioButton* OptWithDish;
    QRadioButton* OptNoDish;
    QRadioButton* OptSingleSerKItchen;
    QRadioButton* OptDisposOnly;

    QGroupBox* FrameRetentionTime;
    QRadioButton* OptComKItWaste;
    QRadioButton* OptSingServ;

    QGroupBox* FrameStorage;
    QLabel* LabelKitchen;
    QLabel* LabelHours;
    QRadioButton* Opt8Hours;
    QRadioButton* OPt12Hours;
    QRadioButton* OPt16Hours;
    QRadioButton* Opt24Hours;
    QRadioButton* OptSingServKitchen2;

    QGroupBox* FrameResults;
    QLabel* LabelMinimumTankSize;
    QLineEdit* TxtResult;
    QLabel* LabelGallons;

    QPushButton* Command1;   // Calculate Tank Size
    QPushButton* Command2;   // Clear

    void Command1_Click();
    void Command2_Click();
};

}  // namespace zorva
