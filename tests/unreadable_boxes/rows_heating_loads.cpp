#include <gtest/gtest.h>

#include "heating_loads/frmHunters.h"
#include "heating_loads/frmheater.h"
#include "support/window_test.h"
#include "unreadable_boxes/unreadable_boxes.h"

namespace zorva::test::unreadable {

namespace {

std::vector<Row> huntersRows()
{
    const auto hunters = openWindow<frmHunters>;
    const auto nothingSent = [](QWidget*) { EXPECT_EQ(find<frmheater>(), nullptr); };
    return {
        {"frmHunters", hunters, {{"Text1", "ten"}}, "Command1", {enterNumber("Hot water fixture units")},
         {{"Text2", "0"}}, "no flow from a count that is no number: nothing written or sent", nothingSent},
        {"frmHunters", hunters, {{"Text1", ""}}, "Command1", {enterNumber("Hot water fixture units")},
         {{"Text2", "0"}}, "an emptied count is no number either", nothingSent},
        {"frmHunters", hunters, {{"Text1", "3201"}}, "Command1",
         {"Number of fixture units exceeds the limits of this program!"}, {{"Text2", "232"}},
         "the window's own message for a count above 3200 stands alone; hospitals give 232 gpm above 3000"},
    };
}

}  // namespace

std::vector<Row> heatingLoadsRows() { return huntersRows(); }

}  // namespace zorva::test::unreadable
