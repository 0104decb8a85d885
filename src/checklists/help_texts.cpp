/*
 * Builds the help content of the two checklist windows, each one lead paragraph followed by one
 * labelled bullet per column, check box first. The windows register these under ETEXT and MTEXT,
 * and the bullets match the column headings each window lays out.
 */
#include "checklists/help_texts.h"

namespace zorva::checklists {

HelpContent etextContent()
{
    // Each call builds a new HelpContent value; the window registers it once, when its file's
    // statics are initialised.
    return {{
        helpParagraph("This list keeps a record of all devices that need electrical connections. The information "
                      "is relayed to the project's electrical engineer, and each item is ticked off as it is "
                      "picked up. Add pages by changing the page number at the top of the form and saving each "
                      "page to a file of its own."),
        helpBullet("Check Box:", "Tick when the item has been relayed to the electrical engineer."),
        helpBullet("Device:", "The device that needs the electrical connection."),
        helpBullet("Volts:", "The voltage requirement of the device."),
        helpBullet("Phase:", "The phase requirement of the device."),
        helpBullet("Power:", "The power demand of the device, in horsepower or watts."),
        helpBullet("Location/Notes:", "The location of the device and any other pertinent information."),
    }};
}

HelpContent mtextContent()
{
    // The advice on adding pages matches the Page No. combo box, whose list offers pages 1 to 5.
    return {{
        helpParagraph("This list keeps a record of all plumbing services required by HVAC or other mechanical "
                      "equipment. Tick each item off as it is picked up on the plumbing drawings. Add pages by "
                      "changing the page number at the top of the form and saving each page to a file of its own."),
        helpBullet("Check Box:", "Tick when the item has been picked up on the plumbing drawings."),
        helpBullet("Location:", "Where the device needing the service is, such as a room name or number."),
        helpBullet("Requirement:", "The plumbing service required."),
        helpBullet("Demand:", "Where it applies, the demand, such as a water flow demand or pounds of steam."),
        helpBullet("Notes:", "Any other pertinent information, such as a floor drain size."),
    }};
}

}  // namespace zorva::checklists
