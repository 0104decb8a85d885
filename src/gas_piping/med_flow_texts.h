// The fixed texts of the medical gas flow calculator's chart pages: the seven
// flow charts (which locations belong to which outlet category of a gas, and in
// what unit a category is counted).
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>


namespace zorva {

// One category of a chart: its label with the counting unit, and its
// locations, one printed line each.
struct FlowChartCategory {
    const char* label;
    std::vector<const char*> locations;
};

// One chart page's text, in reading order.
struct FlowChartText {
    const char* page;              // "OXYGASFLOW"
    bool leadingEmptyLine;         // the vacuum chart opens with an empty line
    const char* title;             // "Oxygen"
    const char* categoryHead;      // "Category" (some pages spell it otherwise)
    const char* locationsHead;     // "Locations"
    std::vector<FlowChartCategory> categories;
    std::vector<const char*> note;  // lines after the categories, at the margin
};

// The chart of that page; throws std::out_of_range for another name.
const FlowChartText& flowChartText(std::string_view page);

// The chart as the page's text: the title, an empty line, the heads, then one
// block per category, blocks set apart by empty lines. Columns are split by one
// tab: a category's label, a tab and its first location; each further location
// on its own line after a tab. Lines end with a line feed.
QStringList flowChartLines(const FlowChartText& chart);
QString flowChartPlainText(const FlowChartText& chart);

}  // namespace zorva
