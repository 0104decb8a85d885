/*
 * Holds the help pages of the water demand and pressure calculators as fixed content. Each
 * function returns a HelpContent built from helpParagraph, helpHeading and helpBullet items, and
 * the items are listed in the order they are to be read. Nothing here is computed. The figures in
 * the text are typed out as words and are not tied to any constant: 2 P.S.I. per 100 feet, 10
 * P.S.I., the extra 50 percent for softeners, and 15,000 BTUH per ton. A change to a calculation's
 * figures therefore has to be repeated here by hand. The street pressure and booster pump help is
 * each split across two functions, one for inputs and one for results.
 */
#include "water_demand/help_texts.h"

namespace zorva::water_demand {

// Returns two item lists where every other page returns one; the header pairs this page with two
// pictures. The split falls between entering fixture counts and reading the peak demand off
// Hunter's curve.
HelpContent fixtextContent()
{
    return {{
        helpParagraph(QStringLiteral(
            "The \u201CProject Fixture Counts\u201D form estimates the peak water demand and the drainage load "
            "of a facility from its plumbing fixtures.")),
        helpParagraph(QStringLiteral(
            "Enter the number of each type of fixture in the \u201CQty.\u201D boxes. The fixture unit values "
            "may be revised as desired. Use the blank rows for fixtures that are not listed on the form: type "
            "the fixture's name, its quantity and its unit values.")),
        helpParagraph(QStringLiteral(
            "Press \u201CCalculate\u201D or the Enter key. The total supply fixture units and the total "
            "drainage fixture units are displayed in the \u201CResults\u201D frame.")),
    },
    {
        helpParagraph(QStringLiteral(
            "Take the projected maximum flow from the appropriate Hunter's curve with the \u201CF.V.\u201D "
            "(flush valves) or \u201CTank\u201D (flush tanks) command bar; it is entered in the "
            "\u201CESTIMATED DEMAND\u201D box. A flow taken from another curve may be typed in that box "
            "instead.")),
        helpParagraph(QStringLiteral(
            "Enter any additional flows (HVAC, irrigation and other demands) in the boxes below it, then press "
            "\u201CCalculate\u201D again for the maximum demand in gpm, the \u201CTOTAL BLDG. WATER "
            "DEMAND\u201D.")),
    }};
}

// Input page of the street pressure analysis; its results continue in strtext2Content, so a new
// input bullet belongs here and a new result bullet belongs there.
HelpContent strtextContent()
{
    // The bullets run from the street main, through the service piping and meter, to the building
    // and its highest fixture. The demand bullet asks for the total building flow because that
    // whole flow sets the service loss, even when only part of it is boosted.
    return {{
        helpParagraph("This form determines whether a domestic water booster pump is required for a given street "
                      "pressure and facility water piping system."),
        helpHeading("Input:"),
        helpBullet("Total Domestic Water Demand:",
                   "Enter the building's total water demand in G.P.M., including HVAC and irrigation demands, even "
                   "if only part of the water is to be boosted, since the total flow sets the pressure loss in the "
                   "water service."),
        helpBullet("Pressure Available In Street Main:",
                   "Obtain the street pressure from a flow test or from the water utility."),
        helpBullet("Pressure Drop at Tap to Main:", "2 P.S.I. is generally acceptable."),
        helpBullet("Allowance for Pressure Drop in Main:",
                   "An allowance for a future drop in the main's pressure from summertime sprinkling and growth in "
                   "the area. Use 10 P.S.I. if in doubt."),
        helpBullet("Height of Base of Riser above Street Main:",
                   "The vertical distance from the tap to the building entrance, often the lowest floor."),
        helpBullet("Pipe Size of Proposed Street Service:",
                   "A proposed size taken from tables or experience; adjust it later as required."),
        helpBullet("'C' Value of Water Service Piping:",
                   "The pipe wall roughness coefficient, from the pipe manufacturer."),
        helpBullet("Distance from Tapping to Base of Riser:",
                   "Measured along the ground from the tap to the service entrance."),
        helpBullet("Pressure Drop through Water Meter:",
                   "From the meter manufacturer's data; otherwise use the default value."),
        helpBullet("Other Service Friction Losses:", "Valves, strainers and the like."),
        helpBullet("Backflow Preventer Friction Loss:",
                   "From the manufacturer's data. Enter zero when the preventer is on the booster pump's discharge, "
                   "and include its loss in the other known losses instead."),
        helpBullet("Highest Fixture above Base of Riser:", "Measured from the water entrance."),
        helpBullet("Longest Run of Piping in Building:", "The actual pipe run to the furthest fixture."),
        helpBullet("Allowance for Fitting Losses:", "The additional friction loss of fittings, as a percentage."),
        helpBullet("Minimum Pressure to Operate Fixtures:",
                   "The residual pressure needed by the most demanding fixture; critical on upper floors."),
        helpBullet("Other Known Losses in System:",
                   "Losses such as a water softener that feeds the whole system."),
    }};
}

// Results half of the street pressure help; it opens with its own Results: heading because it is a
// separate page from the inputs in strtextContent.
HelpContent strtext2Content()
{
    // The recommendation bullet gives two limits: 10 P.S.I. of available pressure and 2 P.S.I. per
    // 100 feet of friction rate. A second, stronger state, required, applies when either is near
    // zero or negative. For example, 8 P.S.I. available reads as recommended, and -1 P.S.I. reads
    // as required.
    return {{
        helpHeading("Results:"),
        helpBullet("Pressure Available for Pipe Friction Loss:",
                   "The pressure left for pipe friction after the losses above. When it is very low or negative, a "
                   "booster pump is required."),
        helpBullet("Max. Friction Loss Rate:",
                   "In P.S.I. per 100 feet of pipe; 2 P.S.I. per 100 feet is generally the minimum."),
        helpBullet("Booster Pump Recommended?",
                   "A booster pump is recommended when the available pressure is below 10 P.S.I. or the friction "
                   "loss rate is below 2 P.S.I. per 100 feet, and required when either is near zero or negative."),
    }};
}

// Input page of the booster pump head; the last three inputs and all results continue in
// boosttext2Content.
HelpContent boosttextContent()
{
    // Mirrors the street pressure inputs, but heights and distances are measured to the booster
    // pump rather than to the base of the riser. The highest fixture and the longest run are
    // measured from the pump.
    return {{
        helpParagraph("This form helps to determine the total dynamic head required for a domestic water booster "
                      "pump."),
        helpHeading("Input:"),
        helpBullet("Total Domestic Water Demand:",
                   "The building's total water demand in G.P.M., including HVAC and irrigation demands, even if "
                   "only part of the water is to be boosted, since the total flow sets the pressure loss in the "
                   "water service."),
        helpBullet("Pressure Available In Street Main:",
                   "From a flow test or reliable information from the water utility."),
        helpBullet("Pressure Drop at Tap to Main:", "2 P.S.I. is generally acceptable."),
        helpBullet("Allowance for Future Pressure Drop in Main:",
                   "Covers lower summertime pressures from lawn sprinkling and growth in the area. Use 10 P.S.I. "
                   "if in doubt."),
        helpBullet("Height of Booster Pump above Street Main:",
                   "The vertical distance between the tap and the booster pump."),
        helpBullet("Pipe Size of Water Service Piping:",
                   "A proposed size for the flow, taken from tables or experience; adjust it later as required."),
        helpBullet("'C' Value of Water Service Piping:",
                   "The pipe wall roughness coefficient of the water service, from the pipe manufacturer."),
        helpBullet("Distance from Tapping to Booster Pump:",
                   "The level distance from the tap to the booster pump."),
        helpBullet("Friction Losses Outside Bldg:",
                   "The water meter drop from the meter manufacturer's data, otherwise the default value."),
        helpBullet("Suction Friction Losses Inside Bldg:", "Other service friction losses: valves, strainers and "
                                                           "the like."),
        helpBullet("Backflow Preventer Friction Losses:",
                   "From the manufacturer's data. Enter zero when the preventer is on the pump's discharge, and "
                   "include its loss in the other known losses instead."),
        helpBullet("Highest Fixture Above Booster Pump:",
                   "The vertical distance from the pump to the highest fixture."),
        helpBullet("Longest Run of Piping in Building:",
                   "The longest actual pipe run from the pump to the furthest fixture."),
    }};
}

// Second booster pump page; its first three bullets are still inputs and come before the Results:
// heading. The input list therefore runs on here without a heading of its own.
HelpContent boosttext2Content()
{
    // The velocity and friction bullets state limits of about 15 feet per second below ground, 8
    // to 10 above ground, and 10 feet of head per 100 feet of run. They are advice in the text
    // only.
    return {{
        helpBullet("Allowance for Friction Loss in Fittings:",
                   "The additional friction loss of the fittings, in percent."),
        helpBullet("Minimum Pressure to Operate Fixtures:",
                   "The residual pressure of the most demanding fixture; critical when that fixture is on an upper "
                   "floor."),
        helpBullet("Other Known Losses in System:",
                   "Any additional friction losses, such as a water softener that feeds the whole system."),
        helpHeading("Results:"),
        helpBullet("Suction Pressure at Pump:", "The suction head at the pump flange, in P.S.I. or feet of head."),
        helpBullet("Pump Discharge Pressure:", "The pressure that the system requires."),
        helpBullet("Total Dynamic Head Required:", "The minimum head that the pump must add."),
        helpBullet("Water Service Fluid Velocity:",
                   "The velocity of the water in the water service at maximum flow. It should not exceed about 15 "
                   "feet per second below ground, or 8 to 10 feet per second above ground."),
        helpBullet("Water Service Friction Loss:",
                   "The friction loss rate in the water service at maximum flow. It should be no more than about "
                   "10 feet of head per 100 feet of run."),
    }};
}

// Help for the softener selector. Its statements of an extra 50 percent and of each duplex
// softener carrying half agree with kEfficiencyFactor 1.5 and kSoftenersOfADuplex 2 in
// softener_capacity.h, so they must change together.
HelpContent softtextContent()
{
    // A worked check of the Total Grain Capacity bullet: a 12 grains per gallon source with 2000
    // gallons per day of cold water kept at 4 needs 16000 grains per day. That is shown as 24000
    // with the factor, and as 12000 for each softener of a duplex.
    return {{
        helpParagraph("This form determines the capacity in grains that a water softener system must have. "
                      "Cold water, hot water, HVAC (boiler) and other demands are entered separately, each with "
                      "its own requirement for softened water. With a duplex system each softener carries one half "
                      "of the total. The softener is assumed to regenerate once a day."),
        helpParagraph("The \"Get Water Estimation Form\" button opens the daily water usage estimate, which helps "
                      "to find the daily cold and hot water demand of various building types."),
        helpHeading("Input:"),
        helpBullet("System Type:", "One softener (Simplex) or two softeners in parallel (Duplex)."),
        helpBullet("Source Water Hardness:",
                   "The hardness of the raw water in grains per gallon, as found by a water test."),
        helpHeading("Demand:"),
        helpBullet("CW Demand:",
                   "The cold water demand in gallons per day, with the hardness it should have in grains per "
                   "gallon. When cold and hot water are to end with the same hardness, enter the total of both "
                   "here; otherwise enter the hot water on its own row."),
        helpBullet("HW Demand:", "The hot water demand in gallons per day, with its desired hardness."),
        helpBullet("Boiler Demand:",
                   "The boiler make-up water in gallons per day; it is normally softened to 0 grains per gallon."),
        helpBullet("Other Demand:", "Any other demand in gallons per day, with its desired hardness."),
        helpHeading("Results:"),
        helpBullet("Total Grain Capacity:",
                   "The grains per day required for the demands given, including an extra 50 percent (the "
                   "efficiency factor) to ensure proper softening. For a duplex system the capacity of each "
                   "softener is shown as well."),
    }};
}

// Cooling tower page; the 15,000 BTUH per ton and the 4 percent average bleed behind the daily
// demand are stated in words, not derived here.
HelpContent cooltextContent()
{
    // The bleed bullet suggests 100 percent for the peak flow although average bleed is only 3 or
    // 4 percent, because purge valves pass the full cooling demand while open. The daily figure
    // instead assumes 4 percent.
    return {{
        helpParagraph("This form determines the flow required for cooling tower make-up for a stated cooling "
                      "demand. It assumes an evaporation rate of 15,000 BTUH per ton of effective cooling, which "
                      "covers chiller inefficiencies, heat of compression and the like."),
        helpHeading("Cooling Load Data:"),
        helpBullet("Peak Cooling Load:", "The HVAC cooling load in tons that the cooling tower handles."),
        helpBullet("System Bleed/Windage:",
                   "The extra make-up water for bleeding the system and for leakage and windage, as a percentage "
                   "of the flow required for cooling. Modern systems bleed only about 3 or 4 percent on average, "
                   "but bleeding is often done intermittently through purge valves controlled by hardness "
                   "sensors; while they are open the flow is often 100 percent of the cooling demand. To "
                   "calculate the peak flow accurately, 100 percent is suggested."),
        helpBullet("Hours of Building Occupancy:",
                   "The typical hours of operation, used for the approximate daily consumption."),
        helpHeading("Results:"),
        helpBullet("Peak Flow:", "The maximum flow demand of the cooling tower."),
        helpBullet("Approximate Daily Demand:",
                   "An approximation from the input, assuming an average bleed and windage loss of 4 percent."),
    }};
}

}  // namespace zorva::water_demand
