/*
 * Builds the six tabulation windows from one static census table and gives each section sizer a
 * way to fill them. The census holds each window's layout in twips. tabulationCensus() hands out
 * references into it, and TabulationForm keeps that reference while it builds the title strip, the
 * project panel, the grid, the buttons, the icon and the tab order from it. SectionTabulation
 * reaches the window through its form callback on every call, never holding a pointer. On each
 * completed Calculate it rewrites the titles, shows any census warning for the counter, writes row
 * counter + 1 if that row exists, and steps the counter box. It also exposes every data cell as a
 * record field.
 */
#include "common/tabulation_form.h"

#include <QHeaderView>
#include <stdexcept>
#include <string>

#include "common/app_info.h"
#include "common/logo.h"
#include "common/numbers.h"

namespace zorva {

// ---------------------------------------------------------------- census

namespace {

using P = TabulationPanelControl;

// The table is a function-local static, built on the first call and kept for the program's life;
// TabulationForm::census_ is a reference into it, so entries must never be copied out and rebuilt.
// The rows vary by window: frmGasGrid has no Text5 box and no design value label, so its Text5
// member stays nullptr. frmSITGrid has 20 rows, so its one warning is at counter 18. frmStmGrid
// has two warnings, at counters 28 and 29.
const std::vector<TabulationCensus>& census()
{
    // Positions in twips (left, top, width, height); panel controls relative to
    // the "Project Information" frame, the title label relative to the strip.
    static const std::vector<TabulationCensus> table{
        {"frmWtrGrid", "frmPSizer", 30, 5, "PSI/100 Ft Friction Loss Rate",
         {{28, "Out of spaces, record values and continue"}},
         {0, 0, 6015, 615}, {960, 120, 3735, 375}, "Water Pipe Tabulation Form", "",
         {0, 480, 6015, 2295},
         {
             {P::Label, "Label1", {120, 720, 495, 255}, "Date:"},
             {P::Box, "Text1", {1560, 720, 1215, 285}, " "},
             {P::Label, "Label3", {3120, 720, 1215, 255}, "Project Number:"},
             {P::Box, "Text3(0)", {4440, 720, 975, 285}, " "},
             {P::Label, "Label2", {120, 1200, 1215, 255}, "Project Name:"},
             {P::Box, "Text2", {1560, 1200, 3855, 285}, " "},
             {P::Label, "Label4", {120, 1680, 1335, 255}, "Pipe Run Number:"},
             {P::Box, "Text4", {1560, 1680, 735, 285}, " "},
             {P::Box, "Text5", {3360, 1680, 495, 285}, ""},
             {P::Label, "Label5", {4200, 1560, 1455, 495}, "PSI/100 Ft Friction Loss Rate", Qt::AlignLeft, true},
         },
         {0, 2880, 4875, 7275}, {4800, 8400, 1215, 375}, {4800, 8880, 1215, 375}, "Close ALL",
         "Image1", {5160, 9480, 540, 540},
         {"Text1", "Text3(0)", "Text2", "Text4", "Text5", "Command1", "Command2", "Table"}},

        {"frmSanGrid", "frmsanSizer", 30, 6, "Plumbing Code:",
         {{28, "Out of spaces. Record values and continue"}},
         {0, 0, 6975, 615}, {960, 120, 4335, 375}, "Sanitary Drain Tabulation Form", "",
         {0, 480, 6975, 2055},
         {
             {P::Label, "Label1", {120, 480, 495, 255}, "Date:"},
             {P::Box, "Text1", {1560, 480, 1215, 285}, " "},
             {P::Label, "Label3", {3120, 480, 1215, 255}, "Project Number:"},
             {P::Box, "Text3(0)", {4440, 480, 1095, 285}, " "},
             {P::Label, "Label2", {120, 960, 1215, 255}, "Project Name:"},
             {P::Box, "Text2", {1560, 960, 3975, 285}, " "},
             {P::Label, "Label4", {120, 1440, 1335, 255}, "Pipe Run Number:"},
             {P::Box, "Text4", {1560, 1440, 735, 285}, " "},
             {P::Label, "Label5", {2760, 1440, 1215, 255}, "Plumbing Code:"},
             {P::Box, "Text5", {4200, 1440, 1335, 285}, "", Qt::AlignHCenter},
         },
         {0, 2640, 5835, 7275}, {5880, 8160, 1095, 375}, {5880, 8640, 1095, 375}, "Close All",
         "Image24", {6120, 9240, 540, 540},
         {"Text1", "Text3(0)", "Text2", "Text4", "Text5", "Command1", "Command2", "Table"}},

        {"frmMedGrid", "frmMed", 30, 5, "Gas: ",
         {{29, "Out of space, save results and proceed"}},
         {0, 0, 6255, 615}, {480, 120, 4455, 375}, "  Medical Gases Tabulation Form", "",
         {0, 480, 6255, 2175},
         {
             {P::Label, "Label1", {600, 360, 495, 255}, "Date:"},
             {P::Box, "Text1", {1440, 360, 972, 288}, " "},
             {P::Label, "Label2", {120, 720, 1095, 255}, "Project Name:"},
             {P::Box, "Text2", {1440, 720, 3495, 288}, " "},
             {P::Label, "Label3", {0, 1080, 1335, 255}, "Project Number:"},
             {P::Box, "Text3(0)", {1440, 1080, 972, 288}, " "},
             {P::Label, "Label4(0)", {240, 1560, 975, 255}, "Run Number:"},
             {P::Box, "Text4", {1440, 1560, 732, 288}, " "},
             {P::Label, "Label4(1)", {2640, 1560, 735, 255}, "Gas: "},
             {P::Box, "Text5", {3480, 1560, 1215, 285}, " "},
         },
         {0, 2760, 4875, 7275}, {5040, 8400, 1092, 372}, {5040, 8880, 1092, 372}, "Close ALL",
         "Image2", {5400, 9480, 432, 432},
         {"Text1", "Text2", "Text3(0)", "Text4", "Text5", "Command1", "Command2", "Table"}},

        {"frmGasGrid", "frmGas", 30, 5, nullptr,
         {{28, "Out of spaces, record results and continue"}},
         {0, 0, 6015, 615}, {720, 120, 4575, 375}, "  Fuel Gas Piping Tabulation Form", "",
         {0, 480, 6015, 2415},
         {
             {P::Label, "Label1", {360, 360, 495, 255}, "Date:"},
             {P::Box, "Text1", {1680, 360, 1215, 285}, " "},
             {P::Label, "Label2", {360, 720, 1095, 255}, "Project Name:"},
             {P::Box, "Text2", {1680, 720, 3735, 285}, " "},
             {P::Label, "Label3", {360, 1080, 1215, 255}, "Project Number:"},
             {P::Box, "Text3(0)", {1680, 1080, 1215, 285}, " "},
             {P::Label, "Label4", {120, 1800, 1455, 255}, "Pipe Route Number:"},
             {P::Box, "Text4", {1680, 1800, 495, 285}, " "},
         },
         {0, 3000, 4875, 7275}, {4920, 8640, 1095, 375}, {4920, 9120, 1095, 375}, "Close ALL",
         "Image1", {5280, 9600, 540, 540},
         {"Text1", "Text2", "Text3(0)", "Text4", "Command1", "Command2", "Table"}},

        {"frmStmGrid", "frmStorm2", 30, 8, "Rainfall Intensity:",
         {{28, "Out of spaces. Record Results and continue."}, {29, "Out of space, save results and proceed"}},
         {0, 0, 9015, 615}, {1080, 120, 5655, 375}, "  Rainwater Conductor Pipe Tabulation Form", " ",
         {0, 480, 9015, 1815},
         {
             {P::Label, "Label1", {360, 480, 495, 255}, "Date:"},
             {P::Box, "Text1", {1440, 480, 1215, 285}, " "},
             {P::Label, "Label3", {2760, 480, 1335, 255}, "Project Number:", Qt::AlignHCenter},
             {P::Box, "Text3(0)", {4200, 480, 1455, 285}, " "},
             {P::Label, "Label2", {360, 840, 1095, 255}, "Project Name:"},
             {P::Box, "Text2", {1440, 840, 4215, 285}, " "},
             {P::Label, "Label4", {360, 1200, 975, 255}, "Run Number:"},
             {P::Box, "Text4", {1440, 1200, 615, 285}, " "},
             {P::Label, "Label5", {3720, 1200, 1335, 255}, "Rainfall Intensity:"},
             {P::Box, "Text5", {5160, 1200, 495, 285}, " "},
             {P::Label, "Label6", {5760, 1200, 1095, 255}, "Inches/Hour"},
         },
         {0, 2400, 7755, 7275}, {7800, 7800, 1095, 375}, {7800, 8280, 1095, 375}, "Close ALL",
         "Image1", {8040, 9000, 540, 540},
         {"Text1", "Text3(0)", "Text2", "Text4", "Text5", "Command1", "Command2", "Table"}},

        {"frmSITGrid", "SiteSTorm", 20, 6, "Rainfall Intensity:",
         {{18, "Out of spaces. Record results and continue."}},
         {0, 0, 7095, 615}, {720, 120, 4935, 375}, "  Storm Water Piping Tabulation Form", "",
         {0, 480, 7095, 2415},
         {
             {P::Label, "Label1", {120, 360, 495, 255}, "Date:", Qt::AlignRight},
             {P::Box, "Text1", {1440, 360, 1215, 285}, " "},
             {P::Label, "Label2", {120, 720, 1095, 255}, "Project Name:", Qt::AlignRight},
             {P::Box, "Text2", {1440, 720, 4215, 285}, " "},
             {P::Label, "Label3", {0, 1080, 1335, 255}, "Project Number:", Qt::AlignRight},
             {P::Box, "Text3(0)", {1440, 1080, 1215, 285}, " "},
             {P::Label, "Label4", {360, 1680, 975, 255}, "Run Number:"},
             {P::Box, "Text4", {1440, 1680, 615, 285}, " "},
             {P::Label, "R", {3000, 1680, 1335, 255}, "Rainfall Intensity:"},
             {P::Box, "Text5", {4440, 1680, 615, 285}, " "},
             {P::Label, "Label5", {5160, 1680, 975, 255}, "Inches/Hour"},
         },
         {0, 3000, 5835, 4875}, {5880, 6000, 1095, 375}, {5880, 6480, 1095, 375}, "Close ALL",
         "Image1", {6120, 7080, 540, 540},
         {"Text1", "Text2", "Text3(0)", "Text4", "Command1", "Command2", "Text5", "Table"}},
    };
    return table;
}

// The grid's default cell size: 30 rows of 240 twips fill the 7275-twip grids.
constexpr int kDefaultColumnWidthTw = 960;
// Both defaults go through twipsToPixels when the form is built; the census sets only the row and
// column counts, never a cell size.
constexpr int kDefaultRowHeightTw = 240;

}  // namespace

// Linear search over the six entries, comparing the string_view against each C string. An unknown
// name throws, so constructing a window class whose name has no census entry fails inside its
// constructor.
const TabulationCensus& tabulationCensus(std::string_view name)
{
    for (const auto& c : census())
        if (name == c.name) return c;
    throw std::out_of_range("no tabulation window named " + std::string(name));
}

// The pointers refer to the census's string literals, so they stay valid for the life of the
// program.
std::vector<const char*> tabulationWindowNames()
{
    std::vector<const char*> names;
    for (const auto& c : census()) names.push_back(c.name);
    return names;
}

// ---------------------------------------------------------------- the window

TabulationForm::TabulationForm(const TabulationCensus& c) : CalculatorWindow(c.name), census_(c)
{
    // Closing from the title bar hides the window with its rows and boxes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Census texts are narrow literals and are converted with fromLatin1. The strip caption is a
    // single blank on frmStmGrid and empty on every other window.
    Frame4 = frameBox("Frame4", c.titleStrip, QString::fromLatin1(c.titleStripCaption));
    // Label9(1) is parented to Frame4, so its rect is taken relative to the strip; Label9[0] is
    // never built and stays nullptr.
    Label9[1] = label("Label9(1)", c.titleLabel, QString::fromLatin1(c.title), Frame4);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    Label9[1]->setFont(titleFont);
    Label9[1]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    // Every panel control is parented to Frame1 below, so the census positions them relative to
    // the panel, not the window.
    Frame1 = frameBox("Frame1", c.panel, QStringLiteral("Project Information"));
    for (const auto& pc : c.panelControls) {
        const QString text = QString::fromLatin1(pc.text);
        if (pc.kind == TabulationPanelControl::Label) {
            QLabel* l = label(pc.name, pc.rect, text, Frame1);
            // AlignTop is added so a wrapped label, such as Label5 on frmWtrGrid (495 twips high,
            // wordWrap set), starts at its top edge.
            l->setAlignment(pc.alignment | Qt::AlignTop);
            l->setWordWrap(pc.wordWrap);
            continue;
        }
        QLineEdit* b = box(pc.name, pc.rect, text, Frame1);
        b->setAlignment(pc.alignment | Qt::AlignVCenter);
        // Boxes are bound to members by census name; a box with any other name would still be
        // built but reachable only through findChild.
        const std::string_view name = pc.name;
        if (name == "Text1") Text1 = b;
        else if (name == "Text2") Text2 = b;
        else if (name == "Text3(0)") Text3[0] = b;
        else if (name == "Text4") Text4 = b;
        else if (name == "Text5") Text5 = b;
    }

    // The grid is rows x columns exactly as in the census: on frmWtrGrid that is 30 x 5, giving
    // the title row 0 and data rows 1 .. 29.
    Table = new QTableWidget(c.rows, c.columns, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setGeometry(twipsRect(c.grid.left, c.grid.top, c.grid.width, c.grid.height));
    Table->horizontalHeader()->hide();
    Table->verticalHeader()->hide();
    // No edit triggers, so cell text changes only through setCell and the record fields.
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A minimum section size of 1 lets the twip-derived default sizes below take effect even where
    // they fall under the header's usual minimum.
    Table->horizontalHeader()->setMinimumSectionSize(1);
    Table->verticalHeader()->setMinimumSectionSize(1);
    Table->horizontalHeader()->setDefaultSectionSize(twipsToPixels(kDefaultColumnWidthTw));
    Table->verticalHeader()->setDefaultSectionSize(twipsToPixels(kDefaultRowHeightTw));
    Table->setFont(font());
    // The palette's button brush gives row 0 and column 0 the look of fixed cells.
    const QBrush fixedFace = palette().brush(QPalette::Button);
    for (int r = 0; r < c.rows; ++r) {
        for (int col = 0; col < c.columns; ++col) {
            // Every cell gets an item here; setCell relies on this when it dereferences item()
            // after only a bounds check.
            auto* item = new QTableWidgetItem();
            if (r == 0 || col == 0) {
                // The fixed title row and section column.
                item->setBackground(fixedFace);
                // Fixed cells are enabled but not selectable, so single selection can land only on
                // data cells.
                item->setFlags(Qt::ItemIsEnabled);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            Table->setItem(r, col, item);
        }
    }
    Table->show();

    Command1 = printButton("Command1", c.print, QStringLiteral("Print"));
    Command2 = closeAllButton("Command2", c.closeAll, QString::fromLatin1(c.closeAllCaption));
    Image = label(c.imageName, c.image, QString());
    // The logo is sized from the label as it has just been built from the census rect.
    Image->setPixmap(logoPixmap(Image->size()));

    // Chains focus through the census names in pairs. A name with no matching descendant is
    // skipped, and the chain carries on from the last widget that was found.
    QWidget* previous = nullptr;
    for (const char* name : c.tabOrder) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
}

// QTableWidget::item returns null for a missing or out-of-range cell, which is read here as empty
// text.
QString TabulationForm::cell(int row, int column) const
{
    const QTableWidgetItem* item = Table->item(row, column);
    return item ? item->text() : QString();
}

void TabulationForm::setCell(int row, int column, const QString& text)
{
    // Out-of-range writes are dropped silently. A titles list longer than the grid, or a row past
    // the last, therefore has no effect and does not fail.
    if (row < 0 || row >= rows() || column < 0 || column >= columns()) return;
    Table->item(row, column)->setText(text);
}

void TabulationForm::setTitles(const QStringList& titles)
{
    // Only row 0 is written; columns past titles.size() keep their text, and extra titles fall off
    // through setCell's bounds check.
    for (int col = 0; col < titles.size(); ++col) setCell(0, col, titles[col]);
}

void TabulationForm::clearDataRows(const QString& blank)
{
    // Row 0 is left alone, but column 0 of each data row is blanked too, so row numbers disappear
    // along with the cells.
    for (int col = 0; col < columns(); ++col)
        for (int r = 1; r <= lastDataRow(); ++r) setCell(r, col, blank);
}

// ---------------------------------------------------------------- the sizer's side

SectionTabulation::SectionTabulation(CalculatorWindow* sizer, QLineEdit* const& counterBox,
                                     std::function<TabulationForm*()> form, QStringList titles)
    : sizer_(sizer), counter_(&counterBox), form_(std::move(form)), titles_(std::move(titles))
{
}

// Accepts only whole values within 1e15, so the cast to long long is exact. For example, "12"
// gives 12 and "3.5" gives nothing. Negative values such as "-2" pass here and are rejected later
// by place(). NaN fails the floor test, and infinity fails the magnitude test.
std::optional<long long> SectionTabulation::wholeCounter(const QString& text)
{
    const auto value = parseDouble(text.toStdString());
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e15) return std::nullopt;
    return static_cast<long long>(*value);
}

void SectionTabulation::writeTitles() const { writeTitles(titles_); }

void SectionTabulation::writeTitles(const QStringList& titles) const { form()->setTitles(titles); }

// Column 0 takes the row number and the cells shift right by one; cells beyond the last column are
// dropped by setCell.
void SectionTabulation::writeRow(int row, const QStringList& cells) const
{
    TabulationForm* f = form();
    f->setCell(row, 0, QString::number(row));
    for (int i = 0; i < cells.size(); ++i) f->setCell(row, i + 1, cells[i]);
}

// Stops at the first matching warning, so a press shows at most one census message.
bool SectionTabulation::warnAt(long long counter) const
{
    for (const auto& w : form()->census().warnings) {
        if (w.counter == counter) {
            sizer_->message(QString::fromLatin1(w.text));
            return true;
        }
    }
    return false;
}

int SectionTabulation::place(std::optional<long long> c, const QStringList& cells) const
{
    // The titles are rewritten on every press, so even a freshly created hidden window has row 0
    // filled before its first data row.
    writeTitles();
    // The census warnings all lie on rows of the grid (0 .. last).
    const bool warned = c && warnAt(*c);
    // On a 30-row grid lastDataRow() is 29. A counter of 0 writes row 1 and 28 writes row 29. At
    // 29, no row is written: frmWtrGrid has no warning at 29 and shows the full message, while
    // frmStmGrid shows its 29 warning instead.
    if (c && *c >= 0 && *c < form()->lastDataRow()) {
        const int row = static_cast<int>(*c) + 1;
        writeRow(row, cells);
        return row;
    }
    // Only when no census warning was shown on this press, so the user never gets two messages for
    // one section.
    if (!warned) sizer_->message(kTabulationFullMessage);
    return 0;
}

int SectionTabulation::place(const QString& counterAtStart, const QStringList& cells) const
{
    // A counter text that is not a whole number reaches place() as nothing, which writes no row
    // and shows the full message.
    return place(wholeCounter(counterAtStart), cells);
}

// For example, counter "5" writes row 6 and sets the counter to "6". On a 30-row grid, "30" writes
// nothing but becomes "31". "31" is past last + 1, so it stays, and the counter stops there.
int SectionTabulation::append(const QString& counterAtStart, const QStringList& cells)
{
    const auto c = wholeCounter(counterAtStart);
    const int written = place(c, cells);
    const int last = form()->lastDataRow();
    // counter_ points at the sizer's member, so it is dereferenced only now, when the box exists.
    // A null box leaves the counter unchanged and does not fail.
    if (c && *c >= 0 && *c <= last + 1 && *counter_) (*counter_)->setText(QString::number(*c + 1));
    return written;
}

void SectionTabulation::clearRows(const QString& blank) const { form()->clearDataRows(blank); }

// Yields columns x (rows - 1) fields, for example 5 x 29 = 145 on frmWtrGrid. Each getter and
// setter captures this and row/column and calls form() when used, so this SectionTabulation must
// outlive the fields.
std::vector<RecordField> SectionTabulation::recordBlock() const
{
    std::vector<RecordField> fields;
    TabulationForm* f = form();
    for (int col = 0; col < f->columns(); ++col) {
        for (int r = 1; r <= f->lastDataRow(); ++r) {
            fields.push_back(textField(
                10, [this, r, col] { return form()->cell(r, col); },
                [this, r, col](const QString& text) { form()->setCell(r, col, text); }));
        }
    }
    return fields;
}

}  // namespace zorva
