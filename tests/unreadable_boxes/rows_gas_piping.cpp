#include "unreadable_boxes/unreadable_boxes.h"

namespace zorva::test::unreadable {

std::vector<Row> gasPipingRows()
{
    return {};
}

}  // namespace zorva::test::unreadable
