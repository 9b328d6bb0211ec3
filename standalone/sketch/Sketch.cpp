/*
 * Keeps a sketch's feature list, names and spatial index in step while features enter, leave,
 * change or come back through undo. An edit runs through Propagate: the feature and what is built
 * on it are invalidated and marked in the index, and only then announced. For undo and redo,
 * BeginRestore notes how a feature was, and the outermost EndRestore does for the whole batch what
 * Propagate does for one edit. Solving is left to the solver, which gets only the sketch's own
 * elements.
 */
#include "standalone/sketch/Sketch.h"

#include "host/system/WalkAhead.h"
#include "standalone/sketch/AxisSystem.h"

namespace model {

Sketch::Sketch(ZAXISpecObject& part, const ZAXString& name, const ZAXMathPlane& plane)
    : _part(part), _name(name), _plane(plane) {
  // Taken before the axes are added, so that their entries in the journal lie behind the mark.
  const Journal::Mark mark = Journal::Get().Size();
  _axes = Add<AxisSystem>().Get();
  _axes->SetAlias("AbsoluteAxis");
  // No undo takes the axes away.
  Journal::Get().Take(mark);
  _solver = MakeSketchSolver(*this);
}

Sketch::~Sketch() = default;

const ZAXMetaClass* Sketch::GetLateType() const {
  static const ZAXMetaClass& type = fct_RetrieveMetaObject("PRTSketch", &fct_FindMetaObject("Sketch"));
  return &type;
}

Sketch::State& Sketch::EditState() {
  // The caller writes through the reference afterwards, so the revision rises even when the value
  // stays the same.
  ++_revision;
  return _state.Edit(*this);
}

std::optional<Features> Sketch::OwnAll(std::initializer_list<ZAXBaseUnknown_var> objects) const {
  Features features;
  for (const auto& object : objects) {
    features.push_back(Own(object));
    // Own answers null for a null handle as well as for a foreign or deleted object; testing the
    // handle tells the two apart.
    if (object && !features.back()) return std::nullopt;
  }
  return features;
}

ZAXList<ZAXISpecObject_var> Sketch::GetAllChildren() const {
  const auto& features = AllFeatures();
  return {features.begin(), features.end()};
}

void Sketch::ForEachChild(const std::function<void(ZAXISpecObject&)>& visit) const {
  ForEachAhead(AllFeatures(), [&](const Handle<Feature>& feature) { visit(*feature); });
}

ZAXI2DAxis_var Sketch::GetAxisSystem() const { return _axes; }

bool Sketch::SetAxis(const ZAXI2DLine_var& line) {
  // The type is changed before the state is edited, so a line that refuses to become an axis
  // leaves the former one in place.
  if (!Own<Line>(line) || !line->SetEltType(EltType::Axis)) return false;
  const ZAXI2DLine_var former = std::exchange(EditState().axis, line);
  // The former axis is demoted only if it still is one: a type that it was given since then stays.
  if (former && former != line && former->GetEltType() == EltType::Axis) former->SetEltType(EltType::Construction);
  return true;
}

// Solves even while automatic evaluation is off, when Solve and Update just answer true.
bool Sketch::Evaluate() {
  updating();
  return _solver->Solve();
}

bool Sketch::Solve(const ZAXList<ZAXI2DWFGeometry_var>& elements) {
  for (const auto& element : elements) {
    // Elements of other sketches are passed over without failing the call.
    if (Element* own = Own<Element>(element)) _solver->Include(*own);
  }
  return Solve();
}

bool Sketch::Transform(const std::vector<ZAXElementMove>& moves) {
  const auto isSize = [](std::optional<double> radius) { return !radius || (*radius > 0 && std::isfinite(*radius)); };
  const auto isSound = [&](const ZAXElementMove& move) {
    const auto& [first, second, translation] = move.transformation;
    // A NaN or an infinity in any part carries into the sum, where even opposite infinities make a
    // NaN, so one test covers all three.
    return Own<Element>(move.element) && isSize(move.radius) && isSize(move.minorRadius) &&
           IsFinite(first + second + translation);
  };
  // Every move is checked before the solver sees the first, so one bad move rejects the whole
  // list.
  return std::ranges::all_of(moves, isSound) && _solver->Transform(moves);
}

const std::vector<Handle<Feature>>& Sketch::AllFeatures() const {
  if (_holes == 0 && _isInOrder) return _features;
  // Holes go before the sort, which reads the id of each feature. With ids 1, hole, 3, 2 the list
  // becomes 1, 2, 3, and the places are then numbered afresh, since Leave blanks a feature by its
  // place.
  std::erase(_features, nullptr);
  if (!_isInOrder) std::ranges::sort(_features, {}, [](const Handle<Feature>& feature) { return feature->Id(); });
  for (std::uint32_t place = 0; place < _features.size(); ++place) _features[place]->_placeInSketch = place;
  _holes = 0;
  _isInOrder = true;
  return _features;
}

void Sketch::Enter(Feature& feature) {
  // The last one is never a hole.
  const bool isInOrder = _features.empty() || _features.back()->Id() < feature.Id();
  _features.emplace_back(&feature);
  feature._placeInSketch = static_cast<std::uint32_t>(_features.size() - 1);
  // Where memory runs out on the way, it is not entered at all.
  try {
    _names.Add(feature, feature._stem, feature._number, feature._record->alias.Text());
    if (Element* element = feature.AsElement()) _index.Touch(*element);
  } catch (...) {
    _names.Remove(feature, feature._stem, feature._number, feature._record->alias.Text());
    _features.pop_back();
    feature._placeInSketch = Feature::kNowhere;
    throw;
  }
  // Cleared only once the entry has succeeded. A feature with id 5 that comes back after one with
  // id 9 clears it, until AllFeatures sorts again.
  _isInOrder &= isInOrder;
}

void Sketch::Leave(Feature& feature) {
  // One whose record is being restored keeps its place in the index, and the ends filed there, until the restore
  // shows that it stays out.
  const bool isRestored = !_restored.empty() && _restored.back().feature.Get() == &feature;
  if (Element* element = feature.AsElement(); element && !isRestored) _index.Remove(*element);
  _names.Remove(feature, feature._stem, feature._number, feature._record->alias.Text());
  const std::uint32_t place = std::exchange(feature._placeInSketch, Feature::kNowhere);
  if (place == Feature::kNowhere) return;
  // A feature in the middle leaves a hole, so that the places of those behind it stay true.
  if (place + 1 < _features.size()) {
    ++_holes;
    _features[place] = nullptr;
  } else {
    _features.pop_back();
  }
  // Drops the holes that now end the list, as Enter reads the id of the last feature.
  for (; !_features.empty() && !_features.back(); --_holes) _features.pop_back();
  // Mends once more than half are holes: 6 in 10 places do it, 5 do not. Removing many features
  // thus does not compact the list each time.
  if (2 * _holes > _features.size()) AllFeatures();
}

void Sketch::Announce(Feature& feature, Change change) {
  ++_revision;
  changed(feature, change);
}

std::vector<Feature*> Sketch::Invalidate(std::vector<Feature*> features) {
  for (Feature* feature : features) feature->_visited = true;
  // Walks by index because the list grows on the way. The given features stay in front, which
  // EndRestore relies on to tell them from their users.
  for (std::size_t i = 0; i < features.size(); ++i) {
    features[i]->ForEachUser([&](Feature& user) {
      if (!std::exchange(user._visited, true)) features.push_back(&user);
    });
  }
  for (Feature* feature : features) {
    feature->_visited = false;
    InvalidateOne(*feature);
  }
  return features;
}

void Sketch::InvalidateOne(Feature& feature) {
  feature.Invalidate();
  // A deleted element is not marked, or the next search would file it again.
  if (Element* element = feature.AsElement(); element && !element->IsNull()) _index.Touch(*element);
}

void Sketch::Propagate(Feature& feature) {
  if (feature.IsNull()) return;
  // Most edits, such as those of new features, reach nothing else: they need no list.
  if (feature.UseCount() == 0) {
    InvalidateOne(feature);
    Announce(feature, Change::Modified);
    return;
  }
  // All are invalidated before the first is announced, so no listener reads a stale result of
  // another.
  for (Feature* affected : Invalidate({&feature})) Announce(*affected, Change::Modified);
}

void Sketch::BeginRestore(Feature& feature) {
  ++_stillRestoring;
  // Must run before the record changes: existence and inputs are those that EndRestore compares
  // with.
  _restored.push_back({&feature, !feature.IsNull(), feature.Inputs()});
}

// Listeners hear nothing until the last feature is linked again.
void Sketch::EndRestore() {
  if (--_stillRestoring > 0) return;
  const std::vector<Restored> restored = std::exchange(_restored, {});
  // Those that left for good leave the index too: the others kept their places, and the ends filed there.
  for (const Restored& entry : restored) {
    if (Element* element = entry.feature->AsElement(); element && element->IsNull()) _index.Remove(*element);
  }
  std::vector<Feature*> features;
  for (const Restored& entry : restored) features.push_back(entry.feature.Get());
  features = Invalidate(std::move(features));

  for (const auto& [feature, existed, inputs] : restored) {
    // Neither there before nor after, so there is nothing to tell.
    if (!existed && feature->IsNull()) continue;
    Announce(*feature, feature->IsNull() ? Change::Removed : existed ? Change::Modified : Change::Added);
    // With the same inputs as before, none of them has gained or lost a user. Otherwise both the
    // old and the new ones are told.
    if (existed && !feature->IsNull() && inputs == feature->Inputs()) continue;
    feature->NotifyInputs(inputs);
    feature->NotifyInputs(feature->Inputs());
  }
  for (Feature* user : features | std::views::drop(restored.size())) Announce(*user, Change::Modified);
}

}  // namespace model
