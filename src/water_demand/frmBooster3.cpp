/*
 * Builds the booster pump window from twip rectangles, wires its buttons and moves texts between
 * its controls and the booster_pump calculations. Calculate reads eighteen inputs into
 * booster_pump::Inputs through a table of control and member pairs, lets tellUnreadable report
 * what calculate noted, then writes the results to their boxes. fillPage repeats that pattern with
 * PageInputs for the print page, which takes the head from the Text15 box, so a page is only as
 * current as the last Calculate. record lays the controls out as a 394-character fixed record that
 * Open and SaveAs share through store_.
 */
#include "water_demand/frmBooster3.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/print_preview_form.h"
#include "common/window_registry.h"
#include "water_demand/booster_pages.h"
#include "water_demand/booster_pump.h"
#include "water_demand/frmHorsepower.h"
#include "water_demand/help_texts.h"
#include "water_demand/pictures.h"

namespace zorva {

namespace {

// A single space is the starting and cleared text of most boxes; Text22, Text23 and Text24 start
// empty instead.
const QString kBlank = QStringLiteral(" ");
// The starting and cleared text of the boxes whose loss or height defaults to zero.
const QString kZero = QStringLiteral("0");

// Inputs: captions, boxes and unit labels of the two columns (twips, in Frame3).
constexpr int kLeftCaption = 240, kLeftBox = 3000, kLeftUnit = 4080;
// Captions run from their column's caption left to 60 twips short of its box; boxes and unit
// labels follow at fixed lefts, all inside Frame3.
constexpr int kRightCaption = 5040, kRightBox = 8040, kRightUnit = 9120;
constexpr int kInputWidth = 855;
constexpr int kBoxHeight = 285;
constexpr int kComboHeight = 315;
constexpr int kLabelHeight = 255;
// Height for captions that wrap onto two lines, against 255 for one line.
constexpr int kTwoLines = 495;
// Results (in Frame4).
constexpr int kResultCaption = 360, kPsiBox = 2640, kPsiUnit = 3840, kFeetBox = 4680, kFeetUnit = 5880;
constexpr int kResultWidth = 975;
// Buttons sit in one column at 9960, just right of the 9855-twip-wide frames.
constexpr int kButtonLeft = 9960, kButtonWidth = 1095, kButtonHeight = 375;

// Registered during static initialisation, so the keys exist before any window is built;
// Command1's helpPageAction looks up "BOOSTTEXT".
const bool kBoosttextRegistered = registerHelpContent("BOOSTTEXT", water_demand::boosttextContent());
const bool kBoosttext2Registered = registerHelpContent("Boosttext2", water_demand::boosttext2Content());

}  // namespace

// Each helper takes an object name, a rectangle as left, top, width, height in twips, a starting
// text and a parent; frames are made before the controls placed in them.
frmBooster3::frmBooster3() : CalculatorWindow(kName)
{
    // Title strip.
    Frame1 = frameBox("Frame1", {0, 0, 9855, 855}, QString());
    Label1 = titleLabel("Label1", {3000, 240, 4095, 495}, QStringLiteral("Domestic Water Booster Pump"), Frame1);

    // Project information.
    Frame2 = frameBox("Frame2", {0, 720, 9855, 1335}, QStringLiteral("Project Information"));
    Label2 = label("Label2", {240, 240, 975, kLabelHeight}, QStringLiteral("Date:"), Frame2);
    Text1[0] = box("Text1(0)", {1320, 240, 1335, kBoxHeight}, kBlank, Frame2);
    Label4 = label("Label4", {3480, 240, 1335, kLabelHeight}, QStringLiteral("Project Number:"), Frame2);
    Text3 = box("Text3", {4920, 240, 1215, kBoxHeight}, kBlank, Frame2);
    Label3 = label("Label3", {240, 720, 1095, kLabelHeight}, QStringLiteral("Project Name:"), Frame2);
    Text2 = box("Text2", {1320, 720, 4815, kBoxHeight}, kBlank, Frame2);
    Label54 = label("Label54", {6720, 360, 1095, kLabelHeight}, QStringLiteral("Pump Flow: "), Frame2);
    Text22 = box("Text22", {7920, 360, 855, kBoxHeight}, QString(), Frame2);
    Label55 = label("Label55", {8880, 360, 495, kLabelHeight}, QStringLiteral("Gpm"), Frame2);
    Label20 = label("Label20", {6720, 720, 1095, kLabelHeight}, QStringLiteral("Pump Label:"), Frame2);
    Text21 = box("Text21", {7920, 720, 1335, kBoxHeight}, kBlank, Frame2);

    // Project input.
    Frame3 = frameBox("Frame3", {0, 1920, 9855, 3852}, QStringLiteral("Project Input"));
    // The lambdas below capture in by reference, so every control they make is parented to Frame3.
    QWidget* in = Frame3;
    const auto caption = [&](const char* n, int left, int right, int top, const char* text,
                             int height = kLabelHeight) {
        // Caption width is the gap to the box less 60: left column 3000 − 240 − 60 = 2700, right
        // column 8040 − 5040 − 60 = 2940.
        return label(n, {left, top, right - left - 60, height}, QString::fromLatin1(text), in);
    };
    const auto leftCaption = [&](const char* n, int top, const char* text, int height = kLabelHeight) {
        return caption(n, kLeftCaption, kLeftBox, top, text, height);
    };
    const auto rightCaption = [&](const char* n, int top, const char* text, int height = kLabelHeight) {
        return caption(n, kRightCaption, kRightBox, top, text, height);
    };
    const auto unit = [&](const char* n, int left, int top, const char* text) {
        return label(n, {left, top, 735, kLabelHeight}, QString::fromLatin1(text), in);
    };
    const auto inputBox = [&](const char* n, int left, int top, const char* text) {
        return box(n, {left, top, kInputWidth, kBoxHeight}, QString::fromLatin1(text), in);
    };
    const auto inputCombo = [&](const char* n, int left, int top, const QStringList& items, const char* text,
                                int height = kComboHeight) {
        // A combo gets its item list plus a starting text; Combo4 passes 288 instead of the 315
        // default height.
        return combo(n, {left, top, kInputWidth, height}, items, QString::fromLatin1(text), in);
    };

    Label5 = leftCaption("Label5", 240, "Total Domestic Water Demand:");
    Text4 = inputBox("Text4", kLeftBox, 240, " ");
    Label14 = unit("Label14", kLeftUnit, 240, "G.P.M.");
    Label6 = leftCaption("Label6", 600, "Pressure Available In Street Main:");
    Text5 = inputBox("Text5", kLeftBox, 600, " ");
    Label15 = unit("Label15", kLeftUnit, 600, "P.S.I.G.");
    Label7 = leftCaption("Label7", 960, "Pressure Drop at Tap to Main:");
    Combo1 = inputCombo("Combo1", kLeftBox, 960, {"2", "3", "4", "5", "6", "7"}, "2");
    Label16 = unit("Label16", kLeftUnit, 960, "P.S.I.");
    // Two-line captions start above their box (1200 against 1320) so the two lines straddle it.
    Label8 = leftCaption("Label8", 1200, "Allowance for Future Pressure Drop in Main:", kTwoLines);
    Text6 = inputBox("Text6", kLeftBox, 1320, "0");
    Label17 = unit("Label17", kLeftUnit, 1320, "P.S.I.");
    Label9 = leftCaption("Label9", 1680, "Height of Booster Pump above Street Main:", kTwoLines);
    Text7 = inputBox("Text7", kLeftBox, 1680, "0");
    Label18 = unit("Label18", kLeftUnit, 1680, "Feet");
    Label10 = leftCaption("Label10", 2100, "Pipe Size of Water Service Piping:");
    Combo2 = inputCombo("Combo2", kLeftBox, 2040, {"2", "2.5", "3", "3.5", "4", "5", "6", "8", "10", "12"}, "4");
    Label19 = unit("Label19", kLeftUnit, 2040, "Inch");
    Label11 = leftCaption("Label11", 2400, "'C' Value of Water Service Piping");
    Combo3 = inputCombo("Combo3", kLeftBox, 2400, {"80", "100", "110", "120", "140", "150"}, "120");
    Label12 = leftCaption("Label12", 2675, "Distance from Tapping to Booster Pump:", kTwoLines);
    Text8 = inputBox("Text8", kLeftBox, 2760, " ");
    Label21 = unit("Label21", kLeftUnit, 2760, "Feet");
    Label13 = leftCaption("Label13", 3150, "Friction Losses Outside Bldg (Water Meter, Valves, Filters, etc.):",
                          kTwoLines);
    Combo4 = inputCombo("Combo4", kLeftBox, 3120, {"3", "4", "5", "6", "8"}, "4", 288);
    Label22 = unit("Label22", kLeftUnit, 3120, "P.S.I.");

    // The right column uses the same lambdas with the right column's lefts.
    Label23 = rightCaption("Label23", 240, "Suction Friction Losses Inside Bldg:", kTwoLines);
    Text9 = inputBox("Text9", kRightBox, 240, "0");
    Label32 = unit("Label32", kRightUnit, 240, "P.S.I.");
    Label24[0] = rightCaption("Label24(0)", 600, "Backflow Preventer Friction Losses:");
    Combo5 = inputCombo("Combo5", kRightBox, 600, {"5", "6", "8", "10", "12", "13", "14", "15"}, "12");
    Label33 = unit("Label33", kRightUnit, 600, "P.S.I.");
    Label25 = rightCaption("Label25", 960, "Highest Fixture Above Booster Pump:");
    Text10 = inputBox("Text10", kRightBox, 960, " ");
    Label34 = unit("Label34", kRightUnit, 960, "Feet");
    Label26 = rightCaption("Label26", 1320, "Longest Run of Piping in Building:");
    Text11 = inputBox("Text11", kRightBox, 1320, " ");
    Label35 = unit("Label35", kRightUnit, 1320, "Feet");
    Label27 = rightCaption("Label27", 1680, "Allowance for Friction Loss in Fittings:");
    Combo6 = inputCombo("Combo6", kRightBox, 1680, {"5", "10", "15", "20", "30", "40", "50"}, "50");
    Label36 = unit("Label36", kRightUnit, 1680, "%");
    Label28 = rightCaption("Label28", 1920, "Minimum Pressure to Operate Fixtures:", kTwoLines);
    Combo7 = inputCombo("Combo7", kRightBox, 2040, {"8", "10", "15", "25", "35"}, "15");
    Label37 = unit("Label37", kRightUnit, 2040, "P.S.I.");
    Label29 = rightCaption("Label29", 2400, "Other Known Losses in System:");
    Text12 = inputBox("Text12", kRightBox, 2400, "0");
    Label38 = unit("Label38", kRightUnit, 2400, "P.S.I.");
    Label30 = rightCaption("Label30", 2760, "Pump Control Valve Friction Loss:");
    Combo8 = inputCombo("Combo8", kRightBox, 2760, {"2", "3", "4", "5", "6", "7", "8"}, "5");
    Label39 = unit("Label39", kRightUnit, 2760, "P.S.I.");
    Label31 = rightCaption("Label31", 3120, "Allowable Friction Loss per 100' Pipe:", kTwoLines);
    Combo9 = inputCombo("Combo9", kRightBox, 3120, {"2", "3", "4", "5"}, "5");
    Label40 = unit("Label40", kRightUnit, 3120, "P.S.I.");

    // Results.
    Frame4 = frameBox("Frame4", {0, 5520, 9855, 2772}, QStringLiteral("Results"));
    // The result lambdas capture out, so their controls are parented to Frame4.
    QWidget* out = Frame4;
    const auto resultCaption = [&](const char* n, int top, const char* text) {
        // Result caption width: 2640 − 360 − 60 = 2220 twips.
        return label(n, {kResultCaption, top, kPsiBox - kResultCaption - 60, kLabelHeight},
                     QString::fromLatin1(text), out);
    };
    const auto resultBox = [&](const char* n, int left, int top, const QString& text = kBlank) {
        return box(n, {left, top, kResultWidth, kBoxHeight}, text, out);
    };
    const auto resultUnit = [&](const char* n, int left, int top, const char* text, int width = 795) {
        return label(n, {left, top, width, kLabelHeight}, QString::fromLatin1(text), out);
    };
    Label58 = resultCaption("Label58", 240, "Pressure Entering Bldg.");
    // Built directly rather than through resultBox: 972 by 288 and empty, and Clear restores them
    // to empty, not to a space.
    Text23 = box("Text23", {kPsiBox, 240, 972, 288}, QString(), out);
    Label57 = resultUnit("Label57", kPsiUnit, 240, "P.S.I. or");
    Text24 = box("Text24", {kFeetBox, 240, 972, 288}, QString(), out);
    Label56 = resultUnit("Label56", kFeetUnit, 240, "Feet of Head", 1095);
    Label41 = resultCaption("Label41", 600, "Suction Pressure at Pump:");
    Text13 = resultBox("Text13", kPsiBox, 600);
    Label46 = resultUnit("Label46", kPsiUnit, 600, "P.S.I. or");
    Text18 = resultBox("Text18", kFeetBox, 600);
    Label51 = resultUnit("Label51", kFeetUnit, 600, "Feet of Head", 1095);
    Label42 = resultCaption("Label42", 960, "Pump Discharge Pressure:");
    Text14 = resultBox("Text14", kPsiBox, 960);
    Label47 = resultUnit("Label47", kPsiUnit, 960, "P.S.I. or");
    Text19 = resultBox("Text19", kFeetBox, 960);
    Label52 = resultUnit("Label52", kFeetUnit, 960, "Feet of Head", 1095);
    Label43 = resultCaption("Label43", 1320, "Total Dynamic Head Required:");
    Text15 = resultBox("Text15", kPsiBox, 1320);
    Label48 = resultUnit("Label48", kPsiUnit, 1320, "P.S.I. or");
    Text20 = resultBox("Text20", kFeetBox, 1320);
    Label53 = resultUnit("Label53", kFeetUnit, 1320, "Feet of Head", 1095);
    Label44 = resultCaption("Label44", 1680, "Water Service Fluid Velocity:");
    Text16 = resultBox("Text16", kPsiBox, 1680);
    // Velocity and friction rate have no feet box, so their unit labels are widened (1815, 2415)
    // across that column.
    Label49 = resultUnit("Label49", kPsiUnit, 1680, "Feet per Second", 1815);
    Label45 = resultCaption("Label45", 2040, "Water Service Friction Loss:");
    Text17 = resultBox("Text17", kPsiBox, 2040);
    Label50 = resultUnit("Label50", kPsiUnit, 2040, "Feet of Head per 100' Run", 2415);

    // Buttons.
    const auto at = [](int top, int height = kButtonHeight) {
        // Rectangle in the button column at the given top; height defaults to 375.
        return Twips{kButtonLeft, top, kButtonWidth, height};
    };
    // These four buttons come from dedicated helpers and get no onClick handler below; Command7 is
    // made by calculateButton but is wired below.
    Command1 = helpButton("Command1", at(120), helpPageAction("BOOSTTEXT"), QStringLiteral(" Help"));
    Command11 = calculatorButton("Command11", at(1320));
    Command2 = button("Command2", at(1800), QStringLiteral("Clear"));
    Command3 = printButton("Command3", at(2280), QStringLiteral("Print Form"));
    Command4 = closeAllButton("Command4", at(2760));
    Command5 = button("Command5", at(3240), QStringLiteral("Open"));
    Command6 = button("Command6", at(3720), QStringLiteral("SaveAs"));
    Command10 = button("Command10", at(4200), QStringLiteral("Print Preview"));
    Command9 = button("Command9", at(4680), QStringLiteral("Print"));
    // Taller (735) so its two-word caption fits.
    Command8 = button("Command8", at(5280, 735), QStringLiteral("Estimate Horsepower"));
    Command7 = calculateButton("Command7", at(6600), QStringLiteral("Calculate"));

    Image1 = label("Image1", {10320, 7200, 540, 540}, QString());
    // The picture is scaled to the label's 540 by 540 twips.
    Image1->setPixmap(water_demand::gaugePicture());
    Image1->setScaledContents(true);

    // Tab order: the project boxes, the inputs in table order, the results, the pump flow.
    QWidget* order[] = {Text1[0], Text3,  Text2,  Text21, Text4,  Text5,  Combo1, Text6,  Text7,  Combo2,
                        Combo3,   Text8,  Combo4, Text9,  Combo5, Text10, Text11, Combo6, Combo7, Text12,
                        Combo8,   Combo9, Text23, Text24, Text13, Text18, Text14, Text19, Text15, Text20,
                        Text16,   Text17, Text22};
    // Chains consecutive pairs, so the array order is the tab order; a new control must be
    // inserted into the array to join it.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Only these seven buttons get handlers here.
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Command10, [this] { Command10_Click(); });
    onClick(Command9, [this] { Command9_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
}

// ---------------------------------------------------------------- Calculate

void frmBooster3::Command7_Click()
{
    using namespace booster_pump;
    // calculate sees only plain Inputs, so the link from each member back to its control is kept
    // in sources for the report.
    Inputs in;
    const InputSources sources =
        readInputs(in, {{Text4, &Inputs::demandGpm},          {Text5, &Inputs::streetPsig},
                        {Combo1, &Inputs::tapDropPsi},        {Text6, &Inputs::mainAllowancePsi},
                        {Text7, &Inputs::pumpHeightFt},       {Combo2, &Inputs::serviceSizeIn},
                        {Combo3, &Inputs::cValue},            {Text8, &Inputs::serviceLengthFt},
                        {Combo4, &Inputs::outsideLossesPsi},  {Text9, &Inputs::insideSuctionLossesPsi},
                        {Combo5, &Inputs::backflowPsi},       {Text10, &Inputs::highestFixtureFt},
                        {Text11, &Inputs::longestRunFt},      {Combo6, &Inputs::fittingsPercent},
                        {Combo7, &Inputs::minimumFixturePsi}, {Text12, &Inputs::otherKnownPsi},
                        {Combo8, &Inputs::controlValvePsi},   {Combo9, &Inputs::allowableRatePsiPer100Ft}});
    const Results r = calculate(in);
    // Reported before results are written; the call order is report, then show.
    tellUnreadable(sources, r.unreadable);
    // Each Results member goes to its box; a box stays unchanged if showResults is given nothing
    // to show for it.
    showResults(r, {{Text16, &Results::velocityFps},  {Text17, &Results::frictionFtPer100Ft},
                    {Text15, &Results::headPsi},      {Text20, &Results::headFt},
                    {Text14, &Results::dischargePsi}, {Text19, &Results::dischargeFt},
                    {Text13, &Results::suctionPsi},   {Text18, &Results::suctionFt},
                    {Text23, &Results::enteringPsi},  {Text24, &Results::enteringFt}});
}

// ---------------------------------------------------------------- Clear

void frmBooster3::Command2_Click()
{
    // Restores each input box to its constructor text: a space for Text4, Text5, Text8, Text10 and
    // Text11, "0" for Text6, Text7, Text9 and Text12. The combos and the date, number, name and
    // pump flow boxes are left as they are.
    for (QLineEdit* b : {Text4, Text5}) setTextOf(b, kBlank);
    for (QLineEdit* b : {Text6, Text7}) setTextOf(b, kZero);
    setTextOf(Text8, kBlank);
    setTextOf(Text9, kZero);
    for (QLineEdit* b : {Text10, Text11}) setTextOf(b, kBlank);
    setTextOf(Text12, kZero);
    // The pump label is cleared along with the results.
    for (QLineEdit* b : {Text15, Text20, Text14, Text19, Text13, Text18, Text16, Text17, Text21})
        setTextOf(b, kBlank);
    setTextOf(Text23, QString());
    setTextOf(Text24, QString());
}

// ---------------------------------------------------------------- other windows

void frmBooster3::Command8_Click() { open<frmHorsepower>(); }

// Only the demand box changes; results are not recalculated.
void frmBooster3::takeTotalDemand(const QString& gpm) { setTextOf(Text4, gpm); }

// Copies sixteen inputs and the date, project number and project name; Combo8, Combo9, the pump
// label and flow and all results keep their texts.
void frmBooster3::takeStreetPressure(const StreetPressureTexts& s)
{
    const std::pair<QWidget*, const QString*> copies[] = {
        {Text4, &s.demandGpm},         {Text5, &s.streetPsig},         {Combo1, &s.tapDropPsi},
        {Text6, &s.mainAllowancePsi},  {Text7, &s.pumpHeightFt},       {Combo2, &s.serviceSizeIn},
        {Combo3, &s.cValue},           {Text8, &s.serviceLengthFt},    {Combo4, &s.outsideLossesPsi},
        {Text9, &s.insideSuctionLossesPsi}, {Combo5, &s.backflowPsi},  {Text10, &s.highestFixtureFt},
        {Text11, &s.longestRunFt},     {Combo6, &s.fittingsPercent},   {Combo7, &s.minimumFixturePsi},
        {Text12, &s.otherKnownPsi},    {Text1[0], &s.date},            {Text3, &s.projectNumber},
        {Text2, &s.projectName},
    };
    // setTextOf is given line edits and combos alike.
    for (const auto& [box, text] : copies) setTextOf(box, *text);
}

// ---------------------------------------------------------------- print-preview page

PrintPreviewForm* frmBooster3::fillPage()
{
    using namespace booster_pump;
    // The head comes from Text15 as displayed, not from a fresh calculation, so the page's
    // equivalent length and head follow the last Calculate.
    PageInputs in;
    const InputSources sources = readInputs(in, {{Combo9, &PageInputs::allowableRatePsiPer100Ft},
                                                 {Text11, &PageInputs::longestRunFt},
                                                 {Combo6, &PageInputs::fittingsPercent},
                                                 {Text15, &PageInputs::headPsiShown}});
    const PageResults r = calculatePage(in);
    tellUnreadable(sources, r.unreadable);

    // startFill gives the page whose named items the following copies and results write to.
    PrintPreviewForm* page = startFill(boosterPumpPage());
    // Pairs are page item name then window control; the names on the two sides do not match, so
    // this table is the only map between them.
    copyTexts(page, {{"Text31", Text22},   {"Text30", Text21}, {"Text22", Text3},  {"Text12", Text2},
                     {"Text23", Text1[0]}, {"Text1", Text5},   {"Text2", Combo1},  {"Text3", Text6},
                     {"Text4", Text7},     {"Text5", Combo2},  {"Text6", Combo3},  {"Text7", Text8},
                     {"Text8", Combo4},    {"Text9", Text9},   {"Text10", Combo5}, {"Text27", Text10},
                     {"Text13", Text11},   {"Text14", Combo6}, {"Text15", Combo7}, {"Text16", Text12},
                     {"Text17", Combo8},   {"Text18", Combo9}});
    // Results computed for the page are written straight into its items.
    showResults(r, {{page->item(QStringLiteral("Text19")), &PageResults::equivalentLengthFt},
                    {page->item(QStringLiteral("Text20")), &PageResults::pipeFrictionPsi}});
    // Suction pressure, system demand and the head equation.
    copyTexts(page, {{"Text11", Text13}, {"Text21", Text14}, {"Text24", Text14}, {"Text25", Text13},
                     {"Text26", Text15}});
    // Text14 and Text13 each fill two page items; the head in feet comes from calculatePage.
    showResults(r, {{page->item(QStringLiteral("Text28")), &PageResults::headFt}});
    // The page's demand item is taken from Text4 unchanged.
    copyTexts(page, {{"Text29", Text4}});
    return page;
}

// Both Print Preview and Print refill the page first, so it reflects the boxes at the time of the
// click.
void frmBooster3::Command10_Click() { fillPage()->showPage(); }

void frmBooster3::Command9_Click() { fillPage()->printPage(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmBooster3::record()
{
    // Widths in characters: 20 + 60 + 20 for the project fields, 26 values at 8, two reserved
    // fields at 20, pump label 20, pump flow 10 and two values at 8 add up to 394, kRecordLength.
    constexpr int kProjectWidth = 20, kNameWidth = 60, kValueWidth = 8, kReservedWidth = 20, kPumpLabelWidth = 20,
                  kPumpFlowWidth = 10;
    // Field order is the record layout: date, name, number, unlike the tab order. Moving a field
    // or changing a width shifts every later field, and the widths must still sum to 394.
    FixedTextRecord r{textField(kProjectWidth, Text1[0]), textField(kNameWidth, Text2),
                      textField(kProjectWidth, Text3)};
    // Eighteen inputs in table order, then the eight result boxes Text13 to Text20.
    for (QWidget* w : std::initializer_list<QWidget*>{Text4,  Text5,  Combo1, Text6,  Text7,  Combo2, Combo3,
                                                      Text8,  Combo4, Text9,  Combo5, Text10, Text11, Combo6,
                                                      Combo7, Text12, Combo8, Combo9, Text13, Text14, Text15,
                                                      Text16, Text17, Text18, Text19, Text20})
        r.append(textField(kValueWidth, w));
    // Two reserved fields keep the pump label and flow at their offsets.
    r.append(reservedField(kReservedWidth));
    r.append(reservedField(kReservedWidth));
    r.append(textField(kPumpLabelWidth, Text21));
    r.append(textField(kPumpFlowWidth, Text22));
    // The pressure entering the building comes last.
    r.append(textField(kValueWidth, Text23));
    r.append(textField(kValueWidth, Text24));
    return r;
}

// Open gets a function that builds the record, SaveAs the record built at the click.
void frmBooster3::Command5_Click() { store_.open([this] { return record(); }); }

void frmBooster3::Command6_Click() { store_.saveAs(record()); }

}  // namespace zorva
