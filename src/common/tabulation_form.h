// Tabulation windows and the section sizers' side of them.
//
// TabulationForm is the one window kind of the six tabulation windows
// (frmWtrGrid, frmSanGrid, frmMedGrid, frmGasGrid, frmStmGrid, frmSITGrid): a
// red title strip, the "Project Information" panel (Text1 date, Text2 project
// name, Text3(0) project number, Text4 run number, Text5 the design value, none
// on frmGasGrid), the grid Table, "Print" and "Close ALL". Each window's layout
// is a row of the census in tabulation_form.cpp.
//
// The grid is addressed by row and column exactly as the windows number them:
// row 0 is the fixed title row, column 0 the fixed section column, data rows are
// 1 .. rows() - 1. Only the sizer's handlers write cells; the engineer cannot
// edit them.
//
// A tabulation window is created hidden by its sizer's first access (push<>)
// and shown by open<>. Closing it from its title bar only hides it: its rows
// and project boxes stay until the sizer's "Clear" blanks them.
//
// SectionTabulation is the sizer's side: the hidden row counter box, the title
// row, the row at counter + 1 on each completed "Calculate", the warnings near
// the last row, and the block of 10-character grid fields in the data file.
//
// Usage in a sizer (frmPSizer with frmWtrGrid):
//
//   // member, after the hidden counter box Text3[0] is built:
//   SectionTabulation tabulation_{this, Text3[0], [] { return push<frmWtrGrid>(); },
//       {"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"}};
//
//   // end of a completed Calculate; counterText and newUnits read at its start:
//   tabulation_.append(counterText, {newUnits, textOf(Text6), textOf(Text4), textOf(Text7)});
//
//   // "Show Tabulation Form":
//   push<frmWtrGrid>()->Text5->setText(Combo1->currentText());
//   open<frmWtrGrid>();
//
//   // "Clear":  tabulation_.clearRows(" "); push<frmWtrGrid>()->Text4->setText(" ");
//   // record:   r.append(tabulation_.recordBlock());   // rows 1..29, column by column
//   // Open:     before the dialog tabulation_.writeTitles(); after opening open<frmWtrGrid>();
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calculator_window.h"
#include "common/fixed_text_record.h"

namespace zorva {

// ---------------------------------------------------------------- census

// A warning near the end of a grid: shown when the counter read at the start of
// "Calculate" has this value.
struct TabulationWarning {
    int counter;
    const char* text;
};

// A label or box of the project panel, relative to the panel.
struct TabulationPanelControl {
    enum Kind { Label, Box };
    Kind kind;
    const char* name;
    Twips rect;
    const char* text;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
};

// One tabulation window: its frame comes from the window frame table by name.
struct TabulationCensus {
    const char* name;                // "frmWtrGrid"
    const char* sizer;               // "frmPSizer"
    int rows;                        // rows of Table, title row included
    int columns;                     // columns of Table, section column included
    const char* designValueLabel;    // caption of the design value box's label, or nullptr
    std::vector<TabulationWarning> warnings;
    Twips titleStrip;                // Frame4
    Twips titleLabel;                // Label9(1), inside Frame4
    const char* title;
    const char* titleStripCaption;   // Frame4's caption
    Twips panel;                     // Frame1 "Project Information"
    std::vector<TabulationPanelControl> panelControls;  // in design order
    Twips grid;                      // Table
    Twips print;                     // Command1 "Print"
    Twips closeAll;                  // Command2
    const char* closeAllCaption;     // "Close ALL" ("Close All" on frmSanGrid)
    const char* imageName;           // the icon picture
    Twips image;
    std::vector<const char*> tabOrder;  // objectNames in keyboard focus order
};

// The census entry of a tabulation window; throws std::out_of_range for another name.
const TabulationCensus& tabulationCensus(std::string_view name);
// The names of the six windows, in census order.
std::vector<const char*> tabulationWindowNames();

// ---------------------------------------------------------------- the window

class TabulationForm : public CalculatorWindow {
public:
    explicit TabulationForm(const TabulationCensus& census);

    const TabulationCensus& census() const { return census_; }

    // The grid, addressed as the windows number it.
    int rows() const { return census_.rows; }
    int columns() const { return census_.columns; }
    int lastDataRow() const { return census_.rows - 1; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Row 0, columns 0 .. titles.size() - 1.
    void setTitles(const QStringList& titles);
    // One text into every data cell (rows 1 .. last, every column, column by column).
    void clearDataRows(const QString& blank);

    QGroupBox* Frame4 = nullptr;
    QLabel* Label9[2] = {nullptr, nullptr};  // Label9(1) is the title
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;       // date
    QLineEdit* Text2 = nullptr;       // project name
    QLineEdit* Text3[1] = {nullptr};  // project number
    QLineEdit* Text4 = nullptr;       // run number
    QLineEdit* Text5 = nullptr;       // design value; nullptr on frmGasGrid
    QTableWidget* Table = nullptr;
    QPushButton* Command1 = nullptr;  // "Print"
    QPushButton* Command2 = nullptr;  // "Close ALL"
    QLabel* Image = nullptr;          // the icon picture (its objectName is the census's)

private:
    const TabulationCensus& census_;
};

#define ZORVA_TABULATION_WINDOW(Name)                                \
    class Name : public TabulationForm {                             \
    public:                                                          \
        static constexpr const char* kName = #Name;                  \
        Name() : TabulationForm(tabulationCensus(kName)) {}          \
    };

ZORVA_TABULATION_WINDOW(frmWtrGrid)   // water pipe sizer frmPSizer
ZORVA_TABULATION_WINDOW(frmSanGrid)   // sanitary drain sizer frmsanSizer
ZORVA_TABULATION_WINDOW(frmMedGrid)   // medical gas pipe sizer frmMed
ZORVA_TABULATION_WINDOW(frmGasGrid)   // fuel gas pipe sizer frmGas
ZORVA_TABULATION_WINDOW(frmStmGrid)   // rainwater conductor sizer frmStorm2
ZORVA_TABULATION_WINDOW(frmSITGrid)   // storm sewer sizer SiteSTorm
#undef ZORVA_TABULATION_WINDOW

// ---------------------------------------------------------------- the sizer's side

// The message of a press whose section gets no row because the grid is full
// (or the counter names no row), shown where no warning of the census was
// shown on that press.
inline const QString kTabulationFullMessage =
    QStringLiteral("The tabulation form is full: this section was not added to it.");

// The message of a running-total sizer whose hidden running total holds no
// number (a data file that does not keep it, or a damaged one), where the
// sizer's rule makes up no figure for the sections before and ends the press
// with nothing changed.
inline const QString kRunningTotalUnknownMessage =
    QStringLiteral("The running total of this run is not known. Press Clear to start the run again!");

class SectionTabulation {
public:
    // sizer: the window whose messages these are; counterBox: the sizer's member
    // that holds its hidden row counter box (bound by reference, so the member
    // may be declared here before the constructor body builds the box); form: returns the tabulation window, creating it hidden
    // (push<frmWtrGrid>); titles: row 0 as Calculate writes it. The warnings
    // near the end of the grid are the census's.
    SectionTabulation(CalculatorWindow* sizer, QLineEdit* const& counterBox,
                      std::function<TabulationForm*()> form, QStringList titles);

    // The end-of-grid rule, the same for every sizer, with c the row counter
    // as the sizer read it when Calculate started (nothing where it names no
    // whole number):
    //   1. row 0 takes the titles;
    //   2. a census warning for c is shown (the step goes on after OK);
    //   3. c 0 .. last - 1: row c + 1 takes its number in column 0 and the
    //      cells in columns 1 ..; otherwise no row is written, and where no
    //      warning was shown kTabulationFullMessage says so: a section that
    //      finds the grid full is told every time, and no row is written over.
    // The counter box is left as it is. Returns the row written, or 0.
    int place(std::optional<long long> counter, const QStringList& cells) const;
    // The same with the counter text as read: a whole number (wholeCounter) or none.
    int place(const QString& counterAtStart, const QStringList& cells) const;

    // The standard step at the end of a completed Calculate: place() with the
    // counter text c as read when Calculate started, then the counter steps:
    // c a whole number 0 .. last + 1 becomes c + 1 (so it stops at rows + 1,
    // "31" on a 30-row grid); any other c keeps the counter.
    // Returns the row written, or 0.
    int append(const QString& counterAtStart, const QStringList& cells);

    TabulationForm* form() const { return form_(); }
    void writeTitles() const;
    void writeTitles(const QStringList& titles) const;
    // Row r takes "r" in column 0 and the cells in columns 1 ...
    void writeRow(int row, const QStringList& cells) const;
    // The census warning for this counter value, if any, shown as a message;
    // true when one was shown.
    bool warnAt(long long counter) const;
    // The counter text as a whole number (blanks around it allowed), or nothing.
    static std::optional<long long> wholeCounter(const QString& text);

    // One text into every data cell, column by column (Clear).
    void clearRows(const QString& blank) const;
    // The data cells as 10-character text fields, column 0 first, rows 1 .. last
    // within each column. The title row is not stored.
    std::vector<RecordField> recordBlock() const;

private:
    CalculatorWindow* sizer_;
    QLineEdit* const* counter_;
    std::function<TabulationForm*()> form_;
    QStringList titles_;
};

}  // namespace zorva
