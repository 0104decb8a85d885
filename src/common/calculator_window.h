// The calculator window kit: the frame, the builders that lay out controls from
// twips, reading and writing numbers in boxes, the failure modes of a handler,
// and the standard buttons' actions.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "common/window_frames.h"

namespace zorva {

// ---------------------------------------------------------------- geometry

// Twips to pixels by the screen's logical dpi (1440 twips per inch).
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);
struct Twips {
    int left, top, width, height;
};

// The program's colours, given as red, green, blue.
inline const QColor kCalculateFace{192, 255, 255};
// The greys behind result boxes: the classic desktop scheme's inactive window
// border, and plain light grey.
inline const QColor kInactiveBorderGrey{212, 208, 200};
inline const QColor kLightGrey{192, 192, 192};

// The face colour of a command button.
void setButtonFace(QPushButton* button, const QColor& face);
// The background colour of a text box (or other control drawn on a ground).
void setBoxBackground(QWidget* box, const QColor& colour);
// The colour of a control's caption or text (labels, options, buttons, frames).
void setCaptionColour(QWidget* control, const QColor& colour);
// A one-line label whose text is wider in the host's font than in the designed
// one grows to the right rather than wrap out of sight.
void fitOnOneLine(QLabel* label);

// Registers stand-ins for the fonts the windows name, once per process.
void registerFontSubstitutes();

// ---------------------------------------------------------------- failure modes

// Thrown by a step that cannot be evaluated: a box that holds no number, a
// division by zero, an overflow.
struct StepFailure {};

// Skip mode: each step is abandoned on its own failure and the handler goes on.
// A decision whose test fails runs the branch that the test guards.
class SkipMode {
public:
    template <typename F>
    void operator()(F&& step)
    {
        try {
            step();
        } catch (const StepFailure&) {
        }
    }
    template <typename F>
    bool test(F&& condition)
    {
        try {
            return condition();
        } catch (const StepFailure&) {
            return true;
        }
    }
};

// Stop mode (and no mode): the first failing step ends the handler; what was
// done stays done. Returns false when a step failed.
template <typename F>
bool stopMode(F&& body)
{
    try {
        body();
        return true;
    } catch (const StepFailure&) {
        return false;
    }
}

// A result that is infinite or not a number fails its step.
double finite(double x);
float finite(float x);
// a / b, failing the step on a zero divisor or a result that is not finite.
double divide(double a, double b);
float divide(float a, float b);

// ---------------------------------------------------------------- text of controls

// The text of a box, combo box, label, button, option, check box, frame or
// multi-line text box.
QString textOf(const QWidget* control);
void setTextOf(QWidget* control, const QString& text);

// Reading a number from a control: nothing for a blank or non-numeric text.
std::optional<double> valueOf(const QWidget* control);
std::optional<float> valueOfSingle(const QWidget* control);
// The same, failing the step where there is no number.
double num(const QWidget* control);
float numSingle(const QWidget* control);
// Writing a number: 15 significant digits (double) or 7 (single). A value that
// is not finite fails the step and the box keeps its text.
void write(QWidget* control, double value);
void writeSingle(QWidget* control, float value);

// ---------------------------------------------------------------- a box that holds no number

// "Please enter a number in the <caption> box!": what the engineer is told
// when a press meets a box it needs a number from and finds none in.
QString enterNumberMessage(const QString& caption);
// The same for a box of a table, named by its column and its row:
// "Please enter a number in the <column> box of <row>!".
QString enterNumberMessage(const QString& column, const QString& row);

// The caption the engineer sees for a box: the text of the label on its left,
// in the same container and on the same line (the nearest one), or else of the
// label just above it; the label's line breaks become blanks, and a colon and
// blanks at its end are dropped ("Flow:" gives "Flow"). Empty where no label
// is found.
QString nearestCaption(const QWidget* box);
// A label's text as a caption: one line, no colon or blanks at its end.
QString captionText(const QString& labelText);
// A user row as a message names it: the name typed into its name box, as a
// caption, or its place ("user row 2") where the box holds none.
QString userRowName(const QLineEdit* nameBox, const QString& place);

class InputSources;
class Unreadable;

// ---------------------------------------------------------------- the window

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the frame table, by its name.
    explicit CalculatorWindow(const char* name, QWidget* parent = nullptr);
    // A window with a frame of its own (help pages, print-preview pages, shell).
    explicit CalculatorWindow(const WindowFrame& frame, QWidget* parent = nullptr);

    const WindowFrame& frame() const { return frame_; }

    // The button that Enter in any box or combo edit of the window presses.
    void setDefaultButton(QPushButton* button) { defaultButton_ = button; }
    QPushButton* defaultButton() const { return defaultButton_; }

    // Changes the client area (the engineer cannot; a window's own button may).
    void setClientSizeTwips(int widthTw, int heightTw);

    // Standard actions.
    void message(const QString& text);
    void message(const QString& text, const QString& caption);
    // The client area on the default printer, one job named by the caption;
    // a failure is reported in a message and the window keeps its values.
    void printImage();
    void launchCalculator();
    void launchCalculator(const QStringList& windowsPaths);
    void closeAll();

    // Tells the engineer which box a calculation needed a number from and found
    // none in, or which choice matched no entry of its list: one message naming
    // the box by its caption, for the first such input of the press. Returns
    // whether an input was unreadable (true also where an earlier step of the
    // same press has told already, and nothing more is shown).
    bool tellUnreadable(const InputSources& sources, const Unreadable& unreadable);
    // The messages for a box of this window.
    QString enterNumberMessageFor(const QWidget* box) const;
    QString chooseFromListMessageFor(const QWidget* box) const;
    // Where a box's caption is not the label on its left: a fixed text, the
    // text of another label (read when the message is shown, so a caption that
    // a calculation rewrites is named as shown), a column heading and a row
    // label ("<heading> box of <row>"), or a caption or row worked out when the
    // message is shown (a user row, by the name typed into it).
    void captionBy(const QWidget* box, const QString& caption);
    void captionBy(const QWidget* box, const QLabel* label);
    void captionBy(const QWidget* box, const QLabel* heading, const QLabel* row);
    void captionBy(const QWidget* box, const QLabel* heading, const QString& row);
    void captionBy(const QWidget* box, std::function<QString()> caption);
    void captionBy(const QWidget* box, const QLabel* heading, std::function<QString()> row);

    // Selects an option button from code, clearing the others of its group; its
    // handler runs only when the selection changes.
    static void selectOption(QRadioButton* option);
    // Clears an option button from code (an Open may leave a group with none).
    static void setOption(QRadioButton* option, bool selected);

protected:
    // Builders: rectangles in twips relative to the container (the window itself
    // when none is given), in the order the window's design lists them.
    QLineEdit* box(const char* name, Twips r, const QString& text = {}, QWidget* in = nullptr);
    QLineEdit* hiddenBox(const char* name, Twips r, const QString& text = {}, QWidget* in = nullptr);
    QComboBox* combo(const char* name, Twips r, const QStringList& items, const QString& text,
                     QWidget* in = nullptr);
    QLabel* label(const char* name, Twips r, const QString& caption, QWidget* in = nullptr);
    // The title in a window's title strip: one line, red, MS Sans Serif 13.5 point.
    QLabel* titleLabel(const char* name, Twips r, const QString& caption, QWidget* in = nullptr);
    QPushButton* button(const char* name, Twips r, const QString& caption, QWidget* in = nullptr);
    QPushButton* calculateButton(const char* name, Twips r, const QString& caption, QWidget* in = nullptr);
    QRadioButton* option(const char* name, Twips r, const QString& caption, bool selected,
                         QWidget* in = nullptr);
    QCheckBox* check(const char* name, Twips r, const QString& caption, QWidget* in = nullptr);
    QGroupBox* frameBox(const char* name, Twips r, const QString& caption, QWidget* in = nullptr);
    QFrame* line(const char* name, int x1, int y1, int x2, int y2, QWidget* in = nullptr);

    // Connects a button to a handler. A handler with no mode that meets a failing
    // step ends there silently.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    // Runs the handler when the option becomes selected (by click or from code).
    void onSelected(QRadioButton* option, std::function<void()> handler);

    // Standard buttons wired to their standard actions, on the window or inside
    // a frame of it.
    QPushButton* printButton(const char* name, Twips r, const QString& caption = QStringLiteral("Print"),
                             QWidget* in = nullptr);
    QPushButton* calculatorButton(const char* name, Twips r, const QString& caption = QStringLiteral("Calculator"),
                                  QWidget* in = nullptr);
    QPushButton* closeAllButton(const char* name, Twips r, const QString& caption = QStringLiteral("Close ALL"),
                                QWidget* in = nullptr);
    // "Help": runs the window's way of showing its help page (helpPageAction of
    // help_form.h: the page, created if needed, shown modeless).
    QPushButton* helpButton(const char* name, Twips r, std::function<void()> showHelp,
                            const QString& caption = QStringLiteral("Help"), QWidget* in = nullptr);

    QWidget* container(QWidget* in) { return in ? in : this; }

private:
    void init();
    WindowFrame frame_;
    QPointer<QPushButton> defaultButton_;
    struct CaptionSource {
        QPointer<const QLabel> heading;  // the column's heading, or none
        std::function<QString()> name;   // the caption, or the row beside a heading
    };
    std::map<const QWidget*, CaptionSource> captions_;
    // A box's caption as a message names it: a column heading (empty where
    // there is none) and the caption or row.
    struct BoxCaption {
        QString heading;
        QString name;
    };
    BoxCaption boxCaption(const QWidget* box) const;
};

// Installs the application-wide Enter handling: Enter in a box or combo edit of
// a calculator window presses its default button; Enter on a focused command
// button presses that button.
void installEnterKeyHandling();

// The standard list of calculator program paths.
QStringList standardCalculatorPaths();
// The host's desktop calculators tried where the standard paths do not apply.
QStringList hostCalculatorPaths();

}  // namespace zorva
