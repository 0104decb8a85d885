/*
 * Builds the thermal expansion tank window and handles its buttons. The constructor lays out the
 * title, project, input, result and pipe-volume frames at fixed coordinates and connects the
 * buttons. Calculate reads the seven inputs into expansion_tank::Inputs and runs
 * expansion_tank::calculate. It then reports the first unreadable box or the calculation's own
 * message and writes the two volumes. Open and Save As share record(), which sets the data file's
 * field order and widths. A left click on the pipes picture opens the Volume window.
 */
#include "hot_water_circulation/thermal.h"

#include <QMouseEvent>

#include "common/binding.h"
#include "common/help_form.h"
#include "common/window_registry.h"
#include "hot_water_circulation/expansion_tank.h"
#include "hot_water_circulation/help_texts.h"
#include "hot_water_circulation/pictures.h"
#include "water_sizing/Volume.h"

namespace zorva {

namespace {
// A single space, used to fill the project boxes and the boxes that Clear resets.
const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");

// Kept in a namespace-scope constant so the "Thertext" help page is registered when this file's
// statics initialise, before any help button asks for it.
const bool kThertextRegistered = registerHelpContent("Thertext", hot_water::thertextContent());

// Inclusive of both ends: steps(0, 100, 5) gives the 21 texts "0", "5", …, "100".
QStringList steps(int from, int to, int by)
{
    QStringList list;
    for (int v = from; v <= to; v += by) list << QString::number(v);
    return list;
}

// Each list entry is formatted from the table's own value, so the chosen text matches a
// temperature the expansion table holds.
QStringList temperatures(auto const& values)
{
    QStringList list;
    for (double v : values) list << QString::fromStdString(formatDouble(v));
    return list;
}

}  // namespace

thermal::thermal() : CalculatorWindow(kName)
{
    Frame4 = frameBox("Frame4", {0, 0, 4935, 600}, QString());
    // Only index 1 is created; Label9[0] stays null.
    Label9[1] = titleLabel("Label9(1)", {600, 120, 3855, 375}, QStringLiteral("Thermal Expansion Tank"), Frame4);

    Frame1 = frameBox("Frame1", {0, 600, 4935, 1560}, QStringLiteral("Project Information"));
    label("Label1", {120, 300, 1335, 255}, QStringLiteral("Date:"), Frame1);
    Text5 = box("Text5", {1560, 240, 1335, 285}, kBlank, Frame1);
    label("Label2", {120, 660, 1335, 255}, QStringLiteral("Project Name:"), Frame1);
    Text6 = box("Text6", {1560, 600, 3255, 285}, kBlank, Frame1);
    label("Label4", {120, 1020, 1335, 255}, QStringLiteral("Project Number:"), Frame1);
    Text7 = box("Text7", {1560, 960, 1095, 285}, kBlank, Frame1);
    label("Label5", {2760, 1020, 975, 255}, QStringLiteral("Tank Label:"), Frame1);
    Text8 = box("Text8", {3720, 960, 1095, 285}, kBlank, Frame1);

    Frame2 = frameBox("Frame2", {0, 2160, 4935, 3240}, QStringLiteral("Project Input"));
    struct InputRow {
        const char* caption;
        const char* unit;
        int top;
    };
    // Each row's caption and unit sit 60 below the row top, aligning them with the box placed at
    // that top.
    const InputRow rows[7] = {
        {"Tank Pre-charged Pressure", "P.S.I.G.", 300},  {"System Static Pressure", "P.S.I.G.", 720},
        {"Maximum System Pressure", "P.S.I.G.", 1140},   {"Cold Water Inlet Temperature", "Degrees", 1560},
        {"Hot Water Storage Temperature", "Degrees", 1980}, {"Volume of Storage Tanks ", "Gallons", 2400},
        {"Volume of Piping System", "Gallons", 2820},
    };
    for (int i = 0; i < 7; ++i) {
        // Caption labels get indexed names but are not kept; only the unit labels are stored in
        // Label7.
        const QByteArray captionName = "Label6(" + QByteArray::number(i) + ")";
        label(captionName.constData(), {120, rows[i].top + 60, 2535, 255}, QString::fromLatin1(rows[i].caption),
              Frame2);
        const QByteArray unitName = "Label7(" + QByteArray::number(i) + ")";
        Label7[i] = label(unitName.constData(), {3840, rows[i].top + 60, 975, 255}, QString::fromLatin1(rows[i].unit),
                          Frame2);
    }
    constexpr int kInputLeft = 2760, kInputWidth = 975;
    // Precharge offers 0–100 psig and static 0–120 psig, while maximum below offers 35–140, all in
    // steps of 5.
    Combo1[0] = combo("Combo1(0)", {kInputLeft, 300, kInputWidth, 315}, steps(0, 100, 5), QStringLiteral("55"), Frame2);
    Combo1[1] = combo("Combo1(1)", {kInputLeft, 720, kInputWidth, 315}, steps(0, 120, 5), QStringLiteral("55"), Frame2);
    // Drawn 15 high as a plain horizontal rule.
    Label3 = label("Label3", {120, 1080, 4695, 15}, QString(), Frame2);
    Label3->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Combo1[2] =
        combo("Combo1(2)", {kInputLeft, 1140, kInputWidth, 315}, steps(35, 140, 5), QStringLiteral("125"), Frame2);
    Combo4 = combo("Combo4", {kInputLeft, 1560, kInputWidth, 315}, temperatures(expansion_tank::kColdInletF),
                   QStringLiteral("40"), Frame2);
    // The hot list offers exactly the storage temperatures the expansion table holds.
    Combo5[0] = combo("Combo5(0)", {kInputLeft, 1980, kInputWidth, 315}, temperatures(expansion_tank::kHotStorageF),
                      QStringLiteral("120"), Frame2);
    // The storage and piping volumes start at 0, matching what Clear restores.
    Text3[0] = box("Text3(0)", {kInputLeft, 2400, kInputWidth, 285}, kZero, Frame2);
    Text4 = box("Text4", {kInputLeft, 2820, kInputWidth, 285}, kZero, Frame2);

    Frame3 = frameBox("Frame3", {0, 5400, 4935, 1080}, QStringLiteral("Results"));
    label("Label8", {120, 300, 2535, 255}, QStringLiteral("Minimum Tank Volume"), Frame3);
    Text1 = box("Text1", {2760, 240, 975, 285}, QString(), Frame3);
    label("Label10", {3840, 300, 975, 255}, QStringLiteral("Gallons"), Frame3);
    label("Label12", {120, 720, 2535, 255}, QStringLiteral("Minimum Acceptance Volume"), Frame3);
    Text2 = box("Text2", {2760, 660, 975, 285}, QString(), Frame3);
    label("Label11", {3840, 720, 975, 255}, QStringLiteral("Gallons"), Frame3);
    setBoxBackground(Text1, kLightGrey);
    setBoxBackground(Text2, kLightGrey);

    Frame5 = frameBox("Frame5", {0, 6480, 4935, 855}, QString());
    Label13 = label("Label13", {240, 360, 2295, 255}, QStringLiteral("Calculate Pipe Volume"), Frame5);
    Command1 = button("Command1", {2760, 240, 975, 495}, QString(), Frame5);
    // The picture lies over Command1, which has no handler; clicks on it reach Picture2_Click
    // through eventFilter.
    Picture2 = label("Picture2", {3000, 330, 495, 315}, QString(), Frame5);
    Picture2->setPixmap(hot_water::pipesPicture());
    Picture2->setScaledContents(true);
    Picture2->setCursor(Qt::PointingHandCursor);
    Picture2->installEventFilter(this);

    Command2 = helpButton("Command2", {5100, 120, 1215, 375}, helpPageAction("Thertext"));
    Command3 = calculatorButton("Command3", {5100, 600, 1215, 375});
    cmdClear = button("cmdClear", {5100, 1080, 1215, 375}, QStringLiteral("Clear"));
    cmdPrint = printButton("cmdPrint", {5100, 1560, 1215, 375});
    cmdClose = closeAllButton("cmdClose", {5100, 2040, 1215, 375});
    Open = button("Open", {5100, 2760, 1215, 375}, QStringLiteral("Open"));
    SaveAs = button("SaveAs", {5100, 3240, 1215, 375}, QStringLiteral("SaveAs"));
    cmdCalculate = calculateButton("cmdCalculate", {5100, 4080, 1215, 375}, QStringLiteral("Calculate"));
    Image1 = label("Image1", {5460, 4800, 480, 480}, QString());
    Image1->setPixmap(hot_water::tankPicture());
    Image1->setScaledContents(true);

    onClick(cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(cmdClear, [this] { cmdClear_Click(); });
    onClick(Open, [this] { Open_Click(); });
    onClick(SaveAs, [this] { SaveAs_Click(); });
}

bool thermal::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts, and returning true consumes it; every other event goes to
    // the base filter.
    if (watched == Picture2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Picture2_Click();
        return true;
    }
    return CalculatorWindow::eventFilter(watched, event);
}

void thermal::cmdCalculate_Click()
{
    using namespace expansion_tank;
    Inputs in;
    // Each box is paired with the field it fills, and the returned sources let tellUnreadable name
    // the box that failed.
    const InputSources sources = readInputs(in, {{Combo1[0], &Inputs::prechargePsig},
                                                 {Combo1[1], &Inputs::staticPsig},
                                                 {Combo1[2], &Inputs::maximumPsig},
                                                 {Combo4, &Inputs::coldF},
                                                 {Combo5[0], &Inputs::hotF},
                                                 {Text3[0], &Inputs::storageGallons},
                                                 {Text4, &Inputs::pipingGallons}});
    const Results r = calculate(in);
    // The calculation ends at a box without a number, or at its own message.
    tellUnreadable(sources, r.unreadable);
    if (r.message) message(QString::fromStdString(*r.message));
    // Each result field is written to its grey box.
    showResults(r, {{Text1, &Results::tankGallons}, {Text2, &Results::acceptanceGallons}});
}

void thermal::cmdClear_Click()
{
    // Storage and piping reset to 0, while results and tank label reset to a blank. Date, name,
    // number and the five lists keep their contents.
    setTextOf(Text3[0], kZero);
    setTextOf(Text4, kZero);
    for (QLineEdit* b : {Text1, Text2, Text8}) setTextOf(b, kBlank);
}

void thermal::Picture2_Click() { open<Volume>(); }

// ---------------------------------------------------------------- data file

FixedTextRecord thermal::record()
{
    // Widths total 20 + 40 + 20 + 9 x 8 + 20 = 172, the class's kRecordLength, across 13 fields.
    constexpr int kDateWidth = 20, kNameWidth = 40, kNumberWidth = 20, kValueWidth = 8, kLabelWidth = 20;
    FixedTextRecord r{textField(kDateWidth, Text5), textField(kNameWidth, Text6), textField(kNumberWidth, Text7)};
    // Record order: three pressures, cold, hot, storage, piping, then the two results.
    for (QWidget* c : std::initializer_list<QWidget*>{Combo1[0], Combo1[1], Combo1[2], Combo4, Combo5[0], Text3[0],
                                                      Text4, Text1, Text2})
        r.append(textField(kValueWidth, c));
    r.append(textField(kLabelWidth, Text8));
    return r;
}

// Open receives a callable that builds the record, not a record already built.
void thermal::Open_Click() { store_.open([this] { return record(); }); }

void thermal::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
