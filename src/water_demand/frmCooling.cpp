/*
 * Builds the cooling tower demand window and runs its actions. The constructor lays out the title
 * strip, project information, load inputs, results and button column, each rectangle given as
 * left, top, width and height, then wires Calculate, Clear, Open and SaveAs. Calculate reads the
 * load and bleed boxes and the occupancy option into cooling_tower_demand::Inputs, calculates,
 * reports unreadable boxes and writes peak flow and daily demand back to the grey result boxes.
 * Open and SaveAs move the ten-field fixed-width record built by record() through the window's
 * data file store.
 */
#include "water_demand/frmCooling.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "water_demand/cooling_tower_demand.h"
#include "water_demand/help_texts.h"
#include "water_demand/pictures.h"

namespace zorva {

namespace {
// A single space is what Clear writes to the emptied boxes and what the System box starts with.
const QString kBlank = QStringLiteral(" ");
// Starting text of the load and result boxes, and the load's value after Clear.
const QString kZero = QStringLiteral("0");

// Registers the help text at static initialisation under "Cooltext", the same key the Help
// button's helpPageAction opens; the bool only gives the call a place to run at namespace scope.
const bool kCooltextRegistered = registerHelpContent("Cooltext", water_demand::cooltextContent());

}  // namespace

frmCooling::frmCooling() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 5775, 615}, QString());
    Label9[1] =
        titleLabel("Label9(1)", {840, 120, 4095, 375}, QStringLiteral("  Cooling Tower Water Demand"), Frame4);

    Frame3 = frameBox("Frame3", {0, 480, 5775, 1695}, QStringLiteral("Project Information"));
    label("Label12", {120, 480, 1335, 255}, QStringLiteral("Date:"), Frame3);
    Text5 = box("Text5", {1560, 480, 1455, 285}, QString(), Frame3);
    label("Label13", {120, 840, 1335, 255}, QStringLiteral("Project Name:"), Frame3);
    Text6 = box("Text6", {1560, 840, 3855, 285}, QString(), Frame3);
    label("Label14", {120, 1200, 1335, 255}, QStringLiteral("Project Number"), Frame3);
    Text7 = box("Text7", {1560, 1200, 1215, 285}, QString(), Frame3);
    label("Label15", {3840, 1200, 615, 255}, QStringLiteral("System:"), Frame3);
    Text8 = box("Text8", {4560, 1200, 855, 285}, kBlank, Frame3);

    Frame1 = frameBox("Frame1", {0, 2040, 4572, 2415}, QStringLiteral("Cooling Load Data"));
    label("Label1", {240, 360, 1935, 255}, QStringLiteral("Peak Cooling Load"), Frame1);
    Text1 = box("Text1", {2280, 360, 972, 288}, kZero, Frame1);
    label("Label3", {3480, 480, 735, 255}, QStringLiteral("Tons"), Frame1);
    label("Label2", {240, 840, 1935, 255}, QStringLiteral("System Bleed/Windage"), Frame1);
    Text2 = box("Text2", {2280, 840, 972, 288}, QStringLiteral("100"), Frame1);
    label("Label4", {3480, 840, 735, 255}, QStringLiteral("Percent"), Frame1);
    // Label9 is filled at both indices: (1) is the title above and (0) is this occupancy caption.
    Label9[0] = label("Label9(0)", {1440, 1440, 2415, 255}, QStringLiteral("Hours of Building Occupancy:"), Frame1);
    Option2 = option("Option2", {1200, 1680, 1095, 375}, QStringLiteral("Day Only"), false, Frame1);
    // Day and Night starts selected; Calculate looks only at Option1, so an unchecked Option1
    // gives dayAndNight false, the Day Only case.
    Option1 = option("Option1", {2640, 1680, 1335, 375}, QStringLiteral("Day and Night"), true, Frame1);
    label("Label10", {1200, 2040, 1455, 255}, QStringLiteral("(70% of Maximum)"), Frame1);
    label("Label11", {2760, 2040, 1455, 255}, QStringLiteral("(90% of Maximum)"), Frame1);

    Frame2 = frameBox("Frame2", {0, 4320, 4572, 2415}, QStringLiteral("Results"));
    label("Label5", {360, 360, 1815, 255}, QStringLiteral("Peak Flow"), Frame2);
    Text3[0] = box("Text3(0)", {2280, 360, 972, 288}, kZero, Frame2);
    // Result boxes are grey to set them apart from the typed inputs.
    setBoxBackground(Text3[0], kInactiveBorderGrey);
    label("Label7", {3360, 360, 735, 255}, QStringLiteral("Gpm"), Frame2);
    label("Label6", {360, 1080, 1815, 255}, QStringLiteral("Approx. Daily Demand "), Frame2);
    Text4 = box("Text4", {2280, 1080, 972, 288}, kZero, Frame2);
    setBoxBackground(Text4, kInactiveBorderGrey);
    label("Label8", {3360, 1080, 735, 255}, QStringLiteral("Gallons"), Frame2);

    Command6 = calculatorButton("Command6", {4680, 2280, 1095, 375});
    Command5 = helpButton("Command5", {4680, 2760, 1095, 375}, helpPageAction("Cooltext"));
    Command2 = button("Command2", {4680, 3240, 1095, 375}, QStringLiteral("Clear"));
    Command3 = printButton("Command3", {4680, 3720, 1095, 372});
    Command4 = closeAllButton("Command4", {4680, 4200, 1095, 372});
    Open = button("Open", {4680, 4680, 1095, 372}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {4680, 5160, 1095, 372}, QStringLiteral("SaveAs"));
    Command1 = calculateButton("Command1", {4680, 5640, 1095, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {5040, 6120, 540, 540}, QString());
    Image1->setPixmap(water_demand::coolingTowerPicture());
    Image1->setScaledContents(true);

    // Tab runs date, name, number, load, bleed, then Calculate; the System box, the options and
    // the results are left out. The loop links each widget to the one before it, so six widgets
    // give five setTabOrder calls.
    QWidget* order[] = {Text5, Text6, Text7, Text1, Text2, Command1};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
    Text5->setFocus();
}

void frmCooling::Command1_Click()
{
    using namespace cooling_tower_demand;
    Inputs in;
    // readInputs fills the Inputs fields through the member pointers and returns which box fed
    // which field, which tellUnreadable then takes together with r.unreadable.
    const InputSources sources = readInputs(in, {{Text1, &Inputs::loadTons}, {Text2, &Inputs::bleedPercent}});
    in.dayAndNight = Option1->isChecked();
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    showResults(r, {{Text3[0], &Results::peakFlowGpm}, {Text4, &Results::dailyDemandGallons}});
}

void frmCooling::Command2_Click()
{
    // Clear resets the load to 0 and blanks both results and the System box; the bleed percent,
    // date, project name and number and the occupancy option keep their values.
    setTextOf(Text1, kZero);
    for (QLineEdit* b : {Text3[0], Text4, Text8}) setTextOf(b, kBlank);
}

// ---------------------------------------------------------------- data file

FixedTextRecord frmCooling::record()
{
    // Widths add up to 20 + 40 + 20 + 4 × 8 + 2 × 8 + 15 = 143 characters, the header's
    // kRecordLength; changing a width or the field order changes the layout that Open and SaveAs
    // share.
    constexpr int kDateWidth = 20, kNameWidth = 40, kNumberWidth = 20, kValueWidth = 8, kSystemWidth = 15;
    return FixedTextRecord{
        textField(kDateWidth, Text5),    textField(kNameWidth, Text6),      textField(kNumberWidth, Text7),
        textField(kValueWidth, Text1),   textField(kValueWidth, Text2),     textField(kValueWidth, Text3[0]),
        textField(kValueWidth, Text4),   optionField(kValueWidth, Option2), optionField(kValueWidth, Option1),
        textField(kSystemWidth, Text8),
    };
}

// Open is handed a callable that builds the record rather than a built record, while SaveAs builds
// it at once.
void frmCooling::Open_Click() { store_.open([this] { return record(); }); }

void frmCooling::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
