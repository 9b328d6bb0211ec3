/*
 * Turns picked inputs into offset curves. The constructor sorts the inputs into the sketch's own
 * curves and outside sources, then chains them into tracks, unless an input has already set a
 * failing status. SetOffset fills the pieces of those tracks, and BuildRep, GetPoint and
 * CreateGeometry read them, so it has to succeed before they are of use. CreateGeometry builds the
 * sketch's own chains curve by curve, while outside sources go into one OffsetSet feature.
 */
#include <cmath>
#include <set>
#include <unordered_set>

#include "host/constraint/Enabled.h"
#include "standalone/assistant/Shape.h"
#include "standalone/part/OffsetSet.h"
#include "standalone/part/Solid.h"

namespace {

using model::OffsetSet;
using Bases = std::vector<Handle<model::Curve>>;
using Pieces = std::vector<geometry::OffsetPiece>;

// A chain, and its offset while there is one.
struct Track {
  explicit Track(geometry::Chain from, bool isOfSolid) : chain(std::move(from)), gauge(chain), isOfSolid(isOfSolid) {}

  // Stays declared before gauge: members are initialised in this order, and gauge is built from
  // this member, not from the parameter that was moved away.
  geometry::Chain chain;
  geometry::OffsetGauge gauge;
  bool isOfSolid;
  // Empty until SetOffset succeeds, and emptied again in all tracks when one of them fails.
  Pieces pieces;
};

// The seed, then all that is shown and of its type, and that hangs together with it end to end.
Bases ConnectedTo(const Handle<model::Curve>& seed) {
  Bases found{seed};
  // Each curve is measured once, however many ends it meets, and each place where ends meet is looked at once.
  std::unordered_set<const model::Element*> seen{seed.Get()};
  std::set<std::pair<double, double>> places;
  // The list is both result and queue. It grows inside the loop, so it is walked by index;
  // iterators would not survive push_back.
  for (std::size_t i = 0; i < found.size(); ++i) {
    const geometry::Curve shape = found[i]->Shape();
    if (!HasEnds(shape)) continue;
    for (const geometry::Point end : {shape.Start(), shape.End()}) {
      // The index finds nothing at a place that is not a number, which would not be told apart from the others.
      if (std::isnan(end.x) || std::isnan(end.y) || !places.emplace(end.x, end.y).second) continue;
      for (model::Element* near : seed->Owner().ElementsIn(ZAXMathBox2D::Around(end, geometry::kResolution))) {
        if (!near->IsCurve() || !near->IsShown() || near->GetEltType() != seed->GetEltType()) continue;
        auto* const curve = static_cast<model::Curve*>(near);
        // The box also catches curves that merely pass by, so one of their own ends has to lie
        // here.
        const bool ends = Coincide(curve->Shape().Start(), end) || Coincide(curve->Shape().End(), end);
        // Marked as seen only after the end test, because a curve that passes here may still be
        // joined by its end at a later place.
        if (!ends || !seen.insert(curve).second) continue;
        // A curve too short to offset stays marked but is not queued, so the search does not go on
        // through it.
        if (curve->Shape().Length() > geometry::kResolution) found.push_back(curve);
      }
    }
  }
  return found;
}

// Puts the offset of one chain of the sketch's own curves into the sketch.
class TrackBuilder {
 public:
  TrackBuilder(model::Sketch& sketch, const Track& track, const Bases& bases, double offset, bool datum)
      : _sketch(sketch), _track(track), _bases(bases), _offset(offset), _datum(datum) {}

  std::vector<ZAXOffsetPair> Build() {
    const std::size_t count = _track.pieces.size();
    // A full circle or the like has no ends. The joints then stay empty, and BuildPiece leaves the
    // end points alone.
    if (HasEnds(_track.pieces.front().curve)) {
      for (const auto& piece : _track.pieces) _joints.push_back(_sketch.AddPoint(piece.curve.Start()));
      // Piece i runs from joint i to joint i + 1, so there is one joint more than pieces. Three
      // pieces give P0 P1 P2 P3 when open and P0 P1 P2 P0 when closed, where sharing the first
      // point closes the loop.
      _joints.push_back(_track.chain.closed ? _joints.front() : _sketch.AddPoint(_track.pieces.back().curve.End()));
    }
    std::vector<ZAXOffsetPair> pairs;
    for (std::size_t i = 0; i < count; ++i) pairs.push_back(BuildPiece(i));
    // A second pass, as a bridge is held to the piece after it, which has to exist by then.
    for (std::size_t i = 0; i < count; ++i) {
      if (!pairs[i].base) HoldBridge(i, pairs);
    }
    return pairs;
  }

 private:
  // An offset runs the way of its base.
  ZAXOffsetPair BuildPiece(std::size_t i) const {
    const auto& [shape, source] = _track.pieces[i];
    // A piece without a source closes a corner and has no base. For the others, the link tells
    // which base it came from and whether the chain runs against it.
    const bool reversed = source && _track.chain.links[*source].reversed;
    const Handle<model::Curve> base = source ? _bases[_track.chain.links[*source].index] : nullptr;
    const bool isPlain = _datum || !base || base.Is<IDMLine2D>() || base.Is<IDMCircle2D>();
    // The offset is signed along the chain. Where the base runs the other way its side flips, so 5
    // becomes -5, and the joints below are swapped to match.
    ZAXI2DCurve_var curve = isPlain ? nullptr : _sketch.CreateOffsetCurve(base, reversed ? -_offset : _offset);
    // Also the way out when no offset curve could be created: the computed shape is put in as it
    // is.
    if (!curve) curve = _sketch.AddCurve(reversed ? shape.Reversed() : shape);
    if (!_joints.empty()) {
      curve->SetStartPoint(_joints[reversed ? i + 1 : i]);
      curve->SetEndPoint(_joints[reversed ? i : i + 1]);
    }
    return {base, curve};
  }

  // What closes a corner goes on smoothly from the curves that it prolongs.
  void HoldBridge(std::size_t i, const std::vector<ZAXOffsetPair>& pairs) const {
    const std::size_t count = pairs.size();
    const auto hold = [&](std::size_t before, std::size_t after) {
      const geometry::Curve& first = _track.pieces[before].curve;
      const geometry::Curve& second = _track.pieces[after].curve;
      // A bridge that meets its neighbour at an angle gets no tangency, which would contradict the
      // shape just built.
      if (first.TangentAt(first.Limits().last).IsParallel(second.TangentAt(second.Limits().first))) {
        ConstrainIfEnabled(Cst::Tangent, pairs[before].offset, {pairs[after].offset, second.Start()});
      }
    };
    // The index wraps round: with four pieces, the one before piece 0 is (0 + 4 - 1) % 4 = 3.
    hold((i + count - 1) % count, i);
    hold(i, (i + 1) % count);
  }

  model::Sketch& _sketch;
  const Track& _track;
  const Bases& _bases;
  const double _offset;
  const bool _datum;
  std::vector<Handle<model::Point>> _joints;
};

}  // namespace

struct ZAXSkmOffsetOperator::Data {
  void Take(const ZAXBaseUnknown_var& input, bool standsForSource);
  void TakeOperator(const ZAXI2DOperator_var& feature);
  void FindTracks();
  // Of all that it offsets, if that is one curve.
  template <class Kind>
  const Kind* Sole() const {
    return tracks.size() == 1 && tracks[0].chain.curves.size() == 1 ? tracks[0].chain.curves[0].As<Kind>() : nullptr;
  }

  Handle<model::Sketch> sketch;
  ZAXStatus status = S_OK;
  Bases bases;
  OffsetSet::Definition definition;
  OffsetSet::Recipe recipe;
  std::vector<Track> tracks;
};

// The order of the tests matters: a linked curve is traced back to its operator only when it
// stands for its source, and otherwise falls through to the later cases. A failing status may be
// replaced by another failure but never by success, so one bad input refuses the whole request.
void ZAXSkmOffsetOperator::Data::Take(const ZAXBaseUnknown_var& input, bool standsForSource) {
  if (const auto linked = input.As<ZAXI2DOutParameters>(); linked && standsForSource) {
    TakeOperator(linked->GetOperator());
  } else if (const auto feature = input.As<ZAXI2DOperator>()) {
    TakeOperator(feature);
  } else if (auto* curve = sketch->Own<model::Curve>(input)) {
    bases.push_back(curve);
    if (curve->Shape().Length() <= geometry::kResolution) status = E_FAIL;
  } else if (input.As<model::Shape>().IsNull()) {
    // Something of this very sketch that is no curve would make the sketch depend on itself.
    status = sketch->Contains(input) ? E_UPDATECYCLE : E_FAIL;
  } else if (definition.source) {
    // The first shape becomes the source of the definition; later ones go into the recipe.
    recipe.others.push_back(input);
  } else {
    definition.source = input;
  }
}

void ZAXSkmOffsetOperator::Data::TakeOperator(const ZAXI2DOperator_var& feature) {
  const ZAXOperatorType type = feature->GetOperatorType();
  if (type != ZAXOperatorType::Projection && type != ZAXOperatorType::Intersection) {
    // Passes false, since a result traced back to its operator would lead here again without end.
    for (const auto& curve : feature->GetResults().OfType<ZAXI2DCurve>()) Take(curve, false);
    return;
  }
  if (type == ZAXOperatorType::Intersection) recipe.mode = ZAXOffsetMode::Intersect;
  if (const auto useEdge = feature.As<ZAXI2DUseEdgeOperator>()) definition.nearElement = useEdge->GetNearElement();
  for (const auto& source : feature->GetInputs()) Take(source, false);
}

void ZAXSkmOffsetOperator::Data::FindTracks() {
  if (definition.source) {
    for (auto& chain : OffsetSet::ChainsOf(definition, recipe, sketch->GetPlane())) tracks.emplace_back(chain, true);
    if (tracks.empty()) status = E_FAIL;
  }
  const bool isSingle = bases.size() == 1;
  // Has to come before the shapes are gathered: the links of a chain index into bases, and
  // BuildPiece looks them up there later.
  if (isSingle && recipe.propagation != ZAXPropagationMode::None) bases = ConnectedTo(bases.front());
  std::vector<geometry::Curve> shapes;
  for (const auto& base : bases) shapes.push_back(base->Shape());
  // A single pick is followed from index 0, where ConnectedTo keeps the seed. Several picks are
  // chained among themselves, without propagation.
  for (auto& chain : isSingle ? std::vector{model::Propagate(shapes, 0, recipe.propagation)} : ChainsOf(shapes)) {
    tracks.emplace_back(std::move(chain), false);
  }
  if (tracks.empty()) status = E_FAIL;
}

ZAXSkmOffsetOperator::ZAXSkmOffsetOperator(const ZAXISketch_var& sketch, const ZAXOffsetRequest& request)
    : _data(std::make_unique<Data>()) {
  _data->sketch = sketch.As<model::Sketch>();
  _data->definition.options = request.options;
  _data->recipe.propagation = request.propagation;
  for (const auto& input : request.inputs) _data->Take(input, request.useEdgeKind != ZAXOffsetMode::None);
  if (Succeeded(_data->status)) _data->FindTracks();
}

ZAXSkmOffsetOperator::~ZAXSkmOffsetOperator() = default;

ZAXStatus ZAXSkmOffsetOperator::CheckInput() const { return _data->status; }

std::optional<ZAXMathDirection2D> ZAXSkmOffsetOperator::GetLineDirection() const {
  const auto* line = _data->Sole<geometry::Line>();
  return line ? std::optional(line->direction) : std::nullopt;
}

std::optional<ZAXMathPoint2D> ZAXSkmOffsetOperator::GetCircleCenter() const {
  const auto* circle = _data->Sole<geometry::Circle>();
  return circle ? std::optional(circle->center) : std::nullopt;
}

// The track nearest to the position decides, the earlier one on a tie. Without tracks the result
// is 0.
double ZAXSkmOffsetOperator::MeasureOffset(ZAXMathPoint2D position) const {
  geometry::OffsetGauge::Reading nearest{0, ZAXMathInfinite};
  for (const Track& track : _data->tracks) {
    if (const auto reading = track.gauge.At(position); reading.remoteness < nearest.remoteness) nearest = reading;
  }
  return nearest.offset;
}

// All or nothing: after the first track that cannot be offset the others are skipped, and then all
// pieces are cleared. The size has to lie strictly between kResolution and kFar, so 0 is refused,
// while a negative offset is allowed.
bool ZAXSkmOffsetOperator::SetOffset(double offset) {
  bool isValid =
      Succeeded(_data->status) && std::abs(offset) > geometry::kResolution && std::abs(offset) < geometry::kFar;
  _data->recipe.offset = offset;
  for (Track& track : _data->tracks) {
    if (isValid) track.pieces = OffsetOf(track.chain, offset, geometry::Corners::Sharp).value_or(Pieces());
    isValid = isValid && !track.pieces.empty();
  }
  if (!isValid) {
    for (Track& track : _data->tracks) track.pieces.clear();
  }
  return isValid;
}

// Needs a successful SetOffset; without tracks or pieces, at() throws.
ZAXMathPoint2D ZAXSkmOffsetOperator::GetPoint() const { return _data->tracks.at(0).pieces.at(0).curve.Middle(); }

ZAXRep_var ZAXSkmOffsetOperator::BuildRep() const {
  ShapeDraft draft;
  for (const Track& track : _data->tracks) {
    const bool isProlonged = track.isOfSolid && _data->definition.options.extrapolated;
    for (const auto& piece : track.pieces) draft.AddCurve(isProlonged ? piece.curve.Support() : piece.curve);
  }
  return draft.BuildRep();
}

std::vector<ZAXOffsetPair> ZAXSkmOffsetOperator::CreateGeometry(bool datum) const {
  std::vector<ZAXOffsetPair> pairs;
  // Looking at the first track is enough, as SetOffset fills all tracks or none.
  if (_data->tracks.empty() || _data->tracks.front().pieces.empty()) return pairs;
  for (const Track& track : _data->tracks) {
    // The OffsetSet below makes these curves itself from the definition and the recipe.
    if (track.isOfSolid) continue;
    std::ranges::copy(TrackBuilder(*_data->sketch, track, _data->bases, _data->recipe.offset, datum).Build(),
                      std::back_inserter(pairs));
  }
  if (!_data->definition.source) return pairs;

  const auto set = _data->sketch->Add<OffsetSet>(_data->definition, _data->recipe);
  set->SetEltType(_data->sketch->GetNewEltType());
  // The results are read only after this.
  set->Start();
  for (const auto& curve : (datum ? set->IsolateResults() : set->GetResults()).OfType<ZAXI2DCurve>()) {
    // No curve of the sketch is the base of these, hence the null.
    pairs.push_back({nullptr, curve});
  }
  return pairs;
}
