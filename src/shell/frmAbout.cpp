/*
 * Builds the About box as a dialog of labels and one OK button, laid out in twips, then fills in
 * the title and version text from the application constants. The OK button, Escape, Return and
 * Enter all end in cmdOK_Click, which closes the window.
 */
#include "shell/frmAbout.h"

#include <QKeyEvent>

#include "common/app_info.h"

namespace zorva {

namespace {
// Placed by its own offset from the screen's top left, not centred.
const WindowFrame kAboutFrame{"frmAbout", "", 6030, 4590, false, false, false};
constexpr int kLeftTw = 2340;
constexpr int kTopTw = 1935;
}  // namespace

frmAbout::frmAbout() : CalculatorWindow(kAboutFrame)
{
    // CustomizeWindowHint limits the frame to the hints listed here: a title bar, system menu and
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    move(twipsToPixels(kLeftTw), twipsToPixels(kTopTw));

    picIcon = label("picIcon", {240, 240, 540, 540}, QString());
    picIcon->setPixmap(logoPixmap(picIcon->size()));
    lblTitle = label("lblTitle", {960, 120, 3885, 240}, QString());
    lblVersion = label("lblVersion", {960, 480, 3885, 225}, QString());
    Label2 = label("Label2", {960, 2040, 2415, 255}, QStringLiteral("WARRANTY DISCLAIMER"));
    Label3 = label("Label3", {960, 2400, 4935, 1095}, QString());
    Line1_1 = line("Line1(1)", 0, 3480, 6000, 3480);
    Line1_1->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    cmdOK = button("cmdOK", {4440, 4200, 1260, 345}, QStringLiteral("OK"));
    // As the default button, cmdOK is the one Enter presses; keyPressEvent also sends Escape to
    // it.
    setDefaultButton(cmdOK);
    onClick(cmdOK, [this] { cmdOK_Click(); });
    cmdOK->setFocus();

    // Form_Load runs last, once every label it writes to exists.
    Form_Load();
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    lblVersion->setText(QStringLiteral("Version ") + kVersionLabel);
    lblTitle->setText(QStringLiteral("Zorva Plumbing Calculator"));
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::keyPressEvent(QKeyEvent* e)
{
    // "OK" is both the default and the cancel button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // click() takes the same path as a mouse click, so these keys also end in cmdOK_Click; the
        // event is consumed and not passed on.
        cmdOK->click();
        return;
    }
    CalculatorWindow::keyPressEvent(e);
}

}  // namespace zorva
