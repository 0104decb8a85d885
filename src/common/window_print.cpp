#include "common/window_print.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTextItem>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zorva {

namespace {

constexpr double kScreenPixelsPerInch = 96.0;
constexpr double kMetresPerInch = 0.0254;

// While it lives, the focused box of a window draws no text cursor.
// - A one-line box (also a combo's edit field) hides its cursor the way an input
//   method hides it during a composition, which touches neither the box's text,
//   selection and focus nor its look.
// - A text area draws its cursor with a width of nothing.
class TextCursorHidden {
public:
    explicit TextCursorHidden(QWidget* window)
    {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->hasFocus() || box->isReadOnly() || box->echoMode() == QLineEdit::PasswordEchoOnEdit) continue;
            // A half-typed composition is committed first, as a click elsewhere would.
            QGuiApplication::inputMethod()->commit();
            box_ = box;
            showCursor(false);
        }
        for (QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>()) {
            if (!area->hasFocus()) continue;
            area_ = area;
            areaCursorWidth_ = area->cursorWidth();
            area->setCursorWidth(0);
        }
    }
    ~TextCursorHidden()
    {
        if (box_) showCursor(true);
        if (area_) area_->setCursorWidth(areaCursorWidth_);
    }
    TextCursorHidden(const TextCursorHidden&) = delete;
    TextCursorHidden& operator=(const TextCursorHidden&) = delete;

private:
    void showCursor(bool shown)
    {
        const QList<QInputMethodEvent::Attribute> cursor{
            QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 0, shown ? 1 : 0)};
        QInputMethodEvent event(QString(), cursor);
        QCoreApplication::sendEvent(box_, &event);
    }
    QPointer<QLineEdit> box_;
    QPointer<QPlainTextEdit> area_;
    int areaCursorWidth_ = 1;
};

// ------------------------------------------------------------ opaque forwarding
//
// The window's controls paint onto an OpaqueCanvas, which passes every drawing
// command on to the real painter as it is (text as text, lines as lines) and
// keeps a raster copy of the drawing so far, the backdrop. A command that
// would leave something see-through on the page is made opaque first:
// - a see-through plain colour is replaced by that colour blended with what
//   lies under the shape on the backdrop;
// - a see-through picture is drawn over the backdrop under it at the picture's
//   own resolution and passed on as an opaque picture;
// - anything else see-through (a gradient with see-through stops, say) is
//   passed on as the backdrop's opaque pixels of the area it covers.

// The backdrop's pixels per window pixel: enough for the rare patch to stay
// finer than the screen.
constexpr int kBackdropScale = 2;

enum class Look { Opaque, Blend, Patch };

bool gradientSeeThrough(const QGradient* g)
{
    const QGradientStops stops = g->stops();
    return std::any_of(stops.begin(), stops.end(), [](const QGradientStop& s) { return s.second.alpha() < 255; });
}

// How a brush reaches the page with the painter's opacity.
Look brushLook(const QBrush& b, qreal opacity)
{
    switch (b.style()) {
    case Qt::NoBrush:
        return Look::Opaque;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        return opacity < 1.0 || gradientSeeThrough(b.gradient()) ? Look::Patch : Look::Opaque;
    case Qt::TexturePattern:
        return opacity < 1.0 || b.textureImage().hasAlphaChannel() ? Look::Patch : Look::Opaque;
    default:  // plain colour and hatch patterns
        return opacity < 1.0 || b.color().alpha() < 255 ? Look::Blend : Look::Opaque;
    }
}

// The brush with every colour made fully opaque.
QBrush opaque(const QBrush& b)
{
    QBrush o = b;
    if (const QGradient* g = b.gradient()) {
        QGradient solid = *g;
        QGradientStops stops = g->stops();
        for (QGradientStop& stop : stops) stop.second.setAlpha(255);
        solid.setStops(stops);
        o = QBrush(solid);
        o.setTransform(b.transform());
    } else if (b.color().alpha() < 255) {
        QColor c = b.color();
        c.setAlpha(255);
        o.setColor(c);
    }
    return o;
}

Look worse(Look a, Look b) { return static_cast<int>(a) > static_cast<int>(b) ? a : b; }

QColor blended(const QColor& c, qreal opacity, const QColor& under)
{
    const double a = c.alphaF() * opacity;
    return QColor::fromRgbF(float(c.redF() * a + under.redF() * (1 - a)), float(c.greenF() * a + under.greenF() * (1 - a)),
                            float(c.blueF() * a + under.blueF() * (1 - a)));
}

// The backdrop and the coverage mask are by far the largest pictures a print
// makes (each four times the window's pixels). Their memory is kept from one
// print to the next, so that printing one window after another paints on
// memory already in use instead of mapping fresh pages for every print.
class KeptMemory {
public:
    using Store = std::vector<uchar>;

    // Takes the store's memory; a print made while another holds it finds the
    // store empty and gets memory of its own.
    explicit KeptMemory(Store& store) : store_(store), bytes_(std::exchange(store, {})) {}
    KeptMemory(const KeptMemory&) = delete;
    KeptMemory& operator=(const KeptMemory&) = delete;
    ~KeptMemory() { store_ = std::move(bytes_); }

    // An image of four bytes a pixel on the memory, holding whatever the
    // memory held.
    QImage image(QSize size, QImage::Format format)
    {
        const qsizetype line = qsizetype(std::max(size.width(), 0)) * 4;
        const std::size_t needed = std::size_t(line) * std::size_t(std::max(size.height(), 0));
        if (needed == 0) return QImage(size, format);
        if (bytes_.size() < needed) {
            // Room to spare, so that a series of ever larger windows grows it seldom.
            const std::size_t room = std::max(needed, bytes_.size() + bytes_.size() / 2);
            Store().swap(bytes_);
            bytes_.resize(room);
        }
        return QImage(bytes_.data(), size.width(), size.height(), line, format);
    }

private:
    Store& store_;
    Store bytes_;
};

KeptMemory::Store& backdropStore()
{
    static KeptMemory::Store store;
    return store;
}

KeptMemory::Store& coverageStore()
{
    static KeptMemory::Store store;
    return store;
}

class OpaqueEngine : public QPaintEngine {
public:
    OpaqueEngine(QPainter& target, QSize windowSize, int dpi)
        : QPaintEngine(AllFeatures),
          target_(target),
          targetBase_(target.transform()),
          backdrop_(backdropMemory_.image(windowSize * kBackdropScale, QImage::Format_RGB32)),
          coverage_(coverageMemory_.image(windowSize * kBackdropScale, QImage::Format_ARGB32_Premultiplied)),
          backdropBase_(QTransform::fromScale(kBackdropScale, kBackdropScale)),
          dpi_(dpi)
    {
        // The backdrop starts as blank paper and measures fonts as the window does.
        backdrop_.fill(Qt::white);
        for (QImage* image : {&backdrop_, &coverage_}) {
            image->setDotsPerMeterX(qRound(dpi / kMetresPerInch));
            image->setDotsPerMeterY(qRound(dpi / kMetresPerInch));
        }
    }

    bool begin(QPaintDevice*) override
    {
        target_.save();
        backdropPainter_.begin(&backdrop_);
        backdropPainter_.setTransform(backdropBase_);
        return true;
    }
    bool end() override
    {
        backdropPainter_.end();
        target_.restore();
        return true;
    }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override
    {
        const DirtyFlags f = s.state();
        if (f & DirtyPen) pen_ = s.pen();
        if (f & DirtyBrush) brush_ = s.brush();
        if (f & DirtyOpacity) opacity_ = s.opacity();
        if (f & DirtyCompositionMode) compositionMode_ = s.compositionMode();
        if (f & DirtyTransform) transform_ = s.transform();
        if (f & DirtyHints) hints_ = s.renderHints();
        if (f & DirtyBackground) background_ = s.backgroundBrush();
        if (f & DirtyBackgroundMode) backgroundMode_ = s.backgroundMode();
        apply(target_, s, targetBase_, false);
        apply(backdropPainter_, s, backdropBase_, true);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        QRectF bounds;
        for (int i = 0; i < count; ++i) bounds |= rects[i].normalized();
        shape([=](QPainter& p) { p.drawRects(rects, count); }, bounds);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        QRectF bounds;
        for (int i = 0; i < count; ++i) bounds |= QRectF(lines[i].p1(), lines[i].p2()).normalized();
        shape([=](QPainter& p) { p.drawLines(lines, count); }, bounds);
    }
    void drawEllipse(const QRectF& r) override
    {
        shape([=](QPainter& p) { p.drawEllipse(r); }, r.normalized());
    }
    void drawPath(const QPainterPath& path) override
    {
        shape([&](QPainter& p) { p.drawPath(path); }, path.boundingRect());
    }
    void drawPoints(const QPointF* points, int count) override
    {
        QRectF bounds;
        for (int i = 0; i < count; ++i) bounds |= QRectF(points[i], QSizeF(0, 0));
        shape([=](QPainter& p) { p.drawPoints(points, count); }, bounds);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QRectF bounds = QPolygonF(QList<QPointF>(points, points + count)).boundingRect();
        shape(
            [=](QPainter& p) {
                switch (mode) {
                case OddEvenMode:
                    p.drawPolygon(points, count, Qt::OddEvenFill);
                    break;
                case WindingMode:
                    p.drawPolygon(points, count, Qt::WindingFill);
                    break;
                case ConvexMode:
                    p.drawConvexPolygon(points, count);
                    break;
                case PolylineMode:
                    p.drawPolyline(points, count);
                    break;
                }
            },
            bounds, mode == PolylineMode);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        if (pm.depth() == 1) {
            // A bitmap is drawn in the pen's colour where its bits are set, and
            // in the background's where they are not, when the background is opaque.
            QImage bits = pm.toImage().convertToFormat(QImage::Format_Mono);
            const int setIndex = qGray(bits.color(1)) < qGray(bits.color(0)) ? 1 : 0;
            const QRgb unset = backgroundMode_ == Qt::OpaqueMode ? background_.color().rgba() : qRgba(0, 0, 0, 0);
            QList<QRgb> colours(2);
            colours[setIndex] = pen_.color().rgba();
            colours[1 - setIndex] = unset;
            bits.setColorTable(colours);
            drawImage(r, bits.convertToFormat(QImage::Format_ARGB32_Premultiplied), sr, Qt::AutoColor);
            return;
        }
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        const bool seeThrough = image.hasAlphaChannel() || opacity_ < 1.0 || !plainComposition();
        if (!seeThrough) {
            onPage([&](QPainter& p) { p.drawImage(r, image, sr, flags); });
            onBackdrop([&](QPainter& p) { p.drawImage(r, image, sr, flags); });
            return;
        }
        const QTransform toBackdrop = transform_ * backdropBase_;
        const QRect area = deviceArea(r, false);
        if (toBackdrop.type() > QTransform::TxScale || area.isEmpty() || !plainComposition()) {
            onBackdrop([&](QPainter& p) { p.drawImage(r, image, sr, flags); });
            patch(area);
            return;
        }
        // The picture over what lies under it, at the picture's own resolution.
        const QImage piece = image.copy(sr.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage flat = backdrop_.copy(toBackdrop.mapRect(r).toAlignedRect())
                          .scaled(piece.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
        {
            QPainter over(&flat);
            over.setOpacity(opacity_);
            over.drawImage(0, 0, piece);
        }
        onPage([&](QPainter& p) { p.drawImage(r, flat); });
        onBackdrop([&](QPainter& p) { p.drawImage(r, image, sr, flags); });
    }

    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        if (!pm.hasAlphaChannel() && pm.depth() != 1 && opacity_ >= 1.0 && plainComposition()) {
            onPage([&](QPainter& p) { p.drawTiledPixmap(r, pm, s); });
            onBackdrop([&](QPainter& p) { p.drawTiledPixmap(r, pm, s); });
            return;
        }
        onBackdrop([&](QPainter& p) { p.drawTiledPixmap(r, pm, s); });
        patch(deviceArea(r, false));
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The item's font as it is: every property counts as set, so that no
        // default of the page's painter fills one in (a text area's item
        // leaves them unmarked). The painter draws underlines and strike-outs
        // itself, as lines.
        QFont font = item.font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        const QString text = item.text();
        const QRectF bounds(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        const auto draw = [&](QPainter& painter, const QFont& f) {
            painter.save();
            painter.setFont(f);
            painter.setBackgroundMode(Qt::TransparentMode);  // the painter filled it already
            painter.setLayoutDirection(Qt::LeftToRight);     // the item is in visual order
            painter.drawText(p, text);
            painter.restore();
        };

        // Point sizes are measured in the device's inches: keep the window's
        // size on a device of another resolution.
        QFont printed = font;
        if (font.pointSizeF() > 0)
            printed.setPointSizeF(font.pointSizeF() * dpi_ / target_.device()->logicalDpiY());

        const Look look = worse(brushLook(pen_.brush(), opacity_), plainComposition() ? Look::Opaque : Look::Patch);
        if (look == Look::Opaque) {
            onPage([&](QPainter& page) { draw(page, printed); });
        } else if (look == Look::Blend) {
            const QColor under = averageUnder([&](QPainter& c) { draw(c, font); }, deviceArea(bounds, false));
            onPage([&](QPainter& page) {
                page.setPen(blended(pen_.color(), opacity_, under));
                draw(page, printed);
            });
        }
        onBackdrop([&](QPainter& backdrop) { draw(backdrop, font); });
        if (look == Look::Patch) patch(deviceArea(bounds, false));
    }

private:
    using Draw = std::function<void(QPainter&)>;

    bool plainComposition() const
    {
        return compositionMode_ == QPainter::CompositionMode_SourceOver ||
               compositionMode_ == QPainter::CompositionMode_Source;
    }

    static void apply(QPainter& p, const QPaintEngineState& s, const QTransform& base, bool backdrop)
    {
        const DirtyFlags f = s.state();
        // The page's painter never holds a see-through colour, not even one that
        // the next command does not use: a shape that uses one gets its blended
        // colours for that command alone.
        if (f & DirtyPen) {
            QPen pen = s.pen();
            if (!backdrop) pen.setBrush(opaque(pen.brush()));
            p.setPen(pen);
        }
        if (f & DirtyBrush) p.setBrush(backdrop ? s.brush() : opaque(s.brush()));
        if (f & DirtyBrushOrigin) p.setBrushOrigin(s.brushOrigin());
        if (f & DirtyBackground) p.setBackground(s.backgroundBrush());
        if (f & DirtyBackgroundMode) p.setBackgroundMode(s.backgroundMode());
        // The transform first: a clip is given in the coordinates of its time.
        if (f & DirtyTransform) p.setTransform(s.transform() * base);
        if (f & DirtyClipEnabled) p.setClipping(s.isClipEnabled());
        if (f & DirtyClipRegion) p.setClipRegion(s.clipRegion(), s.clipOperation());
        if (f & DirtyClipPath) p.setClipPath(s.clipPath(), s.clipOperation());
        if (f & DirtyHints) {
            p.setRenderHints(p.renderHints(), false);
            p.setRenderHints(s.renderHints(), true);
        }
        // Only the backdrop sees through; the page gets opaque colours instead.
        if (backdrop && (f & DirtyCompositionMode)) p.setCompositionMode(s.compositionMode());
        if (backdrop && (f & DirtyOpacity)) p.setOpacity(s.opacity());
    }

    // A line, rectangle, ellipse, polygon or path drawn with the current pen and brush.
    void shape(const Draw& draw, const QRectF& bounds, bool outlineOnly = false)
    {
        Look look = brushLook(pen_.style() == Qt::NoPen ? QBrush() : pen_.brush(), opacity_);
        if (!outlineOnly) look = worse(look, brushLook(brush_, opacity_));
        if (!plainComposition()) look = Look::Patch;

        if (look == Look::Opaque) {
            onPage(draw);
            onBackdrop(draw);
            return;
        }
        const QRect area = deviceArea(bounds, pen_.style() != Qt::NoPen);
        if (look == Look::Blend) {
            const QColor under = averageUnder(draw, area);
            onPage([&](QPainter& page) {
                if (pen_.style() != Qt::NoPen) {
                    QPen pen = pen_;
                    pen.setColor(blended(pen_.color(), opacity_, under));
                    page.setPen(pen);
                }
                if (brush_.style() != Qt::NoBrush) {
                    QBrush brush = brush_;
                    brush.setColor(blended(brush_.color(), opacity_, under));
                    page.setBrush(brush);
                }
                draw(page);
            });
            onBackdrop(draw);
            return;
        }
        onBackdrop(draw);
        patch(area);
    }

    // The backdrop pixels that a shape with these logical bounds may touch.
    QRect deviceArea(const QRectF& bounds, bool stroked) const
    {
        QRectF r = bounds;
        if (stroked) {
            const qreal half = pen_.isCosmetic() ? 0.0 : pen_.widthF() / 2;
            r.adjust(-half, -half, half, half);
        }
        return (transform_ * backdropBase_).mapRect(r).toAlignedRect().adjusted(-2, -2, 2, 2) & backdrop_.rect();
    }

    // The mean colour of the backdrop under the pixels that the drawing covers.
    QColor averageUnder(const Draw& draw, const QRect& area)
    {
        if (area.isEmpty()) return Qt::white;
        {
            QPainter mark(&coverage_);
            mark.setCompositionMode(QPainter::CompositionMode_Source);
            mark.fillRect(area, Qt::transparent);
            mark.setCompositionMode(QPainter::CompositionMode_SourceOver);
            mark.setTransform(transform_ * backdropBase_);
            mark.setRenderHints(hints_);
            QPen pen = pen_;
            if (pen.style() != Qt::NoPen) pen.setBrush(Qt::black);
            mark.setPen(pen);
            mark.setBrush(brush_.style() == Qt::NoBrush ? QBrush() : QBrush(Qt::black));
            draw(mark);
        }
        double r = 0, g = 0, b = 0, weight = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* cover = reinterpret_cast<const QRgb*>(coverage_.constScanLine(y));
            const QRgb* under = reinterpret_cast<const QRgb*>(backdrop_.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const int a = qAlpha(cover[x]);
                if (a == 0) continue;
                r += a * qRed(under[x]);
                g += a * qGreen(under[x]);
                b += a * qBlue(under[x]);
                weight += a;
            }
        }
        if (weight == 0) return backdrop_.pixelColor(area.center());
        return QColor(qRound(r / weight), qRound(g / weight), qRound(b / weight));
    }

    // Passes on the backdrop's pixels of an area as an opaque picture.
    void patch(const QRect& area)
    {
        if (area.isEmpty()) return;
        const QRectF window(QPointF(area.topLeft()) / kBackdropScale, QSizeF(area.size()) / kBackdropScale);
        const QImage piece = backdrop_.copy(area);
        onPage([&](QPainter& page) {
            page.setTransform(targetBase_);
            page.drawImage(window, piece);
        });
    }

    // Draws on the page or on the backdrop within the clip of the control being
    // painted (the system clip, in window pixels), in a state of its own.
    void onPage(const Draw& draw) { clipped(target_, targetBase_, draw); }
    void onBackdrop(const Draw& draw) { clipped(backdropPainter_, backdropBase_, draw); }
    void clipped(QPainter& p, const QTransform& base, const Draw& draw)
    {
        p.save();
        const QRegion control = systemClip();
        if (!control.isEmpty()) {
            const QTransform t = p.transform();
            p.setTransform(base);
            p.setClipRegion(control, Qt::IntersectClip);
            p.setTransform(t);
        }
        draw(p);
        p.restore();
    }

    QPainter& target_;
    const QTransform targetBase_;
    // Before the pictures that live on it.
    KeptMemory backdropMemory_{backdropStore()};
    KeptMemory coverageMemory_{coverageStore()};
    QImage backdrop_;
    QImage coverage_;
    QPainter backdropPainter_;
    const QTransform backdropBase_;
    const int dpi_;

    QPen pen_;
    QBrush brush_;
    qreal opacity_ = 1.0;
    QPainter::CompositionMode compositionMode_ = QPainter::CompositionMode_SourceOver;
    QTransform transform_;
    QPainter::RenderHints hints_;
    QBrush background_;
    Qt::BGMode backgroundMode_ = Qt::TransparentMode;
};

// A surface the size of the window, with the window's resolution, that passes
// what is drawn on it on to another painter through an OpaqueEngine.
class OpaqueCanvas : public QPaintDevice {
public:
    OpaqueCanvas(QPainter& target, QSize windowSize, int dpi)
        : size_(windowSize), dpi_(dpi), engine_(target, windowSize, dpi)
    {
    }
    ~OpaqueCanvas() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }
    int devType() const override { return QInternal::UnknownDevice; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / dpi_);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / dpi_);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
    int dpi_;
    mutable OpaqueEngine engine_;
};

}  // namespace

void drawWindowForPrint(QWidget* window, QPainter& painter)
{
    // A window that was never shown has not been polished or laid out yet.
    window->ensurePolished();
    for (QWidget* w : window->findChildren<QWidget*>()) w->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const TextCursorHidden noCursor(window);
    // The controls paint onto a canvas of the window's own resolution that
    // passes their drawing on. Drawn straight onto a printer, QWidget::render
    // would paint a bitmap of them instead.
    OpaqueCanvas canvas(painter, window->size(), window->logicalDpiY());
    QPainter onCanvas(&canvas);
    window->render(&onCanvas, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

double printScale(QSize windowPixels, QSize pageDots, double dotsPerInch)
{
    double scale = dotsPerInch / kScreenPixelsPerInch;
    if (windowPixels.width() > 0 && windowPixels.width() * scale > pageDots.width())
        scale = double(pageDots.width()) / windowPixels.width();
    if (windowPixels.height() > 0 && windowPixels.height() * scale > pageDots.height())
        scale = double(pageDots.height()) / windowPixels.height();
    return scale;
}

bool printWindowOn(QPrinter& printer, QWidget* window)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter's viewport is the printable area.
    const double scale = printScale(window->size(), painter.viewport().size(), printer.resolution());
    painter.scale(scale, scale);
    drawWindowForPrint(window, painter);
    return painter.end();
}

}  // namespace zorva
