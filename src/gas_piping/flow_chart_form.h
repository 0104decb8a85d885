// Flow chart pages: one window kind (FlowChartForm) per medical gas of the
// flow calculator, each a text box holding the gas's chart of outlet
// categories and a "Print" button over its lower right corner. The engineer
// may type into the chart; the text stays until the page is closed from its
// title bar, and the next "Get Chart" for that gas shows the chart afresh.
//
// The seven pages are classes of their own so that the window registry keeps
// one live page each: open<OXYGASFLOW>() creates the page on first use, shows
// it and brings it to the front.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <string_view>
#include <vector>

#include "common/calculator_window.h"
#include "gas_piping/med_flow_texts.h"

namespace zorva {

// One page: its client area, the text box and the button, in twips, and the
// system colour behind the text.
struct FlowChartCensus {
    const char* name;          // "OXYGASFLOW"
    const char* gasOption;     // the calculator's option caption that shows it
    int clientWidthTw;
    int clientHeightTw;
    Twips text;                // Text1
    Twips print;               // Command1
    bool buttonFaceGround;     // the button face colour behind the text, else the menu colour
};

// The census entry of a page; throws std::out_of_range for another name.
const FlowChartCensus& flowChartCensus(std::string_view name);
// The seven page names in census order.
std::vector<const char*> flowChartNames();

class FlowChartForm : public CalculatorWindow {
public:
    static constexpr const char* kCaption = "Medical Gas Flow Chart";
    // Bold 9.75-point type; one tab stop sets the locations column apart.
    static constexpr double kTextPoints = 9.75;
    static constexpr int kTabStopTw = 2160;

    explicit FlowChartForm(const FlowChartCensus& census);

    const FlowChartCensus& census() const { return census_; }

    QPlainTextEdit* Text1 = nullptr;  // the chart
    QPushButton* Command1 = nullptr;  // "Print"

    void Command1_Click();            // prints the image of the page

private:
    const FlowChartCensus& census_;
};

#define ZORVA_FLOW_CHART(Name)                                      \
    class Name : public FlowChartForm {                             \
    public:                                                         \
        static constexpr const char* kName = #Name;                 \
        Name() : FlowChartForm(flowChartCensus(kName)) {}           \
    };

ZORVA_FLOW_CHART(OXYGASFLOW)       // "Oxygen"
ZORVA_FLOW_CHART(AirGasFlow)       // "Med. Air"
ZORVA_FLOW_CHART(VacGasFlow)       // "Med. Vacuum/WAGD"
ZORVA_FLOW_CHART(NitroxGasFlow)    // "Nitrous Oxide"
ZORVA_FLOW_CHART(NitrogenGasFlow)  // "Nitrogen"
ZORVA_FLOW_CHART(CarbonGasFlow)    // "Carbon Dioxide"
ZORVA_FLOW_CHART(WAGDGasFlow)      // "WAGD"
#undef ZORVA_FLOW_CHART

}  // namespace zorva
