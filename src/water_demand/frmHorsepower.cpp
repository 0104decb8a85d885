/*
 * Builds the brake horsepower window and links its two working buttons. Calculate reads flow, head
 * in feet, head in psi, specific gravity and efficiency into a brake_horsepower Inputs. It runs
 * calculate, reports the inputs that could not be read, and writes the brake horsepower into the
 * grey result box Text6. Clear blanks the flow, both heads and the result, and leaves specific
 * gravity and efficiency as they stand. Print and Close ALL get their behaviour from their own
 * factory calls, so the constructor links no handler to them.
 */
#include "water_demand/frmHorsepower.h"

#include "common/binding.h"
#include "water_demand/brake_horsepower.h"
#include "water_demand/pictures.h"

namespace zorva {

namespace {
// A single space, not an empty string, is the blank value of a box, both at start and after Clear.
const QString kBlank = QStringLiteral(" ");
}  // namespace

frmHorsepower::frmHorsepower() : CalculatorWindow(kName)
{
    Frame3 = frameBox("Frame3", {0, 0, 6375, 615}, QString());
    Label9_1 = titleLabel("Label9(1)", {1320, 120, 4095, 375}, QStringLiteral("Brake Horsepower Calculator"), Frame3);

    Frame1 = frameBox("Frame1", {0, 480, 4935, 1935}, QStringLiteral("Input"));
    label("Label1", {480, 360, 975, 255}, QStringLiteral("Flow:"), Frame1);
    Text1 = box("Text1", {1560, 360, 735, 285}, kBlank, Frame1);
    label("Label2", {2520, 360, 615, 255}, QStringLiteral("GPM"), Frame1);
    label("Label3", {480, 720, 975, 255}, QStringLiteral("Dyn.Head:"), Frame1);
    Text3 = box("Text3", {1560, 720, 735, 285}, kBlank, Frame1);
    label("Label4", {2520, 720, 555, 255}, QStringLiteral("Feet or"), Frame1);
    Text5 = box("Text5", {3120, 720, 855, 285}, kBlank, Frame1);
    QLabel* psiUnit = label("Label7", {4080, 720, 495, 255}, QStringLiteral("PSI"), Frame1);
    label("Label10", {480, 1080, 975, 255}, QStringLiteral("Sp. Gravity:"), Frame1);
    Text7 = box("Text7", {1560, 1080, 735, 285}, QStringLiteral("1"), Frame1);
    label("Label11", {2520, 1080, 1215, 255}, QStringLiteral("Dimensionless"), Frame1);
    label("Label5", {480, 1440, 975, 255}, QStringLiteral("Pump Eff."), Frame1);
    Text8 = box("Text8", {1560, 1440, 735, 285}, QStringLiteral(" .65"), Frame1);
    label("Label6", {2520, 1440, 1215, 255}, QStringLiteral("Dimensionless"), Frame1);

    Frame2 = frameBox("Frame2", {0, 2280, 4935, 855}, QStringLiteral("Results"));
    label("Label8", {240, 360, 2775, 255}, QStringLiteral("Min. Brake Horsepower Required:"), Frame2);
    Text6 = box("Text6", {3120, 360, 735, 285}, kBlank, Frame2);
    setBoxBackground(Text6, kInactiveBorderGrey);
    Label9_0 = label("Label9(0)", {4080, 360, 615, 255}, QStringLiteral("H.P."), Frame2);

    Command2 = printButton("Command2", {5160, 720, 1215, 375});
    Command3 = button("Command3", {5160, 1200, 1215, 375}, QStringLiteral("Clear"));
    Command4 = closeAllButton("Command4", {5160, 1680, 1215, 375}, QStringLiteral(" Close ALL"));
    Command1 = calculateButton("Command1", {5160, 2160, 1215, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {5520, 2640, 480, 480}, QString());
    Image1->setPixmap(water_demand::motorPicture());
    Image1->setScaledContents(true);

    // Each widget is chained to the one before it, so the ten widgets make nine setTabOrder calls.
    // The result box Text6 comes right after Calculate in the chain.
    QWidget* order[] = {Text1, Text3, Text5, Text7, Text8, Command1, Text6, Command2, Command3, Command4};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The label on the left of the psi box is the unit of the feet box.
    captionBy(Text5, psiUnit);

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    Text1->setFocus();
}

// readInputs returns the sources that tellUnreadable needs together with the calculation's
// unreadable list. So the boxes are read first, then calculated, then reported, and only then are
// the results shown.
void frmHorsepower::Command1_Click()
{
    using namespace brake_horsepower;
    Inputs in;
    const InputSources sources = readInputs(in, {{Text1, &Inputs::flowGpm},
                                                 {Text3, &Inputs::headFt},
                                                 {Text5, &Inputs::headPsi},
                                                 {Text7, &Inputs::specificGravity},
                                                 {Text8, &Inputs::efficiency}});
    const Results r = calculate(in);
    tellUnreadable(sources, r.unreadable);
    showResults(r, {{Text6, &Results::brakeHorsepower}});
}

void frmHorsepower::Command3_Click()
{
    // Text7 and Text8 are left out, so a specific gravity or efficiency the engineer typed
    // survives Clear, as do the starting "1" and " .65".
    for (QLineEdit* b : {Text1, Text3, Text5, Text6}) setTextOf(b, kBlank);
}

}  // namespace zorva
