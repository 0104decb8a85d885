/*
 * Builds the help content for the medical gas pipe sizer, its flow calculator and the fuel gas
 * sizer. Each function returns a HelpContent made from a list of paragraph, heading and bullet
 * entries kept in the order written. Curly quotes and apostrophes are written as Unicode escapes.
 * The texts describe behaviour that the sizing code carries out, such as the velocity step-up and
 * taking the larger of the velocity and flow ratios for the percent loaded.
 */
#include "gas_piping/help_texts.h"

namespace zorva::gas_piping {

// The first half of the medical sizer's help: the warning about keeping the tabulation form open,
// the gas choice and the input boxes. Its bullets follow the input frame of frmMed, from the
// longest run down to the simultaneous use factor, which applies only when sizing without the
// calculator.
HelpContent medtext1Content()
{
    return {{
        helpParagraph(QStringLiteral(
            "The \u201CMedical Gases Pipe Sizer\u201D form determines the pipe diameters required for medical "
            "gas piping for the gas chosen. Flows are figured in liters per minute (LPM) or standard cubic "
            "feet per minute (SCFM) with the on-screen flow calculator, or entered by hand with the "
            "calculator turned off. The form has a tabulation form that automatically records and displays "
            "the inputs and totals for each section; it is viewed with the \u201CShow Tabulation Form\u201D "
            "command bar. DO NOT CLOSE THIS FORM, ONCE VIEWED, UNTIL FINISHED. Otherwise, results will be "
            "lost. Minimize the form instead.")),
        helpHeading(QStringLiteral("Medical Gas:")),
        helpBullet(QStringLiteral("Gas Selection:"),
                   QStringLiteral("Choose the gas to be sized. For vacuum piping use the vacuum option; the "
                                  "input area changes for vacuum input.")),
        helpHeading(QStringLiteral("Input:")),
        helpBullet(QStringLiteral("Longest Run of Piping:"),
                   QStringLiteral("The actual distance from the source to the most distant point.")),
        helpBullet(QStringLiteral("Allowance for Fittings:"),
                   QStringLiteral("The percent of additional friction loss due to fittings.")),
        helpBullet(QStringLiteral("Maximum Pressure Loss:"),
                   QStringLiteral("In psi, or in inches of mercury, depending on the kind of system.")),
        helpBullet(QStringLiteral("Regulator Outlet Pressure or Vacuum Pressure:"),
                   QStringLiteral("In psi or in inches, depending on the kind of system.")),
        helpBullet(QStringLiteral("Additional Gas Flow (if sizing  without calculator):"),
                   QStringLiteral("The additional (or new) load on the section.")),
        helpBullet(QStringLiteral("Simultaneous Use Factor (if sizing without calculator):"),
                   QStringLiteral("The usage factor for positive pressure gases, taken from tables.")),
    }};
}

// The second half of the medical sizer's help: the flow calculator panel and the results boxes.
// The Total bullet describes the repeated Calculate Flow for Section presses that add each new
// flow to the section's total before the form's Calculate sizes the section. The velocity bullet
// gives 5000 fpm for vacuum and 4000 fpm for all other gases as the limits for stepping the size
// up.
HelpContent medtext2Content()
{
    return {{
        helpBullet(QStringLiteral("Flow Calculator:"),
                   QStringLiteral("The calculator panel can be turned off with its \u201CClose Calc.\u201D "
                                  "button.")),
        helpBullet(QStringLiteral("Outlets:"), QStringLiteral("The number of outlets.")),
        helpBullet(QStringLiteral("Flow per Outlet:"), QStringLiteral("The flow per outlet.")),
        helpBullet(QStringLiteral("Usage Factor:"),
                   QStringLiteral("The simultaneous usage factor, taken from tables.")),
        helpBullet(QStringLiteral("Total:"),
                   QStringLiteral("After the entries, the \u201CCalculate Flow for Section\u201D button shows "
                                  "the calculated flow. Further flows are added by entering them and pressing "
                                  "the button again until the section\u2019s total is reached; then the "
                                  "form\u2019s \u201CCalculate\u201D button sizes the section.")),
        helpHeading(QStringLiteral("Results:")),
        helpBullet(QStringLiteral("Section Number:"), QStringLiteral("Set by the program.")),
        helpBullet(QStringLiteral("Total flow in section:"),
                   QStringLiteral("The flow in the section from the input entered.")),
        helpBullet(QStringLiteral("Required Pipe Size:"),
                   QStringLiteral("The minimum pipe diameter for the flow.")),
        helpBullet(QStringLiteral("Velocity:"),
                   QStringLiteral("The gas velocity in feet per minute. Pipe sizes are increased where needed "
                                  "to keep velocities to 5000 feet per minute for vacuum piping and 4000 feet "
                                  "per minute for all other gases.")),
        helpBullet(QStringLiteral("Percent Loaded:"),
                   QStringLiteral("Based on flow or velocity, whichever is the greater percent of its "
                                  "maximum.")),
    }};
}

// Help for the separate medical gas flow calculator window. It explains that the two WAGD options
// differ in whether WAGD inlets form their own system or are sized with the vacuum system. It also
// covers the operating room flow shown only for vacuum, and the satisfactory performance
// probability, with its 95 % example meaning a 5 % chance that flow exceeds the design flow.
HelpContent medAddTextContent()
{
    return {{
        helpParagraph(QStringLiteral(
            "The \u201CMedical Gas Flow Calculator\u201D form determines the gas flow of one section of medical gas "
            "piping, or the total demand of a whole system, by summing the flows of the various types of outlet. "
            "The flow of each type of outlet is a function of the flow at the outlet and of its probability of "
            "use.")),
        helpBullet(QStringLiteral("Gas Type:"),
                   QStringLiteral("Choose the gas. WAGD inlets sized as a separate system take the \u201CWAGD\u201D "
                                  "option; WAGD inlets sized as part of the medical vacuum system take the "
                                  "\u201CVacuum/WAGD\u201D option, and are assumed to work at the vacuum system\u2019s "
                                  "pressure.")),
        helpBullet(QStringLiteral("Flow Calculator:"),
                   QStringLiteral("Enter the numbers of the various outlets and rooms that the section serves. The "
                                  "\u201CGet Chart\u201D button shows a chart describing the types of outlet.")),
        helpBullet(QStringLiteral("Operating Room Flow:"),
                   QStringLiteral("Visible only with the vacuum option: the maximum flow expected for operating "
                                  "rooms.")),
        helpBullet(QStringLiteral("Satisfactory Performance Probablitiy (SPP):"),
                   QStringLiteral("How many outlets or inlets are expected to operate at once, for the types of "
                                  "outlet with use factors below 100%. The greater the SPP, the greater the "
                                  "probability that the system is adequately sized: with 95% there is a 5% "
                                  "probability that the flow exceeds the design flow.")),
        helpBullet(QStringLiteral("Results:"), QStringLiteral("The total maximum flow predicted.")),
    }};
}

// Help for the fuel gas sizer. Its entries take plain string literals instead of QStringLiteral.
// The regulator bullet matches calculate, which reads the regulator pressure only for high
// pressure. The maximum velocity bullet matches the step-up loop in sizeFuelGasSection, and the
// percent loaded bullet matches gasPercentLoaded taking the larger of the two ratios. The specific
// gravity examples, about 0.65 for natural gas and 1.54 for liquid petroleum gas, are what the
// user enters into the SG of both diameter formulas.
HelpContent gastextContent()
{
    return {{
        helpParagraph("This form determines the minimum required pipe diameter for a given gas flow. The form has "
                      "a tabulation form that automatically records and displays the inputs and totals for each "
                      "section; it is viewed with the \u201cShow Tabulation Form\u201d command bar. DO NOT CLOSE "
                      "THIS FORM, ONCE VIEWED, UNTIL FINISHED. Otherwise, results will be lost. Minimize the form "
                      "instead."),
        helpHeading("Pressure Range:"),
        helpBullet("Low Pressure:", "Select for low pressure gas systems."),
        helpBullet("High Pressure:", "Select for medium and high pressure gas systems."),
        helpHeading("Input:"),
        helpBullet("Longest Run of Piping:",
                   "The actual distance from the outlet of the gas meter or regulator to the most distant point "
                   "of the piping."),
        helpBullet("Allowance for Fittings:",
                   "The allowance for fittings, in percent of the longest run; select a value or type one."),
        helpBullet("Maximum Pressure Loss:",
                   "The allowed pressure loss over the run, in inches of water column with the low pressure "
                   "option or in psi with the high pressure option."),
        helpBullet("Specific Gravity:",
                   "The specific gravity of the gas: about 0.65 for natural gas and about 1.54 for liquid "
                   "petroleum gas."),
        helpBullet("Regulator Outlet Pressure:",
                   "The outlet pressure of the regulator, in inches of water column or psi; it is ignored for a "
                   "low pressure system."),
        helpBullet("New Gas Load on Section:",
                   "The additional (or first) gas load on the section, in cubic feet per hour."),
        helpBullet("Maximum Velocity:",
                   "When the calculated velocity exceeds this value the pipe is increased one size at a time "
                   "until it does not. The defaults are common maximums for the piping material chosen."),
        helpHeading("Results:"),
        helpBullet("Section Number:", "The number of the section, set by the program."),
        helpBullet("Total Flow in Section:", "The flow in the section from the engineer's input."),
        helpBullet("Required Pipe Size:", "The minimum pipe diameter for the flow."),
        helpBullet("Percent Loaded:",
                   "Based on flow or velocity, whichever is the greater percent of its maximum."),
        helpBullet("Velocity:",
                   "The gas velocity in feet per minute in the pipe size chosen; pipe sizes are increased where "
                   "needed to keep the velocity within the maximum velocity."),
    }};
}

}  // namespace zorva::gas_piping
