/*
 * Builds the help pages of the hot water calculators as HelpContent lists of paragraphs, headings
 * and label-and-text bullets, one function per page. The functions share no state and each builds
 * a new list when called; a page is reachable by name only once its content is registered, as
 * frmcircuit does for complextextContent under "Complextext". The wording names controls on the
 * forms ("Calculate", "Allowance for Fittings"), so a label change on a form calls for the same
 * change here.
 */
#include "hot_water_circulation/help_texts.h"

namespace zorva::hot_water {

// Page of the mixing valve form, whose flow split mixing_valve computes; after the introduction it
// lists the four inputs in the order mixing_valve::Inputs declares them, then the two result rows.
HelpContent mixtextContent()
{
    // The inner braces hold the page's items in the order they are listed.
    return {{
        helpParagraph("This form determines the hot water and cold water flow demands of a hot water mixing valve "
                      "from the hot, cold and mixed water temperatures and the mixed water flow demand."),
        helpHeading("Input Variables:"),
        helpBullet("Cold Water Inlet Temperature:",
                   "The temperature of the cold water entering the cold water inlet side of the valve."),
        helpBullet("Hot Water Inlet Temperature:",
                   "The temperature of the hot water entering the hot water inlet side of the valve."),
        helpBullet("Mixed Water Outlet Temperature:", "The desired temperature of the mixed water leaving the valve."),
        helpBullet("Mixed Water Flow Demand:", "The desired flow of mixed water in gallons per minute."),
        helpHeading("Results:"),
        helpBullet("Degrees:",
                   "The cold water and hot water inlet temperatures and the mixed water outlet temperature."),
        helpBullet("GPM:", "The flows at the cold water inlet, the hot water inlet and the mixed water outlet."),
    }};
}

// First page of the recirculating pump form, covering the supply piping, the simplex return and
// the inputs; the results are on recirctext2Content's page. The 25 percent and 1 inch insulation
// figures are stated in the text only and nothing in this file applies them.
HelpContent recirctextContent()
{
    // Sends the reader to the complex return form for branched returns, with the simplex boxes
    // left at zero.
    return {{
        helpParagraph("This form determines the flow and total head of an in-line hot water recirculating pump, "
                      "for simple single returns and, through the complex return form, for returns whose "
                      "branches combine on the way back to the heater."),
        helpHeading("Supply Piping:"),
        helpBullet("Lengths:", "Enter the length of hot water supply pipe of each diameter. 25 percent more heat "
                               "loss, and so more flow, is added for non-circulating branches."),
        helpHeading("Return Piping (Simplex):"),
        helpBullet("Complex returns:", "For a complex return leave the simplex return boxes at zero and open the "
                                       "complex return form with its button."),
        helpBullet("Allowance for Fittings:", "The extra friction of the fittings, in percent."),
        helpBullet("\"C\" Value of Piping:", "The roughness coefficient of the pipe, from the pipe maker."),
        helpHeading("Input Variables:"),
        helpBullet("Ambient Air Temperature:", "The temperature of the air around the piping. The losses are based "
                                               "on standard preformed fiberglass insulation of 1 inch."),
        helpBullet("Allowable Temperature Drop:", "The largest temperature drop allowed through the supply piping."),
    }};
}

// Second page of the recirculating pump form, one bullet per result row of that form; the limit of
// 10 feet per 100 feet is given twice, once for the minimum flow and once for the selected flow.
HelpContent recirctext2Content()
{
    return {{
        helpHeading("Results:"),
        helpBullet("System Heat Loss:", "The heat loss of the supply piping, with 25 percent added."),
        helpBullet("Minimum Flow Required:", "The flow that keeps the minimum hot water temperature."),
        helpBullet("Minimum Head Required:", "The head at the minimum flow, mixing valves included."),
        helpBullet("Vel. at Reqd. Flow:", "The velocity in the return pipe at the minimum flow."),
        helpBullet("Piping Friction Loss Rate:",
                   "The friction rate of the return; it should not exceed 10 feet of head per 100 feet."),
        helpBullet("Selected Flow:", "Type a flow into its box before pressing \"Calculate\" to see its head, "
                                     "velocity and friction rate; the rate should not exceed 10 feet per 100 feet."),
    }};
}

// Page of the complex return form, registered as "Complextext" in frmcircuit; it has the user
// resize sections and press Calculate again, and its range of 5 to 10 feet per hundred feet
// matches that form's "5-10 Ft/100 Ft. Maximum" column heading.
HelpContent complextextContent()
{
    // The capitalised sentence stresses the mixing valve loss, which the complex form takes from
    // its Combo17 input in psi.
    return {{
        helpParagraph("This form finds the dynamic head of a hot water circulating pump for a complex return "
                      "system. Pick the most distant return branch as the primary branch and treat all other "
                      "return lines as its branches."),
        helpParagraph("First work out the flow of each sub-branch by itself, with one-half gpm as the least flow. "
                      "Then enter the lengths, flows and proposed sizes of the primary return line and push "
                      "\"Calculate\". Where a section's friction rate looks high, go up one pipe size and repeat "
                      "until the rates lie within 5 to 10 feet per hundred feet of run."),
        helpBullet("Allowance for Fittings:", "The extra friction loss of the fittings, in percent."),
        helpBullet("C Value of Piping:", "The roughness coefficient of the pipe wall, from the pipe maker."),
        helpBullet("Other Friction Losses:",
                   "Losses along the circulating loop; where a mixing valve serves the circuit, its pressure loss "
                   "in psi from the maker's data. THE PRESSURE DROP OF THE MIXING VALVE IS CRITICAL FOR CHOOSING "
                   "THE PUMP."),
        helpBullet("Total Friction Loss:", "The sum over all sections of the primary return line: the least "
                                           "dynamic head for the circulating pump."),
    }};
}

// Page of the expansion loop form; its rule that the loop's length is twice its width is the 2 to
// 1 shape that loopPicture draws, 120 tall by 60 wide.
HelpContent lintextContent()
{
    return {{
        helpParagraph("This form determines the dimensions of an expansion loop for a given pipe size, pipe "
                      "material, pipe length and maximum change in temperature."),
        helpHeading("Project Input:"),
        helpBullet("Length of Pipe Section:", "The length of the pipe section whose expansion the loop must take up."),
        helpBullet("Maximum Temp. Rise:", "The largest temperature difference that the pipe will see."),
        helpBullet("Material of Pipe:", "The type of pipe."),
        helpBullet("Predominate Pipe Size:", "The size of the pipe that forms the loop."),
        helpHeading("Results:"),
        helpBullet("Amount of Linear Expansion or Contraction:",
                   "The linear expansion that the pipe section produces under these conditions."),
        helpBullet("Developed Length:", "The total length of pipe in the loop."),
        helpBullet("Length and Width:",
                   "The minimum length and width that form the loop; the length is twice the width."),
    }};
}

// Page of the expansion tank form, with three pressures, two temperatures and two volumes as
// inputs and two volumes as results.
HelpContent thertextContent()
{
    // The pipe volume bullet names a "Calculate Pipe Volume" button, so that button's text and
    // this wording go together.
    return {{
        helpParagraph("This form determines the minimum tank volume and the minimum acceptance volume of an "
                      "expansion tank on a domestic hot water system."),
        helpHeading("Project Input:"),
        helpBullet("Tank Pre-charged Pressure:",
                   "The initial 55 psig is the pressure usually set at the factory; it may be changed. When the "
                   "precharge equals the static pressure of the system the tank volume is the smallest."),
        helpBullet("System Static Pressure:", "The expected static pressure of the hot water system."),
        helpBullet("Maximum System Pressure:", "The highest pressure allowed in the hot water system."),
        helpBullet("Cold Water Inlet Temperature:",
                   "The lowest expected temperature of the cold water entering the water heater."),
        helpBullet("Hot Water Storage Temperature:", "The temperature at which the hot water is stored."),
        helpBullet("Volume of Storage Tanks:",
                   "The volume of stored hot water. With duplex, triplex or quadraplex storage tanks only a part "
                   "of the total may be counted, since after the first warm-up only the entering cold water "
                   "expands."),
        helpBullet("Volume of Piping System:",
                   "For very small systems, an estimate of the water held in the hot water piping. \"Calculate "
                   "Pipe Volume\" opens a window that works it out from the length of each pipe size."),
        helpHeading("Results:"),
        helpBullet("Minimum Tank Volume:", "The smallest tank size for the system."),
        helpBullet("Minimum Acceptance Volume:",
                   "The volumetric expansion of the system; the tank chosen must accept at least this much."),
    }};
}

}  // namespace zorva::hot_water
