/*
 * Builds the general domestic water heater window and runs its Calculate, Clear and mode switch.
 * The constructor lays out the fixture rows in two columns, the input combos, three result frames
 * and a button column, all in twips, and records which caption names each box. Calculate reads
 * every row into building_heater::Inputs in the fixed order FixtureRows expects, lets
 * building_heater::calculate form the results, names any unreadable box and writes the results
 * back. Text16 serves both as the design flow read in the instantaneous mode and as the hourly
 * total written in the storage mode. applyMode swaps units, visibility and default rates between
 * the two modes, and leaves stored values alone while openingFile_ is set.
 */
#include "heating_loads/frmheater.h"

#include <initializer_list>

#include "common/binding.h"
#include "common/help_form.h"
#include "heating_loads/building_heater_sizing.h"
#include "heating_loads/help_texts.h"
#include "heating_loads/row_captions.h"

namespace zorva {

namespace {

// Layout sizes are in twips, the unit of every rectangle here (left, top, width, height). Fixture
// rows sit kRowStep apart from kRowTop, so rowTop(9), the lowest row, is 240 + 9 × 360 = 3480
// inside the loads frame.
constexpr int kRowStep = 360;
constexpr int kRowTop = 240;
constexpr int kBoxHeight = 285;
constexpr int kComboHeight = 315;
constexpr int kLabelHeight = 255;
constexpr int kButtonLeft = 9120;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;

const QColor kRed{255, 0, 0};
const QColor kDarkGreen{0, 128, 0};
const QColor kLightGreenFace{192, 255, 192};

// A single space: blank, which the sizing code counts as nothing, yet not empty. The difference
// matters for Text16, where only an empty box sets designFlowEmpty, so Clear writes QString()
// there and kBlank into most other boxes.
const QString kBlank = QStringLiteral(" ");

// Column positions of the fixture rows (twips, inside "General Hot Water Loads").
struct RowColumn {
    int caption, captionWidth, quantity, times, rate, unit;
};
// The left column holds the first eight rows, Whirlpools and Bathroom Grp. The right column holds
// the four named rows, the four user rows and, at rows 8 and 9, the totals.
constexpr RowColumn kLeftColumn{120, 1455, 1680, 2400, 2880, 3660};
constexpr RowColumn kRightColumn{4680, 1215, 6000, 6720, 7200, 8000};

int rowTop(int row) { return kRowTop + row * kRowStep; }

// These run while this file's statics are initialised, ahead of any use of its functions, so the
// help pages are registered before the window exists. Command2 opens Htrtext1. The bools only keep
// the calls at namespace scope.
const bool kHtrtext1Registered = registerHelpContent("Htrtext1", heating_loads::htrtext1Content());
const bool kHtrtext2Registered = registerHelpContent("Htrtext2", heating_loads::htrtext2Content());

}  // namespace

// ---------------------------------------------------------------- the window

frmheater::frmheater() : CalculatorWindow(kName)
{
    // Title strip.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 9015, 495}, QString());
    Label9[1] = titleLabel("Label9(1)", {2640, 120, 4335, 375}, QStringLiteral(" General Domestic Water Heater "),
                           Frame4[1]);

    // Project information.
    Frame4[0] = frameBox("Frame4(0)", {0, 480, 9015, 1335}, QStringLiteral("Project Information"));
    QWidget* project = Frame4[0];
    label("Label3(0)", {120, 360, 495, kLabelHeight}, QStringLiteral("Date:"), project);
    Text22 = box("Text22", {720, 330, 1455, kBoxHeight}, QString(), project);
    label("Label3(1)", {2400, 360, 1215, kLabelHeight}, QStringLiteral("Project Number:"), project);
    Text24 = box("Text24", {3720, 330, 1455, kBoxHeight}, QString(), project);
    label("Label3(2)", {5400, 360, 1095, kLabelHeight}, QStringLiteral("Heater Label:"), project);
    Text30 = box("Text30", {6480, 330, 1455, kBoxHeight}, kBlank, project);
    label("Label3(3)", {120, 840, 1095, kLabelHeight}, QStringLiteral("Project Name:"), project);
    Text23 = box("Text23", {1320, 810, 4335, kBoxHeight}, QString(), project);

    // General hot water loads: fixture rows in two columns.
    Frame1 = frameBox("Frame1", {0, 1680, 9015, 4215}, QStringLiteral("General Hot Water Loads"));
    QWidget* loads = Frame1;
    // Counts the "X" labels in creation order, so Label12's indices follow the order of the
    // quantity calls below, not the row numbers. Text1 gets 0 and the last user row gets 17.
    int timesIndex = 0;
    const auto quantity = [&](const char* name, const RowColumn& c, int row, const QString& text) {
        QLineEdit* b = box(name, {c.quantity, rowTop(row), 615, kBoxHeight}, text, loads);
        b->setAlignment(Qt::AlignCenter);
        const QString times = QStringLiteral("Label12(%1)").arg(timesIndex);
        Label12[static_cast<std::size_t>(timesIndex++)] =
            label(times.toLatin1().constData(), {c.times, rowTop(row), 255, kLabelHeight}, QStringLiteral("X"), loads);
        return b;
    };
    // A rate combo sits 15 twips higher and is 30 taller than a box (315 against 285), so both
    // centres fall at rowTop + 142.5 and the row lines up. The line edit, which exists only on an
    // editable combo, is centred when there is one.
    const auto rate = [&](const char* name, const RowColumn& c, int row, const QStringList& list, const char* text) {
        QComboBox* cb = combo(name, {c.rate, rowTop(row) - 15, 735, kComboHeight}, list, QString::fromLatin1(text), loads);
        if (cb->lineEdit()) cb->lineEdit()->setAlignment(Qt::AlignCenter);
        return cb;
    };
    // Every unit label starts as "Gal/Hour"; applyMode rewrites these texts as GPH or HWSFU.
    const auto unit = [&](const char* name, const RowColumn& c, int row) {
        return label(name, {c.unit, rowTop(row), 855, kLabelHeight}, QStringLiteral("Gal/Hour"), loads);
    };
    const auto caption = [&](int index, const RowColumn& c, int row, const char* text) {
        const QString name = QStringLiteral("Label1(%1)").arg(index);
        Label1[static_cast<std::size_t>(index)] = label(name.toLatin1().constData(),
                                                        {c.caption, rowTop(row), c.captionWidth, kLabelHeight},
                                                        QString::fromLatin1(text), loads);
    };
    const auto& L = kLeftColumn;
    const auto& R = kRightColumn;
    caption(0, L, 0, "Private Lavs");
    Text1 = quantity("Text1", L, 0, kBlank);
    Combo2 = rate("Combo2", L, 0, {"3", "4", "5", "6", "7", "10"}, "2");
    Label11[0] = unit("Label11(0)", L, 0);
    caption(1, L, 1, "Public Lavs");
    Text2[0] = quantity("Text2(0)", L, 1, QString());
    Combo3 = rate("Combo3", L, 1, {"10", "15", "20"}, "5");
    Label11[1] = unit("Label11(1)", L, 1);
    caption(2, L, 2, "Sinks");
    Text3 = quantity("Text3", L, 2, kBlank);
    Combo4 = rate("Combo4", L, 2, {"5", "10", "25", "30"}, "10");
    Label11[2] = unit("Label11(2)", L, 2);
    caption(3, L, 3, "Combo Lavs");
    Text4 = quantity("Text4", L, 3, QString());
    Combo5 = rate("Combo5", L, 3, {"10", "15", "20"}, "5");
    Label11[3] = unit("Label11(3)", L, 3);
    caption(4, L, 4, "Cloths Washer");
    Text5 = quantity("Text5", L, 4, kBlank);
    Combo6 = rate("Combo6", L, 4, {"20", "25", "30", "30", "40", "50"}, "15");
    Label11[4] = unit("Label11(4)", L, 4);
    caption(5, L, 5, "Bathtubs");
    Text6 = quantity("Text6", L, 5, QString());
    Combo7 = rate("Combo7", L, 5, {"15", "20", "25", "30", "35"}, "10");
    Label11[5] = unit("Label11(5)", L, 5);
    caption(6, L, 6, "Mop Receptors");
    Text7 = quantity("Text7", L, 6, kBlank);
    Combo1 = rate("Combo1", L, 6, {"10", "25", "30", "35"}, "20");
    Label11[6] = unit("Label11(6)", L, 6);
    caption(7, L, 7, "Service Sinks");
    Text8 = quantity("Text8", L, 7, QString());
    Combo8 = rate("Combo8", L, 7, {"10", "25", "30", "35"}, "20");
    Label11[7] = unit("Label11(7)", L, 7);
    caption(8, L, 8, "Whirlpools");
    Text17 = quantity("Text17", L, 8, kBlank);
    Combo19 = rate("Combo19", L, 8, {"20", "30", "50", "60", "70"}, "40");
    Label11[8] = unit("Label11(8)", L, 8);
    // Bathroom Grp. closes the left column yet is read as the last entry of otherRows, so its
    // product is rounded like the right column's rows. Its unit is Label11[18], outside the other
    // rows' numbering.
    caption(9, L, 9, "Bathroom Grp.");
    Text34 = quantity("Text34", L, 9, QString());
    Combo15 = rate("Combo15", L, 9, {"5", "6", "7", "8", "10", "12"}, "7.5");
    Label11[18] = unit("Label11(18)", L, 9);

    caption(10, R, 0, "Res. Dishwash");
    Text9 = quantity("Text9", R, 0, kBlank);
    Combo9 = rate("Combo9", R, 0,
                  {"20", "25", "30", "40", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"}, "15");
    Label11[9] = unit("Label11(9)", R, 0);
    caption(11, R, 1, "Scrub Sinks");
    Text10 = quantity("Text10", R, 1, kBlank);
    Combo10 = rate("Combo10", R, 1, {"20", "25", "30", "35", "40"}, "15");
    Label11[10] = unit("Label11(10)", R, 1);
    caption(12, R, 2, "Private Shwrs");
    Text11[0] = quantity("Text11(0)", R, 2, QString());
    Combo12 = rate("Combo12", R, 2, {"25", "30", "35"}, "20");
    Label11[11] = unit("Label11(11)", R, 2);
    caption(13, R, 3, "Public Shwrs");
    Text12[0] = quantity("Text12(0)", R, 3, QString());
    Combo13 = rate("Combo13", R, 3, {"20", "30", "40", "50", "60", "70"}, "40");
    Label11[12] = unit("Label11(12)", R, 3);

    // The four user-named rows: name box, quantity, plain rate box.
    const auto userRow = [&](int row, const char* nameBox, const char* quantityBox, const char* rateBox,
                             const char* unitName) {
        QLineEdit* n = box(nameBox, {R.caption, rowTop(row), R.captionWidth, kBoxHeight}, QString(), loads);
        QLineEdit* q = quantity(quantityBox, R, row, kBlank);
        QLineEdit* r = box(rateBox, {R.rate, rowTop(row), 735, kBoxHeight}, kBlank, loads);
        r->setAlignment(Qt::AlignCenter);
        return std::tuple{n, q, r, unit(unitName, R, row)};
    };
    // The Text15 and Label11 indices do not follow the row order (row 4 gets Text15[1], row 6 gets
    // Text15[3] and LABEL14). The other array in cmdCalculate_Click and captionFixtureRows pair
    // quantity and rate the same way, so a change here must be mirrored there.
    std::tie(Text13[1], Text11[1], Text15[1], Label11[13]) = userRow(4, "Text13(1)", "Text11(1)", "Text15(1)", "Label11(13)");
    std::tie(Text14[1], Text12[1], Text15[0], Label11[14]) = userRow(5, "Text14(1)", "Text12(1)", "Text15(0)", "Label11(14)");
    std::tie(Text13[2], Text11[2], Text15[3], LABEL14) = userRow(6, "Text13(2)", "Text11(2)", "Text15(3)", "LABEL14");
    std::tie(Text14[2], Text12[2], Text15[2], Label11[16]) = userRow(7, "Text14(2)", "Text12(2)", "Text15(2)", "Label11(16)");

    // Totals of the rows.
    Label36 = label("Label36", {R.caption, rowTop(8), 1215, kLabelHeight}, QStringLiteral("TOT. HWSFU"), loads);
    setCaptionColour(Label36, kDarkGreen);
    Text33 = box("Text33", {R.quantity, rowTop(8), 1095, kBoxHeight}, QString(), loads);
    Label15 = label("Label15", {R.caption, rowTop(9), 1215, kLabelHeight}, QStringLiteral("TOTAL:"), loads);
    setCaptionColour(Label15, kRed);
    Text16 = box("Text16", {R.quantity, rowTop(9), 1095, kBoxHeight}, QString(), loads);
    Label11[15] = label("Label11(15)", {R.rate, rowTop(9), 855, kLabelHeight}, QString(), loads);
    // Label11[17] is the total's unit. applyMode reads its text to tell which mode the figures on
    // screen were formed in. Label11[15] shares the same rectangle.
    Label11[17] = label("Label11(17)", {R.rate, rowTop(9), 855, kLabelHeight}, QStringLiteral("Gal/Hour"), loads);
    // Hidden to match the storage mode that Option1 starts in; applyMode shows them in the
    // instantaneous mode.
    Label36->hide();
    Text33->hide();

    // Input variables.
    Frame3 = frameBox("Frame3", {0, 5760, 4710, 2730}, QStringLiteral("Input Variables"));
    QWidget* inputs = Frame3;
    // Input rows step 345 twips. Each combo sits 30 higher and is 315 tall, so its centre,
    // inputTop - 30 + 157.5, matches the caption's at inputTop + 127.5.
    const auto inputTop = [](int row) { return 240 + row * 345; };
    const auto inputCaption = [&](const char* name, int row, const char* text) {
        return label(name, {120, inputTop(row), 2340, kLabelHeight}, QString::fromLatin1(text), inputs);
    };
    const auto inputCombo = [&](const char* name, int row, const QStringList& list, const char* text) {
        return combo(name, {2520, inputTop(row) - 30, 975, kComboHeight}, list, QString::fromLatin1(text), inputs);
    };
    const auto inputUnit = [&](const char* name, int row, const char* text) {
        return label(name, {3600, inputTop(row), 855, kLabelHeight}, QString::fromLatin1(text), inputs);
    };
    Label2[0] = inputCaption("Label2(0)", 0, "Incoming Water Temperature");
    Combo20 = inputCombo("Combo20", 0, {"40", "50", "60", "70"}, "40");
    Label17[0] = inputUnit("Label17(0)", 0, "Degrees");
    Label2[1] = inputCaption("Label2(1)", 1, "Bldg. Hot Water Temperature");
    Combo11[0] = inputCombo("Combo11(0)", 1, {"105", "110", "125", "130", "135", "140", "145", "150", "160", "180"},
                            "120");
    Label17[1] = inputUnit("Label17(1)", 1, "Degrees");
    Label33 = inputCaption("Label33", 2, "Storage Temperature");
    Combo14 = inputCombo("Combo14", 2, {"110", "120", "125", "130", "135", "140", "145", "150", "160"}, "120");
    Label17[3] = inputUnit("Label17(3)", 2, "Degrees");
    Label29 = inputCaption("Label29", 3, "Storage Factor");
    Combo21 = inputCombo("Combo21", 3,
                         {"0.25", "0.3", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.25", "1.5", "1.75", "2.0"}, "1.0");
    Label30 = inputCaption("Label30", 4, "Demand Factor");
    Combo22 = inputCombo("Combo22", 4, {"0.25", "0.30", "0.40", "0.50", "0.60", "0.75", "1.00", "1.25", "1.50"},
                         "1.00");
    Label2[2] = inputCaption("Label2(2)", 5, "Water Heater Efficiency");
    Combo23 = inputCombo("Combo23", 5, {"75", "80", "83", "85", "90", "95", "99"}, "80");
    Label17[2] = inputUnit("Label17(2)", 5, "Percent");
    Label2[3] = label("Label2(3)", {240, 2310, 3615, kLabelHeight}, QStringLiteral("(For fired or steam heaters only)"),
                      inputs);

    // Results: caption, box at 2280, unit; each row at its top in the frame. A
    // caption too long for one line gets the height of two, and the next row
    // keeps clear of it.
    constexpr int kTwoLines = 390;
    // written marks a box that Calculate fills, which gets the grey background. The kitchen and
    // other boxes stay white for typed values that calculate adds to the totals. kTwoLines gives a
    // long caption room, and the next row's top clears it (570 + 390 = 960, with the next row at
    // 1005).
    const auto resultRow = [&](QWidget* frame, const char* captionName, int top, const char* captionText,
                               const char* boxName, const QString& text, const char* unitName, const char* unitText,
                               bool written, int captionHeight = kLabelHeight) {
        QLabel* c = label(captionName, {120, top, 2100, captionHeight}, QString::fromLatin1(captionText), frame);
        QLineEdit* b = box(boxName, {2280, top, 975, kBoxHeight}, text, frame);
        b->setAlignment(Qt::AlignCenter);
        if (written) setBoxBackground(b, kInactiveBorderGrey);
        QLabel* u = label(unitName, {3300, top, 975, kLabelHeight}, QString::fromLatin1(unitText), frame);
        return std::tuple{c, b, u};
    };
    Frame5 = frameBox("Frame5", {4680, 5640, 4335, 2385}, QStringLiteral("Results - Fired and Steam Heaters"));
    std::tie(Label17[19], Text31, Label17[7]) =
        resultRow(Frame5, "Label17(19)", 240, "Adjusted Bldg. Flow", "Text31", QString(), "Label17(7)", "GPH ", true);
    Text18[4] = std::get<1>(resultRow(Frame5, "Label4(0)", 570, "General Bldg.  Hot Water Energy Demand", "Text18(4)",
                                      kBlank, "Label5(0)", "BTUH (Input)", true, kTwoLines));
    Text21 = std::get<1>(resultRow(Frame5, "Label4(1)", 1005, "Kitchen Hot Water Energy Demand", "Text21", QString(),
                                   "Label5(1)", "BTUH (Input)", false, kTwoLines));
    Text18[0] = std::get<1>(resultRow(Frame5, "Label4(2)", 1440, "Other Hot Water Energy Demands", "Text18(0)",
                                      QString(), "Label5(2)", "BTUH (Input)", false));
    // The totals' captions are kept so they can be coloured red below; their boxes become Text28,
    // Text29 and Text26 further on.
    auto [totalBtuhCaption, totalBtuh, btuhUnit] = resultRow(Frame5, "Label4(3)", 1785, "TOTAL ENERGY DEMAND", "Text28",
                                                             kBlank, "Label5(3)", "BTUH (Input)", true);
    Check1 = check("Check1", {120, 2100, 2400, 240}, QStringLiteral("Print/Preview Results"), Frame5);
    // Only the fired heaters' print box starts checked.
    Check1->setChecked(true);

    Frame6 = frameBox("Frame6", {4680, 8040, 4335, 2295}, QStringLiteral("Results - Electric Heaters"));
    std::tie(Label17[13], Text32, Label17[9]) =
        resultRow(Frame6, "Label17(13)", 240, "Adjusted Bldg. Flow", "Text32", kBlank, "Label17(9)", "GPH ", true);
    Text18[7] = std::get<1>(resultRow(Frame6, "Label4(4)", 585, "General Hot Water", "Text18(7)", QString(),
                                      "Label5(4)", "Kilowatts", true));
    Text20 = std::get<1>(
        resultRow(Frame6, "Label4(5)", 930, "Kitchen Hot Water", "Text20", QString(), "Label5(5)", "Kilowatts", false));
    Text18[1] = std::get<1>(resultRow(Frame6, "Label4(6)", 1275, "Other Hot Water", "Text18(1)", QString(), "Label5(6)",
                                      "Kilowatts", false));
    auto [totalKwCaption, totalKw, kwUnit] =
        resultRow(Frame6, "Label4(7)", 1620, "TOTAL ENERGY DEMAND", "Text29", kBlank, "Label5(7)", "Kilowatts", true);
    Check2 = check("Check2", {120, 1980, 2400, 240}, QStringLiteral("Print/Preview Results"), Frame6);

    Frame2 = frameBox("Frame2", {0, 8400, 4695, 1935}, QStringLiteral("Storage"));
    Text19 = std::get<1>(
        resultRow(Frame2, "Label4(8)", 240, "TOTAL BLDG. STO.", "Text19", QString(), "Label5(8)", "Gallons", true));
    Text25 = std::get<1>(
        resultRow(Frame2, "Label4(9)", 600, "TOTAL KITCHEN STO.", "Text25", kBlank, "Label5(9)", "Gallons", false));
    Text27 = std::get<1>(
        resultRow(Frame2, "Label4(10)", 960, "OTHER STORAGE", "Text27", kBlank, "Label5(10)", "Gallons", false));
    auto [totalStorageCaption, totalStorage, storageUnit] =
        resultRow(Frame2, "Label4(11)", 1320, "TOTAL HW STORAGE", "Text26", kBlank, "Label5(11)", "Gallons", true);
    for (QLabel* red : {totalBtuhCaption, totalKwCaption, totalStorageCaption}) setCaptionColour(red, kRed);

    Text28 = totalBtuh;
    Text29 = totalKw;
    Text26 = totalStorage;
    // Text16 gets the grey written look although it is also read: in the instantaneous mode
    // cmdCalculate_Click takes it as the design flow G.
    for (QLineEdit* written : {Text16, Text33}) {
        written->setAlignment(Qt::AlignCenter);
        setBoxBackground(written, kInactiveBorderGrey);
    }

    // The button column.
    const auto at = [](int top, int height = kButtonHeight) {
        return Twips{kButtonLeft, top, kButtonWidth, height};
    };
    Command2 = helpButton("Command2", at(600), helpPageAction("Htrtext1"));
    Command5 = calculatorButton("Command5", at(1080));
    cmdClear[1] = button("cmdClear(1)", at(1560), QStringLiteral("Clear"));
    cmdPrint[2] = printButton("cmdPrint(2)", at(2040), QStringLiteral("Print Form"));
    cmdClose[3] = closeAllButton("cmdClose(3)", at(2520));
    Open = button("Open", at(3000), QStringLiteral("Open"));
    SaveAs = button("SaveAs", at(3480), QStringLiteral("SaveAs"));
    // Option1 starts checked, so the window opens in the storage mode. Get Hunters (Command6)
    // stays hidden until applyMode shows it for the instantaneous mode.
    Option1 = option("Option1", at(3960, 300), QStringLiteral("Storage"), true);
    Option2 = option("Option2", at(4320, 495), QStringLiteral("Instantaneous/Semi-inst."), false);
    Command6 = button("Command6", at(4920), QStringLiteral("Get Hunters"));
    setButtonFace(Command6, kLightGreenFace);
    Command6->hide();
    Command3 = button("Command3", at(5400), QStringLiteral("Print Preview"));
    Command4 = button("Command4", at(5880), QStringLiteral("Print"));
    Command1 = button("Command1", at(6360, 975), QStringLiteral("Get Kitchen Form"));
    cmdCalculate[4] = calculateButton("cmdCalculate(4)", at(7440, 495), QStringLiteral("Calculate"));

    onClick(cmdCalculate[4], [this] { cmdCalculate_Click(); });
    onClick(cmdClear[1], [this] { cmdClear_Click(); });
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });

    // How a box that holds no number is named where the label on its left is
    // not its name: a rate stands right of the row's "X", a user row has no
    // caption but the name typed into it, and the demand factor's caption is
    // hidden with it in the instantaneous mode, whose results still use it.
    heating_loads::captionFixtureRows(
        *this,
        {{Combo2, Label1[0]}, {Combo3, Label1[1]}, {Combo4, Label1[2]}, {Combo5, Label1[3]}, {Combo6, Label1[4]},
         {Combo7, Label1[5]}, {Combo1, Label1[6]}, {Combo8, Label1[7]}, {Combo19, Label1[8]}, {Combo15, Label1[9]},
         {Combo9, Label1[10]}, {Combo10, Label1[11]}, {Combo12, Label1[12]}, {Combo13, Label1[13]}},
        {{Text13[1], Text11[1], Text15[1]},
         {Text14[1], Text12[1], Text15[0]},
         {Text13[2], Text11[2], Text15[3]},
         {Text14[2], Text12[2], Text15[2]}});
    captionBy(Combo22, Label30);

    // Tab order: the project boxes, the fixture rows column by column, the inputs.
    std::vector<QWidget*> order{Text22, Text24, Text30, Text23};
    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1,     Combo2,    Text2[0],  Combo3,    Text3,     Combo4,    Text4,     Combo5,    Text5,
             Combo6,    Text6,     Combo7,    Text7,     Combo1,    Text8,     Combo8,    Text17,    Combo19,
             Text34,    Combo15,   Text9,     Combo9,    Text10,    Combo10,   Text11[0], Combo12,   Text12[0],
             Combo13,   Text13[1], Text11[1], Text15[1], Text14[1], Text12[1], Text15[0], Text13[2], Text11[2],
             Text15[3], Text14[2], Text12[2], Text15[2], Text16,    Combo20,   Combo11[0], Combo14,  Combo21,
             Combo22,   Combo23})
        order.push_back(w);
    // Chains each neighbouring pair, so Tab moves from Text22 through the list to Combo23.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- Calculate

void frmheater::cmdCalculate_Click()
{
    using namespace building_heater;
    Inputs in;
    in.instantaneous = Option2->isChecked();
    // These are the rows whose products are summed before one rounding: eight pairs, the same
    // count and order as leftRows, Private Lavs to Service Sinks.
    const std::pair<QWidget*, QWidget*> left[] = {{Text1, Combo2}, {Text2[0], Combo3}, {Text3, Combo4},
                                                  {Text4, Combo5}, {Text5, Combo6},    {Text6, Combo7},
                                                  {Text7, Combo1}, {Text8, Combo8}};
    // Nine pairs in otherRows' order: the four named right-column rows, the four user rows by
    // their quantity and plain rate box, then Bathroom Grp.
    const std::pair<QWidget*, QWidget*> other[] = {
        {Text9, Combo9},        {Text10, Combo10},      {Text11[0], Combo12},   {Text12[0], Combo13},
        {Text11[1], Text15[1]}, {Text12[1], Text15[0]}, {Text11[2], Text15[3]}, {Text12[2], Text15[2]},
        {Text34, Combo15}};
    // Each readInputs call returns which box filled which field. sources gathers them all so that
    // tellUnreadable can name the box behind any field calculate reports.
    InputSources sources;
    for (std::size_t i = 0; i < std::size(left); ++i)
        sources.append(readInputs(in.rows.leftRows[i],
                                  {{left[i].first, &FixtureRow::quantity}, {left[i].second, &FixtureRow::rate}}));
    sources.append(
        readInputs(in.rows.whirlpools, {{Text17, &WhirlpoolRow::quantity}, {Combo19, &WhirlpoolRow::rate}}));
    for (std::size_t i = 0; i < std::size(other); ++i)
        sources.append(readInputs(in.rows.otherRows[i],
                                  {{other[i].first, &FixtureRow::quantity}, {other[i].second, &FixtureRow::rate}}));
    // The kitchen and other values come from the white result boxes. Text16 is read as the design
    // flow in either mode, and calculate uses it only in the instantaneous one.
    sources.append(readInputs(in, {{Combo20, &Inputs::incomingF},
                                   {Combo11[0], &Inputs::hotWaterF},
                                   {Combo14, &Inputs::storageF},
                                   {Combo21, &Inputs::storageFactor},
                                   {Combo22, &Inputs::demandFactor},
                                   {Combo23, &Inputs::efficiencyPct},
                                   {Text16, &Inputs::designFlowGpm},
                                   {Text21, &Inputs::kitchenBtuh},
                                   {Text18[0], &Inputs::otherBtuh},
                                   {Text20, &Inputs::kitchenKw},
                                   {Text18[1], &Inputs::otherKw},
                                   {Text25, &Inputs::kitchenGallons},
                                   {Text27, &Inputs::otherGallons}}));
    // This comes from the raw text, not the parsed value. After Clear, Text16 is empty and this is
    // true, so the instantaneous mode stops after the fixture units; a box holding kBlank reads
    // false.
    in.designFlowEmpty = textOf(Text16).isEmpty();

    // Every step stands alone: after naming the box, the results are shown.
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    // Example, storage mode, 4 Public Shwrs at 40 gph, 40 F to 120 F, SF 1.0, DF 1.00, 80 percent:
    // Text16 gets 160, Text18[7] gets 31.2 kW (floor(312.69) / 10), Text19 gets floor(160 / 0.7 ×
    // 80 / 80) = 228 gallons and both adjusted flow boxes get 160. Blank kitchen and other values
    // leave the totals equal to these. In the instantaneous mode hourlyTotal is not formed, so
    // Text16 keeps the design flow read above.
    showResults(r, {{Text16, &Results::hourlyTotal},
                    {Text33, &Results::fixtureUnits},
                    {Text18[4], &Results::inputBtuh},
                    {Text28, &Results::totalBtuh},
                    {Text18[7], &Results::electricKw},
                    {Text29, &Results::totalKw},
                    {Text19, &Results::storageGallons},
                    {Text26, &Results::totalGallons},
                    {Text31, &Results::adjustedFlowGph},
                    {Text32, &Results::adjustedFlowGph}});
}

// ---------------------------------------------------------------- Clear

void frmheater::cmdClear_Click()
{
    // Clear empties the quantities, results, kitchen and other values and user rows. It leaves
    // every combo as it is, so rates, temperatures, factors and efficiency survive. Most boxes get
    // kBlank, which counts as nothing.
    for (QLineEdit* b : {Text1, Text2[0], Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11[0],
                         Text12[0], Text11[1], Text12[1], Text11[2], Text12[2]})
        setTextOf(b, kBlank);
    // Emptied, not blanked, so the next instantaneous Calculate sees designFlowEmpty.
    setTextOf(Text16, QString());
    for (QLineEdit* b : {Text17, Text18[4], Text28, Text18[7], Text29, Text19, Text25, Text26, Text27, Text21,
                         Text18[0], Text20, Text18[1]})
        setTextOf(b, kBlank);
    setTextOf(Text13[1], QString());
    for (QLineEdit* b : {Text13[2], Text14[1], Text14[2], Text15[0]}) setTextOf(b, kBlank);
    setTextOf(Text15[1], QString());
    for (QLineEdit* b : {Text15[2], Text15[3], Text30, Text31, Text32}) setTextOf(b, kBlank);
    setTextOf(Text33, QString());
    setTextOf(Text34, QString());
}

// ---------------------------------------------------------------- the modes

void frmheater::applyMode(bool instantaneous)
{
    // The total's unit before the change: gallons per minute in the
    // instantaneous mode, per hour otherwise (also as the window opens).
    const bool totalWasPerMinute = Label11[17]->text() == QLatin1String("GPM");
    const QString rowUnit = instantaneous ? QStringLiteral("HWSFU") : QStringLiteral("GPH");
    // Indices 0 to 14 cover the named rows and the first two user rows. LABEL14, Label11[16] and
    // Label11[18] are the units of the other user rows and Bathroom Grp., and Label11[15] is left
    // untouched.
    for (int i = 0; i <= 14; ++i) Label11[static_cast<std::size_t>(i)]->setText(rowUnit);
    LABEL14->setText(rowUnit);
    Label11[16]->setText(rowUnit);
    Label11[17]->setText(instantaneous ? QStringLiteral("GPM") : QStringLiteral("GPH"));
    Label11[18]->setText(rowUnit);

    for (QWidget* w : std::initializer_list<QWidget*>{Label29, Label30, Combo21, Combo22})
        w->setVisible(!instantaneous);
    // Get Hunters and the fixture-unit total appear only in the instantaneous mode, where the rows
    // hold fixture units.
    for (QWidget* w : std::initializer_list<QWidget*>{Text33, Label36, Command6}) w->setVisible(instantaneous);

    // A mode restored from a data file keeps the stored rates, demand factor,
    // efficiency and total.
    if (!openingFile_) {
        // The controls of the mode defaults' rows, in their order.
        const std::array<QComboBox*, building_heater::kModeDefaults.size()> defaulted{
            Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo1, Combo8, Combo19, Combo9, Combo10, Combo12,
            Combo13, Combo15, Combo23};
        for (std::size_t i = 0; i < defaulted.size(); ++i) {
            const building_heater::ModeDefault& m = building_heater::kModeDefaults[i];
            // Example: entering the instantaneous mode writes "1" into Combo2 and "98" into
            // Combo23; going back writes "2" and "80".
            setTextOf(defaulted[i], QString::fromLatin1(instantaneous ? m.instantaneous : m.storage));
        }
        // The total is gallons per hour in one mode and per minute in the other:
        // a figure carried across would be read 60 times too large or too small.
        // Every other figure Calculate writes belongs to the mode it was formed
        // in too: none stays to pass for a result of the new mode.
        if (totalWasPerMinute != instantaneous)
            for (QLineEdit* figure : {Text16, Text33, Text31, Text18[4], Text28, Text32, Text18[7], Text29, Text19,
                                      Text26})
                setTextOf(figure, QString());
        // This comes after the defaults loop, which does not cover Combo22. A return to the
        // storage mode does not restore the earlier factor.
        if (instantaneous) setTextOf(Combo22, QString::fromLatin1(building_heater::kInstantaneousDemandFactor));
    }

    // The storage results, both adjusted flow rows and the storage temperature are hidden in the
    // instantaneous mode, which forms neither storage nor adjusted flow.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Label17[19], Text31, Label17[7], Label17[13], Text32,
                                                      Label17[9], Label33, Combo14, Label17[3]})
        w->setVisible(!instantaneous);
}

// The two options share applyMode, passing whether the instantaneous mode is chosen.
void frmheater::Option1_Click() { applyMode(false); }

void frmheater::Option2_Click() { applyMode(true); }

}  // namespace zorva
