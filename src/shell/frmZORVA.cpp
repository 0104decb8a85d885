/*
 * Builds the main menu window: a red heading, 28 tool buttons in two columns of fixed rows, an
 * About button across the bottom, and a small drawn picture beside each tool button. The table
 * kTools ties each button member to a function that opens its window; the constructor connects
 * every button through that table, and openToolOf searches the same table for the CommandN_Click
 * methods. All positions are in twips, with rows 600 twips apart from 360.
 */
#include "shell/frmZORVA.h"

#include "checklists/frmElec.h"
#include "checklists/frmHVAC.h"
#include "common/window_registry.h"
#include "fire_protection/frmFPump.h"
#include "fire_protection/frmFireflow.h"
#include "gas_piping/frmGas.h"
#include "gas_piping/frmMEDADD.h"
#include "gas_piping/frmMed.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"
#include "hot_water_circulation/Formmix.h"
#include "hot_water_circulation/frmExpand.h"
#include "hot_water_circulation/frmRecirc.h"
#include "hot_water_circulation/thermal.h"
#include "sanitary/frmLift.h"
#include "sanitary/frmSump.h"
#include "sanitary/frmsanSizer.h"
#include "shell/frmAbout.h"
#include "shell/menu_icons.h"
#include "storm/SiteSTorm.h"
#include "storm/frmStorm2.h"
#include "water_demand/Street2.h"
#include "water_demand/Usage.h"
#include "water_demand/frmBooster3.h"
#include "water_demand/frmCooling.h"
#include "water_demand/frmFixture.h"
#include "water_demand/frmHorsepower.h"
#include "water_demand/frmSoftner.h"
#include "water_sizing/Volume.h"
#include "water_sizing/frmPSizer.h"
#include "water_sizing/frmVelocity.h"

namespace zorva {

namespace {
// The menu frame gets a caption and a size of 5640 by 9270 twips; the remaining WindowFrame fields
// keep their defaults.
const WindowFrame kMenuFrame{"frmZORVA", "Zorva Plumbing Calculator", 5640, 9270};

// A bold font of the named family at a fractional point size; the heading, the tool buttons and
// the About button all use it.
QFont captionFont(const char* family, double points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Column lefts in twips. A left button spans 0 to 1935, its picture 2040 to 2580, and the right
// column starts at 3000, so picture and buttons never overlap; in the right column the picture
// ends at 5580, inside the 5640-twip window.
constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 3000;
constexpr int kButtonWidth = 1935;
constexpr int kButtonHeight = 495;
constexpr int kPictureSize = 540;
constexpr int kPictureOffset = 2040;  // from the column's left

// The menu's buttons and the window each opens.
template <typename W>
void openTool()
{
    // Each instantiation is a distinct function without captures, so its address fits the plain
    // function pointer MenuTool::open.
    open<W>();
}
// One row: a pointer to a button member, resolved against a live menu with this->*button, and the
// function that opens that button's window.
struct MenuTool {
    QPushButton* frmZORVA::*button;
    void (*open)();
};
// 29 rows, one per button including the About button Command24. A button missing from the table
// would get no click handler, and openToolOf would do nothing for it. Row order does not affect
// the layout.
const MenuTool kTools[] = {
    {&frmZORVA::Command1, &openTool<frmBooster3>},
    {&frmZORVA::Command2, &openTool<frmMed>},
    {&frmZORVA::Command3, &openTool<frmRecirc>},
    {&frmZORVA::Command4, &openTool<frmLift>},
    {&frmZORVA::Command5, &openTool<thermal>},
    {&frmZORVA::Command6, &openTool<frmFixture>},
    {&frmZORVA::Command7, &openTool<frmFPump>},
    {&frmZORVA::Command8, &openTool<frmGas>},
    {&frmZORVA::Command9, &openTool<frmFireflow>},
    {&frmZORVA::Command10_0, &openTool<frmExpand>},
    {&frmZORVA::Command11, &openTool<frmVelocity>},
    {&frmZORVA::Command12, &openTool<Formmix>},
    {&frmZORVA::Command13, &openTool<frmSoftner>},
    {&frmZORVA::Command14, &openTool<frmStorm2>},
    {&frmZORVA::Command15, &openTool<SiteSTorm>},
    {&frmZORVA::Command16, &openTool<Street2>},
    {&frmZORVA::Command17, &openTool<frmSump>},
    {&frmZORVA::Command18, &openTool<frmCooling>},
    {&frmZORVA::Command19, &openTool<frmkitchen2>},
    {&frmZORVA::Command20, &openTool<frmPSizer>},
    {&frmZORVA::Command21, &openTool<frmheater>},
    {&frmZORVA::Command22, &openTool<Usage>},
    {&frmZORVA::Command23, &openTool<Volume>},
    {&frmZORVA::Command24, &openTool<frmAbout>},
    {&frmZORVA::Command25, &openTool<frmHorsepower>},
    {&frmZORVA::Command26, &openTool<frmsanSizer>},
    {&frmZORVA::Command27, &openTool<frmHVAC>},
    {&frmZORVA::Command28, &openTool<frmElec>},
    {&frmZORVA::Command29, &openTool<frmMEDADD>},
};
}  // namespace

frmZORVA::frmZORVA() : CalculatorWindow(kMenuFrame)
{
    // The heading spans 1800 to 3615 twips, so its designed centre is at about 2707 twips.
    Label1 = label("Label1", {1800, 0, 1815, 375}, QStringLiteral("Main Menu Panel"));
    Label1->setFont(captionFont("MS Sans Serif", 13.5));
    Label1->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Label1->setWordWrap(false);
    // The heading's stand-in font is wider than the designed one: keep its
    // centre and let it take the width its text needs.
    if (Label1->sizeHint().width() > Label1->width()) {
        const int centre = Label1->geometry().center().x();
        Label1->setGeometry(centre - Label1->sizeHint().width() / 2, Label1->y(), Label1->sizeHint().width(),
                            Label1->height());
    }

    // Every tool button gets the same size and the bold 11.25-point Times New Roman; a few are
    // given their own font after they are made.
    auto tool = [this](const char* name, int left, int top, const char* caption) {
        auto* b = button(name, {left, top, kButtonWidth, kButtonHeight}, QString::fromLatin1(caption));
        b->setFont(captionFont("Times New Roman", 11.25));
        return b;
    };
    // Left column, top to bottom.
    Command1 = tool("Command1", kLeftColumn, 360, "Booster Pump");
    Command2 = tool("Command2", kLeftColumn, 960, "Med. Gas Piping");
    // Command29 takes the third row of the left column although it is the last member; each
    // column's rows run 360, 960, 1560 and so on, 600 twips apart, down to 8160.
    Command29 = tool("Command29", kLeftColumn, 1560, "Med. Gas Flow");
    Command3 = tool("Command3", kLeftColumn, 2160, "HW Recirc");
    Command4 = tool("Command4", kLeftColumn, 2760, "Sewage Pump");
    Command5 = tool("Command5", kLeftColumn, 3360, "Thermal Exp.");
    Command6 = tool("Command6", kLeftColumn, 3960, "Fixture Count");
    Command7 = tool("Command7", kLeftColumn, 4560, "Fire Pump");
    Command8 = tool("Command8", kLeftColumn, 5160, "Gas Piping");
    Command10_0 = tool("Command10(0)", kLeftColumn, 5760, "Linear Exp.");
    Command9 = tool("Command9", kLeftColumn, 6360, " Flow Test");
    Command22 = tool("Command22", kLeftColumn, 6960, "Water Usage");
    Command25 = tool("Command25", kLeftColumn, 7560, "Horsepower");
    Command28 = tool("Command28", kLeftColumn, 8160, "Elec");
    // This later setFont replaces the font tool() gave, so Elec alone uses a smaller MS Sans
    // Serif.
    Command28->setFont(captionFont("MS Sans Serif", 9.75));
    // Right column, top to bottom.
    Command12 = tool("Command12", kRightColumn, 360, "HW Mixing Vlv.");
    Command13 = tool("Command13", kRightColumn, 960, "Water Softener");
    Command14 = tool("Command14", kRightColumn, 1560, "Roof Drainage");
    Command15 = tool("Command15", kRightColumn, 2160, "Storm Sewer");
    Command16 = tool("Command16", kRightColumn, 2760, "Street Pressure");
    Command17 = tool("Command17", kRightColumn, 3360, "Sump Pump ");
    Command18 = tool("Command18", kRightColumn, 3960, "Cooling Tower");
    Command19 = tool("Command19", kRightColumn, 4560, "Kitchen Heater");
    Command20 = tool("Command20", kRightColumn, 5160, "Wtr. Pipe Sizer");
    Command21 = tool("Command21", kRightColumn, 5760, "Water Heater");
    Command23 = tool("Command23", kRightColumn, 6360, "Pipe Volume");
    Command26 = tool("Command26", kRightColumn, 6960, "Building Drain");
    Command11 = tool("Command11", kRightColumn, 7560, "Velocity/Friction");
    Command11->setFont(captionFont("Times New Roman", 12));
    Command27 = tool("Command27", kRightColumn, 8160, "Mech");
    // The About button, as wide as the panel.
    Command24 = button("Command24", {0, 8760, 5535, kButtonHeight}, QStringLiteral("About Zorva"));
    Command24->setFont(captionFont("Times New Roman", 12));

    // Decorative pictures beside the tool buttons, each showing its button's
    // calculator; Picture1 and Picture2 beside "Elec" and "Mech".
    auto picture = [this](const char* name, int columnLeft, int top, MenuIcon icon) {
        // The picture sits kPictureOffset right of its column's left, at the same top as its row's
        // button, so a 540-twip square lies beside a 495-twip button.
        auto* p = label(name, {columnLeft + kPictureOffset, top, kPictureSize, kPictureSize}, QString());
        p->setFrameShape(QFrame::NoFrame);
        p->setPixmap(menuIcon(icon));
        p->setScaledContents(true);
        return p;
    };
    // The pictures of the left column, then of the right column, top to bottom.
    static constexpr MenuIcon kIcons[26] = {
        MenuIcon::BoosterPump,   MenuIcon::MedGasPiping,   MenuIcon::MedGasFlow,     MenuIcon::HwRecirc,
        MenuIcon::SewagePump,    MenuIcon::ThermalExp,     MenuIcon::FixtureCount,   MenuIcon::FirePump,
        MenuIcon::GasPiping,     MenuIcon::LinearExp,      MenuIcon::FlowTest,       MenuIcon::WaterUsage,
        MenuIcon::Horsepower,    MenuIcon::HwMixingValve,  MenuIcon::WaterSoftener,  MenuIcon::RoofDrainage,
        MenuIcon::StormSewer,    MenuIcon::StreetPressure, MenuIcon::SumpPump,       MenuIcon::CoolingTower,
        MenuIcon::KitchenHeater, MenuIcon::WaterPipeSizer, MenuIcon::WaterHeater,    MenuIcon::PipeVolume,
        MenuIcon::BuildingDrain, MenuIcon::VelocityFriction};
    // Entry i here and entry i of kIcons describe the same picture, with Image1 at index 0.
    static const char* const kImageNames[26] = {
        "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",  "Image7",  "Image8",  "Image9",
        "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18",
        "Image19", "Image20", "Image21", "Image22", "Image23", "Image24", "Image25", "Image26"};
    // Indices 0 to 12 fill the left column and 13 to 25 the right, each row 600 twips below the
    // last from 360. Example: i = 14 gives row 1 of the right column, top 960, beside Command13
    // "Water Softener", with the WaterSoftener icon.
    for (int i = 0; i < 26; ++i) {
        const bool left = i < 13;
        const int row = left ? i : i - 13;
        Image[i] = picture(kImageNames[i], left ? kLeftColumn : kRightColumn, 360 + 600 * row, kIcons[i]);
    }
    // Row 13 of each column, at top 8160, holds Elec and Mech, so these two pictures are placed
    // outside the loop with their own icons.
    Picture1 = picture("Picture1", kLeftColumn, 8160, MenuIcon::Elec);
    Picture2 = picture("Picture2", kRightColumn, 8160, MenuIcon::Mech);
    // Tab focus lets these two labels take part in the tab chain set below.
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture2->setFocusPolicy(Qt::TabFocus);

    // Connects every row's button to its open function, resolving the member pointer against this
    // menu.
    for (const MenuTool& t : kTools) onClick(this->*t.button, t.open);

    // Tab order from the button that has the focus when the menu opens.
    const QList<QWidget*> order{Command2,  Command3,  Command4,  Command5,  Command6,  Command7,  Command8,
                                Command9,  Command10_0, Command11, Command12, Command13, Command14, Command15,
                                Command16, Command17, Command18, Command19, Command20, Command21, Command22,
                                Command23, Command24, Command1,  Command25, Command26, Command27, Command28,
                                Picture1,  Picture2,  Command29};
    // Each call links one widget to the next, so Tab follows the list: Command2 first, Command1
    // after Command24, the two pictures near the end and Command29 last.
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    // The first entry of the tab chain takes the focus when the menu opens.
    Command2->setFocus();
}

void frmZORVA::openToolOf(const QPushButton* button)
{
    // A linear search over the 29 rows; for a button that is not in the table it returns without
    // opening anything.
    for (const MenuTool& t : kTools)
        if (this->*t.button == button) return t.open();
}

// Each CommandN_Click opens the same window as a click on that button does through the handlers
// connected in the constructor.
void frmZORVA::Command1_Click() { openToolOf(Command1); }
void frmZORVA::Command2_Click() { openToolOf(Command2); }
void frmZORVA::Command3_Click() { openToolOf(Command3); }
void frmZORVA::Command4_Click() { openToolOf(Command4); }
void frmZORVA::Command5_Click() { openToolOf(Command5); }
void frmZORVA::Command6_Click() { openToolOf(Command6); }
void frmZORVA::Command7_Click() { openToolOf(Command7); }
void frmZORVA::Command8_Click() { openToolOf(Command8); }
void frmZORVA::Command9_Click() { openToolOf(Command9); }
// The int argument is ignored; the call always opens the window of Command10_0.
void frmZORVA::Command10_Click(int) { openToolOf(Command10_0); }
void frmZORVA::Command11_Click() { openToolOf(Command11); }
void frmZORVA::Command12_Click() { openToolOf(Command12); }
void frmZORVA::Command13_Click() { openToolOf(Command13); }
void frmZORVA::Command14_Click() { openToolOf(Command14); }
void frmZORVA::Command15_Click() { openToolOf(Command15); }
void frmZORVA::Command16_Click() { openToolOf(Command16); }
void frmZORVA::Command17_Click() { openToolOf(Command17); }
void frmZORVA::Command18_Click() { openToolOf(Command18); }
void frmZORVA::Command19_Click() { openToolOf(Command19); }
void frmZORVA::Command20_Click() { openToolOf(Command20); }
void frmZORVA::Command21_Click() { openToolOf(Command21); }
void frmZORVA::Command22_Click() { openToolOf(Command22); }
void frmZORVA::Command23_Click() { openToolOf(Command23); }
void frmZORVA::Command24_Click() { openToolOf(Command24); }
void frmZORVA::Command25_Click() { openToolOf(Command25); }
void frmZORVA::Command26_Click() { openToolOf(Command26); }
void frmZORVA::Command27_Click() { openToolOf(Command27); }
void frmZORVA::Command28_Click() { openToolOf(Command28); }
void frmZORVA::Command29_Click() { openToolOf(Command29); }

}  // namespace zorva
