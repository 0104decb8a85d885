// Kitchen hot water loads: total demand, heater input, electric load, storage
// and demand-factored volume, checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "common/numbers.h"
#include "heating_loads/kitchen_loads.h"

namespace zorva::kitchen_loads {
namespace {

// The boxes as typed; the engine sees their entries.
struct RowText {
    // Text of a row's quantity box.
    std::string quantity;
    // Text of a row's rate box, which is blank on the user rows as designed.
    std::string rate;
};
// The kitchen window's boxes as plain texts, one RowText per fixture row, with the mode flag.
// entries turns them into what calculate takes.
struct KitchenLoadInput {
    std::array<RowText, kRows> rows;
    std::string incomingTempF, hotWaterTempF, storageTempF, storageFactor, demandFactor, efficiencyPercent;
    std::string otherInputBtuh, otherElectricKw, otherStorageGal;
    bool instantaneous = false;
};

// The other boxes are read as NumberEntry and the row boxes as SingleEntry. The cases below show
// that a row total beyond single precision has no value.
NumberEntry number(const std::string& text) { return NumberEntry::fromText(text); }
SingleEntry single(const std::string& text) { return SingleEntry::fromText(text); }

// Pairs each row's quantity and rate entries by index, so row i of the texts is row i of the
// engine's rows.
FixtureRows rowEntries(const std::array<RowText, kRows>& rows)
{
    FixtureRows entries;
    for (std::size_t i = 0; i < rows.size(); ++i) entries[i] = {single(rows[i].quantity), single(rows[i].rate)};
    return entries;
}

// Converts every box text to its entry type and copies the mode flag. Nothing is validated here;
// unreadable texts are left for calculate to report.
Inputs entries(const KitchenLoadInput& t)
{
    Inputs in;
    in.rows = rowEntries(t.rows);
    in.incomingTempF = number(t.incomingTempF);
    in.hotWaterTempF = number(t.hotWaterTempF);
    in.storageTempF = number(t.storageTempF);
    in.storageFactor = number(t.storageFactor);
    in.demandFactor = number(t.demandFactor);
    in.efficiencyPercent = number(t.efficiencyPercent);
    in.otherInputBtuh = number(t.otherInputBtuh);
    in.otherElectricKw = number(t.otherElectricKw);
    in.otherStorageGal = number(t.otherStorageGal);
    in.instantaneous = t.instantaneous;
    return in;
}

// The path every result test takes: texts, then entries, then calculate.
Results sizeKitchenLoads(const KitchenLoadInput& t) { return calculate(entries(t)); }

// The window's design state in storage mode: the 13 storage rates, blank user
// rows, Tc 40, Th 140, Ts 140, SF 1.0, DF 1.00, E 80, blank other boxes.
KitchenLoadInput designStorage()
{
    KitchenLoadInput in;
    // Thirteen named rows with their storage rates, then four user rows whose rate boxes hold a
    // single space as designed.
    const char* rates[] = {"45", "10", "30", "30", "30", "45", "20", "60", "50", "15", "75", "45", "40",
                           " ",  " ",  " ",  " "};
    for (int i = 0; i < kRows; ++i) in.rows[static_cast<std::size_t>(i)] = {"", rates[i]};
    in.incomingTempF = "40";
    in.hotWaterTempF = "140";
    in.storageTempF = "140";
    in.storageFactor = "1.0";
    in.demandFactor = "1.00";
    in.efficiencyPercent = "80";
    // The other load boxes open holding a space. OptionalAddend shows that such a blank counts as
    // 0.
    in.otherInputBtuh = " ";
    in.otherElectricKw = " ";
    in.otherStorageGal = " ";
    return in;
}

// The instantaneous mode's rates, demand factor and efficiency.
KitchenLoadInput designInstantaneous()
{
    // Starts from the storage state, so the storage temperature, storage factor and other storage
    // keep their texts in instantaneous mode even where the window hides them.
    KitchenLoadInput in = designStorage();
    const char* rates[] = {"4", "1", "1", "3", "4", "3", "4", "3", "15", "3", "10", "4.5", "2"};
    // Only the 13 named rows change. The four user rows keep their blank rates.
    for (int i = 0; i < 13; ++i) in.rows[static_cast<std::size_t>(i)].rate = rates[i];
    in.demandFactor = "0.75";
    in.efficiencyPercent = "98";
    in.instantaneous = true;
    return in;
}

// Renders a result as the window would, with "(none)" standing for a result that has no value, so
// a missing figure can never compare equal to "0".
std::string shown(const std::optional<double>& v) { return v ? formatDouble(*v) : std::string("(none)"); }
std::string shown(const std::optional<float>& v) { return v ? formatFloat(*v) : std::string("(none)"); }
// "(kept)" marks a demand volume that was not recomputed, which is distinct from a volume that is
// missing.
std::string shownVolume(const Shown<double>& v) { return v.isKept() ? std::string("(kept)") : shown(v.value()); }

// One expected text per result: total demand, heater input and its total with the other fired
// load, electric load and its total, storage and its total, and the demand-factored volume.
struct Expected {
    const char* q;
    const char* b;
    const char* bTotal;
    const char* k;
    const char* kTotal;
    const char* s;
    const char* sTotal;
    const char* volume;
};

// Compares all eight results and tags each failure with the case's reason.
void expectResult(const Results& r, const Expected& e, const char* why)
{
    EXPECT_EQ(shown(r.totalDemand), e.q) << why;
    EXPECT_EQ(shown(r.heaterInputBtuh), e.b) << why;
    EXPECT_EQ(shown(r.totalInputBtuh), e.bTotal) << why;
    EXPECT_EQ(shown(r.electricLoadKw), e.k) << why;
    EXPECT_EQ(shown(r.totalElectricKw), e.kTotal) << why;
    EXPECT_EQ(shown(r.storageGal), e.s) << why;
    EXPECT_EQ(shown(r.totalStorageGal), e.sTotal) << why;
    EXPECT_EQ(shownVolume(r.demandVolume), e.volume) << why;
}

TEST(KitchenLoads, WorkedExampleStorage)
{
    // 2 pre-rinse hoses x 45 gph = 90; B = floor(90 x 1 x 8.34 x 100 / 0.8) =
    // 93825; K = floor(750600 / 3414) / 10 = 21.9; S = floor(90 / 0.7) = 128.
    KitchenLoadInput in = designStorage();
    // Row 0 has the storage rate 45, so 2 fixtures give Q = 90. With the other boxes blank, each
    // total equals its result, and the volume is 90 x DF 1.00.
    in.rows[0].quantity = "2";
    expectResult(sizeKitchenLoads(in), {"90", "93825", "93825", "21.9", "21.9", "128", "128", "90"},
                 "worked example");
}

TEST(KitchenLoads, WorkedExampleInstantaneous)
{
    // 2 x 4 gpm = 8; 8 x 0.75 x 8.34 x 100 = 5004; / 0.98 = 5106.12 -> 5106,
    // x 60 = 306360; 50040 / 3414 = 14.657 -> 1.4, x 60 = 84; S = floor(6 / 0.7)
    // = 8 (per minute); Q x DF = 6.
    KitchenLoadInput in = designInstantaneous();
    // Row 0's instantaneous rate is 4 gpm. The heater input and electric load are per-minute
    // figures shown times 60, which gives 306360 and 84.
    in.rows[0].quantity = "2";
    expectResult(sizeKitchenLoads(in), {"8", "306360", "306360", "84", "84", "8", "8", "6"},
                 "instantaneous worked example");
}

// Each case edits the storage design state through a capture-free lambda stored as a plain
// function pointer, then checks all eight results.
TEST(KitchenLoads, CasesByHand)
{
    struct Case {
        const char* why;
        void (*change)(KitchenLoadInput&);
        Expected e;
    };
    const Case cases[] = {
        {"every quantity blank (as Clear leaves them): Q = 0 and every result 0",
         [](KitchenLoadInput&) {},
         {"0", "0", "0", "0", "0", "0", "0", "0"}},
        {"rate 0.3 x 1: Q shows 0.3 in single precision, Q x DF the widened float",
         [](KitchenLoadInput& in) { in.rows[0] = {"1", "0.3"}; },
         // B = floor(0.300000011920929 x 834 / 0.8) = floor(312.75...) = 312;
         // K = floor(2502.0001 / 3414) / 10 = 0; S = floor(0.4285...) = 0.
         {"0.3", "312", "312", "0", "0", "0", "0", "0.300000011920929"}},
        {"efficiency 0: no heater input and no fired total; electric and storage as usual",
         [](KitchenLoadInput& in) {
             // Two hoses keep Q = 90, so only the efficiency differs from the worked example.
             in.rows[0].quantity = "2";
             // The heater input is divided by the efficiency, so 0 gives no heater input, and then
             // no fired total either.
             in.efficiencyPercent = "0";
         },
         {"90", "(none)", "(none)", "21.9", "21.9", "128", "128", "90"}},
        {"storage temperature equal to the incoming: no storage and no storage total",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // Ts - Tc is 0, the divisor of the storage formula, so there is no storage.
             in.storageTempF = "40";
             // The other 50 gallons are not added, because a total with a missing storage has no
             // value.
             in.otherStorageGal = "50";
         },
         {"90", "93825", "93825", "21.9", "21.9", "(none)", "(none)", "90"}},
        {"incoming 150 above the hot water 140: floor(-9382.5) = -9383, K floor(-21.98) / 10 = -2.2",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // Th - Tc becomes -10, which makes B and K negative. The storage ratio (140 - 40 ...
             // ) stays positive because both its terms are negative.
             in.incomingTempF = "150";
         },
         // S = floor(128.57 x (-10) / (140 - 150)) = 128.
         {"90", "-9383", "-9383", "-2.2", "-2.2", "128", "128", "90"}},
        {"demand factor blank: B, K, S and their totals have no value; Q x DF is skipped",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // Blank is not 0 here: without a demand factor, B, K and S cannot be formed.
             in.demandFactor = "";
             // This other load is readable, yet the fired total still has no value because B has
             // none.
             in.otherInputBtuh = "1000";
         },
         {"90", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(kept)"}},
        {"other loads and storage added: 93825 + 1000.5, 21.9 + 3, 128 + 50",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             in.otherInputBtuh = "1000.5";
             // Spaces around a number are accepted, so " 3 " adds 3 kW.
             in.otherElectricKw = " 3 ";
             in.otherStorageGal = "50";
         },
         {"90", "93825", "94825.5", "21.9", "24.9", "128", "178", "90"}},
        {"an other load that is not a number leaves its total without a value",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             in.otherInputBtuh = "abc";
             // A comma is not a decimal point here, so "1,5" is no number and only the storage
             // total loses its value.
             in.otherStorageGal = "1,5";
         },
         {"90", "93825", "(none)", "21.9", "21.9", "128", "(none)", "90"}},
        {"a quantity that is not a number: no total demand, no result",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // A quantity that is not a number on any row voids Q, and every result derives from
             // Q.
             in.rows[3].quantity = "two";
         },
         {"(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)"}},
        {"a user row with fixtures and a blank rate adds nothing",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // Row 13 is a user row whose rate holds a space. Its 3 fixtures contribute nothing
             // rather than voiding Q.
             in.rows[13].quantity = "3";
         },
         {"90", "93825", "93825", "21.9", "21.9", "128", "128", "90"}},
        {"a user row with fixtures and a rate that is no number: no total demand",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // A rate that is text, unlike a blank one, voids Q when its row has fixtures.
             in.rows[13] = {"3", "2 gph"};
         },
         {"(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)"}},
        {"a user row of 0 fixtures needs no rate",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // With 0 fixtures the row's blank rate is never needed.
             in.rows[13].quantity = "0";
         },
         {"90", "93825", "93825", "21.9", "21.9", "128", "128", "90"}},
        {"a blank quantity adds nothing whatever its rate holds",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // A blank quantity skips the row, so the rate "x" leaves the results alone. The
             // unreadable-input test shows such a rate is still the one named.
             in.rows[1] = {"  ", "x"};
         },
         {"90", "93825", "93825", "21.9", "21.9", "128", "128", "90"}},
        {"storage temperature not a number: no storage (never Ts taken as 0)",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // An empty storage temperature leaves S without a value instead of being read as 0.
             in.storageTempF = "";
         },
         {"90", "93825", "93825", "21.9", "21.9", "(none)", "(none)", "90"}},
        {"a total beyond single precision is no total",
         [](KitchenLoadInput& in) { in.rows[0] = {"3e38", "10"}; },
         {"(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)"}},
        {"negative and fractional quantities are used as typed: 2 x 45 - 0.5 x 10 = 85",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // Row 1's storage rate is 10, so -0.5 fixtures subtract 5.
             in.rows[1].quantity = "-0.5";
         },
         // B = floor(85 x 834 / 0.8) = 88612.5 -> 88612; K = floor(708900 / 3414)
         // = floor(207.64) / 10 = 20.7; S = floor(85 / 0.7) = floor(121.43) = 121.
         {"85", "88612", "88612", "20.7", "20.7", "121", "121", "85"}},
        {"storage temperature above the hot water: S = floor(128.57 x 100 / 140) = 91",
         [](KitchenLoadInput& in) {
             in.rows[0].quantity = "2";
             // Th - Tc = 100 over Ts - Tc = 140 shrinks the storage below the 128 of the worked
             // example.
             in.storageTempF = "180";
         },
         {"90", "93825", "93825", "21.9", "21.9", "91", "91", "90"}},
    };
    // Every case starts from the same design state, so one case's edits never leak into the next.
    for (const Case& c : cases) {
        KitchenLoadInput in = designStorage();
        c.change(in);
        expectResult(sizeKitchenLoads(in), c.e, c.why);
    }
}

// In instantaneous mode the times-60 step must carry a missing value through as missing, never as
// 60 x 0.
TEST(KitchenLoads, InstantaneousResultsWithoutAValueStayWithoutOne)
{
    // The times-60 of a missing input is no figure: never 0.
    KitchenLoadInput in = designInstantaneous();
    in.rows[0].quantity = "2";
    in.demandFactor = "abc";
    const Results r = sizeKitchenLoads(in);
    EXPECT_FALSE(r.heaterInputBtuh);
    EXPECT_FALSE(r.electricLoadKw);
    EXPECT_FALSE(r.totalInputBtuh);
    EXPECT_TRUE(r.demandVolume.isKept());

    // With a readable demand factor, efficiency 0 voids only the heater input. The electric load,
    // floor(50040 / 3414) / 10 = 1.4, x 60 gives 84 as in the worked example.
    in.demandFactor = "0.75";
    in.efficiencyPercent = "0";
    const Results e0 = sizeKitchenLoads(in);
    EXPECT_FALSE(e0.heaterInputBtuh);
    EXPECT_EQ(shown(e0.electricLoadKw), "84");
}

// Which input the calculation names when it meets boxes that hold no number:
// the first in the order the window reads them, where that input is needed.
TEST(KitchenLoads, FirstUnreadableInputInTheOrderTheWindowReadsThem)
{
    using Noted = std::function<const void*(const Inputs&)>;
    // A case with no unreadable input expects a null pointer.
    const Noted none = [](const Inputs&) -> const void* { return nullptr; };
    // Each case names the expected input by a pointer to a member of the built Inputs, because the
    // result reports the input itself rather than a label.
    struct Case {
        const char* why;
        std::function<void(KitchenLoadInput&)> change;
        Noted noted;
    };
    const std::vector<Case> cases = {
        {"the window as it opens", [](KitchenLoadInput&) {}, none},
        {"the last quantity before the other storage",
         [](KitchenLoadInput& in) {
             // The quantities, through row 16, are read before the other storage, so the last
             // quantity is named.
             in.rows[16].quantity = "x";
             in.otherStorageGal = "y";
         },
         [](const Inputs& in) -> const void* { return &in.rows[16].quantity; }},
        {"the other storage before the rates",
         [](KitchenLoadInput& in) {
             // Row 0's rate is needed because the row holds 2 fixtures, yet the other storage is
             // named: it is read before the rates.
             in.rows[0] = {"2", "x"};
             in.otherStorageGal = "y";
         },
         [](const Inputs& in) -> const void* { return &in.otherStorageGal; }},
        {"a user row's rate, blank as it opens, adds nothing with fixtures in the row",
         [](KitchenLoadInput& in) { in.rows[13].quantity = "3"; }, none},
        {"a rate of a row of 0 fixtures is not needed", [](KitchenLoadInput& in) { in.rows[13] = {"0", ""}; },
         none},
        {"a rate that is text is noted on a row with no fixtures too",
         [](KitchenLoadInput& in) { in.rows[1].rate = "ten"; },
         [](const Inputs& in) -> const void* { return &in.rows[1].rate; }},
        {"the storage temperature before the incoming temperature",
         [](KitchenLoadInput& in) {
             in.storageTempF = "x";
             in.incomingTempF = "y";
         },
         [](const Inputs& in) -> const void* { return &in.storageTempF; }},
        {"the efficiency before the other loads",
         [](KitchenLoadInput& in) {
             in.efficiencyPercent = "";
             in.otherInputBtuh = "y";
         },
         [](const Inputs& in) -> const void* { return &in.efficiencyPercent; }},
        {"the other fired load before the electric one",
         [](KitchenLoadInput& in) {
             in.otherInputBtuh = "x";
             in.otherElectricKw = "y";
         },
         [](const Inputs& in) -> const void* { return &in.otherInputBtuh; }},
        {"instantaneous: the hidden storage inputs are not named",
         [](KitchenLoadInput& in) {
             in = designInstantaneous();
             // Boxes the instantaneous page hides are not read, so their text is never named.
             in.storageTempF = "x";
             in.storageFactor = "y";
             in.otherStorageGal = "z";
         },
         none},
        {"instantaneous: the demand factor stays shown and needed",
         [](KitchenLoadInput& in) {
             in = designInstantaneous();
             in.demandFactor = "";
         },
         [](const Inputs& in) -> const void* { return &in.demandFactor; }},
    };
    // Each case starts from the storage design. A case that needs the instantaneous one replaces
    // the whole input.
    for (const Case& c : cases) {
        KitchenLoadInput t = designStorage();
        c.change(t);
        // Built once and given both to calculate and to the case's lambda, so the reported pointer
        // and the expected one point into the same object.
        const Inputs in = entries(t);
        EXPECT_EQ(calculate(in).unreadable.input(), c.noted(in)) << c.why;
    }
}

// Checks the page figures on total demand, demand factor and storage factor, in that order. A
// blank is skipped rather than named, so after each blank the next text is the one reported.
TEST(KitchenLoads, PageNamesTextButNotBlanks)
{
    PageInputs in{single("abc"), single("x"), single("y")};
    EXPECT_TRUE(pageFigures(in).unreadable.is(in.totalDemand));
    in.totalDemand = single("");  // a window not yet calculated
    EXPECT_TRUE(pageFigures(in).unreadable.is(in.demandFactor));
    in.demandFactor = single(" ");
    EXPECT_TRUE(pageFigures(in).unreadable.is(in.storageFactor));
    // Once the storage factor is not shown, its "y" is no longer read and nothing is named.
    in.storageShown = false;  // the instantaneous page has no storage lines
    EXPECT_FALSE(pageFigures(in).unreadable);
}

TEST(KitchenLoads, RowsAreSummedInDoubleAndRoundedOnce)
{
    // 0.1 x 1 seventeen times: each float 0.1 widened is 0.100000001490116, the
    // double sum 1.70000002533197, whose nearest float is that of 1.7.
    std::array<RowText, kRows> rows;
    // Seventeen rows of one fixture at 0.1 each.
    for (auto& r : rows) r = {"1", "0.1"};
    const auto q = totalDemand(rowEntries(rows));
    ASSERT_TRUE(q);
    // The expected value mirrors the engine: each widened float is summed in double and rounded to
    // float once at the end.
    EXPECT_EQ(*q, static_cast<float>(17 * static_cast<double>(0.1f)));
    EXPECT_EQ(formatFloat(*q), "1.7");
}

// An empty or all-whitespace box counts as 0, and spaces around a number are trimmed. A number
// followed by a unit has no value.
TEST(KitchenLoads, OptionalAddend)
{
    // An other load, fired, electric or stored, that the engineer may leave blank.
    const auto optionalAddend = [](const char* text) { return number(text).blankAsZero(); };
    EXPECT_EQ(optionalAddend(""), 0.0);
    EXPECT_EQ(optionalAddend(" \t "), 0.0);
    EXPECT_EQ(optionalAddend(" 12.5 "), 12.5);
    EXPECT_EQ(optionalAddend("-3"), -3.0);
    EXPECT_FALSE(optionalAddend("12 kW"));
}

// Both texts of each mode pair, the 13 row rates, the demand factor and the efficiency, must read
// as positive numbers. A mode change writes these texts into the boxes that calculate then reads.
TEST(KitchenLoads, ModeTextsAreNumbers)
{
    // Thirteen named rows, then the demand factor and the efficiency.
    ASSERT_EQ(kModeRowRates.size(), 13u);
    std::vector<ModeText> all(kModeRowRates.begin(), kModeRowRates.end());
    all.push_back(kModeDemandFactor);
    all.push_back(kModeEfficiency);
    for (const ModeText& m : all)
        for (const char* text : {m.storage, m.instantaneous}) {
            const auto v = parseDouble(text);
            ASSERT_TRUE(v) << text;
            EXPECT_GT(*v, 0.0) << text;
        }
}

}  // namespace
}  // namespace zorva::kitchen_loads
