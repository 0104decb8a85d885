// Printing a window. The window's controls draw themselves onto the printer's
// painter, so text, lines and frames stay text, lines and frames at the
// printer's resolution instead of a screen-resolution picture.
#pragma once

#include <QSize>

class QPainter;
class QPrinter;
class QWidget;

namespace zorva {

// Draws the window's client area (its visible controls with their contents, no
// title bar or border) with its top left at the painter's origin, one window
// pixel per painter unit (scale the painter first for paper).
//
// - A window that was never shown is polished and laid out first, so that it
//   draws as it would show.
// - The text cursor of a focused box is not drawn: it is not part of the
//   window's content.
// - Everything is drawn opaque: a see-through colour or picture of the style is
//   blended with what lies under it first, because a page with transparency
//   goes to PostScript printers as one bitmap.
void drawWindowForPrint(QWidget* window, QPainter& painter);

// Printer dots per window pixel: a window pixel is 1/96 inch on paper, less when
// the window would not fit in the printable area (pageDots), so that the whole
// window shows on the page with its proportions kept.
double printScale(QSize windowPixels, QSize pageDots, double dotsPerInch);

// Prints the window as one job on a printer that is set up (page, resolution,
// job name): top left of the printable area, one window pixel per 1/96 inch,
// shrunk to fit a page that is too small. False when the printer does not take
// the job.
bool printWindowOn(QPrinter& printer, QWidget* window);

}  // namespace zorva
