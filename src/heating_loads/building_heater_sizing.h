// Building hot water loads: the hourly demand of a building's fixtures and the
// water heater that serves it, for fired and steam heaters (input in BTU per
// hour), electric heaters (kilowatts) and the storage volume.
//
//   Q  = sum of quantity x rate over the fixture rows     gph (storage mode) or
//                                                         HWSFU (instantaneous)
//   dT = Thw - Tin                                        degrees F
//   B  = floor(F x DF x 8.34 x dT / (E / 100))            BTUH input
//   W  = floor(F x DF x 8.34 x dT x 10 / 3414) / 10       kW, one decimal
//   V  = floor((F x DF x SF / 0.7) x dT / (Tst - Tin))    gallons of storage
//
// with F the hourly flow (Q in the storage mode, G x 60 in the instantaneous
// mode, G the design flow in gpm), DF the demand factor, SF the storage
// factor, E the heater efficiency in percent, 8.34 pounds per gallon and 3414
// BTUH per kW. Every formula runs left to right in double precision.
//
// Worked example (storage mode, 10 private lavatories at 2 gph, 40 F in, 120 F
// hot and stored, SF 1.0, DF 1.00, 80 percent): Q = 20 gph, B = 16680 BTUH,
// W = 3.9 kW, V = 28 gallons, adjusted flow 20 gph.
// Instantaneous mode, 10 gpm, 98 percent: B = 408489 BTUH, W = 117.2 kW.
//
// Numbers: quantities and rates are single precision, each row's product is
// rounded to single (the eight rows from "Private Lavs" to "Service Sinks" are
// summed first and rounded once), but the Whirlpools rate is double precision.
//
// No Qt here.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::building_heater {

// One fixture row: its quantity and its rate per fixture.
struct FixtureRow {
    SingleEntry quantity;
    SingleEntry rate;
};
// The Whirlpools row keeps its rate in double precision.
struct WhirlpoolRow {
    SingleEntry quantity;
    NumberEntry rate;
};

// The building's fixture rows, grouped by how their products are rounded.
struct FixtureRows {
    std::array<FixtureRow, 8> leftRows;  // "Private Lavs" to "Service Sinks": summed, then rounded once
    WhirlpoolRow whirlpools;             // product in double precision
    // Each product rounded to single: "Res. Dishwash", "Scrub Sinks", "Private
    // Shwrs", "Public Shwrs", the four user rows, "Bathroom Grp.".
    std::array<FixtureRow, 9> otherRows;
};

// The hourly load Q. A row whose quantity or rate is blank, or whose quantity
// is zero, adds nothing. The load is missing (no number) when the Whirlpools
// rate is not a number (blank included), when a quantity is not blank yet not
// a number, or when a row with a quantity has a rate that is text but no
// number.
std::optional<double> hourlyLoad(const FixtureRows& rows);

struct Inputs {
    bool instantaneous = false;  // the "Instantaneous/Semi-inst." mode
    FixtureRows rows;
    NumberEntry incomingF;      // Tin
    NumberEntry hotWaterF;      // Thw
    NumberEntry storageF;       // Tst
    NumberEntry storageFactor;  // SF
    NumberEntry demandFactor;   // DF
    NumberEntry efficiencyPct;  // E
    // G, "TOTAL:", read in the instantaneous mode. A box that holds no text at
    // all ends that mode's calculation after the fixture units; blanks do not.
    NumberEntry designFlowGpm;
    bool designFlowEmpty = false;
    // The kitchen and other values added to the totals: blank adds nothing.
    NumberEntry kitchenBtuh, otherBtuh, kitchenKw, otherKw, kitchenGallons, otherGallons;
};

// Each result is written, emptied (no value) or kept (not formed in this mode,
// or the step abandoned).
struct Results {
    // The first box the calculation needed a number from and found none in, in
    // the order the window reads its boxes: the quantities of the rows (the
    // bathroom groups last), the kitchen and other storage, the rates (the
    // first user row's last), the storage temperature, then the demand
    // factors, efficiency and temperatures, the design flow and the kitchen and
    // other loads. A blank quantity, a blank rate (but the Whirlpools') and a
    // blank kitchen or other value count as nothing; text never does. What
    // the mode does not use is not needed: the storage inputs in the
    // instantaneous mode, and there everything after the rows while "TOTAL:"
    // is empty.
    Unreadable unreadable;
    Shown<double> hourlyTotal;      // "TOTAL:", Q (storage mode)
    Shown<double> fixtureUnits;     // "TOT. HWSFU", Q (instantaneous mode)
    Shown<double> inputBtuh;        // B, general building energy demand
    Shown<double> totalBtuh;        // B + kitchen + other
    Shown<double> electricKw;       // W
    Shown<double> totalKw;          // W + kitchen + other
    Shown<double> storageGallons;   // V, "TOTAL BLDG. STO."
    Shown<double> totalGallons;     // V + kitchen + other, "TOTAL HW STORAGE"
    Shown<double> adjustedFlowGph;  // Q x DF, not cut; both "Adjusted Bldg. Flow" boxes
};

// B, W and V above and their totals. A value that cannot be formed (an input
// missing, a zero efficiency, a storage temperature equal to the incoming one,
// a result that is not finite) is emptied, and so is a total built on it or
// on a kitchen or other value that is not blank yet not a number. A demand
// factor that is no number leaves the adjusted flow as it was; a missing load
// empties it. The instantaneous mode forms no storage and no adjusted flow.
Results calculate(const Inputs& in);

// The default texts a mode writes, in the order it writes them: the rates of
// the named fixture rows (gph per fixture in the storage mode, HWSFU in the
// instantaneous mode), "Bathroom Grp." and the heater efficiency (percent)
// last.
struct ModeDefault {
    const char* row;
    const char* storage;
    const char* instantaneous;
};
inline constexpr std::array<ModeDefault, 15> kModeDefaults{{
    {"Private Lavs", "2", "1"},
    {"Public Lavs", "5", "1.5"},
    {"Sinks", "10", "2"},
    {"Combo Lavs", "5", "1"},
    {"Cloths Washer", "15", "2"},
    {"Bathtubs", "10", "2.5"},
    {"Mop Receptors", "20", "2.5"},
    {"Service Sinks", "20", "2.5"},
    {"Whirlpools", "40", "15"},
    {"Res. Dishwash", "15", "2"},
    {"Scrub Sinks", "15", "3"},
    {"Private Shwrs", "20", "2"},
    {"Public Shwrs", "40", "2.5"},
    {"Bathroom Grp.", "25", "3"},
    {"Water Heater Efficiency", "80", "98"},
}};
// The demand factor is hidden in the instantaneous mode yet enters its
// results: a change into that mode starts it at 1.00, so that no hidden factor
// scales them.
inline constexpr const char* kInstantaneousDemandFactor = "1.00";

// The print-preview page's own values, from the total Q, the demand factor DF
// and the storage factor SF read in single precision: the adjusted demand
// floor(Q x DF) held in single precision, and the building storage
// floor(Q x DF x SF / 0.7) in double precision, the products formed in double.
// Nothing when an input is missing or the value cannot be held.
// Worked example: Q 125, DF 0.75, SF 1.0 give 93 and floor(133.9) = 133.
// The page shows the window as it stands: a blank total (a window not yet
// calculated) or factor gives no figure silently, while text that is not a
// number is noted, the storage factor only where the page shows its storage.
struct PageInputs {
    SingleEntry total;
    SingleEntry demandFactor;
    SingleEntry storageFactor;
    bool storageShown = true;  // the storage mode's section of the page
};
struct PageFigures {
    std::optional<float> adjustedDemand;
    std::optional<double> buildingStorage;
    Unreadable unreadable;
};
PageFigures pageFigures(const PageInputs& in);

}  // namespace zorva::building_heater
