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
#include <string>
#include <vector>

namespace zorva {

// One fixture row as typed: its quantity and its rate.
struct FixtureRowText {
    std::string quantity;
    std::string rate;
};

// The building's fixture rows, grouped by how their products are rounded.
struct BuildingFixtureRows {
    std::array<FixtureRowText, 8> leftRows;  // "Private Lavs" to "Service Sinks": summed, then rounded once
    FixtureRowText whirlpools;               // product in double precision
    std::vector<FixtureRowText> otherRows;   // each product rounded to single
};

// The hourly load Q. A row whose quantity is blank or zero adds nothing. The
// load is missing (no number) when the Whirlpools rate is not a number, when a
// quantity is not blank yet not a number, or when a row with a quantity has a
// rate that is not a number.
std::optional<double> buildingHourlyLoad(const BuildingFixtureRows& rows);

// The design inputs as numbers; nothing where the text is not a number.
struct HeaterDesign {
    std::optional<double> incomingF;      // Tin
    std::optional<double> hotWaterF;      // Thw
    std::optional<double> storageF;       // Tst
    std::optional<double> storageFactor;  // SF
    std::optional<double> demandFactor;   // DF
    std::optional<double> efficiencyPct;  // E
};

// B, W and V of the formulas above from an hourly flow F; nothing when an
// input is missing, for a zero efficiency or a storage temperature equal to the
// incoming temperature, or when the result is not finite.
std::optional<double> buildingInputBtuh(std::optional<double> hourlyFlow, const HeaterDesign& d);
std::optional<double> buildingElectricKw(std::optional<double> hourlyFlow, const HeaterDesign& d);
std::optional<double> buildingStorageGallons(std::optional<double> hourlyFlow, const HeaterDesign& d);

// A total of the building's value and the typed kitchen and other values. A
// blank kitchen or other value adds nothing; the total is missing when the
// building value is missing or a kitchen or other text is not blank yet not a
// number.
std::optional<double> loadTotal(std::optional<double> building, const std::vector<std::string>& addedTexts);

// What Calculate does with one result box.
struct BoxWrite {
    enum Kind { Keep, Empty, Number };
    Kind kind = Keep;
    double value = 0;

    static BoxWrite keep() { return {}; }
    static BoxWrite of(std::optional<double> v) { return v ? BoxWrite{Number, *v} : BoxWrite{Empty, 0}; }
};

// Everything Calculate reads, as typed.
struct BuildingHeaterInput {
    bool instantaneous = false;   // the "Instantaneous/Semi-inst." option is selected
    BuildingFixtureRows rows;
    std::string incomingF, hotWaterF, storageF, storageFactor, demandFactor, efficiencyPct;
    std::string designFlowGpm;    // "TOTAL:", read in the instantaneous mode
    std::string kitchenBtuh, otherBtuh, kitchenKw, otherKw, kitchenGallons, otherGallons;
};

// Everything Calculate writes, box by box.
struct BuildingHeaterResult {
    BoxWrite hourlyTotal;      // "TOTAL:" (storage mode)
    BoxWrite fixtureUnits;     // "TOT. HWSFU" (instantaneous mode)
    BoxWrite inputBtuh;        // general building energy demand
    BoxWrite totalBtuh;
    BoxWrite electricKw;
    BoxWrite totalKw;
    BoxWrite storageGallons;   // "TOTAL BLDG. STO."
    BoxWrite totalGallons;     // "TOTAL HW STORAGE"
    BoxWrite adjustedFlowGph;  // both "Adjusted Bldg. Flow" boxes
};

BuildingHeaterResult sizeBuildingHeater(const BuildingHeaterInput& in);

// The print-preview page's own values, from the total Q, the demand factor DF
// and the storage factor SF read in single precision: the adjusted demand
// floor(Q x DF) held in single precision, and the building storage
// floor(Q x DF x SF / 0.7) in double precision, the products formed in double.
// Nothing when an input is missing or the value cannot be held.
std::optional<float> pageAdjustedDemand(std::optional<float> q, std::optional<float> df);
std::optional<double> pageBuildingStorage(std::optional<float> q, std::optional<float> df, std::optional<float> sf);

}  // namespace zorva
