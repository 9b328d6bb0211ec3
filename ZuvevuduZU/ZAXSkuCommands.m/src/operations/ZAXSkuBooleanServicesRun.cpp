// What follows an analysis: the operation itself, and the two ways to look at it first.
#include "ZAXSkuBooleanServices.h"
#include "foundation/ZAXSkuIndications.h"
#include "host/constraint.h"
#include "host/geometry/Toolbox.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

using Segments = std::vector<ZAXSku2DSegment>;
using Location = ZAXSku2DSegment::Location;

constexpr double kPolygonSag = 0.03;
constexpr std::size_t kFewestPolygonPieces = 3;

bool Coincide(ZAXMathPoint2D a, ZAXMathPoint2D b) { return Distance(a, b) <= ZAXZuvevuduZUTolerance::GetResolution(); }

bool EndsAt(const ZAXSku2DSegment& piece, ZAXMathPoint2D point) {
  return Coincide(piece.start, point) || Coincide(piece.end, point);
}

// Pieces of one curve that follow each other become one, across the seam of a closed curve too, so that no end point
// is made between them.
Segments Joined(const Segments& pieces) {
  const auto goesOn = [](const ZAXSku2DSegment& from, const ZAXSku2DSegment& to) {
    return from.curve == to.curve && Coincide(from.end, to.start);
  };
  Segments joined;
  for (const ZAXSku2DSegment& piece : pieces) {
    if (!joined.empty() && goesOn(joined.back(), piece)) {
      joined.back().end = piece.end;
    } else {
      joined.push_back(piece);
    }
  }
  if (joined.size() > 1 && goesOn(joined.back(), joined.front())) {
    joined.front().start = joined.back().start;
    joined.pop_back();
  }
  return joined;
}

// A driving length would stretch the trimmed curve out again, and a point held in its middle would pull it to where
// that point is: the length is only measured from now on, and the middle is let go, so that what is left stays where
// the operation put it.
void ConvertLengthToMeasure(const ZAXI2DCurve_var& curve) {
  if (curve.IsNull()) return;
  for (const auto& constraint : curve.As<ZAXIBloc>()->ListConstraints(ZAXCstMode::Constrained)) {
    if (constraint->GetCstType() == ZAXCstType::Length) constraint->SetMode(ZAXCstMode::Measured);
    if (constraint->GetCstType() == ZAXCstType::Midpoint) ZAXSkmRestrictedServices::Delete(constraint);
  }
}

// The pieces of a trimmed curve that follow go to whichever of its remains holds them now. Each remain is looked at
// once for all of them: a curve cut into many pieces has as many trims, each followed by those of its pieces that are
// left.
void UpdateContourByNewCurves(std::span<ZAXSku2DSegment> pieces, const ZAXI2DCurve_var& trimmed,
                              const ZAXList<ZAXI2DCurve_var>& remains) {
  const auto following =
      std::ranges::find_if(pieces, [&](const ZAXSku2DSegment& piece) { return piece.curve != trimmed; });
  const std::span<ZAXSku2DSegment> ofTrimmed(pieces.begin(), following);
  std::vector<ZAXMathPoint2D> middles;
  std::ranges::transform(ofTrimmed, std::back_inserter(middles), &ZAXSku2DSegment::middle);
  for (const auto& curve : remains) {
    const std::vector<bool> holds = ZAXSktGeometricToolbox::ArePointsOnCurve(curve, middles);
    for (std::size_t i = 0; i < ofTrimmed.size(); ++i) {
      if (holds[i]) ofTrimmed[i].curve = curve;
    }
  }
}

// The pieces by the cells of a grid that their ends lie in: two ends that coincide lie in the same or neighbouring
// cells, so that the piece that goes on from an end is found among a few rather than among all.
class EndsByCell {
 public:
  explicit EndsByCell(const Segments& pieces) : _count(pieces.size()) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (const ZAXMathPoint2D end : {pieces[i].start, pieces[i].end}) {
        const auto cell = CellOf(end);
        (cell ? _pieces[Key(cell->first, cell->second)] : _beyond).push_back(i);
      }
    }
  }

  // Calls `visit` with each piece that may end at `point`, some more than once.
  template <typename Visit>
  void ForEachNear(ZAXMathPoint2D point, Visit&& visit) const {
    const auto cell = CellOf(point);
    if (!cell) {
      for (std::size_t i = 0; i < _count; ++i) visit(i);
      return;
    }
    std::ranges::for_each(_beyond, visit);
    for (std::int64_t x = cell->first - 1; x <= cell->first + 1; ++x) {
      for (std::int64_t y = cell->second - 1; y <= cell->second + 1; ++y) {
        if (const auto found = _pieces.find(Key(x, y)); found != _pieces.end())
          std::ranges::for_each(found->second, visit);
      }
    }
  }

 private:
  // Beyond this, or without a place, an end has no cell: it is looked at for every point, and such a point at every
  // end.
  static constexpr double kFarthestCell = 1e15;

  static std::optional<std::pair<std::int64_t, std::int64_t>> CellOf(ZAXMathPoint2D point) {
    const double size = 2 * ZAXZuvevuduZUTolerance::GetResolution();
    const double x = std::floor(point.x / size);
    const double y = std::floor(point.y / size);
    if (!(std::abs(x) < kFarthestCell && std::abs(y) < kFarthestCell)) return std::nullopt;
    return std::pair{static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)};
  }
  // Cells that share a key only add pieces to look at.
  static std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(y);
  }

  std::size_t _count;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> _pieces;
  std::vector<std::size_t> _beyond;
};

// Each loop goes on with the first loose piece, in their order, that ends at one of its last piece's ends; the first
// starts with the first piece, the others with the last that is loose.
std::vector<Segments> SearchOrderedContours(const Segments& pieces) {
  if (pieces.size() <= kFewestPolygonPieces) return {pieces};
  const EndsByCell ends(pieces);
  std::set<std::size_t> loose;
  for (std::size_t i = 0; i < pieces.size(); ++i) loose.insert(loose.end(), i);
  std::vector<Segments> loops;
  while (!loose.empty()) {
    std::optional<std::size_t> next = loops.empty() ? *loose.begin() : *loose.rbegin();
    Segments& loop = loops.emplace_back();
    while (next) {
      const ZAXSku2DSegment& current = loop.emplace_back(pieces[*next]);
      loose.erase(*next);
      next.reset();
      const auto consider = [&](std::size_t i) {
        if ((!next || i < *next) && loose.contains(i) &&
            (EndsAt(pieces[i], current.start) || EndsAt(pieces[i], current.end))) {
          next = i;
        }
      };
      ends.ForEachNear(current.start, consider);
      ends.ForEachNear(current.end, consider);
    }
  }
  return loops;
}

std::vector<ZAXMathPoint2D> BoundaryPointsContour(const Segments& loop) {
  std::vector<ZAXMathPoint2D> points;
  ZAXMathPoint2D reached = EndsAt(loop[1], loop[0].start) ? loop[0].end : loop[0].start;
  for (const ZAXSku2DSegment& piece : loop) {
    auto along = piece.curve->Discretize(piece.range, kPolygonSag);
    if (!Coincide(piece.start, reached)) std::ranges::reverse(along);
    reached = along.back();
    points.insert(points.end(), along.begin(), along.end() - 1);
  }
  return points;
}

const char* LabelOf(Location location) {
  return location == Location::Inside ? "IN" : location == Location::Outside ? "OUT" : "?";
}

}  // namespace

std::optional<ZAXSku2DSegment::Location> ZAXSkuBooleanServices::KeptLocation(SKUBoolOperType operation,
                                                                             const Contour& contour) const {
  switch (operation) {
    case SKUBoolOperType::Add:
      return Location::Outside;
    case SKUBoolOperType::Remove:
      return IsSelected(contour) ? Location::Inside : Location::Outside;
    case SKUBoolOperType::Intersect:
      return Location::Inside;
  }
  return std::nullopt;
}

ZAXStatus ZAXSkuBooleanServices::Run(SKUBoolOperType operation) {
  for (const Contour& contour : _segmented) {
    if (contour.closed && Failed(OperateContour(operation, contour))) return E_FAIL;
  }
  return StatusOf(!_segmented.empty());
}

ZAXStatus ZAXSkuBooleanServices::OperateContour(SKUBoolOperType operation, const Contour& contour) const {
  const auto kept = KeptLocation(operation, contour);
  if (!kept) return S_OK;
  Segments going = contour.segments;
  std::erase_if(
      going, [&](const Segment& piece) { return piece.location == *kept || piece.location == Location::Undetermined; });
  going = Joined(going);

  for (auto piece = going.begin(); piece != going.end(); ++piece) {
    const auto remains = QOV_RemoveSegment(*piece, _constrain);
    if (!remains) return E_FAIL;
    if (remains->size() > 1) QOV_RerouteExtremityTangencyCst(piece->curve, remains->back(), nullptr);
    ConvertLengthToMeasure(piece->curve);
    UpdateContourByNewCurves({piece + 1, going.end()}, piece->curve, *remains);
  }
  return S_OK;
}

std::optional<ZAXSkuBooleanServices::Polygons> ZAXSkuBooleanServices::BoundariesPoints(
    SKUBoolOperType operation) const {
  Segments boundary;
  for (const Contour& contour : _segmented) {
    std::ranges::copy_if(contour.segments, std::back_inserter(boundary),
                         [&](const Segment& piece) { return piece.location == KeptLocation(operation, contour); });
  }
  Polygons polygons;
  for (const Segments& loop : SearchOrderedContours(boundary)) {
    if (loop.size() < kFewestPolygonPieces) return std::nullopt;
    const auto points = BoundaryPointsContour(loop);
    polygons.counts.push_back(static_cast<int>(points.size()));
    polygons.points.insert(polygons.points.end(), points.begin(), points.end());
  }
  return polygons;
}

void ZAXSkuBooleanServices::ShowDebugInfo() {
  for (const Contour& contour : _segmented) {
    for (const Segment& piece : contour.segments) {
      auto symbol = MakeManipulator<ZAXSkuBreakCmdManip>(nullptr);
      symbol->SetTexts(LabelOf(piece.location), "");
      symbol->SetPoints(piece.middle, ZAXMathO2D);
      _debugSymbols.push_back(std::move(symbol));
    }
  }
}
