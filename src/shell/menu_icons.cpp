/*
 * Draws the small pictures of the main menu in code rather than loading images. menuIcon makes a
 * 32 by 32 white pixmap and has drawIcon paint the chosen picture on it with antialiased strokes,
 * using the shared colours and the pump, gasCylinder and arrowHead helpers; it then frames the
 * picture with a one-pixel dark red border. Coordinates in every case are pixels of that 32-pixel
 * square, x to the right and y down.
 */
#include "shell/menu_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zorva {

namespace {

// The border colour; the rest are line and fill colours shared across the pictures.
const QColor kBorder{128, 0, 0};
const QColor kOutline{64, 64, 64};
const QColor kWater{64, 128, 255};
const QColor kColdBlue{0, 64, 192};
const QColor kHotRed{208, 0, 0};
const QColor kFireRed{192, 0, 0};
const QColor kOxygenGreen{0, 144, 64};
const QColor kSewageBrown{128, 64, 0};
const QColor kSteel{160, 160, 160};
const QColor kYellow{240, 200, 0};
const QColor kOrange{255, 128, 0};

// Round caps and joins keep the short thick strokes of a 32-pixel picture from ending in square
// corners.
QPen pen(const QColor& c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A small arrow head at `tip`, pointing along (dx, dy).
void arrowHead(QPainter& p, QPointF tip, qreal dx, qreal dy, const QColor& c)
{
    // The head is a triangle: back lies 4 units behind the tip along the direction, and side
    // reaches 3 units across it each way. Example: tip (29, 12) with direction (1, 0) gives back
    // (25, 12) and corners (25, 15) and (25, 9). The direction should be about unit length for
    // this size.
    const QPointF back(tip.x() - 4 * dx, tip.y() - 4 * dy);
    const QPointF side(-3 * dy, 3 * dx);
    // It leaves the painter with no pen and a brush of c, so strokes drawn after a head set their
    // pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, back + side, back - side});
}

// A centrifugal pump: the volute, its suction from the left and its discharge up.
void pump(QPainter& p, const QColor& body, const QColor& pipe)
{
    // Pipes are drawn first so the volute covers their inner ends: the suction stops at x 12,
    // inside the ring of radius 7 round (17, 20), which starts at x 10.
    p.setPen(pen(pipe, 3));
    p.drawLine(QPointF(4, 20), QPointF(12, 20));   // suction
    p.drawLine(QPointF(20, 14), QPointF(20, 5));   // discharge
    p.drawLine(QPointF(20, 5), QPointF(28, 5));
    p.setPen(pen(kOutline, 1.5));
    p.setBrush(body);
    p.drawEllipse(QPointF(17, 20), 7, 7);
    p.setBrush(Qt::white);
    // A white hub at the volute's centre.
    p.drawEllipse(QPointF(17, 20), 2, 2);
    p.setPen(pen(kOutline, 2));
    p.drawLine(QPointF(9, 28), QPointF(25, 28));   // base
}

// A rounded body of width w from x, running from y 10 to 28, with a small steel valve centred on
// its top from y 6 to 10.
void gasCylinder(QPainter& p, qreal x, qreal w, const QColor& body)
{
    p.setPen(pen(kOutline, 1.5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x, 10, w, 18), 3, 3);
    p.setBrush(kSteel);
    p.drawRect(QRectF(x + w / 2 - 2, 6, 4, 4));     // the valve
}

void drawIcon(QPainter& p, MenuIcon icon)
{
    // Each case sets the pen and brush it needs before drawing; the helpers leave their own
    // settings behind, so any shape after a helper call sets new ones.
    switch (icon) {
    case MenuIcon::BoosterPump:
        // Both pumps share one drawing and differ only in body and pipe colour.
        pump(p, kWater, kColdBlue);
        break;
    case MenuIcon::FirePump:
        pump(p, kFireRed, kFireRed);
        break;
    case MenuIcon::MedGasPiping:
        // The cylinder spans x 5 to 15 and its valve x 8 to 12, so the outlet line starts at the
        // valve's right edge.
        gasCylinder(p, 5, 10, kOxygenGreen);
        p.setPen(pen(kOutline, 2.5));
        p.drawLine(QPointF(12, 7), QPointF(27, 7));
        p.drawLine(QPointF(27, 7), QPointF(27, 27));
        p.drawLine(QPointF(21, 7), QPointF(21, 20));
        break;
    case MenuIcon::MedGasFlow:
        gasCylinder(p, 5, 10, kOxygenGreen);
        // Three arrows at y 12, 18 and 24; the pen is set inside the loop because each arrowHead
        // clears it.
        for (int y : {12, 18, 24}) {
            p.setPen(pen(kColdBlue, 2));
            p.drawLine(QPointF(18, y), QPointF(25, y));
            arrowHead(p, QPointF(29, y), 1, 0, kColdBlue);
        }
        break;
    case MenuIcon::HwRecirc:
        // Supply runs along the top and down the left side; the blue return comes down the right
        // side and along the bottom, broken from x 12 to 18 where the circulator covers x 11 to
        // 19.
        p.setPen(pen(kHotRed, 3));
        p.drawLine(QPointF(5, 8), QPointF(25, 8));      // hot supply
        p.drawLine(QPointF(5, 8), QPointF(5, 24));
        arrowHead(p, QPointF(28, 8), 1, 0, kHotRed);
        p.setPen(pen(kColdBlue, 3));
        p.drawLine(QPointF(27, 11), QPointF(27, 24));   // return
        p.drawLine(QPointF(27, 24), QPointF(18, 24));
        p.drawLine(QPointF(12, 24), QPointF(5, 24));
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kWater);
        p.drawEllipse(QPointF(15, 24), 4, 4);           // the circulator
        break;
    case MenuIcon::SewagePump:
        // Fills come first so the basin outline drawn after them lies over the liquid's edges.
        p.fillRect(QRectF(6, 18, 20, 10), QColor(160, 128, 64));
        p.setPen(pen(kOutline, 2));
        // The polyline has no top edge, so the basin is open at the top.
        p.drawPolyline(QPolygonF{QPointF(5, 10), QPointF(5, 28), QPointF(27, 28), QPointF(27, 10)});
        p.fillRect(QRectF(11, 21, 8, 6), kFireRed);
        p.setPen(pen(kSewageBrown, 2.5));
        p.drawLine(QPointF(15, 21), QPointF(15, 5));
        p.drawLine(QPointF(15, 5), QPointF(28, 5));
        break;
    case MenuIcon::ThermalExp:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kSteel);
        p.drawRoundedRect(QRectF(9, 4, 14, 20), 6, 6);
        p.setBrush(kWater);
        // drawChord angles are in sixteenths of a degree: a start of 180 degrees with a span of
        // 180 fills the lower half of the tank's rect.
        p.drawChord(QRectF(9, 4, 14, 20), 180 * 16, 180 * 16);  // the water side of the diaphragm
        p.setPen(pen(kOutline, 3));
        p.drawLine(QPointF(16, 24), QPointF(16, 28));
        p.drawLine(QPointF(4, 28), QPointF(28, 28));
        break;
    case MenuIcon::FixtureCount:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(Qt::white);
        p.drawChord(QRectF(4, 6, 18, 16), 180 * 16, 180 * 16);  // the bowl
        p.drawLine(QPointF(4, 14), QPointF(22, 14));
        p.setPen(pen(kSteel, 2));
        p.drawLine(QPointF(13, 14), QPointF(13, 8));
        p.drawLine(QPointF(13, 8), QPointF(17, 8));
        p.setPen(pen(kColdBlue, 1.5));
        // Four upright strokes and one slanting across them form the tally mark.
        for (int x : {6, 9, 12, 15}) p.drawLine(QPointF(x, 25), QPointF(x, 29));  // the tally
        p.drawLine(QPointF(4, 29), QPointF(17, 25));
        break;
    case MenuIcon::GasPiping: {
        // darker(130) gives a deeper shade of the shared yellow for the pipe line.
        p.setPen(pen(kYellow.darker(130), 4));
        p.drawLine(QPointF(4, 27), QPointF(28, 27));
        QPainterPath flame;
        // Two cubic curves, mirror images about x 16, run from the tip at (16, 4) down to (16, 23)
        // and back.
        flame.moveTo(16, 4);
        flame.cubicTo(24, 12, 24, 22, 16, 23);
        flame.cubicTo(8, 22, 8, 12, 16, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange);
        p.drawPath(flame);
        p.setBrush(kColdBlue);
        p.drawEllipse(QPointF(16, 19), 3, 4);
        break;
    }
    case MenuIcon::LinearExp:
        p.setPen(pen(kOutline, 3));
        // A raised bend between x 11 and 21; the two arrows below point away from each other.
        p.drawPolyline(QPolygonF{QPointF(4, 24), QPointF(11, 24), QPointF(11, 7), QPointF(21, 7), QPointF(21, 24),
                                 QPointF(28, 24)});
        p.setPen(pen(kHotRed, 1.5));
        p.drawLine(QPointF(5, 29), QPointF(9, 29));
        arrowHead(p, QPointF(3, 29), -1, 0, kHotRed);
        p.setPen(pen(kHotRed, 1.5));
        p.drawLine(QPointF(23, 29), QPointF(27, 29));
        arrowHead(p, QPointF(29, 29), 1, 0, kHotRed);
        break;
    case MenuIcon::FlowTest:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kFireRed);
        // A chord from 0 spanning 180 degrees fills the upper half of its rect, a dome over the
        // barrel's top.
        p.drawChord(QRectF(6, 5, 12, 10), 0, 180 * 16);           // the bonnet
        p.drawRect(QRectF(7, 10, 10, 16));                         // the barrel
        p.drawRect(QRectF(17, 14, 4, 5));                          // the outlet
        p.setPen(pen(kOutline, 2));
        p.drawLine(QPointF(4, 28), QPointF(20, 28));
        p.setPen(pen(kWater, 1.5));
        // A negative span draws clockwise, from the top of the rect round to its right side, so
        // the stream curves out and down.
        p.drawArc(QRectF(19, 14, 12, 18), 90 * 16, -90 * 16);    // the stream
        p.drawArc(QRectF(19, 12, 10, 20), 90 * 16, -70 * 16);
        break;
    case MenuIcon::WaterUsage: {
        QPainterPath drop;
        // Four cubic curves run from the tip at (16, 4) round the bulb, whose bottom is at y 29,
        // and back, symmetric about x 16.
        drop.moveTo(16, 4);
        drop.cubicTo(20, 12, 26, 16, 26, 21);
        drop.cubicTo(26, 27, 21, 29, 16, 29);
        drop.cubicTo(11, 29, 6, 27, 6, 21);
        drop.cubicTo(6, 16, 12, 12, 16, 4);
        p.setPen(pen(kColdBlue, 1.5));
        p.setBrush(kWater);
        p.drawPath(drop);
        p.setPen(pen(Qt::white, 2));
        // A white quarter arc from 180 to 270 degrees on the lower left of the drop, as a
        // highlight.
        p.drawArc(QRectF(9, 17, 8, 8), 180 * 16, 90 * 16);
        break;
    }
    case MenuIcon::Horsepower:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(QColor(96, 128, 160));
        p.drawRoundedRect(QRectF(5, 9, 16, 14), 2, 2);             // the motor
        p.setPen(pen(kOutline, 1));
        // The fin lines run from x 7 to 19, inside the body's span of 5 to 21.
        for (int y : {12, 15, 18, 21}) p.drawLine(QPointF(7, y), QPointF(19, y));  // its fins
        p.setPen(pen(kOutline, 3));
        p.drawLine(QPointF(21, 16), QPointF(28, 16));              // the shaft
        p.setPen(pen(kOutline, 2));
        p.drawLine(QPointF(6, 23), QPointF(6, 28));
        p.drawLine(QPointF(20, 23), QPointF(20, 28));
        p.drawLine(QPointF(3, 28), QPointF(23, 28));
        break;
    case MenuIcon::Elec:
        p.setPen(pen(kOutline, 1));
        p.setBrush(kYellow);
        // Six points form the bolt: down to the left to (8, 18), a notch to the right, down to the
        // tip at (12, 29), then back up.
        p.drawPolygon(QPolygonF{QPointF(19, 3), QPointF(8, 18), QPointF(15, 18), QPointF(12, 29), QPointF(24, 13),
                                QPointF(17, 13)});
        break;
    case MenuIcon::HwMixingValve:
        p.setPen(pen(kHotRed, 3));
        p.drawLine(QPointF(3, 14), QPointF(10, 14));
        p.setPen(pen(kColdBlue, 3));
        p.drawLine(QPointF(16, 28), QPointF(16, 20));
        p.setPen(pen(QColor(144, 0, 160), 3));
        p.drawLine(QPointF(22, 14), QPointF(29, 14));
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kSteel);
        // The outline's edges cross at (16, 14), so the fill forms two triangles meeting there, a
        // bow-tie for the valve body.
        p.drawPolygon(QPolygonF{QPointF(10, 8), QPointF(22, 20), QPointF(22, 8), QPointF(10, 20)});  // the body
        p.drawLine(QPointF(16, 14), QPointF(16, 5));
        p.drawLine(QPointF(12, 5), QPointF(20, 5));                // the handle
        break;
    case MenuIcon::WaterSoftener:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(QColor(200, 220, 255));
        p.drawRoundedRect(QRectF(4, 5, 11, 23), 4, 4);             // the resin tank
        p.setBrush(Qt::white);
        p.drawRect(QRectF(18, 13, 10, 15));                        // the brine tank
        p.setPen(pen(kColdBlue, 2));
        // drawPoint with a 2-pixel round-capped pen gives small round dots.
        for (const QPointF& bead : {QPointF(8, 12), QPointF(11, 16), QPointF(8, 20), QPointF(11, 24)})
            p.drawPoint(bead);
        p.setPen(pen(kSteel, 1.5));
        for (int y : {20, 23, 26}) p.drawLine(QPointF(20, y), QPointF(26, y));
        break;
    case MenuIcon::RoofDrainage:
        p.setPen(pen(kWater, 1.5));
        for (const QPointF& d : {QPointF(7, 4), QPointF(14, 6), QPointF(21, 4), QPointF(27, 7)})
            p.drawLine(d, d + QPointF(-2, 4));
        p.setPen(pen(kSewageBrown, 2.5));
        p.drawPolyline(QPolygonF{QPointF(3, 19), QPointF(16, 12), QPointF(29, 19)});   // the roof
        p.setPen(pen(kOutline, 2.5));
        p.drawLine(QPointF(25, 18), QPointF(25, 29));                                  // the conductor
        p.drawLine(QPointF(25, 29), QPointF(29, 29));
        break;
    case MenuIcon::StormSewer:
        p.setPen(pen(kOutline, 1));
        p.setBrush(QColor(176, 176, 192));
        // Two overlapping ellipses form the cloud; the second is painted over the first.
        p.drawEllipse(QRectF(5, 4, 12, 8));
        p.drawEllipse(QRectF(12, 3, 14, 10));                      // the cloud
        p.setPen(pen(kWater, 1.5));
        // Rain strokes slant 2 pixels left over 5 down, from y 14 just below the cloud to y 19.
        for (int x : {9, 15, 21}) p.drawLine(QPointF(x, 14), QPointF(x - 2, 19));
        p.setPen(pen(QColor(64, 128, 0), 2));
        p.drawLine(QPointF(3, 21), QPointF(29, 21));               // the ground
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kSteel);
        p.drawRect(QRectF(5, 24, 22, 5));                          // the sewer
        break;
    case MenuIcon::StreetPressure:
        p.setPen(pen(kOutline, 3));
        p.drawLine(QPointF(16, 29), QPointF(16, 22));              // the riser
        p.setPen(pen(Qt::black, 2));
        p.setBrush(QColor(240, 240, 240));
        // A ring of radius 10 round (16, 12) spans y 2 to 22, so its bottom meets the riser's top
        // at y 22.
        p.drawEllipse(QPointF(16, 12), 10, 10);                    // the dial
        p.setPen(pen(kFireRed, 2));
        p.drawLine(QPointF(16, 12), QPointF(22, 7));               // the needle
        break;
    case MenuIcon::SumpPump:
        p.setPen(pen(kOutline, 2));
        p.drawLine(QPointF(3, 12), QPointF(9, 12));                // the floor
        p.drawLine(QPointF(23, 12), QPointF(29, 12));
        p.drawPolyline(QPolygonF{QPointF(9, 12), QPointF(9, 29), QPointF(23, 29), QPointF(23, 12)});  // the pit
        p.fillRect(QRectF(10, 20, 12, 8), kWater);
        // The red pump sits in the water, and its black discharge rises from it and turns right at
        // the top.
        p.fillRect(QRectF(13, 23, 6, 5), kFireRed);
        p.setPen(pen(Qt::black, 2));
        p.drawLine(QPointF(16, 23), QPointF(16, 5));
        p.drawLine(QPointF(16, 5), QPointF(28, 5));
        break;
    case MenuIcon::CoolingTower: {
        QPainterPath tower;
        tower.moveTo(7, 28);
        // The quadTo curves give the waisted sides; closeSubpath joins (25, 28) back to (7, 28)
        // along the base.
        tower.quadTo(13, 18, 10, 10);
        tower.lineTo(22, 10);
        tower.quadTo(19, 18, 25, 28);
        tower.closeSubpath();
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kSteel);
        p.drawPath(tower);
        p.setPen(pen(QColor(176, 176, 176), 2));
        p.drawArc(QRectF(10, 2, 6, 8), 0, 180 * 16);               // the plume
        p.drawArc(QRectF(15, 1, 7, 9), 0, 180 * 16);
        break;
    }
    case MenuIcon::KitchenHeater:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kSteel);
        p.drawRect(QRectF(7, 14, 18, 11));                         // the pot
        p.drawLine(QPointF(3, 16), QPointF(7, 16));
        p.drawLine(QPointF(25, 16), QPointF(29, 16));              // its handles
        p.setPen(pen(kHotRed, 2));
        p.drawLine(QPointF(6, 28), QPointF(26, 28));               // the burner
        p.setPen(pen(QColor(176, 176, 176), 1.5));
        // Each steam curl is the left half of a 4 by 8 rect centred on x, from 90 to 270 degrees.
        for (int x : {11, 16, 21}) p.drawArc(QRectF(x - 2, 4, 4, 8), 90 * 16, 180 * 16);  // the steam
        break;
    case MenuIcon::WaterPipeSizer:
        p.setPen(pen(kOutline, 3));
        p.setBrush(kWater);
        // A thick-outlined circle of radius 9; the red line with heads pointing opposite ways at
        // both ends marks its width.
        p.drawEllipse(QPointF(16, 14), 9, 9);                      // the pipe's section
        p.setPen(pen(kFireRed, 1.5));
        p.drawLine(QPointF(9, 27), QPointF(23, 27));               // its diameter
        arrowHead(p, QPointF(7, 27), -1, 0, kFireRed);
        arrowHead(p, QPointF(25, 27), 1, 0, kFireRed);
        break;
    case MenuIcon::WaterHeater:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(QColor(224, 224, 224));
        p.drawRoundedRect(QRectF(9, 3, 14, 20), 4, 4);             // the tank
        p.setPen(pen(kHotRed, 2));
        p.drawLine(QPointF(13, 3), QPointF(13, 1));
        p.setPen(pen(kColdBlue, 2));
        p.drawLine(QPointF(19, 3), QPointF(19, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange);
        // Seven points make a zigzag flame from x 11 to 21 below the tank.
        p.drawPolygon(QPolygonF{QPointF(11, 29), QPointF(13, 24), QPointF(15, 27), QPointF(16, 23), QPointF(18, 27),
                                QPointF(19, 24), QPointF(21, 29)});  // the burner's flame
        break;
    case MenuIcon::PipeVolume:
        // The water fills only y 15 to 23 of the pipe's 9 to 23, so the pipe shows part full;
        // NoBrush keeps the outline from painting over the water.
        p.fillRect(QRectF(4, 15, 24, 8), kWater);                  // the water in it
        p.setPen(pen(kOutline, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 9, 24, 14));                          // the pipe
        p.drawLine(QPointF(4, 7), QPointF(4, 25));
        p.drawLine(QPointF(28, 7), QPointF(28, 25));               // its flanges
        break;
    case MenuIcon::BuildingDrain:
        p.setPen(pen(kSewageBrown, 4));
        p.drawLine(QPointF(4, 8), QPointF(24, 20));                // the sloping drain
        p.setPen(pen(kOutline, 2));
        p.drawLine(QPointF(24, 20), QPointF(24, 29));
        p.drawLine(QPointF(3, 29), QPointF(29, 29));
        p.setPen(pen(kColdBlue, 1.5));
        p.drawLine(QPointF(6, 15), QPointF(14, 20));
        // (0.85, 0.52) is close to a unit vector along the drain's slope of 12 down over 20
        // across, so the head points the way the flow line runs.
        arrowHead(p, QPointF(17, 22), 0.85, 0.52, kColdBlue);
        break;
    case MenuIcon::VelocityFriction:
        p.setPen(pen(kOutline, 2));
        p.drawLine(QPointF(3, 8), QPointF(29, 8));
        p.drawLine(QPointF(3, 24), QPointF(29, 24));               // the pipe walls
        p.setPen(pen(kColdBlue, 2));
        // The middle arrow is longer and reaches further right than the two at y 12 and 20.
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        arrowHead(p, QPointF(22, 12), 1, 0, kColdBlue);
        p.setPen(pen(kColdBlue, 2));
        p.drawLine(QPointF(6, 16), QPointF(22, 16));
        arrowHead(p, QPointF(27, 16), 1, 0, kColdBlue);            // fastest at the centre
        p.setPen(pen(kColdBlue, 2));
        p.drawLine(QPointF(6, 20), QPointF(18, 20));
        arrowHead(p, QPointF(22, 20), 1, 0, kColdBlue);
        break;
    case MenuIcon::Mech:
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);                    // the fan's ring
        p.setBrush(kColdBlue);
        // Three blades 120 degrees apart; save and restore around each translate and rotate make
        // the next blade start from the unrotated painter.
        for (int angle : {0, 120, 240}) {
            p.save();
            p.translate(16, 16);
            p.rotate(angle);
            p.drawEllipse(QRectF(-3, -10, 6, 9));                  // a blade
            p.restore();
        }
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(16, 16), 2, 2);
        break;
    }
}

}  // namespace

QPixmap menuIcon(MenuIcon icon)
{
    // The pixmap is always 32 by 32 pixels whatever size it is shown at; the menu shows it in a
    // label that scales its contents.
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, icon);
    // Antialiasing is turned off so the one-pixel border falls exactly on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen, a rect from 0 to 31 covers the outermost ring of pixels of the
    // 32-pixel square.
    p.drawRect(0, 0, 31, 31);
    return pm;
}

}  // namespace zorva
