/*
 * Builds the scupper sizing window and carries one calculation from its boxes to its results. The
 * constructor lays out the project, input, result and button groups. Calculate reads rainfall,
 * roof area, the chosen height and width and the desired count into storm::scupper Inputs and
 * passes them to calculate. It then either shows a message or writes the results into read-only
 * boxes. Open and SaveAs both take their field layout from record(), whose field order and widths
 * are the data file's layout.
 */
#include "storm/FrmScupper.h"

#include "common/binding.h"
#include "common/numbers.h"
#include "storm/pictures.h"
#include "storm/scupper_capacity.h"
#include "storm/storm_window_support.h"

namespace zorva {

namespace {

// The buttons share this left edge, just right of the 6375-twip frames, and differ only in their
// top.
constexpr int kButtonLeftTw = 6600;
// Each button is 975 by 375 twips; the tops used below step by 480, so the buttons stack evenly,
// with Calculate set apart at 4200.
Twips standardButton(int top) { return {kButtonLeftTw, top, 975, 375}; }

// The heights or widths of the capacity table, inches, as the lists show them.
template <std::size_t N>
QStringList sizeList(const std::array<double, N>& inches)
{
    // One item per table entry, in the array's order, written with formatDouble so the list shows
    // the same text as the other numbers in the program.
    QStringList items;
    for (double in : inches) items << QString::fromStdString(formatDouble(in));
    return items;
}

}  // namespace

FrmScupper::FrmScupper() : CalculatorWindow(kName)
{
    // Title strip.
    Frame4 = frameBox("Frame4", {0, 0, 6375, 615}, QString());
    // Label9 has two slots and only slot 1 is filled; slot 0 stays null from the value-initialised
    // array.
    Label9[1] = titleLabel("Label9(1)", {1920, 120, 3135, 375}, QStringLiteral("Scupper Sizing Program"), Frame4);

    // Project information.
    Frame3 = frameBox("Frame3", {0, 480, 6375, 1695}, QStringLiteral("Project Information"));
    Label11 = label("Label11", {480, 480, 855, 255}, QStringLiteral("Date:"), Frame3);
    // Text3 holds a single box, used as Text3[0] throughout.
    Text3[0] = box("Text3(0)", {1800, 480, 1335, 285}, QStringLiteral(" "), Frame3);
    Label12 = label("Label12", {480, 840, 1215, 255}, QStringLiteral("Project Name:"), Frame3);
    Text4 = box("Text4", {1800, 840, 4095, 285}, QStringLiteral(" "), Frame3);
    Label13 = label("Label13", {480, 1200, 1215, 255}, QStringLiteral("Project Number:"), Frame3);
    Text10 = box("Text10", {1800, 1200, 1335, 285}, QStringLiteral(" "), Frame3);
    Label17 = label("Label17", {3600, 1320, 615, 255}, QStringLiteral("Roof ID:"), Frame3);
    Text5 = box("Text5", {4320, 1320, 1575, 285}, QStringLiteral(" "), Frame3);

    // Input.
    Frame1 = frameBox("Frame1", {0, 2040, 6375, 1815}, QStringLiteral("Input"));
    Label1 = label("Label1", {360, 240, 1335, 255}, QStringLiteral("Rainfall Intensity:"), Frame1);
    Text1 = box("Text1", {1800, 240, 855, 285}, QString(), Frame1);
    Label14 = label("Label14", {2880, 240, 1095, 255}, QStringLiteral("Inches/Hour"), Frame1);
    Label2 = label("Label2", {360, 600, 1455, 255}, QStringLiteral("Roof Area Served:"), Frame1);
    Text2 = box("Text2", {1800, 600, 855, 285}, QString(), Frame1);
    Label15 = label("Label15", {2880, 600, 975, 255}, QStringLiteral("Square Feet"), Frame1);
    Label3 = label("Label3", {360, 960, 1815, 255}, QStringLiteral("Height of Scupper:"), Frame1);
    // The height and width lists come straight from the storm capacity tables, so adding a size
    // there adds it here.
    Combo1 = combo("Combo1", {1800, 960, 855, 315}, sizeList(storm::kScupperHeightsIn), QString(), Frame1);
    Label16 = label("Label16", {2880, 960, 615, 255}, QStringLiteral("Inch(es)"), Frame1);
    Label4 = label("Label4", {360, 1320, 1455, 255}, QStringLiteral("Width of Scupper:"), Frame1);
    Combo2 = combo("Combo2", {1800, 1320, 855, 315}, sizeList(storm::kScupperWidthsIn), QString(), Frame1);
    Label18 = label("Label18", {2880, 1320, 735, 255}, QStringLiteral("Inch(es)"), Frame1);
    Label20 = label("Label20", {3960, 1080, 2295, 615},
                    QStringLiteral("Note: Program based on the 1994 Standard Plumbing Code. Figure A101.2, Appendix A"),
                    Frame1);
    setCaptionColour(Label20, storm::kBlue);

    // Results.
    Frame2 = frameBox("Frame2", {0, 3720, 6375, 1695}, QStringLiteral("Results"));
    Label5 = label("Label5", {360, 360, 2295, 255}, QStringLiteral("Minimum Scuppers Required:"), Frame2);
    Text6 = box("Text6", {2640, 360, 735, 285}, QString(), Frame2);
    Label8 = label("Label8", {3480, 360, 255, 255}, QStringLiteral("@"), Frame2);
    Text8 = box("Text8", {3720, 360, 735, 285}, QString(), Frame2);
    Label10 = label("Label10", {4560, 360, 975, 255}, QStringLiteral("Sq. Ft. Each"), Frame2);
    Label6 = label("Label6", {360, 720, 2295, 255}, QStringLiteral("Number of Scuppers Desired:"), Frame2);
    Text7 = box("Text7", {2640, 720, 735, 285}, QString(), Frame2);
    Label7 = label("Label7", {360, 1080, 2055, 495}, QStringLiteral("Area Served w/ Desired No. of Scuppers:"), Frame2);
    Text9 = box("Text9", {2640, 1080, 735, 285}, QString(), Frame2);
    Label19 = label("Label19", {3480, 1080, 1215, 255}, QStringLiteral("Sq.Feet Each"), Frame2);
    // Only the three computed boxes are made read-only; Text7 sits in the Results frame but is an
    // input, read into Inputs::desired.
    for (QLineEdit* b : {Text6, Text8, Text9}) {
        b->setReadOnly(true);
        storm::makeResultBox(b, false);
    }

    // Buttons.
    CmdClear = button("CmdClear", standardButton(120), QStringLiteral("Clear"));
    CmdPrint = printButton("CmdPrint", standardButton(600));
    CmdCloseAll = closeAllButton("CmdCloseAll", standardButton(1080));
    CmdOpen = button("CmdOpen", standardButton(1560), QStringLiteral("Open"));
    CmdSaveAs = button("CmdSaveAs", standardButton(2040), QStringLiteral("SaveAs"));
    Command1 = calculatorButton("Command1", standardButton(2520));
    cmdCalculate = calculateButton("cmdCalculate", standardButton(4200), QStringLiteral("Calculate"));

    Image1 = label("Image1", {6840, 4800, 540, 540}, QString());
    storm::showPicture(Image1, storm::scupperPicture(), false);

    // Print, Close All and Calculator get no click handler in this file; only these four are wired
    // here.
    onClick(cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(CmdClear, [this] { CmdClear_Click(); });
    onClick(CmdOpen, [this] { CmdOpen_Click(); });
    onClick(CmdSaveAs, [this] { CmdSaveAs_Click(); });

    // The chain runs through project and input fields only; Text7, the desired count, is left out
    // of it.
    storm::setTabChain({Text3[0], Text4, Text10, Text5, Text1, Text2, Combo1, Combo2});
    Text3[0]->setFocus();
}

// ---------------------------------------------------------------- Calculate

void FrmScupper::cmdCalculate_Click()
{
    using namespace storm::scupper;
    Inputs in;
    // readInputs pairs each widget with the Inputs member it fills and returns the sources later
    // used to name any box that could not be read.
    const InputSources sources = readInputs(in, {{Text1, &Inputs::rainfallInPerHour},
                                                 {Text2, &Inputs::roofAreaSqFt},
                                                 {Combo1, &Inputs::heightIn},
                                                 {Combo2, &Inputs::widthIn},
                                                 {Text7, &Inputs::desired}});
    const Results r = calculate(in);
    // A size not in the lists stops the press before unreadable inputs are reported or any result
    // is written, so the previous results stay on screen.
    if (r.sizeNotInLists) {
        message(QString::fromLatin1(kSizeListMessage));
        return;
    }
    tellUnreadable(sources, r.unreadable);
    // Each Results member goes to its box: the required count to Text6, the area each then serves
    // to Text8, and the area each desired scupper serves to Text9.
    showResults(r, {{Text6, &Results::required}, {Text8, &Results::areaEachRequired}, {Text9, &Results::areaEachDesired}});
}

// ---------------------------------------------------------------- Clear and data file

void FrmScupper::CmdClear_Click()
{
    // Boxes are set to a single space, not emptied; date, project name and project number are
    // kept, while the roof ID is cleared with the inputs and results.
    for (QWidget* c : std::initializer_list<QWidget*>{Text1, Text2, Combo1, Combo2, Text5, Text6, Text7, Text8, Text9})
        setTextOf(c, QStringLiteral(" "));
}

FixedTextRecord FrmScupper::record()
{
    // Widths add up to 20 + 40 + 20 + 20 + 8 x 8 = 164 bytes, matching kRecordLength; each offset
    // is the running sum of the widths before it. Reordering or resizing a field shifts every
    // later field and breaks files already saved.
    return FixedTextRecord{
        //                          no.  offset
        textField(20, Text3[0]),  //  1     0  date
        textField(40, Text4),     //  2    20  project name
        textField(20, Text10),    //  3    60  project number
        textField(20, Text5),     //  4    80  roof ID
        textField(8, Text1),      //  5   100  rainfall intensity, in/h
        textField(8, Text2),      //  6   108  roof area served, sq ft
        textField(8, Combo1),     //  7   116  height of scupper, in
        textField(8, Combo2),     //  8   124  width of scupper, in
        textField(8, Text6),      //  9   132  minimum scuppers required
        textField(8, Text8),      // 10   140  area each
        textField(8, Text7),      // 11   148  number of scuppers desired
        textField(8, Text9),      // 12   156  area each desired
    };
}

// A fresh record is built for each press, so it always points at the window's current widgets.
void FrmScupper::CmdOpen_Click() { store_.open(record()); }

void FrmScupper::CmdSaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
