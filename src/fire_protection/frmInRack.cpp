/*
 * Builds the in-rack sprinkler window, which totals the flow from a discharge pressure, a number
 * of heads flowing, an overflow percentage and a sprinkler k factor through calculateInRack, and
 * shows the total in a label. Unlike the hydrant window, a calculation with any unreadable input
 * stops before writing, so the label keeps its last total. The total can then be pushed, exactly
 * as displayed, into the fire pump window's in-rack box.
 */
#include "fire_protection/frmInRack.h"

#include "common/binding.h"
#include "common/window_registry.h"
#include "fire_protection/fire_flow.h"
#include "fire_protection/frmFPump.h"

namespace zorva {

frmInRack::frmInRack() : CalculatorWindow(kName)
{
    Frame1 = frameBox("Frame1", {120, 120, 4275, 2055}, QStringLiteral("System Criteria"));
    Label35_0 = label("Label35(0)", {120, 360, 1815, 255}, QStringLiteral("Discharge Pressure:"), Frame1);
    Text6_4 = box("Text6(4)", {2040, 330, 1095, 285}, QString(), Frame1);
    Label19_20 = label("Label19(20)", {3240, 360, 855, 255}, QStringLiteral("P.S.I."), Frame1);
    Label36_0 = label("Label36(0)", {120, 780, 1815, 255}, QStringLiteral("Heads Flowing:"), Frame1);
    Text6_5 = box("Text6(5)", {2040, 750, 1095, 285}, QString(), Frame1);
    Label39_2 = label("Label39(2)", {120, 1200, 1815, 255}, QStringLiteral("Overflow:"), Frame1);
    // Overflow is chosen from 0 to 30 percent in steps of ten and defaults to 20; its text is read
    // into overflowPercent.
    Combo2_10 = combo("Combo2(10)", {2040, 1170, 1095, 315},
                      {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")},
                      QStringLiteral("20"), Frame1);
    Label19_22 = label("Label19(22)", {3240, 1200, 855, 255}, QStringLiteral("Percent"), Frame1);
    Label1 = label("Label1", {120, 1620, 1815, 255}, QStringLiteral("Sprinkler \"k\" Factor:"), Frame1);
    // The k factor starts at 5.4 and, like the overflow, is kept by Clear.
    Text1 = box("Text1", {2040, 1590, 1095, 285}, QStringLiteral("5.4"), Frame1);

    Frame2 = frameBox("Frame2", {120, 2280, 4275, 975}, QStringLiteral("Results"));
    Image1 = label("Image1", {120, 360, 480, 480}, QString(), Frame2);
    Label36_1 = label("Label36(1)", {720, 420, 1215, 255}, QStringLiteral("Total Flow"), Frame2);
    // This result label starts with no text and is the only place the total is kept;
    // Command3_Click reads it from here.
    Label33_2 = label("Label33(2)", {2040, 420, 1095, 255}, QString(), Frame2);
    Label19_24 = label("Label19(24)", {3240, 420, 855, 255}, QStringLiteral("Gpm"), Frame2);

    Command3_1 = button("Command3(1)", {120, 3390, 1935, 375}, QStringLiteral("Add to Fire Pump Form"));
    Command2_0 = button("Command2(0)", {2160, 3390, 975, 375}, QStringLiteral("&Clear"));
    Command1_1 = calculateButton("Command1(1)", {3240, 3390, 1155, 375}, QStringLiteral("Calculate"));
    onClick(Command1_1, [this] { Command1_Click(); });
    onClick(Command2_0, [this] { Command2_Click(); });
    onClick(Command3_1, [this] { Command3_Click(); });
}

void frmInRack::Command1_Click()
{
    using namespace FireFlow;
    InRackInputs in;
    const InputSources sources = readInputs(in, {{Text6_4, &InRackInputs::pressurePsi},
                                                 {Text6_5, &InRackInputs::headsFlowing},
                                                 {Combo2_10, &InRackInputs::overflowPercent},
                                                 {Text1, &InRackInputs::kFactor}});
    const InRackResults r = calculateInRack(in);
    // tellUnreadable returns true when any input could not be read, which ends the press before
    // showResults.
    if (tellUnreadable(sources, r.unreadable)) return;  // the calculation ends: the total stays as it was
    showResults(r, {{Label33_2, &InRackResults::totalFlowGpm}});
}

void frmInRack::Command2_Click()
{
    // Only the pressure, the heads and the total are reset to a single space. A total cleared this
    // way is what Command3 would send on its next press.
    const QString blank = QStringLiteral(" ");
    setTextOf(Text6_4, blank);
    setTextOf(Text6_5, blank);
    setTextOf(Label33_2, blank);
}

// The total flow as shown goes into the fire pump's in-rack box; the fire pump
// window is created hidden when it is not loaded and is not recalculated.
void frmInRack::Command3_Click() { push<frmFPump>()->takeInRackFlow(textOf(Label33_2)); }

}  // namespace zorva
