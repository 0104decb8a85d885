/*
 * Builds the controls shared by the checklist windows and files each page control in one of three
 * lists as it is made, so Clear can reset them without knowing a window's layout. A subclass makes
 * its controls through pageBox, pageCombo and tickBox, lays out the button row with pageButtons,
 * and supplies record(), which Open and SaveAs pass to the data file store.
 */
#include "checklists/checklist_window.h"

#include <QLabel>
#include <QPushButton>

#include "checklists/pictures.h"
#include "common/help_form.h"

namespace zorva {

namespace {
// One space, the text Clear writes into every box and combo box.
const QString kBlank = QStringLiteral(" ");
}  // namespace

ChecklistWindow::ChecklistWindow(const char* name) : CalculatorWindow(name) {}

QLineEdit* ChecklistWindow::pageBox(const char* name, Twips r, const QString& text, QWidget* in)
{
    QLineEdit* b = box(name, r, text, in);
    // Filing the box here is what lets Clear_Click reach it; a box made with plain box() stays out
    // of Clear.
    boxes_.push_back(b);
    return b;
}

QComboBox* ChecklistWindow::pageCombo(const char* name, Twips r, const QStringList& items, const QString& text,
                                      QWidget* in)
{
    QComboBox* c = combo(name, r, items, text, in);
    combos_.push_back(c);
    return c;
}

QCheckBox* ChecklistWindow::tickBox(const char* name, Twips r, const QString& caption, QWidget* in)
{
    QCheckBox* c = check(name, r, caption, in);
    // The dimmed state comes only from a file; once left, clicks tick and untick.
    connect(c, &QCheckBox::stateChanged, c, [c](int s) {
        if (s != Qt::PartiallyChecked) c->setTristate(false);
    });
    ticks_.push_back(c);
    return c;
}

void ChecklistWindow::rowNumbers(int leftTw, QWidget* in)
{
    for (int row = 1; row <= kRows; ++row) {
        const QByteArray name = "lblRow(" + QByteArray::number(row) + ")";
        // Each number sits 30 twips below its row's top, so row 1's label is at 750 and row 15's
        // at 5790.
        label(name.constData(), {leftTw, rowTopTw(row) + 30, 255, 255}, QString::number(row), in);
    }
}

ChecklistWindow::PageButtons ChecklistWindow::pageButtons(const ButtonNames& names, const char* helpPage,
                                                          int leftTw, int topTw, int widthTw, QWidget* in)
{
    // Buttons stand one width plus a 120-twip gap apart: with a width of 1215 from left 360 they
    // start at 360, 1695, 3030 and so on, and the icon at 8370, 60 twips above them.
    const int step = widthTw + 120;
    auto at = [&](int i) { return Twips{leftTw + i * step, topTw, widthTw, 375}; };
    PageButtons b{};
    b.clear = button(names.clear, at(0), QStringLiteral("Clear"), in);
    b.open = button(names.open, at(1), QStringLiteral("Open"), in);
    b.saveAs = button(names.saveAs, at(2), QStringLiteral("SaveAs"), in);
    b.print = printButton(names.print, at(3), QStringLiteral("Print"), in);
    b.closeAll = closeAllButton(names.closeAll, at(4), QStringLiteral("Close ALL"), in);
    b.help = helpButton(names.help, at(5), helpPageAction(helpPage), QStringLiteral("Help"), in);
    b.picture = label("Picture1", {leftTw + 6 * step, topTw - 60, 480, 480}, QString(), in);
    b.picture->setPixmap(checklists::checklistPicture());
    b.picture->setScaledContents(true);
    // Only Clear, Open and SaveAs are connected to handlers here.
    onClick(b.clear, [this] { Clear_Click(); });
    onClick(b.open, [this] { Open_Click(); });
    onClick(b.saveAs, [this] { SaveAs_Click(); });
    return b;
}

const QStringList& ChecklistWindow::pageNumbers()
{
    // Built once on the first call, and every window gets the same list.
    static const QStringList pages = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5")};
    return pages;
}

void ChecklistWindow::Clear_Click()
{
    for (QLineEdit* b : boxes_) setTextOf(b, kBlank);
    for (QComboBox* c : combos_) setTextOf(c, kBlank);
    // setCheckState emits stateChanged when the state moves, so a dimmed tick box also drops its
    // third state through the handler set in tickBox.
    for (QCheckBox* c : ticks_) c->setCheckState(Qt::Unchecked);
}

// The store is handed a callable that builds the record, not a built record.
void ChecklistWindow::Open_Click() { store_.open([this] { return record(); }); }

void ChecklistWindow::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
