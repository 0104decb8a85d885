/*
 * Builds the three help pages of the sanitary calculators as HelpContent values made of paragraph,
 * heading and bullet pieces. Each page opens with a short description, then gives headed bullets
 * for its inputs and its results.
 */
#include "sanitary/help_texts.h"

namespace zorva::sanitary {

// The drain sizer page. Its bullets follow the window's three groups: design parameters, fixture
// unit input and results. The section number and running total it describes are frmsanSizer's
// Text1 and its hidden Text2.
HelpContent santextContent()
{
    // All pieces go in one group, unlike sumptextContent, which splits its page in two.
    return {{
        helpParagraph("The \u201cBuilding Sanitary Drain Pipe Sizing\u201d form determines the minimum required "
                      "diameter of a building drain for a given drainage fixture unit load and slope. It serves "
                      "the International, BOCA, Standard and Uniform model plumbing codes only."),
        helpParagraph("The form has a tabulation form that automatically records and displays the inputs and "
                      "totals for each section; it is opened with the \u201cShow Tabulation Form\u201d command "
                      "bar. DO NOT CLOSE THIS FORM, ONCE VIEWED , UNTIL FINISHED. Otherwise, results will be "
                      "lost. Minimize the form instead."),
        helpHeading("Design Parameters:"),
        helpBullet("Plumbing Code:", "Select the model plumbing code under which the building drain is sized."),
        helpBullet("Slope:", "Select the slope of the building drain in inches per foot."),
        helpHeading("Fixture Unit Input:"),
        helpBullet("Pipe Section No.:", "The number of the pipe section being sized; it is assigned automatically."),
        helpBullet("Additional Fixture Units:",
                   "The additional (or new) drainage fixture unit load on the drain at this section; it is added "
                   "automatically to the previous load."),
        helpHeading("Results:"),
        helpBullet("Total Fixture Units on Section:",
                   "The total number of drainage fixture units on the pipe section as entered so far."),
        helpBullet("Required Pipe Size:",
                   "The minimum building drain diameter, in inches, for the total fixture units, the plumbing "
                   "code and the slope."),
    }};
}

// The lift station page matches pump_basin::calculate. A D.F.U. entry below 257 gives a peak flow
// of 42 gpm; above that, the peak is 42 + 0.163 x (DFU - 256), so 356 DFU gives 58.3 gpm. A D.F.U.
// box that yields a peak replaces the G.P.M. entry, which is why the page says to disregard one
// box.
HelpContent sewgtextContent()
{
    // Behind the results: calculate rounds the peak half to even to a whole 16-bit number before
    // doubling it, so 58.3 gpm becomes 58 and the pump flow 116 gpm. With a 1.5-minute run time,
    // the basin is 58 x 1.5 x 2 = 174 gallons, the run at maximum inflow is 2 x 1.5 = 3 minutes,
    // and there are 60 / (4 x 1.5) = 10 cycles per hour.
    return {{
        helpParagraph("This form sizes the sewage pump and the minimum working volume of the sump basin of a "
                      "sewage lift station. The flow to the station may be entered either as total drainage "
                      "fixture units or as a peak flow in gallons per minute, as preferred."),
        helpHeading("Input:"),
        helpBullet("Total D.F. Units to Sump:",
                   "Enter the total drainage fixture units draining to the sump; the peak flow to the sump is "
                   "then worked out from them. Disregard this box when entering the peak flow in G.P.M."),
        helpBullet("Peak Flow to Sump:",
                   "Enter the peak flow to the sump in gallons per minute. Disregard the D.F.U. box when "
                   "entering G.P.M."),
        helpBullet("Minimum Pump Run Time:",
                   "The shortest time the pump should run in one cycle, in minutes. It should be no less than "
                   "1-1/2 minutes."),
        helpBullet("Static Lift to Discharge Point:",
                   "The height in feet from the pump to the point of discharge."),
        helpBullet("Size of Discharge Pipe:", "The size of the pump's discharge pipe in inches."),
        helpBullet("'C' Factor of Discharge Pipe:",
                   "The Hazen-Williams 'C' factor of the discharge pipe. If unsure, use the default of 100."),
        helpBullet("Length of Discharge Pipe:", "The developed length of the discharge pipe in feet."),
        helpBullet("Allowance for Fittings:",
                   "The percentage added to the pipe's friction loss for its fittings and valves."),
        helpHeading("Results:"),
        helpBullet("Sump Pump Flow:",
                   "The pump's flow in G.P.M. and C.F.S., twice the peak flow to the sump."),
        helpBullet("Minimum Basin Working Volume:",
                   "The working volume of the basin between pump on and pump off, in gallons and cubic feet."),
        helpBullet("Total Dynamic Head:",
                   "The static lift plus the friction loss of the discharge pipe and its fittings, in feet."),
        helpBullet("Pump Discharge Velocity:",
                   "The velocity in the discharge pipe at the pump's flow. It should be 2 to 3 feet per second "
                   "to move entrained solids."),
        helpBullet("Friction Loss Rate:",
                   "The friction loss of the discharge pipe in feet of head per 100 feet. It should be no more "
                   "than 5 to 10 feet per hundred feet of run; if it is greater, use a larger discharge pipe."),
        helpBullet("Pump Run Times and Cycles:",
                   "How long the pump runs at maximum and at minimum flow to the sump, and the most times per "
                   "hour that it will start."),
    }};
}

// The sump page takes the peak flow only in gallons per minute, so it has no D.F.U. bullet. The
// friction rate it calls that of the pipe alone matches calculate's Per100Feet rule, which leaves
// out the fittings allowance; the FromHead rule takes (head - static lift) / length, fittings
// included.
HelpContent sumptextContent()
{
    // The first brace group holds the description and the inputs, the second the results, matching
    // the two pictures noted in help_texts.h.
    return {
        {
            helpParagraph("This form sizes a sump pump and the minimum working volume of its sump basin from "
                          "the peak flow into the sump."),
            helpHeading("Input:"),
            helpBullet("Peak Flow to Sump:", "The peak flow into the sump in gallons per minute."),
            helpBullet("Minimum Pump Run Time:",
                       "The shortest time the pump should run in one cycle, in minutes. It should be no less "
                       "than 1-1/2 minutes."),
            helpBullet("Static Lift to Discharge Point:",
                       "The height in feet from the pump to the point of discharge."),
            helpBullet("Size of Discharge Pipe:", "The size of the pump's discharge pipe in inches."),
            helpBullet("'C' Factor of Discharge Pipe:",
                       "The Hazen-Williams 'C' factor of the discharge pipe. If unsure, use the default of 100."),
            helpBullet("Length of Discharge Pipe:", "The developed length of the discharge pipe in feet."),
            helpBullet("Allowance for Fittings:",
                       "The percentage added to the pipe's friction loss for its fittings and valves."),
        },
        {
            helpHeading("Results:"),
            helpBullet("Sump Pump Flow:",
                       "To keep the basin as small as possible, the pump flow is exactly twice the maximum "
                       "incoming flow. On a duplex system both pumps are sized for this flow."),
            helpBullet("Minimum Basin Working Volume:",
                       "The working volume of the basin between pump on and pump off, in gallons and cubic "
                       "feet."),
            helpBullet("Total Dynamic Head:",
                       "The static lift plus the friction loss of the discharge pipe and its fittings, in feet."),
            helpBullet("Pump Discharge Velocity:",
                       "The velocity in the discharge pipe at the pump's flow. It should be 2 to 3 feet per "
                       "second to move entrained solids."),
            helpBullet("Friction Loss Rate:",
                       "The friction loss of the discharge pipe alone in feet of head per 100 feet. It should be "
                       "no more than 5 to 10 feet per hundred feet of run; if it is greater, use a larger "
                       "discharge pipe."),
            helpBullet("Pump Run Times and Cycles:",
                       "How long the pump runs at maximum and at minimum flow to the sump, and the most times "
                       "per hour that it will start."),
        },
    };
}

}  // namespace zorva::sanitary
