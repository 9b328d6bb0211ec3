/*
 * Measures what was recorded, as a distance in pixels to a stroke or as a box in a plane.
 */
#include "standalone/visualization/Recording.h"

double Recording::Stroke::PixelsTo(ZAXMathPoint2D pixel, const ZAXViewpoint& viewpoint) const {
  double nearest = ZAXMathInfinite;
  // The first pass goes from the first point to itself, which gives a marker its distance. The
  // stroke must have a point.
  ZAXMathPoint2D from = viewpoint.PixelOf(points.front());
  for (const ZAXMathPoint& point : points) {
    const ZAXMathPoint2D to = viewpoint.PixelOf(point);
    const ZAXMathLine2D line(from, to);
    // Held within the segment: from (0, 0) to (10, 0), pixel (13, 4) is measured to (10, 0), which
    // is 5 away.
    const double along = std::clamp(line.ParameterOf(pixel), 0.0, Distance(from, to));
    nearest = std::min(nearest, Distance(pixel, line.EvalPoint(along)));
    from = to;
  }
  return nearest;
}

ZAXMathBox2D Recording::GetBox(const ZAXMathPlane& plane) const {
  ZAXMathBox2D box;
  for (const Stroke& stroke : strokes) {
    for (const ZAXMathPoint& point : stroke.points) box.Add(plane.Project(point));
  }
  for (const Label& label : labels) box.Add(plane.Project(label.at));
  return box;
}
