// The standard buttons of every window that has them, by their names in each
// window: "Print" sends one image of the window to the printer, "Help" shows
// the calculator's help page (one page, however often it is pressed),
// "Calculator" tries to start the desktop calculator, "Close ALL" ends the
// program. None of them shows a message or opens any other window, only
// "Calculator" tries to start a program and only "Close ALL" ends the program.
//
// Which window has which button, and the help pages' captions, are those of
// the design's census of the standard buttons and of the help pages; a census
// test checks that every calculator and tabulation window of the frame table
// and every flow chart page has its row, so that a window added later cannot
// be left out unseen.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <ostream>
#include <vector>

#include "common/window_frames.h"
#include "common/window_registry.h"
#include "gas_piping/flow_chart_form.h"
#include "shell/frmZORVA.h"
#include "support/window_test.h"

namespace zorva::test {
namespace {

struct StandardButtons {
    const char* window;
    const char* print;       // nullptr: the window has no such button
    const char* help;
    const char* helpPage;
    const char* helpCaption;
    const char* calculator;
    const char* closeAll;
};

// A row shows as its window's name in the test's report.
void PrintTo(const StandardButtons& row, std::ostream* os) { *os << row.window; }

const StandardButtons kWindows[] = {
    // water pipe sizing
    {"frmPSizer", "Command3", "Command6", "Szrtext", "Water Pipe Sizer Help Form", "Command7",
     "Command4"},
    {"frmVelocity", "Command6", "Command4", "velocitytext", "Velocity/Friction Loss Help Form",
     nullptr, "Command5"},
    {"Volume", "Command8", nullptr, nullptr, nullptr, "Command10", "Command3(0)"},
    // sanitary
    {"frmsanSizer", "Command3", "Command6", "Santext",
     "Sanitary Building Drain Sizer Help Form", "Command7", "Command4"},
    {"frmLift", "cmdPrint(2)", "Command2", "Sewgtext", "Sewage Lift Pump Help Form", "Command5",
     "cmdClose(3)"},
    {"frmSump", "cmdPrint(2)", "Command2", "Sumptext", "Sump Pump Help Form", "Command5",
     "cmdClose(3)"},
    // heating loads
    {"frmheater", "cmdPrint(2)", "Command2", "Htrtext1",
     "General Building Hot Water Loads Help Form", "Command5", "cmdClose(3)"},
    {"frmkitchen2", "cmdPrint(2)", "Command2", "Kittext1",
     "Kitchen Hot Water Loads Help Form", "Command5", "cmdClose(3)"},
    // water demand
    {"frmFixture", "cmdPrint(2)", "Command1", "Fixtext", "Project Fixture Counts Help Form",
     "Command2", "cmdClose(3)"},
    {"Street2", "Command3", "Command1", "strtext", "Street Pressure Analysis Help Form",
     "Command11", "Command4"},
    {"frmBooster3", "Command3", "Command1", "BOOSTTEXT", "Domestic Water Booster Pump Help",
     "Command11", "Command4"},
    {"frmHorsepower", "Command2", nullptr, nullptr, nullptr, nullptr, "Command4"},
    {"Usage", "Command2", nullptr, nullptr, nullptr, "Command5", "Command3"},
    {"frmSoftner", "Command2", "Command6", "softtext", "Water Softener Help Form", "Command7",
     "Command3"},
    {"frmCooling", "Command3", "Command5", "Cooltext", "Cooling Tower Water Demand Help Form",
     "Command6", "Command4"},
    // gas piping
    {"frmMed", "Command2", "Command9", "Medtext1", "Medical Gases Pipe Sizer Help Form",
     "Command12", "Command3"},
    {"frmMEDADD", "Command16", "Command3", "frmMedAddText", "Medical Gas Flow Help Form", "Command20", nullptr},
    {"frmGas", "Command2", "Command6", "Gastext", "Gas Piping Sizer Help Form", "Command12",
     "Command3"},
    // storm drainage
    {"frmStorm2", "Command2", "Command6", "Rooftext",
     "Interior Roof Drainage Pipe Sizer Help Form", "Command9", "command3"},
    {"FrmScupper", "CmdPrint", nullptr, nullptr, nullptr, "Command1", "CmdCloseAll"},
    {"SiteSTorm", "Command2", "Command6", "esttext", "Storm Sewer Pipe Sizer Form", "Command8",
     "Command3"},
    // fire protection
    {"frmFPump", "cmdPrint(2)", "Command3", "Firetext", "Fire Booster Pump Sizing Help Form",
     "Command7", "cmdClose(3)"},
    {"frmStandpipe", "Command4", "Command5", "Standtext",
     "Standpipe Friction Loss Calculator Help Form", "Command6", nullptr},
    {"frmFireflow", "cmdPrint", "Command2", "Hydranttext",
     "Fire Hydrant Flow Analyis Help Form", "Command3", "cmdClose"},
    // hot water circulation
    {"frmRecirc", "cmdPrint(2)", "Command2", "Recirctext",
     "Hot Water Recirculation Pump Sizing Help Form", "Command3", "cmdClose(3)"},
    {"frmcircuit", "Command4", "Command5", "Complextext", "Complex Return Help Form",
     "Command6", "Command3"},
    {"Formmix", "cmdPrint(2)", "Command1", "mixtext", "Hot Water Mixing Valve Help Form",
     "Command2", "cmdClose(3)"},
    {"thermal", "cmdPrint", "Command2", "Thertext", "Thermal Expansion Tank Sizing Help  Form",
     "Command3", "cmdClose"},
    {"frmExpand", "cmdPrint", "Command1", "Lintext", "Linear Expansion Loop Sizer Help Form",
     "Command2", "cmdClose"},
    // checklists
    {"frmElec", "Command1", "Command6", "ETEXT", "Electrical Checklist Help Form", nullptr, "End"},
    {"frmHVAC", "CmdPrint", "Command1", "MTEXT", "HVAC Checklist Help Form", nullptr,
     "CmdCloseAll"},
    // tabulation windows: "Print" and "Close ALL" only
    {"frmWtrGrid", "Command1", nullptr, nullptr, nullptr, nullptr, "Command2"},
    {"frmSanGrid", "Command1", nullptr, nullptr, nullptr, nullptr, "Command2"},
    {"frmMedGrid", "Command1", nullptr, nullptr, nullptr, nullptr, "Command2"},
    {"frmGasGrid", "Command1", nullptr, nullptr, nullptr, nullptr, "Command2"},
    {"frmStmGrid", "Command1", nullptr, nullptr, nullptr, nullptr, "Command2"},
    {"frmSITGrid", "Command1", nullptr, nullptr, nullptr, nullptr, "Command2"},
};

// The calculators with none of the four buttons.
const char* const kWithoutStandardButtons[] = {"frmGreasetrap", "frmHunters", "frmInRack"};

// The rows above, and the medical gas flow chart pages, which have "Print" only.
std::vector<StandardButtons> everyRow()
{
    std::vector<StandardButtons> rows(std::begin(kWindows), std::end(kWindows));
    for (const char* chart : flowChartNames())
        rows.push_back({chart, "Command1", nullptr, nullptr, nullptr, nullptr, nullptr});
    return rows;
}

// Linking the main menu brings in every window the program can open, entered
// in the window catalogue.
QWidget* openFromCatalogue(const char* name)
{
    (void)find<frmZORVA>();
    QWidget* w = pushRegisteredWindow(QString::fromLatin1(name));
    if (w) bringToFront(w);
    return w;
}

QStringList liveWindowNames()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) names << w->objectName();
    names.sort();
    return names;
}

// Presses a standard button, which must be on the window and shown.
void press(QWidget* window, const char* name)
{
    auto* b = control<QPushButton>(window, name);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isHidden()) << name << " is hidden";
    b->click();
}

class StandardButtonsTest : public WindowTest, public ::testing::WithParamInterface<StandardButtons> {};

TEST_P(StandardButtonsTest, DoTheirStandardWork)
{
    const StandardButtons& row = GetParam();
    QWidget* w = openFromCatalogue(row.window);
    ASSERT_NE(w, nullptr) << row.window << " is not in the window catalogue";
    ASSERT_EQ(w->objectName(), row.window);
    const QStringList windows = liveWindowNames();

    if (row.print) {
        press(w, row.print);
        EXPECT_EQ(fake().printedImages.size(), 1u) << row.print;
        EXPECT_EQ(liveWindowNames(), windows) << row.print << " opened a window";
    }
    if (row.help) {
        press(w, row.help);
        press(w, row.help);  // the same page again
        QWidget* page = findWindow(QString::fromLatin1(row.helpPage));
        ASSERT_NE(page, nullptr) << row.helpPage;
        EXPECT_TRUE(page->isVisible()) << row.helpPage;
        EXPECT_EQ(page->windowTitle(), row.helpCaption);
        QStringList withPage = windows;
        withPage << QString::fromLatin1(row.helpPage);
        withPage.sort();
        EXPECT_EQ(liveWindowNames(), withPage) << "one help page and no other window";
    }
    EXPECT_TRUE(fake().startAttempts.isEmpty()) << "a program started without a Calculator button";
    if (row.calculator) {
        const auto before = liveWindowNames().size();
        press(w, row.calculator);
        EXPECT_FALSE(fake().startAttempts.isEmpty()) << row.calculator;
        EXPECT_EQ(liveWindowNames().size(), before) << row.calculator << " opened a window";
    }
    EXPECT_EQ(fake().endProgramCalls, 0) << "the program ended without a Close ALL";
    if (row.closeAll) {
        press(w, row.closeAll);
        EXPECT_EQ(fake().endProgramCalls, 1) << row.closeAll;
    }
    EXPECT_TRUE(fake().messages.empty()) << fake().messageTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, StandardButtonsTest, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<StandardButtons>& info) {
                             return std::string(info.param.window);
                         });

TEST(StandardButtonsCensus, EveryCalculatorTabulationAndChartWindowHasItsRow)
{
    std::vector<QString> rows;
    for (const StandardButtons& row : everyRow()) rows.push_back(QString::fromLatin1(row.window));
    const auto listed = [&](const char* name) {
        return std::count(rows.begin(), rows.end(), QString::fromLatin1(name)) == 1 ||
               std::find_if(std::begin(kWithoutStandardButtons), std::end(kWithoutStandardButtons),
                            [&](const char* w) { return qstrcmp(w, name) == 0; }) != std::end(kWithoutStandardButtons);
    };
    for (const char* frame : windowFrameNames()) EXPECT_TRUE(listed(frame)) << frame;
    for (const char* chart : flowChartNames()) EXPECT_TRUE(listed(chart)) << chart;
}

}  // namespace
}  // namespace zorva::test
