/*
 * Builds the grease trap window: a seating box, four option groups and a result box with Calculate
 * and Clear buttons. Each option's object name and caption come from the matching row of a
 * GreaseTrapFactors table. Calculate puts the seat text and each group's chosen table row into
 * grease_trap::Inputs, runs calculate and writes the tank gallons unless the seat text is
 * unreadable. Clear empties only the result box.
 */
#include "sanitary/frmGreasetrap.h"

#include "common/binding.h"
#include "sanitary/grease_trap.h"

namespace zorva {

namespace {

// The row of the first chosen option of a group, the options given in the
// order of the group's factor table; nothing when none is chosen.
std::optional<std::size_t> chosenRow(std::initializer_list<const QRadioButton*> group)
{
    // The position within the list is the factor table's row index, so callers must pass each
    // group's options in table order.
    std::size_t row = 0;
    for (const QRadioButton* option : group) {
        // If more than one option in the list were checked, the earliest one wins.
        if (option->isChecked()) return row;
        ++row;
    }
    // Every option is created unchecked, so until the engineer picks one, each group yields
    // nothing here.
    return std::nullopt;
}

}  // namespace

frmGreasetrap::frmGreasetrap() : CalculatorWindow(kName)
{
    namespace F = GreaseTrapFactors;
    // Captions are read from the factor tables as Latin-1 text.
    auto caption = [](const GreaseTrapFactor& row) { return QString::fromLatin1(row.caption); };

    FrameSelectorPanel = frameBox("FrameSelectorPanel", {0, 0, 9855, 6015}, QStringLiteral("Selector Panel"));
    QWidget* panel = FrameSelectorPanel;
    LabelSeating = label("LabelSeating", {120, 480, 3495, 375},
                         QStringLiteral("Total Seating Capacity or Number of Persons:"), panel);
    txtSeating = box("txtSeating", {3480, 480, 1095, 285}, QString(), panel);

    FrameTypeFacility = frameBox("FrameTypeFacility", {120, 960, 2535, 1695}, QStringLiteral("Type Facility"), panel);
    // The widget's object name and caption both come from row 0 of the same table. Widget and
    // factor row therefore stay paired by index, which chosenRow relies on.
    OptFastFood = option(F::kTypeFacility[0].option, {240, 240, 1575, 375}, caption(F::kTypeFacility[0]), false,
                         FrameTypeFacility);
    OptResturant = option(F::kTypeFacility[1].option, {240, 600, 1215, 375}, caption(F::kTypeFacility[1]), false,
                          FrameTypeFacility);
    OptCasualDining = option(F::kTypeFacility[2].option, {240, 960, 2055, 255}, caption(F::kTypeFacility[2]),
                             false, FrameTypeFacility);
    OptCafeteria = option(F::kTypeFacility[3].option, {240, 1320, 2175, 255}, caption(F::kTypeFacility[3]), false,
                          FrameTypeFacility);

    FrameWasteFlowRate =
        frameBox("FrameWasteFlowRate", {2880, 960, 2655, 1695}, QStringLiteral("Waste Flow Rate"), panel);
    OptWithDish = option(F::kWasteFlowRate[0].option, {240, 240, 1575, 375}, caption(F::kWasteFlowRate[0]), false,
                         FrameWasteFlowRate);
    OptNoDish = option(F::kWasteFlowRate[1].option, {240, 600, 2175, 375}, caption(F::kWasteFlowRate[1]), false,
                       FrameWasteFlowRate);
    OptSingleSerKItchen = option(F::kWasteFlowRate[2].option, {240, 960, 2055, 255}, caption(F::kWasteFlowRate[2]),
                                 false, FrameWasteFlowRate);
    OptDisposOnly = option(F::kWasteFlowRate[3].option, {240, 1320, 2295, 255}, caption(F::kWasteFlowRate[3]),
                           false, FrameWasteFlowRate);

    FrameRetentionTime =
        frameBox("FrameRetentionTime", {5760, 960, 3975, 1695}, QStringLiteral("Retention Time"), panel);
    OptComKItWaste = option(F::kRetentionTime[0].option, {120, 360, 3375, 375}, caption(F::kRetentionTime[0]),
                            false, FrameRetentionTime);
    OptSingServ = option(F::kRetentionTime[1].option, {120, 720, 3375, 375}, caption(F::kRetentionTime[1]), false,
                         FrameRetentionTime);

    FrameStorage = frameBox("FrameStorage", {120, 2760, 4575, 2895}, QStringLiteral("Storage "), panel);
    LabelKitchen = label("LabelKitchen", {120, 360, 3375, 255}, QStringLiteral("Fully Equipped Commercial Kitchen"),
                         FrameStorage);
    LabelHours = label("LabelHours", {600, 600, 2415, 375}, QStringLiteral("Hours of Operation"), FrameStorage);
    Opt8Hours =
        option(F::kStorage[0].option, {840, 840, 3255, 375}, caption(F::kStorage[0]), false, FrameStorage);
    OPt12Hours =
        option(F::kStorage[1].option, {840, 1200, 3015, 255}, caption(F::kStorage[1]), false, FrameStorage);
    OPt16Hours =
        option(F::kStorage[2].option, {840, 1560, 2655, 255}, caption(F::kStorage[2]), false, FrameStorage);
    Opt24Hours =
        option(F::kStorage[3].option, {840, 1920, 1815, 255}, caption(F::kStorage[3]), false, FrameStorage);
    // This option sits at the frame's left edge, apart from the hours options, yet it is still row
    // 4 of the storage table and the fifth entry of its chosenRow list.
    OptSingServKitchen2 =
        option(F::kStorage[4].option, {120, 2280, 3015, 255}, caption(F::kStorage[4]), false, FrameStorage);

    FrameResults = frameBox("FrameResults", {5520, 2880, 4215, 1335}, QStringLiteral("Results"), panel);
    LabelMinimumTankSize =
        label("LabelMinimumTankSize", {360, 360, 1935, 375}, QStringLiteral("Minimum Tank Size:"), FrameResults);
    TxtResult = box("TxtResult", {1080, 720, 1455, 285}, QString(), FrameResults);
    LabelGallons = label("LabelGallons", {2760, 720, 1095, 255}, QStringLiteral("Gallons"), FrameResults);

    // Plain buttons: this window has no default button, Enter presses nothing.
    Command1 = button("Command1", {7800, 4440, 1935, 495}, QStringLiteral("Calculate Tank Size"), panel);
    Command2 = button("Command2", {7800, 5040, 1935, 495}, QStringLiteral("Clear"), panel);
    // Each button press runs its handler on this window.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });

    // The seat box takes the focus first; then the options group by group,
    // "Calculate Tank Size", the result box and "Clear".
    QWidget* order[] = {txtSeating,     OptFastFood,    OptResturant,        OptCasualDining,   OptCafeteria,
                        OptWithDish,    OptNoDish,      OptSingleSerKItchen, OptDisposOnly,     OptComKItWaste,
                        OptSingServ,    Opt8Hours,      OPt12Hours,          OPt16Hours,        Opt24Hours,
                        OptSingServKitchen2, Command1,  TxtResult,           Command2};
    // Strong focus lets every listed widget take focus by both Tab and click, so the tab chain
    // below reaches all of them.
    for (QWidget* w : order) w->setFocusPolicy(Qt::StrongFocus);
    // Links each widget to the next one in the list, from the seat box through to Clear.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // Puts the cursor in the seating box first.
    txtSeating->setFocus();
}

// Calculate Tank Size: a seat box with no number is named and ends the press
// with the size as it was; a group without a choice leaves the size empty,
// since no tank size follows from a missing factor; an overflow leaves the
// size as it was.
void frmGreasetrap::Command1_Click()
{
    using namespace grease_trap;
    Inputs in;
    // Binds the seat box text to Inputs::seats and keeps the source, so an unreadable entry can be
    // named in its message.
    const InputSources sources = readInputs(in, {{txtSeating, &Inputs::seats}});
    in.typeFacility = chosenRow({OptFastFood, OptResturant, OptCasualDining, OptCafeteria});
    in.wasteFlowRate = chosenRow({OptWithDish, OptNoDish, OptSingleSerKItchen, OptDisposOnly});
    in.retentionTime = chosenRow({OptComKItWaste, OptSingServ});
    in.storage = chosenRow({Opt8Hours, OPt12Hours, OPt16Hours, Opt24Hours, OptSingServKitchen2});
    const Results r = calculate(in);
    // When the seats are unreadable, the message has been shown and the result box is left
    // untouched.
    if (tellUnreadable(sources, r.unreadable)) return;
    // Writes tankGallons into the result box; an empty or kept result follows the rules stated
    // above the method.
    showResults(r, {{TxtResult, &Results::tankGallons}});
}

// Clear empties only the result box; the seating text and every option choice stay as they were.
void frmGreasetrap::Command2_Click() { setTextOf(TxtResult, QString()); }

}  // namespace zorva
