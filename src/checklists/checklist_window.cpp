#include "checklists/checklist_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zorva {

namespace {
const QString kBlank = QStringLiteral(" ");

// A clipboard with ticked lines.
QPixmap checklistIcon()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(160, 112, 64));
    p.drawRect(4, 3, 23, 27);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(7, 6, 17, 21);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(11, 1, 9, 4);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    for (int y : {11, 17, 23}) {
        p.drawLine(9, y, 11, y + 2);
        p.drawLine(11, y + 2, 14, y - 2);
    }
    p.setPen(QPen(QColor(0, 0, 0), 1));
    for (int y : {11, 17, 23}) p.drawLine(16, y, 22, y);
    return pm;
}
}  // namespace

ChecklistWindow::ChecklistWindow(const char* name) : CalculatorWindow(name) {}

QLineEdit* ChecklistWindow::pageBox(const char* name, Twips r, const QString& text, QWidget* in)
{
    QLineEdit* b = box(name, r, text, in);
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
        label(name.constData(), {leftTw, rowTopTw(row) + 30, 255, 255}, QString::number(row), in);
    }
}

ChecklistWindow::PageButtons ChecklistWindow::pageButtons(const ButtonNames& names, const char* helpPage,
                                                          int leftTw, int topTw, int widthTw, QWidget* in)
{
    const int step = widthTw + 120;
    auto at = [&](int i) { return Twips{leftTw + i * step, topTw, widthTw, 375}; };
    PageButtons b{};
    b.clear = button(names.clear, at(0), QStringLiteral("Clear"), in);
    b.open = button(names.open, at(1), QStringLiteral("Open"), in);
    b.saveAs = button(names.saveAs, at(2), QStringLiteral("SaveAs"), in);
    b.print = printButton(names.print, at(3), QStringLiteral("Print"), in);
    b.closeAll = closeAllButton(names.closeAll, at(4), QStringLiteral("Close ALL"), in);
    b.help = helpButton(names.help, at(5), helpPage, QStringLiteral("Help"), in);
    b.picture = label("Picture1", {leftTw + 6 * step, topTw - 60, 480, 480}, QString(), in);
    b.picture->setPixmap(checklistIcon());
    b.picture->setScaledContents(true);
    onClick(b.clear, [this] { Clear_Click(); });
    onClick(b.open, [this] { Open_Click(); });
    onClick(b.saveAs, [this] { SaveAs_Click(); });
    return b;
}

const QStringList& ChecklistWindow::pageNumbers()
{
    static const QStringList pages = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5")};
    return pages;
}

void ChecklistWindow::Clear_Click()
{
    for (QLineEdit* b : boxes_) setTextOf(b, kBlank);
    for (QComboBox* c : combos_) setTextOf(c, kBlank);
    for (QCheckBox* c : ticks_) c->setCheckState(Qt::Unchecked);
}

void ChecklistWindow::Open_Click() { store_.open([this] { return record(); }); }

void ChecklistWindow::SaveAs_Click() { store_.saveAs(record()); }

}  // namespace zorva
