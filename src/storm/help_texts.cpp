#include "storm/help_texts.h"

namespace zorva::storm {

HelpContent rooftextContent()
{
    // Items appear in list order: the opening paragraph first, then each heading followed by its
    // bullets.
    return {{
        helpParagraph(QString::fromUtf8(
            "The function of the \u201cRainwater Conductor Pipe Sizer\u201d form is to determine building storm drain "
            "sizes. Calculations are based on the Manning Formula with full flow assumed. This form has a tabulation "
            "form that automatically records and displays inputs and totals for each section. The tabulation form "
            "can be viewed by pushing the \u201cShow Tabulation Form\u201d command bar. DO NOT CLOSE THIS FORM, ONCE "
            "VIEWED, UNTIL FINISHED. Otherwise, results will be lost. Minimize and maximize form instead.")),
        helpHeading(QStringLiteral("Design Parameter:")),
        helpBullet(QStringLiteral("Rainfall Intensity:"),
                   QStringLiteral("Enter the design rainfall intensity as determined by applicable codes.")),
        helpBullet(QStringLiteral("Slope:"), QStringLiteral("Enter the slope of the pipe section being sized in percent.")),
        helpBullet(QStringLiteral("Roughness Coefficient:"),
                   QString::fromUtf8("Enter roughness coefficient (\u2018n\u2019 factor) of piping. The default value "
                                     "of 0.0145 is generally acceptable for all storm water piping.")),
        helpHeading(QStringLiteral("Input:")),
        helpBullet(QStringLiteral("Additional Roof Area:"),
                   QStringLiteral("Enter additional (or initial amount of) roof area to be accommodated by pipe "
                                  "section. Roof area will automatically be added to prior areas (see below).")),
        helpHeading(QStringLiteral("Results:")),
        helpBullet(QStringLiteral("Section Number:"), QStringLiteral("Automatically determined.")),
        helpBullet(QStringLiteral("Total Roof Area:"), QStringLiteral("Total roof area being drained by section of pipe.")),
        helpBullet(QStringLiteral("Total Flow:"),
                   QStringLiteral("Flow through section of pipe at maximum rainfall intensity.")),
        helpBullet(QStringLiteral("Required Pipe Size:"),
                   QStringLiteral("Size of pipe required for given slope, flow, and pipe roughness.")),
        helpBullet(QStringLiteral("Percent Loaded:"),
                   QStringLiteral("Percentage of maximum loading for given size and other input parameters.")),
    }};
}

// Unlike the roof page, this one has no Design Parameter heading. Rainfall, roughness, runoff
// coefficient, slope and area all sit under Input, and the results carry no roof-area bullet.
HelpContent esttextContent()
{
    // The opening paragraph is the same as the roof page's apart from the form's name and purpose,
    // and it gives the same 0.0145 default roughness.
    return {{
        helpParagraph(QString::fromUtf8(
            "The function of the \u201cStorm Sewer Pipe Sizer\u201d form is to determine the diameter of storm sewer "
            "pipes. Calculations are based on the Manning Formula with full flow assumed. This form has a tabulation "
            "form that automatically records and displays inputs and totals for each section. The tabulation form can "
            "be viewed by pushing the \u201cShow Tabulation Form\u201d command bar. DO NOT CLOSE THIS FORM, ONCE "
            "VIEWED, UNTIL FINISHED. Otherwise, results will be lost. Minimize and maximize form instead.")),
        helpHeading(QStringLiteral("Input:")),
        helpBullet(QStringLiteral("Rainfall Intensity:"),
                   QStringLiteral("Enter the design rainfall intensity as determined by applicable codes.")),
        helpBullet(QStringLiteral("Roughness Coefficient:"),
                   QString::fromUtf8("Enter roughness coefficient (\u2018n\u2019 factor) of piping. The default value "
                                     "of 0.0145 is generally acceptable for all storm water piping.")),
        helpBullet(QStringLiteral("Runoff Coefficient:"),
                   QStringLiteral("Determined by surface type of area drained. See form for suggested values.")),
        helpBullet(QStringLiteral("Slope:"), QStringLiteral("Enter the slope of the pipe section being sized in percent.")),
        helpBullet(QStringLiteral("Area Drained:"),
                   QStringLiteral("Enter the additional (or initial) area being drained in square feet.")),
        helpHeading(QStringLiteral("Results:")),
        helpBullet(QStringLiteral("Section Number:"), QStringLiteral("Automatically determined.")),
        helpBullet(QStringLiteral("Total Flow:"),
                   QStringLiteral("Flow through section of pipe at maximum rainfall intensity.")),
        helpBullet(QStringLiteral("Required Pipe Size:"),
                   QStringLiteral("Size of pipe required for given slope, flow, and pipe roughness.")),
        helpBullet(QStringLiteral("Percent Loaded:"),
                   QStringLiteral("Percentage of maximum loading for given size and other input parameters.")),
    }};
}

}  // namespace zorva::storm
