// Grease trap tank size from seats and the four group factors.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numbers.h"
#include "sanitary/grease_trap.h"

namespace zorva {
namespace {

namespace F = GreaseTrapFactors;

// Each table is checked for its size before it is indexed, so a shorter table stops the test at
// the ASSERT rather than reading past its end. Rows are checked in the order the window lists its
// options.
TEST(GreaseTrapFactors, TheFactorsOfEveryOption)
{
    ASSERT_EQ(F::kTypeFacility.size(), 4u);
    EXPECT_EQ(F::kTypeFacility[0].factor, 1.33);
    EXPECT_EQ(F::kTypeFacility[1].factor, 1.0);
    EXPECT_EQ(F::kTypeFacility[2].factor, 0.67);
    EXPECT_EQ(F::kTypeFacility[3].factor, 0.5);
    ASSERT_EQ(F::kWasteFlowRate.size(), 4u);
    EXPECT_EQ(F::kWasteFlowRate[0].factor, 6);
    EXPECT_EQ(F::kWasteFlowRate[1].factor, 5);
    EXPECT_EQ(F::kWasteFlowRate[2].factor, 2);
    EXPECT_EQ(F::kWasteFlowRate[3].factor, 1);
    ASSERT_EQ(F::kRetentionTime.size(), 2u);
    EXPECT_EQ(F::kRetentionTime[0].factor, 2.5);
    EXPECT_EQ(F::kRetentionTime[1].factor, 1.5);
    ASSERT_EQ(F::kStorage.size(), 5u);
    EXPECT_EQ(F::kStorage[0].factor, 1.0);
    EXPECT_EQ(F::kStorage[1].factor, 1.5);
    EXPECT_EQ(F::kStorage[2].factor, 2.0);
    EXPECT_EQ(F::kStorage[3].factor, 3.0);
    EXPECT_EQ(F::kStorage[4].factor, 1.5);
    // "Single Service Kitchen" stands in two groups with two factors.
    EXPECT_STREQ(F::kWasteFlowRate[2].caption, "Single Service Kitchen");
    // The same caption appears in the waste flow group with factor 2 and in the storage group with
    // factor 1.5, so the caption alone does not identify a row. Only the group together with the
    // index does.
    EXPECT_STREQ(F::kStorage[4].caption, "Single Service Kitchen");
}

// Each expected text is seats × type × waste × retention × storage with the fraction cut toward
// minus infinity. For example, 50 × 0.67 × 5 × 1.5 × 1.5 = 376.875 shows "376", and -100.5 shows
// "-101".
TEST(GreaseTrapTank, WorkedCases)
{
    struct Case {
        double seats;
        // The braces fill the four factors in the order type, waste, retention, storage, as the
        // missing-choice cases below rely on.
        GreaseTrapChoice choice;
        const char* gallons;
        const char* source;
    } cases[] = {
        {100, {1.33, 6, 2.5, 1.0}, "1995", "133 persons x 6 x 2.5 x 1"},
        {50, {0.67, 5, 1.5, 1.5}, "376", "V = 376.875"},
        {120, {1.0, 6, 2.5, 1.5}, "2700", "120 x 6 x 2.5 x 1.5"},
        {75, {0.5, 1, 1.5, 1.5}, "84", "V = 84.375, storage Single Service Kitchen"},
        {0, {1.33, 6, 2.5, 1.0}, "0", "no seats"},
        {-10, {0.67, 6, 2.5, 1.0}, "-101", "V = -100.5 cut downwards"},
        {10.5, {1.0, 6, 2.5, 1.0}, "157", "V = 157.5"},
        {12, {1.33, 2, 1.5, 3.0}, "143", "15.96 x 2 x 1.5 x 3 = 143.64"},
    };
    for (const auto& c : cases) {
        const auto v = greaseTrapTankGallons(c.seats, c.choice);
        // This is an ASSERT so that an empty result ends the case before the next line
        // dereferences it.
        ASSERT_TRUE(v) << c.source;
        EXPECT_EQ(formatDouble(*v), c.gallons) << c.source;
    }
}

// Each call leaves one group without a choice, or all four with {}. Any missing factor gives no
// size, even though the seats are valid.
TEST(GreaseTrapTank, NoSizeUntilEveryGroupHasAChoice)
{
    EXPECT_FALSE(greaseTrapTankGallons(100, {}));
    EXPECT_FALSE(greaseTrapTankGallons(100, {1.33, 6, 2.5, std::nullopt}));
    EXPECT_FALSE(greaseTrapTankGallons(100, {std::nullopt, 6, 2.5, 1.0}));
    EXPECT_FALSE(greaseTrapTankGallons(100, {1.33, std::nullopt, 2.5, 1.0}));
    EXPECT_FALSE(greaseTrapTankGallons(100, {1.33, 6, std::nullopt, 1.0}));
}

TEST(GreaseTrapTank, AnOverflowGivesNoSize)
{
    // 1e308 × 1.33 × 6 × 2.5 × 3 is beyond the largest double, so the product would be infinite.
    // The function gives no value instead.
    EXPECT_FALSE(greaseTrapTankGallons(1e308, {1.33, 6, 2.5, 3.0}));
}

TEST(GreaseTrapCalculate, SeatsAndTheRowChosenInEachGroup)
{
    struct Case {
        const char* seats;
        // These are row indexes into the tables checked above, not factors. For example, 2, 1, 1,
        // 4 picks 0.67, 5, 1.5, 1.5.
        std::optional<std::size_t> type, waste, retention, storage;
        const char* shown;  // "kept" when the box keeps its text, "" when emptied
        bool seatsNoted;    // the seats noted as no number
        const char* why;
    };
    const Case cases[] = {
        {"100", 0, 0, 0, 0, "1995", false, "worked example: fast food, dishwasher, kitchen waste, 8 hours"},
        {"50", 2, 1, 1, 4, "376", false, "casual dining, no dishwasher, single serving, single service: 376.875"},
        {"100", 0, 0, 0, std::nullopt, "", false, "no storage choice: no size, and nothing to name"},
        {"100", std::nullopt, 0, 0, 0, "", false, "no type choice: no size"},
        {" ", 0, 0, 0, 0, "kept", true, "no seats: the size needs them, the press ends"},
        {"", 0, 0, 0, 0, "kept", true, "an emptied seat box is no seats either"},
        {"abc", std::nullopt, 0, 0, 0, "kept", true, "the seats are read first"},
        {"1e999", 0, 0, 0, 0, "kept", true, "beyond a double: no number"},
        {"1e308", 0, 0, 0, 3, "kept", false, "an overflow of the product is no typo"},
    };
    for (const Case& c : cases) {
        const grease_trap::Inputs in{NumberEntry::fromText(c.seats), c.type, c.waste, c.retention, c.storage};
        const grease_trap::Results r = grease_trap::calculate(in);
        // There are three outcomes. Kept leaves the box's old text, an empty value clears the box,
        // and otherwise the formatted size is shown.
        const std::string shown =
            r.tankGallons.isKept() ? "kept" : (r.tankGallons.value() ? formatDouble(*r.tankGallons.value()) : "");
        EXPECT_EQ(shown, c.shown) << c.why;
        // The note must name the seats entry itself. The check after it confirms that the note
        // converts to false when no input is unreadable.
        EXPECT_EQ(r.unreadable.is(in.seats), c.seatsNoted) << c.why;
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.seatsNoted) << c.why;
    }
}

}  // namespace
}  // namespace zorva
