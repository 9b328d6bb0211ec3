/*
 * Implements curves whose support is computed from other elements, with a kept shape to fall back
 * on when nothing can be computed. BuildSupport asks the derived class for a computed curve first
 * and otherwise stretches the kept one between its own ends. Composites and polylines have only
 * the kept shape, while an offset computes its support from a base curve, going straight to the
 * first base where a run of offsets allows it. Changes of inputs pass through SetOwnInputs, which
 * refuses cycles and refreshes the kept shape before the old inputs go.
 */
#include "standalone/sketch/Derived.h"

#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

const ZAXMetaClass& kCompositeType = ElementType("2DConcatenatedCurve");
const ZAXMetaClass& kPolylineType = ElementType("2DPolyline");
const ZAXMetaClass& kOffsetType = ElementType("2DOffsetCurve");

// The shape turned, scaled and moved so that it runs between the two positions.
geometry::Curve Stretched(const geometry::Curve& shape, geometry::Point start, geometry::Point end) {
  // Ends that already fit return the shape untouched, so that no rounding creeps in.
  if (Distance(shape.Start(), start) + Distance(shape.End(), end) <= geometry::kTouch) return shape;
  const geometry::Vector chord = shape.End() - shape.Start();
  const geometry::Vector target = end - start;
  // A chord of almost no length, as a closed shape has, gives no direction or scale to work with,
  // and the next line would divide by nearly zero.
  if (std::min(chord.Norm(), target.Norm()) <= geometry::kResolution) return shape;
  // The turn and the scale in one vector. A chord of (2, 0) and a target of (0, 4) have dot 0 and
  // cross 8; over the square norm 4 that is (0, 2), a quarter turn at double size.
  const geometry::Vector h = geometry::Vector{Dot(chord, target), Cross(chord, target)} / chord.SquareNorm();
  return shape.Transformed(ZAXMathTransformation2D::Translation(start - shape.Start()) *
                           ZAXMathTransformation2D::Keeping(shape.Start(), h, Perpendicular(h)));
}

}  // namespace

// The parameter's first value comes from _read, which works because _read is declared, and so
// initialised, ahead of _parameter. The callback captures this, so a literal must stay where it
// was constructed.
Literal::Literal(Feature& owner, ZAXVqeType type, ZAXString name, std::function<double()> read,
                 std::function<void(double)> write)
    : _read(std::move(read)), _parameter(owner, type, std::move(name), _read(), {[this, write] {
                                           write(_parameter->GetStoredValue());
                                           // Read back whether or not the write took effect: after
                                           // a refusal _read still gives the former number, which
                                           // replaces the refused one.
                                           _parameter->SetStoredValueQuietly(_read());
                                         }}) {}

DerivedCurve::DerivedCurve(Sketch& sketch, Kind kind, const ZAXMetaClass& type, std::string_view stem,
                           const geometry::Curve& shape, Features inputs)
    : Curve(sketch, kind, type, stem, std::move(inputs)), _kept(std::make_shared<const geometry::Curve>(shape)) {}

geometry::Curve DerivedCurve::BuildSupport(const Values& values) const {
  if (auto computed = Compute(values)) return *std::move(computed);
  return KeptSupport(values);
}

geometry::Curve DerivedCurve::KeptSupport(const Values& values) const {
  const Point* start = NaturalEnd(Side::Start);
  const Point* end = NaturalEnd(Side::End);
  // With either end missing there is nothing to stretch between, and the kept shape is used where
  // it lies.
  return start && end ? Stretched(**_kept, values.PositionOf(*start), values.PositionOf(*end)) : **_kept;
}

// A kept shape is never altered in place but replaced by a new one, so a holder of the former
// pointer still sees the former shape.
void DerivedCurve::Keep(const geometry::Curve& shape) { Assign(_kept, std::make_shared<const geometry::Curve>(shape)); }

void DerivedCurve::TransformOwn(const ZAXMathTransformation2D& similarity) { Keep((*_kept)->Transformed(similarity)); }

bool DerivedCurve::SetOwnInputs(const Features& own) {
  // An input that depends on this curve would make its shape depend on itself. Empty slots are
  // allowed.
  if (!CanChange() || std::ranges::any_of(own, [&](const auto& input) { return input && input->DependsOn(*this); })) {
    return false;
  }
  Features inputs = Inputs();
  // Cuts the list back to the operator and the limits, which stay as they are.
  inputs.resize(kFirstOwnSlot);
  inputs.insert(inputs.end(), own.begin(), own.end());
  if (inputs == Inputs()) return true;
  // Must come before SetInputs: the shape to keep is computed from the inputs that are about to be
  // replaced.
  KeepShape();
  SetInputs(std::move(inputs));
  return true;
}

bool DerivedCurve::CutLoose() {
  // A copy of the handles, since the points can be dropped only after the curve has let go of
  // them.
  const Features former = Inputs();
  if (!SetOwnInputs({NaturalEnd(Side::Start), NaturalEnd(Side::End)})) return false;
  DropUnusedPoints(former);
  return true;
}

CompositeCurve::CompositeCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs)
    : DerivedCurve(sketch, Kind::Composite, kCompositeType, "Curve", shape, std::move(inputs)) {}

Handle<Element> CompositeCurve::Copy(Features inputs) const {
  // Passes on the whole support rather than the cut shape, because the limits come with the inputs
  // and cut it again.
  return Owner().Add<CompositeCurve>(BuildSupport(Values()), std::move(inputs));
}

Polyline::Polyline(Sketch& sketch, const geometry::Curve& shape, Features inputs)
    : DerivedCurve(sketch, Kind::Polyline, kPolylineType, "Polyline", shape, std::move(inputs)) {}

std::vector<ZAXMathPoint2D> Polyline::GetVertices() const {
  std::vector<ZAXMathPoint2D> vertices;
  for (const double parameter : Shape().Breaks()) vertices.push_back(Shape().PointAt(parameter));
  // The last break of a closed polyline repeats the first: a triangle has four breaks but three
  // vertices.
  if (IsClosed()) vertices.pop_back();
  return vertices;
}

Handle<Element> Polyline::Copy(Features inputs) const {
  return Owner().Add<Polyline>(BuildSupport(Values()), std::move(inputs));
}

// The literal reads the offset while it is being constructed, so _offset has to stay declared
// before _literal.
OffsetCurve::OffsetCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs, double offset)
    : DerivedCurve(sketch, Kind::Offset, kOffsetType, "OffsetCurve", shape, std::move(inputs)),
      _offset(offset),
      _literal(
          *this, ZAXVqeType::Length, "Offset", [this] { return *_offset; },
          [this](double value) { SetOffsetValue(value); }) {}

// Walks down through offsets of offsets and adds up their distances: 2 on top of 3 becomes 5 from
// the inner base. It stops where the sum would not give the same curve: at an inner offset without
// a base, to the other side or of zero, with other corners, or cut short by its limits. Offsets of
// 2 and -3 have a negative product and stay separate.
OffsetCurve::Source OffsetCurve::SourceOf() const {
  Source source{Base(), *_offset};
  while (source.base && source.base->GetKind() == Kind::Offset) {
    const auto& inner = static_cast<const OffsetCurve&>(*source.base);
    if (!inner.Base() || *inner._offset * source.offset <= 0 || *inner._corners != *_corners || !inner.IsUncut()) break;
    source = {inner.Base(), source.offset + *inner._offset};
  }
  return source;
}

std::optional<geometry::Curve> OffsetCurve::Compute(const Values& values) const {
  return ComputeFrom(SourceOf(), values);
}

std::optional<geometry::Curve> OffsetCurve::ComputeFrom(const Source& source, const Values& values) const {
  const auto [base, offset] = source;
  if (!base) return std::nullopt;
  const geometry::Curve shape = values.ShapeOf(*base);
  // With near values at hand the cheaper way is tried first; if it gives none, the offset is
  // computed in full.
  if (const Values* near = values.Near()) {
    if (auto like = OffsetLike(shape, offset, near->ShapeOf(*base))) return like;
  }
  return OffsetOf(shape, offset);
}

std::vector<Feature*> OffsetCurve::ShapeInputs() const {
  std::vector<Feature*> inputs = Curve::ShapeInputs();
  // Has to name the same base that Compute reads, or the solver would watch the variables of a
  // curve that the support skips.
  if (Curve* base = SourceOf().base; base && base != Base()) std::ranges::replace(inputs, Base(), base);
  return inputs;
}

std::optional<geometry::Curve> OffsetCurve::OffsetOf(const geometry::Curve& base, double offset) const {
  return Laid(base, offset).result;
}

// Looks up the offset among the last eight, most recent first, and computes it if it is not there.
// Failures are remembered too, as an empty result. The reference holds only until the next call,
// which may reorder the list or insert into it.
const OffsetCurve::Computed& OffsetCurve::Laid(const geometry::Curve& base, double offset) const {
  constexpr std::size_t kRemembered = 8;
  const geometry::Corners corners = CornersOf(*_corners);
  const auto known = std::ranges::find_if(_computed, [&](const Computed& one) {
    // The offset is compared by its bits and the base must be the same, so a remembered result is
    // what a new computation would give. That is why Invalidate need not clear this list.
    return one.corners == corners && geometry::IsSameBits(one.offset, offset) && one.base.IsSame(base);
  });
  if (known != _computed.end()) {
    // Moves the match to the front and keeps the order of the rest: A, B, C with a match on C
    // becomes C, A, B. The last one is thus the longest unused, and the one to drop.
    std::rotate(_computed.begin(), known, known + 1);
    return _computed.front();
  }
  auto [result, layout] = geometry::LaidOffsetOf(base, offset, corners);
  if (_computed.size() == kRemembered) _computed.pop_back();
  _computed.insert(_computed.begin(), {base, offset, corners, std::move(result), std::move(layout)});
  return _computed.front();
}

// Built the way the offset of the near base was, which is cheap; none where that does not serve. These are not
// remembered: there are two for each variable below, and each is asked for once.
std::optional<geometry::Curve> OffsetCurve::OffsetLike(const geometry::Curve& base, double offset,
                                                       const geometry::Curve& nearBase) const {
  const Computed& near = Laid(nearBase, offset);
  // A variable that leaves the base as it was leaves the offset too, to the last bit.
  if (base.IsSame(nearBase)) return near.result;
  if (!near.layout) return std::nullopt;
  return geometry::OffsetLike(base, offset, near.corners, *near.layout);
}

bool OffsetCurve::IsUncut() const {
  if (!_isUncut) {
    // Judged on the model's values even during a solve, so that trial values do not change which
    // base SourceOf finds. A missing limit counts as lying at the end.
    const geometry::Curve whole = BuildSupport(Values());
    const auto isAt = [](const Point* limit, geometry::Point end) {
      return !limit || limit->DistanceTo(end) <= geometry::kTouch;
    };
    _isUncut = isAt(Limit(Side::Start), whole.Start()) && isAt(Limit(Side::End), whole.End());
  }
  return *_isUncut;
}

void OffsetCurve::Invalidate() {
  DerivedCurve::Invalidate();
  // Limits and support may both have changed, and the answer depends on both.
  _isUncut.reset();
}

bool OffsetCurve::SetOffsetElement(const ZAXBaseUnknown_var& element) {
  Curve* const base = Owner().Own<Curve>(element);
  if (base && base == Base()) return true;
  // The new base must give an offset at the present distance before anything changes. The two
  // nulls clear the own ends, which belonged to the former support.
  if (!base || !OffsetOf(base->Shape(), *_offset) || !SetOwnInputs({nullptr, nullptr, base})) return false;
  ResetLimits();
  return true;
}

// The former limits mean nothing on a new support, and neither do those of the offsets that are made from it.
void OffsetCurve::ResetLimits() {
  const geometry::Curve support = BuildSupport(Values());
  // Such a support has no two ends to put limits on, so they are removed. The handle keeps each
  // point at hand until it has been released and can be dropped.
  if (support.IsClosed() || !support.IsBounded()) {
    for (const Side side : {Side::Start, Side::End}) {
      const Handle<Point> limit = Limit(side);
      SetLimit(side, nullptr);
      if (limit) limit->DropIfUnused();
    }
  } else {
    PlaceStartPoint(support.Start());
    PlaceEndPoint(support.End());
  }
  // Comes after this curve's own limits are set, since the offsets made from it read its shape.
  // The recursion ends because SetOwnInputs lets in no cycles.
  for (const auto& user : Users()) {
    if (const auto offset = user.As<OffsetCurve>(); offset && offset->Base() == this) offset->ResetLimits();
  }
}

bool OffsetCurve::SetOffsetValue(double offset) {
  // Tried out on the base first, so a distance that gives no curve is refused with nothing
  // changed.
  if (!CanChange() || !Base() || !std::isfinite(offset) || !OffsetOf(Base()->Shape(), offset)) return false;
  if (offset == *_offset) return true;
  // The limit points move along to the new support at their old parameters, instead of staying
  // behind on the old one.
  CarryLimits([&] {
    Assign(_offset, offset);
    return true;
  });
  _literal.Refresh();
  return true;
}

void OffsetCurve::TransformOwn(const ZAXMathTransformation2D& similarity) {
  DerivedCurve::TransformOwn(similarity);
  // The distance grows with the scale, and mirroring swaps the sides: 3 under a mirroring of scale
  // 2 becomes -6.
  Assign(_offset, *_offset * (similarity.IsMirroring() ? -similarity.Scale() : similarity.Scale()));
  _literal.Refresh();
}

Handle<Element> OffsetCurve::Copy(Features inputs) const {
  const auto copy = Owner().Add<OffsetCurve>(BuildSupport(Values()), std::move(inputs), *_offset);
  // The constructor takes no corner type and starts with sharp corners, so the type is handed over
  // separately.
  copy->SetCornerType(*_corners);
  return copy;
}

}  // namespace model
