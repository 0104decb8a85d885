/*
 * Runs every row from all calculator folders through one parameterized test: open the row's
 * window, type its texts, clear the recorded messages, press the button, then compare the
 * messages, the named box texts and any extra check. Supplies the message text, the report name
 * and the print-preview page check that the row tables use.
 */
#include "unreadable_boxes/unreadable_boxes.h"

#include <QWidget>

#include "common/print_preview_form.h"

#include "support/window_test.h"

namespace zorva::test::unreadable {

QString enterNumber(const QString& caption) { return QStringLiteral("Please enter a number in the %1 box!").arg(caption); }

void PrintTo(const Row& row, std::ostream* os) { *os << row.window << ", " << row.press << ": " << row.why; }

std::function<void(QWidget*)> onPage(const PageDesign& (*design)(), std::vector<BoxText> expected)
{
    // design is called only when the check runs, after the press, so the page found is the one the
    // press produced; expected is captured by value because the check outlives the caller.
    return [design, expected](QWidget*) {
        PrintPreviewForm* page = findPage(design());
        ASSERT_NE(page, nullptr);
        for (const BoxText& e : expected) EXPECT_EQ(page->text(e.box), e.text) << "page " << e.box;
    };
}

namespace {

std::vector<Row> allRows()
{
    std::vector<Row> rows;
    for (auto folder : {waterSizingRows, sanitaryRows, heatingLoadsRows, waterDemandRows, waterDemand2Rows, gasPipingRows, stormRows,
                        fireProtectionRows, hotWaterCirculationRows}) {
        std::vector<Row> r = folder();
        // Move iterators move each Row, with its std::function members, into the combined list
        // instead of copying it.
        rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    return rows;
}

class UnreadableBoxes : public WindowTest, public ::testing::WithParamInterface<Row> {};

TEST_P(UnreadableBoxes, PressTellsOnceAndLeavesTheBoxesAsItsRuleSays)
{
    const Row& row = GetParam();
    SCOPED_TRACE(std::string(row.window) + ", " + row.press + ": " + row.why);
    QWidget* w = row.open();
    ASSERT_NE(w, nullptr);
    for (const BoxText& t : row.typed) type(w, t.box, t.text);
    // Clearing after typing keeps any message raised while opening or typing out of the
    // comparison, so only the press's messages count.
    fake().reset();
    click(w, row.press);
    EXPECT_EQ(fake().messageTexts(), row.messages);
    for (const BoxText& a : row.after) EXPECT_EQ(text(w, a.box), a.text) << a.box;
    if (row.check) row.check(w);
}

INSTANTIATE_TEST_SUITE_P(AllWindows, UnreadableBoxes, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The index keeps two rows with the same window and press apart, and
                             // every character that is not a letter or digit becomes an
                             // underscore: the first Volume row, index 12, is named
                             // Volume_Command1_1__12.
                             std::string name = std::string(info.param.window) + "_" + info.param.press + "_" +
                                                std::to_string(info.index);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace zorva::test::unreadable
