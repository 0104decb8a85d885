/*
 * Checks the shared window table. Each named CalculatorWindow must take its object name, caption,
 * twip-based size, fixed or resizable frame and title-bar buttons from that table. The table must
 * answer for all forty calculator and tabulation window names, and it must throw for a name it
 * does not hold.
 */
#include "common/window_frames.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class Frames : public WindowTest {};

// Every calculator and tabulation window takes its caption, client area and frame
// variant from the one table.
TEST_F(Frames, WindowsTakeTheirFrameFromTheTable)
{
    // Sizes are in twips, as the table holds them; the check converts them with twipsToPixels, so
    // the expected pixel size depends on that conversion.
    struct Case {
        const char* name;
        const char* caption;
        int widthTw, heightTw;
        bool resizable, minimizeBox;
    };
    const Case cases[] = {
        {"frmPSizer", "Water Pipe Sizer", 6120, 6645, false, true},
        {"frmGreasetrap", "Greasetrap Sizer (Uniform Code)", 9825, 5850, true, true},
        {"frmHunters", "Modified Hunter's Curve", 6660, 3030, true, true},
        {"frmHorsepower", "Brake Horsepower Calculator", 6525, 3195, false, false},
        {"Usage", "Cal", 8790, 8325, false, true},
        {"frmcircuit", "Complex Return Circuit ", 11490, 8715, false, true},
        {"frmElec", "Information Exchange Program", 9765, 8550, false, false},
        {"frmSITGrid", "Site Storm Water Tabulation Form", 7110, 7935, false, true},
    };
    for (const auto& c : cases) {
        auto* w = new CalculatorWindow(c.name);
        EXPECT_EQ(w->objectName(), c.name);
        // Captions are compared exactly, so a trailing space such as the one after "Complex Return
        // Circuit" is part of the expected title.
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->size(), QSize(twipsToPixels(c.widthTw), twipsToPixels(c.heightTw))) << c.name;
        // A window is taken as fixed when its minimum and maximum sizes are equal; a resizable
        // window must have them differ.
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), !c.resizable) << c.name;
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), c.minimizeBox) << c.name;
        // Only a window that is not resizable is barred from a maximize button; a resizable one
        // passes with or without it.
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint && !c.resizable) << c.name;
        delete w;
    }
}

TEST_F(Frames, TableHoldsAllFortyWindows)
{
    const char* names[] = {"frmPSizer", "frmVelocity", "Volume", "frmsanSizer", "frmGreasetrap", "frmLift",
                           "frmSump", "frmheater", "frmkitchen2", "frmHunters", "frmFixture", "Street2",
                           "frmBooster3", "frmHorsepower", "Usage", "frmSoftner", "frmCooling", "frmMed",
                           "frmMEDADD", "frmGas", "frmStorm2", "SiteSTorm", "FrmScupper", "frmFPump",
                           "frmStandpipe", "frmInRack", "frmFireflow", "frmRecirc", "frmcircuit", "Formmix",
                           "thermal", "frmExpand", "frmElec", "frmHVAC", "frmWtrGrid", "frmSanGrid",
                           "frmMedGrid", "frmGasGrid", "frmStmGrid", "frmSITGrid"};
    // windowFrame is looked up once for each name; a name missing from the table fails here with
    // that name in the message.
    for (const char* n : names) EXPECT_NO_THROW(windowFrame(n)) << n;
    // An unknown name must raise std::out_of_range rather than return a default frame.
    EXPECT_THROW(windowFrame("frmNothing"), std::out_of_range);
}

}  // namespace
