/*
 * Builds the water softener window: project information, a Simplex/Duplex choice, the source
 * hardness and four demand rows. The rows are cold, hot, boiler and other, each with gallons per
 * day and a target hardness. Calculate reads these boxes and the two result boxes into a
 * softener_capacity Inputs, shows the total grains and the grains for each softener, and shows the
 * each-softener line only when Duplex is selected. Clear returns every box, option and shown state
 * to the constructor's starting state, except date, name and number. Open and SaveAs go through
 * store_ with the fixed-width layout built by record().
 */
#include "water_demand/frmSoftner.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "water_demand/Usage.h"
#include "water_demand/help_texts.h"
#include "water_demand/pictures.h"
#include "water_demand/softener_capacity.h"

namespace zorva {

namespace {
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

// The initializer registers the "softtext" help page during static initialization, before this
// file's constructor asks for helpPageAction("softtext").
const bool kSofttextRegistered = registerHelpContent("softtext", water_demand::softtextContent());

// The demand rows: caption, its left, and the rows' top in the input frame.
struct DemandRow {
    const char* label;
    const char* caption;
    int labelLeftTw;
    int topTw;
};
// Rows are 360 twips apart, from 1800 to 2880. Only the Other Demand caption starts at left 0; the
// others start at 120.
constexpr DemandRow kDemandRows[4] = {
    {"Label2", "CW Demand:", 120, 1800},
    {"Label8", "HW Demand:", 120, 2160},
    {"Label9(0)", "Boiler Demand:", 120, 2520},
    {"Label10", "Other Demand:", 0, 2880},
};
}  // namespace

frmSoftner::frmSoftner() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 5415, 615}, QString());
    Label9[1] = titleLabel("Label9(1)", {2040, 120, 2535, 375}, QStringLiteral("  Water Softener"), Frame4);

    Frame3 = frameBox("Frame3", {0, 480, 5415, 1935}, QStringLiteral("Project Information"));
    label("Label14", {240, 480, 1215, 255}, QStringLiteral("Date:"), Frame3);
    Text11 = box("Text11", {1560, 360, 1335, 285}, kBlank, Frame3);
    label("Label15", {240, 840, 1215, 255}, QStringLiteral("Project Name:"), Frame3);
    Text13 = box("Text13", {1560, 720, 3615, 285}, kBlank, Frame3);
    label("Label16", {240, 1200, 1215, 255}, QStringLiteral("Project Number:"), Frame3);
    Text12 = box("Text12", {1560, 1080, 1335, 285}, kBlank, Frame3);
    label("Label19", {3000, 1200, 1095, 255}, QStringLiteral("Softener Label:"), Frame3);
    Text15 = box("Text15", {4200, 1200, 975, 285}, kBlank, Frame3);

    Frame1 = frameBox("Frame1", {0, 2280, 5415, 3375}, QStringLiteral("Input"));
    label("Label1", {120, 360, 1095, 255}, QStringLiteral("System Type:"), Frame1);
    Option1 = option("Option1", {1320, 360, 855, 255}, QStringLiteral("Simplex"), true, Frame1);
    Option2 = option("Option2", {2400, 360, 855, 255}, QStringLiteral("Duplex"), false, Frame1);
    label("Label4", {240, 720, 1815, 255}, QStringLiteral("Source Water Hardness:"), Frame1);
    Text2 = box("Text2", {2160, 720, 615, 285}, kBlank, Frame1);
    label("Label5", {3000, 720, 615, 255}, QStringLiteral("G.P.G"), Frame1);
    label("Label6", {120, 1320, 975, 255}, QStringLiteral("DEMAND:"), Frame1);
    // These four parallel arrays are indexed by the row number i. The pointers to members let the
    // loop assign Text1, Text3[0] and the rest directly.
    QLineEdit** gallons[4] = {&Text1, &Text4, &Text6, &Text8};
    QLineEdit** targets[4] = {&Text3[0], &Text5, &Text7, &Text9};
    const char* gallonsNames[4] = {"Text1", "Text4", "Text6", "Text8"};
    const char* targetNames[4] = {"Text3(0)", "Text5", "Text7", "Text9"};
    for (int i = 0; i < 4; ++i) {
        const DemandRow& row = kDemandRows[i];
        QLabel* caption =
            label(row.label, {row.labelLeftTw, row.topTw, 1215, 255}, QString::fromLatin1(row.caption), Frame1);
        // Only the boiler row's caption is kept, as Label9[0]; the other captions are reached by
        // no member.
        if (i == 2) Label9[0] = caption;
        *gallons[i] = box(gallonsNames[i], {1320, row.topTw, 735, 285}, kZero, Frame1);
        // The names are built from i, giving "Label3(0)" to "Label3(3)", and likewise "Label7(0)"
        // to "Label7(3)" below.
        const QByteArray at = "Label3(" + QByteArray::number(i) + ")";
        Label3[i] = label(at.constData(), {2160, row.topTw, 1575, 255}, QStringLiteral("Gallons per Day @"), Frame1);
        *targets[i] = box(targetNames[i], {3840, row.topTw, 615, 285}, kZero, Frame1);
        const QByteArray unit = "Label7(" + QByteArray::number(i) + ")";
        Label7[i] = label(unit.constData(), {4680, row.topTw, 615, 255}, QStringLiteral("G.P.G."), Frame1);
        // The label on the left of a target box is "Gallons per Day @": the
        // target is named by its unit and its demand.
        captionBy(*targets[i], Label7[i], caption);
    }

    Frame2 = frameBox("Frame2", {0, 5520, 5415, 1815}, QStringLiteral("Results"));
    label("Label11", {360, 360, 2655, 255}, QStringLiteral("Total Grain Capacity Required:"), Frame2);
    Text10 = box("Text10", {3120, 360, 1095, 285}, kBlank, Frame2);
    setBoxBackground(Text10, kInactiveBorderGrey);
    label("Label12", {4320, 360, 735, 255}, QStringLiteral("Grains"), Frame2);
    label("Label13", {960, 600, 2055, 255}, QStringLiteral("(With 1.5 Eff. Factor)"), Frame2);
    Label17 = label("Label17", {720, 960, 255, 255}, QStringLiteral("or "), Frame2);
    Text14 = box("Text14", {1080, 960, 1095, 285}, kBlank, Frame2);
    setBoxBackground(Text14, kInactiveBorderGrey);
    Label18 = label("Label18", {2400, 960, 1815, 255}, QStringLiteral("Grains Each Softner"), Frame2);
    // Hidden at start to agree with Simplex, the option selected by default.
    showDuplexLine(false);

    Command6 = helpButton("Command6", {5640, 120, 1215, 375}, helpPageAction("softtext"));
    Command7 = button("Command7", {5640, 1080, 1215, 375}, QStringLiteral("Calculator"));
    Command1 = button("Command1", {5640, 1560, 1215, 375}, QStringLiteral("Clear"));
    Command2 = printButton("Command2", {5640, 2040, 1215, 375});
    Command3 = closeAllButton("Command3", {5640, 2520, 1215, 375});
    Command5 = button("Command5", {5640, 3120, 1215, 975}, QStringLiteral("Get Water Estimation Form"));
    Open = button("Open", {5640, 4320, 1215, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {5640, 4800, 1215, 375}, QStringLiteral("SaveAs"));
    Command4 = calculateButton("Command4", {5640, 6120, 1215, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {6000, 6720, 540, 540}, QString());
    Image1->setPixmap(water_demand::softenerPicture());
    Image1->setScaledContents(true);

    QWidget* order[] = {Text11, Text13, Text12, Text2, Text1, Text3[0], Text4, Text5, Text6, Text7, Text8, Text9,
                        Option1, Option2};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    // This window tries the system folder paths in the reverse of the usual order.
    onClick(Command7, [this] {
        launchCalculator({QStringLiteral("c:\\windows\\calc.exe"), QStringLiteral("c:\\WINDOWS\\SYSTEM32\\CALC.EXE"),
                          QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE")});
    });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
    Text11->setFocus();
}

void frmSoftner::showDuplexLine(bool shown)
{
    // The "or" label, the each-softener box and its "Grains Each Softner" label are always shown
    // or hidden together.
    for (QWidget* w : std::initializer_list<QWidget*>{Label17, Text14, Label18}) w->setVisible(shown);
}

void frmSoftner::Command4_Click()
{
    using namespace softener_capacity;
    Inputs in;
    // The two result boxes, Text10 and Text14, are read here as well, into totalShown and
    // eachShown.
    InputSources sources = readInputs(in, {{Text2, &Inputs::sourceHardnessGpg},
                                           {Text10, &Inputs::totalShown},
                                           {Text14, &Inputs::eachShown}});
    // Cold, hot, boiler and other: gallons per day and the hardness each may keep.
    const std::array<std::pair<QLineEdit*, QLineEdit*>, 4> demands{
        {{Text1, Text3[0]}, {Text4, Text5}, {Text6, Text7}, {Text8, Text9}}};
    // Index i of in.demands follows the row order: 0 cold, 1 hot, 2 boiler, 3 other. Each
    // readInput call also adds its box to sources.
    for (std::size_t i = 0; i < demands.size(); ++i) {
        readInput(in.demands[i].gallonsPerDay, demands[i].first, sources);
        readInput(in.demands[i].targetHardnessGpg, demands[i].second, sources);
    }
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    showResults(r, {{Text10, &Results::totalGrains}, {Text14, &Results::grainsEach}});
    // Visibility is set only after a calculation. Switching to Simplex hides the each-softener
    // line at the next Calculate, not at the click.
    showDuplexLine(Option2->isChecked());
}

void frmSoftner::Command1_Click()
{
    // Demand boxes go back to "0" and the hardness, result and label boxes to a blank, as at
    // construction. Date, project name and number are kept.
    for (QLineEdit* b : {Text1, Text3[0], Text4, Text5, Text6, Text7, Text8, Text9}) setTextOf(b, kZero);
    for (QLineEdit* b : {Text2, Text10, Text14, Text15}) setTextOf(b, kBlank);
    selectOption(Option1);
    showDuplexLine(false);
}

void frmSoftner::Command5_Click() { open<Usage>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmSoftner::record()
{
    // The file layout, by offset: date 0, name 20, number 80, ten values from 100 to 179, Duplex
    // 180, Simplex 188, the shown flag 196, Text14 204 and the softener label 212, which makes 232
    // characters. Appending in another order would move fields and misread files already saved.
    constexpr int kDateWidth = 20, kNameWidth = 60, kNumberWidth = 20, kValueWidth = 8, kLabelWidth = 20;
    FixedTextRecord r{textField(kDateWidth, Text11), textField(kNameWidth, Text13), textField(kNumberWidth, Text12)};
    for (QLineEdit* b : {Text2, Text1, Text3[0], Text4, Text5, Text6, Text7, Text8, Text9, Text10})
        r.append(textField(kValueWidth, b));
    r.append(optionField(kValueWidth, Option2));
    r.append(optionField(kValueWidth, Option1));
    // Whether the each-softener box is shown; its two labels follow it.
    r.append(truthField(
        kValueWidth, [this] { return !Text14->isHidden(); }, [this](bool shown) { showDuplexLine(shown); }));
    r.append(textField(kValueWidth, Text14));
    r.append(textField(kLabelWidth, Text15));
    return r;
}

// Open passes a factory so that store_ builds a fresh record to read into. SaveAs writes a record
// of the current boxes.
void frmSoftner::Open_Click() { store_.open([this] { return record(); }); }

void frmSoftner::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
