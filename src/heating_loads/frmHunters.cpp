/*
 * Builds the modified Hunter's curve window and wires its three buttons. Calculate reads the
 * fixture-unit count from Text1 and the checked building class, lets hunter_curve::calculate form
 * a flow, writes it into Text2 and hands that text on to the building heater window's
 * takeDesignFlow. takeFixtureUnits fills Text1 from outside without calculating. Clear sets both
 * boxes back to "0", and Close only hides the window.
 */
#include "heating_loads/frmHunters.h"

#include "common/binding.h"
#include "common/window_registry.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/hunter_curve.h"

namespace zorva {

frmHunters::frmHunters() : CalculatorWindow(kName)
{
    // Option2 is the only class built checked, so a fresh window computes for hospitals and
    // lodging until another option is chosen.
    Option1 = option("Option1", {360, 360, 1215, 255}, QStringLiteral("Restuarants"), false);
    Option2 = option("Option2", {360, 840, 2295, 975},
                     QStringLiteral("Hospitals, nursing homes, nurses residences, dormitories, apartment houses, "
                                    "hotels, and motels"),
                     true);
    Option3 = option("Option3", {360, 2160, 2175, 375}, QStringLiteral("Office bldgs, elementary and high schools"),
                     false);
    Label1 = label("Label1", {3360, 720, 1575, 255}, QStringLiteral("Hot water fixture units:"));
    Text1 = box("Text1", {5160, 720, 735, 285}, QStringLiteral("0"));
    Label4 = label("Label4", {6000, 720, 615, 375}, QStringLiteral("SFU'S"));
    Label2 = label("Label2", {3360, 1200, 1575, 255}, QStringLiteral("Estimated flow:"));
    Text2 = box("Text2", {5160, 1200, 735, 285}, QStringLiteral("0"));
    Label3 = label("Label3", {6000, 1200, 375, 255}, QStringLiteral("GPM"));
    Command2 = button("Command2", {4800, 1920, 1575, 375}, QStringLiteral("Close Hunters"));
    Command3 = button("Command3", {3000, 2520, 1575, 375}, QStringLiteral("Clear"));
    Command1 = calculateButton("Command1", {4800, 2520, 1575, 375}, QStringLiteral("Calculate"));

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
}

void frmHunters::Command1_Click()
{
    using namespace hunter_curve;
    Inputs in;
    const InputSources sources = readInputs(in, {{Text1, &Inputs::fixtureUnits}});
    // Option2 is tested before Option3, and any other state, Option1 included, means restaurants.
    in.buildingClass = Option2->isChecked()   ? HunterBuildingClass::HospitalsAndLodging
                       : Option3->isChecked() ? HunterBuildingClass::OfficesAndSchools
                                              : HunterBuildingClass::Restaurants;
    const Results r = calculate(in);
    // A count that is no number gives no flow: both flow boxes keep their text.
    if (tellUnreadable(sources, r.unreadable)) return;
    // The warning does not stop the step: the flow is still written into Text2 and passed on
    // below.
    if (r.beyondTables) message(QStringLiteral("Number of fixture units exceeds the limits of this program!"));
    showResults(r, {{Text2, &Results::flowGpm}});
    // Passes Text2's text as showResults left it, so the heater window receives what this window
    // displays rather than the number held in r.
    push<frmheater>()->takeDesignFlow(textOf(Text2));
}

void frmHunters::takeFixtureUnits(const QString& units) { setTextOf(Text1, units); }

void frmHunters::Command2_Click() { hide(); }

void frmHunters::Command3_Click()
{
    setTextOf(Text1, QStringLiteral("0"));
    setTextOf(Text2, QStringLiteral("0"));
}

}  // namespace zorva
