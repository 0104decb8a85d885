#include "hot_water_circulation/help_texts.h"

namespace zorva::hot_water {

HelpContent mixtextContent()
{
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

}  // namespace zorva::hot_water
