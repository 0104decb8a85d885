/*
 * Builds the text of four help pages as lists of paragraphs, bulleted caption-and-text items and
 * headings. Each function builds a new HelpContent on every call and keeps no state. Another file
 * registers a page under its key; frmStandpipe, for example, registers standtextContent as
 * "Standtext". The captions and button names in these texts repeat the ones on the forms, so
 * renaming a form control means editing the matching text here as well.
 */
#include "fire_protection/help_texts.h"

namespace zorva::fire_protection {

// First page of the fire pump form's help. It opens with one paragraph and then gives one bullet
// per input, from the classification down to the pump height.
HelpContent firetextContent()
{
    // The outer braces build the HelpContent and the inner ones its list of items, which are kept
    // in the order written.
    return {{
        helpParagraph("This form determines the flow of a fire protection system and the dynamic head of its fire "
                      "pump. The flow area totals standpipes, automatic sprinklers and hose streams, alone or "
                      "together."),
        helpBullet("Classification:", "The hazard classification; type N/A when only standpipes are figured."),
        helpBullet("Design Density and Remote Area:",
                   "From the hydraulically most remote area per NFPA 13; N/A when only standpipes are figured."),
        helpBullet("Overage Factor:", "The extra sprinkler flow caused by rising pressures toward the water "
                                      "source; the default 20% is usually acceptable."),
        helpBullet("In-Rack, Large Drop and ESFR Sprinklers:",
                   "Enter per NFPA 13; \"Get In-Rack Form\" helps with the in-rack flow."),
        helpBullet("Hose Streams and Standpipes:",
                   "Enter if required. The standpipe friction loss from the standpipe form goes into the "
                   "standpipe friction loss box of the pressure area."),
        helpBullet("Pressure Available in Street Main:", "From flow tests or the water utility."),
        helpBullet("\"C\" Value:", "The pipe roughness coefficient, from the pipe maker."),
        helpBullet("Pressure Drop at Tap:", "2 psi is generally acceptable."),
        helpBullet("Height of Fire Pump:", "The vertical distance from the tap to the pump."),
    }};
}

// Second page, which continues the first with no opening paragraph. It covers the remaining
// inputs, from the main pressure allowance to the friction rate, and closes with a heading and a
// paragraph on the results.
HelpContent firetext2Content()
{
    // Its default figures, such as 10 psi when in doubt and 2 to 5 psi per 100 feet, are guidance
    // for the user only; nothing in this file passes them to a calculation.
    return {{
        helpBullet("Allowance for Pressure Drop in Main:",
                   "Covers lower summer pressures and future growth; 10 psi is advised when in doubt."),
        helpBullet("Pipe Size of Fire Service:", "A proposal that can be adjusted later."),
        helpBullet("Distance From Tapping:", "Measured flat from the main tap to the pump."),
        helpBullet("Detector Check or Meter:", "From the maker's data, else the default."),
        helpBullet("Backflow Preventer:", "Enter zero when the preventer sits on the pump discharge and count it "
                                          "in other known losses."),
        helpBullet("Highest Outlet, Longest Run, Fittings:",
                   "The height of the highest sprinkler or hose valve; the longest run and the fittings percent "
                   "are for sprinklers only."),
        helpBullet("Minimum Pressure:", "At the most remote sprinkler or the highest or furthest hose valve."),
        helpBullet("Other Known Losses and Dry Pipe Valve Loss:",
                   "The dry pipe valve loss is critical when the valve sits at distal or upper parts of the "
                   "system."),
        helpBullet("Allowable Friction Loss per 100':",
                   "An arbitrary rate for sprinkler piping, 2 to 5 psi typical; smaller rates mean larger "
                   "pipes. Standpipes are figured separately, with the standpipe friction loss."),
        helpHeading("Results:"),
        helpParagraph("The suction head at the pump flange, the pressure required by the system, the minimum "
                      "dynamic head of the pump, and the velocity and friction loss rate in the fire service or "
                      "other suction piping."),
    }};
}

// Help for the standpipe window. Its paragraph quotes the caption of the button at frmStandpipe's
// Command3 word for word, so the two must change together.
HelpContent standtextContent()
{
    // The bullet on standpipe flow input tells the user to add hose valve flows section by
    // section, which matches the grid where each section has its own flow box.
    return {{
        helpParagraph("This form determines the total friction loss for the longest run of standpipe piping. The "
                      "loss can be entered into the standpipe friction loss box of the Fire Pump form with the "
                      "command bar on the right of this form, \"Add Friction Loss to Firepump Form\"."),
        helpBullet("Standpipe Flow Input:",
                   "For each section enter the flow, the actual length and the proposed pipe diameter (from tables "
                   "or experience), adding the flows of the hose valves section by section in accordance with "
                   "NFPA 14, then push Calculate. If the friction loss of a section looks high, increase that "
                   "section by one pipe size and recalculate; 5 to 10 feet of friction loss per 100 feet of pipe "
                   "is usually taken as the most allowed."),
        helpBullet("Allowance for Fittings:", "The additional friction loss due to fittings, in percent."),
        helpBullet("\"C\" Value of Piping:",
                   "The pipe wall roughness coefficient of the standpipe piping; the pipe manufacturer gives the "
                   "exact value."),
    }};
}

// Help for the hydrant flow test form. It is organized by headings for the test, the requirements,
// the results and the flow calculator.
HelpContent hydranttextContent()
{
    // The coefficient bullet gives 0.9 as a guide for the user; this text sets no default
    // anywhere.
    return {{
        helpParagraph("This form gives the flow available at a given residual pressure, or the pressure left at a "
                      "given flow, from a fire hydrant flow test, in place of plotting the test on a hydraulic "
                      "graph sheet."),
        helpHeading("Hydrant Flow Test:"),
        helpBullet("Static Pressure:", "Read at the gauge hydrant before the flow starts, P.S.I.G."),
        helpBullet("Residual Pressure:", "Read at the gauge hydrant during the flow, P.S.I.G."),
        helpBullet("Test Flow:", "The flow at the flow hydrant, Gpm. Where only the pitot pressure and butt size "
                                 "were recorded, use the Flow Calculator below and enter its result here."),
        helpHeading("Requirements:"),
        helpParagraph("Enter a minimum residual pressure, a minimum flow, or both."),
        helpHeading("Results:"),
        helpParagraph("The flow available at the minimum pressure and the pressure left at the minimum flow."),
        helpHeading("Flow Calculator:"),
        helpBullet("Pitot Pressure:", "Read at the flowing outlet of the flow hydrant, P.S.I.G."),
        helpBullet("Butt Size:", "The outlet size, read at the hydrant, inches."),
        helpBullet("Coefficient:", "The outlet coefficient; 0.9 is generally acceptable."),
        helpBullet("Calculated Flow:", "The outlet flow, Gpm."),
    }};
}

}  // namespace zorva::fire_protection
