// Sizes come before positions, edges before holes, and the points where curves merely touch come last.
#include "standalone/inference/Ruler.h"

namespace inference {
namespace {

// std::remainder measures from the nearest multiple, on either side. For 0.2999999 and a step of
// 0.1 it gives about -0.0000001, where std::fmod would give almost a whole step.
bool IsMultiple(double value, double step) { return std::abs(std::remainder(value, step)) < geometry::kTouch; }
// A value that someone has meant, rather than one that has come about.
bool IsRound(double length) { return IsMultiple(length, 0.1); }

// The list is taken by value, so the erasing leaves the caller's list as it was.
Geometries Where(Geometries elements, const std::predicate<Geometry> auto& holds) {
  std::erase_if(elements, std::not_fn(holds));
  return elements;
}

Geometries CurvesEndingAt(const Geometry& point) {
  return point->Owner().GetCurvesAt(point.As<ZAXI2DPoint>(), ZAXIncidence::Ending).OfType<model::Element>();
}

// A hole, a boss or the end of a slot is placed by its centre; a fillet by the edges that it joins.
bool IsPlacedByCenter(const Geometry& curve) {
  if (!curve->IsCurve() || !CurveOf(curve).CenterPoint()) return false;
  const auto touched = constraint::PartnersOf(curve, {Cst::Tangent});
  // A slot end spans a half turn and passes here, although it touches two sides. A fillet of a
  // quarter turn between two edges spans about 1.57 and goes on to the next test, where it fails
  // unless another curve touches the same two edges.
  if (touched.size() < 2 || CurveOf(curve).Shape().Limits().Span() > ZAXPI - ZAXMathAngularEpsilon) return true;
  // The small end of a lever goes with its large end.
  return std::ranges::any_of(constraint::PartnersOf(touched[0], {Cst::Tangent}), [&](const Geometry& other) {
    return other != curve && constraint::PartnersOf(touched[1], {Cst::Tangent}).Contains(other);
  });
}

// Smoothness is read from the Tangent constraints and not from the shapes, so those must exist
// beforehand. A point where no curve ends is no corner.
bool IsCorner(const Geometry& point) {
  const ZAXList<Geometry> curves = CurvesEndingAt(point);
  return !curves.empty() && std::ranges::none_of(constraint::PartnersOf(curves[0], {Cst::Tangent}),
                                                 [&](const Geometry& other) { return curves.Contains(other); });
}

// Where a line runs into a fillet, its end is a point of tangency, so the line gets no length of
// its own.
bool RunsBetweenCorners(const Geometry& line) {
  const auto ends = constraint::OwnPointsOn(line);
  return ends.size() == 2 && IsCorner(ends[0]) && IsCorner(ends[1]);
}

// The chosen elements, in groups that hang together by their points.
std::vector<Geometries> FiguresOf(const Subject& subject) {
  std::vector<Geometries> figures;
  PointerSet seen;
  for (const Geometry& seed : subject.chosen) {
    if (!seen.Insert(seed.Get())) continue;
    Geometries& figure = figures.emplace_back(Geometries{seed});
    // The figure grows while it is walked, hence the index: push_back may move the elements. A
    // side of a rectangle brings in its end points, these bring in the adjoining sides, and so on
    // until nothing new turns up.
    for (std::size_t i = 0; i < figure.size(); ++i) {
      auto joined = figure[i]->GetPoints().OfType<model::Element>();
      joined.Append(figure[i]->GetDependants().OfType<model::Element>());
      if (!figure[i]->IsCurve())
        joined.Append(OfKind(constraint::PartnersOf(figure[i], {Cst::Coincident}), Kind::Point));
      for (const Geometry& other : joined) {
        // IsChosen comes first, so that elements outside the choice neither join a figure nor link
        // two of them.
        if (subject.IsChosen(other) && seen.Insert(other.Get())) figure.push_back(other);
      }
    }
  }
  return figures;
}

// An unlimited line counts by one point.
ZAXMathBox2D BoxAround(const Geometries& elements) {
  ZAXMathBox2D box;
  for (const Geometry& element : elements) {
    KindOf(element) == Kind::Line ? box.Add(LineOf(element).origin) : box.Add(element->Box());
  }
  return box.Inflated(1);
}

// Each step proposes dimensions and leaves it to Subject to accept them, so the order of the steps
// in Run is the order of preference. The rulers carry the positions from step to step, which is
// why one object serves the whole run.
class Dimensioning {
 public:
  Dimensioning(Subject& subject, ZAXAutoConstraintMode mode);
  void Run();

 private:
  void AddSize(const Geometry& curve);
  void Locate(const Geometries& elements);
  void AddWidths(const Geometries& figure);
  void AddLengthsAndAngles(bool onlyRound);
  void AddAngle(const Geometry& element, const Geometry& from, bool onlyRound);
  bool IsSlanted(const Geometry& line) const;

  Subject& _subject;
  const bool _isStacked;
  const std::vector<Geometries> _figures;
  const Geometries _lines;
  // Those of slanted references, then those of the two axes.
  std::deque<Ruler> _rulers;
};

Dimensioning::Dimensioning(Subject& subject, ZAXAutoConstraintMode mode)
    : _subject(subject),
      _isStacked(mode == ZAXAutoConstraintMode::Stacked),
      _figures(FiguresOf(subject)),
      _lines(OfKind(subject.chosen, Kind::Line)) {
  for (const Geometry& line : OfKind(subject.references, Kind::Line)) {
    const bool isUpright = AreParallel(line, subject.horizontal) || AreParallel(line, subject.vertical);
    // IsSlanted asks the rulers made so far, so a reference that suits an earlier ruler gets none
    // of its own. The axis directions need their own test, as the rulers of the axes are added
    // only afterwards.
    if (!isUpright && IsSlanted(line)) _rulers.emplace_back(subject, line);
  }
  for (const Geometry& axis : {subject.vertical, subject.horizontal}) _rulers.emplace_back(subject, axis);
}

void Dimensioning::Run() {
  const Geometries points = OfKind(_subject.chosen, Kind::Point);
  // The sides of a slot touch its round ends and follow from them, so they are left out of the
  // edges.
  const Geometries edges = Where(_lines, [](const Geometry& line) {
    return std::ranges::none_of(constraint::PartnersOf(line, {Cst::Tangent}), IsPlacedByCenter);
  });
  Geometries centers = Where(points, [](const Geometry& point) { return !point.As<model::Point>()->HasCurves(); });
  // IsPlacedByCenter has made sure that the curve has a centre point.
  for (const Geometry& curve : Where(_subject.chosen, IsPlacedByCenter))
    centers.push_back(CurveOf(curve).CenterPoint());
  // Corners go by their coordinates where those are asked for, or look meant.
  const Geometries corners = Where(points, [&](const Geometry& point) {
    // Without references both coordinates must be round: (12.5, 3.3) qualifies, while (12.5, 3.35)
    // lies half a step off and waits for the later pass over corners.
    const auto [x, y] = PositionOf(point);
    return IsCorner(point) && (!_subject.references.empty() || (IsRound(x) && IsRound(y)));
  });

  for (const Geometry& element : _subject.chosen) AddSize(element);
  Locate(edges);
  Locate(centers);
  for (const Geometries& figure : _figures) AddWidths(figure);
  // Round lengths and angles go ahead of the corners' coordinates; the second call, with false,
  // offers the others after them. Stacked mode leaves out this first pass, so there coordinates
  // take precedence.
  if (!_isStacked) AddLengthsAndAngles(true);
  Locate(corners);
  AddLengthsAndAngles(false);
  for (const Geometry& ellipse : OfKind(_subject.chosen, Kind::Ellipse)) AddAngle(ellipse, _subject.horizontal, false);
  // These two lists widen step by step, from the corners to every chosen point, so that points of
  // tangency are reached last.
  Locate(Where(points, IsCorner));
  Locate(points);

  for (const Geometries& elements : {edges, centers, corners, points}) {
    for (Ruler& ruler : _rulers) ruler.Anchor(elements);
  }
  // An unlimited line has no point to be placed by.
  for (const Geometry& line : _lines) {
    // Coincidence is tried first, as a line through the origin has no distance to show.
    if (line->GetPoints().empty() && !_subject.Propose(Cst::Coincident, {_subject.origin, line}))
      _subject.Propose(Cst::Distance, {_subject.origin, line});
  }
  // Labels wait until the last dimension has been proposed.
  for (Ruler& ruler : _rulers) ruler.PlaceLabels(BoxAround(_subject.chosen));
}

void Dimensioning::AddSize(const Geometry& curve) {
  switch (curve->GetKind()) {
    case model::Kind::Circle:
      // Propose may return null, so the result is tested before it is used. A full circle shows
      // its diameter, an arc its radius.
      if (const auto radius = _subject.Propose(Cst::Radius, {curve}); radius && CurveOf(curve).IsClosed())
        radius->SetDimensionAttribute(ZAXCstDimension::Diameter);
      break;
    case model::Kind::Ellipse:
      _subject.Propose(Cst::MajorRadius, {curve});
      _subject.Propose(Cst::MinorRadius, {curve});
      break;
    // No dimension bears on these.
    case model::Kind::Parabola:
    case model::Kind::Hyperbola:
    case model::Kind::Polyline:
    case model::Kind::Composite:
      _subject.Propose(Cst::Fix, {curve});
      break;
    default:
      break;
  }
}

// A chain gives each figure its own size before it runs from one figure to the next.
void Dimensioning::Locate(const Geometries& elements) {
  PointerSet wanted;
  for (const Geometry& element : elements) wanted.Insert(element.Get());
  for (Ruler& ruler : _rulers) {
    if (_isStacked) {
      ruler.Stack(elements);
      continue;
    }
    for (const Geometries& figure : _figures) {
      // The elements are narrowed to one figure at a time. With rectangles over 0 to 10 and 20 to
      // 30, Link gets the edges of the first, then those of the second, and Chain gets all of
      // them. Link must cope with an empty list, as a figure may hold none of the elements.
      ruler.Link(Where(figure, [&](const Geometry& element) { return wanted.Contains(element.Get()); }));
    }
    ruler.Chain(elements);
  }
}

// Between slanted lines that are parallel.
void Dimensioning::AddWidths(const Geometries& figure) {
  std::vector<std::pair<ZAXMathLine2D, Geometry>> earlier;
  for (const Geometry& line : OfKind(figure, Kind::Line)) {
    if (line->GetKind() != model::Kind::Line || !IsSlanted(line)) continue;
    const ZAXMathLine2D support = LineOf(line);
    // The search runs backwards, so a line pairs with the latest parallel one before it; lines on
    // the same support are passed over, having no width between them. In a hexagon whose sides are
    // all slanted, sides 4, 5 and 6 find sides 1, 2 and 3, which makes three widths.
    const auto opposite = std::find_if(earlier.rbegin(), earlier.rend(), [&](const auto& other) {
      return other.first.direction.IsParallel(support.direction) &&
             other.first.DistanceTo(support.origin) >= geometry::kResolution;
    });
    if (opposite != earlier.rend()) _subject.Propose(Cst::Distance, {line, opposite->second});
    earlier.emplace_back(support, line);
  }
}

// The angle of a line is taken from a line that it meets, or else from the horizontal.
void Dimensioning::AddLengthsAndAngles(bool onlyRound) {
  for (const Geometry& line : Where(_lines, RunsBetweenCorners)) {
    if (!onlyRound || IsRound(CurveOf(line).Shape().Limits().Span())) _subject.Propose(Cst::Length, {line});
  }
  const Geometries slanted = Where(_lines, [&](const Geometry& line) { return IsSlanted(line); });
  for (const Geometry& line : slanted) {
    for (const Geometry& end : constraint::OwnPointsOn(line)) {
      for (const Geometry& other : OfKind(CurvesEndingAt(end), Kind::Line)) {
        if (_subject.IsChosen(other) && !AreParallel(line, other)) AddAngle(line, other, onlyRound);
      }
    }
  }
  // This is a separate loop so that the angles between neighbours have all been offered before the
  // first one to the horizontal.
  for (const Geometry& line : slanted) AddAngle(line, _subject.horizontal, onlyRound);
}

void Dimensioning::AddAngle(const Geometry& element, const Geometry& from, bool onlyRound) {
  // With onlyRound, 37.5 degrees passes and 37.75 does not. The flag is tested first, so an
  // ellipse, for which Run passes false, never reaches LineOf.
  if (onlyRound && !IsMultiple(LineOf(from).direction.AngleTo(LineOf(element).direction) * ZAXRadianToDegree, 0.5))
    return;
  _subject.Propose(Cst::Angle, {from, element});
}

// The answer depends on the rulers present, so it is final only once the constructor is done.
bool Dimensioning::IsSlanted(const Geometry& line) const {
  return std::ranges::none_of(_rulers, [&](const Ruler& ruler) { return ruler.Suits(line); });
}

}  // namespace

void AddDimensions(Subject& subject, ZAXAutoConstraintMode mode) { Dimensioning(subject, mode).Run(); }

}  // namespace inference
