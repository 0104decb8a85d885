#include "unreadable_boxes/unreadable_boxes.h"

#include "water_sizing/frmVelocity.h"

namespace zorva::test::unreadable {

std::vector<Row> waterSizingRows()
{
    const auto velocity = openWindow<frmVelocity>;
    const std::vector<BoxText> noVelocityResults{{"Text8", " "}, {"Text9", " "}, {"Text10", " "}};
    return {
        {"frmVelocity", velocity, {{"Text1", "sixty"}}, "Command1", {enterNumber("Flow")}, noVelocityResults,
         "the flow is read first; the handler ends before writing"},
        {"frmVelocity", velocity, {{"Text1", "60"}, {"Combo2", "l40"}}, "Command1", {enterNumber("'C' Factor")},
         noVelocityResults, "the C factor is read after the flow"},
        {"frmVelocity", velocity, {{"Text1", "sixty"}, {"Combo2", "l40"}}, "Command2", {enterNumber("Flow")},
         {{"Combo1", "5/8"}, {"Text8", " "}}, "Up Size steps the size before the calculation ends"},
        {"frmVelocity", velocity, {{"Text1", " "}}, "Command3", {"You must enter a value for flow!"},
         {{"Combo1", "1/2"}}, "the window's own message for one blank stands and is not doubled"},
    };
}

}  // namespace zorva::test::unreadable
