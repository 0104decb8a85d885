/*
 * Builds the calculator windows and the kit their code uses. Geometry is given in twips and turned
 * into pixels by the primary screen's dpi. The builders create, name, place and show each control
 * inside the window or a frame of it. Numbers are read from and written to controls through their
 * text, and an unreadable or non-finite value throws StepFailure, which ends the current step.
 * Each button press runs its handler inside a Press scope and stopMode. The Press scope resets a
 * file-wide flag, so tellUnreadable shows at most one message per press, naming the box by a
 * caption registered with captionBy or by the nearest label. An application-wide event filter
 * turns Enter into a click on the window's default button.
 */
#include "common/calculator_window.h"

#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "common/app_info.h"
#include "common/binding.h"
#include "common/calculator_launch.h"
#include "common/numbers.h"
#include "common/platform_services.h"

namespace zorva {

// ---------------------------------------------------------------- geometry

int twipsToPixels(int twips)
{
    // Without a primary screen the usual 96 dpi is assumed, so 1440 twips still give 96 pixels.
    double dpi = 96.0;
    if (auto* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchX();
    // Rounded to the nearest pixel: 15 twips at 96 dpi give exactly 1 pixel, and 100 twips give
    // round(6.67) = 7.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Edges converted on their own, so neighbouring controls meet as designed.
    const int l = twipsToPixels(left), t = twipsToPixels(top);
    // Width and height are differences of rounded edges. For example, at 96 dpi a control at left
    // 100 with width 100 runs from pixel 7 to round(13.33) = 13, so it is 6 wide. Rounding its
    // width alone would give 7 and overlap a neighbour that starts at twip 200.
    return QRect(l, t, twipsToPixels(left + width) - l, twipsToPixels(top + height) - t);
}

void setCaptionColour(QWidget* control, const QColor& colour)
{
    // WindowText colours labels, options, check boxes and frame titles, and ButtonText colours
    // push buttons, so one call serves any of them.
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    control->setPalette(p);
}

void fitOnOneLine(QLabel* label)
{
    label->setWordWrap(false);
    // The label only grows: a label already wider than its text keeps its designed width, and its
    // height is never changed.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

void registerFontSubstitutes()
{
    // The static flag makes every call after the first return at once.
    static bool done = false;
    if (done) return;
    done = true;
    // The designed labels are cut to MS Sans Serif, which runs narrower than
    // Arial: its stand-in is the narrow face. Arial and Times New Roman have
    // metric-compatible stand-ins.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

// ---------------------------------------------------------------- failure modes

double finite(double x)
{
    // A StepFailure ends only the current step; stopMode or SkipMode decide what happens to the
    // rest of the handler.
    if (!std::isfinite(x)) throw StepFailure{};
    return x;
}

float finite(float x)
{
    if (!std::isfinite(x)) throw StepFailure{};
    return x;
}

double divide(double a, double b)
{
    // A zero divisor fails before dividing. A quotient that overflows, such as 1e308 / 1e-10,
    // fails through finite.
    if (b == 0.0) throw StepFailure{};
    return finite(a / b);
}

float divide(float a, float b)
{
    if (b == 0.0f) throw StepFailure{};
    return finite(a / b);
}

// ---------------------------------------------------------------- text of controls

QString textOf(const QWidget* c)
{
    // Each control kind is tried in turn. Any other widget, or a null pointer, gives an empty
    // text, which reads as no number.
    if (auto* e = qobject_cast<const QLineEdit*>(c)) return e->text();
    if (auto* cb = qobject_cast<const QComboBox*>(c)) return cb->currentText();
    if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(c)) return t->toPlainText();
    return {};
}

void setTextOf(QWidget* c, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(text);
        // Moving the cursor to the start shows a long value's leading digits instead of its end.
        e->setCursorPosition(0);
    } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        // Only the edit text is set; the current item of the list is left as it was.
        cb->setEditText(text);
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
        g->setTitle(text);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(c)) {
        t->setPlainText(text);
    }
}

// The text goes to the parser as a std::string, so the parser decides what counts as a number.
std::optional<double> valueOf(const QWidget* c) { return parseDouble(textOf(c).toStdString()); }
std::optional<float> valueOfSingle(const QWidget* c) { return parseFloat(textOf(c).toStdString()); }

double num(const QWidget* c)
{
    auto v = valueOf(c);
    // A blank or non-numeric box fails the step instead of giving a default value.
    if (!v) throw StepFailure{};
    return *v;
}

float numSingle(const QWidget* c)
{
    auto v = valueOfSingle(c);
    if (!v) throw StepFailure{};
    return *v;
}

void write(QWidget* c, double value)
{
    // finite runs before setTextOf, so a non-finite value throws and leaves the box's text
    // untouched.
    setTextOf(c, QString::fromStdString(formatDouble(finite(value))));
}

void writeSingle(QWidget* c, float value)
{
    setTextOf(c, QString::fromStdString(formatFloat(finite(value))));
}

void setButtonFace(QPushButton* b, const QColor& face)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, face);
    b->setPalette(p);
    // Auto-fill paints the widget's background role, which for a push button is the Button colour
    // just set, behind what the style draws.
    b->setAutoFillBackground(true);
}

void setBoxBackground(QWidget* box, const QColor& colour)
{
    // A style sheet takes precedence over the palette. QColor::name gives "#rrggbb", so kLightGrey
    // becomes "#c0c0c0" and any alpha is dropped.
    box->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

// ---------------------------------------------------------------- the window

CalculatorWindow::CalculatorWindow(const char* name, QWidget* parent)
    : CalculatorWindow(windowFrame(name), parent)
{
}

CalculatorWindow::CalculatorWindow(const WindowFrame& frame, QWidget* parent)
    : QWidget(parent, Qt::Window), frame_(frame)
{
    // The frame is copied into frame_ before init, because init reads every setting from it.
    init();
}

void CalculatorWindow::init()
{
    registerFontSubstitutes();
    setObjectName(QString::fromLatin1(frame_.name));
    setWindowTitle(QString::fromLatin1(frame_.caption));
    // Closing the window deletes it, along with its controls. Anything kept elsewhere that points
    // at them has to be able to become null.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // CustomizeWindowHint drops the default decorations, so only the buttons listed here appear. A
    // maximise button is added only when the frame is resizable.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame_.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (frame_.resizable) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    const QSize client(twipsToPixels(frame_.clientWidthTw), twipsToPixels(frame_.clientHeightTw));
    // A fixed size stops the engineer from resizing the window, while a resizable frame only gets
    // its starting size.
    if (frame_.resizable)
        resize(client);
    else
        setFixedSize(client);
    if (frame_.centred) {
        if (auto* screen = QGuiApplication::primaryScreen()) {
            const QRect avail = screen->availableGeometry();
            // The window is centred by its client size; the title bar and borders are not counted.
            move(avail.center() - QPoint(client.width() / 2, client.height() / 2));
        }
    }
    // Called from every window; the static pointer inside makes the filter install only once per
    // application.
    installEnterKeyHandling();
}

void CalculatorWindow::setClientSizeTwips(int widthTw, int heightTw)
{
    const QSize client(twipsToPixels(widthTw), twipsToPixels(heightTw));
    // Keeps the same rule as init: a fixed frame gets a new fixed size, not a resizable one.
    if (frame_.resizable)
        resize(client);
    else
        setFixedSize(client);
}

void CalculatorWindow::message(const QString& text)
{
    // Messages without their own caption carry the application's title.
    services().message(this, text, kApplicationTitle);
}

void CalculatorWindow::message(const QString& text, const QString& caption)
{
    services().message(this, text, caption);
}

void CalculatorWindow::printImage()
{
    const QString failure = services().printWindow(this, windowTitle());
    // An empty failure text means the job went through; otherwise the reason follows the fixed
    // prefix.
    if (!failure.isEmpty()) message(QStringLiteral("Printing failed. ") + failure);
}

QStringList standardCalculatorPaths()
{
    // This list is passed through windowsCalculatorPaths on Windows.
    return {QStringLiteral("c:\\windows\\calc.exe"), QStringLiteral("c:\\WINNT\\SYSTEM32\\CALC.EXE"),
            QStringLiteral("c:\\WINDOWS\\SYSTEM32\\CALC.EXE")};
}

QStringList hostCalculatorPaths()
{
    // The order here is the order in which the host calculators are tried.
    return {QStringLiteral("/usr/bin/gnome-calculator"), QStringLiteral("/usr/bin/kcalc"),
            QStringLiteral("/usr/bin/galculator"), QStringLiteral("/usr/bin/mate-calc"),
            QStringLiteral("/usr/bin/qalculate-gtk"), QStringLiteral("/usr/bin/xcalc")};
}

void CalculatorWindow::launchCalculator() { launchCalculator(standardCalculatorPaths()); }

void CalculatorWindow::launchCalculator(const QStringList& windowsPaths)
{
    // One calculator, from the first path that starts. On Windows only from the
    // system directory as Windows reports it, never from the listed drive-root
    // paths that anyone could plant; elsewhere the listed paths would be names
    // relative to the working directory, so the host's own calculators are
    // tried instead.
#ifdef Q_OS_WIN
    const QStringList paths = windowsCalculatorPaths(windowsPaths, windowsSystemDirectory());
#else
    // Only Windows uses the listed paths.
    Q_UNUSED(windowsPaths);
    const QStringList paths = hostCalculatorPaths();
#endif
    // Stops at the first program that starts. When none starts, nothing is reported.
    for (const QString& path : paths)
        if (services().startProgram(path)) return;
}

void CalculatorWindow::closeAll() { services().endProgram(); }

void CalculatorWindow::selectOption(QRadioButton* option) { setOption(option, true); }

void CalculatorWindow::setOption(QRadioButton* option, bool selected)
{
    // Options made by option() have auto-exclusivity turned off, so setChecked(false) does clear
    // one. Setting one emits toggled only when its state changes.
    option->setChecked(selected);
}

// ---------------------------------------------------------------- builders

namespace {
// A frame whose caption sits on its top border, as the engineers know frames.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        // The border starts half a text line down, so the middle of the title sits on the top
        // line. For example, a font height of 14 puts the line at y = 7.
        const int lineY = fm.height() / 2;
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(QRect(0, lineY, width() - 1, height() - lineY - 1));
        if (title().isEmpty()) return;
        const QRect titleRect(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        // Filling the title's rectangle with the background colour hides the border under the
        // caption. The rectangle starts 6 pixels in and leaves 2 pixels on each side of the text.
        p.fillRect(titleRect, palette().color(backgroundRole()));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(titleRect, Qt::AlignCenter, title());
    }
};

// A command button whose caption wraps onto more lines when the button is too
// narrow for it, as a tall button's caption does ("Show Tabulation Form").
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        // The caption is cleared so that drawControl draws only the bevel, and the caption is then
        // drawn wrapped inside the contents rectangle. A mnemonic such as "&Help" is underlined,
        // not shown.
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        style()->drawItemText(&p, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, opt.palette,
                              isEnabled(), caption, QPalette::ButtonText);
    }
};

// An option button tall enough for two lines of its caption wraps the caption
// there, as a tall option's caption does ("Instantaneous /Semi-instaneous");
// a one-line option is drawn as usual.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // With a line spacing of 13, any option shorter than 26 pixels is painted the usual way.
        if (height() < 2 * QFontMetrics(font()).lineSpacing()) {
            QRadioButton::paintEvent(event);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The contents area is taken while the option still has its caption, so the caption lands
        // where the style puts an option's text.
        const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_RadioButton, opt);
        style()->drawItemText(&p, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                              opt.palette, isEnabled(), caption, QPalette::WindowText);
    }
};

template <typename W>
W* placed(W* w, const char* name, Twips r)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
    // Widgets created inside a parent that is already visible are not shown on their own, so each
    // placed control is shown here.
    w->show();
    return w;
}
}  // namespace

QLineEdit* CalculatorWindow::box(const char* name, Twips r, const QString& text, QWidget* in)
{
    auto* e = placed(new QLineEdit(container(in)), name, r);
    e->setText(text);
    e->setCursorPosition(0);
    return e;
}

QLineEdit* CalculatorWindow::hiddenBox(const char* name, Twips r, const QString& text, QWidget* in)
{
    // The hidden box is still named, placed and filled in, so code can read and write it like any
    // other box.
    auto* e = box(name, r, text, in);
    e->hide();
    return e;
}

QComboBox* CalculatorWindow::combo(const char* name, Twips r, const QStringList& items, const QString& text,
                                   QWidget* in)
{
    auto* c = new QComboBox(container(in));
    // An editable combo without completion. The edit is handed over with a
    // completer of its own (dropped below) so that the combo does not build
    // its default completer over its model only to have it removed; its list
    // is made when it first drops down.
    auto* edit = new QLineEdit(c);
    // The edit is given the combo's palette so that its text and ground match the combo.
    edit->setPalette(c->palette());
    edit->setCompleter(new QCompleter(edit));
    c->setLineEdit(edit);
    // Pressing Enter in the edit does not add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);  // the edit deletes the completer it owns
    c->addItems(items);
    // The text is set after the items are added, because adding items to an empty editable combo
    // selects the first one and would overwrite the edit with it.
    c->setEditText(text);
    // A combo's height comes from its font; only the width and place are designed.
    placed(c, name, r);
    return c;
}

QLabel* CalculatorWindow::label(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* l = placed(new QLabel(caption, container(in)), name, r);
    // Labels wrap within their designed rectangle, from the top left.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

QLabel* CalculatorWindow::titleLabel(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* l = label(name, r, caption, in);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(13.5);
    l->setFont(f);
    // The red comes from a style sheet, so a palette colour set later by setCaptionColour does not
    // show through.
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    l->setWordWrap(false);
    return l;
}

QPushButton* CalculatorWindow::button(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* b = placed(new CommandButton(caption, container(in)), name, r);
    // Qt's auto-default handling is switched off; Enter is handled by the application-wide filter
    // and the window's default button instead.
    b->setAutoDefault(false);
    return b;
}

QPushButton* CalculatorWindow::calculateButton(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* b = button(name, r, caption, in);
    setButtonFace(b, kCalculateFace);
    // The last calculate button built in a window becomes the one that Enter presses.
    setDefaultButton(b);
    return b;
}

QRadioButton* CalculatorWindow::option(const char* name, Twips r, const QString& caption, bool selected,
                                       QWidget* in)
{
    auto* o = placed(new OptionButton(caption, container(in)), name, r);
    // Exclusivity is managed here, per container, so that a group may also be
    // left with no option selected.
    o->setAutoExclusive(false);
    o->setChecked(selected);
    connect(o, &QRadioButton::toggled, o, [o](bool on) {
        // A selected option clears every other checked radio button with the same parent,
        // including ones not made by this builder. Options in different frames do not affect each
        // other.
        if (!on) return;
        for (QObject* sibling : o->parent()->children())
            if (auto* other = qobject_cast<QRadioButton*>(sibling); other && other != o && other->isChecked())
                other->setChecked(false);
    });
    // A click on a selected option keeps it selected.
    connect(o, &QRadioButton::clicked, o, [o] { o->setChecked(true); });
    // The option is returned already selected or cleared as asked, and selecting it here runs no
    // handler, since none is connected yet.
    return o;
}

QCheckBox* CalculatorWindow::check(const char* name, Twips r, const QString& caption, QWidget* in)
{
    return placed(new QCheckBox(caption, container(in)), name, r);
}

QGroupBox* CalculatorWindow::frameBox(const char* name, Twips r, const QString& caption, QWidget* in)
{
    return placed(new FrameBox(caption, container(in)), name, r);
}

QFrame* CalculatorWindow::line(const char* name, int x1, int y1, int x2, int y2, QWidget* in)
{
    auto* f = new QFrame(container(in));
    f->setObjectName(QString::fromLatin1(name));
    const bool horizontal = y1 == y2;
    f->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    const QRect r = horizontal ? twipsRect(std::min(x1, x2), y1, std::abs(x2 - x1), 15)
                               : twipsRect(x1, std::min(y1, y2), 15, std::abs(y2 - y1));
    // The extra pixel across the line keeps it visible wherever the 15-twip thickness rounds to no
    // pixels; at 96 dpi a line becomes 2 pixels thick.
    f->setGeometry(r.adjusted(0, 0, horizontal ? 0 : 1, horizontal ? 1 : 0));
    f->show();
    return f;
}

// ---------------------------------------------------------------- presses

namespace {
// One press of a button or option, with whatever it runs in other windows:
// the engineer is told of one unreadable box per press at most.
int pressDepth = 0;
// These are shared by all windows, so a press that runs code in another window still shows at most
// one message.
bool toldOfUnreadableBox = false;

class Press {
public:
    Press()
    {
        // Only the outermost press resets the flag. A button clicked from inside a handler
        // therefore shares the outer press's single message.
        if (pressDepth++ == 0) toldOfUnreadableBox = false;
    }
    // The depth goes back to zero only when the outermost press ends, even if a handler's step
    // threw.
    ~Press() { --pressDepth; }
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;
};
}  // namespace

void CalculatorWindow::onClick(QAbstractButton* b, std::function<void()> handler)
{
    // Using the window as the connection's context drops the connection when the window is
    // deleted. The result of stopMode is ignored, so a failing step ends the handler silently.
    connect(b, &QAbstractButton::clicked, this, [handler = std::move(handler)] {
        Press press;
        stopMode(handler);
    });
}

void CalculatorWindow::onSelected(QRadioButton* o, std::function<void()> handler)
{
    connect(o, &QRadioButton::toggled, this, [handler = std::move(handler)](bool on) {
        // Only becoming selected runs the handler; being cleared, by code or by a sibling being
        // selected, does not.
        if (!on) return;
        Press press;
        stopMode(handler);
    });
}

// ---------------------------------------------------------------- a box that holds no number

QString enterNumberMessage(const QString& caption)
{
    return QStringLiteral("Please enter a number in the %1 box!").arg(caption);
}

QString enterNumberMessage(const QString& column, const QString& row)
{
    return QStringLiteral("Please enter a number in the %1 box of %2!").arg(column, row);
}

QString captionText(const QString& labelText)
{
    // simplified turns line breaks and runs of blanks into single spaces and trims the ends. The
    // loop then strips colons and blanks alternately, so "Flow :\n" gives "Flow".
    QString t = labelText.simplified();
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

QString nearestCaption(const QWidget* box)
{
    const QWidget* parent = box->parentWidget();
    // A box with no parent has no labels to search.
    if (!parent) return {};
    // A pixel of slack: a heading may share its bottom edge with the box's top.
    constexpr int kSlack = 1;
    // Of the labels on the box's line, one whose middle lies beside the box
    // comes before one that only reaches beside it (a tall label of the row
    // above, or of the row below); then the nearest counts.
    const QRect b = box->geometry();
    // The rank is compared as a pair, and false sorts before true. For a box spanning y 100 to
    // 120, a label with its middle at 110 and a gap of 5 ranks (false, 5). It beats a label with
    // its middle at 90 and a gap of 2, which ranks (true, 2).
    const QLabel* left = nullptr;
    std::pair<bool, int> leftRank;  // middle not beside the box, gap
    const QLabel* above = nullptr;
    int aboveGap = 0;
    for (const QObject* child : parent->children()) {
        const auto* l = qobject_cast<const QLabel*>(child);
        if (!l || l->isHidden() || captionText(l->text()).isEmpty()) continue;
        const QRect g = l->geometry();
        // Same line means the vertical spans overlap; same column means the horizontal spans
        // overlap.
        const bool sameLine = g.top() <= b.bottom() && g.bottom() >= b.top();
        const bool sameColumn = g.left() <= b.right() && g.right() >= b.left();
        // A label on the left may run on under the box (a wide label drawn
        // first): what counts is that it starts well to the left of it.
        if (sameLine && g.center().x() <= b.left()) {
            const int middle = g.center().y();
            // A label that reaches under the box has a gap of 0, not a negative one.
            const std::pair rank{middle < b.top() || middle > b.bottom(), std::max(0, b.left() - g.right())};
            // The strict comparison keeps the first label found among equals, in the parent's
            // child order.
            if (!left || rank < leftRank) left = l, leftRank = rank;
        } else if (sameColumn && g.bottom() <= b.top() + kSlack) {
            const int gap = b.top() - g.bottom();
            // A label counts as above only when it is not a left label and its bottom is at most
            // the slack below the box's top. The smallest gap wins.
            if (!above || gap < aboveGap) above = l, aboveGap = gap;
        }
    }
    // A label on the left always wins over one above, however near the one above is.
    if (left) return captionText(left->text());
    if (above) return captionText(above->text());
    return {};
}

QString userRowName(const QLineEdit* nameBox, const QString& place)
{
    const QString typed = nameBox ? captionText(nameBox->text()) : QString();
    // A missing box and a box holding only blanks or colons both fall back to the place.
    return typed.isEmpty() ? place : typed;
}

namespace {
std::function<QString()> labelCaption(const QLabel* label)
{
    // The label is held through a QPointer, so a label deleted before the message gives an empty
    // caption instead of reading freed memory.
    return [label = QPointer<const QLabel>(label)] { return label ? captionText(label->text()) : QString(); };
}
}  // namespace

void CalculatorWindow::captionBy(const QWidget* box, const QString& caption)
{
    // Each captionBy replaces any caption registered earlier for the same box.
    captions_[box] = {{}, [caption] { return caption; }};
}

void CalculatorWindow::captionBy(const QWidget* box, const QLabel* label) { captions_[box] = {{}, labelCaption(label)}; }

void CalculatorWindow::captionBy(const QWidget* box, const QLabel* heading, const QLabel* row)
{
    captions_[box] = {heading, labelCaption(row)};
}

void CalculatorWindow::captionBy(const QWidget* box, const QLabel* heading, const QString& row)
{
    captions_[box] = {heading, [row] { return row; }};
}

void CalculatorWindow::captionBy(const QWidget* box, std::function<QString()> caption)
{
    captions_[box] = {{}, std::move(caption)};
}

void CalculatorWindow::captionBy(const QWidget* box, const QLabel* heading, std::function<QString()> row)
{
    captions_[box] = {heading, std::move(row)};
}

CalculatorWindow::BoxCaption CalculatorWindow::boxCaption(const QWidget* box) const
{
    const auto it = captions_.find(box);
    // A box with no registered caption is named by the nearest label and has no heading.
    if (it == captions_.end()) return {{}, nearestCaption(box)};
    const CaptionSource& c = it->second;
    // The heading and name are read now, so a label a calculation has rewritten is named as shown.
    // A deleted heading gives no heading.
    return {c.heading ? captionText(c.heading->text()) : QString(), c.name()};
}

QString CalculatorWindow::enterNumberMessageFor(const QWidget* box) const
{
    const BoxCaption c = boxCaption(box);
    // For example, a heading "Flow" and a row "Pipe 2" give "Please enter a number in the Flow box
    // of Pipe 2!".
    return c.heading.isEmpty() ? enterNumberMessage(c.name) : enterNumberMessage(c.heading, c.name);
}

QString CalculatorWindow::chooseFromListMessageFor(const QWidget* box) const
{
    const BoxCaption c = boxCaption(box);
    // For example, a heading "Material" and a name "Pipe 2" give "Please choose the Material of
    // Pipe 2 from its list!".
    const QString caption = c.heading.isEmpty() ? c.name : QStringLiteral("%1 of %2").arg(c.heading, c.name);
    return QStringLiteral("Please choose the %1 from its list!").arg(caption);
}

bool CalculatorWindow::tellUnreadable(const InputSources& sources, const Unreadable& unreadable)
{
    // When there is no unreadable input, it returns false and shows nothing.
    if (!unreadable) return false;
    // Outside any press the depth is zero, so every call shows its message. Inside a press, only
    // the first one does.
    if (pressDepth > 0 && toldOfUnreadableBox) return true;
    const QWidget* box = sources.boxOf(unreadable.input());
    // An engine names only inputs its window read from a box.
    Q_ASSERT_X(box, "tellUnreadable", "an unreadable input without a box");
    // In builds without assertions, a missing box still counts as unreadable but shows nothing.
    if (!box) return true;
    // The flag is set before the message is shown, so a nested press started while the message is
    // open adds no second message.
    if (pressDepth > 0) toldOfUnreadableBox = true;
    message(unreadable.isOffList() ? chooseFromListMessageFor(box) : enterNumberMessageFor(box));
    return true;
}

QPushButton* CalculatorWindow::printButton(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* b = button(name, r, caption, in);
    // The standard buttons also go through onClick, so they get the same Press scope and stopMode.
    onClick(b, [this] { printImage(); });
    return b;
}

QPushButton* CalculatorWindow::calculatorButton(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* b = button(name, r, caption, in);
    onClick(b, [this] { launchCalculator(); });
    return b;
}

QPushButton* CalculatorWindow::closeAllButton(const char* name, Twips r, const QString& caption, QWidget* in)
{
    auto* b = button(name, r, caption, in);
    onClick(b, [this] { closeAll(); });
    return b;
}

QPushButton* CalculatorWindow::helpButton(const char* name, Twips r, std::function<void()> showHelp,
                                          const QString& caption, QWidget* in)
{
    auto* b = button(name, r, caption, in);
    onClick(b, std::move(showHelp));
    return b;
}

// ---------------------------------------------------------------- Enter key

namespace {
class EnterKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every other kind of event, and every other key, goes on to its widget unchanged.
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Key presses inside dialogs are left alone, so a dialog's own Enter handling still works.
        if (!widget || qobject_cast<QDialog*>(widget->window())) return false;
        if (auto* b = qobject_cast<QPushButton*>(widget)) {
            // Enter on a focused command button presses it.
            if (b->isEnabled()) b->click();
            // The key press is consumed even on a disabled button, so Enter never reaches anything
            // else.
            return true;
        }
        // The focus widget of an editable combo is its line edit, which the first test here
        // already matches.
        const bool editor = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
        if (!editor) return false;
        // Editors in any window that is not a calculator window, or one with no default button (or
        // one since deleted), keep their usual Enter behaviour.
        auto* window = qobject_cast<CalculatorWindow*>(widget->window());
        if (!window || !window->defaultButton()) return false;
        QPushButton* def = window->defaultButton();
        if (def->isEnabled()) def->click();
        // As with a focused button, the key press is consumed even when the default button is
        // disabled.
        return true;
    }
};
}  // namespace

void installEnterKeyHandling()
{
    // The QPointer becomes null if the filter is deleted along with its application, so a later
    // application gets a new filter.
    static QPointer<EnterKeyFilter> filter;
    // Called before the application exists, this does nothing, and a later call installs the
    // filter.
    if (filter || !qApp) return;
    filter = new EnterKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace zorva
