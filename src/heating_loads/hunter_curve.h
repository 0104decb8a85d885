// The modified Hunter's curve: the estimated hot water flow in gpm for a count
// of hot water fixture units (HWSFU), for one of three building classes.
//
// Each class is a step table: its first value for counts up to 10 fixture
// units, then the flow of the last threshold that the count exceeds (a count
// equal to a threshold takes the flow of the threshold below). A count of 0
// gives 0; above the last threshold, 3000, the flow of that step goes on.
// Counts above 3200 lie beyond the tables (the caller warns and goes on).
//
// Worked example: 16 fixture units in a hospital give 15 gpm (more than 15,
// not more than 18).
//
// No Qt here.
#pragma once

#include <array>
#include <cstddef>

#include "common/entry.h"

namespace zorva {

enum class HunterBuildingClass {
    HospitalsAndLodging,  // hospitals, nursing homes, dormitories, apartments, hotels, motels
    OfficesAndSchools,    // office buildings, elementary and high schools
    Restaurants,
};

// HunterCurveTable, a step table of hot water flow by fixture units: one row
// per threshold (fixture units) that any class uses, with each class's flow in
// gpm for counts above the threshold. kNoStep marks a class that has no step
// at that threshold (its previous flow goes on).
inline constexpr double kNoStep = -1.0;
struct HunterCurveRow {
    double aboveFixtureUnits;
    double hospitalsGpm;
    double officesGpm;
    double restaurantsGpm;
};

// Flows for counts up to the first threshold.
inline constexpr HunterCurveRow kHunterFirstValues{10, 10, 5, 20};

namespace HunterCurveTable {
inline constexpr double X = kNoStep;
// Four rows a line, each: above fixture units, then hospitals, offices and
// restaurants in gpm (X: no step).
inline constexpr std::array<HunterCurveRow, 64> kRows{{
    {10, 12, 7, 22},      {15, 15, 8, 28},      {18, 18, 9, 34},      {25, 20, 10, 38},
    {37, 22, 11, 44},     {50, 25, 12, 50},     {62, 27, 13, 55},     {75, 30, 15, 59},
    {87, 33, 17, 63},     {100, 35, 18, 67},    {112, 37, 19, 70},    {125, 39, 20, 72},
    {137, 40, 21, 76},    {150, 41, 22, 80},    {162, 42, 23, 82},    {175, 43, 24, 85},
    {187, 45, X, 88},     {200, 46, 25, 90},    {212, 47, 26, 93},    {225, 48, 27, 95},
    {237, 49, 28, 98},    {250, 50, 28, 100},   {262, 51, X, X},      {275, 52, 29, 104},
    {287, 53, X, X},      {300, 54, 29.5, 108}, {312, 55, X, X},      {325, 57, X, 116},
    {337, 58, X, X},      {350, 59, 30, 123},   {362, 60, X, X},      {375, 61, 31, X},
    {387, 62, X, X},      {400, 63, 32, 130},   {450, 66, X, X},      {500, 68, 35, 142},
    {550, 71, X, X},      {600, 75, 40, 155},   {650, 77, X, X},      {700, 80, 45, 167},
    {750, 85, X, X},      {800, 90, 50, 180},   {900, 95, X, X},      {1000, 100, 55, 202},
    {1100, 115, X, 224},  {1200, 120, 60, 240}, {1300, 127, X, 250},  {1400, 135, 65, 260},
    {1500, 140, X, 270},  {1600, 145, 72, 280}, {1700, 147, X, 290},  {1800, 150, 80, 300},
    {1900, 155, X, 315},  {2000, 160, 85, 330}, {2100, 166, X, 340},  {2200, 171, 90, 350},
    {2300, 176, X, 362},  {2400, 182, 95, 375}, {2500, 187, X, 387},  {2600, 202, 100, 400},
    {2700, 207, X, 412},  {2800, 212, 105, 425}, {2900, 227, X, 437}, {3000, 232, 110, 440},
}};
}  // namespace HunterCurveTable

// Counts above this many fixture units are beyond the limits of the tables.
inline constexpr float kHunterLimitFixtureUnits = 3200.0f;

// The flow of a class's cell in a row; kNoStep where the class has no step.
double hunterCell(const HunterCurveRow& row, HunterBuildingClass c);
// The number of steps of a class (its thresholds).
std::size_t hunterStepCount(HunterBuildingClass c);

// The estimated flow in gpm for a count of fixture units (single precision).
double hunterFlowGpm(float fixtureUnits, HunterBuildingClass c);

namespace hunter_curve {

struct Inputs {
    SingleEntry fixtureUnits;  // HWSFU
    HunterBuildingClass buildingClass = HunterBuildingClass::HospitalsAndLodging;
};

// The flow is kept (nothing is written or sent) when the count is not a
// number, blank included, which is noted as unreadable; a count beyond the
// tables still gives the flow of the last step, with the warning.
struct Results {
    Unreadable unreadable;
    Shown<double> flowGpm;
    bool beyondTables = false;  // more than kHunterLimitFixtureUnits
};

Results calculate(const Inputs& in);

}  // namespace hunter_curve

}  // namespace zorva
