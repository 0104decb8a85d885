// Roof scuppers: how many scuppers of a given opening drain a roof.
//
//   area one scupper serves  c = 4 T / I          [sq ft]
//   scuppers needed          N = A / c, rounded up to a whole number
//
// with T the table area of the opening at 4 in/h (ScupperCapacityTable), I the
// rainfall intensity in in/h and A the roof area in sq ft.
//
// Worked example: I = 6, A = 5000, 2 in. high by 8 in. wide: T = 1549,
// c = 1032.67 sq ft, N = 4.84, so 5 scuppers at 1000 sq ft each.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::storm {

// The rainfall at which the table areas hold.
inline constexpr double kScupperTableRainfallInPerHour = 4.0;

// Scupper heights (rows) and widths (columns), inches, in the combo lists' order.
inline constexpr std::array<double, 5> kScupperHeightsIn{1, 2, 3, 4, 6};
inline constexpr std::array<double, 7> kScupperWidthsIn{4, 6, 8, 12, 16, 20, 24};

// ScupperCapacityTable, a scupper sizing table by opening size: the roof area in
// sq ft that one scupper serves at 4 in/h, by height (rows 1, 2, 3, 4, 6 in.) and width (columns 4 .. 24 in.). No row for
// 5 in.; 8766 stands twice, as the code's figure gives it.
inline constexpr std::array<std::array<int, 7>, 5> kScupperCapacityTable{{
    {273, 418, 562, 851, 1139, 1427, 1715},
    {734, 1141, 1549, 2365, 3180, 3996, 4813},
    {1274, 2023, 2772, 4270, 5768, 7267, 8766},
    {1845, 2999, 4152, 6460, 8766, 11073, 13381},
    {2966, 5087, 7204, 11442, 15680, 19918, 24160},
}};

// The table area for a height and width given as numbers; nothing for a size
// that is not in the lists.
std::optional<int> scupperTableArea(double heightIn, double widthIn);

// Area one scupper serves at rainfall I: 4 T / I; nothing for I = 0.
std::optional<double> scupperAreaServed(int tableArea, double rainfallInPerHour);

// Scuppers needed for roof area A: A / c rounded up to a whole number (a whole
// quotient stays as it is, and so does one within a relative 1e-9 of a whole
// number); nothing where c is 0.
// Worked example: I = 7, 2 in. by 12 in. (T = 2365), A = 9460: c = 1351.43,
// A / c = 7 (to rounding): 7 scuppers at 1351.4 sq ft, not 8.
inline constexpr double kWholeScupperTolerance = 1e-9;
std::optional<double> scuppersRequired(double roofArea, double areaPerScupper);

// ---------------------------------------------------------------- the sizer

namespace scupper {

struct Inputs {
    NumberEntry rainfallInPerHour;   // I
    NumberEntry roofAreaSqFt;        // A
    NumberEntry heightIn;            // from the height list
    NumberEntry widthIn;             // from the width list
    NumberEntry desired;             // the number of scuppers the engineer chooses, D
};

struct Results {
    // A height or width that is not in the lists: the press ends with the
    // lists' message and changes nothing.
    bool sizeNotInLists = false;
    // Otherwise the first of the rainfall, the roof area (blank or no number)
    // and the number desired (text that is no number) that holds no number;
    // the press goes on with the results the others allow.
    Unreadable unreadable;
    // N, or empty where the rainfall or roof area is missing or c is 0.
    std::optional<double> required;
    // A / N and A / D, cut to one decimal. Each is a step of its own: where it
    // cannot be formed (no N, no D, a 0, a roof area missing) its box is kept.
    Shown<double> areaEachRequired;
    Shown<double> areaEachDesired;
};

// Worked example (the header's): I = 6, A = 5000, 2 in. x 8 in., D = 4: N = 5
// at 1000 sq ft each, 1250 sq ft each for 4.
Results calculate(const Inputs& in);

}  // namespace scupper

}  // namespace zorva::storm
