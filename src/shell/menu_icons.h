// The small pictures beside the main menu's tool buttons: one plain 32 x 32
// drawing for each calculator, on a white ground inside a dark red border.
// Decoration only.
#pragma once

#include <QPixmap>

namespace zorva {

enum class MenuIcon {
    BoosterPump,      // a pump on a water service
    MedGasPiping,     // a green gas cylinder feeding a pipe
    MedGasFlow,       // a gas cylinder with flow arrows
    HwRecirc,         // a hot supply and return loop with its pump
    SewagePump,       // a pump in a basin with its discharge
    ThermalExp,       // an expansion tank on its connection
    FixtureCount,     // a lavatory with tally marks
    FirePump,         // a red fire pump
    GasPiping,        // a flame on a gas pipe
    LinearExp,        // an expansion loop
    FlowTest,         // a fire hydrant with its stream
    WaterUsage,       // a water drop
    Horsepower,       // a motor and its shaft
    Elec,             // a lightning bolt
    HwMixingValve,    // a valve mixing hot and cold
    WaterSoftener,    // a resin tank and its brine tank
    RoofDrainage,     // rain on a roof and its conductor
    StormSewer,       // a rain cloud over a sewer
    StreetPressure,   // a pressure gauge on a riser
    SumpPump,         // a pump in a pit below the floor
    CoolingTower,     // a cooling tower with its plume
    KitchenHeater,    // a steaming pot
    WaterPipeSizer,   // a pipe section with its diameter
    WaterHeater,      // a heater tank over a flame
    PipeVolume,       // a pipe filled with water
    BuildingDrain,    // a drain sloping to the sewer
    VelocityFriction, // flow arrows in a pipe
    Mech,             // a fan
};

QPixmap menuIcon(MenuIcon icon);

}  // namespace zorva
