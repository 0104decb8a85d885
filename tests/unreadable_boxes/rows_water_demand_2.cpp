#include "unreadable_boxes/unreadable_boxes.h"

namespace zorva::test::unreadable {

std::vector<Row> waterDemand2Rows()
{
    return {};
}

}  // namespace zorva::test::unreadable
