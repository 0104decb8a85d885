/*
 * Builds the fire hydrant flow analysis window and runs its two independent calculations. The
 * Calculate button reads the hydrant test and requirement boxes into HydrantTestInputs, passes
 * them to calculateHydrantTest and writes both results back. Command1 does the same for the pitot
 * flow calculator through calculateOutlet. Both handlers follow one pattern: readInputs binds each
 * box to a struct member, tellUnreadable reports what could not be read, and showResults writes
 * result members into boxes. Open and SaveAs go through store_ using the fixed-width layout from
 * record(), so a box left out of record() is neither saved nor loaded.
 */
#include "fire_protection/frmFireflow.h"

#include "common/binding.h"
#include "common/help_form.h"
#include "fire_protection/fire_flow.h"
#include "fire_protection/help_texts.h"

namespace zorva {

namespace {

// Registers the help text under the key "Hydranttext" during static initialisation. The help
// button in the constructor asks for its page by the same string, so the two must be renamed
// together.
const bool kHydranttextRegistered = registerHelpContent("Hydranttext", fire_protection::hydranttextContent());

// Boxes start with this single space and are cleared back to it, so the constructor and
// cmdClear_Click leave the same text in each box.
QString blank() { return QStringLiteral(" "); }

}  // namespace

frmFireflow::frmFireflow() : CalculatorWindow(kName)
{
    Label9_1 = titleLabel("Label9(1)", {120, 120, 5610, 375}, QStringLiteral("  Fire Hydrant Flow Analysis"));

    Frame1 = frameBox("Frame1", {120, 600, 5610, 1335}, QStringLiteral("Project Information"));
    label("Label6", {120, 300, 1455, 255}, QStringLiteral("Date:"), Frame1);
    Text6 = box("Text6", {1680, 270, 1455, 285}, blank(), Frame1);
    label("Label8", {120, 630, 1455, 255}, QStringLiteral("Project Number:"), Frame1);
    Text8 = box("Text8", {1680, 600, 1455, 285}, blank(), Frame1);
    label("Label7", {120, 960, 1455, 255}, QStringLiteral("Project Name:"), Frame1);
    Text7 = box("Text7", {1680, 930, 3735, 285}, blank(), Frame1);

    Frame2 = frameBox("Frame2", {120, 2040, 4455, 1335}, QStringLiteral("Hydrant Flow Test"));
    label("Label1", {120, 300, 1935, 255}, QStringLiteral("Static Pressure:"), Frame2);
    Text1 = box("Text1", {2160, 270, 1095, 285}, blank(), Frame2);
    label("Label11", {3360, 300, 975, 255}, QStringLiteral("P.S.I.G."), Frame2);
    label("Label2", {120, 630, 1935, 255}, QStringLiteral("Residual Pressure:"), Frame2);
    Text2 = box("Text2", {2160, 600, 1095, 285}, blank(), Frame2);
    label("Label12", {3360, 630, 975, 255}, QStringLiteral("P.S.I.G."), Frame2);
    label("Label3", {120, 960, 1935, 255}, QStringLiteral("Test Flow:"), Frame2);
    Text3[0] = box("Text3(0)", {2160, 930, 1095, 285}, blank(), Frame2);
    label("Label13", {3360, 960, 975, 255}, QStringLiteral("Gpm"), Frame2);

    Frame3 = frameBox("Frame3", {120, 3480, 4455, 1215}, QStringLiteral("Requirements"));
    label("Label4", {120, 300, 1935, 255}, QStringLiteral("Min. Press. Req'd."), Frame3);
    Text4 = box("Text4", {2160, 270, 1095, 285}, blank(), Frame3);
    label("Label14", {3360, 300, 975, 255}, QStringLiteral("P.S.I.G."), Frame3);
    Label10 = label("Label10", {1200, 600, 495, 255}, QStringLiteral("or"), Frame3);
    label("Label15", {120, 870, 1935, 255}, QStringLiteral("Min. Flow Req'd."), Frame3);
    Text12 = box("Text12", {2160, 840, 1095, 285}, blank(), Frame3);
    label("Label16", {3360, 870, 975, 255}, QStringLiteral("G.PM."), Frame3);

    Frame4 = frameBox("Frame4", {120, 4800, 4455, 975}, QStringLiteral("Results"));
    label("Label5", {120, 300, 1935, 255}, QStringLiteral("Flow at MIn. Press.:"), Frame4);
    Text5 = box("Text5", {2160, 270, 1095, 285}, blank(), Frame4);
    label("Label17", {3360, 300, 975, 255}, QStringLiteral("Gpm"), Frame4);
    label("Label18", {120, 630, 1935, 255}, QStringLiteral("Pressure at Min. Flow:"), Frame4);
    Text13 = box("Text13", {2160, 600, 1095, 285}, blank(), Frame4);
    label("Label19", {3360, 630, 975, 255}, QStringLiteral("P.S.I.G"), Frame4);

    Frame5 = frameBox("Frame5", {120, 5880, 4455, 1575}, QStringLiteral("Flow Calculator"));
    label("Label20", {120, 300, 1935, 255}, QStringLiteral("Pitot Pressure"), Frame5);
    Text9 = box("Text9", {2160, 270, 1095, 285}, blank(), Frame5);
    label("Label21", {3360, 300, 975, 255}, QStringLiteral("P.S.I.G."), Frame5);
    label("Label22", {120, 630, 1935, 255}, QStringLiteral("Butt Size"), Frame5);
    // Command1_Click reads the chosen text straight into OutletInputs::buttSize; the default 2-3/8
    // is the first entry.
    Combo1 = combo("Combo1", {2160, 600, 1095, 315},
                   {QStringLiteral("2-3/8"), QStringLiteral("2-1/2"), QStringLiteral("2-5/8"), QStringLiteral("4"),
                    QStringLiteral("4-1/2")},
                   QStringLiteral("2-3/8"), Frame5);
    label("Label23", {3360, 630, 975, 255}, QStringLiteral("Inches"), Frame5);
    label("Label24", {120, 960, 1935, 255}, QStringLiteral("Coefficent:"), Frame5);
    // The coefficient starts at 0.9 and, like the butt size, is not touched by Clear, so it
    // carries over between flow calculations.
    Text11 = box("Text11", {2160, 930, 1095, 285}, QStringLiteral("0.9"), Frame5);
    Command1 = button("Command1", {1200, 1260, 2055, 255}, QStringLiteral("Calculate Hydrant Flow"), Frame5);

    Frame6 = frameBox("Frame6", {120, 7560, 4455, 735}, QStringLiteral("Results"));
    label("Label25", {120, 300, 1935, 255}, QStringLiteral("Calculated Flow"), Frame6);
    Text10 = box("Text10", {2160, 270, 1095, 285}, blank(), Frame6);
    label("Label26", {3360, 300, 975, 255}, QStringLiteral("Gpm"), Frame6);

    // Image1 is a label with no text; no handler in this window writes to it.
    Image1 = label("Image1", {4800, 6600, 735, 735}, QString());

    // Command2 gets its help action when it is created. Command3, cmdPrint and cmdClose come from
    // their own helpers and are not connected in this window.
    Command2 = helpButton("Command2", {4680, 2040, 1095, 375}, helpPageAction("Hydranttext"));
    Command3 = calculatorButton("Command3", {4680, 2520, 1095, 375});
    cmdClear = button("cmdClear", {4680, 3000, 1095, 375}, QStringLiteral("Clear"));
    cmdPrint = printButton("cmdPrint", {4680, 3480, 1095, 375});
    cmdClose = closeAllButton("cmdClose", {4680, 3960, 1095, 375});
    Open = button("Open", {4680, 4440, 1095, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {4680, 4920, 1095, 375}, QStringLiteral("SaveAs"));
    cmdCalculate = calculateButton("cmdCalculate", {4680, 5520, 1095, 855}, QStringLiteral("Calculate"));

    // Only these five buttons are wired here. Calculate and Command1 work on separate boxes, so
    // either can be pressed without the other.
    onClick(cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(cmdClear, [this] { cmdClear_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

void frmFireflow::cmdCalculate_Click()
{
    using namespace FireFlow;
    HydrantTestInputs in;
    // Each pair binds a box to the member it fills. The returned sources record which box fed
    // which member, so tellUnreadable can relate the results' unreadable list back to the window.
    const InputSources sources = readInputs(in, {{Text1, &HydrantTestInputs::staticPsig},
                                                 {Text2, &HydrantTestInputs::residualPsig},
                                                 {Text3[0], &HydrantTestInputs::testFlowGpm},
                                                 {Text4, &HydrantTestInputs::minimumPsig},
                                                 {Text12, &HydrantTestInputs::minimumFlowGpm}});
    // The results are computed even when some inputs failed to read; the unreadable list travels
    // inside the result.
    const HydrantTestResults r = calculateHydrantTest(in);
    tellUnreadable(sources, r.unreadable);  // the press goes on: the two results are independent
    // Text5 receives the flow available at the minimum pressure and Text13 the pressure left at
    // the minimum flow.
    showResults(r, {{Text5, &HydrantTestResults::flowAtMinimumPressureGpm},
                    {Text13, &HydrantTestResults::pressureAtMinimumFlowPsig}});
}

void frmFireflow::Command1_Click()
{
    using namespace FireFlow;
    OutletInputs in;
    // Combo1 is read the same way as a text box, its current text going into buttSize.
    const InputSources sources = readInputs(in, {{Text9, &OutletInputs::pitotPsig},
                                                 {Combo1, &OutletInputs::buttSize},
                                                 {Text11, &OutletInputs::coefficient}});
    // Unlike in frmInRack, the return value of tellUnreadable is not checked here, so the flow is
    // written even after a report.
    const OutletResults r = calculateOutlet(in);
    tellUnreadable(sources, r.unreadable);  // the press goes on to write its result
    showResults(r, {{Text10, &OutletResults::flowGpm}});
}

void frmFireflow::cmdClear_Click()
{
    // Resets the nine test, requirement, result and pitot boxes to the shared single space.
    // Project information, butt size and coefficient are kept, so a new test can be run under the
    // same project. Each entry is cast so that the list's element type is QWidget*, matching the
    // loop variable.
    for (QWidget* b : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3[0]),
                       static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text9),
                       static_cast<QWidget*>(Text10), static_cast<QWidget*>(Text12), static_cast<QWidget*>(Text13)})
        setTextOf(b, blank());
}

FixedTextRecord frmFireflow::record()
{
    // Field order and widths define the file layout. The widths are 20, 20 and 60 for the project
    // fields plus eleven 8-wide fields, 188 characters in all, and the offsets in the comments are
    // the running sums. Residual pressure is stored before static pressure, the reverse of the
    // screen order, so reordering these lines would change which box an existing file fills.
    return FixedTextRecord{
        textField(20, Text6),     //  1   0  date
        textField(20, Text8),     //  2  20  project number
        textField(60, Text7),     //  3  40  project name
        textField(8, Text2),      //  4 100  residual pressure
        textField(8, Text1),      //  5 108  static pressure
        textField(8, Text3[0]),   //  6 116  test flow
        textField(8, Text4),      //  7 124  minimum pressure
        textField(8, Text12),     //  8 132  minimum flow
        textField(8, Text5),      //  9 140  flow at minimum pressure
        textField(8, Text13),     // 10 148  pressure at minimum flow
        textField(8, Text9),      // 11 156  pitot pressure
        textField(8, Combo1),     // 12 164  butt size
        textField(8, Text11),     // 13 172  coefficient
        textField(8, Text10),     // 14 180  calculated flow
    };
}

// open is given a callable that builds the record when it is needed, while saveAs takes a record
// built at the moment of the press. Both use store_, which was constructed with this window.
void frmFireflow::Open_Click() { store_.open([this] { return record(); }); }
void frmFireflow::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
