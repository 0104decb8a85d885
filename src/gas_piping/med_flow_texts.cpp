/*
 * Holds the seven chart pages of the flow calculator as fixed UTF-8 text and lays out a page as
 * lines for display. flowChartText finds a page by name in the table that charts builds.
 * flowChartLines turns that entry into the heading, one tab-split block per category and any note,
 * and flowChartPlainText joins those lines into one string.
 */
#include "gas_piping/med_flow_texts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace zorva {

namespace {

// The chart texts, word for word as the engineers know them (spellings such as
// "Catagory", "Flouro" and "RespIratory" included). Strings are UTF-8.
const std::array<FlowChartText, 7>& charts()
{
    // The table is a function-local static, built on the first call and shared by every later one,
    // so the references that flowChartText returns stay valid. The pages run oxygen, compressed
    // air, vacuum, then the four single-category gases. Only the vacuum page has a leading empty
    // line and a note.
    static const std::array<FlowChartText, 7> table{{
        {"OXYGASFLOW",
         false,
         "Oxygen",
         "Category",
         "Locations",
         {
             {"A /room", {"Operating rooms, C-section, Cysto."}},
             {"B /room or bed", {"Emergency rms., Trauma rms., Delivery,", "Special proc., ICU, CCU, NICU, LDRP"}},
             {"C /bed", {"Recovery, Post Op."}},
             {"D /room or bed",
              {"Patient rms., Exam rms., Treatment rms.,", "EEG., EKG., Holding rms., Surg. prep.,",
               "X-ray, Endo., Flouro., Radiation treatment", "Inhalation therapy, Nursery, and other similar",
               "areas."}},
             {"Ventilators", {"Enter number of oxygen driven ventilators", "served (180 LPM/ventilator)"}},
         },
         {}},
        {"AirGasFlow",
         false,
         "Compressed Air",
         "Catagory",
         "Locations",
         {
             {"A/room or bed", {"Surgery rms, Delivery roms, Special Proc.,", " Cysto."}},
             {"B/bed", {"CCU, ICU, SICU, MICU, NICU, Recovery", "Autopsy"}},
             {"C/bed", {"Nursery, Emergency treatment"}},
             {"D/room or bed", {"RespIratory care, Pulmonary function lab,", "Birthing, LDRP, Plaster rms."}},
             {"E/room or bed",
              {"Patient rms, Exam rms, Treatment rms", "EEG, EKG, Holding rms, Surg. prep,",
               "X-ray, Endo, Flouro, Radiation treatment", "Inhalation therapy, C.T. scan, Ultra sound",
               "Birthing rms, R&F, O.P. recovery, Labor", "rms, and similar areas"}},
             {"Ventilators", {"Enter number of air driven ventilators served", "(6 SCFM/ventilator)"}},
         },
         {}},
        {"VacGasFlow",
         true,
         "Vacuum",
         "Category",
         "Locations",
         {
             {"A /room", {"Operating Rooms, Trauma,  Cysto,", "Heart Transplant, C-Section (See note", "below)"}},
             {"B / bed", {"MICU, SICU, ICU,  Autopsy"}},
             {"C /room or bed", {"Delivery, Birthing,", "Emerg. Treatment, Bronchography", "LDRP, (See note below)"}},
             {"D / room or bed", {"NICU, CCU, Recovery, Special", "Procedures, Nursery, Post Op."}},
             {"E /room or bed",
              {"Patient rms., Exam rms., Treatment rms.,", "EEG., EKG., Labor, Holding rms., Surg.",
               "prep., X-ray, Endo., Flouro., Radiation", "treatment Inhalation therapy, Labor rms., and",
               "other similar areas."}},
         },
         {
             "Note:",
             "If WAGD system connects to medical vacuum system, include amount of WAGD",
             "flow in the operating room flow box of the flow calculator.",
             "Verify WAGD flow. If unsure, use 2.5 SCFM.",
             "For delivery rooms with WAGD system connected to medical vacuum system, add",
             "one additional \"C\" unit for WAGD systems that use 1.0 SCFM (two C\u2019s per room)",
             "and two additional \"C\" units for WAGD systems using 2.0 SCFM (three C\u2019s per room).",
             "Example: for a delivery room with a WAGD system using 1.0",
             "SCFM, you would indicate two",
             "C\u2019s for that room.",
         }},
        {"NitroxGasFlow", false, "Nitrous Oxide", "Catagory", "Locations", {{"A/Outlet", {"All Locations"}}}, {}},
        {"NitrogenGasFlow", false, "Nitrogen", "Catagroy", "Locations", {{"A/Outlet", {"All Locations"}}}, {}},
        {"CarbonGasFlow", false, "Carbon Dioxide", "Catagory", "Locations", {{"A/Outlet", {"All Locations"}}}, {}},
        {"WAGDGasFlow", false, "W.A.G.D.", "Catagory", "Locations", {{"A/Outlet", {"All Locations"}}}, {}},
    }};
    return table;
}

// The strings are held as UTF-8 bytes, so each is read with fromUtf8 to keep non-ASCII characters
// whole, such as the right single quotes in the vacuum note.
QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

const FlowChartText& flowChartText(std::string_view page)
{
    // Page names are compared exactly, case included.
    for (const FlowChartText& c : charts())
        if (page == c.page) return c;
    throw std::out_of_range("no flow chart named " + std::string(page));
}

QStringList flowChartLines(const FlowChartText& chart)
{
    const QString tab = QStringLiteral("\t");
    QStringList lines;
    // This empty line comes before the title, so the vacuum page starts one line lower than the
    // others.
    if (chart.leadingEmptyLine) lines << QString();
    lines << utf8(chart.title) << QString();
    // The two heads share one line, split by the same tab that separates the columns below them.
    lines << utf8(chart.categoryHead) + tab + utf8(chart.locationsHead);
    for (const FlowChartCategory& category : chart.categories) {
        // Every category block opens with an empty line, the first one included, which sets it
        // apart from the heads.
        lines << QString();
        bool first = true;
        for (const char* location : category.locations) {
            // Only a category's first location carries its label; further locations start with the
            // bare tab and so line up under the locations column. The oxygen page comes to 19
            // lines: title, empty line and heads, then blocks of 2, 3, 2, 6 and 3 for A, B, C, D
            // and the ventilators.
            lines << (first ? utf8(category.label) : QString()) + tab + utf8(location);
            first = false;
        }
    }
    // A chart with an empty note ends after its last category, with no trailing empty line. A note
    // is set off by one empty line, and its lines carry no tab.
    if (!chart.note.empty()) {
        lines << QString();
        for (const char* line : chart.note) lines << utf8(line);
    }
    return lines;
}

// The lines are joined with a single line feed between each pair.
QString flowChartPlainText(const FlowChartText& chart) { return flowChartLines(chart).join(QLatin1Char('\n')); }

}  // namespace zorva
