// The machinery shared by the coordination checklists: a page of 15 numbered
// rows, each with a tick box, under a header of date, project and page number.
// A checklist computes nothing. Clear blanks every box and combo box and clears
// the ticks; Open and SaveAs read and write the page as the one fixed record of
// a data file (the tick boxes stored as their state numbers). The rows, their
// columns and the record layout are each window's own.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class ChecklistWindow : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 15;
    // The list of the "Page No." combo box.
    static const QStringList& pageNumbers();

    // Writes one blank into every box and combo box of the page, the header's
    // included (the page number too); the lists stay. Clears every tick box.
    void Clear_Click();
    void Open_Click();
    void SaveAs_Click();

    // The page's data file record, bound to the controls.
    virtual FixedTextRecord record() = 0;

protected:
    explicit ChecklistWindow(const char* name);

    // Row r (1 to 15) lies this far below the top of the item group.
    static constexpr int rowTopTw(int row) { return 720 + 360 * (row - 1); }

    // Builders for the page's own controls: Clear blanks them.
    QLineEdit* pageBox(const char* name, Twips r, const QString& text, QWidget* in);
    QComboBox* pageCombo(const char* name, Twips r, const QStringList& items, const QString& text, QWidget* in);
    // A row's tick box. Two states by click; Open may set the dimmed third state,
    // which the next click leaves for good.
    QCheckBox* tickBox(const char* name, Twips r, const QString& caption, QWidget* in);
    // The labels "1" to "15" at the left of the rows.
    void rowNumbers(int leftTw, QWidget* in);

    struct ButtonNames {
        const char* clear;
        const char* open;
        const char* saveAs;
        const char* print;
        const char* closeAll;
        const char* help;
    };
    struct PageButtons {
        QPushButton* clear;
        QPushButton* open;
        QPushButton* saveAs;
        QPushButton* print;
        QPushButton* closeAll;
        QPushButton* help;
        QLabel* picture;  // Picture1, the checklist icon
    };
    // "Clear", "Open", "SaveAs", "Print", "Close ALL" and "Help" left to right,
    // each widthTw wide with a gap of 120 twips, then the icon.
    PageButtons pageButtons(const ButtonNames& names, const char* helpPage, int leftTw, int topTw, int widthTw,
                            QWidget* in);

private:
    std::vector<QLineEdit*> boxes_;
    std::vector<QComboBox*> combos_;
    std::vector<QCheckBox*> ticks_;
    DataFileStore store_{this};
};

}  // namespace zorva
