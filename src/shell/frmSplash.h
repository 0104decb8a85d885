// The splash screen: title, version and logo for 2000 ms, or until a click on
// its bare panel or a key that produces a character; then the main menu.
#pragma once

#include <QGroupBox>
#include <QTimer>

#include "common/calculator_window.h"

namespace zorva {

class SplashPanel : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

class frmSplash : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSplash";
    // How long the splash screen stays when nothing hands over.
    static constexpr int kShownMs = 2000;
    // shownMs other than kShownMs only for tests, which cannot wait two seconds
    // for every splash screen.
    explicit frmSplash(int shownMs = kShownMs);

    SplashPanel* Frame1;
    QLabel* lblProductName;
    QLabel* Label2;
    QLabel* LblVersion;
    QLabel* imgLogo;
    QTimer* Timer1;

    void Timer1_Timer();
    void Frame1_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void handOver();
    bool handedOver_ = false;
};

}  // namespace zorva
