/*
 * Builds and runs the street pressure analysis window. The constructor lays out a title strip, the
 * project information, two columns of inputs, the results and a column of buttons, all in twips
 * and parented to their frames. Calculate reads the boxes and combos into street_pressure::Inputs,
 * calls calculate, reports a box that could not be read, then fills the two result boxes and the
 * Yes/No options. Clear, the print pages, the hand-over to the booster pump window and the data
 * file all work from the same controls. Open and SaveAs share one fixed-width record layout built
 * by record().
 */
#include "water_demand/Street2.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/print_preview_form.h"
#include "common/window_registry.h"
#include "water_demand/booster_pages.h"
#include "water_demand/frmBooster3.h"
#include "water_demand/help_texts.h"
#include "water_demand/pictures.h"
#include "water_demand/street_pressure.h"

namespace zorva {

namespace {

// The single space is the starting text of the empty boxes, and Clear writes the same text back.
const QString kBlank = QStringLiteral(" ");
// The colour of the note caption Label39 in the results frame.
const QColor kBlue{0, 0, 255};

// Inputs: captions, boxes and unit labels of the two columns (twips, in Frame6).
constexpr int kLeftCaption = 360, kLeftBox = 3480, kLeftUnit = 4320;
// The right column has the same spacing as the left one, moved 4800 twips to the right.
constexpr int kRightCaption = 5160, kRightBox = 8040, kRightUnit = 8880;
// Combos use the same width as the boxes, so both columns line up.
constexpr int kInputWidth = 735;
constexpr int kBoxHeight = 285;
// Combos are 30 twips taller than boxes, but they start at the same left edge.
constexpr int kComboHeight = 315;
constexpr int kLabelHeight = 255;
// All buttons share this left edge and width. The at() lambda in the constructor stacks them down
// the right side.
constexpr int kButtonLeft = 9840, kButtonWidth = 1095, kButtonHeight = 375;

// Registers the help text under the key "strtext", which Command1's help action names.
const bool kStrtextRegistered = registerHelpContent("strtext", water_demand::strtextContent());
const bool kStrtext2Registered = registerHelpContent("strtext2", water_demand::strtext2Content());

// The recommendation as the two options show it: "Yes" or "No" selected, or
// neither where it cannot be decided.
void showRecommendation(street_pressure::Recommendation booster, QRadioButton* yes, QRadioButton* no)
{
    using street_pressure::Recommendation;
    // Every Recommendation value has a case. Undecided clears both options, so neither one shows
    // as chosen.
    switch (booster) {
    case Recommendation::Yes:
        CalculatorWindow::selectOption(yes);
        break;
    case Recommendation::No:
        CalculatorWindow::selectOption(no);
        break;
    case Recommendation::Undecided:
        CalculatorWindow::setOption(yes, false);
        CalculatorWindow::setOption(no, false);
        break;
    }
}

}  // namespace

// Frames are created before their children because each child is given its frame as parent. The
// Tab order is set only after every input exists, and the click handlers are connected last.
Street2::Street2() : CalculatorWindow(kName)
{
    // Title strip.
    Frame1 = frameBox("Frame1", {0, 0, 9615, 735}, QString());
    Label1 = titleLabel("Label1", {3360, 240, 3255, 495}, QStringLiteral("Street Pressure Analysis"), Frame1);

    // Project information.
    Frame5 = frameBox("Frame5", {0, 600, 9615, 1215}, QStringLiteral("Project Information"));
    Label42 = label("Label42", {240, 240, 975, kLabelHeight}, QStringLiteral("Date:"), Frame5);
    Text1[0] = box("Text1(0)", {1320, 240, 1335, kBoxHeight}, kBlank, Frame5);
    Label40 = label("Label40", {3480, 240, 1335, kLabelHeight}, QStringLiteral("Project Number:"), Frame5);
    Text4[0] = box("Text4(0)", {4920, 240, 1215, kBoxHeight}, kBlank, Frame5);
    Label41 = label("Label41", {240, 720, 1095, kLabelHeight}, QStringLiteral("Project Name:"), Frame5);
    Text2 = box("Text2", {1320, 720, 4815, kBoxHeight}, kBlank, Frame5);

    // Project input.
    Frame6 = frameBox("Frame6", {0, 1680, 9615, 3375}, QStringLiteral("Project Input"));
    // Every input control below is parented to Frame6 through this pointer, which the lambdas
    // capture.
    QWidget* in = Frame6;
    // A caption reaches from its column's left edge to 60 twips short of the box. For example,
    // 3480 − 360 − 60 gives 3060 twips on the left, and 8040 − 5160 − 60 gives 2820 on the right.
    const auto leftCaption = [&](const char* n, int top, const char* text, int height = kLabelHeight) {
        return label(n, {kLeftCaption, top, kLeftBox - kLeftCaption - 60, height}, QString::fromLatin1(text), in);
    };
    const auto rightCaption = [&](const char* n, int top, const char* text) {
        return label(n, {kRightCaption, top, kRightBox - kRightCaption - 60, kLabelHeight},
                     QString::fromLatin1(text), in);
    };
    // Unit labels have a fixed width of 735 twips and take their left edge from the caller.
    const auto unit = [&](const char* n, int left, int top, const char* text) {
        return label(n, {left, top, 735, kLabelHeight}, QString::fromLatin1(text), in);
    };
    const auto leftBox = [&](const char* n, int top, const char* text) {
        return box(n, {kLeftBox, top, kInputWidth, kBoxHeight}, QString::fromLatin1(text), in);
    };
    const auto rightBox = [&](const char* n, int top, const char* text) {
        return box(n, {kRightBox, top, kInputWidth, kBoxHeight}, QString::fromLatin1(text), in);
    };
    const auto leftCombo = [&](const char* n, int top, const QStringList& items, const char* text) {
        return combo(n, {kLeftBox, top, kInputWidth, kComboHeight}, items, QString::fromLatin1(text), in);
    };
    const auto rightCombo = [&](const char* n, int top, const QStringList& items, const char* text) {
        return combo(n, {kRightBox, top, kInputWidth, kComboHeight}, items, QString::fromLatin1(text), in);
    };

    Label5 = leftCaption("Label5", 360, "Total Domestic Water Demand:");
    Text5 = leftBox("Text5", 360, " ");
    Label21 = unit("Label21", kLeftUnit, 360, "G.P.M.");
    Label6 = leftCaption("Label6", 720, "Pressure Available In Street Main:");
    Text6 = leftBox("Text6", 720, " ");
    Label22 = unit("Label22", kLeftUnit, 720, "P.S.I.G.");
    Label7 = leftCaption("Label7", 1080, "Pressure Drop at Tap to Main:");
    // The last argument is the combo's starting text and need not be one of the items. Here it is
    // "2", and on Combo2 it is "0", which Clear also writes back.
    Combo1 = leftCombo("Combo1", 1080, {"3", "4", "5", "6", "8", "10"}, "2");
    Label23 = unit("Label23", kLeftUnit, 1080, "P.S.I.");
    Label8 = leftCaption("Label8", 1440, "Allowance for Pressure Drop in Main:");
    Combo2 = leftCombo("Combo2", 1440, {"5", "10", "15"}, "0");
    Label24[0] = unit("Label24(0)", kLeftUnit, 1440, "P.S.I.");
    // This caption is given 495 twips of height instead of kLabelHeight.
    Label9 = leftCaption("Label9", 1800, "Height of Base of Riser above Street Main:", 495);
    Text7 = leftBox("Text7", 1800, "0");
    Label25 = unit("Label25", kLeftUnit, 1800, "Feet");
    // From here on, each left caption sits 120 twips below its control. For example, Label10 is at
    // 2280 and Combo3 at 2160.
    Label10 = leftCaption("Label10", 2280, "Pipe Size of Proposed Street Service:");
    Combo3 = leftCombo("Combo3", 2160, {"1", "1.25", "1.5", "2", "2.5", "3", "3.5", "4", "6", "8"}, "4");
    Label26 = unit("Label26", kLeftUnit, 2160, "Inch");
    Label11 = leftCaption("Label11", 2640, "'C' Value of Water Service Piping:");
    Combo4 = leftCombo("Combo4", 2520, {"80", "100", "110", "120", "140"}, "120");
    Label12 = leftCaption("Label12", 3000, "Distance from Tapping to Base of Riser:");
    Text8 = leftBox("Text8", 2880, " ");
    Label27 = unit("Label27", kLeftUnit, 2880, "Feet");

    // In the right column the controls and unit labels mostly sit 120 twips above their captions.
    // Combo8 and Text12 share their caption's top, while their unit labels Label34 and Label35
    // stay 120 above.
    Label13 = rightCaption("Label13", 360, "Pressure Drop through Water Meter:");
    Combo5 = rightCombo("Combo5", 240, {"5", "6", "7", "8", "10", "12"}, "5");
    Label28 = unit("Label28", kRightUnit, 240, "P.S.I.");
    Label14 = rightCaption("Label14", 720, "Other Service Friction Losses:");
    Text9 = rightBox("Text9", 600, "0");
    Label29 = unit("Label29", kRightUnit, 600, "P.S.I.");
    Label15 = rightCaption("Label15", 1080, "Backflow Preventer Friction Loss:");
    Combo6 = rightCombo("Combo6", 960, {"4", "6", "8", "10", "12", "14"}, "12");
    Label30 = unit("Label30", kRightUnit, 960, "P.S.I.");
    Label16 = rightCaption("Label16", 1440, "Highest Fixture above Base of Riser:");
    Text10 = rightBox("Text10", 1320, " ");
    Label31 = unit("Label31", kRightUnit, 1320, "Feet");
    Label17 = rightCaption("Label17", 1800, "Longest Run of Piping in Building:");
    Text11 = rightBox("Text11", 1680, " ");
    Label32 = unit("Label32", kRightUnit, 1680, "Feet");
    Label18 = rightCaption("Label18", 2160, "Allowance for Fitting Losses:");
    Combo7 = rightCombo("Combo7", 2040, {"5", "10", "15", "20", "30", "40", "50"}, "20");
    Label33 = unit("Label33", kRightUnit, 2040, "%");
    Label19 = rightCaption("Label19", 2520, "Minimum Pressure to Operate Fixtures:");
    Combo8 = rightCombo("Combo8", 2520, {"5", "7", "10", "15", "20", "25", "35"}, "15");
    Label34 = unit("Label34", kRightUnit, 2400, "P.S.I.G.");
    Label20 = rightCaption("Label20", 2880, "Other Known Losses in System:");
    Text12 = rightBox("Text12", 2880, "0");
    Label35 = unit("Label35", kRightUnit, 2760, "P.S.I.");

    // Results.
    Frame7 = frameBox("Frame7", {0, 4920, 9615, 1695}, QStringLiteral("Results"));
    Label36 = label("Label36", {840, 120, 2055, 375}, QStringLiteral("Pressure Available for Pipe Friction Loss:"),
                    Frame7);
    Text13 = box("Text13", {3360, 240, 855, kBoxHeight}, kBlank, Frame7);
    Label2 = label("Label2", {4320, 240, 495, kLabelHeight}, QStringLiteral("PSI"), Frame7);
    Label37 = label("Label37", {840, 600, 2415, kLabelHeight}, QStringLiteral("Max. Friction Loss Rate:"), Frame7);
    Text14 = box("Text14", {3360, 600, 855, kBoxHeight}, kBlank, Frame7);
    Label3 = label("Label3", {4320, 600, 1095, kLabelHeight}, QStringLiteral("PSI/100 FT"), Frame7);
    Label38 = label("Label38", {480, 960, 2775, kLabelHeight}, QStringLiteral("Booster Pump Recommended?"), Frame7);
    // The window starts with No chosen, which is the same state Clear returns to.
    Option1 = option("Option1", {3360, 960, 735, 255}, QStringLiteral("Yes"), false, Frame7);
    Option2 = option("Option2", {4080, 960, 855, 255}, QStringLiteral("No"), true, Frame7);
    Label39 = label("Label39", {5520, 360, 3975, 735},
                    QStringLiteral("Note: If Excess Pressure Available is less than 10 P.S.I. or if Max. Friction "
                                   "Loss Rate is less than 2 P.S.I. per 100 feet, then booster pump is recommended."),
                    Frame7);
    setCaptionColour(Label39, kBlue);
    // The two result boxes are greyed like the other calculated results. Only these two are filled
    // by Calculate.
    setBoxBackground(Text13, kInactiveBorderGrey);
    setBoxBackground(Text14, kInactiveBorderGrey);

    // Buttons.
    const auto at = [](int top, int height = kButtonHeight) {
        return Twips{kButtonLeft, top, kButtonWidth, height};
    };
    // Command1, Command11, Command3 and Command4 get their actions from their helper constructors.
    // Only the seven plain buttons are connected below.
    Command1 = helpButton("Command1", at(120), helpPageAction("strtext"));
    Command11 = calculatorButton("Command11", at(600));
    Command2 = button("Command2", at(1080), QStringLiteral("Clear"));
    Command3 = printButton("Command3", at(1560), QStringLiteral("Print Form"));
    Command4 = closeAllButton("Command4", at(2040));
    Command9 = button("Command9", at(2520), QStringLiteral("Print Preview"));
    Command10 = button("Command10", at(3000), QStringLiteral("Print"));
    Command5 = button("Command5", at(3480), QStringLiteral("Open"));
    Command6 = button("Command6", at(3960), QStringLiteral("SaveAs"));
    Command8 = button("Command8", at(4440, 975), QStringLiteral("Input Data to Booster Pump Form"));
    Command7 = calculateButton("Command7", at(5520), QStringLiteral("Calculate"));

    // The gauge picture is shown in a label and scaled to its 540 × 540 twips.
    Image1 = label("Image1", {10080, 6000, 540, 540}, QString());
    Image1->setPixmap(water_demand::gaugePicture());
    Image1->setScaledContents(true);

    // Tab order: the project boxes, then the inputs in the order of the analysis.
    const QWidget* order[] = {Text1[0], Text4[0], Text2,  Text5,  Text6,  Combo1, Combo2, Text7,  Combo3, Combo4,
                              Text8,    Combo5,   Text9,  Combo6, Text10, Text11, Combo7, Combo8, Text12};
    // Each control is linked to the one after it, starting from the second entry. The const_cast
    // undoes the const element type of the array for setTabOrder.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command9, [this] { Command9_Click(); });
    onClick(Command10, [this] { Command10_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
}

// ---------------------------------------------------------------- Calculate

void Street2::Command7_Click()
{
    using namespace street_pressure;
    // Each pair names the control that fills an Inputs member. The pairing that readInputs returns
    // is handed to tellUnreadable together with r.unreadable, so that a failed value can be
    // reported against its box.
    Inputs in;
    const InputSources sources =
        readInputs(in, {{Text5, &Inputs::demandGpm},          {Text6, &Inputs::streetPsig},
                        {Combo1, &Inputs::tapDropPsi},        {Combo2, &Inputs::mainAllowancePsi},
                        {Text7, &Inputs::riserBaseHeightFt},  {Combo3, &Inputs::serviceSizeIn},
                        {Combo4, &Inputs::cValue},            {Text8, &Inputs::serviceLengthFt},
                        {Combo5, &Inputs::meterDropPsi},      {Text9, &Inputs::otherServicePsi},
                        {Combo6, &Inputs::backflowPsi},       {Text10, &Inputs::highestFixtureFt},
                        {Text11, &Inputs::longestRunFt},      {Combo8, &Inputs::minimumFixturePsig},
                        {Text12, &Inputs::otherKnownPsi},     {Combo7, &Inputs::fittingsPercent}});
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    // Only the available pressure and the shown friction rate go into boxes. The recommendation
    // goes to the options instead.
    showResults(r, {{Text13, &Results::availablePsi}, {Text14, &Results::frictionRateShown}});
    showRecommendation(r.booster, Option1, Option2);
}

// ---------------------------------------------------------------- Clear

void Street2::Command2_Click()
{
    // Each cleared control gets its starting text back: "0" where the constructor put "0", and a
    // single space elsewhere. The project boxes and the combos other than Combo2 keep what they
    // hold.
    const QString zero = QStringLiteral("0");
    const std::pair<QWidget*, QString> cleared[] = {
        {Text5, kBlank},  {Text6, kBlank},  {Text7, zero},    {Text8, kBlank},  {Text9, zero},  {Text10, kBlank},
        {Text11, kBlank}, {Text12, zero},   {Text13, kBlank}, {Text14, kBlank}, {Combo2, zero},
    };
    for (const auto& [control, text] : cleared) setTextOf(control, text);
    // Yes is turned off before No is selected, which restores the starting state.
    setOption(Option1, false);
    selectOption(Option2);
}

// ---------------------------------------------------------------- print-preview page

PrintPreviewForm* Street2::fillPage()
{
    // The page's field names are on the left and differ from the window's own names; for example,
    // Text6 goes into "Text1". The page is filled again on each call, so preview and print always
    // show the current boxes.
    PrintPreviewForm* page = startFill(streetPressurePage());
    copyTexts(page, {{"Text23", Text1[0]}, {"Text22", Text4[0]}, {"Text12", Text2},  {"Text29", Text5},
                     {"Text1", Text6},     {"Text2", Combo1},    {"Text3", Combo2},  {"Text4", Text7},
                     {"Text5", Combo3},    {"Text6", Combo4},    {"Text7", Text8},   {"Text8", Combo5},
                     {"Text9", Text9},     {"Text10", Combo6},   {"Text27", Text10}, {"Text13", Text11},
                     {"Text14", Combo7},   {"Text15", Combo8},   {"Text16", Text12}, {"Text18", Text13},
                     {"Text19", Text14}});
    // The options are copied as checked flags. If Calculate left the recommendation undecided,
    // both are unchecked on the page as well.
    page->setOption("Option1", Option1->isChecked());
    page->setOption("Option2", Option2->isChecked());
    return page;
}

void Street2::Command9_Click() { fillPage()->showPage(); }

void Street2::Command10_Click() { fillPage()->printPage(); }

// ---------------------------------------------------------------- the other windows

// The booster pump's inputs from this analysis's: its pump height from the
// riser base's height, its losses outside the building from the meter drop,
// its suction losses inside the building from the other service losses.
void Street2::Command8_Click()
{
    // Every value passes as the raw text of its box, unparsed. The booster window receives the
    // values first and is opened afterwards.
    push<frmBooster3>()->takeStreetPressure({
        .demandGpm = textOf(Text5),
        .streetPsig = textOf(Text6),
        .tapDropPsi = textOf(Combo1),
        .mainAllowancePsi = textOf(Combo2),
        .pumpHeightFt = textOf(Text7),
        .serviceSizeIn = textOf(Combo3),
        .cValue = textOf(Combo4),
        .serviceLengthFt = textOf(Text8),
        .outsideLossesPsi = textOf(Combo5),
        .insideSuctionLossesPsi = textOf(Text9),
        .backflowPsi = textOf(Combo6),
        .highestFixtureFt = textOf(Text10),
        .longestRunFt = textOf(Text11),
        .fittingsPercent = textOf(Combo7),
        .minimumFixturePsi = textOf(Combo8),
        .otherKnownPsi = textOf(Text12),
        .date = textOf(Text1[0]),
        .projectNumber = textOf(Text4[0]),
        .projectName = textOf(Text2),
    });
    open<frmBooster3>();
}

// Another window hands its total demand over as text. The result boxes are not recalculated until
// Calculate is pressed.
void Street2::takeTotalDemand(const QString& gpm) { setTextOf(Text5, gpm); }

// ---------------------------------------------------------------- data file

FixedTextRecord Street2::record()
{
    // The record holds the date, then the name, then the number. After those come the 18 value
    // controls and the two options, each 8 characters wide. Reordering or resizing a field changes
    // the file layout that Open and SaveAs share.
    constexpr int kDateWidth = 20, kNameWidth = 60, kNumberWidth = 20, kValueWidth = 8;
    FixedTextRecord r{textField(kDateWidth, Text1[0]), textField(kNameWidth, Text2),
                      textField(kNumberWidth, Text4[0])};
    for (QWidget* w : std::initializer_list<QWidget*>{Text5, Text6, Combo1, Combo2, Text7, Combo3, Combo4, Text8,
                                                      Combo5, Text9, Combo6, Text10, Text11, Combo7, Combo8, Text12,
                                                      Text13, Text14})
        r.append(textField(kValueWidth, w));
    r.append(optionField(kValueWidth, Option1));
    r.append(optionField(kValueWidth, Option2));
    return r;
}

// Open and SaveAs both go through record(), so a file is read with the same field order that it
// was written with. Open is handed a function that builds the record rather than a record already
// built.
void Street2::Command5_Click() { store_.open([this] { return record(); }); }

void Street2::Command6_Click() { store_.saveAs(record()); }

}  // namespace zorva
