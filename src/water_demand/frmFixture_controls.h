// The controls of the fixture panels of the project fixture counts window,
// row for row with the panels of fixture_count_tables.h: the caption label
// of a named row or the name box of a user row, the quantity box and the
// two unit boxes, by control name.
#pragma once

#include <array>
#include <string_view>

#include "water_demand/fixture_count_tables.h"

namespace zorva::water_demand {

struct FixtureRowControls {
    std::string_view captionLabel;   // "" on a user row
    std::string_view quantityBox;
    std::string_view unitBox1;       // "SFU" / "CW"
    std::string_view unitBox2;       // "DFU" / "HW"
    std::string_view nameBox;        // user rows only
};

inline constexpr std::array<FixtureRowControls, kRowsPerPanel> kLeftPanelControls{{
    // caption label, quantity, unit 1, unit 2, name box
    {"Label2(2)", "TEXT2(20)", "TEXT2(36)", "TEXT2(6)", ""},
    {"Label2(3)", "Text3(44)", "Text3(58)", "Text3(6)", ""},
    {"Label3(1)", "TEXT2(19)", "TEXT2(37)", "TEXT2(5)", ""},
    {"Label4(1)", "Text3(45)", "Text3(59)", "Text3(5)", ""},
    {"Label6(2)", "TEXT2(18)", "TEXT2(38)", "TEXT2(4)", ""},
    {"Label7(3)", "Text3(46)", "Text3(60)", "Text3(4)", ""},
    {"Label8(2)", "TEXT2(17)", "TEXT2(39)", "TEXT2(3)", ""},
    {"Label18(5)", "TEXT2(58)", "TEXT2(62)", "TEXT2(66)", ""},
    {"Pri(3)", "TEXT2(27)", "Text3(64)", "TEXT2(13)", ""},
    {"Label8(3)", "TEXT2(16)", "TEXT2(40)", "TEXT2(2)", ""},
    {"Label6(3)", "TEXT2(21)", "TEXT2(35)", "TEXT2(7)", ""},
    {"Label7(4)", "Text3(43)", "Text3(57)", "Text3(7)", ""},
    {"Label7(5)", "Text3(50)", "Text3(68)", "Text3(0)", ""},
    {"Label13(5)", "TEXT2(14)", "TEXT2(43)", "TEXT2(0)", ""},
    {"Label13(1)", "TEXT2(12)", "TEXT2(47)", "TEXT2(49)", ""},
    {"Label13(2)", "TEXT2(26)", "TEXT2(48)", "TEXT2(50)", ""},
    {"Label13(6)", "TEXT2(42)", "TEXT2(51)", "TEXT2(52)", ""},
    {"Label13(7)", "TEXT2(46)", "TEXT2(53)", "TEXT2(54)", ""},
    {"Label37", "Text39", "Text40", "Text41", ""},
    {"", "TEXT2(67)", "TEXT2(68)", "TEXT2(69)", "Text7"},
    {"", "Text15", "Text21", "Text24", "Text18"},
    {"", "Text16", "Text22", "Text25", "Text19"},
    {"", "Text17", "Text23", "Text26", "Text20"},
}};

inline constexpr std::array<FixtureRowControls, kRowsPerPanel> kRightPanelControls{{
    // caption label, quantity, unit 1, unit 2, name box
    {"Label13(3)", "TEXT2(28)", "TEXT2(34)", "TEXT2(44)", ""},
    {"Label13(4)", "Text3(28)", "Text3(56)", "Text3(14)", ""},
    {"Label13(0)", "Text3(2)", "Text3(1)", "Text3(8)", ""},
    {"Label9(3)", "TEXT2(15)", "TEXT2(41)", "TEXT2(1)", ""},
    {"Label11(4)", "TEXT2(22)", "Text3(67)", "TEXT2(8)", ""},
    {"Label26(1)", "Text3(38)", "TEXT2(30)", "Text3(12)", ""},
    {"Label17(1)", "TEXT2(25)", "Text3(51)", "TEXT2(11)", ""},
    {"Label25(1)", "Text3(39)", "TEXT2(31)", "Text3(11)", ""},
    {"Label23(1)", "Text3(40)", "Text3(52)", "Text3(10)", ""},
    {"Label24(1)", "TEXT2(24)", "TEXT2(32)", "TEXT2(10)", ""},
    {"Label22(1)", "Text3(41)", "Text3(53)", "Text3(9)", ""},
    {"Label21(1)", "TEXT2(23)", "TEXT2(33)", "TEXT2(9)", ""},
    {"Label18(2)", "TEXT2(29)", "Text3(54)", "TEXT2(45)", ""},
    {"Label18(3)", "Text3(25)", "Text3(55)", "Text3(15)", ""},
    {"Label18(0)", "TEXT2(55)", "TEXT2(59)", "TEXT2(63)", ""},
    {"Label18(1)", "TEXT2(56)", "TEXT2(60)", "TEXT2(64)", ""},
    {"Label18(4)", "TEXT2(57)", "TEXT2(61)", "TEXT2(65)", ""},
    {"Label9(2)", "Text3(47)", "Text3(61)", "Text3(3)", ""},
    {"", "TEXT2(70)", "TEXT2(71)", "TEXT2(72)", "Text8"},
    {"", "Text27", "Text33", "Text36", "Text30"},
    {"", "Text28", "Text34", "Text37", "Text31"},
    {"", "Text29", "Text35", "Text38", "Text32"},
    {"", "Text42", "Text44", "Text45", "Text43"},
}};

}  // namespace zorva::water_demand
