// What the storm drainage windows share: the grey of their result boxes, their
// pictures, the text forms of their numbers, and the tabulation step of the two
// storm pipe sizers.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace zorva {
class CalculatorWindow;
class SectionTabulation;
}

namespace zorva::storm {

// The system colour of an inactive window border, behind the result boxes.
inline const QColor kInactiveBorderGrey{212, 208, 200};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlue{0, 0, 255};

// A result box: grey ground, text centred unless told otherwise. The engineer
// may still type into it.
void makeResultBox(QLineEdit* box, bool centred = true);

// A window's decorative picture, scaled into its label, framed by a single
// border where the window draws one.
void showPicture(QLabel* image, const QPixmap& picture, bool framed);
// Tab visits the controls in this order.
void setTabChain(std::initializer_list<QWidget*> chain);

// The rainwater conductor sizer's picture: a roof drain, 32 x 32 pixels.
QPixmap roofDrainPicture();
// The storm sewer sizer's picture: a grating of five columns by eight rows on
// light blue, 32 x 32 pixels.
QPixmap stormGratePicture();

// A number as its box shows it; empty text where there is no value.
QString singleText(std::optional<float> value);
QString doubleText(std::optional<double> value);

// The tabulation step of a storm pipe sizer, with the counter text as the press
// read it at its start:
//   1. row 0 takes the titles, on every pass;
//   2. a warning of the grid for this counter is shown (the step goes on after OK);
//   3. a whole-number counter c below the last data row writes row c + 1;
//      otherwise no row is written, and where no warning said so on this press
//      the grid-full message does.
// The counter itself is left to the sizer, which counts every press. Returns
// the row written, or 0.
int tabulateSection(CalculatorWindow& sizer, const SectionTabulation& tabulation, const QString& counterAtStart, const QStringList& cells);

}  // namespace zorva::storm
