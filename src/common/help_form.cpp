/*
 * Holds the help text that calculators register, keyed by page name, and a static census of every
 * help page's layout. A HelpForm is built from a census entry together with any content registered
 * under the same name. Both tables are function-local statics, so they already exist when a
 * namespace-scope initialiser in any file uses them. The Continue button and helpPageAction both
 * open pages through showHelpPage, which looks the name up in the census.
 */
#include "common/help_form.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>

#include "common/window_registry.h"

namespace zorva {

// ---------------------------------------------------------------- content

namespace {
QHash<QString, HelpContent>& contents()
{
    // Constructed on first call, which may come from another file's namespace-scope initialiser
    // before this file's namespace-scope statics exist.
    static QHash<QString, HelpContent> map;
    return map;
}
}  // namespace

bool registerHelpContent(const QString& pageName, HelpContent content)
{
    // QHash::insert replaces the value of an existing key, so the last registration under a name
    // wins; the name is not checked against the census.
    contents().insert(pageName, std::move(content));
    return true;
}

const HelpContent* helpContent(const QString& pageName)
{
    auto it = contents().constFind(pageName);
    // The pointer refers into the hash. Null means no content, and the form then shows its caption
    // instead.
    return it == contents().constEnd() ? nullptr : &it.value();
}

// ---------------------------------------------------------------- census

namespace {

constexpr Twips kNoButton{0, 0, 0, 0};

// Client areas and picture and button rectangles in twips (left, top, width, height).
const std::vector<HelpPageCensus>& census()
{
    // Built on first call. Fields follow the struct: name, caption, opener, client size, picture
    // rectangles, button caption and rectangle, second page, centred, resizable. Each second page
    // names its first page as opener; for example, Medtext1 opens Medtext2, whose opener is
    // Medtext1.
    static const std::vector<HelpPageCensus> table{
        {"Szrtext", "Water Pipe Sizer Help Form", "frmPSizer", 9585, 6465, {{120, 120, 8640, 6165}}, nullptr, kNoButton, nullptr, false, false},
        {"velocitytext", "Velocity/Friction Loss Help Form", "frmVelocity", 9120, 5730, {{360, 120, 8640, 5175}}, nullptr, kNoButton, nullptr, false, true},
        {"Santext", "Sanitary Building Drain Sizer Help Form", "frmsanSizer", 9585, 6195, {{600, 120, 8640, 5835}}, nullptr, kNoButton, nullptr, false, false},
        {"Sewgtext", "Sewage Lift Pump Help Form", "frmLift", 9585, 8445, {{480, 120, 8640, 8010}}, nullptr, kNoButton, nullptr, false, false},
        {"Sumptext", "Sump Pump Help Form", "frmSump", 9585, 7680, {{360, 240, 8640, 4005}, {360, 4440, 8640, 3285}}, nullptr, kNoButton, nullptr, false, false},
        {"Htrtext1", "General Building Hot Water Loads Help Form", "frmheater", 9645, 8760, {{120, 120, 9444, 8592}}, "Continue", {7920, 8040, 1215, 375}, "Htrtext2", false, false},
        {"Htrtext2", "Building Water Heater Loads Help Form (continued)", "Htrtext1", 9585, 7815, {{120, 120, 9444, 4008}, {120, 4320, 9450, 3315}}, nullptr, kNoButton, nullptr, false, false},
        {"Kittext1", "Kitchen Hot Water Loads Help Form", "frmkitchen2", 9585, 8220, {{120, 120, 8640, 6756}}, "Continue", {8280, 7800, 1215, 375}, "Kittext2", false, false},
        {"Kittext2", "Kitchen Hot Water Loads Help Form (continued)", "Kittext1", 9585, 6390, {{480, 120, 8640, 1380}}, nullptr, kNoButton, nullptr, false, false},
        {"Fixtext", "Project Fixture Counts Help Form", "frmFixture", 9585, 6660, {{360, 0, 8640, 3225}, {360, 3600, 8640, 2865}}, nullptr, kNoButton, nullptr, false, false},
        {"strtext", "Street Pressure Analysis Help Form", "Street2", 9585, 10095, {{360, 120, 8640, 9195}}, "Continue", {7080, 9480, 1335, 375}, "strtext2", false, false},
        {"strtext2", "Street Pressure Analysis Help Form (continued)", "strtext", 9585, 2775, {{120, 0, 8640, 2580}}, nullptr, kNoButton, nullptr, true, false},
        {"BOOSTTEXT", "Domestic Water Booster Pump Help", "frmBooster3", 9585, 8880, {{120, 120, 8640, 7770}}, "Continue", {8160, 8400, 1215, 375}, "Boosttext2", false, false},
        {"Boosttext2", "Domestic Water Booster Pump Help (continued)", "BOOSTTEXT", 9585, 4470, {{480, 240, 8640, 4020}}, nullptr, kNoButton, nullptr, true, false},
        {"softtext", "Water Softener Help Form", "frmSoftner", 9585, 7980, {{480, 480, 8640, 7005}}, nullptr, kNoButton, nullptr, false, false},
        {"Cooltext", "Cooling Tower Water Demand Help Form", "frmCooling", 9585, 5610, {{480, 240, 8640, 5355}}, nullptr, kNoButton, nullptr, false, false},
        {"Medtext1", "Medical Gases Pipe Sizer Help Form", "frmMed", 9585, 7305, {{360, 240, 8640, 6540}}, "Continue", {7680, 6720, 1095, 375}, "Medtext2", false, false},
        {"Medtext2", "Medical Gases Pipe Sizer Help Form (continued)", "Medtext1", 9600, 5775, {{240, 120, 9360, 5235}}, nullptr, kNoButton, nullptr, false, false},
        {"frmMedAddText", "Medical Gas Flow Help Form", "frmMEDADD", 9210, 4740, {{120, 120, 8640, 4905}}, nullptr, kNoButton, nullptr, false, false},
        {"Gastext", "Gas Piping Sizer Help Form", "frmGas", 9585, 10650, {{120, 120, 8640, 10425}}, nullptr, kNoButton, nullptr, false, false},
        {"Rooftext", "Interior Roof Drainage Pipe Sizer Help Form", "frmStorm2", 9585, 6405, {{120, 120, 9360, 6390}}, nullptr, kNoButton, nullptr, false, false},
        {"esttext", "Storm Sewer Pipe Sizer Form", "SiteSTorm", 9585, 5640, {{120, 120, 8640, 5460}}, nullptr, kNoButton, nullptr, false, false},
        {"Firetext", "Fire Booster Pump Sizing Help Form", "frmFPump", 9585, 9825, {{480, 240, 8640, 8235}}, "Continue", {7920, 9240, 1215, 375}, "Firetext2", false, false},
        {"Firetext2", "Fire Booster Pump Sizing Help Form (continued)", "Firetext", 9585, 9420, {{360, 120, 8640, 9705}}, nullptr, kNoButton, nullptr, false, false},
        {"Standtext", "Standpipe Friction Loss Calculator Help Form", "frmStandpipe", 9585, 3960, {{360, 120, 8640, 3705}}, nullptr, kNoButton, nullptr, false, false},
        {"Hydranttext", "Fire Hydrant Flow Analyis Help Form", "frmFireflow", 9585, 8760, {{360, 120, 8640, 8685}}, nullptr, kNoButton, nullptr, false, false},
        {"Recirctext", "Hot Water Recirculation Pump Sizing Help Form", "frmRecirc", 9585, 7125, {{120, 120, 8640, 6510}}, "Continued", {8160, 6600, 1095, 375}, "Recirctext2", false, false},
        {"Recirctext2", "Hot Water Recirc. Pump Help Form (continued)", "Recirctext", 9585, 4500, {{360, 0, 8640, 4500}}, nullptr, kNoButton, nullptr, false, false},
        {"Complextext", "Complex Return Help Form", "frmcircuit", 9585, 4605, {{480, 120, 8640, 4425}}, nullptr, kNoButton, nullptr, false, false},
        {"mixtext", "Hot Water Mixing Valve Help Form", "Formmix", 9600, 4530, {{480, 120, 8640, 4230}}, nullptr, kNoButton, nullptr, false, false},
        {"Thertext", "Thermal Expansion Tank Sizing Help  Form", "thermal", 9585, 6570, {{360, 120, 8640, 6345}}, nullptr, kNoButton, nullptr, false, false},
        {"Lintext", "Linear Expansion Loop Sizer Help Form", "frmExpand", 9585, 4590, {{600, 240, 8640, 4470}}, nullptr, kNoButton, nullptr, false, false},
        {"ETEXT", "Electrical Checklist Help Form", "frmElec", 8925, 2655, {{240, 120, 8640, 2385}}, nullptr, kNoButton, nullptr, false, false},
        {"MTEXT", "HVAC Checklist Help Form", "frmHVAC", 9240, 2370, {{480, 120, 8640, 2145}}, nullptr, kNoButton, nullptr, false, false},
    };
    return table;
}

// The help text face: Times New Roman (a serif stand-in where it is missing), 10 points.
constexpr double kHelpTextPoints = 10;

WindowFrame frameOf(const HelpPageCensus& p)
{
    // Fixed single border, close box and system menu, no minimize or maximize box,
    // placed by the system; velocitytext is resizable with both boxes.
    return WindowFrame{p.name, p.caption, p.clientWidthTw, p.clientHeightTw, p.resizable, p.resizable, p.centred};
}

// toHtmlEscaped turns <, >, & and quotes into entities, so help text shows them literally in the
// rich-text labels instead of reading them as markup.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

const HelpPageCensus* helpPageCensus(std::string_view name)
{
    // An exact, case-sensitive match: BOOSTTEXT is found but boosttext is not. The pointer is into
    // the static table and stays valid for the program's life.
    for (const auto& p : census())
        if (name == p.name) return &p;
    return nullptr;
}

std::vector<const char*> helpPageNames()
{
    std::vector<const char*> names;
    for (const auto& p : census()) names.push_back(p.name);
    return names;
}

// ---------------------------------------------------------------- the window

QString helpPictureHtml(const HelpPicture& picture)
{
    // Consecutive Bullet blocks share one <ul>. A Paragraph or a Heading closes any open list, and
    // the final closeList ends a list that runs to the last block. For example, Heading, Bullet,
    // Bullet, Paragraph gives <p><u>H</u></p><ul><li></li><li></li></ul><p></p>, and an empty
    // picture gives an empty string.
    QString html;
    bool inList = false;
    auto closeList = [&] {
        if (inList) html += QStringLiteral("</ul>");
        inList = false;
    };
    for (const HelpBlock& b : picture) {
        switch (b.kind) {
        case HelpBlock::Paragraph:
            closeList();
            html += QStringLiteral("<p>") + escaped(b.text) + QStringLiteral("</p>");
            break;
        case HelpBlock::Heading:
            closeList();
            html += QStringLiteral("<p><u>") + escaped(b.heading) + QStringLiteral("</u></p>");
            break;
        case HelpBlock::Bullet:
            // Zero top and bottom margins keep the list from adding space between itself and the
            // paragraphs around it.
            if (!inList) html += QStringLiteral("<ul style=\"margin-top:0px; margin-bottom:0px;\">");
            inList = true;
            html += QStringLiteral("<li>");
            // A bullet with no heading shows only its text, with no leading space.
            if (!b.heading.isEmpty()) html += escaped(b.heading) + QStringLiteral(" ");
            html += escaped(b.text) + QStringLiteral("</li>");
            break;
        }
    }
    closeList();
    return html;
}

// page_ keeps a reference, not a copy. Every caller in this file passes an entry of the static
// census table.
HelpForm::HelpForm(const HelpPageCensus& p) : CalculatorWindow(frameOf(p)), page_(p)
{
    QFont textFont(QStringLiteral("Times New Roman"));
    textFont.setStyleHint(QFont::Serif);
    textFont.setPointSizeF(kHelpTextPoints);
    // Content is read once, here; registering content later affects only forms built afterwards.
    const HelpContent* content = helpContent(QString::fromLatin1(p.name));
    // At most two labels are made, matching Picture[2]; no census entry has more than two
    // rectangles.
    for (std::size_t i = 0; i < p.pictures.size() && i < 2; ++i) {
        const QString name = QStringLiteral("Picture%1").arg(i + 1);
        QLabel* pic = label(name.toLatin1().constData(), p.pictures[i], QString());
        pic->setFont(textFont);
        pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pic->setWordWrap(true);
        pic->setTextFormat(Qt::RichText);
        // Content with a list for this picture shows that list. No content at all puts the escaped
        // caption in the first picture only. Content with fewer lists than pictures leaves the
        // extra label empty.
        if (content && i < content->size())
            pic->setText(helpPictureHtml((*content)[i]));
        else if (!content && i == 0)
            pic->setText(QString::fromLatin1(p.caption).toHtmlEscaped());  // until the page is written
        Picture[i] = pic;
    }
    if (p.buttonCaption) {
        Command1 = button("Command1", p.button, QString::fromLatin1(p.buttonCaption));
        // Htrtext1's picture runs from 120 to 8712 twips down, and its button starts at 8040, so
        // the two overlap and the button is raised above the picture.
        Command1->raise();  // a button overlapping a picture lies on top
        // The second page's name is copied into the lambda; clicking shows that page while this
        // page stays open.
        const QString second = QString::fromLatin1(p.secondPage);
        onClick(Command1, [second] { showHelpPage(second); });
    }
}

namespace {
// Every page of the census in the window catalogue.
const bool kHelpPagesRegistered = [] {
    // Each factory captures a reference to its census entry. This call builds the function-local
    // table at the latest, so the references stay valid.
    for (const HelpPageCensus& page : census())
        registerWindow(QString::fromLatin1(page.name), [&page] { return static_cast<QWidget*>(new HelpForm(page)); });
    return true;
}();
}  // namespace

QWidget* showHelpPage(const QString& pageName)
{
    // The census names are ASCII, so the UTF-8 text matches them byte for byte. An unknown name
    // returns null and opens nothing.
    const HelpPageCensus* page = helpPageCensus(pageName.toStdString());
    if (!page) return nullptr;
    return openWindow(pageName, [page] { return new HelpForm(*page); });
}

std::function<void()> helpPageAction(const char* pageName)
{
    // The name is copied when the action is made, so pageName needs to live only during this call;
    // the lookup runs on each click.
    return [page = QString::fromLatin1(pageName)] { showHelpPage(page); };
}

}  // namespace zorva
