/*
 * Holds the frame of each calculator and tabulation window in one constexpr table, looked up by
 * window name. windowFrame() searches the table linearly and throws for a name that is not there.
 * windowFrameNames() lists the names in table order. Entries that leave out trailing fields take
 * the struct defaults: fixed border, minimize box, centred.
 */
#include "common/window_frames.h"

#include <array>
#include <stdexcept>
#include <string>

namespace zorva {
namespace {

// These names fill positional slots in the aggregate entries: resizable, minimizeBox and centred,
// in that order. For example, frmHorsepower's "false, kNoMinimize" gives a fixed border and no
// minimize box, and it stays centred by default. frmGreasetrap's "kResizable, true, kSystemPlaced"
// gives a resizable border, a minimize box and a system-chosen position.
constexpr bool kResizable = true;
constexpr bool kNoMinimize = false;
constexpr bool kSystemPlaced = false;

// name, caption, client width x height (twips), resizable, minimize box, centred
constexpr std::array kFrames{
    WindowFrame{"frmPSizer", "Water Pipe Sizer", 6120, 6645},
    WindowFrame{"frmVelocity", "Water Velocity/Friction Loss Rate Calculator", 4920, 6930},
    WindowFrame{"Volume", "Volume of Piping System", 6645, 8010},
    WindowFrame{"frmsanSizer", "Building Sanitary Drain Pipe Sizing", 6090, 6060},
    WindowFrame{"frmGreasetrap", "Greasetrap Sizer (Uniform Code)", 9825, 5850, kResizable, true, kSystemPlaced},
    WindowFrame{"frmLift", "Sewage Lift Station Pump and Basin Sizer", 8220, 8610},
    WindowFrame{"frmSump", "Sump Pump and Basin Sizer", 8265, 8205},
    WindowFrame{"frmheater", "General Building Hot Water Loads", 10635, 10470},
    WindowFrame{"frmkitchen2", "Kitchen Hot Water Loads", 10740, 9570},
    WindowFrame{"frmHunters", "Modified Hunter's Curve", 6660, 3030, kResizable, true, kSystemPlaced},
    WindowFrame{"frmFixture", "Project Fixture Counts", 11565, 10515},
    WindowFrame{"Street2", "Street Pressure Analysis", 11055, 6615, false, true, kSystemPlaced},
    WindowFrame{"frmBooster3", "Domestic Water Booster Pump", 11160, 7920},
    WindowFrame{"frmHorsepower", "Brake Horsepower Calculator", 6525, 3195, false, kNoMinimize},
    WindowFrame{"Usage", "Cal", 8790, 8325},
    WindowFrame{"frmSoftner", "Water Softener Selector Form", 7140, 7380},
    WindowFrame{"frmCooling", "Cooling Tower Water Demand", 5850, 6750},
    WindowFrame{"frmMed", "Medical Gases Pipe Sizer", 7980, 9060},
    WindowFrame{"frmMEDADD", "Medical Gas Flow Calculator", 5565, 8790, false, true, kSystemPlaced},
    WindowFrame{"frmGas", "Gas Piping Sizer", 7365, 7605},
    WindowFrame{"frmStorm2", "Rainwater Conductor Pipe Sizer", 7680, 6045},
    WindowFrame{"SiteSTorm", "Storm Sewer Pipe Sizer", 8070, 5685},
    WindowFrame{"FrmScupper", "Scupper Sizing Program", 7800, 5460, false, kNoMinimize, kSystemPlaced},
    WindowFrame{"frmFPump", "Fire Booster Pump Sizing", 11415, 10470},
    WindowFrame{"frmStandpipe", "Standpipe Friction Loss Calculator", 6705, 9195},
    WindowFrame{"frmInRack", "In-Rack Sprinklers", 4515, 3915, false, kNoMinimize},
    WindowFrame{"frmFireflow", "Fire Hydrant Flow Analysis", 5850, 8445},
    WindowFrame{"frmRecirc", "Hot Water Recirculating Pump Sizing", 9780, 9240},
    WindowFrame{"frmcircuit", "Complex Return Circuit ", 11490, 8715},
    WindowFrame{"Formmix", "Hot Water Mixing Valves", 7530, 5580},
    WindowFrame{"thermal", "Thermal Expansion Tank Sizing", 6435, 8040},
    WindowFrame{"frmExpand", "Linear Expansion Loop Sizer", 7515, 7920},
    WindowFrame{"frmElec", "Information Exchange Program", 9765, 8550, false, kNoMinimize, kSystemPlaced},
    WindowFrame{"frmHVAC", "Information Exchange Program", 8925, 8925, false, kNoMinimize, kSystemPlaced},
    WindowFrame{"frmWtrGrid", "Water Piping Tabulation", 6045, 10185},
    WindowFrame{"frmSanGrid", "Sanitary Drain Piping Tabulation", 7020, 9945},
    WindowFrame{"frmMedGrid", "Medical Gas Piping Tabulation", 6300, 10080},
    WindowFrame{"frmGasGrid", "Gas Piping Tabulation Form", 6135, 10320},
    WindowFrame{"frmStmGrid", "Rainwater Conductor Tabulation Form", 9000, 9705},
    WindowFrame{"frmSITGrid", "Site Storm Water Tabulation Form", 7110, 7935},
};

}  // namespace

// The returned reference points into a static constexpr array, so it stays valid for the program's
// life.
const WindowFrame& windowFrame(std::string_view name)
{
    for (const auto& f : kFrames)
        if (name == f.name) return f;
    throw std::out_of_range("no window frame named " + std::string(name));
}

// The names are the table's string literals, so the pointers never dangle.
std::vector<const char*> windowFrameNames()
{
    std::vector<const char*> names;
    for (const auto& f : kFrames) names.push_back(f.name);
    return names;
}

}  // namespace zorva
