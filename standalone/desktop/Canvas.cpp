/*
 * Turns model geometry into strokes, fills and text on a Qt painter, or merely measures it. Canvas
 * projects each point to widget pixels, drops what misses a slightly enlarged view area and paints
 * the rest. Probe takes polylines, markers and text through the same projection, but gathers a
 * bounding box and the smallest distance to one pixel instead of painting. Both size text with the
 * same helper and share the marker size, so what is measured matches what is drawn.
 */
#include "standalone/desktop/Canvas.h"

#include <QApplication>

#include "standalone/desktop/Look.h"

namespace {

// White, which commands propose as a neutral colour, would not show on the paper. Cyan and yellow hardly would.
QColor InkOf(const ZAXGraphicAttributeSet& attributes) {
  constexpr int kFull = 255;
  constexpr int kDarkeningPercent = 150;
  // Just the exact white is replaced; the test below darkens other colours with full green. Cyan
  // (0, 255, 255) becomes (0, 170, 170), since darker(150) divides the brightness by 1.5.
  if (attributes.color == ZAXColor{kFull, kFull, kFull}) return ToQt(Colors::kStandard);
  const QColor color = ToQt(attributes.color);
  return color.green() == kFull ? color.darker(kDarkeningPercent) : color;
}

constexpr double kMarker = 4;  // pixels from the middle
constexpr double kDot = 2.5;

// The anchor gives the fractions of the width and height by which the box is shifted back from the
// point. BottomCenter gives 0.5 and 1, so the box sits centred above the point. The 4 extra pixels
// of width are a margin beside the text.
QRectF BoxOfText(QPointF at, const QString& text, ZAXTextAnchor anchor) {
  const QSizeF size = QFontMetricsF(QApplication::font()).size(0, text) + QSizeF(4, 0);
  const double left = anchor == ZAXTextAnchor::MiddleLeft ? 0 : anchor == ZAXTextAnchor::MiddleRight ? 1 : 0.5;
  const double top = anchor == ZAXTextAnchor::TopCenter ? 0 : anchor == ZAXTextAnchor::BottomCenter ? 1 : 0.5;
  return {at - QPointF(left * size.width(), top * size.height()), size};
}

// The part of a segment inside a box. An unlimited dashed line would otherwise be drawn dash by dash to its end.
std::optional<QLineF> Clip(const QLineF& line, const QRectF& box) {
  if (box.contains(line.p1()) && box.contains(line.p2())) return line;
  double from = 0;
  double to = 1;
  // Narrows the stretch from..to of the line to what lies within one axis of the box. For x
  // running from -100 to 300 and a box from 0 to 200, it leaves 0.25 to 0.75. Min and max put the
  // two crossings in order for lines that run backwards, and a line with no change along the axis
  // is tested by its position, which avoids dividing by zero.
  const auto between = [&](double start, double change, double low, double high) {
    if (change == 0) return start >= low && start <= high;
    from = std::max(from, std::min((low - start) / change, (high - start) / change));
    to = std::min(to, std::max((low - start) / change, (high - start) / change));
    return from <= to;
  };
  if (!between(line.x1(), line.dx(), box.left(), box.right())) return std::nullopt;
  if (!between(line.y1(), line.dy(), box.top(), box.bottom())) return std::nullopt;
  return QLineF(line.pointAt(from), line.pointAt(to));
}

// Lengths of dashes and gaps in pixels, in turn; an empty list means a solid line.
QList<qreal> DashesOf(ZAXLineType type) {
  switch (type) {
    case ZAXLineType::Dotted:
      return {1.5, 3};
    case ZAXLineType::Dashed:
      return {7, 4};
    case ZAXLineType::DotDashed:
      return {14, 4, 2, 4};
    case ZAXLineType::FineDashed:
      return {4, 3};
    default:
      return {};
  }
}

}  // namespace

// The screen origin is the middle of the picture, so the picture is scaled by the ratio of the
// zooms and centred where `other` puts that origin. A 400 by 300 picture made at zoom 2 takes up
// 600 by 450 at zoom 3.
std::optional<QRectF> Projection::PlaceIn(const Projection& other) const {
  if (_screen.first != other._screen.first || _screen.second != other._screen.second) return std::nullopt;
  QRectF place({}, _size * (other._zoom / _zoom));
  place.moveCenter(other(_screen.origin));
  return place;
}

// The margin of 20 pixels keeps strokes and markers whose middle is just outside the widget from
// vanishing while part of them still shows.
Canvas::Canvas(QPainter& painter, const Projection& projection)
    : _painter(painter), _project(projection), _visible(projection.GetArea().adjusted(-20, -20, 20, 20)) {
  _painter.setRenderHint(QPainter::Antialiasing);
  _painter.setFont(QApplication::font());
}

void Canvas::UsePen(const ZAXGraphicAttributeSet& attributes) {
  const double width = attributes.thickness <= 1 ? 1 : attributes.thickness * 0.85;
  QPen pen(InkOf(attributes), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  if (auto dashes = DashesOf(attributes.lineType); !dashes.empty()) {
    // Qt counts dash lengths in pen widths. Dividing by the width keeps a dash of 7 at 7 pixels
    // whatever the thickness.
    for (qreal& length : dashes) length /= width;
    pen.setDashPattern(dashes);
  }
  if (pen != _painter.pen()) _painter.setPen(pen);
}

// Joins the visible parts of neighbouring segments into runs, so that corners are joined and
// dashes carry on across them. Fewer than two points draw nothing.
void Canvas::DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) {
  UsePen(attributes);
  QPolygonF run;
  const auto flush = [&] {
    run.size() == 2 ? _painter.drawLine(run[0], run[1]) : _painter.drawPolyline(run);
    run.clear();
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto part = Clip({_project(points[i - 1]), _project(points[i])}, _visible);
    if (!part) continue;
    // A polyline that leaves the view and comes back has a gap here. The run so far is drawn
    // first, or a false line would bridge the gap.
    if (!run.empty() && run.back() != part->p1()) flush();
    if (run.empty()) run << part->p1();
    run << part->p2();
  }
  if (!run.empty()) flush();
}

void Canvas::DrawPolygon(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) {
  QPolygonF outline;
  for (const auto& point : points) outline << _project(point);
  if (!outline.boundingRect().intersects(_visible)) return;
  _painter.setPen(QPen(InkOf(attributes), 0));
  _painter.setBrush(InkOf(attributes));
  _painter.drawPolygon(outline);
  // The ring markers count on there being no brush, so it is taken away again after filling.
  _painter.setBrush(Qt::NoBrush);
}

void Canvas::DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol symbol, const ZAXGraphicAttributeSet& attributes) {
  const QPointF middle = _project(at);
  if (!_visible.contains(middle)) return;
  const auto square = [&](double half) { return QRectF(middle - QPointF(half, half), QSizeF(half, half) * 2); };
  // The second stroke is the first turned by a right angle: an arm of (4, 4) gives (4, -4), and
  // (5, 0) gives (0, -5).
  const auto cross = [&](QPointF arm) {
    _painter.drawLine(middle - arm, middle + arm);
    _painter.drawLine(middle + QPointF(arm.y(), -arm.x()), middle - QPointF(arm.y(), -arm.x()));
  };
  // Half the side of a square and the radius of a disc: 2.5 at thickness 1, 3.5 at thickness 3.
  const double dot = kDot + 0.5 * (attributes.thickness - 1);
  if (symbol == ZAXMarkerSymbol::Square) return _painter.fillRect(square(dot), InkOf(attributes));

  _painter.setPen(QPen(InkOf(attributes), attributes.thickness > 2 ? 2.2 : 1.4));
  if (symbol == ZAXMarkerSymbol::Cross) return cross({kMarker, kMarker});
  if (symbol == ZAXMarkerSymbol::Plus) return cross({kMarker + 1, 0});
  // Adds just the outer ring, of radius 7; the inner one comes from the shared ellipse below.
  if (symbol == ZAXMarkerSymbol::DoubleRing) _painter.drawEllipse(square(kMarker + 3));
  if (symbol == ZAXMarkerSymbol::Disc) _painter.setBrush(InkOf(attributes));
  _painter.drawEllipse(square(symbol == ZAXMarkerSymbol::Disc ? dot : kMarker));
  _painter.setBrush(Qt::NoBrush);
}

void Canvas::DrawText(const ZAXMathPoint& at, const std::string& text, ZAXTextAnchor anchor,
                      const ZAXGraphicAttributeSet& attributes) {
  const QString shown = ToQt(text);
  const QRectF box = BoxOfText(_project(at), shown, anchor);
  if (!box.intersects(_visible)) return;
  QColor backing = ToQt(Colors::kPaper);
  backing.setAlpha(225);
  _painter.fillRect(box, backing);
  _painter.setPen(InkOf(attributes));
  _painter.drawText(box, Qt::AlignCenter, shown);
}

QRectF Probe::GetBox() const {
  if (_box.IsEmpty()) return {};
  // Markers are added by their middle alone, so the 9 pixels must cover the outer ring's radius of
  // 7 and its pen.
  const ZAXMathBox2D box = _box.Inflated(kMarker + 5);
  return QRectF(QPointF(box.low.x, box.low.y), QPointF(box.high.x, box.high.y)) & _project.GetArea();
}

void Probe::Add(QPointF from, QPointF to) {
  _box.Add(ZAXMathPoint2D{from.x(), from.y()}).Add(ZAXMathPoint2D{to.x(), to.y()});
  const QPointF along = to - from;
  const double square = QPointF::dotProduct(along, along);
  // How far along the segment the point nearest the pixel lies, from 0 to 1. From (0, 0) to (10,
  // 0) with the pixel at (4, 3) it is 0.4, at a distance of 3. A segment without length counts as
  // a point.
  const double part = square > 0 ? std::clamp(QPointF::dotProduct(_pixel - from, along) / square, 0.0, 1.0) : 0;
  _distance = std::min(_distance, QLineF(from + along * part, _pixel).length());
}

void Probe::DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet&) {
  for (std::size_t i = 1; i < points.size(); ++i) Add(_project(points[i - 1]), _project(points[i]));
}

void Probe::DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol, const ZAXGraphicAttributeSet&) {
  Add(_project(at), _project(at));
}

void Probe::DrawText(const ZAXMathPoint& at, const std::string& text, ZAXTextAnchor anchor,
                     const ZAXGraphicAttributeSet&) {
  const QRectF box = BoxOfText(_project(at), ToQt(text), anchor);
  // Two opposite corners are enough for the bounding box, but the distance is then to the
  // diagonal. Hence a pixel inside the text is set to 0 separately.
  Add(box.topLeft(), box.bottomRight());
  if (box.contains(_pixel)) _distance = 0;
}
