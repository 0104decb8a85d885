// The layout check over every window of the program: each window, opened
// offscreen in its design state, shows the whole caption of every label,
// option button, check box and command button within the control (measured
// with the control's own font, wrapped where the control wraps), and no two
// sibling controls lie over each other, except for the few overlaps that the
// windows' given positions make, listed below with the positions that cause
// them.
//
// The windows come from the program's own window catalogue (every window class
// the program opens, every help page of the census, every print-preview page),
// and a first test checks that the catalogue holds every window of the frame
// table, of the help page census, of the print page list and of the flow chart
// census, so that a window added later is checked without a change here.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <set>

#include "common/help_form.h"
#include "common/print_preview_form.h"
#include "common/window_frames.h"
#include "gas_piping/flow_chart_form.h"
#include "shell/frmZORVA.h"
#include "support/window_test.h"

namespace zorva::test {
namespace {

// What a window's given positions make on purpose or cannot avoid: two
// sibling controls that lie over each other, or (with no second control) a
// caption that reaches past the edge of its frame or window. Names may hold
// the wildcards * and [..].
struct Allowed {
    const char* window;
    const char* first;
    const char* second;  // nullptr: the caption of `first` reaches past an edge
};

// Each entry: the window, the controls, and in its comment the given
// rectangles (left, top, width, height in twips) that make the fault.
constexpr Allowed kAllowed[] = {
    // ---- Frames stacked so that each overlaps the next.
    // Street2: Frame1 0,0,9615,735; Frame5 0,600,9615,1215; Frame6 0,1680,9615,3375; Frame7 0,4920,9615,1695.
    {"Street2", "Frame*", "Frame*"},
    // Usage: Frame4 0,0,7455,735; Frame1 0,600,7455,1815; Frame2 0,2160,7455,6135.
    {"Usage", "Frame*", "Frame*"},
    // Volume: Frame5 0,0,6615,735; Frame1 0,600,3015,4890; Frame2 0,5400,3015,2580; Frame3 3000,600,3615,3135;
    // Frame4 3000,3600,3615,3735.
    {"Volume", "Frame*", "Frame*"},
    // frmBooster3: Frame1 0,0,9855,855; Frame2 0,720,9855,1335; Frame3 0,1920,9855,3852; Frame4 0,5520,9855,2772.
    {"frmBooster3", "Frame*", "Frame*"},
    // frmCooling: Frame4 0,0,5775,615; Frame3 0,480,5775,1695; Frame1 0,2040,4572,2415; Frame2 0,4320,4572,2415.
    {"frmCooling", "Frame*", "Frame*"},
    // frmFixture: Frame4 0,0,8055,615; Frame3 -120,480,8175,1095; Frame1(1) 0,1440,8055,9015;
    // Frame2(0) 8040,6360,3495,4095.
    {"frmFixture", "Frame*", "Frame*"},
    // frmGas: Frame4(1) 0,0,5895,615; Frame2 0,480,3495,1455; Frame5 3360,480,2535,1455; Frame3 0,1800,5892,3495;
    // Frame4(0) 0,5160,5892,2415.
    {"frmGas", "Frame*", "Frame*"},
    // frmHorsepower: Frame3 0,0,6375,615; Frame1 0,480,4935,1935; Frame2 0,2280,4935,855.
    {"frmHorsepower", "Frame*", "Frame*"},
    // frmLift and frmSump: the title strip Frame4 0,0,6855,615 over Frame3 at top 480; Frame3, Frame1(1) and
    // Frame2 at the tops and heights of their input layouts, each reaching into the next.
    {"frmLift", "Frame*", "Frame*"},
    {"frmSump", "Frame*", "Frame*"},
    // frmMEDADD: Frame4 0,0,5535,615; Frame6 0,480,5535,1695; Frame1 0,2040,5535,1095; Frame2 0,3000,5535,4695;
    // Frame5 0,7560,5535,615; Frame3 0,8040,5535,735.
    {"frmMEDADD", "Frame*", "Frame*"},
    // frmMed: Frame4(1) 0,480,6255,615; Frame2 0,960,6255,2775; Frame3 0,3600,6255,3375; Frame4(0) 0,6840,6255,2175.
    {"frmMed", "Frame*", "Frame*"},
    // frmPSizer: Frame4(1) 0,0,4695,615; Frame2 0,480,4695,1935; Frame4(0) 0,2280,4695,1215; Frame3 0,3360,4695,3135.
    {"frmPSizer", "Frame*", "Frame*"},
    // frmSoftner: Frame4 0,0,5415,615; Frame3 0,480,5415,1935; Frame1 0,2280,5415,3375; Frame2 0,5520,5415,1815.
    {"frmSoftner", "Frame*", "Frame*"},
    // frmStorm2: Frame4(1) 0,0,6015,855; Frame2 0,720,6012,2415; Frame3 0,3000,6012,855; Frame4(0) 0,3720,6012,2295.
    {"frmStorm2", "Frame*", "Frame*"},
    // SiteSTorm: Frame4 0,0,6615,615; Frame1 0,480,6612,2895; Frame2 0,3240,6612,2415.
    {"SiteSTorm", "Frame*", "Frame*"},
    // FrmScupper: Frame4 0,0,6375,615; Frame3 0,480,6375,1695; Frame1 0,2040,6375,1815; Frame2 0,3720,6375,1695.
    {"FrmScupper", "Frame*", "Frame*"},
    // frmVelocity: Frame3 0,0,4935,615; Frame1 0,480,4932,3255; Frame2 0,3600,4935,3255.
    {"frmVelocity", "Frame*", "Frame*"},
    // frmheater: Frame4(1) 0,0,9015,495; Frame4(0) 0,480,9015,1335; Frame1 0,1680,9015,4215; Frame3 0,5760,4710,2730;
    // Frame5 4680,5640,4335,2385; Frame6 4680,8040,4335,2295; Frame2 0,8400,4695,1935.
    {"frmheater", "Frame*", "Frame*"},
    // frmkitchen2: Frame4(1) 0,0,9015,615; Frame4(0) 0,480,9015,1335; Frame1 0,1680,9015,3852;
    // Frame3 0,5400,4590,2730; Frame5 4560,5400,4455,2145; Frame6 4560,7440,4455,2055; Frame2 0,8040,4575,1455.
    {"frmkitchen2", "Frame*", "Frame*"},
    // frmsanSizer: Frame4(1) 0,0,4695,615; Frame2 0,480,4695,2055; Frame4(0) 0,2400,4695,1095; Frame3 0,3360,4695,2655.
    {"frmsanSizer", "Frame*", "Frame*"},
    // The six tabulation windows: the title strip Frame4 (615 high) over the frame "Project Information" at top 480.
    {"frmWtrGrid", "Frame4", "Frame1"},
    {"frmSanGrid", "Frame4", "Frame1"},
    {"frmMedGrid", "Frame4", "Frame1"},
    {"frmGasGrid", "Frame4", "Frame1"},
    {"frmStmGrid", "Frame4", "Frame1"},
    {"frmSITGrid", "Frame4", "Frame1"},

    // ---- Option buttons wider than the room to the next one.
    // frmsanSizer, in Frame2: Option1 600,1320,1095,255; Option2 1680,1320,975,255; Option3 2640,1320,1035,255;
    // Option4 3600,1320,975,255.
    {"frmsanSizer", "Option[123]", "Option[234]"},
    // frmGas, in Frame3: Option3 2640,2640,1095,255 and Option4 3480,2640,1815,255.
    {"frmGas", "Option3", "Option4"},
    // Street2, in Frame7: Option1 3360,960,735,255 and Option2 4080,960,855,255.
    {"Street2", "Option1", "Option2"},
    // frmFixture: Option1 9720,4320,1575,375 and Option2 9720,4560,1455,375.
    {"frmFixture", "Option1", "Option2"},
    // frmkitchen2: Option1 9120,3840,1095,255 and Option2 9120,4080,1575,495.
    {"frmkitchen2", "Option1", "Option2"},
    // frmCooling, in Frame1: Option2 1200,1680,1095,375 and Option1 2640,1680,1335,375 over the labels under them,
    // Label10 at 1200,2040 and Label11 at 2760,2040.
    {"frmCooling", "Option2", "Label10"},
    {"frmCooling", "Option1", "Label11"},
    // frmGreasetrap: in "Type Facility" OptFastFood 240,240,1575,375, OptResturant 240,600,1215,375,
    // OptCasualDining 240,960,2055,255; in "Waste Flow Rate" OptWithDish 240,240,1575,375, OptNoDish 240,600,2175,375,
    // OptSingleSerKItchen 240,960,2055,255; in "Retention Time" OptComKItWaste 120,360,3375,375 and OptSingServ
    // 120,720,3375,375; in "Storage " Opt8Hours 840,840,3255,375 and OPt12Hours 840,1200,3015,255.
    {"frmGreasetrap", "OptFastFood", "OptResturant"},
    {"frmGreasetrap", "OptResturant", "OptCasualDining"},
    {"frmGreasetrap", "OptWithDish", "OptNoDish"},
    {"frmGreasetrap", "OptNoDish", "OptSingleSerKItchen"},
    {"frmGreasetrap", "OptComKItWaste", "OptSingServ"},
    {"frmGreasetrap", "Opt8Hours", "OPt12Hours"},

    // ---- Other controls laid over each other.
    // frmVelocity: the meters PB1 840,480,3495,255 and PB2 840,1800,3495,255 over their colour bands, and the bands
    // stacked red over yellow over green (Text2, Text3(0), Text4 at top 720; Text5, Text6, Text7 at top 2040).
    {"frmVelocity", "PB1", "Text[234]*"},
    {"frmVelocity", "PB2", "Text[567]"},
    {"frmVelocity", "Text[23]*", "Text[34]*"},
    {"frmVelocity", "Text[56]", "Text[67]"},
    // frmMed: the buttons of the top row at top 120, 375 high (Command2 0,120,1095,372; Command9 1320,120,1095,375;
    // Command3, Command1, Command12 along the row) over the title strip Frame4(1) 0,480,6255,615.
    {"frmMed", "Command*", "Frame4(1)"},
    // Volume: Command1(1) 720,6120,1215,375 and Command2 720,6600,1215,372 on the window over Frame2 0,5400,3015,2580.
    {"Volume", "Frame2", "Command1(1)"},
    {"Volume", "Frame2", "Command2"},
    // frmWtrGrid: Table 0,2880,4875,7275 under Command1 4800,8400,1215,375 and Command2 4800,8880,1215,375.
    {"frmWtrGrid", "Table", "Command[12]"},
    // frmsanSizer: Command8 4800,4560,1215,375 and Command1 4800,4920,1215,375.
    {"frmsanSizer", "Command8", "Command1"},
    // thermal: the picture Picture2 3000,330,495,315 lies on the middle of the face of Command1 2760,240,975,495.
    {"thermal", "Command1", "Picture2"},
    // The flow chart pages: the "Print" button lies over the lower right part of the chart box and is drawn above
    // it. OXYGASFLOW Text1 0,0,9375,5655 and Command1 7560,5040,1335,375; AirGasFlow Text1 0,0,9615,6495 and
    // Command1 7920,5880,1335,435; VacGasFlow Text1 0,0,9495,9015 and Command1 7680,8520,1575,375; NitroxGasFlow
    // Text1 0,120,6855,2415 and Command1 3840,1920,1575,375; NitrogenGasFlow Text1 0,0,6855,2295 and Command1
    // 5040,1680,1455,375; CarbonGasFlow Text1 0,0,6855,2295 and Command1 5280,1440,1335,375; WAGDGasFlow Text1
    // 0,0,6855,2295 and Command1 4920,1800,1455,375.
    {"OXYGASFLOW", "Text1", "Command1"},
    {"AirGasFlow", "Text1", "Command1"},
    {"VacGasFlow", "Text1", "Command1"},
    {"NitroxGasFlow", "Text1", "Command1"},
    {"NitrogenGasFlow", "Text1", "Command1"},
    {"CarbonGasFlow", "Text1", "Command1"},
    {"WAGDGasFlow", "Text1", "Command1"},
    // Help pages whose button is given on top of the text picture: Htrtext1 Picture1 120,120,9444,8592 and Command1
    // 7920,8040,1215,375; Medtext1 Picture1 360,240,8640,6540 and Command1 7680,6720,1095,375; Recirctext Picture1
    // 120,120,8640,6510 and Command1 8160,6600,1095,375.
    {"Htrtext1", "Picture1", "Command1"},
    {"Medtext1", "Picture1", "Command1"},
    {"Recirctext", "Picture1", "Command1"},

    // ---- Print-preview pages.
    // BoostResutB and BoostResut: the project boxes, 255 high, 240 apart (Text12 2160,600,4695,255; Text22
    // 2160,840,1575,255; Text23 2160,1080,1335,255; then Text29 2160,1320,735,255 or Text30 2160,1320,1455,195);
    // the unit "GPM" Label56 at 2880,1320 on Text29, Label58 at 2640,1560 on Text31 2160,1560,495,285; the
    // heading Label4 480,1800,3735,375 under Text31; Text10 3960,5760,375,285 across Line2 at top 6000.
    {"BoostResutB", "Text12", "Text22"},
    {"BoostResutB", "Text22", "Text23"},
    {"BoostResutB", "Text23", "Text29"},
    {"BoostResutB", "Label56", "Text2[39]"},
    {"BoostResut", "Text12", "Text22"},
    {"BoostResut", "Text22", "Text23"},
    {"BoostResut", "Text23", "Text30"},
    {"BoostResut", "Label58", "Text31"},
    {"BoostResut", "Label4", "Text31"},
    {"BoostResut", "Text10", "Line2"},
    // HeatResult and KitResult: the project boxes Text33 to Text36 at left 1800, 285 high, 240 apart from top 600;
    // "Degrees"/"Percent" Label17(1..4) at left 3000 on the boxes Text43 to Text48 at 2400, 615 wide;
    // "Gal/Hour X" Label11(16) at 5040 on Text37 4200,6960,855,285; "S.F./0.70 =" Label35 at 6480 on Text38
    // 5880,6960,615,285.
    {"HeatResult", "Text3[3-6]", "Text3[3-6]"},
    {"HeatResult", "Label17(*)", "Text4[3-8]"},
    {"HeatResult", "Label11(16)", "Text37"},
    {"HeatResult", "Label35", "Text38"},
    {"KitResult", "Text3[3-6]", "Text3[3-6]"},
    {"KitResult", "Label17(*)", "Text4[3-8]"},
    {"KitResult", "Label11(16)", "Text37"},
    {"KitResult", "Label35", "Text38"},

    // ---- Captions past the window's edge.
    // frmPSizer: the fixture adder panel lies at left 6240 and beyond, outside the client width of 6120, until
    // "Open Adder" widens the window: Option4 6240,240,1575,255, Option3 and the adder buttons Command9 to Command31.
    {"frmPSizer", "Option[34]", nullptr},
    {"frmPSizer", "Command*", nullptr},
};

bool matches(const char* pattern, const QString& name)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(QString::fromLatin1(pattern)))
        .match(name)
        .hasMatch();
}

// The entry that allows the fault, or null.
const Allowed* allowedOverlap(const QString& window, const QString& a, const QString& b)
{
    for (const Allowed& o : kAllowed)
        if (o.second && window == QLatin1String(o.window) &&
            ((matches(o.first, a) && matches(o.second, b)) || (matches(o.second, a) && matches(o.first, b))))
            return &o;
    return nullptr;
}

const Allowed* allowedCut(const QString& window, const QString& control)
{
    for (const Allowed& o : kAllowed)
        if (!o.second && window == QLatin1String(o.window) && matches(o.first, control)) return &o;
    return nullptr;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4 px").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The room a caption is drawn in, the flags it is drawn with, and its text;
// nothing for a control that shows no caption.
struct Caption {
    QRect area;
    int flags;
    QString text;
};

std::optional<Caption> captionOf(QWidget* c)
{
    if (auto* label = qobject_cast<QLabel*>(c)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) return std::nullopt;  // a picture of formatted text, not a caption
        QRect area = label->contentsRect();
        const int m = label->margin();
        area.adjust(m, m, -m, -m);
        if (label->indent() > 0) area.setLeft(area.left() + label->indent());
        if (label->indent() < 0 && label->frameWidth() > 0)
            area.setLeft(area.left() + label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return Caption{area, flags, text};
    }
    auto* button = qobject_cast<QAbstractButton*>(c);
    if (!button || button->text().trimmed().isEmpty()) return std::nullopt;  // blanks show nothing
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const int lineSpacing = button->fontMetrics().lineSpacing();
    if (qobject_cast<QRadioButton*>(button)) {
        // An option tall enough for two lines wraps its caption there.
        const bool wraps = button->height() >= 2 * lineSpacing;
        return Caption{button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button),
                       int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic) | (wraps ? int(Qt::TextWordWrap) : 0),
                       opt.text};
    }
    if (qobject_cast<QCheckBox*>(button))
        return Caption{button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button),
                       int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic), opt.text};
    if (qobject_cast<QPushButton*>(button)) {
        // A command button wraps its caption onto more lines where it is too narrow.
        return Caption{button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button),
                       int(Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic), opt.text};
    }
    return std::nullopt;
}

// Where a caption's text is drawn within its area, from the control's font.
// Lines of wrapped text are set a line box apart; the last line needs only the
// font's height, not the gap under its box.
QRect inkOf(const QWidget* c, const Caption& caption)
{
    const QFontMetrics fm(c->font());
    QRect r = fm.boundingRect(caption.area, caption.flags, caption.text);
    const int lineBox = fm.boundingRect(QRect(0, 0, 1000, 1000), caption.flags, QStringLiteral("X")).height();
    r.setHeight(r.height() - std::max(0, lineBox - fm.height()));
    return r;
}

// What a control covers of its parent: a see-through label covers only where
// its caption is drawn; every other control its whole rectangle.
QRect footprintOf(QWidget* c)
{
    auto* label = qobject_cast<QLabel*>(c);
    if (!label || label->autoFillBackground() || label->frameShape() != QFrame::NoFrame ||
        label->styleSheet().contains(QLatin1String("background")))
        return c->geometry();
    const std::optional<Caption> caption = captionOf(c);
    if (!caption) return label->pixmap().isNull() && label->text().trimmed().isEmpty() ? QRect() : c->geometry();
    return inkOf(c, *caption).intersected(c->rect()).translated(c->pos());
}

bool isLine(const QWidget* w)
{
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && f->metaObject() == &QFrame::staticMetaObject &&
           (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

// Controls that hold other controls: frames, and plain panels.
bool holdsControls(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w)) return true;
    const QMetaObject* m = w->metaObject();
    return m == &QWidget::staticMetaObject;
}

class LayoutCheck {
public:
    explicit LayoutCheck(QWidget* window) : window_(window) {}

    QStringList findings() const { return findings_; }
    // The entries of the allowed list that this window needed.
    const std::set<const Allowed*>& used() const { return used_; }

    void run() { checkChildren(window_); }

private:
    void checkChildren(QWidget* container)
    {
        QList<QWidget*> controls;
        for (QObject* o : container->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || c->isHidden()) continue;
            controls << c;
            checkCaption(c);
            if (holdsControls(c)) checkChildren(c);
        }
        // Each footprint once: measuring captions is what takes the check its time.
        QList<QRect> footprints;
        for (QWidget* c : controls) footprints << footprintOf(c);
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                if (isLine(controls[i]) && isLine(controls[j])) continue;  // rules meet to draw brackets and tees
                const QRect &a = footprints[i], &b = footprints[j];
                if (!a.intersects(b)) continue;
                const QString an = nameOf(controls[i]), bn = nameOf(controls[j]);
                if (const Allowed* entry = allowedOverlap(window_->objectName(), an, bn)) {
                    used_.insert(entry);
                    continue;
                }
                findings_ << QStringLiteral("%1: %2 (%3) overlaps %4 (%5)")
                                 .arg(window_->objectName(), an, describe(a), bn, describe(b));
            }
    }

    // A caption must fit its control and show whole: not reach past the edge
    // of the frame or window that holds the control either.
    void checkCaption(QWidget* c)
    {
        const std::optional<Caption> caption = captionOf(c);
        if (!caption) return;
        const QRect needed = inkOf(c, *caption);
        if (needed.width() > caption->area.width() || needed.height() > caption->area.height()) {
            findings_ << QStringLiteral("%1: the caption of %2 \"%3\" needs %4x%5 px, has %6x%7")
                             .arg(window_->objectName(), nameOf(c), caption->text)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(caption->area.width())
                             .arg(caption->area.height());
            return;
        }
        const QRect shown = needed.translated(c->pos());
        if (c->parentWidget()->rect().contains(shown)) return;
        if (const Allowed* entry = allowedCut(window_->objectName(), nameOf(c))) {
            used_.insert(entry);
            return;
        }
        findings_ << QStringLiteral("%1: the caption of %2 \"%3\" (%4) reaches past the edge of %5 (%6)")
                             .arg(window_->objectName(), nameOf(c), caption->text, describe(shown),
                                  nameOf(c->parentWidget()), describe(c->parentWidget()->rect()));
    }

    QWidget* window_;
    QStringList findings_;
    std::set<const Allowed*> used_;
};

class Layout : public WindowTest {};

// Linking the main menu brings in every calculator, and through them every
// window the program can open.
QStringList everyWindow()
{
    (void)find<frmZORVA>();
    return registeredWindowNames();
}

TEST_F(Layout, CatalogueHoldsEveryWindowOfTheTables)
{
    const QStringList names = everyWindow();
    for (const char* frame : windowFrameNames())
        EXPECT_TRUE(names.contains(QString::fromLatin1(frame))) << "frame table window " << frame;
    for (const char* page : helpPageNames())
        EXPECT_TRUE(names.contains(QString::fromLatin1(page))) << "help page " << page;
    for (PageDesignSource page : printPages())
        EXPECT_TRUE(names.contains(QString::fromLatin1(page().frame.name))) << "print page " << page().frame.name;
    for (const char* chart : flowChartNames())
        EXPECT_TRUE(names.contains(QString::fromLatin1(chart))) << "flow chart page " << chart;
    EXPECT_TRUE(names.contains(QStringLiteral("frmZORVA")));
}

// A window made from the catalogue is the program's one instance of it,
// created hidden, whichever way the program reaches it later.
TEST_F(Layout, CatalogueMakesTheProgramsOneInstance)
{
    (void)everyWindow();
    QWidget* sizer = pushRegisteredWindow(QStringLiteral("frmPSizer"));
    ASSERT_NE(sizer, nullptr);
    EXPECT_FALSE(sizer->isVisible());
    EXPECT_EQ(findWindow(QStringLiteral("frmPSizer")), sizer);
    EXPECT_EQ(pushRegisteredWindow(QStringLiteral("frmPSizer")), sizer);

    QWidget* help = pushRegisteredWindow(QStringLiteral("Firetext2"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Fire Booster Pump Sizing Help Form (continued)");
    EXPECT_EQ(showHelpPage(QStringLiteral("Firetext2")), help);

    QWidget* page = pushRegisteredWindow(QStringLiteral("FireResult"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), "Fire Pump Print Preview ");
    EXPECT_FALSE(page->isVisible());

    EXPECT_EQ(pushRegisteredWindow(QStringLiteral("NoSuchWindow")), nullptr);
}

TEST_F(Layout, EveryCaptionFitsAndNoSiblingsOverlap)
{
    QStringList findings;
    std::set<const Allowed*> used;
    for (const QString& name : everyWindow()) {
        QWidget* w = pushRegisteredWindow(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        w->show();
        LayoutCheck check(w);
        check.run();
        findings << check.findings();
        used.insert(check.used().begin(), check.used().end());
        discardAllWindows();
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " layout faults:\n"
                                    << findings.join(QLatin1Char('\n')).toStdString();
    // An entry that no window needs any more is taken out of the list.
    for (const Allowed& o : kAllowed)
        EXPECT_TRUE(used.count(&o)) << "allowed but no longer found: " << o.window << " " << o.first << " "
                                    << (o.second ? o.second : "(cut)");
}

}  // namespace
}  // namespace zorva::test
