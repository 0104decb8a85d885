#include "hot_water_circulation/frmRecirc.h"

#include <QPainter>

#include "common/binding.h"
#include "common/help_form.h"
#include "common/numbers.h"
#include "hot_water_circulation/result_values.h"
#include "common/pipe_velocity.h"
#include "common/window_registry.h"
#include "hot_water_circulation/frmcircuit.h"
#include "hot_water_circulation/recirc_pump.h"

namespace zorva {

namespace {
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

const bool kRecirctextRegistered = registerHelpContent(
    "Recirctext",
    {{
        helpParagraph("This form determines the flow and total head of an in-line hot water recirculating pump, "
                      "for simple single returns and, through the complex return form, for returns whose "
                      "branches combine on the way back to the heater."),
        helpHeading("Supply Piping:"),
        helpBullet("Lengths:", "Enter the length of hot water supply pipe of each diameter. 25 percent more heat "
                               "loss, and so more flow, is added for non-circulating branches."),
        helpHeading("Return Piping (Simplex):"),
        helpBullet("Complex returns:", "For a complex return leave the simplex return boxes at zero and open the "
                                       "complex return form with its button."),
        helpBullet("Allowance for Fittings:", "The extra friction of the fittings, in percent."),
        helpBullet("\"C\" Value of Piping:", "The roughness coefficient of the pipe, from the pipe maker."),
        helpHeading("Input Variables:"),
        helpBullet("Ambient Air Temperature:", "The temperature of the air around the piping. The losses are based "
                                               "on standard preformed fiberglass insulation of 1 inch."),
        helpBullet("Allowable Temperature Drop:", "The largest temperature drop allowed through the supply piping."),
    }});

const bool kRecirctext2Registered = registerHelpContent(
    "Recirctext2",
    {{
        helpHeading("Results:"),
        helpBullet("System Heat Loss:", "The heat loss of the supply piping, with 25 percent added."),
        helpBullet("Minimum Flow Required:", "The flow that keeps the minimum hot water temperature."),
        helpBullet("Minimum Head Required:", "The head at the minimum flow, mixing valves included."),
        helpBullet("Vel. at Reqd. Flow:", "The velocity in the return pipe at the minimum flow."),
        helpBullet("Piping Friction Loss Rate:",
                   "The friction rate of the return; it should not exceed 10 feet of head per 100 feet."),
        helpBullet("Selected Flow:", "Type a flow into its box before pressing \"Calculate\" to see its head, "
                                     "velocity and friction rate; the rate should not exceed 10 feet per 100 feet."),
    }});

// The nine supply sizes: length box, size caption.
struct SupplyRow {
    const char* box;
    const char* sizeBox;
    const char* size;
};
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

QPixmap pumpPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 0));
    p.fillRect(0, 13, 32, 6, QColor(255, 0, 0));
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(9, 7, 14, 18);
    return pm;
}

std::optional<double> cut(std::optional<double> v, int decimals)
{
    if (!v) return std::nullopt;
    return truncateDecimals(*v, decimals);
}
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

    Supply = frameBox("Supply", {0, 1680, 2895, 3855}, QStringLiteral("Supply Piping"));
    std::array<QLineEdit*, 9> lengths{};
    for (std::size_t i = 0; i < kSupplyRows.size(); ++i) {
        const int top = 300 + 390 * static_cast<int>(i);
        QLineEdit* size = box(kSupplyRows[i].sizeBox, {120, top, 735, 285}, QString::fromLatin1(kSupplyRows[i].size),
                              Supply);
        size->setReadOnly(true);
        size->setFocusPolicy(Qt::NoFocus);
        lengths[i] = box(kSupplyRows[i].box, {960, top, 975, 285}, kZero, Supply);
        const QByteArray unit = "Label5(" + QByteArray::number(static_cast<int>(i)) + ")";
        label(unit.constData(), {2040, top + 30, 615, 255}, QStringLiteral("Feet"), Supply);
    }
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
    Picture2->setPixmap(pumpPicture());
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
    for (QLineEdit* b : {Text10, Text11, Text7, Text12, Text13}) setBoxBackground(b, kLightGrey);

    Command2 = helpButton("Command2", {8400, 120, 1215, 375}, "Recirctext");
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
    Image1->setPixmap(pumpPicture());
    Image1->setScaledContents(true);

    onClick(cmdCalculate_4, [this] { cmdCalculate_Click(); });
    onClick(cmdClear_1, [this] { cmdClear_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

std::array<QLineEdit*, 9> frmRecirc::supplyLengths() const
{
    return {txtA, txtB, txtC, txtD, txtE, txtF, txtG, txtH[0], txtI[1]};
}

// Each result needs every input it comes from; one that cannot be worked out
// is an empty text, never a 0 that no input supports. A blank supply length
// is no pipe of that size, and a blank fittings allowance no allowance; text
// that is not a number in either is no value, and what depends on it has none.
void frmRecirc::cmdCalculate_Click()
{
    namespace R = recirc_pump;
    std::array<double, 9> lengths{};
    bool lengthsKnown = true;
    const auto boxes = supplyLengths();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto length = entryOf(boxes[i]).blankAsZero();
        if (length)
            lengths[i] = *length;
        else
            lengthsKnown = false;
    }
    const auto size = valueOf(Combo1);
    const auto returnLength = valueOf(Text9);
    const auto fittings = entryOf(Combo2).blankAsZero();
    const auto cValue = valueOf(Combo3);
    const auto ambient = valueOf(cboM[2]);
    const auto hot = valueOf(cboN[3]);
    const auto drop = valueOf(cboO[4]);
    const auto valvePsi = valueOf(Combo4);
    const auto insulation = R::insulationColumn(textOf(Combo5).toStdString());

    std::optional<double> heatLoss;
    if (lengthsKnown && insulation && hot && ambient) heatLoss = R::heatLossBtuh(lengths, *insulation, *hot, *ambient);
    std::optional<double> minimumFlow;
    if (heatLoss && drop) minimumFlow = R::minimumFlowGpm(*heatLoss, *drop);

    const auto show = hot_water::writeOrEmpty;
    show(lblS[3], cut(heatLoss, 1));
    show(lblT[4], cut(minimumFlow, 2));

    std::optional<double> bore;
    if (size) bore = R::returnBoreIn(*size);
    const auto headAt = [&](std::optional<double> flow) -> std::optional<double> {
        if (!flow || !returnLength || !cValue || !bore || !valvePsi || !fittings) return std::nullopt;
        return R::headFt(*flow, *returnLength, *cValue, *bore, *fittings, *valvePsi);
    };
    const auto velocityAt = [&](std::optional<double> flow) -> std::optional<double> {
        if (!flow || !bore) return std::nullopt;
        return cut(pipeVelocityFps(*flow, *bore, VelocityGrouping::Scaled576), 2);
    };
    const auto rateFor = [&](std::optional<double> head) -> std::optional<double> {
        if (!head || !valvePsi || !returnLength) return std::nullopt;
        return R::frictionRatePer100Ft(*head, R::valveHeadFt(*valvePsi), *returnLength);
    };

    const auto head = headAt(minimumFlow);
    show(lblT[5], cut(head, 2));
    show(Text10, velocityAt(valueOf(lblT[4])));  // from the flow as shown
    show(Text11, rateFor(head));

    // No selected flow (blank or 0) shows 0 at it; a selected flow that is not a
    // number gives no figure at all.
    const auto selected = entryOf(Text6).blankAsZero();
    if (selected && *selected == 0) {
        for (QLineEdit* b : {Text7, Text12, Text13}) setTextOf(b, kZero);
        return;
    }
    const auto selectedHead = headAt(selected);
    show(Text7, cut(selectedHead, 2));
    show(Text12, velocityAt(selected));
    show(Text13, rateFor(selectedHead));
}

void frmRecirc::cmdClear_Click()
{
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
    constexpr int kDateWidth = 20, kNumberWidth = 20, kNameWidth = 60, kValueWidth = 8, kLabelWidth = 20;
    FixedTextRecord r{
        textField(kDateWidth, Text3[1]),
        textField(kNumberWidth, Text5),
        textField(kNameWidth, Text4),
        textField(kValueWidth, Text8).notRestored(),  // the short copy of the pump label
        textField(kLabelWidth, Label13),
        textField(kLabelWidth, Text8),
        textField(kValueWidth, Combo4),
    };
    for (QLineEdit* b : supplyLengths()) r.append(textField(kValueWidth, b));
    for (QWidget* c : std::initializer_list<QWidget*>{Combo1, Text9, Combo2, Combo3, cboM[2], cboN[3], cboO[4],
                                                      lblS[3], lblT[4], lblT[5], Text10, Text11, Text6, Text7,
                                                      Text12, Text13})
        r.append(textField(kValueWidth, c));
    r.append(reservedField(kValueWidth));
    r.append(textField(kValueWidth, Combo5));
    return r;
}

void frmRecirc::Open_Click() { store_.open([this] { return record(); }); }

void frmRecirc::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
