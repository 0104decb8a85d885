#include "water_sizing/frmVelocity.h"

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_bores.h"

namespace zorva {

namespace {
const QString kFlowMissing = QStringLiteral("You must enter a value for flow!");
const QString kPipeNotAvailable = QStringLiteral("Pipe not available in this size. Select another pipe size!");
const QString kCannotIncrease = QStringLiteral("Can't increase size!");
const QString kCannotDecrease = QStringLiteral("Can't decrease size further!");

// The velocity bands sit in one row under the velocity meter.
constexpr int kBandTopTw = 720;
constexpr int kBandHeightTw = 288;
constexpr int kGreenLeftTw = 840;
constexpr int kYellowWidthTw = 375;

constexpr double kVelocityMeterMaxFps = 15.0;
constexpr double kFrictionMeterMaxPsi = 10.0;

const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kResultGrey{224, 224, 224};

std::string stdText(const QWidget* control) { return textOf(control).toStdString(); }

// The friction rate per 100 ft as shown, or a failed step.
double frictionRate(double flowGpm, double cFactor, double boreIn)
{
    const auto psiPerFoot =
        HazenWilliamsFriction::psiPerFoot(flowGpm, cFactor, boreIn, HazenWilliamsFriction::kPsiPerFoot);
    if (!psiPerFoot) throw StepFailure{};
    return finite(velocity::frictionPsiPer100Ft(*psiPerFoot));
}

double velocityOrFail(double flowGpm, double boreIn)
{
    const auto v = velocity::velocityFps(flowGpm, boreIn);
    if (!v) throw StepFailure{};
    return *v;
}

// A result written in the precision it is held in.
void writeIn(QWidget* box, double value) { write(box, value); }
void writeIn(QWidget* box, float value) { writeSingle(box, value); }

void meter(BarMeter* m, double value)
{
    if (!m->setValue(value)) throw StepFailure{};
}
}  // namespace

frmVelocity::frmVelocity() : CalculatorWindow(kName)
{
    // Title strip.
    Frame3 = frameBox("Frame3", {0, 0, 4935, 615}, QString());
    Label9[1] = titleLabel("Label9(1)", {600, 120, 3975, 375}, QStringLiteral("Velocity/Friction Loss Meter"), Frame3);

    // Inputs and buttons.
    Frame1 = frameBox("Frame1", {0, 480, 4932, 3255}, QStringLiteral("Input"));
    Label1 = label("Label1", {240, 480, 612, 252}, QStringLiteral("Flow:"), Frame1);
    Text1 = box("Text1", {1440, 480, 1092, 288}, QStringLiteral(" "), Frame1);
    Label2 = label("Label2", {2640, 480, 612, 252}, QStringLiteral("G.P.M."), Frame1);
    Label3 = label("Label3", {240, 960, 1092, 252}, QStringLiteral("Pipe Size:"), Frame1);
    Combo1 = combo("Combo1", {1440, 960, 1092, 288},
                   {"1/4", "3/8", "1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3", "3-1/2", "4", "5", "6", "8",
                    "10"},
                   QStringLiteral("1/2"), Frame1);
    Label4 = label("Label4", {2640, 960, 1215, 255}, QStringLiteral("Inch (Nominal)"), Frame1);
    Label5 = label("Label5", {240, 1440, 972, 252}, QStringLiteral("'C' Factor:"), Frame1);
    Combo2 = combo("Combo2", {1440, 1440, 1092, 288}, {"80", "90", "100", "110", "120", "130", "140", "150", "160"},
                   QStringLiteral("140"), Frame1);
    Label6 = label("Label6", {2640, 1440, 1092, 252}, QStringLiteral("Dimensionless"), Frame1);
    Label7 = label("Label7", {240, 1920, 1092, 372}, QStringLiteral("Type of PIpe:"), Frame1);
    Combo3 = combo("Combo3", {1440, 1920, 1092, 288},
                   {"L_Copper", "K_Copper", "M_Copper", "40_Steel", "80_Steel", "CPVC"}, QStringLiteral("L_Copper"),
                   Frame1);
    Option2 = option("Option2", {240, 2400, 1575, 255}, QStringLiteral("Softened Water"), false, Frame1);
    Option1 = option("Option1", {240, 2760, 1935, 255}, QStringLiteral("Unsoftened Water"), true, Frame1);
    Command4 = helpButton("Command4", {3960, 240, 855, 375}, "velocitytext", QStringLiteral("Help"), Frame1);
    Command2 = button("Command2", {3960, 720, 855, 375}, QStringLiteral("Up Size"), Frame1);
    setButtonFace(Command2, kGreen);
    Command3 = button("Command3", {3960, 1200, 855, 375}, QStringLiteral("Dn Size"), Frame1);
    setButtonFace(Command3, kRed);
    Command5 = closeAllButton("Command5", {3960, 1680, 855, 375}, QStringLiteral("Close ALL"), Frame1);
    Command6 = printButton("Command6", {3960, 2160, 855, 375}, QStringLiteral("Print"), Frame1);
    Command1 = calculateButton("Command1", {3480, 2640, 1332, 375}, QStringLiteral("Calculate"), Frame1);

    // Results. The band boxes are built green, yellow, red so that each lies
    // over the one before it.
    Frame2 = frameBox("Frame2", {0, 3600, 4935, 3255}, QStringLiteral("Results"));
    auto colouredBox = [this](const char* name, Twips r, const char* text, const QColor& colour) {
        QLineEdit* b = box(name, r, QString::fromLatin1(text), Frame2);
        setBoxBackground(b, colour);
        return b;
    };
    auto barMeter = [this](const char* name, Twips r, double maximum) {
        auto* m = new BarMeter(Frame2);
        m->setObjectName(QString::fromLatin1(name));
        m->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
        m->setRange(0.0, maximum);
        return m;
    };
    Label8 = label("Label8", {360, 240, 735, 255}, QStringLiteral("Velocity:"), Frame2);
    PB1 = barMeter("PB1", {840, 480, 3495, 255}, kVelocityMeterMaxFps);
    Text2 = colouredBox("Text2", {kGreenLeftTw, kBandTopTw, 1725, kBandHeightTw}, "     Acceptable", kGreen);
    Text3_0 = colouredBox("Text3(0)", {2520, kBandTopTw, kYellowWidthTw, kBandHeightTw}, " ", kYellow);
    Text4 = colouredBox("Text4", {2760, kBandTopTw, 1560, kBandHeightTw}, "             High", kRed);
    Text8 = colouredBox("Text8", {2280, 1080, 615, 285}, " ", kResultGrey);
    Label10 = label("Label10", {3000, 1080, 975, 255}, QStringLiteral("Feet/Second"), Frame2);
    Label9[0] = label("Label9(0)", {360, 1560, 1695, 255}, QStringLiteral("Friction Loss Rate: "), Frame2);
    PB2 = barMeter("PB2", {840, 1800, 3495, 255}, kFrictionMeterMaxPsi);
    Text5 = colouredBox("Text5", {840, 2040, 1812, 288}, "            Acceptable", kGreen);
    Text6 = colouredBox("Text6", {2640, 2040, 252, 288}, " ", kYellow);
    Text7 = colouredBox("Text7", {2880, 2040, 1440, 288}, "             High", kRed);
    Text9 = colouredBox("Text9", {2280, 2400, 615, 285}, " ", kResultGrey);
    Label11 = label("Label11", {3000, 2520, 1095, 255}, QStringLiteral("PSI/100 Feet"), Frame2);
    Text10 = colouredBox("Text10", {2280, 2760, 615, 285}, " ", kResultGrey);
    Label12 = label("Label12", {3000, 2760, 1335, 255}, QStringLiteral("Feet/100 Feet"), Frame2);
    Image24 = label("Image24", {4320, 2640, 540, 540}, QString(), Frame2);

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });

    Text1->setFocus();
}

bool frmVelocity::flowIsBlank()
{
    if (textOf(Text1) != QStringLiteral(" ")) return false;
    message(kFlowMissing);
    return true;
}

void frmVelocity::applyBands(const velocity::VelocityBandLayout& layout)
{
    Text2->setGeometry(twipsRect(kGreenLeftTw, kBandTopTw, layout.greenWidthTw, kBandHeightTw));
    Text3_0->setGeometry(twipsRect(layout.yellowLeftTw, kBandTopTw, kYellowWidthTw, kBandHeightTw));
    Text4->setGeometry(twipsRect(layout.redLeftTw, kBandTopTw, layout.redWidthTw, kBandHeightTw));
}

// "Calculate", in double precision. Up to the bore the handler has no mode (a
// flow or C factor that is not a number ends it silently); from the friction
// rate on, the first failure ends it with the pipe message.
void frmVelocity::Command1_Click()
{
    if (flowIsBlank()) return;
    const double flowGpm = num(Text1);
    const double cFactor = num(Combo2);
    // A size the pipe type does not come in has no bore: 0, on which the
    // friction step fails with the pipe message; no figure comes from it.
    const double boreIn =
        PipeInsideDiameterTable::insideDiameterIn(stdText(Combo3), stdText(Combo1)).value_or(0.0);
    showResults(flowGpm, cFactor, boreIn);
}

void frmVelocity::Command2_Click() { stepSize(true); }
void frmVelocity::Command3_Click() { stepSize(false); }

void frmVelocity::Option1_Click() { applyBands(velocity::kUnsoftenedBands); }
void frmVelocity::Option2_Click() { applyBands(velocity::kSoftenedBands); }

// "Up Size" / "Dn Size": the bands of the selected water option, one rung on the
// ladder (a limit message at either end), then the calculation with the flow, C
// factor and bore in single precision. The bands and the size stay even when
// the calculation fails.
void frmVelocity::stepSize(bool up)
{
    if (flowIsBlank()) return;
    applyBands(Option1->isChecked() ? velocity::kUnsoftenedBands : velocity::kSoftenedBands);
    const std::string size = stdText(Combo1);
    const velocity::SizeStep step = up ? velocity::sizeUp(size) : velocity::sizeDown(size);
    if (step.atLimit)
        message(up ? kCannotIncrease : kCannotDecrease);
    else if (step.size != size)
        setTextOf(Combo1, QString::fromStdString(step.size));
    const float flowGpm = numSingle(Text1);
    const float cFactor = numSingle(Combo2);
    const float boreIn =   // no bore: the pipe message, as for Calculate
        PipeInsideDiameterTable::insideDiameterInSingle(stdText(Combo3), stdText(Combo1)).value_or(0.0f);
    showResults(flowGpm, cFactor, boreIn);
}

// The friction rate, always formed in double from the inputs as given; the
// velocity and the feet of water held in the inputs' precision (Real is double
// for "Calculate", float for the size buttons). Stop mode with the pipe message.
template <typename Real>
void frmVelocity::showResults(Real flowGpm, Real cFactor, Real boreIn)
{
    const bool done = stopMode([&] {
        const double psiPer100Ft = frictionRate(flowGpm, cFactor, boreIn);
        const Real feetPer100Ft = finite(static_cast<Real>(velocity::frictionFeetPer100Ft(psiPer100Ft)));
        const Real velocityFps = finite(static_cast<Real>(velocityOrFail(flowGpm, boreIn)));
        writeIn(Text8, velocityFps);
        write(Text9, psiPer100Ft);
        writeIn(Text10, feetPer100Ft);
        meter(PB1, velocityFps);
        meter(PB2, psiPer100Ft);
    });
    if (!done) message(kPipeNotAvailable);
}

}  // namespace zorva
