// What the storm drainage windows share: the grey of their result boxes, the
// framing of their pictures, their Tab chains and the text forms of their numbers.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <initializer_list>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace zorva::storm {

inline const QColor kBlue{0, 0, 255};

// A result box: grey ground, text centred unless told otherwise. The engineer
// may still type into it.
void makeResultBox(QLineEdit* box, bool centred = true);

// A window's decorative picture, scaled into its label, framed by a single
// border where the window draws one.
void showPicture(QLabel* image, const QPixmap& picture, bool framed);
// Tab visits the controls in this order.
void setTabChain(std::initializer_list<QWidget*> chain);

// A number as its box shows it; empty text where there is no value.
QString singleText(std::optional<float> value);
QString doubleText(std::optional<double> value);

}  // namespace zorva::storm
