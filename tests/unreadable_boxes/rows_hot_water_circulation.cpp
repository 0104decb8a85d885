#include "unreadable_boxes/unreadable_boxes.h"

namespace zorva::test::unreadable {

std::vector<Row> hotWaterCirculationRows()
{
    return {};
}

}  // namespace zorva::test::unreadable
