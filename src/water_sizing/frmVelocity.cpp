/*
 * Builds the velocity calculator's window and connects Calculate, Up Size, Dn Size and the two
 * water options. Every button reads the same five inputs through readCalculation and hands the
 * results to showCalculation. showCalculation stops on a missing flow or an unreadable input;
 * otherwise it fills the three grey boxes and moves both bar meters. Size steps go through
 * velocity::stepSize, which also returns the velocity band layout that applyBands places under the
 * first meter. The water options apply a fixed layout directly, and the friction bands keep the
 * geometry they are built with.
 */
#include "water_sizing/frmVelocity.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "water_sizing/help_texts.h"

namespace zorva {

namespace {
// Runs during static initialization, before any window exists, so the key Command4's
// helpPageAction asks for is already registered; the bool only holds the call.
const bool kVelocitytextRegistered = registerHelpContent("velocitytext", water_sizing::velocitytextContent());

// Shown through message(); the flow text comes both from a failed size step and from a
// calculation.
const QString kFlowMissing = QStringLiteral("You must enter a value for flow!");
const QString kPipeNotAvailable = QStringLiteral("Pipe not available in this size. Select another pipe size!");
const QString kCannotIncrease = QStringLiteral("Can't increase size!");
const QString kCannotDecrease = QStringLiteral("Can't decrease size further!");

// The velocity bands sit in one row under the velocity meter.
constexpr int kBandTopTw = 720;
// Top, height, green left edge and yellow width never change; a band layout supplies only the
// green width, the yellow left edge and the red left edge and width.
constexpr int kBandHeightTw = 288;
constexpr int kGreenLeftTw = 840;
constexpr int kYellowWidthTw = 375;

constexpr double kVelocityMeterMaxFps = 15.0;
constexpr double kFrictionMeterMaxPsi = 10.0;

const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kResultGrey{224, 224, 224};

// The inputs of the three buttons, in the precision each reads them.
template <typename Real>
InputSources readCalculation(const frmVelocity& w, velocity::Inputs<Real>& in)
{
    using In = velocity::Inputs<Real>;
    // Text1 feeds two fields, the raw flow text and the flow in GPM; the returned sources pair
    // each field with its widget so they can be given to tellUnreadable later.
    return readInputs(in, {{w.Text1, &In::flowText},
                    {w.Text1, &In::flowGpm},
                    {w.Combo2, &In::cFactor},
                    {w.Combo3, &In::pipeType},
                    {w.Combo1, &In::nominalSize}});
}
}  // namespace

// Rectangles are left, top, width, height in twips within the parent frame; Help, Close ALL and
// Print take their behaviour from the helpers that build them.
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
    Command4 = helpButton("Command4", {3960, 240, 855, 375}, helpPageAction("velocitytext"), QStringLiteral("Help"), Frame1);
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
    // As built, green runs 840 to 2565, yellow 2520 to 2895 and red 2760 to 4320 twips: yellow
    // overlaps green by 45, red overlaps yellow by 135, and the row stops 15 short of the meter's
    // right edge at 4335.
    Text2 = colouredBox("Text2", {kGreenLeftTw, kBandTopTw, 1725, kBandHeightTw}, "     Acceptable", kGreen);
    Text3_0 = colouredBox("Text3(0)", {2520, kBandTopTw, kYellowWidthTw, kBandHeightTw}, " ", kYellow);
    Text4 = colouredBox("Text4", {2760, kBandTopTw, 1560, kBandHeightTw}, "             High", kRed);
    Text8 = colouredBox("Text8", {2280, 1080, 615, 285}, " ", kResultGrey);
    Label10 = label("Label10", {3000, 1080, 975, 255}, QStringLiteral("Feet/Second"), Frame2);
    Label9[0] = label("Label9(0)", {360, 1560, 1695, 255}, QStringLiteral("Friction Loss Rate: "), Frame2);
    PB2 = barMeter("PB2", {840, 1800, 3495, 255}, kFrictionMeterMaxPsi);
    // The friction bands overlap the same way (green to 2652, yellow 2640 to 2892, red from 2880),
    // and applyBands never moves them.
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
    // Selecting a water option only re-lays the velocity bands; the boxes and meters keep their
    // values until the next calculation.
    onSelected(Option1, [this] { Option1_Click(); });
    onSelected(Option2, [this] { Option2_Click(); });

    Text1->setFocus();
}

void frmVelocity::applyBands(const velocity::VelocityBandLayout& layout)
{
    // Green is resized from its fixed left edge, yellow is moved at its fixed width, and red is
    // both moved and resized.
    Text2->setGeometry(twipsRect(kGreenLeftTw, kBandTopTw, layout.greenWidthTw, kBandHeightTw));
    Text3_0->setGeometry(twipsRect(layout.yellowLeftTw, kBandTopTw, kYellowWidthTw, kBandHeightTw));
    Text4->setGeometry(twipsRect(layout.redLeftTw, kBandTopTw, layout.redWidthTw, kBandHeightTw));
}

// "Calculate", in double precision.
void frmVelocity::Command1_Click()
{
    // readCalculation and showCalculation are templated on the precision, so the step path reads
    // and displays the same way.
    velocity::Inputs<double> in;
    const InputSources sources = readCalculation(*this, in);
    showCalculation(velocity::calculate(in), sources);
}

void frmVelocity::Command2_Click() { stepSize(velocity::SizeButton::Up); }
void frmVelocity::Command3_Click() { stepSize(velocity::SizeButton::Down); }

void frmVelocity::Option1_Click() { applyBands(velocity::kUnsoftenedBands); }
void frmVelocity::Option2_Click() { applyBands(velocity::kSoftenedBands); }

// "Up Size" / "Dn Size": the bands and the size stay even when the calculation
// that follows fails.
void frmVelocity::stepSize(velocity::SizeButton button)
{
    // Softened means Option1 is not checked; the calculation inputs are filled by the next line.
    velocity::SizeStepInputs in{.calculation = {}, .softenedWater = !Option1->isChecked(), .button = button};
    const InputSources sources = readCalculation(*this, in.calculation);
    const velocity::SizeStepResults r = velocity::stepSize(in);
    // A missing flow stops before anything changes: the bands, the size box and the results stay
    // as they were.
    if (r.flowMissing) {
        message(kFlowMissing);
        return;
    }
    applyBands(r.bands);
    // At either end of the ladder Combo1 keeps its value and the message names the direction
    // pressed; otherwise Combo1 is rewritten only when the size changed.
    if (r.size.atLimit)
        message(button == velocity::SizeButton::Up ? kCannotIncrease : kCannotDecrease);
    else if (r.size.size != in.calculation.nominalSize)
        setTextOf(Combo1, QString::fromStdString(r.size.size));
    // Runs after the at-limit message too, so the current size is still recalculated.
    showCalculation(r.calculation, sources);
}

// The three boxes, then the two meters; a meter that refuses its value ends
// with the pipe message, as a failing step does.
template <typename Real>
void frmVelocity::showCalculation(const velocity::Results<Real>& r, const InputSources& sources)
{
    // A missing flow outranks every other outcome, and nothing on screen changes.
    if (r.message == velocity::Message::FlowMissing) {
        message(kFlowMissing);
        return;
    }
    // When tellUnreadable returns true, the display is left as it was.
    if (tellUnreadable(sources, r.unreadable)) return;
    using R = velocity::Results<Real>;
    showResults(r, {{Text8, &R::velocityFps}, {Text9, &R::frictionPsiPer100Ft}, {Text10, &R::frictionFeetPer100Ft}});
    bool metersTook = true;
    // The meters move only when a velocity is present, and && skips PB2 once PB1 refuses its
    // value. The friction rate is dereferenced without a check, so the code relies on it being
    // present whenever velocity is.
    if (const auto v = r.velocityFps.value())
        metersTook = PB1->setValue(*v) && PB2->setValue(*r.frictionPsiPer100Ft.value());
    // With no velocity, metersTook stays true and only the calculation's own PipeNotAvailable
    // raises the message; the boxes above are already filled either way.
    if (r.message == velocity::Message::PipeNotAvailable || !metersTook) message(kPipeNotAvailable);
}

}  // namespace zorva
