/*
 * Shows a frameless splash window whose panel holds the product name, version and logo, and hands
 * over to the main menu when the single-shot timer fires, the bare panel is clicked, or a key with
 * text is pressed. SplashPanel turns a left press and release inside itself into clicked().
 * handOver runs its work only once: it stops the timer, opens frmZORVA and closes the splash.
 */
#include "shell/frmSplash.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/app_info.h"
#include "common/window_registry.h"
#include "shell/frmZORVA.h"

namespace zorva {

namespace {
const WindowFrame kSplashFrame{"frmSplash", "", 7440, 3945, false, false, true};

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

}  // namespace

void SplashPanel::mousePressEvent(QMouseEvent* e)
{
    // Only a left press arms the click; a press of any other button disarms it.
    pressed_ = e->button() == Qt::LeftButton;
}

void SplashPanel::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press and a left release on the panel, with the release still inside
    // its rect; dragging off the panel before releasing cancels it.
    if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    pressed_ = false;
}

frmSplash::frmSplash(int shownMs) : CalculatorWindow(kSplashFrame)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle(QString());

    Frame1 = new SplashPanel(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The panel starts 120 twips above the window and is 105 twips taller than it, so its top edge
    // lies above the visible area.
    Frame1->setGeometry(twipsRect(0, -120, 7440, 4050));

    auto textLabel = [this](const char* name, Twips r, const QString& text, double points) {
        auto* l = label(name, r, text, Frame1);
        l->setFont(arialBold(points));
        // The texts take their own clicks: only the bare panel hands over.
        l->setAttribute(Qt::WA_NoMousePropagation);
        return l;
    };
    lblProductName = textLabel("lblProductName", {2400, 960, 2115, 765}, QString(), 32.25);
    Label2 = textLabel("Label2", {2400, 1680, 3015, 1095}, QStringLiteral("Plumbing Calculator"), 24);
    LblVersion = textLabel("LblVersion", {5160, 1560, 2895, 375}, QString(), 12);
    imgLogo = label("imgLogo", {1080, 1080, 975, 945}, QString(), Frame1);
    imgLogo->setAttribute(Qt::WA_NoMousePropagation);
    imgLogo->setPixmap(logoPixmap(imgLogo->size()));
    imgLogo->setScaledContents(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // shownMs becomes the single delay before Timer1_Timer; the timer is started in Form_Load, not
    // here.
    Timer1->setInterval(shownMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    connect(Frame1, &SplashPanel::clicked, this, &frmSplash::Frame1_Click);

    Form_Load();
}

void frmSplash::Form_Load()
{
    lblProductName->setText(kApplicationTitle);
    lblProductName->setWordWrap(false);
    lblProductName->adjustSize();  // the title label sizes itself to its text
    LblVersion->setText(QStringLiteral("Version ") + kVersionLabel);
    Timer1->start();
}

void frmSplash::Timer1_Timer() { handOver(); }

void frmSplash::Frame1_Click() { handOver(); }

void frmSplash::keyPressEvent(QKeyEvent* e)
{
    // Keys that give no text, such as Shift or the arrows, go to the base handling and do not end
    // the splash.
    if (!e->text().isEmpty())
        handOver();
    else
        CalculatorWindow::keyPressEvent(e);
}

void frmSplash::handOver()
{
    // The timer, a click and a key can each arrive; the flag lets only the first one open the
    // menu.
    if (handedOver_) return;
    handedOver_ = true;
    Timer1->stop();
    // The menu is shown before the splash screen goes, so that the program is
    // never without a shown window.
    open<frmZORVA>();
    close();
}

}  // namespace zorva
