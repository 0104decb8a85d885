// Grease trap tank size (Uniform code): the seating capacity or number of
// persons N, scaled by one factor from each of four groups,
//     V = ((W x (T x N)) x R) x S   gallons, each product in double precision,
// T the type of facility, W the waste flow rate, R the retention time and S
// the storage factor; the minimum tank size is floor(V), a whole number of
// gallons. Example: 100 seats, fast food (1.33), with dishwasher (6),
// commercial kitchen waste (2.5), 8 hours (1.0): V = 1995, size 1995 gallons.
//
// No Qt here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "common/entry.h"

namespace zorva {

// GreaseTrapFactors, the factor tables of the tank size, one per factor of V: a
// row per option, in the order the options are tested, with the option
// button's name, its caption and its factor.
struct GreaseTrapFactor {
    const char* option;   // the option button's name
    const char* caption;  // its caption
    double factor;
};

namespace GreaseTrapFactors {
// "Type Facility", T: persons served per seat.
inline constexpr std::array<GreaseTrapFactor, 4> kTypeFacility{{
    {"OptFastFood", "Fast Food", 1.33},
    {"OptResturant", "Restuarant", 1.0},
    {"OptCasualDining", "Casual Dining", 0.67},
    {"OptCafeteria", "Cafeteria/Hospital", 0.5},
}};
// "Waste Flow Rate", W: gallons per person.
inline constexpr std::array<GreaseTrapFactor, 4> kWasteFlowRate{{
    {"OptWithDish", "With Dishwasher", 6},
    {"OptNoDish", "Without Dishwasher", 5},
    {"OptSingleSerKItchen", "Single Service Kitchen", 2},
    {"OptDisposOnly", "Food Waste Disposer Only", 1},
}};
// "Retention Time", R: hours.
inline constexpr std::array<GreaseTrapFactor, 2> kRetentionTime{{
    {"OptComKItWaste", "Commercial Kitchen Waste (Dishwasher)", 2.5},
    {"OptSingServ", "Single Serving Kitchen (Single Serving)", 1.5},
}};
// "Storage ", S: by hours of operation of a fully equipped commercial kitchen.
inline constexpr std::array<GreaseTrapFactor, 5> kStorage{{
    {"Opt8Hours", "8 Hours", 1.0},
    {"OPt12Hours", "12 Hours", 1.5},
    {"OPt16Hours", "16 Hours", 2.0},
    {"Opt24Hours", "24 Hours", 3.0},
    {"OptSingServKitchen2", "Single Service Kitchen", 1.5},
}};
}  // namespace GreaseTrapFactors

// The chosen factor of each group; nothing where the group has no choice.
struct GreaseTrapChoice {
    std::optional<double> typeFacility;
    std::optional<double> wasteFlowRate;
    std::optional<double> retentionTime;
    std::optional<double> storage;

    bool everyGroupChosen() const { return typeFacility && wasteFlowRate && retentionTime && storage; }
};

// The minimum tank size in gallons, floor(V). Nothing while a group has no
// choice (a missing factor gives no size), nor when V overflows.
std::optional<double> greaseTrapTankGallons(double seats, const GreaseTrapChoice& choice);

// "Calculate Tank Size": the seats as typed and, in each group, the row of
// the first chosen option in its factor table (none when the group has no
// choice).
namespace grease_trap {
struct Inputs {
    NumberEntry seats;
    std::optional<std::size_t> typeFacility;
    std::optional<std::size_t> wasteFlowRate;
    std::optional<std::size_t> retentionTime;
    std::optional<std::size_t> storage;
};
// The tank size is kept (the press ends) when the seats are blank or no
// number, which is noted as unreadable; emptied while a group has no choice;
// kept when V overflows.
struct Results {
    Unreadable unreadable;
    Shown<double> tankGallons;
};
Results calculate(const Inputs& in);
}  // namespace grease_trap

}  // namespace zorva
