/*
 * Holds the layout table of the seven medical gas chart pages and builds a FlowChartForm from one
 * entry. The constructor sizes the window from that entry and places the chart text box. It gives
 * the box a bold font, a tab stop and a background colour, fills it with the gas's chart text, and
 * lays the Print button over it. flowChartCensus finds an entry by page name and throws for an
 * unknown one; flowChartNames lists the names in table order.
 */
#include "gas_piping/flow_chart_form.h"

#include <QApplication>
#include <QFont>
#include <QTextOption>
#include <array>
#include <stdexcept>
#include <string>

namespace zorva {

namespace {

// The two background choices for the text box, named for readability in the table's last column.
constexpr bool kButtonFace = true;
constexpr bool kMenuColour = false;

// Client areas and rectangles in twips (left, top, width, height). A text box
// may reach past the client area: the window's edge cuts it off.
constexpr std::array<FlowChartCensus, 7> kCharts{{
    {"OXYGASFLOW", "Oxygen", 9375, 5655, {0, 0, 9375, 5655}, {7560, 5040, 1335, 375}, kMenuColour},
    {"AirGasFlow", "Med. Air", 9585, 6510, {0, 0, 9615, 6495}, {7920, 5880, 1335, 435}, kMenuColour},
    {"VacGasFlow", "Med. Vacuum/WAGD", 9405, 9045, {0, 0, 9495, 9015}, {7680, 8520, 1575, 375}, kButtonFace},
    {"NitroxGasFlow", "Nitrous Oxide", 5790, 2505, {0, 120, 6855, 2415}, {3840, 1920, 1575, 375}, kMenuColour},
    {"NitrogenGasFlow", "Nitrogen", 6840, 2295, {0, 0, 6855, 2295}, {5040, 1680, 1455, 375}, kMenuColour},
    {"CarbonGasFlow", "Carbon Dioxide", 6855, 2295, {0, 0, 6855, 2295}, {5280, 1440, 1335, 375}, kMenuColour},
    {"WAGDGasFlow", "WAGD", 6525, 2280, {0, 0, 6855, 2295}, {4920, 1800, 1455, 375}, kButtonFace},
}};

// A fixed single border with a close box, placed where the system places it.
WindowFrame frameOf(const FlowChartCensus& c)
{
    return WindowFrame{c.name, FlowChartForm::kCaption, c.clientWidthTw, c.clientHeightTw, false, true, false};
}

QColor groundOf(const FlowChartCensus& c)
{
    // QApplication::palette with a class name returns the palette for QMenu widgets.
    return c.buttonFaceGround ? QApplication::palette().color(QPalette::Button)
                              : QApplication::palette("QMenu").color(QPalette::Window);
}

}  // namespace

const FlowChartCensus& flowChartCensus(std::string_view name)
{
    for (const FlowChartCensus& c : kCharts)
        if (name == c.name) return c;
    // The message carries the requested name, which helps trace a misspelled page name.
    throw std::out_of_range("no flow chart page named " + std::string(name));
}

std::vector<const char*> flowChartNames()
{
    std::vector<const char*> names;
    for (const FlowChartCensus& c : kCharts) names.push_back(c.name);
    return names;
}

FlowChartForm::FlowChartForm(const FlowChartCensus& c) : CalculatorWindow(frameOf(c)), census_(c)
{
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(c.text.left, c.text.top, c.text.width, c.text.height));
    QFont chartFont(QStringLiteral("MS Sans Serif"));
    chartFont.setPointSizeF(kTextPoints);
    chartFont.setBold(true);
    Text1->setFont(chartFont);
    // With both scroll bars off and wrapping at the widget's width, long lines wrap, and anything
    // past the box's edge is clipped.
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WordWrap);
    // 2160 twips is 1.5 inches at 1440 twips per inch.
    Text1->setTabStopDistance(twipsToPixels(kTabStopTw));
    // With this off, Tab inserts a tab character into the chart and does not move focus.
    Text1->setTabChangesFocus(false);
    QPalette ground = Text1->palette();
    ground.setColor(QPalette::Base, groundOf(c));
    Text1->setPalette(ground);
    Text1->setPlainText(flowChartPlainText(flowChartText(c.name)));
    Text1->show();

    Command1 = button("Command1", c.print, QStringLiteral("Print"));
    Command1->raise();  // drawn above the text box it lies over
    onClick(Command1, [this] { Command1_Click(); });
}

void FlowChartForm::Command1_Click() { printImage(); }

}  // namespace zorva
