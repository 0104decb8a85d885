/*
 * Builds the hot water recirculating pump window. It holds the project details, nine supply-length
 * boxes by pipe size, the return line and fittings choices, the temperature and insulation inputs,
 * and nine result rows. Calculate reads the supply lengths and the other inputs into
 * recirc_pump::Inputs, including the minimum flow shown by the previous run. It then reports the
 * unreadable input and still shows each result that could be worked out. Clear resets lengths and
 * results, Command1 opens the complex return window, and Open and SaveAs exchange a fixed-width
 * record with the data file store.
 */
#include "hot_water_circulation/frmRecirc.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "hot_water_circulation/frmcircuit.h"
#include "hot_water_circulation/help_texts.h"
#include "hot_water_circulation/pictures.h"
#include "hot_water_circulation/recirc_pump.h"

namespace zorva {

namespace {
// The supply lengths and the selected flow start as, and clear to, "0"; the other boxes use a
// single space.
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

// Both help pages are registered at static initialization; "Recirctext" is the page the help
// button opens.
const bool kRecirctextRegistered = registerHelpContent("Recirctext", hot_water::recirctextContent());

const bool kRecirctext2Registered = registerHelpContent("Recirctext2", hot_water::recirctext2Content());

// The nine supply sizes: length box, size caption.
struct SupplyRow {
    const char* box;
    const char* sizeBox;
    const char* size;
};
// Rows run from 1/2 to 4 inches. Their order is the index into in.supplyLengthsFt and matches
// supplyLengths() and the member assignments below, and all three must stay in step.
constexpr std::array<SupplyRow, 9> kSupplyRows = {{
    {"txtA", "lblPreA(0)", "1/2\""},
    {"txtB", "lblPreB(1)", "3/4\""},
    {"txtC", "lblPreC(2)", "1\""},
    {"txtD", "lblPreD(3)", "1-1/4\""},
    {"txtE", "lblPreE(4)", "1-1/2\""},
    {"txtF", "lblPreF(5)", "2\""},
    {"txtG", "lblPreG(6)", "2-1/2\""},
    {"txtH(0)", "lblPreH(6)", "3\""},
    {"txtI(1)", "lblPreI(7)", "4\""},
}};
}  // namespace

frmRecirc::frmRecirc() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 8295, 600}, QString());
    Label9[1] =
        titleLabel("Label9(1)", {1800, 120, 4695, 375}, QStringLiteral("  Hot Water Recirculating Pump "), Frame4);

    Frame1 = frameBox("Frame1", {0, 600, 8295, 1080}, QStringLiteral("Project Information"));
    label("Label1", {120, 300, 615, 255}, QStringLiteral("Date:"), Frame1);
    Text3[1] = box("Text3(1)", {840, 240, 1335, 285}, kBlank, Frame1);
    label("Label2", {2400, 300, 1335, 255}, QStringLiteral("Project Number:"), Frame1);
    Text5 = box("Text5", {3840, 240, 1335, 285}, kBlank, Frame1);
    label("Label4", {120, 660, 1215, 255}, QStringLiteral("Project Name:"), Frame1);
    Text4 = box("Text4", {1440, 600, 3735, 285}, kBlank, Frame1);
    Label13 = label("Label13", {5400, 300, 1095, 255}, QStringLiteral("Pump Label:"), Frame1);
    Text8 = box("Text8", {6600, 240, 1455, 285}, kBlank, Frame1);

    // One row per pipe size: a size box, a length box and a "Feet" label.
    Supply = frameBox("Supply", {0, 1680, 2895, 3855}, QStringLiteral("Supply Piping"));
    std::array<QLineEdit*, 9> lengths{};
    for (std::size_t i = 0; i < kSupplyRows.size(); ++i) {
        // Rows are 390 apart starting at 300, so the 4 inch row sits at 3420.
        const int top = 300 + 390 * static_cast<int>(i);
        QLineEdit* size = box(kSupplyRows[i].sizeBox, {120, top, 735, 285}, QString::fromLatin1(kSupplyRows[i].size),
                              Supply);
        // The size box only displays its caption; it cannot be edited or take focus.
        size->setReadOnly(true);
        size->setFocusPolicy(Qt::NoFocus);
        lengths[i] = box(kSupplyRows[i].box, {960, top, 975, 285}, kZero, Supply);
        // The box's name is the size beside it (a box, not a label) in its frame.
        captionBy(lengths[i], size->text() + QLatin1Char(' ') + Supply->title());
        // The unit labels are named Label5(0) to Label5(8) by row index.
        const QByteArray unit = "Label5(" + QByteArray::number(static_cast<int>(i)) + ")";
        label(unit.constData(), {2040, top + 30, 615, 255}, QStringLiteral("Feet"), Supply);
    }
    // The array lives only through construction; supplyLengths() later rebuilds it from these
    // members.
    txtA = lengths[0];
    txtB = lengths[1];
    txtC = lengths[2];
    txtD = lengths[3];
    txtE = lengths[4];
    txtF = lengths[5];
    txtG = lengths[6];
    txtH[0] = lengths[7];
    txtI[1] = lengths[8];

    Return = frameBox("Return", {3000, 1680, 5295, 2520}, QStringLiteral("Return Piping (Simplex)"));
    label("Label6", {120, 300, 2415, 255}, QStringLiteral("Size of Return Line:"), Return);
    Combo1 = combo("Combo1", {2640, 240, 975, 315}, {".5", ".75", "1.0", "1.25", "1.5", "2.0"}, QStringLiteral(".5"),
                   Return);
    label("Label7", {3720, 300, 615, 255}, QStringLiteral("Inch"), Return);
    label("Label8", {120, 690, 2415, 255}, QStringLiteral("Length of Return Line:"), Return);
    Text9 = box("Text9", {2640, 630, 975, 285}, kBlank, Return);
    label("Label10", {3720, 690, 615, 255}, QStringLiteral("Feet"), Return);
    label("Label11", {120, 1080, 2415, 255}, QStringLiteral("Allowance for Fittings:"), Return);
    Combo2 = combo("Combo2", {2640, 1020, 975, 315}, {"10", "20", "30", "40", "50"}, QStringLiteral("50"), Return);
    label("Label12", {3720, 1080, 735, 255}, QStringLiteral("Percent"), Return);
    label("Label3", {120, 1470, 2415, 255}, QStringLiteral("\"C\" Value of Piping:"), Return);
    Combo3 = combo("Combo3", {2640, 1410, 975, 315}, {"100", "110", "120", "130", "140", "150"},
                   QStringLiteral("140"), Return);
    label("Label14", {120, 1860, 2415, 255}, QStringLiteral("Mixing Valve Pressure Loss:"), Return);
    Combo4 = combo("Combo4", {2640, 1800, 975, 315}, {"0", "5", "10", "15", "20", "25"}, kZero, Return);
    label("Label15", {3720, 1860, 615, 255}, QStringLiteral("PSI"), Return);
    Command1 = button("Command1", {4440, 240, 735, 1095}, QStringLiteral("Go to Complex Return  Form"), Return);
    Picture2 = label("Picture2", {4560, 1560, 480, 480}, QString(), Return);
    Picture2->setPixmap(hot_water::pumpPicture());
    Picture2->setScaledContents(true);

    Input = frameBox("Input", {3000, 4200, 5295, 1680}, QStringLiteral("Input Variables"));
    struct InputRow {
        const char* caption;
        const char* unit;
    };
    const InputRow rows[4] = {{"Ambient Air Temperature:", "Degrees F"},
                              {"Hot Water Temperature:", "Degrees F"},
                              {"Allowable Temperature Drop:", "Degrees F"},
                              {"Insulation Thickness:", "Inch"}};
    // Captions sit at 300 + 360 i, 60 below the top of the combo in the same row, which starts at
    // 240 + 360 i (cboM 240, cboN 600, cboO 960, Combo5 1320).
    for (int i = 0; i < 4; ++i) {
        const QByteArray c = "Label16(" + QByteArray::number(i) + ")";
        label(c.constData(), {120, 300 + 360 * i, 2415, 255}, QString::fromLatin1(rows[i].caption), Input);
        const QByteArray u = "Label17(" + QByteArray::number(i) + ")";
        label(u.constData(), {3720, 300 + 360 * i, 975, 255}, QString::fromLatin1(rows[i].unit), Input);
    }
    cboM[2] = combo("cboM(2)", {2640, 240, 975, 315}, {"40", "50", "60", "70", "80", "90", "100"},
                    QStringLiteral("70"), Input);
    cboN[3] = combo("cboN(3)", {2640, 600, 975, 315}, {"105", "110", "120", "130", "140", "160", "180"},
                    QStringLiteral("120"), Input);
    cboO[4] = combo("cboO(4)", {2640, 960, 975, 315}, {"5", "10", "15", "20"}, QStringLiteral("5"), Input);
    Combo5 = combo("Combo5", {2640, 1320, 975, 315}, {"0", "1/2", "3/4", "1"}, QStringLiteral("1"), Input);

    Results = frameBox("Results", {0, 5880, 8295, 3255}, QStringLiteral("Results"));
    struct ResultRow {
        const char* caption;
        const char* unit;
    };
    // The nine rows pair with the nine value widgets placed below in the same order. Row 5,
    // "Selected Flow", is Text6, an entry the user types rather than a result.
    const ResultRow results[9] = {
        {"System Heat Loss:", "BTUH"},
        {"Minimum Flow Required:", "G.P.M."},
        {"Minimum Head Required @ Min. Flow", "Feet  of Head"},
        {"Vel. at Reqd. Flow:", "Feet per Second"},
        {"Piping Friction Loss Rate at Min. Flow:", "Feet / 100 Ft."},
        {"Selected Flow:", "G.P.M."},
        {"Head Required at Selected Flow:", "Feet of Head"},
        {"Fluid Velocity:", "Feet per Second"},
        {"PipingFriction Loss Rate:", "Feet / 100 Ft."},
    };
    for (int i = 0; i < 9; ++i) {
        // Row i's value widget starts at 240 + 330 i (240, 570, ... 2880), with its caption and
        // unit 30 lower.
        const int top = 240 + 330 * i;
        const QByteArray c = "Label18(" + QByteArray::number(i) + ")";
        label(c.constData(), {120, top + 30, 3735, 255}, QString::fromLatin1(results[i].caption), Results);
        const QByteArray u = "Label19(" + QByteArray::number(i) + ")";
        label(u.constData(), {5160, top + 30, 1455, 255}, QString::fromLatin1(results[i].unit), Results);
    }
    constexpr int kResultLeft = 3960, kResultWidth = 1095;
    lblS[3] = label("lblS(3)", {kResultLeft, 240, kResultWidth, 285}, kBlank, Results);
    lblT[4] = label("lblT(4)", {kResultLeft, 570, kResultWidth, 285}, kBlank, Results);
    lblT[5] = label("lblT(5)", {kResultLeft, 900, kResultWidth, 285}, QString(), Results);
    // The three result labels get a sunken panel and a grey fill so they match the grey result
    // boxes.
    for (QLabel* l : {lblS[3], lblT[4], lblT[5]}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAutoFillBackground(true);
        setBoxBackground(l, kLightGrey);
    }
    Text10 = box("Text10", {kResultLeft, 1230, kResultWidth, 285}, kBlank, Results);
    Text11 = box("Text11", {kResultLeft, 1560, kResultWidth, 285}, kBlank, Results);
    Text6 = box("Text6", {kResultLeft, 1890, kResultWidth, 285}, kZero, Results);
    Text7 = box("Text7", {kResultLeft, 2220, kResultWidth, 285}, kBlank, Results);
    Text12 = box("Text12", {kResultLeft, 2550, kResultWidth, 285}, kBlank, Results);
    Text13 = box("Text13", {kResultLeft, 2880, kResultWidth, 285}, kBlank, Results);
    // Text6 stays white because it is the selected-flow entry.
    for (QLineEdit* b : {Text10, Text11, Text7, Text12, Text13}) setBoxBackground(b, kLightGrey);

    Command2 = helpButton("Command2", {8400, 120, 1215, 375}, helpPageAction("Recirctext"));
    cmdClear_1 = button("cmdClear(1)", {8400, 600, 1215, 375}, QStringLiteral("Clear"));
    cmdPrint_2 = printButton("cmdPrint(2)", {8400, 1080, 1215, 375});
    cmdClose_3 = closeAllButton("cmdClose(3)", {8400, 1560, 1215, 375});
    Command3 = calculatorButton("Command3", {8400, 2040, 1215, 375});
    Open = button("Open", {8400, 2760, 1215, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {8400, 3240, 1215, 375}, QStringLiteral("SaveAs"));
    Label21 = label("Label21", {8400, 4200, 1335, 1815},
                    QStringLiteral("Note: Results based on rigid fiberglass insulation and type \"L\" copper tube "
                                   "and fittings."));
    Label21->setWordWrap(true);
    cmdCalculate_4 = calculateButton("cmdCalculate(4)", {8400, 6240, 1215, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {8760, 7080, 480, 480}, QString());
    Image1->setPixmap(hot_water::pumpPicture());
    Image1->setScaledContents(true);

    onClick(cmdCalculate_4, [this] { cmdCalculate_Click(); });
    onClick(cmdClear_1, [this] { cmdClear_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

std::array<QLineEdit*, 9> frmRecirc::supplyLengths() const
{
    // Same order as kSupplyRows, so element i is the length for row i's pipe size.
    return {txtA, txtB, txtC, txtD, txtE, txtF, txtG, txtH[0], txtI[1]};
}

void frmRecirc::cmdCalculate_Click()
{
    using namespace recirc_pump;
    Inputs in;
    InputSources sources;
    const auto boxes = supplyLengths();
    // Each supply length is read into its slot of supplyLengthsFt and recorded in sources ahead of
    // the other inputs.
    for (std::size_t i = 0; i < boxes.size(); ++i) readInput(in.supplyLengthsFt[i], boxes[i], sources);
    // lblT[4] is read here as the earlier minimum flow and written below as the new one, so the
    // value read is the one the previous calculation left.
    sources.append(readInputs(in, {{Combo5, &Inputs::insulation},
                                   {cboM[2], &Inputs::ambientF},
                                   {cboN[3], &Inputs::hotF},
                                   {cboO[4], &Inputs::dropF},
                                   {Combo1, &Inputs::returnSizeIn},
                                   {Text9, &Inputs::returnLengthFt},
                                   {Combo2, &Inputs::fittingsPercent},
                                   {Combo3, &Inputs::cValue},
                                   {Combo4, &Inputs::valvePsi},
                                   {Text6, &Inputs::selectedGpm},
                                   {lblT[4], &Inputs::minimumFlowBefore}}));
    // The class's frame Results hides the engine's type of that name.
    const recirc_pump::Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);  // and go on: each figure that needs no such box is shown
    // Text6 is absent, so the selected flow stays as typed and the nine result rows show eight
    // figures.
    showResults(r, {{lblS[3], &Results::heatLossBtuh},
                    {lblT[4], &Results::minimumFlowGpm},
                    {lblT[5], &Results::headAtMinimumFt},
                    {Text10, &Results::velocityAtMinimumFps},
                    {Text11, &Results::rateAtMinimumPer100Ft},
                    {Text7, &Results::headAtSelectedFt},
                    {Text12, &Results::velocityAtSelectedFps},
                    {Text13, &Results::rateAtSelectedPer100Ft}});
}

void frmRecirc::cmdClear_Click()
{
    // The combo choices and the date, project number and name are kept; the pump label Text8 is
    // blanked along with the results.
    for (QLineEdit* b : supplyLengths()) setTextOf(b, kZero);
    setTextOf(Text6, kZero);
    for (QWidget* c : std::initializer_list<QWidget*>{Text7, Text10, Text11, Text12, Text13, Text9, lblS[3], lblT[4],
                                                      lblT[5], Text8})
        setTextOf(c, kBlank);
}

void frmRecirc::Command1_Click() { open<frmcircuit>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord frmRecirc::record()
{
    // The widths total 372 characters in 34 fields: 156 for the seven leading fields, 72 for the
    // nine supply lengths, 128 for the sixteen values, 8 reserved and 8 for Combo5.
    constexpr int kDateWidth = 20, kNumberWidth = 20, kNameWidth = 60, kValueWidth = 8, kLabelWidth = 20;
    // Label13, the "Pump Label:" caption, is saved as a field of its own. Text8 appears twice: the
    // 8-wide copy is not restored on Open, while the 20-wide field after the caption is.
    FixedTextRecord r{
        textField(kDateWidth, Text3[1]),
        textField(kNumberWidth, Text5),
        textField(kNameWidth, Text4),
        textField(kValueWidth, Text8).notRestored(),  // the short copy of the pump label
        textField(kLabelWidth, Label13),
        textField(kLabelWidth, Text8),
        textField(kValueWidth, Combo4),
    };
    // The supply lengths follow the seven leading fields in row order, starting at character 156.
    for (QLineEdit* b : supplyLengths()) r.append(textField(kValueWidth, b));
    for (QWidget* c : std::initializer_list<QWidget*>{Combo1, Text9, Combo2, Combo3, cboM[2], cboN[3], cboO[4],
                                                      lblS[3], lblT[4], lblT[5], Text10, Text11, Text6, Text7,
                                                      Text12, Text13})
        r.append(textField(kValueWidth, c));
    // An 8-character slot with no widget keeps Combo5 at characters 364 to 371, the end of the
    // record.
    r.append(reservedField(kValueWidth));
    r.append(textField(kValueWidth, Combo5));
    return r;
}

// open takes a function that builds the record; saveAs takes the record itself.
void frmRecirc::Open_Click() { store_.open([this] { return record(); }); }

void frmRecirc::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
