/*
 * Builds the kitchen water heater window and runs its calculation. Thirteen named fixture rows and
 * four user-named rows each multiply a quantity by a rate, followed by input variables, fired and
 * electric result frames and a storage frame. The constructor lays out these groups first and only
 * then sets the tab chain and the names of caption-less boxes, because both need the widgets
 * already made. The Storage and Instantaneous options switch twenty unit captions between gallons
 * per hour and per minute and show or hide the storage controls; unless openingFile_ is set, they
 * also rewrite the default rates, demand factor and efficiency from kitchen_loads. Calculate
 * gathers every row and input into kitchen_loads::Inputs, names any unreadable box and writes the
 * results, while Clear blanks the boxes it lists.
 */
#include "heating_loads/frmkitchen2.h"

#include <QApplication>

#include "common/binding.h"
#include "common/help_form.h"
#include "heating_loads/help_texts.h"
#include "heating_loads/kitchen_loads.h"
#include "heating_loads/pictures.h"
#include "heating_loads/row_captions.h"

namespace zorva {

namespace {

// Sizes in twips, the unit of the Twips rectangles passed to box, combo and label; every row uses
// these heights.
constexpr int kBoxHeight = 285;
constexpr int kComboHeight = 315;
constexpr int kLabelHeight = 255;
constexpr int kLabelDrop = 30;  // a caption sits a little lower than its box
// All buttons on the right share this left edge and width through the at helper; only their tops
// and some heights differ.
constexpr int kButtonLeft = 9240;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

// One space rather than empty: Clear writes it into every box it resets, and several boxes start
// with it.
const QString kBlank = QStringLiteral(" ");
// The two rate units; the mode handlers switch twenty captions between them, and the layout starts
// every rate unit at gallons per hour, matching Storage being selected first.
const QString kGalPerHour = QStringLiteral("Gal/Hour");
const QString kGalPerMin = QStringLiteral("Gal/min");

// The desktop calculator, tried from these paths in this window's order.
const QStringList kCalculatorPaths{QStringLiteral("c:\\windows\\calc.exe"),
                                   QStringLiteral("c:\\WINDOWS\\SYSTEM32\\CALC.EXE"),
                                   QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE")};

// The grey background marks the boxes Calculate writes into, so they read as results rather than
// inputs.
void makeResultBox(QLineEdit* box) { setBoxBackground(box, kInactiveBorderGrey); }

// These flags exist only so the help texts are registered during static initialisation; the Help
// button finds Kittext1 by this key.
const bool kKittext1Registered = registerHelpContent("Kittext1", heating_loads::kittext1Content());
const bool kKittext2Registered = registerHelpContent("Kittext2", heating_loads::kittext2Content());

}  // namespace

frmkitchen2::frmkitchen2() : CalculatorWindow(kName)
{
    // Title strip and project information.
    Frame4[1] = frameBox("Frame4(1)", {0, 0, 9015, 615}, QString());
    // The title sits inside the strip Frame4(1); the project box Frame4(0) below it spans the same
    // 9015-twip width.
    Label9[1] = titleLabel("Label9(1)", {2880, 120, 3615, 375}, QStringLiteral("  Kitchen Water Heater "), Frame4[1]);
    Frame4[0] = frameBox("Frame4(0)", {0, 480, 9015, 1335}, QStringLiteral("Project Information"));
    Label22 = label("Label22", {240, 390, 495, kLabelHeight}, QStringLiteral("Date:"), Frame4[0]);
    Text20 = box("Text20", {840, 360, 1215, kBoxHeight}, QString(), Frame4[0]);
    Label23 = label("Label23", {2400, 390, 1335, kLabelHeight}, QStringLiteral("Project Number:"), Frame4[0]);
    Text22 = box("Text22", {3720, 360, 1455, kBoxHeight}, QString(), Frame4[0]);
    Label25 = label("Label25", {5520, 390, 1095, kLabelHeight}, QStringLiteral("Heater Label:"), Frame4[0]);
    Text26 = box("Text26", {6600, 360, 1335, kBoxHeight}, kBlank, Frame4[0]);
    Label24 = label("Label24", {240, 870, 1095, kLabelHeight}, QStringLiteral("Project Name:"), Frame4[0]);
    Text21 = box("Text21", {1440, 840, 5055, kBoxHeight}, QString(), Frame4[0]);

    // The layout steps create every remaining control; the tab chain and the box naming that
    // follow use those pointers, so they must run last.
    layoutLoads();
    layoutInputs();
    layoutResults();
    layoutButtons();
    setTabSequence();
    nameBoxesWithoutACaption();
}

// How a box that holds no number is named where the label on its left is not
// its name: a rate stands right of its row's "X", and a user row has no
// caption but the name typed into it.
void frmkitchen2::nameBoxesWithoutACaption()
{
    // Each named row's rate combo is named after its row caption; each user row lists its name
    // box, quantity box and rate box, in the same row order as the layout.
    heating_loads::captionFixtureRows(
        *this,
        {{Combo2, P}, {Combo3, Label10}, {Combo4, Label2}, {Combo5, Label3}, {Combo6, Label4}, {Combo7, Label5},
         {Combo1, Label6}, {Combo8, Label7}, {Combo19, Label19}, {Combo9, Label8}, {Combo10, Label9[0]},
         {Combo12, Label18}, {Combo13, Label20}},
        {{Text13[1], Text11[1], Text15[1]},
         {Text14[1], Text12[1], Text15[0]},
         {Text13[2], Text11[2], Text15[3]},
         {Text14[2], Text12[2], Text15[2]}});
}

void frmkitchen2::layoutLoads()
{
    Frame1 = frameBox("Frame1", {0, 1680, 9015, 3852}, QStringLiteral("Kitchen Hot Water Loads"));
    QWidget* in = Frame1;

    // Horizontal twip offsets of one column's caption, quantity box, "X", rate combo and unit
    // label.
    struct Column {
        int caption, quantity, x, rate, unit;
    };
    constexpr Column left{420, 1680, 2640, 2880, 3720};
    constexpr Column right{4680, 6000, 6960, 7200, 8160};
    // Shared by both lambdas and bumped once per row, so the call order decides each "X" label's
    // Label12 index: 0 to 8 for the left rows, 9 to 12 for the right, 13 to 16 for the user rows.
    int row = 0;
    const auto fixtureRow = [&](const Column& c, int top, const char* captionName, const char* captionText,
                                const char* quantityName, const QString& quantityText, const char* rateName,
                                const QStringList& list, const char* rateText, const char* unitName,
                                QLabel*& captionLabel, QLineEdit*& quantity, QComboBox*& rate, QLabel*& unitLabel) {
        // The caption fills the gap up to its quantity box less 60 twips; in the left column that
        // is 1680 - 420 - 60 = 1200 twips.
        captionLabel = label(captionName, {c.caption, top + kLabelDrop, c.quantity - c.caption - 60, kLabelHeight},
                             QString::fromLatin1(captionText), in);
        quantity = box(quantityName, {c.quantity, top, 855, kBoxHeight}, quantityText, in);
        // The object name carries the row index; the fourth row's, for example, is Label12(3).
        const QString x = QStringLiteral("Label12(%1)").arg(row);
        Label12[static_cast<std::size_t>(row)] =
            label(x.toLatin1().constData(), {c.x, top + kLabelDrop, 195, kLabelHeight}, QStringLiteral("X"), in);
        rate = combo(rateName, {c.rate, top, 735, kComboHeight}, list, QString::fromLatin1(rateText), in);
        unitLabel = label(unitName, {c.unit, top + kLabelDrop, 795, kLabelHeight}, kGalPerHour, in);
        ++row;
    };
    const QString none;
    // The left column's rows sit 360 twips apart from 420; a quantity given as none starts empty,
    // one given as kBlank starts with a space.
    fixtureRow(left, 420, "P", "Pre-Rinse Hose", "Text1", none, "Combo2", {"50", "55", "60", "65", "70"}, "45",
               "Label11(0)", P, Text1, Combo2, Label11[0]);
    fixtureRow(left, 780, "Label10", "Lavatories", "Text2", none, "Combo3", {"5", "10", "15", "20"}, "10",
               "Label11(1)", Label10, Text2, Combo3, Label11[1]);
    fixtureRow(left, 1140, "Label2", "Bar  Sinks", "Text3(0)", none, "Combo4", {"10", "20", "40"}, "30",
               "Label11(2)", Label2, Text3[0], Combo4, Label11[2]);
    fixtureRow(left, 1500, "Label3", "Dish Soak Sinks", "Text4", kBlank, "Combo5", {"10", "15", "20"}, "30",
               "Label11(3)", Label3, Text4, Combo5, Label11[3]);
    fixtureRow(left, 1860, "Label4", "Pot/Pan Sinks", "Text5", none, "Combo6", {"30", "40", "50"}, "30",
               "Label11(4)", Label4, Text5, Combo6, Label11[4]);
    fixtureRow(left, 2220, "Label5", "Vegetable Sinks", "Text6", kBlank, "Combo7", {"50", "55", "60", "60", "70"},
               "45", "Label11(5)", Label5, Text6, Combo7, Label11[5]);
    fixtureRow(left, 2580, "Label6", "Mop Receptors", "Text7", none, "Combo1", {"10", "25", "30", "35"}, "20",
               "Label11(6)", Label6, Text7, Combo1, Label11[6]);
    fixtureRow(left, 2940, "Label7", "Soup Kettles", "Text8", kBlank, "Combo8", {"65", "70", "75", "80", "85"},
               "60", "Label11(7)", Label7, Text8, Combo8, Label11[7]);
    // Its unit label is Label14, not a Label11 entry; rateUnitLabels lists it between Label11(8)
    // and Label11(9), so it still follows the mode.
    fixtureRow(left, 3360, "Label19", "Can Washers", "Text17", kBlank, "Combo19", {"20", "30", "60", "70"}, "50",
               "Label14", Label19, Text17, Combo19, Label14);
    // The right column's four named rows start at 480, offset from the left column's 420.
    fixtureRow(right, 480, "Label8", "Glassware Wash.", "Text9", none, "Combo9",
               {"20", "25", "30", "35", "40", "50"}, "15", "Label11(8)", Label8, Text9, Combo9, Label11[8]);
    fixtureRow(right, 840, "Label9(0)", "Pot/Pan Wash.", "Text10", none, "Combo10",
               {"40", "50", "60", "80", "90", "100"}, "75", "Label11(9)", Label9[0], Text10, Combo10, Label11[9]);
    fixtureRow(right, 1200, "Label18", "Silver Wash.", "Text11(0)", none, "Combo12", {"50", "55", "60", "65"}, "45",
               "Label11(10)", Label18, Text11[0], Combo12, Label11[10]);
    fixtureRow(right, 1560, "Label20", "Public Shwrs", "Text12(0)", none, "Combo13",
               {"20", "30", "40", "50", "60", "70"}, "40", "Label11(11)", Label20, Text12[0], Combo13, Label11[11]);

    // The user rows: a name in place of the caption, a plain rate box.
    const auto userRow = [&](int top, const char* nameBox, const char* quantityName, const QString& quantityText,
                             const char* rateName, const char* unitName, QLineEdit*& name, QLineEdit*& quantity,
                             QLineEdit*& rate, QLabel*& unitLabel) {
        name = box(nameBox, {4800, top, 1095, kBoxHeight}, QString(), in);
        quantity = box(quantityName, {right.quantity, top, 855, kBoxHeight}, quantityText, in);
        const QString x = QStringLiteral("Label12(%1)").arg(row);
        Label12[static_cast<std::size_t>(row)] =
            label(x.toLatin1().constData(), {right.x, top + kLabelDrop, 195, kLabelHeight}, QStringLiteral("X"), in);
        rate = box(rateName, {right.rate, top, 735, kBoxHeight}, kBlank, in);
        unitLabel = label(unitName, {right.unit, top + kLabelDrop, 795, kLabelHeight}, kGalPerHour, in);
        ++row;
    };
    // The rate boxes run Text15(1), (0), (3), (2) down the rows, and the third row's unit is
    // Label11(17); Calculate, the tab chain and the naming repeat this same order.
    userRow(1920, "Text13(1)", "Text11(1)", QStringLiteral("  "), "Text15(1)", "Label11(12)", Text13[1], Text11[1],
            Text15[1], Label11[12]);
    userRow(2280, "Text14(1)", "Text12(1)", kBlank, "Text15(0)", "Label11(13)", Text14[1], Text12[1], Text15[0],
            Label11[13]);
    userRow(2640, "Text13(2)", "Text11(2)", kBlank, "Text15(3)", "Label11(17)", Text13[2], Text11[2], Text15[3],
            Label11[17]);
    userRow(3000, "Text14(2)", "Text12(2)", kBlank, "Text15(2)", "Label11(14)", Text14[2], Text12[2], Text15[2],
            Label11[14]);

    // Label11(15) starts blank and belongs to no row; it is not among the labels the mode
    // relabels.
    Label11[15] = label("Label11(15)", {right.unit, 3240 + kLabelDrop, 795, kLabelHeight}, kBlank, in);
    Label15 = label("Label15", {right.quantity, 3480 + kLabelDrop, 1095, kLabelHeight}, QStringLiteral("TOTAL:"), in);
    Label15->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The TOTAL box receives Calculate's total demand, in the unit shown beside it by Label11(16).
    Text16 = box("Text16", {right.rate, 3480, 855, kBoxHeight}, QString(), in);
    makeResultBox(Text16);
    Label11[16] = label("Label11(16)", {right.unit, 3480 + kLabelDrop, 795, kLabelHeight}, kGalPerHour, in);
}

void frmkitchen2::layoutInputs()
{
    Frame3 = frameBox("Frame3", {0, 5400, 4590, 2730}, QStringLiteral("Input Variables"));
    QWidget* in = Frame3;
    // The three lambdas place a caption, its drop-down and its unit in fixed columns at 120, 2520
    // and 3480 twips; the storage and demand factors get no unit label.
    const auto caption = [&](const char* name, int top, const char* text) {
        return label(name, {120, top + kLabelDrop, 2355, kLabelHeight}, QString::fromLatin1(text), in);
    };
    const auto input = [&](const char* name, int top, const QStringList& list, const char* text) {
        return combo(name, {2520, top, 855, kComboHeight}, list, QString::fromLatin1(text), in);
    };
    const auto unit = [&](const char* name, int top, const char* text) {
        return label(name, {3480, top + kLabelDrop, 975, kLabelHeight}, QString::fromLatin1(text), in);
    };
    Label28 = caption("Label28", 360, "Incoming Water Temperature");
    Combo20 = input("Combo20", 360, {"40", "50", "60", "70"}, "40");
    Label17[0] = unit("Label17(0)", 360, "Degrees");
    Label13[0] = caption("Label13(0)", 720, "Kitchen Hot Water Temperature");
    Combo11[0] = input("Combo11(0)", 720, {"150", "160", "180"}, "140");
    Label17[1] = unit("Label17(1)", 720, "Degrees");
    // This caption, its combo and unit, the storage factor caption and combo, and the Storage
    // frame are the six controls hidden in the instantaneous mode.
    Label21[3] = caption("Label21(3)", 1080, "Storage Temperature");
    Combo14 = input("Combo14", 1080, {"120", "130", "140", "150", "160", "180"}, "140");
    Label17[3] = unit("Label17(3)", 1080, "Degrees");
    Label29 = caption("Label29", 1440, "Storage Factor");
    Combo21 = input("Combo21", 1440,
                    {"0.25", "0.3", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.25", "1.5", "1.75", "2.0"}, "1.0");
    Label30 = caption("Label30", 1800, "Demand Factor");
    Combo22 = input("Combo22", 1800, {"0.25", "0.30", "0.40", "0.50", "0.60", "0.75", "1.00", "1.25", "1.50"},
                    "1.00");
    Label31 = caption("Label31", 2160, "Water Heater Efficiency");
    Combo23 = input("Combo23", 2160, {"75", "80", "83", "85", "90", "95", "99"}, "80");
    Label17[2] = unit("Label17(2)", 2160, "Percent");
    // A frameless box coloured like a button serves as a note under the efficiency; Calculate does
    // not read it and Clear leaves it alone.
    Text25 = box("Text25", {600, 2400, 1815, 375}, QStringLiteral("(Fired water heaters only)"), in);
    Text25->setFrame(false);
    setBoxBackground(Text25, QApplication::palette().color(QPalette::Button));
}

void frmkitchen2::layoutResults()
{
    // boxIndex -1 sends the box to the volume reference instead of Text18; result marks boxes
    // Calculate writes, which start empty and grey, while the others are inputs that start with a
    // space.
    struct ResultRow {
        const char* caption;
        int captionIndex;
        const char* box;
        int boxIndex;  // into Text18, or -1
        int unitIndex;
        const char* unitText;
        bool result;  // written by Calculate
    };
    const auto resultFrame = [&](QGroupBox* frame, const std::array<ResultRow, 4>& rows, const char* checkName,
                                 QCheckBox*& check, QLineEdit*& volume) {
        int top = 360;
        for (const ResultRow& r : rows) {
            // Total rows start at 240 instead of 480, so they stand out from the rows they sum.
            const bool total = std::string_view(r.caption).starts_with("TOTAL");
            const QString captionName = QStringLiteral("Label17(%1)").arg(r.captionIndex);
            Label17[static_cast<std::size_t>(r.captionIndex)] =
                label(captionName.toLatin1().constData(), {total ? 240 : 480, top + kLabelDrop, 2100, kLabelHeight},
                      QString::fromLatin1(r.caption), frame);
            QLineEdit* b = box(r.box, {2400, top, 855, kBoxHeight}, r.result ? QString() : kBlank, frame);
            if (r.result) makeResultBox(b);
            if (r.boxIndex >= 0)
                Text18[static_cast<std::size_t>(r.boxIndex)] = b;
            else
                volume = b;
            const QString unitName = QStringLiteral("Label17(%1)").arg(r.unitIndex);
            Label17[static_cast<std::size_t>(r.unitIndex)] = label(
                unitName.toLatin1().constData(), {3360, top + kLabelDrop, 1035, kLabelHeight},
                QString::fromLatin1(r.unitText), frame);
            // Rows fall at 360, 720, 1080 and 1440; the check box below them sits at 1680.
            top += 360;
        }
        check = this->check(checkName, {240, 1680, 1935, kLabelHeight}, QStringLiteral("Print/Preview Results"),
                            frame);
    };

    Frame5 = frameBox("Frame5", {4560, 5400, 4455, 2145}, QStringLiteral("Results - Fired and Steam Heaters"));
    // Captions use Label17 4, 16, 5, 7 and units 6, 15, 8, 9; the volume unit Label17(9) is one of
    // the mode-relabelled captions, so after a mode change it reads Gal/Hour or Gal/min instead of
    // GPH (Actual).
    resultFrame(Frame5,
                {{{"Kitchen Hot Water", 4, "Text18(4)", 4, 6, "BTUH (Input)", true},
                  {"Other Hot Water", 16, "Text18(0)", 0, 15, "BTUH (Input)", false},
                  {"TOTAL ENERGY DEMAND", 5, "Text18(5)", 5, 8, "BTUH (Input)", true},
                  {"TOTAL VOL. DEMAND", 7, "Text27", -1, 9, "GPH (Actual)", true}}},
                "Check1", Check1, Text27);
    Frame6 = frameBox("Frame6", {4560, 7440, 4455, 2055}, QStringLiteral("Results - Electric Heaters"));
    // The electric frame mirrors the fired one with captions 10, 18, 11, 13 and units 12, 17, 14,
    // 19; Label17(19) is relabelled by the mode just like Label17(9).
    resultFrame(Frame6,
                {{{"Kitchen Hot Water", 10, "Text18(7)", 7, 12, "Kilowatts", true},
                  {"Other Hot Water", 18, "Text18(1)", 1, 17, "Kilowatts", false},
                  {"TOTAL ENERGY DEMAND", 11, "Text18(8)", 8, 14, "Kilowatts", true},
                  {"TOTAL VOL. DEMAND", 13, "Text28", -1, 19, "GPH (Actual)", true}}},
                "Check2", Check2, Text28);
    // Only the fired results box is ticked here.
    Check1->setChecked(true);

    Frame2 = frameBox("Frame2", {0, 8040, 4575, 1455}, QStringLiteral("Storage"));
    // Builds one storage line: caption Label16(i), the box, and a Gallons label Label26(i), each
    // row 360 twips below the last.
    const auto storageRow = [&](int i, int top, const char* caption, const char* boxName, const QString& text) {
        Label16[static_cast<std::size_t>(i)] =
            label(QStringLiteral("Label16(%1)").arg(i).toLatin1().constData(),
                  {120, top + kLabelDrop, 2295, kLabelHeight}, QString::fromLatin1(caption), Frame2);
        QLineEdit* b = box(boxName, {2520, top, 855, kBoxHeight}, text, Frame2);
        Label26[static_cast<std::size_t>(i)] =
            label(QStringLiteral("Label26(%1)").arg(i).toLatin1().constData(),
                  {3600, top + kLabelDrop, 855, kLabelHeight}, QStringLiteral("Gallons"), Frame2);
        return b;
    };
    Text19 = storageRow(0, 240, "KITCHEN  HW STORAGE", "Text19", QString());
    // Other storage is an input read by Calculate; kitchen and total storage are results and get
    // the grey background.
    Text23 = storageRow(1, 600, "OTHER STORAGE", "Text23", kBlank);
    Text24 = storageRow(2, 960, "TOTAL HW STORAGE", "Text24", kBlank);
    makeResultBox(Text19);
    makeResultBox(Text24);
}

void frmkitchen2::layoutButtons()
{
    // Every right-hand button uses the shared left edge and width; the height defaults to 375
    // twips, with 1095 for Add Totals and 435 for Calculate.
    const auto at = [](int top, int height = kButtonHeight) {
        return Twips{kButtonLeft, top, kButtonWidth, height};
    };
    Command2 = helpButton("Command2", at(240), helpPageAction("Kittext1"));
    Command5 = button("Command5", at(1320), QStringLiteral("Calculator"));
    cmdClear[1] = button("cmdClear(1)", at(2160), QStringLiteral("Clear"));
    cmdPrint[2] = printButton("cmdPrint(2)", at(2640), QStringLiteral("Print Form"));
    cmdClose[3] = closeAllButton("cmdClose(3)", at(3120));
    // Option1 starts selected, matching the gallons-per-hour captions and the visible storage
    // controls the layout starts with.
    Option1 = option("Option1", {9120, 3840, 1095, 255}, QStringLiteral("Storage"), true);
    Option2 = option("Option2", {9120, 4080, 1575, 495}, QStringLiteral("Instantaneous /Semi-instaneous"), false);
    Command3 = button("Command3", at(5040), QStringLiteral("Print Preveiw"));
    Command4 = button("Command4", at(5520), QStringLiteral("Print"));
    Open = button("Open", at(6000), QStringLiteral("Open"));
    SaveAs = button("SaveAs", at(6480), QStringLiteral("SaveAs"));
    Command1 = button("Command1", at(6960, 1095), QStringLiteral("Add Totals to General Hot Water Form"));
    cmdCalculate[4] = calculateButton("cmdCalculate(4)", at(8160, 435), QStringLiteral("Calculate"));

    // A label scaled to 540 by 540 twips shows the heater picture.
    Image1 = label("Image1", {9600, 8880, 540, 540}, QString());
    Image1->setPixmap(heating_loads::heaterPicture());
    Image1->setScaledContents(true);

    onClick(cmdCalculate[4], [this] { cmdCalculate_Click(); });
    onClick(cmdClear[1], [this] { cmdClear_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { launchCalculator(kCalculatorPaths); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });
}

void frmkitchen2::setTabSequence()
{
    // Each control is linked to the next, 51 controls in 50 links: project fields, each row's
    // quantity and rate, user rows as name, quantity and rate, then the inputs and the three
    // other-value boxes; no result box is in the chain.
    const std::vector<QWidget*> order{
        Text20,  Text22,    Text26,    Text21,    Text1,     Combo2,    Text2,     Combo3,     Text3[0],
        Combo4,  Text4,     Combo5,    Text5,     Combo6,    Text6,     Combo7,    Text7,      Combo1,
        Text8,   Combo8,    Text17,    Combo19,   Text9,     Combo9,    Text10,    Combo10,    Text11[0],
        Combo12, Text12[0], Combo13,   Text13[1], Text11[1], Text15[1], Text14[1], Text12[1],  Text15[0],
        Text13[2], Text11[2], Text15[3], Text14[2], Text12[2], Text15[2], Combo20, Combo11[0], Combo14,
        Combo21, Combo22,   Combo23,   Text18[0], Text18[1], Text23};
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- modes

namespace {
// The i-th combo takes the i-th entry of kModeRowRates, so this order must match that table; it is
// the layout's row order, left column then right.
template <typename Window>
std::array<QComboBox*, kitchen_loads::kModeRowRates.size()> rateCombos(Window* w)
{
    return {w->Combo2, w->Combo3, w->Combo4,  w->Combo5,  w->Combo6,  w->Combo7, w->Combo1,
            w->Combo8, w->Combo19, w->Combo9, w->Combo10, w->Combo12, w->Combo13};
}

// The twenty unit labels that say gallons per hour or per minute.
template <typename Window>
std::vector<QLabel*> rateUnitLabels(Window* w)
{
    // 9 + 1 + 6 + 1 + 1 + 2 = 20 labels: every fixture row's unit, Label14, the TOTAL unit
    // Label11(16), the third user row's Label11(17) and the two volume units; Label11(15) is left
    // out.
    std::vector<QLabel*> labels;
    for (int i = 0; i <= 8; ++i) labels.push_back(w->Label11[static_cast<std::size_t>(i)]);
    labels.push_back(w->Label14);
    for (int i = 9; i <= 14; ++i) labels.push_back(w->Label11[static_cast<std::size_t>(i)]);
    labels.push_back(w->Label11[16]);
    labels.push_back(w->Label11[17]);
    labels.push_back(w->Label17[9]);
    labels.push_back(w->Label17[19]);
    return labels;
}

template <typename Window>
std::array<QWidget*, 6> storageControls(Window* w)
{
    return {w->Label21[3], w->Combo14, w->Label17[3], w->Label29, w->Combo21, w->Frame2};
}
}  // namespace

// A mode restored from a data file sets its captions and storage controls but
// keeps the stored rates, demand factor and efficiency: they are the engineer's.
void frmkitchen2::Option1_Click()
{
    // Captions and storage controls change on every call; the rates, demand factor and efficiency
    // are written only when no file is being opened.
    for (QLabel* l : rateUnitLabels(this)) l->setText(kGalPerHour);
    using namespace kitchen_loads;
    const auto combos = rateCombos(this);
    if (!openingFile_)
        for (std::size_t i = 0; i < combos.size(); ++i)
            setTextOf(combos[i], QString::fromLatin1(kModeRowRates[i].storage));
    for (QWidget* w : storageControls(this)) w->setHidden(false);
    if (!openingFile_) {
        setTextOf(Combo22, QString::fromLatin1(kModeDemandFactor.storage));
        setTextOf(Combo23, QString::fromLatin1(kModeEfficiency.storage));
    }
}

void frmkitchen2::Option2_Click()
{
    // Mirrors Option1_Click with gallons per minute, the instantaneous defaults, and the storage
    // controls hidden.
    for (QLabel* l : rateUnitLabels(this)) l->setText(kGalPerMin);
    using namespace kitchen_loads;
    const auto combos = rateCombos(this);
    if (!openingFile_) {
        for (std::size_t i = 0; i < combos.size(); ++i)
            setTextOf(combos[i], QString::fromLatin1(kModeRowRates[i].instantaneous));
        setTextOf(Combo22, QString::fromLatin1(kModeDemandFactor.instantaneous));
    }
    for (QWidget* w : storageControls(this)) w->setHidden(true);
    if (!openingFile_) setTextOf(Combo23, QString::fromLatin1(kModeEfficiency.instantaneous));
}

// ---------------------------------------------------------------- Calculate

void frmkitchen2::cmdCalculate_Click()
{
    using namespace kitchen_loads;
    Inputs in;
    // Seventeen quantity-rate pairs in the layout's order; the user rows take their rates from the
    // Text15 boxes in the order 1, 0, 3, 2.
    const std::array<std::pair<QWidget*, QWidget*>, kRows> rows{{
        {Text1, Combo2},     {Text2, Combo3},      {Text3[0], Combo4},   {Text4, Combo5},      {Text5, Combo6},
        {Text6, Combo7},     {Text7, Combo1},      {Text8, Combo8},      {Text17, Combo19},    {Text9, Combo9},
        {Text10, Combo10},   {Text11[0], Combo12}, {Text12[0], Combo13}, {Text11[1], Text15[1]},
        {Text12[1], Text15[0]}, {Text11[2], Text15[3]}, {Text12[2], Text15[2]},
    }};
    InputSources sources;
    // The sources of every read are gathered so that tellUnreadable can name the box behind any
    // value calculate reports as unreadable.
    for (std::size_t i = 0; i < rows.size(); ++i)
        sources.append(
            readInputs(in.rows[i], {{rows[i].first, &FixtureRow::quantity}, {rows[i].second, &FixtureRow::rate}}));
    // Besides the temperatures and factors, the Other Hot Water BTUH and kW boxes and the other
    // storage box feed the totals.
    sources.append(readInputs(in, {{Combo20, &Inputs::incomingTempF},
                                   {Combo11[0], &Inputs::hotWaterTempF},
                                   {Combo14, &Inputs::storageTempF},
                                   {Combo21, &Inputs::storageFactor},
                                   {Combo22, &Inputs::demandFactor},
                                   {Combo23, &Inputs::efficiencyPercent},
                                   {Text18[0], &Inputs::otherInputBtuh},
                                   {Text18[1], &Inputs::otherElectricKw},
                                   {Text23, &Inputs::otherStorageGal}}));
    // Storage is taken unless Option2 is checked.
    in.instantaneous = Option2->isChecked();

    // Every step stands alone: after naming the box, the results are shown.
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    // Text27 and Text28 both show demandVolume, the same volume under the fired and the electric
    // results.
    showResults(r, {{Text16, &Results::totalDemand},
                    {Text18[4], &Results::heaterInputBtuh},
                    {Text18[5], &Results::totalInputBtuh},
                    {Text18[7], &Results::electricLoadKw},
                    {Text18[8], &Results::totalElectricKw},
                    {Text19, &Results::storageGal},
                    {Text24, &Results::totalStorageGal},
                    {Text27, &Results::demandVolume},
                    {Text28, &Results::demandVolume}});
}

// ---------------------------------------------------------------- Clear

void frmkitchen2::cmdClear_Click()
{
    // Puts one space into all 38 listed boxes: quantities, user names and rates, results, other
    // values and the heater label. The date, project number and name, every combo and the
    // fired-heaters note keep their contents.
    for (QLineEdit* b : {Text1,     Text2,     Text3[0],  Text4,     Text5,     Text6,     Text7,     Text8,
                         Text9,     Text10,    Text11[0], Text12[0], Text11[1], Text12[1], Text11[2], Text12[2],
                         Text16,    Text17,    Text18[0], Text18[1], Text18[4], Text18[5], Text18[7], Text18[8],
                         Text19,    Text23,    Text24,    Text13[1], Text13[2], Text14[1], Text14[2], Text15[0],
                         Text15[1], Text15[2], Text15[3], Text26,    Text27,    Text28})
        setTextOf(b, kBlank);
}

}  // namespace zorva
