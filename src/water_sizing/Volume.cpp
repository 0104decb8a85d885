/*
 * Builds the piping volume window's three calculators and wires their buttons. The volume part
 * reads the ten length boxes in table order and shows gallons in Label2. "Place Result" copies
 * Label2's text into Text4, where the flowtime part uses it with the flow in Text5 to give the
 * purge time in seconds and in minutes. The branch part turns an allowable purge time, a flow and
 * an inside diameter from Combo1 into a branch length. Each Calculate handler reads its boxes
 * while recording which widget fed each input, runs the pipe_volume calculation, reports
 * unreadable inputs against those widgets, then shows the results.
 */
#include "water_sizing/Volume.h"

#include <QKeyEvent>

#include "common/binding.h"
#include "water_sizing/pipe_volume_tables.h"

namespace zorva {

namespace {
// Empty boxes and the cleared gallons label hold this single space rather than an empty string.
const QString kBlank = QStringLiteral(" ");

// The length rows of the input frame: box name, size label, label left, row top.
struct LengthRow {
    const char* box;
    const char* sizeLabel;
    // The wider captions (1-1/4", 1-1/2", 2-1/2") start at 120 twips instead of 240.
    int labelLeftTw;
    // Rows step 360 twips down from 720; each row's labels sit 60 twips lower than its box.
    int topTw;
};
// Row i feeds lengthsFt[i], so the order here must match the volume factor table and
// lengthBoxes().
constexpr std::array<LengthRow, 10> kLengthRows = {{
    {"txtA", "1/2\"", 240, 720},
    {"txtB", "3/4\"", 240, 1080},
    {"txtC", "1\"", 240, 1440},
    {"txtD", "1-1/4\"", 120, 1800},
    {"txtE", "1-1/2\"", 120, 2160},
    {"txtF", "2\"", 240, 2520},
    {"txtG", "2-1/2\"", 120, 2880},
    {"txtH(0)", "3\"", 240, 3240},
    {"txtI(1)", "4\"", 240, 3600},
    {"Text1", "6\"", 240, 3960},
}};
// Every length box shares this left edge in Frame1, and every "Feet" label shares the next one.
constexpr int kLengthBoxLeftTw = 720;
constexpr int kFeetLabelLeftTw = 1680;
}  // namespace

Volume::Volume() : CalculatorWindow(kName)
{
    Frame5 = frameBox("Frame5", {0, 0, 6615, 735}, QString());
    Label9_1 =
        titleLabel("Label9(1)", {840, 120, 4815, 375}, QStringLiteral("Pipe Volume/Purge Time Calculator"), Frame5);

    // Input: one row per size; the length boxes come first in the tab order.
    Frame1 = frameBox("Frame1", {0, 600, 3015, 4890}, QStringLiteral("Input"));
    // The boxes are gathered by index first so the ten named members below can be taken from the
    // table in order.
    std::array<QLineEdit*, 10> boxes{};
    for (std::size_t i = 0; i < kLengthRows.size(); ++i) {
        const LengthRow& row = kLengthRows[i];
        // Each length starts as "0", so an untouched size adds nothing to the volume.
        boxes[i] = box(row.box, {kLengthBoxLeftTw, row.topTw, 852, 315}, QStringLiteral("0"), Frame1);
        boxes[i]->setAlignment(Qt::AlignCenter);
    }
    // These assignments and lengthBoxes() must list the boxes in the same order; reordering one
    // without the other pairs a length with the wrong size.
    txtA = boxes[0];
    txtB = boxes[1];
    txtC = boxes[2];
    txtD = boxes[3];
    txtE = boxes[4];
    txtF = boxes[5];
    txtG = boxes[6];
    txtH_0 = boxes[7];
    txtI_1 = boxes[8];
    Text1 = boxes[9];
    for (std::size_t i = 0; i < kLengthRows.size(); ++i) {
        const LengthRow& row = kLengthRows[i];
        // The label names carry the row index, so row 3 gives "lblSize(3)" and "lblFeet(3)", both
        // placed at top 1800 + 60 = 1860.
        const QByteArray sizeName = "lblSize(" + QByteArray::number(static_cast<int>(i)) + ")";
        const QByteArray feetName = "lblFeet(" + QByteArray::number(static_cast<int>(i)) + ")";
        label(sizeName.constData(), {row.labelLeftTw, row.topTw + 60, 555, 255}, QString::fromLatin1(row.sizeLabel),
              Frame1);
        label(feetName.constData(), {kFeetLabelLeftTw, row.topTw + 60, 495, 255}, QStringLiteral("Feet"), Frame1);
    }
    // The note is a plain text editor shaped to read like a label: no frame, no margin, no
    // wrapping and no scroll bars.
    Text3 = new QPlainTextEdit(Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(twipsRect(360, 4320, 2295, 495));
    Text3->setFrameShape(QFrame::NoFrame);
    Text3->document()->setDocumentMargin(0);
    Text3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text3->setPlainText(QStringLiteral("Note: Volume based on type L \ncopper tube and fittings.\n"));
    Text3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    // Click focus alone keeps the note out of the Tab chain, and Tab pressed inside it moves the
    // focus on instead of typing a tab.
    Text3->setFocusPolicy(Qt::ClickFocus);
    Text3->setTabChangesFocus(true);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter lets eventFilter turn Enter in the note into a press of the default button.
    Text3->installEventFilter(this);
    Text3->show();

    // Results.
    Frame2 = frameBox("Frame2", {0, 5400, 3015, 2580}, QStringLiteral("Results"));
    // The gallons result, boxed and centred, blank until the first calculation.
    Label2 = label("Label2", {960, 240, 795, 345}, QString(), Frame2);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(false);
    label("lblGallons", {1800, 360, 735, 255}, QStringLiteral("Gallons"), Frame2);
    Command10 = calculatorButton("Command10", {720, 1680, 1215, 375}, QStringLiteral("Calculator"), Frame2);
    Command9 = button("Command9", {240, 2160, 2415, 375}, QStringLiteral("Place Result in Flowtime Calc."), Frame2);
    // Calculate and Clear for the volume are placed on the window itself, below the Results frame,
    // not inside it.
    Command1_1 = calculateButton("Command1(1)", {720, 6120, 1215, 375}, QStringLiteral("Calculate"));
    Command2 = button("Command2", {720, 6600, 1215, 372}, QStringLiteral("Clear"));

    // Flowtime calculator.
    Frame3 = frameBox("Frame3", {3000, 600, 3615, 3135}, QStringLiteral("Flowtime Calculator"));
    label("lblVolume", {240, 600, 1425, 375}, QStringLiteral("Volume in Pipe to Fixture:"), Frame3);
    Text4 = box("Text4", {1680, 600, 615, 285}, kBlank, Frame3);
    label("lblGallons2", {2400, 600, 1095, 255}, QStringLiteral("Gallons"), Frame3);
    label("lblFlow", {240, 1080, 1425, 375}, QStringLiteral("Fixture H.W. flow:"), Frame3);
    Text5 = box("Text5", {1680, 1080, 615, 285}, kBlank, Frame3);
    label("lblGpm", {2400, 1080, 1095, 255}, QStringLiteral("Gals./minute"), Frame3);
    label("lblPurge", {240, 1680, 1425, 255}, QStringLiteral("Purge Time:"), Frame3);
    // Purge seconds and minutes are results only: they are read-only and greyed, with different
    // greys.
    Text6 = box("Text6", {1680, 1680, 615, 285}, kBlank, Frame3);
    Text6->setReadOnly(true);
    setBoxBackground(Text6, kLightGrey);
    label("lblSeconds", {2400, 1680, 1095, 255}, QStringLiteral("Seconds"), Frame3);
    label("lblOr", {1320, 2040, 255, 255}, QStringLiteral("or"), Frame3);
    Text11 = box("Text11", {1680, 2040, 615, 285}, kBlank, Frame3);
    Text11->setReadOnly(true);
    setBoxBackground(Text11, kInactiveBorderGrey);
    label("lblMinutes", {2400, 2040, 1095, 255}, QStringLiteral("Minutes"), Frame3);
    Command4 = calculateButton("Command4", {240, 2400, 1215, 375}, QStringLiteral("Calculate"), Frame3);
    Command5 = button("Command5", {2160, 2400, 1095, 375}, QStringLiteral("Clear"), Frame3);

    // Max. branch length calculator.
    Frame4 = frameBox("Frame4", {3000, 3600, 3615, 3735}, QStringLiteral("Max. Branch Length Calculator"));
    label("lblAllowable", {240, 600, 1185, 375}, QStringLiteral("Max. Allowable Purge Time"), Frame4);
    Text7 = box("Text7", {1440, 600, 735, 285}, kBlank, Frame4);
    Text7->setAlignment(Qt::AlignCenter);
    label("lblSeconds2", {2400, 600, 1095, 255}, QStringLiteral("Seconds"), Frame4);
    label("lblFlow2", {240, 1080, 1185, 375}, QStringLiteral("Fixture H.W. Flow:"), Frame4);
    Text8 = box("Text8", {1440, 1080, 735, 285}, kBlank, Frame4);
    Text8->setAlignment(Qt::AlignCenter);
    label("lblGpm2", {2400, 1080, 1095, 255}, QStringLiteral("Gals./minute"), Frame4);
    label("lblDiameter", {240, 1560, 1185, 615}, QStringLiteral("Actual Inside PIpe Diameter:"), Frame4);
    // The inside diameters offered are the listed strings, and the box starts blank;
    // Command6_Click reads whatever text it holds as the diameter.
    Combo1 = combo("Combo1", {1440, 1560, 735, 315},
                   {QStringLiteral(".545"), QStringLiteral(".785"), QStringLiteral("1.025"), QStringLiteral("1.265"),
                    QStringLiteral("1.505"), QStringLiteral("1.985"), QStringLiteral("2.465")},
                   kBlank, Frame4);
    label("lblInches", {2400, 1560, 1095, 255}, QStringLiteral("Inches"), Frame4);
    label("lblBranch", {240, 2280, 1185, 495}, QStringLiteral("Max. Branch Length:"), Frame4);
    Text9 = box("Text9", {1440, 2400, 735, 285}, kBlank, Frame4);
    Text9->setReadOnly(true);
    Text9->setAlignment(Qt::AlignCenter);
    setBoxBackground(Text9, kLightGrey);
    label("lblFeet", {2400, 2400, 1095, 255}, QStringLiteral("Feet"), Frame4);
    Command6 = calculateButton("Command6", {120, 3240, 1215, 375}, QStringLiteral("Calculate"), Frame4);
    Command7 = button("Command7", {2040, 3240, 1095, 375}, QStringLiteral("Clear"), Frame4);

    Command8 = printButton("Command8", {3480, 7440, 975, 375});
    Command3_0 = closeAllButton("Command3(0)", {4800, 7440, 975, 375});
    Picture = label("Picture", {6000, 7440, 540, 540}, QString());

    // Enter in any box presses the volume "Calculate", whichever "Calculate"
    // was built last.
    setDefaultButton(Command1_1);

    // Each button calls its handler; Command10 and the print, close and picture controls get no
    // handler here.
    onClick(Command1_1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command9, [this] { Command9_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { Command7_Click(); });

    // The focus starts on the first length box, the 1/2" row.
    txtA->setFocus();
}

std::array<QLineEdit*, 10> Volume::lengthBoxes() const
{
    // Same order as kLengthRows, which is the order of the volume factor table.
    return {txtA, txtB, txtC, txtD, txtE, txtF, txtG, txtH_0, txtI_1, Text1};
}

// Volume calculation: the result stays as it was when a length box holds no number.
void Volume::Command1_Click()
{
    using namespace pipe_volume;
    VolumeInputs in;
    InputSources sources;
    const auto boxes = lengthBoxes();
    // Box i fills lengthsFt[i] and is recorded as that input's source, so an unreadable length is
    // reported against its own box.
    for (std::size_t i = 0; i < boxes.size(); ++i) readInput(in.lengthsFt[i], boxes[i], sources);
    const VolumeResults r = calculateVolume(in);
    tellUnreadable(sources, r.unreadable);
    showResults(r, {{Label2, &VolumeResults::gallons}});
}

void Volume::Command2_Click()
{
    // Lengths go back to "0", their starting text, and the gallons label goes back to the blank
    // space.
    for (QLineEdit* b : lengthBoxes()) setTextOf(b, QStringLiteral("0"));
    setTextOf(Label2, kBlank);
}

// The label's text is copied as shown, so a blank result becomes a blank volume box rather than a
// number.
void Volume::Command9_Click() { setTextOf(Text4, textOf(Label2)); }

// Purge time: both results or neither.
void Volume::Command4_Click()
{
    using namespace pipe_volume;
    PurgeInputs in;
    // Each widget is paired with the input member it fills; the returned sources let
    // tellUnreadable name the box behind a bad value.
    const InputSources sources = readInputs(in, {{Text4, &PurgeInputs::volumeGal}, {Text5, &PurgeInputs::flowGpm}});
    const PurgeResults r = calculatePurgeTime(in);
    tellUnreadable(sources, r.unreadable);
    showResults(r, {{Text6, &PurgeResults::seconds}, {Text11, &PurgeResults::minutes}});
}

void Volume::Command5_Click()
{
    // Clears the flowtime inputs and both of its results together.
    for (QLineEdit* b : {Text4, Text5, Text6, Text11}) setTextOf(b, kBlank);
}

// Maximum branch length.
void Volume::Command6_Click()
{
    using namespace pipe_volume;
    BranchInputs in;
    // Combo1's current text, chosen or typed, is read as the inside diameter in inches.
    const InputSources sources = readInputs(in, {{Text7, &BranchInputs::purgeSeconds},
                                                 {Text8, &BranchInputs::flowGpm},
                                                 {Combo1, &BranchInputs::insideDiameterIn}});
    const BranchResults r = calculateBranchLength(in);
    tellUnreadable(sources, r.unreadable);
    showResults(r, {{Text9, &BranchResults::lengthFt}});
}

void Volume::Command7_Click()
{
    for (QLineEdit* b : {Text7, Text8, Text9}) setTextOf(b, kBlank);
    // The combo is emptied along with the boxes, leaving no diameter selected.
    setTextOf(Combo1, kBlank);
}

// The note is a multi-line box: Enter in it presses the default button too
// rather than adding a line.
bool Volume::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the note are intercepted; every other widget and event goes to the base
    // filter.
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The default button is clicked only when one exists and is enabled.
            if (defaultButton() && defaultButton()->isEnabled()) defaultButton()->click();
            // The key is consumed even when nothing is clicked, so Enter never adds a line to the
            // note.
            return true;
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

}  // namespace zorva
