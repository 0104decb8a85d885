// Print-preview pages: one window kind, a sheet of labels, boxes, lines, frames
// and option buttons laid out for paper. A calculator fills its page by name and
// then shows it, or prints it without showing it. The page itself computes
// nothing and has no buttons.
//
// Each page is described by a PageDesign table. A fill starts from the page's
// design state (startFill), whether the page is new or already loaded, so that
// no caption, hidden item, option or text of an earlier fill survives it.
//
// A calculator's "Print Preview" and "Print":
//
//   const PageDesign& heatResultPage();            // a static table beside the calculator
//
//   PrintPreviewForm* frmheater::fillPage()
//   {
//       PrintPreviewForm* page = startFill(heatResultPage());
//       page->setText("Text33", textOf(Text23));   // copies, in the order of the copy map
//       if (Option2->isChecked()) {
//           page->setCaption("Label11(15)", "GPM");
//           page->setShown("Label32", false);
//       }
//       page->setOption("Option1", Option1->isChecked());
//       return page;
//   }
//   void frmheater::Command3_Click() { fillPage()->showPage(); }
//   void frmheater::Command4_Click() { fillPage()->printPage(); }
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "common/calculator_window.h"

namespace zorva {

// The type of a page label.
enum class PageType {
    Normal,      // the page's normal type
    NormalBold,  // the normal size, bold
    Heading,     // bold 9.75 point: project captions, section headings
    Title,       // bold 13.5 point: the title at the top edge
};

enum class BoxAlign { Left, Centre };

// Rectangles are left, top, width, height in twips, relative to the frame named
// by `in` (the page itself when null). Every item starts visible.
struct PageFrame {
    const char* name;
    Twips r;
    const char* caption = "";
};
struct PageLabel {
    const char* name;
    Twips r;
    const char* caption;
    PageType type = PageType::Normal;
    const char* in = nullptr;
};
struct PageBox {
    const char* name;
    Twips r;
    BoxAlign align = BoxAlign::Left;
    bool border = false;
    const char* text = "";
    const char* in = nullptr;
};
struct PageLine {
    const char* name;
    int x1, y1, x2, y2;
    const char* in = nullptr;
};
struct PageOption {
    const char* name;
    Twips r;
    const char* caption;
    bool selected = false;
    const char* in = nullptr;
};

struct PageDesign {
    WindowFrame frame;  // name, caption, client area; pages are sizable and not centred
    std::vector<PageFrame> frames;
    std::vector<PageLabel> labels;
    std::vector<PageBox> boxes;
    std::vector<PageLine> lines;
    std::vector<PageOption> options;
};

class PrintPreviewForm : public CalculatorWindow {
    Q_OBJECT
public:
    // The design must outlive the page (designs are static tables).
    explicit PrintPreviewForm(const PageDesign& design);

    const PageDesign& design() const { return design_; }

    // Any item of the page by its name; null when the page has none.
    QWidget* item(const QString& name) const { return items_.value(name); }

    // What a fill does. A name the page does not have is a programming error.
    void setText(const char* boxName, const QString& text);
    QString text(const char* boxName) const;
    void setCaption(const char* labelName, const QString& caption);
    void setShown(const char* itemName, bool shown);
    void setOption(const char* optionName, bool selected);

    // Back to the design: design texts and captions, design options, all shown.
    void restoreDesign();

    // Shows the page modeless and brings it to the front.
    void showPage();
    // Prints the page's image on the default printer, shown or hidden; whether it
    // is shown does not change.
    void printPage();

private:
    QWidget* require(const char* name) const;

    const PageDesign& design_;
    QHash<QString, QWidget*> items_;
};

// The program's print-preview pages. Each page's file enters its design once,
// at namespace scope, so that every page can be reached by its name (the window
// catalogue holds each page too):
//
//   const bool kLiftResultRegistered = registerPrintPage(liftResultPage);
using PageDesignSource = const PageDesign& (*)();
bool registerPrintPage(PageDesignSource design);
// The registered pages, in the order they were entered.
const std::vector<PageDesignSource>& printPages();

// The page of that design ready for a fill: the loaded page, or a new hidden
// one, in its design state.
PrintPreviewForm* startFill(const PageDesign& design);

// The loaded page of that design, or null.
PrintPreviewForm* findPage(const PageDesign& design);

}  // namespace zorva
