// The building hot water loads window's exchanges with other windows: the
// Hunter's curve and kitchen windows it opens, and what the fixture counts,
// kitchen and Hunter's curve windows send into it.
#include <utility>

#include "common/window_registry.h"
#include "heating_loads/frmHunters.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"

namespace zorva {

// Opens the Hunter's curve window, hands it the total hot water fixture units exactly as Text33
// shows them, and raises it; the design flow it works out comes back through takeDesignFlow.
void frmheater::Command6_Click()
{
    auto* hunters = push<frmHunters>();
    hunters->takeFixtureUnits(textOf(Text33));
    bringToFront(hunters);
}

// Only opens the kitchen window; nothing from this window is copied into it.
void frmheater::Command1_Click() { open<frmkitchen2>(); }

void frmheater::takeFixtureCounts(const FixtureCounts& c)
{
    // User rows alternate between arrays: rows 1 and 3 use Text13 and Text11, rows 2 and 4 use
    // Text14 and Text12, at index 1 for the upper pair and 2 for the lower.
    const std::pair<QLineEdit*, const QString*> copies[] = {
        {Text1, &c.privateLavs},
        {Text2[0], &c.publicLavs},
        {Text3, &c.sinks},
        {Text4, &c.comboLavs},
        {Text5, &c.clothesWashers},
        {Text6, &c.bathtubs},
        {Text7, &c.mopReceptors},
        {Text8, &c.serviceSinks},
        {Text17, &c.whirlpools},
        {Text9, &c.residentialDishwashers},
        {Text10, &c.scrubSinks},
        {Text11[0], &c.privateShowers},
        {Text12[0], &c.publicShowers},
        {Text13[1], &c.userRows[0].name},
        {Text11[1], &c.userRows[0].quantity},
        {Text14[1], &c.userRows[1].name},
        {Text12[1], &c.userRows[1].quantity},
        {Text13[2], &c.userRows[2].name},
        {Text11[2], &c.userRows[2].quantity},
        {Text14[2], &c.userRows[3].name},
        {Text12[2], &c.userRows[3].quantity},
        {Text22, &c.date},
        {Text24, &c.projectNumber},
        {Text23, &c.projectName},
        {Text34, &c.bathroomGroups},
    };
    for (const auto& [box, text] : copies) setTextOf(box, *text);
    // Comes after every copy; with no mode given, the selected option and the current rates stay
    // as they are.
    if (c.mode) selectOption(*c.mode == Mode::Instantaneous ? Option2 : Option1);
}

void frmheater::takeKitchenTotals(const KitchenTotals& totals)
{
    setTextOf(Text21, totals.inputBtuh);
    setTextOf(Text20, totals.electricKw);
    setTextOf(Text25, totals.storageGallons);
}

void frmheater::takeDesignFlow(const QString& gpm) { setTextOf(Text16, gpm); }

}  // namespace zorva
