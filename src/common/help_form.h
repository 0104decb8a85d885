// Help pages: one window kind (HelpForm) showing a fixed page of help text about
// a calculator, opened modeless by its "Help" button. Seven first pages carry a
// "Continue" ("Continued" on Recirctext) button that opens a second page.
//
// The census of all 34 pages (name, caption, client area, one or two text
// pictures, the second-page button, frame variant) is held once in
// help_form.cpp. A page is created on first use, shown modeless and brought to
// the front; it lives on by itself (closing its calculator leaves it open) and
// closing it from its title bar discards it; the next "Help" creates it again
// with the same content.
//
// Content. Each text picture of a page is a list of blocks: paragraphs, list
// headings and bullets (a bullet has a heading such as "Flow:" and its text),
// drawn in a serif face of about 10 points within the picture's rectangle (cut
// at the window's edge). A page with no content registered shows its caption.
//
// A calculator fills its pages by registering their content once, from its own
// .cpp file, at namespace scope (registration runs at start-up):
//
//   #include "common/help_form.h"
//   namespace {
//   const bool kSantextRegistered = zorva::registerHelpContent("Santext", {{
//       zorva::helpParagraph("This form determines the minimum required diameter ..."),
//       zorva::helpHeading("Design Parameters:"),
//       zorva::helpBullet("Plumbing Code:", "Select the model plumbing code ..."),
//   }});
//   }
//
// A page with two pictures (Sumptext, Htrtext2, Fixtext) passes two block lists:
//   registerHelpContent("Sumptext", {{...first picture...}, {...second picture...}});
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "common/calculator_window.h"

class QWidget;
class QLabel;
class QPushButton;

namespace zorva {

// ---------------------------------------------------------------- content

struct HelpBlock {
    enum Kind { Paragraph, Heading, Bullet };
    Kind kind;
    QString heading;  // Heading: the list's heading; Bullet: the bullet's heading
    QString text;     // Paragraph and Bullet: the text
};
inline HelpBlock helpParagraph(const QString& text) { return {HelpBlock::Paragraph, {}, text}; }
inline HelpBlock helpHeading(const QString& heading) { return {HelpBlock::Heading, heading, {}}; }
inline HelpBlock helpBullet(const QString& heading, const QString& text) { return {HelpBlock::Bullet, heading, text}; }

// One list of blocks per text picture of the page, in picture order.
using HelpPicture = std::vector<HelpBlock>;
using HelpContent = std::vector<HelpPicture>;

// Registers (or replaces) the content of a page; returns true so that it can
// initialise a namespace-scope constant. A page that is already shown keeps the
// content it was created with.
bool registerHelpContent(const QString& pageName, HelpContent content);
// The registered content of a page, or none.
const HelpContent* helpContent(const QString& pageName);

// ---------------------------------------------------------------- census

struct HelpPageCensus {
    const char* name;         // "Szrtext"
    const char* caption;      // "Water Pipe Sizer Help Form"
    const char* openedBy;     // the calculator, or the first page of a second page
    int clientWidthTw;
    int clientHeightTw;
    std::vector<Twips> pictures;      // one or two text pictures
    const char* buttonCaption;        // "Continue" / "Continued", or nullptr
    Twips button;
    const char* secondPage;           // the page the button opens, or nullptr
    bool centred;                     // Boosttext2, strtext2
    bool resizable;                   // velocitytext: resizable, minimize and maximize boxes
};

// The census entry of a page; nullptr for a name that is not a help page.
const HelpPageCensus* helpPageCensus(std::string_view name);
// The 34 page names in census order.
std::vector<const char*> helpPageNames();

// ---------------------------------------------------------------- the window

class HelpForm : public CalculatorWindow {
public:
    explicit HelpForm(const HelpPageCensus& page);

    const HelpPageCensus& page() const { return page_; }

    QLabel* Picture[2] = {nullptr, nullptr};  // objectNames "Picture1", "Picture2"
    QPushButton* Command1 = nullptr;          // "Continue" / "Continued", where the page has one

private:
    const HelpPageCensus& page_;
};

// The page's text as rich text (for a picture of the page).
QString helpPictureHtml(const HelpPicture& picture);

// Creates the help page of that name if it does not exist, shows it modeless and
// brings it to the front. Returns the page, or nullptr for a name that is not
// a help page.
QWidget* showHelpPage(const QString& pageName);
// What a calculator's "Help" button does: shows that page.
std::function<void()> helpPageAction(const char* pageName);

}  // namespace zorva
