// Conic arcs, and the free forms that stand on other curves.
#include "standalone/geometry/FreeForms.h"

namespace geometry {
namespace {

bool IsAlikeShape(const Curve& a, const Curve& b, double reach);

class ConicForm final : public FreeForm {
 public:
  explicit ConicForm(const ConicArc& arc)
      : _middle(Midpoint(arc.start, arc.end)),
        _halfChord(arc.end - _middle),
        _lift((arc.shoulder - _middle) * (1 + arc.weight)),
        _weight(arc.weight) {}

  Interval Domain() const override { return {0, 1}; }
  std::vector<double> Breaks() const override { return {0, 0.5, 1}; }
  Jet Evaluate(double t) const override {
    // The quotient rule on (half chord (2t - 1) + lift b) / (1 + (weight - 1) b).
    const double b = 2 * t * (1 - t);
    const double b1 = 2 - 4 * t;
    const double b2 = -4;
    const double k = _weight - 1;
    const double divisor = 1 + k * b;
    const Vector value = (_halfChord * (2 * t - 1) + _lift * b) / divisor;
    const Vector pull = _lift - value * k;
    const Vector d1 = (_halfChord * 2 + pull * b1) / divisor;
    return {_middle + value, d1, (pull * b2 - d1 * (2 * k * b1)) / divisor};
  }

 private:
  Point _middle;
  Vector _halfChord;
  Vector _lift;
  double _weight;
};

class CompositeForm final : public FreeForm {
 public:
  explicit CompositeForm(const std::vector<Curve>& pieces) : _joints{0}, _breaks{0} {
    // A piece of a chain is laid out flat, so that chains cut from chains, and offsets of those, cost what their
    // pieces do however deep they are built on each other.
    std::vector<const CompositeForm*> chains;
    std::size_t most = 0;
    for (const Curve& piece : pieces) {
      const auto* chain = chains.emplace_back(dynamic_cast<const CompositeForm*>(piece.GetFreeForm()));
      // A stretch of a closed chain may start in one round and end in the next.
      most += chain ? chain->_pieces.size() + 1 : 1;
    }
    _pieces.reserve(most);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!chains[i] || !chains[i]->AppendWithin(pieces[i].Limits(), _pieces)) _pieces.push_back(pieces[i]);
    }
    _joints.reserve(_pieces.size() + 1);
    _breaks.reserve(2 * _pieces.size() + 1);
    for (const Curve& piece : _pieces) {
      const double span = piece.Limits().Span();
      // A line has no breaks but its limits.
      if (piece.As<Line>()) {
        _breaks.push_back(_joints.back() + span);
      } else {
        // Kept, since the pieces of an offset of an offset may each stand on the whole of the curve below.
        const std::vector<double> own = piece.Breaks();
        for (std::size_t k = 1; k < own.size(); ++k) _breaks.push_back(_joints.back() + (own[k] - own.front()));
      }
      _joints.push_back(_joints.back() + span);
    }
    _closed = _joints.back() > kResolution && Distance(_pieces.front().Start(), _pieces.back().End()) <= kResolution;
  }

  Interval Domain() const override { return {0, _joints.back()}; }
  bool IsPeriodic() const override { return _closed; }
  bool IsChain() const override { return true; }
  Jet Evaluate(double t) const override {
    const std::size_t i = PieceAt(t);
    return _pieces[i].Evaluate(t - _joints[i] + _pieces[i].Limits().first);
  }
  Vector Velocity(double t) const override {
    const std::size_t i = PieceAt(t);
    return _pieces[i].Velocity(t - _joints[i] + _pieces[i].Limits().first);
  }
  std::optional<Vector> ThirdDerivative(double t) const override {
    const std::size_t i = PieceAt(t);
    return _pieces[i].ThirdDerivativeAt(t - _joints[i] + _pieces[i].Limits().first);
  }
  std::vector<double> Breaks() const override { return _breaks; }
  std::vector<double> BreaksWithin(Interval window) const override {
    return {std::ranges::lower_bound(_breaks, window.first), std::ranges::upper_bound(_breaks, window.last)};
  }
  bool IsSame(const FreeForm& other) const override {
    const auto* chain = dynamic_cast<const CompositeForm*>(&other);
    return chain == this || (chain && std::ranges::equal(_pieces, chain->_pieces,
                                                         [](const Curve& a, const Curve& b) { return a.IsSame(b); }));
  }

  // The pieces of the stretch between the limits, each cut to its share of it; false where that stretch goes beyond
  // the chain's ends, or round a closed one more than once.
  bool AppendWithin(Interval limits, std::vector<Curve>& pieces) const {
    const double period = _joints.back();
    double shift = 0;
    if (_closed) {
      shift = period * std::floor(limits.first / period);
    } else if (limits.first < 0 || limits.last > period) {
      return false;
    }
    if (period <= 0 || limits.last - limits.first > period) return false;
    const std::size_t start = pieces.size();
    for (; shift < limits.last; shift += period) {
      for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const double low = _joints[i] + shift, high = _joints[i + 1] + shift;
        const double from = std::max(limits.first, low), to = std::min(limits.last, high);
        if (to <= from) continue;
        const Curve& piece = _pieces[i];
        if (from <= low && to >= high) {
          pieces.push_back(piece);
          continue;
        }
        const double first = piece.Limits().first;
        const Curve part = piece.Trimmed(first + (from - low), to < high ? first + (to - low) : piece.Limits().last);
        // A closed piece would take a sliver for a whole turn.
        if (part.Limits().Span() <= 2 * (to - from) + kTouch) pieces.push_back(part);
      }
    }
    return pieces.size() > start;
  }

  // The chain of its pieces' parallels, which is its own parallel; none where a piece has none at that distance, or
  // where they would not close as it does. The pieces of an offset of an offset may each stand on the whole of the
  // chain below, so the last few are kept.
  std::shared_ptr<const FreeForm> ParallelAt(double distance) const {
    constexpr std::size_t kKept = 4;
    const auto known =
        std::ranges::find_if(_parallels, [&](const auto& one) { return IsSameBits(one.first, distance); });
    if (known != _parallels.end()) return known->second;
    std::vector<Curve> pieces;
    for (const Curve& piece : _pieces) {
      auto parallel = piece.Offset(distance);
      if (!parallel) break;
      pieces.push_back(*std::move(parallel));
    }
    std::shared_ptr<const CompositeForm> chain;
    if (pieces.size() == _pieces.size()) chain = std::make_shared<const CompositeForm>(std::move(pieces));
    if (chain && chain->IsPeriodic() != IsPeriodic()) chain = nullptr;
    if (_parallels.size() == kKept) _parallels.erase(_parallels.begin());
    _parallels.emplace_back(distance, chain);
    return chain;
  }

 private:
  std::size_t PieceAt(double t) const {
    return std::upper_bound(_joints.begin() + 1, _joints.end() - 1, t) - _joints.begin() - 1;
  }

  std::vector<Curve> _pieces;
  std::vector<double> _joints;
  std::vector<double> _breaks;
  bool _closed = false;
  mutable std::vector<std::pair<double, std::shared_ptr<const CompositeForm>>> _parallels;
};

class Parallel final : public FreeForm {
 public:
  Parallel(Curve base, double distance) : _base(std::move(base)), _distance(distance) {
    // Each layer would double the cost of an evaluation.
    if (const auto* inner = dynamic_cast<const Parallel*>(_base.GetFreeForm())) {
      _distance += inner->_distance;
      _base = Curve(inner->_base);
    }
    // Every chain that holds this as a piece asks for them.
    _breaks = _base.Breaks();
  }

  Interval Domain() const override { return _base.Limits(); }
  bool IsPeriodic() const override { return _base.IsPeriodic(); }
  bool IsEndless() const override { return !_base.IsBounded(); }
  bool IsChain() const override { return _base.GetFreeForm() && _base.GetFreeForm()->IsChain(); }
  std::vector<double> Breaks() const override { return _breaks; }
  Jet Evaluate(double t) const override {
    const Jet jet = _base.Evaluate(t);
    const double curvature = jet.Curvature();
    const double stretch = 1 - _distance * curvature;
    return {jet.point + jet.Normal() * _distance, jet.d1 * stretch,
            jet.d2 * stretch - jet.d1 * (_distance * CurvatureSlope(jet, t))};
  }
  // Without the slope of the curvature, which takes the base's third derivative.
  Vector Velocity(double t) const override {
    const Jet jet = _base.Evaluate(t);
    const double stretch = 1 - _distance * jet.Curvature();
    return jet.d1 * stretch;
  }
  const Curve& Base() const { return _base; }
  double Distance() const { return _distance; }
  bool IsSame(const FreeForm& other) const override {
    const auto* parallel = dynamic_cast<const Parallel*>(&other);
    return parallel && IsSameBits(_distance, parallel->_distance) && _base.IsSame(parallel->_base);
  }

  // The image of a parallel is the parallel of the image of its base, where that image keeps the parameters. Copies
  // of offsets of copies then stay one parallel deep, where each parallel over the image of another would double the
  // cost of an evaluation. None where the base's image would take other parameters.
  std::shared_ptr<const FreeForm> Image(const ZAXMathTransformation2D& map, bool reversed) const {
    if (!_base.GetFreeForm() && !_base.As<Ellipse>() && !_base.As<Hyperbola>()) return nullptr;
    Curve image = reversed ? _base.Reversed() : _base;
    if (map != ZAXMathTransformation2D{}) image = image.Transformed(map);
    // The left of a mirrored or reversed curve is the right of the curve it comes from.
    const double side = (map.IsMirroring() ? -1 : 1) * (reversed ? -1 : 1);
    return std::make_shared<Parallel>(std::move(image), _distance * map.Scale() * side);
  }

 private:
  // Of the base's curvature by its parameter. A base that cannot tell its third derivative gives a difference instead,
  // whose error is along the tangent, so the curvature of the parallel is exact anyway.
  double CurvatureSlope(const Jet& jet, double t) const {
    if (const auto third = _base.ThirdDerivativeAt(t)) {
      const double square = jet.d1.SquareNorm();
      if (square == 0) return 0;
      const double speed = std::sqrt(square);
      return (Cross(jet.d1, *third) - 3 * Cross(jet.d1, jet.d2) * Dot(jet.d1, jet.d2) / square) / (square * speed);
    }
    const double step = 1e-7 * (1 + std::abs(t)) * (t < _base.Limits().Middle() ? 1 : -1);
    return (_base.Evaluate(t + step).Curvature() - jet.Curvature()) / step;
  }

  Curve _base;
  double _distance;
  std::vector<double> _breaks;
};

class Mapped final : public FreeForm {
 public:
  Mapped(std::shared_ptr<const FreeForm> base, const ZAXMathTransformation2D& map, bool reversed)
      : _base(std::move(base)), _map(map), _reversed(reversed) {
    // Mapping again and again must not pile up layers.
    if (const auto inner = std::dynamic_pointer_cast<const Mapped>(_base)) {
      _base = inner->_base;
      _map = map * inner->_map;
      _reversed = reversed != inner->_reversed;
      // A translation leaves every derivative as it was, to the last bit, so copies of copies share what follows.
      const auto isSame = [](Vector a, Vector b) { return IsSameBits(a.x, b.x) && IsSameBits(a.y, b.y); };
      if (_reversed == inner->_reversed && isSame(_map.first, inner->_map.first) &&
          isSame(_map.second, inner->_map.second)) {
        _extremes = inner->OwnExtremes();
      }
    }
  }

  Interval Domain() const override {
    const Interval domain = _base->Domain();
    return _reversed ? Interval{-domain.last, -domain.first} : domain;
  }
  bool IsPeriodic() const override { return _base->IsPeriodic(); }
  bool IsEndless() const override { return _base->IsEndless(); }
  bool IsChain() const override { return _base->IsChain(); }
  std::vector<double> Breaks() const override { return Reversed(_base->Breaks()); }
  std::vector<double> BreaksWithin(Interval window) const override {
    return Reversed(_base->BreaksWithin(_reversed ? Interval{-window.last, -window.first} : window));
  }
  Jet Evaluate(double t) const override {
    const Jet jet = _base->Evaluate(BaseParameter(t));
    return {_map * jet.point, _map * (_reversed ? -jet.d1 : jet.d1), _map * jet.d2};
  }
  Vector Velocity(double t) const override {
    const Vector velocity = _base->Velocity(BaseParameter(t));
    return _map * (_reversed ? -velocity : velocity);
  }
  std::optional<Vector> ThirdDerivative(double t) const override {
    const auto third = _base->ThirdDerivative(BaseParameter(t));
    if (!third) return std::nullopt;
    return _map * (_reversed ? -*third : *third);
  }
  Extremes* SharedExtremes() const override { return OwnExtremes().get(); }

 private:
  const std::shared_ptr<Extremes>& OwnExtremes() const {
    if (!_extremes) _extremes = std::make_shared<Extremes>();
    return _extremes;
  }

  // The base's parameters as its own.
  std::vector<double> Reversed(std::vector<double> breaks) const {
    if (!_reversed) return breaks;
    std::ranges::reverse(breaks);
    for (double& t : breaks) t = -t;
    return breaks;
  }

  // A corner belongs to the span that follows it, which is the one before it on a reversed base.
  double BaseParameter(double t) const {
    return _reversed ? _base->Domain().Clamp(std::nextafter(-t, -ZAXMathInfinite)) : t;
  }

  std::shared_ptr<const FreeForm> _base;
  ZAXMathTransformation2D _map;
  bool _reversed;
  mutable std::shared_ptr<Extremes> _extremes;  // made when first asked for
};

// Numbers that differ by less than this share of their size differ by rounding alone.
constexpr double kRounding = 1e-12;

bool IsNear(double a, double b, double size) { return std::abs(a - b) <= kRounding * std::max(1.0, size); }

bool IsNear(Vector a, Vector b, double size) { return IsNear(a.x, b.x, size) && IsNear(a.y, b.y, size); }

double SizeOf(Point p) { return std::max(std::abs(p.x), std::abs(p.y)); }

// Of the supports alone; `reach` is the size of the parameters that their limits were worked out from.
bool IsAlikeShape(const Curve& a, const Curve& b, double reach) {
  if (a.GetShape().index() != b.GetShape().index()) return false;
  if (const auto* line = a.As<Line>()) {
    const Line& other = *b.As<Line>();
    return IsNear(line->origin - ZAXMathO2D, other.origin - ZAXMathO2D, SizeOf(line->origin)) &&
           IsNear(line->direction, other.direction, 1);
  }
  if (const auto* circle = a.As<Circle>()) {
    const Circle& other = *b.As<Circle>();
    const double size = SizeOf(circle->center) + circle->radius;
    return circle->sense == other.sense && IsNear(circle->center - ZAXMathO2D, other.center - ZAXMathO2D, size) &&
           IsNear(circle->radius, other.radius, size);
  }
  const auto* parallel = dynamic_cast<const Parallel*>(a.GetFreeForm());
  const auto* otherParallel = dynamic_cast<const Parallel*>(b.GetFreeForm());
  if (parallel && otherParallel) {
    return IsNear(parallel->Distance(), otherParallel->Distance(), std::abs(parallel->Distance())) &&
           IsAlike(parallel->Base(), otherParallel->Base(), reach);
  }
  return Curve(a.GetShape()).IsSame(Curve(b.GetShape()));
}

}  // namespace

bool IsAlike(const Curve& a, const Curve& b, double reach) {
  if (a.IsSame(b)) return true;
  const auto [first, last] = a.Limits();
  reach = std::max({reach, std::abs(first), std::abs(last)});
  // A chain cut anew from a chain that was laid out anew is the same where its pieces are, whatever its own parameters.
  const auto* chain = dynamic_cast<const CompositeForm*>(a.GetFreeForm());
  const auto* other = dynamic_cast<const CompositeForm*>(b.GetFreeForm());
  if (chain && other) {
    const auto isNear = [](Point p, Point q) { return IsNear(p - ZAXMathO2D, q - ZAXMathO2D, SizeOf(p)); };
    // Most cuts that differ at all differ at their ends.
    if (!isNear(a.Start(), b.Start()) || !isNear(a.End(), b.End())) return false;
    std::vector<Curve> pieces, otherPieces;
    if (!chain->AppendWithin(a.Limits(), pieces) || !other->AppendWithin(b.Limits(), otherPieces) ||
        pieces.size() != otherPieces.size()) {
      return false;
    }
    reach = std::max({reach, chain->Domain().Span(), other->Domain().Span()});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!IsAlike(pieces[i], otherPieces[i], reach)) return false;
    }
    return true;
  }
  return IsNear(first, b.Limits().first, reach) && IsNear(last, b.Limits().last, reach) && IsAlikeShape(a, b, reach);
}

Curve Conic(const ConicArc& arc) { return Curve(std::make_shared<ConicForm>(arc)); }

Curve Polyline(std::span<const Point> points) {
  std::vector<Curve> sides;
  for (std::size_t i = 1; i < points.size(); ++i) sides.push_back(Curve::Segment(points[i - 1], points[i]));
  return Composite(std::move(sides));
}

Curve Composite(std::vector<Curve> pieces) {
  if (pieces.empty()) return Curve::Segment({}, {});
  return Curve(std::make_shared<CompositeForm>(std::move(pieces)));
}

// A parallel may evaluate its base twice, so parallels of chains of parallels would cost twice as much
// at each level; a chain of parallels costs what its pieces do.
std::shared_ptr<const FreeForm> OffsetForm(Curve support, double distance) {
  if (const auto* chain = dynamic_cast<const CompositeForm*>(support.GetFreeForm())) {
    if (auto parallel = chain->ParallelAt(distance)) return parallel;
  }
  return std::make_shared<Parallel>(std::move(support), distance);
}

std::shared_ptr<const FreeForm> MappedForm(std::shared_ptr<const FreeForm> form, const ZAXMathTransformation2D& map,
                                           bool reversed) {
  if (const auto* parallel = dynamic_cast<const Parallel*>(form.get())) {
    if (auto image = parallel->Image(map, reversed)) return image;
  }
  return std::make_shared<Mapped>(std::move(form), map, reversed);
}

}  // namespace geometry
