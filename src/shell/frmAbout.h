// The About box: title, version and the warranty disclaimer.
#pragma once

#include "common/calculator_window.h"

namespace zorva {

class frmAbout : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmAbout";
    frmAbout();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Line1_1;
    QPushButton* cmdOK;

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
};

}  // namespace zorva
