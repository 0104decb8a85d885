// Project fixture counts, Calculate and the F.V. / Tank estimate: the two
// column totals of the fixture rows and the total building water demand, and
// the estimated demand from the total supply fixture units. Plain C++, no
// widgets; the rows and the curves are the tables of fixture_count_tables.h.
//
//   U1 = sum over all 46 rows of q a      (SFU, or CW SFU)
//   U2 = sum over all 46 rows of q b      (DFU, or HW SFU)
//   D  = E + Hv + Ir + Ot                 gpm, added left to right in single precision
//
// q the row's quantity, a and b its two unit values (double precision, written
// uncut); E the estimated demand, Hv the HVAC, Ir the irrigation and Ot the
// other demands in gpm.
//
// Worked example: three "Water Closet - Tank" (5, 4) and two "Lavatory -
// Private" (1.5, 1), every other quantity 0: U1 = 15 + 3 = 18, U2 = 12 + 2 = 14;
// E 27, Hv 10.1, Ir 0, Ot 0: D = 37.1 gpm.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "common/entry.h"
#include "water_demand/fixture_count_tables.h"

namespace zorva::fixture_counts {

using water_demand::DemandCurve;
using water_demand::kRowsPerPanel;

enum class Panel { Left, Right };

// One fixture row as its three boxes hold it.
struct RowEntries {
    NumberEntry quantity;
    NumberEntry unit1;
    NumberEntry unit2;
};

struct Inputs {
    std::array<RowEntries, kRowsPerPanel> left;    // rows of water_demand::kLeftPanel
    std::array<RowEntries, kRowsPerPanel> right;   // rows of water_demand::kRightPanel
    SingleEntry estimatedGpm;                      // E
    SingleEntry hvacGpm;                           // Hv
    SingleEntry irrigationGpm;                     // Ir
    SingleEntry otherGpm;                          // Ot
};

// Every row box must hold a number (blank is no number here: each row has a
// quantity and unit values) before either total is formed; otherwise, or when
// a total is not finite, the four total boxes keep their texts. The same for D
// and its four demand boxes. The first box without a number is noted, in the
// order the boxes are read: the left panel's rows top to bottom, then the
// right panel's, each row's quantity, unit 1 and unit 2; then E, Hv, Ir, Ot.
struct Results {
    Unreadable unreadable;
    Shown<double> unit1Total;            // U1
    Shown<double> unit2Total;            // U2
    Shown<float> totalDemandGpm;         // D
};

Results calculate(const Inputs& in);

// A row as a message names it: its caption without the blanks around it
// ("Urinal"), or, for a user row, which has no caption, its place among the
// user rows ("left user row 2").
std::string rowName(Panel panel, std::size_t row);

// F.V. and Tank: the estimated demand of the curve for the total supply
// fixture units (water_demand::estimatedDemand). A total that is blank or no
// number gives no estimate (the box emptied) and is noted; a total below 0
// gives no estimate either; above the curves' limit there is no estimate and
// the limit is to be told.
struct EstimateResults {
    Unreadable unreadable;
    Shown<double> estimatedGpm;
    bool overLimit = false;
};
EstimateResults estimate(DemandCurve curve, const SingleEntry& totalSfu);

}  // namespace zorva::fixture_counts
