/*
 * Builds print-preview pages from PageDesign tables and keeps the list of them. The constructor
 * creates every frame, label, box, line and option of the design, in that order, and indexes each
 * by its object name in items_; the fill methods reach items only through require. restoreDesign
 * returns every item to its design state, and startFill gets the page of a design from the window
 * registry and restores it, so each fill starts from the design. registerPrintPage records a
 * design source and enters a factory for it under the frame name.
 */
#include "common/print_preview_form.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

#include "common/window_registry.h"

namespace zorva {

namespace {

constexpr double kHeadingPointSize = 9.75;
constexpr double kTitlePointSize = 13.5;

// The page and its boxes share the system's menu colour, so that a filled page
// reads as a printed sheet.
QColor sheetColour() { return QApplication::palette("QMenu").color(QPalette::Window); }

// Starts from the page's normal font: Normal keeps it, NormalBold only adds bold, and Heading and
// Title also set their point size.
QFont fontOf(const QFont& normal, PageType type)
{
    QFont f = normal;
    switch (type) {
    case PageType::Normal:
        break;
    case PageType::NormalBold:
        f.setBold(true);
        break;
    case PageType::Heading:
        f.setPointSizeF(kHeadingPointSize);
        f.setBold(true);
        break;
    case PageType::Title:
        f.setPointSizeF(kTitlePointSize);
        f.setBold(true);
        break;
    }
    return f;
}

// A label of one line is not wrapped: where the stand-in font draws its caption
// wider than the designed width, the label grows to the right to hold it.
void fitOneLineLabel(QLabel* label, const PageLabel& design)
{
    const QFontMetrics metrics(label->font());
    const QRect designed = twipsRect(design.r.left, design.r.top, design.r.width, design.r.height);
    // A label counts as one line when its designed height is under two line spacings: with a 16 px
    // spacing a 30 px label is fitted, a 32 px label keeps its design size and wrapping.
    if (designed.height() >= 2 * metrics.lineSpacing()) return;
    label->setWordWrap(false);
    // Two pixels of margin are added to the text width; the width never falls below the designed
    // one.
    const int needed = metrics.horizontalAdvance(label->text()) + 2;
    label->resize(std::max(designed.width(), needed), designed.height());
}

}  // namespace

PrintPreviewForm::PrintPreviewForm(const PageDesign& design) : CalculatorWindow(design.frame), design_(design)
{
    const QColor sheet = sheetColour();
    QPalette p = palette();
    p.setColor(QPalette::Window, sheet);
    p.setColor(QPalette::Base, sheet);
    setPalette(p);
    setAutoFillBackground(true);

    // A null in places the item on the page itself; a named container must already be in items_,
    // which is why frames are created first.
    const auto container = [this](const char* in) -> QWidget* { return in ? require(in) : nullptr; };
    // Items are indexed by object name; a later item with the same name replaces the earlier one
    // in the hash.
    const auto keep = [this](QWidget* w) { items_.insert(w->objectName(), w); };

    for (const PageFrame& f : design_.frames) keep(frameBox(f.name, f.r, QString::fromLatin1(f.caption)));
    for (const PageLabel& l : design_.labels) {
        QLabel* w = label(l.name, l.r, QString::fromLatin1(l.caption), container(l.in));
        // The font is set before fitting because fitOneLineLabel measures with the label's own
        // font.
        w->setFont(fontOf(font(), l.type));
        fitOneLineLabel(w, l);
        keep(w);
    }
    for (const PageBox& b : design_.boxes) {
        QLineEdit* w = box(b.name, b.r, QString::fromLatin1(b.text), container(b.in));
        w->setFrame(b.border);
        w->setAlignment(b.align == BoxAlign::Centre ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        // A sheet: what is typed here would never reach paper, since every
        // print fills the page again.
        w->setReadOnly(true);
        // No focus, so the sheet's boxes never take keyboard input.
        w->setFocusPolicy(Qt::NoFocus);
        keep(w);
    }
    for (const PageLine& l : design_.lines) keep(line(l.name, l.x1, l.y1, l.x2, l.y2, container(l.in)));
    for (const PageOption& o : design_.options) {
        QRadioButton* w = option(o.name, o.r, QString::fromLatin1(o.caption), o.selected, container(o.in));
        // Only a fill sets the page's options.
        w->setFocusPolicy(Qt::NoFocus);
        // Mouse clicks pass through, so a page's option changes only by setOption or
        // restoreDesign.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        keep(w);
    }
}

QWidget* PrintPreviewForm::require(const char* name) const
{
    QWidget* w = items_.value(QString::fromLatin1(name));
    // The assertion stops only debug builds; otherwise an unknown name gives null, which setText,
    // setCaption, setShown and setOption skip and text turns into an empty text.
    Q_ASSERT_X(w, "PrintPreviewForm", name);
    return w;
}

void PrintPreviewForm::setText(const char* boxName, const QString& text)
{
    if (QWidget* w = require(boxName)) setTextOf(w, text);
}

QString PrintPreviewForm::text(const char* boxName) const
{
    QWidget* w = require(boxName);
    return w ? textOf(w) : QString();
}

void PrintPreviewForm::setCaption(const char* labelName, const QString& caption)
{
    QWidget* w = require(labelName);
    if (!w) return;
    setTextOf(w, caption);
    // Refitting happens only when the item is a label whose name matches a design label; a frame
    // caption is set without fitting.
    for (const PageLabel& l : design_.labels)
        if (auto* label = qobject_cast<QLabel*>(w); label && w->objectName() == QLatin1String(l.name))
            fitOneLineLabel(label, l);
}

void PrintPreviewForm::setShown(const char* itemName, bool shown)
{
    if (QWidget* w = require(itemName)) w->setHidden(!shown);
}

void PrintPreviewForm::setOption(const char* optionName, bool selected)
{
    // An item that is not an option button makes qobject_cast give null, so nothing changes.
    if (auto* o = qobject_cast<QRadioButton*>(require(optionName))) CalculatorWindow::setOption(o, selected);
}

void PrintPreviewForm::restoreDesign()
{
    // Shows every item again, including those an earlier fill hid.
    for (QWidget* w : std::as_const(items_)) w->setHidden(false);
    for (const PageFrame& f : design_.frames) setTextOf(require(f.name), QString::fromLatin1(f.caption));
    for (const PageLabel& l : design_.labels) {
        auto* label = static_cast<QLabel*>(require(l.name));
        label->setText(QString::fromLatin1(l.caption));
        fitOneLineLabel(label, l);
    }
    for (const PageBox& b : design_.boxes) setTextOf(require(b.name), QString::fromLatin1(b.text));
    for (const PageOption& o : design_.options)
        CalculatorWindow::setOption(static_cast<QRadioButton*>(require(o.name)), o.selected);
}

void PrintPreviewForm::showPage() { bringToFront(this); }

void PrintPreviewForm::printPage() { printImage(); }

namespace {
std::vector<PageDesignSource>& pages()
{
    static std::vector<PageDesignSource> list;
    return list;
}
}  // namespace

bool registerPrintPage(PageDesignSource design)
{
    // Pages are listed in registration order; design() is called now only for the frame name,
    // while the factory calls it again each time it creates a page.
    pages().push_back(design);
    registerWindow(QString::fromLatin1(design().frame.name),
                   [design] { return static_cast<QWidget*>(new PrintPreviewForm(design())); });
    // Always true, so the call can initialise a namespace-scope constant.
    return true;
}

const std::vector<PageDesignSource>& printPages() { return pages(); }

PrintPreviewForm* findPage(const PageDesign& design)
{
    // Assumes the window registered under a page's frame name is a PrintPreviewForm.
    return static_cast<PrintPreviewForm*>(findWindow(QString::fromLatin1(design.frame.name)));
}

PrintPreviewForm* startFill(const PageDesign& design)
{
    auto* page = static_cast<PrintPreviewForm*>(
        pushWindow(QString::fromLatin1(design.frame.name), [&design] { return new PrintPreviewForm(design); }));
    // Runs on a newly created page and on a loaded one alike, so no text, caption, option or
    // hidden item of an earlier fill survives.
    page->restoreDesign();
    return page;
}

}  // namespace zorva
