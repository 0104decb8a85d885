#include "unreadable_boxes/unreadable_boxes.h"

#include <gtest/gtest.h>

#include "fire_protection/frmFPump.h"
#include "support/window_test.h"

namespace zorva::test::unreadable {

namespace {

// The fire pump's first worked pressure case: 750 gpm of other flow (the
// remote area is 0) with every pressure input filled in. Its figures: suction
// 36.2 psi / 83.6 ft, system 100.9 psi / 233 ft, head 74.7 psi / 172.5 ft,
// velocity 4.78 ft/s, rate 0.93 ft per 100 ft.
std::vector<BoxText> pumpWorkedCase(std::initializer_list<BoxText> changes)
{
    std::vector<BoxText> typed{
        {"Text24", "750"},    {"Text3(0)", "60"}, {"Combo4", "140"},   {"Text5", "2"},      {"Text6(0)", "10"},
        {"Text4", "10"},      {"Combo2(6)", "8"}, {"Text7(1)", "100"}, {"Combo2(2)", "5"},  {"Text9", "0"},
        {"Text28", "0"},      {"Combo3", "12"},   {"Text11", "60"},    {"Text12", "0"},     {"Combo2(1)", "50"},
        {"Combo2(4)", "65"},  {"Text15", "0"},    {"Combo2(3)", "0"},  {"Combo2(5)", "2"},  {"Text8", "10"}};
    typed.insert(typed.end(), changes);  // typed later, so they win
    return typed;
}

}  // namespace

std::vector<Row> fireProtectionRows()
{
    const auto pump = openWindow<frmFPump>;
    const QString capitals = QStringLiteral("Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes");
    const QString densityCapitals = QStringLiteral("Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes");
    // The worked case without its total flow: the total, suction, velocity and
    // rate are empty, the head cannot be worked out, the system pressure needs
    // no flow.
    const std::vector<BoxText> pumpWithoutFlow{{"Text1", ""}, {"Text20", ""}, {"Text16", ""},
                                               {"Text19", "100.9"}, {"Text14", "233"},
                                               {"Text18", ""}, {"Text13", ""}, {"Text25", ""}, {"Text26", ""}};
    return {
        // ---------------------------------------------------------------- fire pump, Calculate
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "O.10"}}), "cmdCalculate(4)",
         {enterNumber("Design Density")}, pumpWithoutFlow,
         "the density is the first box read; no total follows from it"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "N/a"}}), "cmdCalculate(4)", {enterNumber("Design Density")},
         pumpWithoutFlow, "only N/A in capitals counts as 0, and only n/a has a message of its own"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(9)", ""}}), "cmdCalculate(4)", {enterNumber("Overage Factor")},
         pumpWithoutFlow, "a blank overage is no number: the total needs it"},
        {"frmFPump", pump, pumpWorkedCase({{"Text21", " "}}), "cmdCalculate(4)", {enterNumber("In-Rack Sprinklers")},
         pumpWithoutFlow, "a blank in-rack box (what Clear on the in-rack window pushes) is no number, not 0"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(11)", "5OO"}, {"Text24", "x"}}), "cmdCalculate(4)",
         {enterNumber("Standpipes")}, pumpWithoutFlow, "standpipes are read before the other flow"},
        {"frmFPump", pump, pumpWorkedCase({{"Text24", "seven fifty"}}), "cmdCalculate(4)", {enterNumber("Other")},
         pumpWithoutFlow, "the last flow box"},
        {"frmFPump", pump, {{"Text24", "750"}}, "cmdCalculate(4)",
         {enterNumber("Pressure Available in Street Main")},
         {{"Text1", "750"}, {"Text18", ""}, {"Text13", ""}, {"Text19", " "}, {"Text14", " "}, {"Text20", " "},
          {"Text16", " "}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "the window as it opens with only a flow: the street pressure is the first pressure read; the velocity and "
         "rate of the 8 inch service at 750 gpm (4.78, 0.93) are still written"},
        {"frmFPump", pump, pumpWorkedCase({{"Text7(1)", ""}, {"Text11", "sixty"}}), "cmdCalculate(4)",
         {enterNumber("Distance From Tapping To Fire Pump")},
         {{"Text1", "750"}, {"Text20", " "}, {"Text16", " "}, {"Text19", " "}, {"Text14", " "}, {"Text18", ""},
          {"Text13", ""}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "the tapping distance is read before the highest outlet, and only the first is named; neither pressure nor "
         "head can be worked out, the velocity and rate need neither box"},
        {"frmFPump", pump, pumpWorkedCase({{"Text12", "O"}}), "cmdCalculate(4)",
         {enterNumber("Longest Run of Piping in Building (Sprinklers Only)")},
         {{"Text1", "750"}, {"Text20", "36.2"}, {"Text16", "83.6"}, {"Text19", " "}, {"Text14", " "}, {"Text18", ""},
          {"Text13", ""}},
         "a caption of two lines is named on one; the suction pressure does not need the run"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(4)", "6S"}}), "cmdCalculate(4)",
         {enterNumber("Minimum Pressure at Most Remote Sprinkler or Hose Valve")},
         {{"Text20", "36.2"}, {"Text19", " "}, {"Text18", ""}}, "the minimum pressure combo, two lines"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(3)", ""}}), "cmdCalculate(4)", {enterNumber("Dry Pipe Valve Loss")},
         {{"Text20", "36.2"}, {"Text19", " "}, {"Text18", ""}},
         "a row of the right column whose box also touches the caption above (Other Known Losses in System)"},
        {"frmFPump", pump, pumpWorkedCase({{"Text8", "abc"}}), "cmdCalculate(4)",
         {enterNumber("Standpipe Friction Loss (Standpipes Only)")},
         {{"Text1", "750"}, {"Text20", "36.2"}, {"Text16", "83.6"}, {"Text19", " "}, {"Text14", " "}, {"Text18", ""},
          {"Text13", ""}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "the last box read; the suction, velocity and rate of the worked case do not need it"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "n/a"}, {"Text3(0)", "abc"}}), "cmdCalculate(4)",
         {densityCapitals}, {{"Combo2(8)", "n/a"}, {"Text1", ""}},
         "the first box read has a message of its own, which stands and is not doubled"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "abc"}, {"Combo2(9)", "n/a"}}), "cmdCalculate(4)",
         {capitals, enterNumber("Design Density")}, {{"Text1", ""}},
         "the overage's own message comes with its check; the density, read first, is named after it"},
        {"frmFPump", pump,
         pumpWorkedCase({{"Combo2(8)", "N/A"}, {"Combo2(7)", "N/A"}, {"Combo2(10)", "250"}, {"Text24", "500"}}),
         "cmdCalculate(4)", {},
         {{"Text1", "750"}, {"Combo2(8)", "N/A"}, {"Combo2(7)", "N/A"}, {"Text18", "74.7"}},
         "N/A sprinkler entries count as 0 and stay silent: 250 hose + 500 other, the worked case's 750 gpm and head"},
        {"frmFPump", pump, pumpWorkedCase({}), "cmdCalculate(4)", {},
         {{"Text1", "750"}, {"Text20", "36.2"}, {"Text16", "83.6"}, {"Text19", "100.9"}, {"Text14", "233"},
          {"Text18", "74.7"}, {"Text13", "172.5"}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "every box filled: the worked case, no message"},
    };
}

}  // namespace zorva::test::unreadable
