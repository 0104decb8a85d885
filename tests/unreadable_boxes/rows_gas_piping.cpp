#include <gtest/gtest.h>

#include "unreadable_boxes/unreadable_boxes.h"

#include "common/tabulation_form.h"
#include "gas_piping/frmGas.h"
#include "support/window_test.h"

namespace zorva::test::unreadable {

namespace {

// The section sizers refuse a section from a box that holds no number: no
// section number step, no running total change, no row (the tabulation window
// is not even created by a fresh sizer).
void noFuelSection(QWidget*) { EXPECT_EQ(find<frmGasGrid>(), nullptr) << "no row"; }

// The fuel gas sizer's boxes as a fresh window holds them, where a refused
// press leaves them.
const std::vector<BoxText> kFuelUnchanged{{"Text10", "0"}, {"Text11", "0"}, {"Text12", "0"}, {"Text1", "0"},
                                          {"Text2", "0"},  {"Text13", "0"}, {"Text14", "0"}};

std::vector<BoxText> with(std::vector<BoxText> boxes, std::initializer_list<BoxText> more)
{
    boxes.insert(boxes.end(), more.begin(), more.end());
    return boxes;
}

std::vector<Row> fuelGasRows()
{
    const auto sizer = openWindow<frmGas>;
    const auto highPressure = [] {
        QWidget* w = open<frmGas>();
        click(w, "Option2");
        return w;
    };
    // A low-pressure section of the worked example: 100 ft, 20 %, 0.5 in. w.c.,
    // SG 0.65, 500 cfh.
    const std::vector<BoxText> section{
        {"Text4", "100"}, {"Combo1", "20"}, {"Text6", "0.5"}, {"Text7", "0.65"}, {"Text8", "500"}};
    const auto typed = [&](std::initializer_list<BoxText> changes) { return with(section, changes); };
    return {
        {"frmGas", sizer, typed({{"Text4", "1OO"}}), "Command4", {enterNumber("Longest Run of Piping")},
         kFuelUnchanged, "the run is the first input the sizer reads; a design input refuses the section",
         noFuelSection},
        {"frmGas", sizer, typed({{"Combo1", ""}}), "Command4", {enterNumber("Allowance for Fittings")},
         kFuelUnchanged, "a blank fittings allowance is no allowance to size by", noFuelSection},
        {"frmGas", sizer, typed({{"Text6", "half"}}), "Command4", {enterNumber("Max. Pressure Drop")},
         kFuelUnchanged, "the drop is read after the fittings", noFuelSection},
        {"frmGas", sizer, typed({{"Text7", " "}}), "Command4", {enterNumber("Specific Gravity")}, kFuelUnchanged,
         "one blank, as the window opens with, is no specific gravity", noFuelSection},
        {"frmGas", sizer, typed({{"Text8", "5OO"}}), "Command4", {enterNumber("New Gas Load on Section")},
         with(kFuelUnchanged, {{"Text8", "5OO"}}), "a mistyped load refuses the section and stays to be corrected",
         noFuelSection},
        {"frmGas", sizer, typed({{"Text4", "x"}, {"Text3", "y"}}), "Command4", {enterNumber("Longest Run of Piping")},
         kFuelUnchanged, "two unreadable boxes: only the first one read is named", noFuelSection},
        {"frmGas", sizer, typed({{"Text3", "12OOO"}}), "Command4", {enterNumber("Maximum Velocity")}, kFuelUnchanged,
         "the maximum velocity is read last; a letter O is no velocity limit", noFuelSection},
        {"frmGas", sizer, typed({{"Text3", ""}}), "Command4", {enterNumber("Maximum Velocity")}, kFuelUnchanged,
         "a blank velocity limit is none to step up against", noFuelSection},
        {"frmGas", highPressure, typed({{"Text15", "abc"}}), "Command4", {enterNumber("Regulator Outlet Pressure")},
         kFuelUnchanged, "high pressure reads the regulator pressure", noFuelSection},
        {"frmGas", sizer, typed({{"Text15", "abc"}}), "Command4", {},
         {{"Text10", "1"}, {"Text11", "500"}, {"Text12", "1.5"}, {"Text1", "79.92"}, {"Text2", "577"}},
         "low pressure does not read the hidden regulator box: the worked example (D 1.4815 in, 1-1/2 in, 577 fpm, "
         "79.92 %)"},
        {"frmGas", sizer, typed({{"Text8", " "}}), "Command4", {},
         {{"Text10", "1"}, {"Text11", "0"}, {"Text13", "0"}, {"Text12", "0.5"}, {"Text2", "0"}, {"Text1", "0"},
          {"Text14", "1"}},
         "a blank new load adds nothing and stays silent: no flow needs only the smallest pipe, at 0 fpm"},
        {"frmGas", sizer, typed({{"Text13", "lost"}, {"Text8", "x"}}), "Command4", {enterNumber("New Gas Load on Section")},
         {{"Text10", "0"}, {"Text13", "lost"}, {"Text14", "0"}}, "the new load is read before the running total",
         noFuelSection},
        {"frmGas", sizer, typed({{"Text13", "lost"}, {"Text3", "y"}}), "Command4", {kRunningTotalUnknownMessage},
         {{"Text10", "0"}, {"Text13", "lost"}, {"Text14", "0"}},
         "a running total that is no number has its own message, and it comes before the velocity limit",
         noFuelSection},
    };
}

}  // namespace

std::vector<Row> gasPipingRows()
{
    return fuelGasRows();
}

}  // namespace zorva::test::unreadable
