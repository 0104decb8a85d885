/*
 * Drives the program's shell windows through Qt test events. The splash screen hands over to the
 * main menu on its one-shot timer, a panel click or a character key. Each main menu button, and
 * each named handler called directly, opens one tool window; it reuses a window already open or
 * pushed and builds a fresh one after a close. The About box closes on Escape or Enter. Helpers
 * list visible parentless windows, count windows by object name and deliver posted deletions, so
 * QPointer checks see closed windows gone.
 */
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "heating_loads/frmheater.h"
#include "shell/frmAbout.h"
#include "shell/frmSplash.h"
#include "shell/frmZORVA.h"
#include "support/tab_order.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Only visible top-level widgets without a parent count, so hidden pages are left out. The
// hand-over test expects this list to hold the main menu alone.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->parentWidget()) out << w;
    return out;
}

// Counts every top-level widget with the name, visible or hidden, so a second hidden copy of a
// window still raises the count.
int countWindows(const char* name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) ++n;
    return n;
}

void flushDeletes()
{
    // Posted DeferredDelete events are not delivered by processEvents alone at this loop level, so
    // they are sent explicitly. Without this, a closed window would still be alive when its
    // QPointer is tested.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Splash : public WindowTest {};

TEST_F(Splash, ShowsTitleAndVersion)
{
    auto* s = open<frmSplash>();
    EXPECT_EQ(s->lblProductName->text(), "ZORVA");
    EXPECT_EQ(s->Label2->text(), "Plumbing Calculator");
    EXPECT_EQ(s->LblVersion->text(), "Version 1.0");
    EXPECT_EQ(s->size(), QSize(twipsToPixels(7440), twipsToPixels(3945)));
    EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
}

// The splash screen of the program stays 2000 ms; the timed tests below run it
// with a shorter time so that they need not wait two seconds each.
constexpr int kShortShownMs = 200;

// Builds the splash through openWindow's factory so its constructor gets the shorter time.
// open<frmSplash>() keeps the 2000 ms that the next test checks.
frmSplash* openShortSplash(int shownMs = kShortShownMs)
{
    return static_cast<frmSplash*>(
        openWindow(QString::fromLatin1(frmSplash::kName), [shownMs] { return new frmSplash(shownMs); }));
}

TEST_F(Splash, TimerIsOneShotOfTwoSeconds)
{
    auto* s = open<frmSplash>();
    EXPECT_EQ(s->Timer1->interval(), 2000);
    EXPECT_TRUE(s->Timer1->isSingleShot());
    EXPECT_TRUE(s->Timer1->isActive());
}

TEST_F(Splash, TimerHandsOverWhenItRuns)
{
    QElapsedTimer shown;
    shown.start();
    QPointer<frmSplash> s = openShortSplash();
    // Waits half the shown time. The early check runs only if under 90% has passed (180 ms of
    // 200). Then the splash must still exist and no menu yet; otherwise the timer may already have
    // fired and the check is skipped.
    QTest::qWait(kShortShownMs / 2);
    if (shown.elapsed() < kShortShownMs * 9 / 10) {  // a busy machine may have slept past the timer
        EXPECT_TRUE(s);
        EXPECT_EQ(find<frmZORVA>(), nullptr) << "handed over before the timer ran";
    }
    // Allows up to 10 s for the menu to appear, then requires at least 180 ms to have elapsed, so
    // a hand-over before the timer fails here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return find<frmZORVA>() != nullptr; }, 10000));
    EXPECT_GE(shown.elapsed(), kShortShownMs * 9 / 10) << "handed over before the timer ran";
    flushDeletes();
    EXPECT_FALSE(s) << "splash screen still there after the timer ran";
    ASSERT_NE(find<frmZORVA>(), nullptr);
    // After the hand-over, the menu is the only visible parentless window.
    EXPECT_EQ(shownWindows(), QList<QWidget*>{find<frmZORVA>()});
}

TEST_F(Splash, PanelClickHandsOverOnceAndTimerDoesNothingMore)
{
    // The click comes while the timer runs (it cannot run out before the
    // events are processed), then the test waits past the time the timer
    // would have run.
    constexpr int shownMs = kShortShownMs;
    QPointer<frmSplash> s = openShortSplash(shownMs);
    ASSERT_TRUE(s && s->Timer1->isActive());
    // The click lands on the panel itself while the timer is still active. The splash must be gone
    // after deletions are flushed and the menu must exist.
    QTest::mouseClick(s->Frame1, Qt::LeftButton, {}, QPoint(20, 200));
    flushDeletes();
    EXPECT_FALSE(s);
    ASSERT_NE(find<frmZORVA>(), nullptr);
    // Waits 100 ms past the time the timer would have fired. A count of one shows the timer opened
    // no second menu.
    QTest::qWait(shownMs + 100);
    EXPECT_EQ(countWindows("frmZORVA"), 1);
    EXPECT_EQ(shownWindows().size(), 1);
}

TEST_F(Splash, ClickOnTextsOrLogoDoesNothing)
{
    QPointer<frmSplash> s = open<frmSplash>();
    // Texts and logo are checked one by one on the same splash. It must survive each click, which
    // would not hold if any of them handed over.
    for (QWidget* item : {static_cast<QWidget*>(s->lblProductName), static_cast<QWidget*>(s->Label2),
                          static_cast<QWidget*>(s->LblVersion), static_cast<QWidget*>(s->imgLogo)}) {
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(3, 3));
        flushDeletes();
        EXPECT_TRUE(s) << item->objectName().toStdString();
        EXPECT_EQ(find<frmZORVA>(), nullptr) << item->objectName().toStdString();
    }
}

TEST_F(Splash, KeysThatProduceACharacterHandOver)
{
    struct Case {
        Qt::Key key;
        bool handsOver;
    };
    // Keys that produce a character (a letter, Return, Escape, Space) hand over. Arrows, F5 and
    // Shift produce none and leave the splash up.
    const Case cases[] = {{Qt::Key_A, true},      {Qt::Key_Return, true}, {Qt::Key_Escape, true},
                          {Qt::Key_Space, true},  {Qt::Key_Left, false},  {Qt::Key_F5, false},
                          {Qt::Key_Shift, false}, {Qt::Key_Down, false}};
    for (const auto& c : cases) {
        // Each case starts with no windows, so a menu left from the previous key cannot satisfy
        // the find below.
        discardAllWindows();
        QPointer<frmSplash> s = open<frmSplash>();
        QTest::keyClick(s, c.key);
        flushDeletes();
        // A null QPointer means the splash was destroyed, which must match handsOver.
        EXPECT_EQ(!s, c.handsOver) << "key " << c.key;
        EXPECT_EQ(find<frmZORVA>() != nullptr, c.handsOver) << "key " << c.key;
    }
}

class MainMenu : public WindowTest {};

TEST_F(MainMenu, FrameAndFocus)
{
    auto* m = open<frmZORVA>();
    EXPECT_EQ(m->windowTitle(), "Zorva Plumbing Calculator");
    EXPECT_EQ(m->size(), QSize(twipsToPixels(5640), twipsToPixels(9270)));
    EXPECT_EQ(m->Label1->text(), "Main Menu Panel");
    // Initial focus is on Command2, not Command1, and the tab walk below starts from there.
    EXPECT_EQ(m->focusWidget(), m->Command2);
    EXPECT_EQ(m->Command2->text(), "Med. Gas Piping");
}

TEST_F(MainMenu, EveryButtonOpensItsWindowOnce)
{
    struct Case {
        const char* button;
        const char* caption;
        const char* window;
        const char* windowCaption;
        int left, top;
    };
    // Each case gives button name, caption (odd spaces kept, as in " Flow Test" and "Sump Pump "),
    // window object name, window title and the button's top-left in twips. There are two columns
    // at left 0 and 3000, with rows 600 apart from 360 down to 8160; About sits alone at 0, 8760.
    const Case cases[] = {
        {"Command1", "Booster Pump", "frmBooster3", "Domestic Water Booster Pump", 0, 360},
        {"Command2", "Med. Gas Piping", "frmMed", "Medical Gases Pipe Sizer", 0, 960},
        {"Command29", "Med. Gas Flow", "frmMEDADD", "Medical Gas Flow Calculator", 0, 1560},
        {"Command3", "HW Recirc", "frmRecirc", "Hot Water Recirculating Pump Sizing", 0, 2160},
        {"Command4", "Sewage Pump", "frmLift", "Sewage Lift Station Pump and Basin Sizer", 0, 2760},
        {"Command5", "Thermal Exp.", "thermal", "Thermal Expansion Tank Sizing", 0, 3360},
        {"Command6", "Fixture Count", "frmFixture", "Project Fixture Counts", 0, 3960},
        {"Command7", "Fire Pump", "frmFPump", "Fire Booster Pump Sizing", 0, 4560},
        {"Command8", "Gas Piping", "frmGas", "Gas Piping Sizer", 0, 5160},
        {"Command10(0)", "Linear Exp.", "frmExpand", "Linear Expansion Loop Sizer", 0, 5760},
        {"Command9", " Flow Test", "frmFireflow", "Fire Hydrant Flow Analysis", 0, 6360},
        {"Command22", "Water Usage", "Usage", "Cal", 0, 6960},
        {"Command25", "Horsepower", "frmHorsepower", "Brake Horsepower Calculator", 0, 7560},
        {"Command28", "Elec", "frmElec", "Information Exchange Program", 0, 8160},
        {"Command12", "HW Mixing Vlv.", "Formmix", "Hot Water Mixing Valves", 3000, 360},
        {"Command13", "Water Softener", "frmSoftner", "Water Softener Selector Form", 3000, 960},
        {"Command14", "Roof Drainage", "frmStorm2", "Rainwater Conductor Pipe Sizer", 3000, 1560},
        {"Command15", "Storm Sewer", "SiteSTorm", "Storm Sewer Pipe Sizer", 3000, 2160},
        {"Command16", "Street Pressure", "Street2", "Street Pressure Analysis", 3000, 2760},
        {"Command17", "Sump Pump ", "frmSump", "Sump Pump and Basin Sizer", 3000, 3360},
        {"Command18", "Cooling Tower", "frmCooling", "Cooling Tower Water Demand", 3000, 3960},
        {"Command19", "Kitchen Heater", "frmkitchen2", "Kitchen Hot Water Loads", 3000, 4560},
        {"Command20", "Wtr. Pipe Sizer", "frmPSizer", "Water Pipe Sizer", 3000, 5160},
        {"Command21", "Water Heater", "frmheater", "General Building Hot Water Loads", 3000, 5760},
        {"Command23", "Pipe Volume", "Volume", "Volume of Piping System", 3000, 6360},
        {"Command26", "Building Drain", "frmsanSizer", "Building Sanitary Drain Pipe Sizing", 3000, 6960},
        {"Command11", "Velocity/Friction", "frmVelocity", "Water Velocity/Friction Loss Rate Calculator", 3000, 7560},
        {"Command27", "Mech", "frmHVAC", "Information Exchange Program", 3000, 8160},
        {"Command24", "About Zorva", "frmAbout", "About ZORVA", 0, 8760},
    };
    auto* m = open<frmZORVA>();
    for (const auto& c : cases) {
        auto* b = control<QPushButton>(m, c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), c.caption);
        // twipsRect with a 1 by 1 size is used only to convert the top-left corner to pixels.
        EXPECT_EQ(b->geometry().topLeft(), twipsRect(c.left, c.top, 1, 1).topLeft()) << c.button;
        // Clicking twice and then counting one window shows the second click reuses the open
        // window rather than making another.
        b->click();
        b->click();
        QWidget* w = findWindow(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_TRUE(w->isVisible()) << c.window;
        EXPECT_EQ(w->windowTitle(), c.windowCaption) << c.window;
        EXPECT_EQ(countWindows(c.window), 1) << c.window;
    }
    EXPECT_TRUE(m->isVisible());
}

// The named handlers open what their buttons open (the windows the menu's
// button table above lists), called directly rather than by a click.
TEST_F(MainMenu, NamedHandlersOpenTheirButtonsWindow)
{
    struct Case {
        void (*handler)(frmZORVA&);
        const char* window;
    };
    // The lambdas capture nothing, so they convert to plain function pointers. Command10_Click
    // takes index 0 because the button is element 0 of Command10.
    const Case cases[] = {
        {[](frmZORVA& m) { m.Command1_Click(); }, "frmBooster3"},
        {[](frmZORVA& m) { m.Command2_Click(); }, "frmMed"},
        {[](frmZORVA& m) { m.Command3_Click(); }, "frmRecirc"},
        {[](frmZORVA& m) { m.Command4_Click(); }, "frmLift"},
        {[](frmZORVA& m) { m.Command5_Click(); }, "thermal"},
        {[](frmZORVA& m) { m.Command6_Click(); }, "frmFixture"},
        {[](frmZORVA& m) { m.Command7_Click(); }, "frmFPump"},
        {[](frmZORVA& m) { m.Command8_Click(); }, "frmGas"},
        {[](frmZORVA& m) { m.Command9_Click(); }, "frmFireflow"},
        {[](frmZORVA& m) { m.Command10_Click(0); }, "frmExpand"},
        {[](frmZORVA& m) { m.Command11_Click(); }, "frmVelocity"},
        {[](frmZORVA& m) { m.Command12_Click(); }, "Formmix"},
        {[](frmZORVA& m) { m.Command13_Click(); }, "frmSoftner"},
        {[](frmZORVA& m) { m.Command14_Click(); }, "frmStorm2"},
        {[](frmZORVA& m) { m.Command15_Click(); }, "SiteSTorm"},
        {[](frmZORVA& m) { m.Command16_Click(); }, "Street2"},
        {[](frmZORVA& m) { m.Command17_Click(); }, "frmSump"},
        {[](frmZORVA& m) { m.Command18_Click(); }, "frmCooling"},
        {[](frmZORVA& m) { m.Command19_Click(); }, "frmkitchen2"},
        {[](frmZORVA& m) { m.Command20_Click(); }, "frmPSizer"},
        {[](frmZORVA& m) { m.Command21_Click(); }, "frmheater"},
        {[](frmZORVA& m) { m.Command22_Click(); }, "Usage"},
        {[](frmZORVA& m) { m.Command23_Click(); }, "Volume"},
        {[](frmZORVA& m) { m.Command24_Click(); }, "frmAbout"},
        {[](frmZORVA& m) { m.Command25_Click(); }, "frmHorsepower"},
        {[](frmZORVA& m) { m.Command26_Click(); }, "frmsanSizer"},
        {[](frmZORVA& m) { m.Command27_Click(); }, "frmHVAC"},
        {[](frmZORVA& m) { m.Command28_Click(); }, "frmElec"},
        {[](frmZORVA& m) { m.Command29_Click(); }, "frmMEDADD"},
    };
    auto* m = open<frmZORVA>();
    for (const auto& c : cases) {
        // The window must be absent before its handler runs, so finding it afterwards proves the
        // handler created it.
        EXPECT_EQ(findWindow(QString::fromLatin1(c.window)), nullptr) << c.window;
        c.handler(*m);
        QWidget* w = findWindow(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_TRUE(w->isVisible()) << c.window;
    }
}

TEST_F(MainMenu, TabOrderFromMedGasPiping)
{
    auto* m = open<frmZORVA>();
    // Thirty-one stops from Med. Gas Piping. Booster Pump comes after About Zorva, and the two
    // pictures and Med. Gas Flow come last.
    const QStringList expected{"Med. Gas Piping", "HW Recirc",       "Sewage Pump",     "Thermal Exp.",
                               "Fixture Count",   "Fire Pump",       "Gas Piping",      " Flow Test",
                               "Linear Exp.",     "Velocity/Friction", "HW Mixing Vlv.", "Water Softener",
                               "Roof Drainage",   "Storm Sewer",     "Street Pressure", "Sump Pump ",
                               "Cooling Tower",   "Kitchen Heater",  "Wtr. Pipe Sizer", "Water Heater",
                               "Water Usage",     "Pipe Volume",     "About Zorva",     "Booster Pump",
                               "Horsepower",      "Building Drain",  "Mech",            "Elec",
                               "Picture1",        "Picture2",        "Med. Gas Flow"};
    QStringList reached;  // a button by its caption, a picture by its name
    // Walks as many tab stops as expected. A push button is recorded by its caption and anything
    // else by its object name.
    for (const QString& name : tabWalk(m->Command2, static_cast<int>(expected.size()))) {
        auto* b = m->findChild<QPushButton*>(name);
        reached << (b ? b->text() : name);
    }
    EXPECT_EQ(reached, expected);
}

// Each tool button has its picture beside it, level with the button's top:
// a small drawing of its own, decoration only.
TEST_F(MainMenu, APictureBesideEachToolButton)
{
    auto* m = open<frmZORVA>();
    // The Image array plus Picture1 and Picture2 are checked as one list.
    QList<QLabel*> pictures(m->Image.begin(), m->Image.end());
    pictures << m->Picture1 << m->Picture2;
    QList<QImage> images;
    for (QLabel* p : pictures) {
        const QPixmap pm = p->pixmap();
        ASSERT_FALSE(pm.isNull()) << p->objectName().toStdString();
        EXPECT_EQ(pm.size(), QSize(32, 32)) << p->objectName().toStdString();
        // Beside the column's button with that top: left 2040 or 5040, 540 square.
        const bool left = p->x() < twipsToPixels(3000);
        EXPECT_EQ(p->geometry().size(), QSize(twipsToPixels(540), twipsToPixels(540)));
        EXPECT_EQ(p->x(), twipsToPixels(left ? 2040 : 5040)) << p->objectName().toStdString();
        bool besideAButton = false;
        // The picture passes if any button at its column's x has the same y.
        for (QPushButton* b : m->findChildren<QPushButton*>())
            besideAButton = besideAButton || (b->y() == p->y() && b->x() == twipsToPixels(left ? 0 : 3000));
        EXPECT_TRUE(besideAButton) << p->objectName().toStdString();
        const QImage image = pm.toImage();
        // QImage equality compares pixel data, so two pictures with the same drawing fail here
        // even as separate objects.
        EXPECT_FALSE(images.contains(image)) << p->objectName().toStdString() << " repeats another picture";
        images << image;
    }
    // A click on a picture opens nothing.
    const int before = QApplication::topLevelWidgets().size();
    for (QLabel* p : pictures) QTest::mouseClick(p, Qt::LeftButton);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(MainMenu, EnterPressesTheFocusedButton)
{
    auto* m = open<frmZORVA>();
    // Return on the focused Command2 must act as its click and open frmMed.
    QTest::keyClick(m->Command2, Qt::Key_Return);
    ASSERT_NE(findWindow("frmMed"), nullptr);
    EXPECT_TRUE(findWindow("frmMed")->isVisible());
}

TEST_F(MainMenu, ClosedWindowComesBackFreshPushedWindowKeepsValues)
{
    auto* m = open<frmZORVA>();
    m->Command23->click();
    QPointer<QWidget> volume = findWindow("Volume");
    // The changed title marks this instance. After close and flush it is gone, so the next click
    // must build a window with the design title.
    volume->setWindowTitle("changed");
    volume->close();
    flushDeletes();
    EXPECT_FALSE(volume);
    m->Command23->click();
    EXPECT_EQ(findWindow("Volume")->windowTitle(), "Volume of Piping System");

    // A window filled by a push and never shown is shown by its button as it is.
    QWidget* heater = push<frmheater>();
    // The marker identifies the pushed, hidden instance. The button must show that same object
    // with the marker intact, not a new one.
    heater->setProperty("marker", 42);
    EXPECT_FALSE(heater->isVisible());
    m->Command21->click();
    EXPECT_EQ(findWindow("frmheater"), heater);
    EXPECT_TRUE(heater->isVisible());
    EXPECT_EQ(heater->property("marker").toInt(), 42);
}

class About : public WindowTest {};

TEST_F(About, TextsAndPlace)
{
    auto* a = open<frmAbout>();
    EXPECT_EQ(a->windowTitle(), "About ZORVA");
    EXPECT_EQ(a->lblTitle->text(), "Zorva Plumbing Calculator");
    EXPECT_EQ(a->lblVersion->text(), "Version 1.0");
    EXPECT_EQ(a->Label2->text(), "WARRANTY DISCLAIMER");
    EXPECT_EQ(a->cmdOK->text(), "OK");
    EXPECT_EQ(a->size(), QSize(twipsToPixels(6030), twipsToPixels(4590)));
    EXPECT_EQ(a->pos(), QPoint(twipsToPixels(2340), twipsToPixels(1935)));
}

TEST_F(About, EscapeAndEnterCloseAndReopenIsFresh)
{
    // Each key runs on a fresh menu, and each reopened About box must show the design title again.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        auto* m = open<frmZORVA>();
        m->Command24->click();
        QPointer<frmAbout> a = find<frmAbout>();
        ASSERT_TRUE(a);
        // The changed title shows whether the box opened after the key press is a new one.
        a->lblTitle->setText("changed");
        QTest::keyClick(a, key);
        flushDeletes();
        EXPECT_FALSE(a) << "key " << key;
        m->Command24->click();
        ASSERT_NE(find<frmAbout>(), nullptr);
        EXPECT_EQ(find<frmAbout>()->lblTitle->text(), "Zorva Plumbing Calculator");
    }
}

TEST_F(About, MenuStillWorksAndBringsTheSameBox)
{
    auto* m = open<frmZORVA>();
    m->Command24->click();
    auto* a = find<frmAbout>();
    // Opening another tool in between must not stop the About button from bringing back the same
    // single box.
    m->Command20->click();
    EXPECT_NE(findWindow("frmPSizer"), nullptr);
    m->Command24->click();
    EXPECT_EQ(find<frmAbout>(), a);
    EXPECT_EQ(countWindows("frmAbout"), 1);
}

}  // namespace
