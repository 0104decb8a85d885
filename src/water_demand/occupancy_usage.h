// Daily water use of a building by occupancy kind.
//
//   Total = n x T,  HW = n x H,  CW = Total - HW      (gallons per day)
//
// n the number of occupancy units (apartments, beds, meals ...), T the total
// and H the hot water use per unit per day in gallons. Double precision, not
// rounded. Worked example: 2 hospital beds, T 300, H 125: total 600, hot 250,
// cold 350.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::occupancy_usage {

// One occupancy kind: its caption, and its total and hot water use in gallons
// per day per unit.
struct OccupancyRate {
    const char* caption;
    double totalGpdPerUnit;
    double hotGpdPerUnit;
};

// OccupancyUsageRates, a table of daily water use by occupancy kind: a row gives
// the kind's caption and its total and hot water use in gallons per day per
// occupancy unit. The fifteen kinds in the order the window lists them.
inline constexpr std::array<OccupancyRate, 15> kOccupancyUsageRates = {{
    {"Apartments (2 Persons)", 150, 75},
    {"Residences (4 Persons)", 250, 125},
    {"Dormitories (Persons)", 65, 20},
    {"Office Building (Worker-Shifts)", 20, 3},
    {"Ind. Plant (Person - Shifts)", 35, 15},
    {"School w/o Cafe. or Showers (Students)", 15, 2},
    {"School w/ Cafe (Students)", 20, 4},
    {"School w/ Cafe. and Showers (Students)", 25, 10},
    {"Hospitals (Beds)", 300, 125},
    {"Cafe. and Restuarants (Daily Meals)", 10, 4},
    {"Places of Ass'Y. (Persons)", 3, 0.5},
    {"Hotels (Rooms)", 75, 50},
    {"Airports (Daily Passengers)", 5, 1},
    {"Commercial Laundry (Pounds of Wash/Day)", 3.5, 2},
    {"Nursing Home (Beds)", 75, 30},
}};

struct DailyUsage {
    double coldGpd;
    double hotGpd;
    double totalGpd;
};

// The daily use of n units of a kind; nothing when a figure is not finite.
std::optional<DailyUsage> dailyUsage(double units, const OccupancyRate& rate);

inline constexpr std::size_t kKinds = kOccupancyUsageRates.size();

// The number of units of each kind, in the order of the rates.
struct Inputs {
    std::array<NumberEntry, kKinds> units;
};

// Each row's three figures, from its own quantity alone: a row whose quantity
// is no number (blank or text) or whose figures are not finite keeps all three
// boxes as they were. Every quantity is required (a blank is no count of
// units): the first without a number, in row order, is noted.
struct RowResults {
    Shown<double> coldGpd, hotGpd, totalGpd;
};
struct Results {
    Unreadable unreadable;
    std::array<RowResults, kKinds> rows;
};

Results calculate(const Inputs& in);

}  // namespace zorva::occupancy_usage
