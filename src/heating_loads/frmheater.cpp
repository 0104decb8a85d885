#include "heating_loads/frmheater.h"

#include <initializer_list>

#include "common/help_form.h"
#include "common/numbers.h"
#include "common/window_registry.h"
#include "heating_loads/building_heater_sizing.h"
#include "heating_loads/frmHunters.h"
#include "heating_loads/frmkitchen2.h"
#include "heating_loads/heat_result_page.h"

namespace zorva {

namespace {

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

const QString kBlank = QStringLiteral(" ");

// Column positions of the fixture rows (twips, inside "General Hot Water Loads").
struct RowColumn {
    int caption, captionWidth, quantity, times, rate, unit;
};
constexpr RowColumn kLeftColumn{120, 1455, 1680, 2400, 2880, 3660};
constexpr RowColumn kRightColumn{4680, 1215, 6000, 6720, 7200, 8000};

int rowTop(int row) { return kRowTop + row * kRowStep; }

// The default rates of the named fixtures in each mode, in the order the mode
// writes them, with the efficiency last.
struct ModeDefault {
    QComboBox* frmheater::*combo;
    const char* storage;
    const char* instantaneous;
};
constexpr ModeDefault kModeDefaults[] = {
    {&frmheater::Combo2, "2", "1"},     {&frmheater::Combo3, "5", "1.5"},   {&frmheater::Combo4, "10", "2"},
    {&frmheater::Combo5, "5", "1"},     {&frmheater::Combo6, "15", "2"},    {&frmheater::Combo7, "10", "2.5"},
    {&frmheater::Combo1, "20", "2.5"},  {&frmheater::Combo8, "20", "2.5"},  {&frmheater::Combo19, "40", "15"},
    {&frmheater::Combo9, "15", "2"},    {&frmheater::Combo10, "15", "3"},   {&frmheater::Combo12, "20", "2"},
    {&frmheater::Combo13, "40", "2.5"}, {&frmheater::Combo15, "25", "3"},   {&frmheater::Combo23, "80", "98"},
};

const QString kInstantaneousDemandFactor = QStringLiteral("1.00");

std::string str(const QWidget* w) { return textOf(w).toStdString(); }

void apply(QLineEdit* box, const BoxWrite& w)
{
    switch (w.kind) {
    case BoxWrite::Keep:
        return;
    case BoxWrite::Empty:
        setTextOf(box, QString());
        return;
    case BoxWrite::Number:
        setTextOf(box, QString::fromStdString(formatDouble(w.value)));
        return;
    }
}

}  // namespace

// ---------------------------------------------------------------- help pages

namespace {
const bool kHeaterHelpRegistered = [] {
    registerHelpContent(
        QStringLiteral("Htrtext1"),
        {{
            helpParagraph(QStringLiteral(
                "This form determines the energy input and, where applicable, the storage required for a given "
                "number and type of fixtures, for electric heaters and for gas, oil or steam fired heaters. "
                "Storage heaters or instantaneous/semi-instantaneous (I/SI) heaters are sized as chosen with the "
                "option buttons on the right.")),
            helpParagraph(QStringLiteral(
                "For I/SI heaters: enter the fixture counts and press \u201CCalculate\u201D to get the total hot "
                "water fixture units. Convert them to gallons per minute with the green Hunters button: the "
                "fixture units are carried into that window; choose the building type and press its green "
                "\u201CCalculate\u201D, which writes the flow back; then close it. Or type the gallons per minute "
                "into the \u201CTOTAL:\u201D box. Check the design values and press \u201CCalculate\u201D again "
                "for the BTUH and KW input. Use 98% (the default) for steam fired I/SI heaters and 80% or the "
                "maker's rating for gas fired ones. KW values assume 100% efficiency and do not use the "
                "efficiency box.")),
            helpHeading(QStringLiteral("General Hot Water Loads:")),
            helpParagraph(QStringLiteral(
                "Enter the number of each fixture type; leave boxes empty where there are none. The gallons per "
                "hour figures come from reference sources and may be changed by entering another value. Four "
                "blank rows take additional fixtures.")),
            helpHeading(QStringLiteral("Input Variables:")),
            helpBullet(QStringLiteral("Incoming Water Temperature:"),
                       QStringLiteral("The lowest expected cold water temperature.")),
            helpBullet(QStringLiteral("Bldg. Hot Water Temperature:"), QStringLiteral("The thermostat set point.")),
            helpBullet(QStringLiteral("Storage Temperature:"),
                       QStringLiteral("The temperature at which hot water is stored, used for the required "
                                      "storage. Not shown for I/SI heaters.")),
            helpBullet(QStringLiteral("Storage Factor:"),
                       QStringLiteral("The required storage as a ratio of the maximum hourly demand. Not shown for "
                                      "I/SI heaters.")),
            helpBullet(QStringLiteral("Demand Factor:"),
                       QStringLiteral("The share of the possible maximum demand. Not shown for I/SI heaters.")),
            helpBullet(QStringLiteral("Water Heater Efficiency:"),
                       QStringLiteral("From the maker's data or an average figure. It is not used for kilowatts, "
                                      "since electric heaters are nearly 100% efficient.")),
            helpParagraph(QStringLiteral("Then push the \u201CCalculate\u201D bar.")),
        }});
    registerHelpContent(
        QStringLiteral("Htrtext2"),
        {
            {
                helpHeading(QStringLiteral("Results - Fired and Steam Heaters:")),
                helpBullet(QStringLiteral("General Hot Water:"),
                           QStringLiteral("The minimum BTUH input for the building demand.")),
                helpBullet(QStringLiteral("Kitchen Hot Water:"),
                           QStringLiteral("The BTUH input for the kitchen when this system serves it, entered "
                                          "automatically from the \u201CKitchen Hot Water Loads\u201D window.")),
                helpBullet(QStringLiteral("Other Hot Water:"), QStringLiteral("Further BTUH demands.")),
                helpBullet(QStringLiteral("Total Energy Demand:"), QStringLiteral("The total BTUH.")),
                helpBullet(QStringLiteral("Total Volume Demand:"),
                           QStringLiteral("The total hot water required, dependent on the demand factor.")),
                helpHeading(QStringLiteral("Results - Electric Heaters:")),
                helpParagraph(QStringLiteral("The same lines in kilowatts.")),
            },
            {
                helpHeading(QStringLiteral("Storage (if applicable):")),
                helpBullet(QStringLiteral("Total Building Storage:"), QStringLiteral("From the inputs.")),
                helpBullet(QStringLiteral("Kitchen Hot Water Storage:"),
                           QStringLiteral("For a kitchen system combined with this one; the kitchen window can "
                                          "enter it automatically.")),
                helpBullet(QStringLiteral("Other Hot Water Storage:"),
                           QStringLiteral("An additional amount to enter.")),
                helpBullet(QStringLiteral("Total:"),
                           QStringLiteral("The storage requirement of the whole hot water system.")),
            },
        });
    return true;
}();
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
    int timesIndex = 0;
    const auto quantity = [&](const char* name, const RowColumn& c, int row, const QString& text) {
        QLineEdit* b = box(name, {c.quantity, rowTop(row), 615, kBoxHeight}, text, loads);
        b->setAlignment(Qt::AlignCenter);
        const QString times = QStringLiteral("Label12(%1)").arg(timesIndex);
        Label12[static_cast<std::size_t>(timesIndex++)] =
            label(times.toLatin1().constData(), {c.times, rowTop(row), 255, kLabelHeight}, QStringLiteral("X"), loads);
        return b;
    };
    const auto rate = [&](const char* name, const RowColumn& c, int row, const QStringList& list, const char* text) {
        QComboBox* cb = combo(name, {c.rate, rowTop(row) - 15, 735, kComboHeight}, list, QString::fromLatin1(text), loads);
        if (cb->lineEdit()) cb->lineEdit()->setAlignment(Qt::AlignCenter);
        return cb;
    };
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
    Label11[17] = label("Label11(17)", {R.rate, rowTop(9), 855, kLabelHeight}, QStringLiteral("Gal/Hour"), loads);
    Label36->hide();
    Text33->hide();

    // Input variables.
    Frame3 = frameBox("Frame3", {0, 5760, 4710, 2730}, QStringLiteral("Input Variables"));
    QWidget* inputs = Frame3;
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
    std::tie(Label17[19], Text31, Label17[7]) = resultRow(Frame5, "Label17(19)", 240, "Adjusted Bldg. Flow", "Text31",
                                                          QString(), "Label17(7)", "GPH ", true);
    resultRow(Frame5, "Label4(0)", 570, "General Bldg.  Hot Water Energy Demand", "Text18(4)", kBlank, "Label5(0)",
              "BTUH (Input)", true, kTwoLines);
    resultRow(Frame5, "Label4(1)", 1005, "Kitchen Hot Water Energy Demand", "Text21", QString(), "Label5(1)",
              "BTUH (Input)", false, kTwoLines);
    resultRow(Frame5, "Label4(2)", 1440, "Other Hot Water Energy Demands", "Text18(0)", QString(), "Label5(2)",
              "BTUH (Input)", false);
    auto [totalBtuhCaption, totalBtuh, btuhUnit] = resultRow(Frame5, "Label4(3)", 1785, "TOTAL ENERGY DEMAND", "Text28",
                                                             kBlank, "Label5(3)", "BTUH (Input)", true);
    Check1 = check("Check1", {120, 2100, 2400, 240}, QStringLiteral("Print/Preview Results"), Frame5);
    Check1->setChecked(true);

    Frame6 = frameBox("Frame6", {4680, 8040, 4335, 2295}, QStringLiteral("Results - Electric Heaters"));
    std::tie(Label17[13], Text32, Label17[9]) = resultRow(Frame6, "Label17(13)", 240, "Adjusted Bldg. Flow", "Text32",
                                                          kBlank, "Label17(9)", "GPH ", true);
    resultRow(Frame6, "Label4(4)", 585, "General Hot Water", "Text18(7)", QString(), "Label5(4)", "Kilowatts", true);
    resultRow(Frame6, "Label4(5)", 930, "Kitchen Hot Water", "Text20", QString(), "Label5(5)", "Kilowatts", false);
    resultRow(Frame6, "Label4(6)", 1275, "Other Hot Water", "Text18(1)", QString(), "Label5(6)", "Kilowatts", false);
    auto [totalKwCaption, totalKw, kwUnit] = resultRow(Frame6, "Label4(7)", 1620, "TOTAL ENERGY DEMAND", "Text29",
                                                       kBlank, "Label5(7)", "Kilowatts", true);
    Check2 = check("Check2", {120, 1980, 2400, 240}, QStringLiteral("Print/Preview Results"), Frame6);

    Frame2 = frameBox("Frame2", {0, 8400, 4695, 1935}, QStringLiteral("Storage"));
    resultRow(Frame2, "Label4(8)", 240, "TOTAL BLDG. STO.", "Text19", QString(), "Label5(8)", "Gallons", true);
    resultRow(Frame2, "Label4(9)", 600, "TOTAL KITCHEN STO.", "Text25", kBlank, "Label5(9)", "Gallons", false);
    resultRow(Frame2, "Label4(10)", 960, "OTHER STORAGE", "Text27", kBlank, "Label5(10)", "Gallons", false);
    auto [totalStorageCaption, totalStorage, storageUnit] =
        resultRow(Frame2, "Label4(11)", 1320, "TOTAL HW STORAGE", "Text26", kBlank, "Label5(11)", "Gallons", true);
    for (QLabel* red : {totalBtuhCaption, totalKwCaption, totalStorageCaption}) setCaptionColour(red, kRed);

    Text18[4] = findChild<QLineEdit*>(QStringLiteral("Text18(4)"));
    Text18[0] = findChild<QLineEdit*>(QStringLiteral("Text18(0)"));
    Text18[7] = findChild<QLineEdit*>(QStringLiteral("Text18(7)"));
    Text18[1] = findChild<QLineEdit*>(QStringLiteral("Text18(1)"));
    Text21 = findChild<QLineEdit*>(QStringLiteral("Text21"));
    Text20 = findChild<QLineEdit*>(QStringLiteral("Text20"));
    Text19 = findChild<QLineEdit*>(QStringLiteral("Text19"));
    Text25 = findChild<QLineEdit*>(QStringLiteral("Text25"));
    Text27 = findChild<QLineEdit*>(QStringLiteral("Text27"));
    Text28 = totalBtuh;
    Text29 = totalKw;
    Text26 = totalStorage;
    for (QLineEdit* written : {Text16, Text33}) {
        written->setAlignment(Qt::AlignCenter);
        setBoxBackground(written, kInactiveBorderGrey);
    }

    // The button column.
    const auto at = [](int top, int height = kButtonHeight) {
        return Twips{kButtonLeft, top, kButtonWidth, height};
    };
    Command2 = helpButton("Command2", at(600), "Htrtext1");
    Command5 = calculatorButton("Command5", at(1080));
    cmdClear[1] = button("cmdClear(1)", at(1560), QStringLiteral("Clear"));
    cmdPrint[2] = printButton("cmdPrint(2)", at(2040), QStringLiteral("Print Form"));
    cmdClose[3] = closeAllButton("cmdClose(3)", at(2520));
    Open = button("Open", at(3000), QStringLiteral("Open"));
    SaveAs = button("SaveAs", at(3480), QStringLiteral("SaveAs"));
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
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- Calculate

void frmheater::cmdCalculate_Click()
{
    BuildingHeaterInput in;
    in.instantaneous = Option2->isChecked();
    const std::pair<QWidget*, QWidget*> left[] = {{Text1, Combo2}, {Text2[0], Combo3}, {Text3, Combo4},
                                                  {Text4, Combo5}, {Text5, Combo6},    {Text6, Combo7},
                                                  {Text7, Combo1}, {Text8, Combo8}};
    for (std::size_t i = 0; i < std::size(left); ++i) in.rows.leftRows[i] = {str(left[i].first), str(left[i].second)};
    in.rows.whirlpools = {str(Text17), str(Combo19)};
    for (auto [q, r] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {Text9, Combo9},        {Text10, Combo10},      {Text11[0], Combo12},   {Text12[0], Combo13},
             {Text11[1], Text15[1]}, {Text12[1], Text15[0]}, {Text11[2], Text15[3]}, {Text12[2], Text15[2]},
             {Text34, Combo15}})
        in.rows.otherRows.push_back({str(q), str(r)});
    in.incomingF = str(Combo20);
    in.hotWaterF = str(Combo11[0]);
    in.storageF = str(Combo14);
    in.storageFactor = str(Combo21);
    in.demandFactor = str(Combo22);
    in.efficiencyPct = str(Combo23);
    in.designFlowGpm = str(Text16);
    in.kitchenBtuh = str(Text21);
    in.otherBtuh = str(Text18[0]);
    in.kitchenKw = str(Text20);
    in.otherKw = str(Text18[1]);
    in.kitchenGallons = str(Text25);
    in.otherGallons = str(Text27);

    const BuildingHeaterResult r = sizeBuildingHeater(in);
    apply(Text16, r.hourlyTotal);
    apply(Text33, r.fixtureUnits);
    apply(Text18[4], r.inputBtuh);
    apply(Text28, r.totalBtuh);
    apply(Text18[7], r.electricKw);
    apply(Text29, r.totalKw);
    apply(Text19, r.storageGallons);
    apply(Text26, r.totalGallons);
    apply(Text31, r.adjustedFlowGph);
    apply(Text32, r.adjustedFlowGph);
}

// ---------------------------------------------------------------- Clear

void frmheater::cmdClear_Click()
{
    for (QLineEdit* b : {Text1, Text2[0], Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11[0],
                         Text12[0], Text11[1], Text12[1], Text11[2], Text12[2]})
        setTextOf(b, kBlank);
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
    for (int i = 0; i <= 14; ++i) Label11[static_cast<std::size_t>(i)]->setText(rowUnit);
    LABEL14->setText(rowUnit);
    Label11[16]->setText(rowUnit);
    Label11[17]->setText(instantaneous ? QStringLiteral("GPM") : QStringLiteral("GPH"));
    Label11[18]->setText(rowUnit);

    for (QWidget* w : std::initializer_list<QWidget*>{Label29, Label30, Combo21, Combo22})
        w->setVisible(!instantaneous);
    for (QWidget* w : std::initializer_list<QWidget*>{Text33, Label36, Command6}) w->setVisible(instantaneous);

    // A mode restored from a data file keeps the stored rates, demand factor,
    // efficiency and total.
    if (!openingFile_) {
        for (const ModeDefault& m : kModeDefaults)
            setTextOf(this->*m.combo, QString::fromLatin1(instantaneous ? m.instantaneous : m.storage));
        // The total is gallons per hour in one mode and per minute in the other:
        // a figure carried across would be read 60 times too large or too small.
        if (totalWasPerMinute != instantaneous) setTextOf(Text16, QString());
        // The demand factor is hidden in the instantaneous mode yet enters its
        // results: it starts at 1.00 there, so that no hidden factor scales them.
        if (instantaneous) setTextOf(Combo22, kInstantaneousDemandFactor);
    }

    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Label17[19], Text31, Label17[7], Label17[13], Text32,
                                                      Label17[9], Label33, Combo14, Label17[3]})
        w->setVisible(!instantaneous);
}

void frmheater::Option1_Click() { applyMode(false); }

void frmheater::Option2_Click() { applyMode(true); }

// ---------------------------------------------------------------- other windows

void frmheater::Command6_Click()
{
    auto* hunters = push<frmHunters>();
    hunters->takeFixtureUnits(textOf(Text33));
    bringToFront(hunters);
}

void frmheater::Command1_Click() { open<frmkitchen2>(); }

void frmheater::takeFixtureCounts(const FixtureCounts& c)
{
    const std::pair<QLineEdit*, const QString*> copies[] = {
        {Text1, &c.privateLavs},
        {Text2[0], &c.publicLavs},
        {Text3, &c.sinks},
        {Text4, &c.comboLavs},
        {Text5, &c.clothesWashers},
        {Text6, &c.bathtubs},
        {Text7, &c.mopReceptors},
        {Text8, &c.serviceSinks},
        {Text17, &c.whirlpools},
        {Text9, &c.residentialDishwashers},
        {Text10, &c.scrubSinks},
        {Text11[0], &c.privateShowers},
        {Text12[0], &c.publicShowers},
        {Text13[1], &c.userRows[0].name},
        {Text11[1], &c.userRows[0].quantity},
        {Text14[1], &c.userRows[1].name},
        {Text12[1], &c.userRows[1].quantity},
        {Text13[2], &c.userRows[2].name},
        {Text11[2], &c.userRows[2].quantity},
        {Text14[2], &c.userRows[3].name},
        {Text12[2], &c.userRows[3].quantity},
        {Text22, &c.date},
        {Text24, &c.projectNumber},
        {Text23, &c.projectName},
        {Text34, &c.bathroomGroups},
    };
    for (const auto& [box, text] : copies) setTextOf(box, *text);
    if (c.mode) selectOption(*c.mode == Mode::Instantaneous ? Option2 : Option1);
}

void frmheater::takeKitchenTotals(const KitchenTotals& totals)
{
    setTextOf(Text21, totals.inputBtuh);
    setTextOf(Text20, totals.electricKw);
    setTextOf(Text25, totals.storageGallons);
}

void frmheater::takeDesignFlow(const QString& gpm) { setTextOf(Text16, gpm); }

// ---------------------------------------------------------------- print-preview page

PrintPreviewForm* frmheater::fillPage()
{
    // Read once at the start: the total, the demand and storage factors.
    const auto q = valueOfSingle(Text16);
    const auto df = valueOfSingle(Combo22);
    const auto sf = valueOfSingle(Combo21);

    PrintPreviewForm* page = startFill(heatResultPage());
    if (Option2->isChecked()) {
        for (const char* unitLabel : kHeatPageRowUnits) page->setCaption(unitLabel, QStringLiteral("HWSFU"));
        page->setCaption("Label11(15)", QStringLiteral("GPM"));
        for (const char* item : kHeatPageStorageInputs) page->setShown(item, false);
        for (const char* item : kHeatPageStorageSection) page->setShown(item, false);
    }

    const std::pair<const char*, QWidget*> copies[] = {
        {"Text33", Text23},    {"Text34", Text24},    {"Text35", Text22},    {"Text36", Text30},
        {"Text1", Text1},      {"Text2(0)", Text2[0]}, {"Text3", Text3},     {"Text4", Text4},
        {"Text5", Text5},      {"Text6", Text6},      {"Text7", Text7},      {"Text8", Text8},
        {"Text17", Text17},    {"Text9", Text9},      {"Text10", Text10},    {"Text11(0)", Text11[0]},
        {"Text12(0)", Text12[0]}, {"Text43", Combo20}, {"Text44", Combo11[0]}, {"Text45", Combo14},
        {"Text46", Combo21},   {"Text47", Combo22},   {"Text48", Combo23},   {"Text16", Text16},
        {"Text31", Combo22},   {"Text38", Combo21},   {"Text40", Text25},    {"Text41", Text27},
        {"Text42", Text26},    {"Text49", Text18[4]}, {"Text50", Text21},    {"Text51", Text18[0]},
        {"Text52", Text28},    {"Text53", Text18[7]}, {"Text54", Text20},    {"Text55", Text18[1]},
        {"Text56", Text29},    {"Text18", Combo2},    {"Text19", Combo3},    {"Text20", Combo4},
        {"Text21", Combo5},    {"Text22", Combo6},    {"Text23", Combo7},    {"Text24", Combo1},
        {"Text25", Combo8},    {"Text26", Combo19},   {"Text27", Combo9},    {"Text28", Combo10},
        {"Text29", Combo12},   {"Text30", Combo13},   {"Text13(1)", Text13[1]}, {"Text11(1)", Text11[1]},
        {"Text15(1)", Text15[1]}, {"Text14(1)", Text14[1]}, {"Text12(1)", Text12[1]}, {"Text15(0)", Text15[0]},
        {"Text13(2)", Text13[2]}, {"Text11(2)", Text11[2]}, {"Text15(3)", Text15[3]}, {"Text14(2)", Text14[2]},
        {"Text12(2)", Text12[2]}, {"Text15(2)", Text15[2]},
    };
    for (auto [pageBox, source] : copies) page->setText(pageBox, textOf(source));
    // The page's own values; a value that cannot be formed leaves its box empty.
    const auto adjusted = pageAdjustedDemand(q, df);
    const QString adjustedText = adjusted ? QString::fromStdString(formatFloat(*adjusted)) : QString();
    page->setText("Text32", adjustedText);
    page->setText("Text37", adjustedText);
    const auto storage = pageBuildingStorage(q, df, sf);
    page->setText("Text39", storage ? QString::fromStdString(formatDouble(*storage)) : QString());

    // A user row with no name has no "X" or unit on the page.
    const std::array<std::array<const char*, 2>, 4> userLabels{{
        {"Label52", "Label56"}, {"Label53", "Label57"}, {"Label54", "Label58"}, {"Label55", "Label59"}}};
    const std::array<QLineEdit*, 4> userNames{Text13[1], Text14[1], Text13[2], Text14[2]};
    for (std::size_t i = 0; i < userNames.size(); ++i)
        if (textOf(userNames[i]).isEmpty())
            for (const char* l : userLabels[i]) page->setShown(l, false);

    // Kitchen and other energy that the window leaves empty show as "0".
    for (auto [pageBox, source] : {std::pair<const char*, QWidget*>{"Text50", Text21}, {"Text51", Text18[0]},
                                   {"Text54", Text20}, {"Text55", Text18[1]}})
        if (textOf(source).isEmpty()) page->setText(pageBox, QStringLiteral("0"));

    // The results lines follow their "Print/Preview Results" boxes; greyed counts as ticked.
    if (Check1->checkState() == Qt::Unchecked)
        for (const char* item : kHeatPageBtuhLine) page->setShown(item, false);
    if (Check2->checkState() == Qt::Unchecked)
        for (const char* item : kHeatPageKwLine) page->setShown(item, false);
    return page;
}

void frmheater::Command3_Click() { fillPage()->showPage(); }

void frmheater::Command4_Click() { fillPage()->printPage(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmheater::record()
{
    constexpr int kNameWidth = 40, kLongWidth = 20, kWidth = 8;
    const auto t = [](QWidget* w) { return textField(kWidth, w); };
    const auto wide = [](QWidget* w) { return textField(kLongWidth, w); };
    FixedTextRecord r{
        wide(Text22), wide(Text24), textField(kNameWidth, Text23),
        t(Text1), t(Text2[0]), t(Text3), t(Text4), t(Text5), t(Text6), t(Text7), t(Text8), t(Text17),
        t(Combo2), t(Combo3), t(Combo4), t(Combo5), t(Combo6), t(Combo7), t(Combo1), t(Combo8), t(Combo19),
        t(Text9), t(Text10), t(Text11[0]), t(Text12[0]),
        wide(Text13[1]), t(Text31), t(Text32), t(Text11[1]),               // 26-29
        wide(Text14[1]), t(Text12[1]), wide(Text13[2]), t(Text11[2]),      // 30-33
        wide(Text14[2]), t(Text12[2]),                                     // 34-35
        t(Combo9), t(Combo10), t(Combo12), t(Combo13),                     // 36-39
        t(Text15[1]), t(Text15[0]), t(Text15[3]), t(Text15[2]),            // 40-43 user rates, rows 1 to 4
        t(Text16), t(Combo20), t(Combo11[0]), t(Combo14), t(Combo21), t(Combo22), t(Combo23),  // 44-50
        t(Text18[4]), t(Text21), t(Text18[0]), t(Text28),                  // 51-54
        t(Text19), t(Text25), t(Text27), t(Text26),                        // 55-58
        t(Text18[7]), t(Text20), t(Text18[1]), t(Text29),                  // 59-62
        wide(Text30),                                                      // 63
    };
    // 64-82: the unit captions, "Bathtubs" twice, the third user row's LABEL14
    // where Label11(15) would stand.
    for (int i = 0; i <= 14; ++i) {
        r.append(t(Label11[static_cast<std::size_t>(i)]));
        if (i == 5) r.append(t(Label11[5]));
    }
    r.append(t(LABEL14));
    r.append(t(Label11[16]));
    r.append(t(Label11[17]));
    // 83-94: the mode and what it shows.
    r.append(optionField(kWidth, Option1));
    r.append(optionField(kWidth, Option2));
    for (QWidget* w : std::initializer_list<QWidget*>{Command6, Label33, Combo14, Label17[3], Label29, Combo21, Label30,
                                                      Combo22, Frame2, Text33})
        r.append(shownField(kWidth, w));
    // 95-97.
    r.append(t(Text33));
    r.append(t(Text34));
    r.append(t(Combo15));
    return r;
}

void frmheater::SaveAs_Click() { store_.saveAs(record()); }

void frmheater::Open_Click()
{
    openingFile_ = true;
    const bool opened = store_.open([this] { return record(); });
    openingFile_ = false;
    // The bathroom group's unit has no field: it follows the other rows' units.
    if (opened && (Option1->isChecked() || Option2->isChecked())) Label11[18]->setText(Label11[16]->text());
}

}  // namespace zorva
