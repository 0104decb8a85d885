/*
 * Builds the help content of the building and kitchen hot water loads windows from fixed text.
 * Each call returns a fresh value, and nothing is shared between calls. Each function lists its
 * blocks in order, made with helpParagraph, helpHeading and helpBullet. htrtext2Content splits its
 * blocks into two groups, results and storage, while the others return a single group. The text
 * names buttons and boxes of the windows by their captions, so a caption changed there must be
 * changed here as well.
 */
#include "heating_loads/help_texts.h"

namespace zorva::heating_loads {

// First building page: what the form sizes, the steps for I/SI heaters through the Hunters window
// and back, and one bullet per input box.
HelpContent htrtext1Content()
{
    return {{
        helpParagraph(QStringLiteral(
            "This form determines the energy input and, where applicable, the storage required for a given "
            "number and type of fixtures, for electric heaters and for gas, oil or steam fired heaters. "
            "Storage heaters or instantaneous/semi-instantaneous (I/SI) heaters are sized as chosen with the "
            "option buttons on the right.")),
        helpParagraph(QStringLiteral(
            "For I/SI heaters: enter the fixture counts and press \u201CCalculate\u201D to get the total hot "
            "water fixture units. Convert them to gallons per minute with the green Hunters button: the "
            "fixture units are carried into that window; choose the building type and press its green "
            "\u201CCalculate\u201D, which writes the flow back; then close it. Or type the gallons per minute "
            "into the \u201CTOTAL:\u201D box. Check the design values and press \u201CCalculate\u201D again "
            "for the BTUH and KW input. Use 98% (the default) for steam fired I/SI heaters and 80% or the "
            "maker's rating for gas fired ones. KW values assume 100% efficiency and do not use the "
            "efficiency box.")),
        helpHeading(QStringLiteral("General Hot Water Loads:")),
        helpParagraph(QStringLiteral(
            "Enter the number of each fixture type; leave boxes empty where there are none. The gallons per "
            "hour figures come from reference sources and may be changed by entering another value. Four "
            "blank rows take additional fixtures.")),
        helpHeading(QStringLiteral("Input Variables:")),
        helpBullet(QStringLiteral("Incoming Water Temperature:"),
                   QStringLiteral("The lowest expected cold water temperature.")),
        helpBullet(QStringLiteral("Bldg. Hot Water Temperature:"), QStringLiteral("The thermostat set point.")),
        helpBullet(QStringLiteral("Storage Temperature:"),
                   QStringLiteral("The temperature at which hot water is stored, used for the required "
                                  "storage. Not shown for I/SI heaters.")),
        helpBullet(QStringLiteral("Storage Factor:"),
                   QStringLiteral("The required storage as a ratio of the maximum hourly demand. Not shown for "
                                  "I/SI heaters.")),
        helpBullet(QStringLiteral("Demand Factor:"),
                   QStringLiteral("The share of the possible maximum demand. Not shown for I/SI heaters.")),
        helpBullet(QStringLiteral("Water Heater Efficiency:"),
                   QStringLiteral("From the maker's data or an average figure. It is not used for kilowatts, "
                                  "since electric heaters are nearly 100% efficient.")),
        helpParagraph(QStringLiteral("Then push the \u201CCalculate\u201D bar.")),
    }};
}

// Second building page: the fired and steam result lines, the electric lines that repeat them in
// kilowatts, and the storage lines that apply only when storage is shown.
HelpContent htrtext2Content()
{
    // The first inner list holds the result blocks and the second holds the storage blocks; each
    // list keeps its own order.
    return {
        {
            helpHeading(QStringLiteral("Results - Fired and Steam Heaters:")),
            helpBullet(QStringLiteral("General Hot Water:"),
                       QStringLiteral("The minimum BTUH input for the building demand.")),
            helpBullet(QStringLiteral("Kitchen Hot Water:"),
                       QStringLiteral("The BTUH input for the kitchen when this system serves it, entered "
                                      "automatically from the \u201CKitchen Hot Water Loads\u201D window.")),
            helpBullet(QStringLiteral("Other Hot Water:"), QStringLiteral("Further BTUH demands.")),
            helpBullet(QStringLiteral("Total Energy Demand:"), QStringLiteral("The total BTUH.")),
            helpBullet(QStringLiteral("Total Volume Demand:"),
                       QStringLiteral("The total hot water required, dependent on the demand factor.")),
            helpHeading(QStringLiteral("Results - Electric Heaters:")),
            helpParagraph(QStringLiteral("The same lines in kilowatts.")),
        },
        {
            helpHeading(QStringLiteral("Storage (if applicable):")),
            helpBullet(QStringLiteral("Total Building Storage:"), QStringLiteral("From the inputs.")),
            helpBullet(QStringLiteral("Kitchen Hot Water Storage:"),
                       QStringLiteral("For a kitchen system combined with this one; the kitchen window can "
                                      "enter it automatically.")),
            helpBullet(QStringLiteral("Other Hot Water Storage:"),
                       QStringLiteral("An additional amount to enter.")),
            helpBullet(QStringLiteral("Total:"),
                       QStringLiteral("The storage requirement of the whole hot water system.")),
        },
    };
}

// First kitchen page: what the form sizes, how fixture rows and their rates are entered, including
// the four blank rows, and one bullet per input variable.
HelpContent kittext1Content()
{
    // Plain string literals are passed here rather than QStringLiteral, so this relies on the help
    // helpers accepting them; the quotes are straight, escaped quotes.
    return {{
        helpParagraph("This form calculates the energy input and the hot water storage for the fixtures of "
                      "commercial kitchens. It sizes either a storage water heater or an instantaneous/"
                      "semi-instantaneous water heater, chosen with the option buttons, and gives the demand for "
                      "electric, gas-fired, oil-fired and steam-fired heaters."),
        helpHeading("Kitchen Hot Water Loads:"),
        helpParagraph("Enter the number of each kind of fixture in the kitchen. Leave the rows of the fixtures "
                      "that the kitchen does not have empty. The hot water rate of each fixture, in gallons per "
                      "hour (storage heaters) or gallons per minute (instantaneous heaters), may be picked from "
                      "its list or another rate typed in its place. Four blank rows at the bottom of the list "
                      "take further fixtures: type the fixture's name, the number of fixtures and its rate."),
        helpHeading("Input Variables:"),
        helpBullet("Incoming Water Temperature:",
                   "The lowest temperature expected of the incoming cold water, in degrees."),
        helpBullet("Kitchen Hot Water Temperature:", "The set point of the kitchen hot water, in degrees."),
        helpBullet("Storage Temperature:",
                   "The temperature at which the hot water is stored, in degrees. It is used for the storage "
                   "only."),
        helpBullet("Storage Factor:",
                   "The ratio of the required storage to the maximum-hour demand. It is not shown for "
                   "instantaneous heaters."),
        helpBullet("Demand Factor:",
                   "The share of the estimated maximum demand that is expected to occur. 75% is given as the "
                   "default; verify it for each project."),
        helpBullet("Water Heater Efficiency:",
                   "The efficiency of the heater from the maker's data. It is not used for the kilowatt "
                   "demand: electric heaters are nearly 100% efficient."),
        helpParagraph("Once the fixtures and the input variables are entered, push \"Calculate\"."),
    }};
}

// The kitchen window's second page explains the button whose click handler,
// frmkitchen2::Command1_Click, sends the kitchen totals to the building window.
HelpContent kittext2Content()
{
    // A single group of one heading and one paragraph.
    return {{
        helpHeading("Add Totals to General Hot Water Form:"),
        helpParagraph("When the kitchen hot water system is combined with the building's system, this button "
                      "inserts the kitchen's total energy demand and total storage into the General Building "
                      "Hot Water Loads form. Then print the kitchen form and return to the general form to "
                      "complete the building's water heater."),
    }};
}

}  // namespace zorva::heating_loads
