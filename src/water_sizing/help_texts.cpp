#include "water_sizing/help_texts.h"

namespace zorva::water_sizing {

// The sizer page has two paragraphs, then three headings matching the sizer window's groups:
// design parameters, fixture unit input and results. Each heading is followed by bullets whose
// first part is a field's label and whose second part explains it. The tabulation warning is
// capitalised inside the paragraph text rather than given as a separate item.
HelpContent szrtextContent()
{
    // The outer braces build the HelpContent, and the inner ones build the list of items it holds.
    return {{
        helpParagraph(QStringLiteral(
            "The \u201CWater Pipe Sizer\u201D form determines the minimum required pipe diameter for a given "
            "supply fixture unit load. Pipe sizes are based on Type \u201CL\u201D copper tube and fittings.")),
        helpParagraph(QStringLiteral(
            "This form has a tabulation form that automatically records and displays the inputs and totals "
            "for each section; it is opened with the \u201CShow Tabulation Form\u201D command bar. DO NOT CLOSE "
            "THIS FORM, ONCE VIEWED, UNTIL FINISHED. Otherwise, results will be lost. Minimize and maximize "
            "form instead.")),
        helpHeading(QStringLiteral("Design Parameters:")),
        helpBullet(QStringLiteral("Maximum Friction Loss:"),
                   QStringLiteral("Enter the maximum friction loss allowable per 100 feet of pipe length.")),
        helpHeading(QStringLiteral("Fixture Unit Input:")),
        helpBullet(QStringLiteral("Pipe Section Number:"),
                   QStringLiteral("The number of the pipe section being sized; it is assigned automatically.")),
        helpBullet(QStringLiteral("Additional Supply Fixture Units:"),
                   QStringLiteral("The additional (or new) load on the pipe run. It is added automatically to "
                                  "the previous inputs.")),
        helpHeading(QStringLiteral("Results:")),
        helpBullet(QStringLiteral("Total Fixture Units on Section:"),
                   QStringLiteral("The total number of supply fixture units on the pipe section as entered so "
                                  "far.")),
        helpBullet(QStringLiteral("Required Pipe Size:"),
                   QStringLiteral("The minimum water pipe diameter for the given number of supply fixture "
                                  "units.")),
        helpBullet(QStringLiteral("Percent Loaded:"),
                   QStringLiteral("The load on the selected pipe size in percent. This value is based on flow or "
                                  "velocity, whichever has greater percent of maximum.")),
    }};
}

// The velocity page has one paragraph on the size step buttons, then input bullets and two result
// bullets. The friction bullet covers both the PSI per 100 feet box and the feet of head per 100
// feet box that frmVelocity fills.
HelpContent velocitytextContent()
{
    // The softened water bullet is the only one that says an option changes a meter; in
    // frmVelocity that change is applyBands re-laying the velocity bands.
    return {{
        helpParagraph(QStringLiteral(
            "The \u201CVelocity/Friction Loss\u201D form assists in determining the correct size pipe for a "
            "given flow. Pipe sizes are increased and decreased with the \u201CUp Size\u201D and \u201CDn "
            "Size\u201D command bars. Results are automatically re-calculated when these command bars are "
            "pushed.")),
        helpHeading(QStringLiteral("Input Variables:")),
        helpBullet(QStringLiteral("Flow:"), QStringLiteral("Enter the flow in GPM.")),
        helpBullet(QStringLiteral("Pipe Size:"),
                   QStringLiteral("The nominal pipe size. The exact inside pipe diameter is determined by the "
                                  "type of piping selected.")),
        helpBullet(QStringLiteral("\u2018C\u2019 Factor:"),
                   QStringLiteral("The piping roughness. The default value is appropriate for smooth copper "
                                  "tubing.")),
        helpBullet(QStringLiteral("Type of Pipe:"), QStringLiteral("Select the type of pipe under consideration.")),
        helpBullet(QStringLiteral("Unsoftened Water Option Button:"), QStringLiteral("Select for unsoftened water.")),
        helpBullet(QStringLiteral("Softened Water Option Button:"),
                   QStringLiteral("Select for softened water. This option will modify the range of "
                                  "acceptability on the velocity meter.")),
        helpHeading(QStringLiteral("Results:")),
        helpBullet(QStringLiteral("Velocity:"),
                   QStringLiteral("The fluid velocity in the selected pipe size, in feet per second.")),
        helpBullet(QStringLiteral("Friction Loss Rate:"),
                   QStringLiteral("The friction loss rate for the selected pipe, in PSI per 100 feet of run or "
                                  "feet of head per 100 feet of run.")),
    }};
}

}  // namespace zorva::water_sizing
