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
const WindowFrame kMenuFrame{"frmZORVA", "Zorva Plumbing Calculator", 5640, 9270};

QFont captionFont(const char* family, double points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 3000;
constexpr int kButtonWidth = 1935;
constexpr int kButtonHeight = 495;
constexpr int kPictureSize = 540;
constexpr int kPictureOffset = 2040;  // from the column's left
}  // namespace

frmZORVA::frmZORVA() : CalculatorWindow(kMenuFrame)
{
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

    auto tool = [this](const char* name, int left, int top, const char* caption) {
        auto* b = button(name, {left, top, kButtonWidth, kButtonHeight}, QString::fromLatin1(caption));
        b->setFont(captionFont("Times New Roman", 11.25));
        return b;
    };
    // Left column, top to bottom.
    Command1 = tool("Command1", kLeftColumn, 360, "Booster Pump");
    Command2 = tool("Command2", kLeftColumn, 960, "Med. Gas Piping");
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
    static const char* const kImageNames[26] = {
        "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",  "Image7",  "Image8",  "Image9",
        "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18",
        "Image19", "Image20", "Image21", "Image22", "Image23", "Image24", "Image25", "Image26"};
    for (int i = 0; i < 26; ++i) {
        const bool left = i < 13;
        const int row = left ? i : i - 13;
        Image[i] = picture(kImageNames[i], left ? kLeftColumn : kRightColumn, 360 + 600 * row, kIcons[i]);
    }
    Picture1 = picture("Picture1", kLeftColumn, 8160, MenuIcon::Elec);
    Picture2 = picture("Picture2", kRightColumn, 8160, MenuIcon::Mech);
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture2->setFocusPolicy(Qt::TabFocus);

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Command9, [this] { Command9_Click(); });
    onClick(Command10_0, [this] { Command10_Click(0); });
    onClick(Command11, [this] { Command11_Click(); });
    onClick(Command12, [this] { Command12_Click(); });
    onClick(Command13, [this] { Command13_Click(); });
    onClick(Command14, [this] { Command14_Click(); });
    onClick(Command15, [this] { Command15_Click(); });
    onClick(Command16, [this] { Command16_Click(); });
    onClick(Command17, [this] { Command17_Click(); });
    onClick(Command18, [this] { Command18_Click(); });
    onClick(Command19, [this] { Command19_Click(); });
    onClick(Command20, [this] { Command20_Click(); });
    onClick(Command21, [this] { Command21_Click(); });
    onClick(Command22, [this] { Command22_Click(); });
    onClick(Command23, [this] { Command23_Click(); });
    onClick(Command24, [this] { Command24_Click(); });
    onClick(Command25, [this] { Command25_Click(); });
    onClick(Command26, [this] { Command26_Click(); });
    onClick(Command27, [this] { Command27_Click(); });
    onClick(Command28, [this] { Command28_Click(); });
    onClick(Command29, [this] { Command29_Click(); });

    // Tab order from the button that has the focus when the menu opens.
    const QList<QWidget*> order{Command2,  Command3,  Command4,  Command5,  Command6,  Command7,  Command8,
                                Command9,  Command10_0, Command11, Command12, Command13, Command14, Command15,
                                Command16, Command17, Command18, Command19, Command20, Command21, Command22,
                                Command23, Command24, Command1,  Command25, Command26, Command27, Command28,
                                Picture1,  Picture2,  Command29};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    Command2->setFocus();
}

void frmZORVA::Command1_Click() { open<frmBooster3>(); }
void frmZORVA::Command2_Click() { open<frmMed>(); }
void frmZORVA::Command3_Click() { open<frmRecirc>(); }
void frmZORVA::Command4_Click() { open<frmLift>(); }
void frmZORVA::Command5_Click() { open<thermal>(); }
void frmZORVA::Command6_Click() { open<frmFixture>(); }
void frmZORVA::Command7_Click() { open<frmFPump>(); }
void frmZORVA::Command8_Click() { open<frmGas>(); }
void frmZORVA::Command9_Click() { open<frmFireflow>(); }
void frmZORVA::Command10_Click(int) { open<frmExpand>(); }
void frmZORVA::Command11_Click() { open<frmVelocity>(); }
void frmZORVA::Command12_Click() { open<Formmix>(); }
void frmZORVA::Command13_Click() { open<frmSoftner>(); }
void frmZORVA::Command14_Click() { open<frmStorm2>(); }
void frmZORVA::Command15_Click() { open<SiteSTorm>(); }
void frmZORVA::Command16_Click() { open<Street2>(); }
void frmZORVA::Command17_Click() { open<frmSump>(); }
void frmZORVA::Command18_Click() { open<frmCooling>(); }
void frmZORVA::Command19_Click() { open<frmkitchen2>(); }
void frmZORVA::Command20_Click() { open<frmPSizer>(); }
void frmZORVA::Command21_Click() { open<frmheater>(); }
void frmZORVA::Command22_Click() { open<Usage>(); }
void frmZORVA::Command23_Click() { open<Volume>(); }
void frmZORVA::Command24_Click() { open<frmAbout>(); }
void frmZORVA::Command25_Click() { open<frmHorsepower>(); }
void frmZORVA::Command26_Click() { open<frmsanSizer>(); }
void frmZORVA::Command27_Click() { open<frmHVAC>(); }
void frmZORVA::Command28_Click() { open<frmElec>(); }
void frmZORVA::Command29_Click() { open<frmMEDADD>(); }

}  // namespace zorva
