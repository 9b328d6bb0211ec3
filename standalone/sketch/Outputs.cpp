#include "standalone/sketch/Outputs.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "host/geometry/TopologicalAnalysis.h"
#include "host/settings/SketcherSettings.h"
#include "host/sketch/Outputs.h"
#include "host/system/PointerSet.h"
#include "standalone/sketch/Links.h"
#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

using Geometries = ZAXList<ZAXI2DWFGeometry_var>;

const ZAXMetaClass& kOutputPlaneType = FeatureType("2DOutputPlane");

// Null unless it is one of the sketch's points or curves.
Element* Publishable(const Sketch& sketch, const ZAXI2DWFGeometry_var& geometry) {
  Element* const element = sketch.Own<Element>(geometry);
  return element && element->GetKind() != Kind::Other && !element->IsOfAxisSystem() ? element : nullptr;
}

class ElementOutput : public Feature, public virtual ZAXI2DElementOutput {
 public:
  static bool Admits(const Sketch& sketch, const ZAXI2DWFGeometry_var& geometry, ZAXPublishedAs form) {
    if (!Publishable(sketch, geometry)) return false;
    if (form == ZAXPublishedAs::Axis) return geometry.Is<ZAXI2DPoint>();
    return form == ZAXPublishedAs::Element || geometry.Is<ZAXI2DLine>();
  }

  ElementOutput(Sketch& sketch, const Handle<Feature>& geometry, ZAXPublishedAs form)
      : Feature(sketch, FeatureType("2D" + StemOf(form)), StemOf(form), {geometry}), _form(form) {}

  ZAXPublishedAs GetForm() const override { return _form; }
  ZAXI2DWFGeometry_var GetGeometry() const override { return Input<Element>(0); }
  bool SetGeometry(const ZAXI2DWFGeometry_var& geometry) override {
    if (IsNull() || !Admits(Owner(), geometry, _form)) return false;
    SetInput(0, Owner().Own(geometry));
    return true;
  }

 private:
  static ZAXString StemOf(ZAXPublishedAs form) {
    return form == ZAXPublishedAs::Axis ? "OutputAxis" : form == ZAXPublishedAs::Plane ? "OutputPlane" : "Output";
  }

  const ZAXPublishedAs _form;
};

// The places near which a curve that ends there meets the ends of a chain: cells of the plane at least twice the reach
// of a meeting, so that the box of reach around an end meets at most four of them.
class EndCells {
 public:
  void Add(ZAXMathPoint2D end) {
    if (!std::isfinite(end.x) || !std::isfinite(end.y)) {
      _anywhere = true;
      return;
    }
    for (const double x : {end.x - kReach, end.x + kReach}) {
      for (const double y : {end.y - kReach, end.y + kReach}) _cells.insert(CellOf({x, y}));
    }
  }
  bool Holds(ZAXMathPoint2D position) const {
    return _anywhere || !std::isfinite(position.x) || !std::isfinite(position.y) || _cells.contains(CellOf(position));
  }

 private:
  static constexpr double kReach = geometry::kResolution;
  static constexpr double kSize = 4 * kReach;

  static std::pair<double, double> CellOf(ZAXMathPoint2D position) {
    return {std::floor(position.x / kSize), std::floor(position.y / kSize)};
  }

  std::set<std::pair<double, double>> _cells;
  bool _anywhere = false;
};

// The profiles of a sketch, and all that their chains have seen, with the profiles that saw each: more than they see
// now, since a chain followed again does not take back what it saw before.
struct Watched {
  void Insert(const Feature* profile) { all.Insert(profile); }
  // Where many chains meet, many profiles see one curve, and each sees it again whenever it follows its chain: the
  // profiles of a curve are made unique each time that they have doubled since.
  void Insert(const Feature* feature, std::uint64_t profile) {
    all.Insert(feature);
    Seers& seers = seenBy[feature];
    if (!seers.profiles.empty() && seers.profiles.back() == profile) return;
    seers.profiles.push_back(profile);
    if (seers.profiles.size() < seers.uniqueAt) return;
    std::ranges::sort(seers.profiles);
    seers.profiles.erase(std::ranges::unique(seers.profiles).begin(), seers.profiles.end());
    seers.uniqueAt = 2 * std::max<std::size_t>(seers.profiles.size(), 8);
  }
  bool Contains(const Feature* feature) const { return all.Contains(feature); }

  struct Seers {
    std::vector<std::uint64_t> profiles;
    std::size_t uniqueAt = 16;
  };
  PointerSet all;
  std::unordered_map<const Feature*, Seers> seenBy;
  // What was seen shown and has not been heard of hidden since: a change of its look does not show it, which every
  // chain that ends where it ends must hear.
  PointerSet shown;
};

// What following a chain looked at. A change to none of these curves, after which no curve ends at an end of the
// chain that did not before, leaves the chain as it was.
struct Walk {
  void See(const Feature* feature) {
    if (!seen.Insert(feature) || !watched) return;
    watched->Insert(feature, profile);
    if (feature->IsShown()) watched->shown.Insert(feature);
  }

  // The curves reached, and those met at their ends.
  PointerSet seen;
  EndCells ends;
  // Where all that the walks of a sketch's profiles have seen is gathered, if anywhere, and by which profile.
  Watched* watched = nullptr;
  std::uint64_t profile = 0;
};

// The one other curve that ends at this end of `curve`; null at a free end and at a branch.
ZAXI2DCurve_var Sequel(const Sketch& sketch, const ZAXI2DCurve_var& curve, ZAXMathPoint2D end, Walk& walk) {
  const Curve* const own = QueryPointer<Curve>(curve.GetImpl());
  Curve* sequel = nullptr;
  bool isBranch = false;
  walk.ends.Add(end);
  sketch.VisitCurvesEndingAt(end, [&](Curve& other) {
    walk.See(&other);
    if (&other == own || &other == sequel || other.IsClosed() || !other.IsPickable() ||
        other.GetEltType() != EltType::Standard || IsDormant(other) || IsPublishedAsPlane(other)) {
      return true;
    }
    isBranch = sequel != nullptr;
    sequel = &other;
    return !isBranch;
  });
  if (isBranch || !sequel) return nullptr;
  return sequel;
}

Geometries Propagate(const Sketch& sketch, Geometries reached, Walk& walk) {
  std::unordered_set<ZAXI2DWFGeometry_var> known(reached.begin(), reached.end());
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const auto curve = reached[i].As<ZAXI2DCurve>();
    if (!curve || curve->IsClosed()) continue;
    for (const ZAXMathPoint2D end : {curve->GetEndPosition(), curve->GetStartPosition()}) {
      const auto next = Sequel(sketch, curve, end, walk);
      if (next && known.insert(next).second) reached.push_back(next);
    }
  }
  return reached;
}

class Profile;

// The sketch's profiles. They publish more than their inputs, so an element's users do not tell which hold it.
struct Profiles {
  explicit Profiles(Sketch& sketch);
  void Hear(Feature& feature, Change change);

  const Sketch& sketch;
  std::map<std::uint64_t, Profile*> alive;
  // The profiles, and all that their chains have seen since they were last all told to follow them again: a change to
  // anything else that is not a curve leaves every chain as it was. A solve moves thousands of points, each heard by
  // every profile otherwise.
  Watched watched;
  // The sketch's revision when the latest change was heard.
  std::uint64_t heard = 0;
  // Every profile has been told to follow its chain again since the undo or redo that goes on began.
  bool allStale = false;
  ZAXSubscription subscription;
  ZAXSubscription restored;
};

class Profile : public Feature, public virtual ZAXI2DProfileDefinition {
 public:
  explicit Profile(Sketch& sketch)
      : Feature(sketch, FeatureType("2DOutputProfile"), "Profile"), _profiles(sketch.Service<Profiles>()) {}

  ZAXI2DWFGeometry_var GetGeometry() const override { return nullptr; }
  Geometries GetOutputGeometry() const override { return Result().geometry; }
  bool Publishes(const ZAXI2DWFGeometry_var& geometry) const { return Result().members.contains(geometry); }

  ZAXProfileMode GetMode() const override { return _state->mode; }
  void SetMode(ZAXProfileMode mode) override {
    Redefine([&] { _state.Edit(*this).mode = mode; });
  }
  ZAXProfileChecks GetChecks() const override { return _state->checks; }
  void SetChecks(const ZAXProfileChecks& checks) override {
    Redefine([&] { _state.Edit(*this).checks = checks; });
  }

  Geometries GetInputs() const override { return _state->orphaned ? Geometries() : Seeds(); }
  void SetInputs(const Geometries& inputs) override {
    Redefine([&] { inputs.empty() ? BuildOn(GetOutputGeometry(), true) : BuildOn(inputs, false); });
  }

  void AddInput(const ZAXI2DWFGeometry_var& input) {
    Geometries seeds = Seeds();
    seeds.push_back(input);
    BuildOn(seeds, _state->orphaned);
  }

  std::optional<ZAXProfileAnalysis> Analyse() const override;

  void ReplaceInput(const Feature& input, Feature& replacement) override {
    Feature::SetInputs(InputsWith(input, &replacement));
    BuildOn(Seeds(), _state->orphaned);
  }

  // Its own changes, and those at or next to its chain, make it follow the chain again; those elsewhere do not.
  // Where another curve now ends is asked only when the chain is: a curve that is being made or copied, as by a pattern
  // of copies, has no shape to tell that yet, and would build one for each change that it hears.
  void Notice(Feature& feature, bool isCurve) {
    if (_result.stale) return;
    _result.stale = &feature == this || _result.walk.seen.Contains(&feature);
    if (_result.stale || !isCurve) return;
    // So many that following the chain costs no more than asking each.
    constexpr std::size_t kMostMoved = 4096;
    _result.stale = _result.moved.size() >= kMostMoved;
    _result.moved.insert(static_cast<const Curve*>(feature.AsElement()));
  }
  void MarkStale() { _result.stale = true; }
  void Forget(Feature& feature) {
    if (const Element* const element = feature.AsElement()) _result.moved.erase(static_cast<const Curve*>(element));
  }

 private:
  struct State {
    ZAXProfileMode mode = ZAXProfileMode::Explicit;
    ZAXProfileChecks checks;
    // It has no inputs, and is built on what it published last.
    bool orphaned = false;
    bool operator==(const State&) const = default;
  };
  struct Computed {
    std::uint64_t revision = 0;
    bool stale = true;
    Geometries geometry;
    std::unordered_set<ZAXI2DWFGeometry_var> members;
    Walk walk;
    // The curves heard of since, which may have come to end at an end of the chain; none that has gone.
    std::unordered_set<const Curve*> moved;
  };

  // Whether a curve heard of since the chain was followed now ends at one of its ends.
  bool HasMovedToEnds() const {
    const bool moved = std::ranges::any_of(_result.moved, [&](const Curve* curve) {
      return _result.walk.ends.Holds(curve->GetStartPosition()) || _result.walk.ends.Holds(curve->GetEndPosition());
    });
    _result.moved.clear();
    return moved;
  }

  Geometries Seeds() const { return ZAXList<Handle<Feature>>(Inputs()).OfType<ZAXI2DWFGeometry>(); }

  // A change that has not been heard yet, such as the one that another listener is hearing now, may have moved the
  // chain, so the chain is followed again unless every change since it was followed has been heard.
  const Computed& Result() const {
    const std::uint64_t now = Owner().Revision();
    if (_result.revision == now) return _result;
    if (_result.stale || _profiles.heard != now || HasMovedToEnds()) {
      Walk walk{.watched = &_profiles.watched, .profile = Id()};
      for (const Handle<Feature>& input : Inputs()) walk.See(input.Get());
      Geometries geometry = GetMode() == ZAXProfileMode::Propagated ? Propagate(Owner(), Seeds(), walk) : Seeds();
      _result = {now, false, geometry, {geometry.begin(), geometry.end()}, std::move(walk)};
    }
    _result.revision = now;
    return _result;
  }

  void BuildOn(const Geometries& elements, bool orphaned) {
    Features features;
    std::unordered_set<Element*> known;
    for (const auto& geometry : elements) {
      Element* const element = Publishable(Owner(), geometry);
      if (element && known.insert(element).second) features.push_back(element);
    }
    _state.Edit(*this).orphaned = orphaned;
    Feature::SetInputs(std::move(features));
  }

  void Redefine(const std::function<void()>& change) {
    if (IsNull()) return;
    const Geometries former = GetOutputGeometry();
    change();
    NotifyChanged();
    TakeColorFrom(former);
  }

  // What no profile publishes any more loses the colour that it had from this one.
  void TakeColorFrom(const Geometries& elements) const {
    Geometries left = elements;
    std::erase_if(left, [this](const ZAXI2DWFGeometry_var& element) {
      return element->GetColor() != GetColor() || (!IsNull() && Publishes(element)) ||
             ZAXSkmRestrictedServices::IsGeometryReferencedByOutput(element, ZAXOutputKind::Profile);
    });
    for (const auto& element : left) element->SetColor(std::nullopt);
  }

  void OnInputDeleted(Feature& /*input*/) override {
    const bool isLast = std::ranges::all_of(Inputs(), [](const auto& input) { return input.IsNull(); });
    _result = {};
    BuildOn(isLast ? GetOutputGeometry() : Seeds(), isLast || _state->orphaned);
    if (Inputs().empty()) Delete();
  }

  void OnDeleted() override { TakeColorFrom(GetOutputGeometry()); }

  Profiles& _profiles;
  Journaled<State> _state;
  mutable Computed _result;
};

std::optional<ZAXProfileAnalysis> Profile::Analyse() const {
  const Geometries geometry = GetOutputGeometry();
  const ZAXSkmTopologicalAnalysis topology(geometry);
  if (topology.GetNbDomains() == 0) return std::nullopt;

  ZAXContinuity worst = topology.CheckBody() ? ZAXContinuity::Point : ZAXContinuity::Curvature;
  for (int domain = 1; domain <= topology.GetNbDomains(); ++domain) {
    worst = std::min(worst, topology.GetContinuity(domain));
  }
  return ZAXProfileAnalysis{
      .homogeneous = geometry.OfType<ZAXI2DPoint>().empty() || geometry.OfType<ZAXI2DCurve>().empty(),
      .manifold = !topology.CheckBody(),
      .connex = topology.IsConnex(),
      .tangencyContinuous = worst >= ZAXContinuity::Tangency,
      .curvatureContinuous = worst >= ZAXContinuity::Curvature,
      .selfIntersecting = topology.HasCrossings()};
}

Profiles::Profiles(Sketch& sketch)
    : sketch(sketch),
      subscription(sketch.changed.Subscribe([this](Feature& feature, Change change) { Hear(feature, change); })),
      restored(Journal::Get().restored.Subscribe([this] { allStale = false; })) {}

void Profiles::Hear(Feature& feature, Change change) {
  if (change == Change::Removed) alive.erase(feature.Id());
  const Element* const element = feature.AsElement();
  const bool isHiddenCurve = element && element->IsCurve() && !element->IsShown();
  if (isHiddenCurve) watched.shown.Erase(&feature);
  const bool isRestoring = Journal::Get().IsRestoring();
  if (change == Change::Added && !feature.AsElement()) {
    if (auto* profile = dynamic_cast<Profile*>(&feature)) {
      alive.emplace(feature.Id(), profile);
      watched.Insert(&feature);
      if (isRestoring) profile->MarkStale();
    }
  }
  // An undo or a redo changes many at once, each of which every profile would hear: they all follow their chains
  // again, as they are next asked for them.
  if (isRestoring) {
    if (!std::exchange(allStale, true)) {
      watched = {};
      for (Profile* profile : std::views::values(alive)) {
        profile->MarkStale();
        watched.Insert(static_cast<const Feature*>(profile));
      }
    }
  } else if (!element) {
    // No chain sees a profile: its changes are its own.
    if (const auto found = alive.find(feature.Id());
        watched.Contains(&feature) && found != alive.end() && static_cast<Feature*>(found->second) == &feature) {
      found->second->Notice(feature, false);
    }
  } else if (const auto found = watched.seenBy.find(&feature);
             change == Change::Users || (change == Change::Appearance &&
                                         (!element->IsCurve() || isHiddenCurve || watched.shown.Contains(&feature)))) {
    // It stays where it was and was not just shown, so only the chains that saw it may change. Publishing and colouring
    // the curves of many profiles one by one hears each curve only there.
    if (found != watched.seenBy.end()) {
      for (const std::uint64_t id : found->second.profiles) {
        if (const auto profile = alive.find(id); profile != alive.end()) profile->second->Notice(feature, false);
      }
    }
  } else if (element->IsCurve() || watched.Contains(&feature)) {
    // A curve that is gone leaves a chain as it was unless the chain met it.
    const bool isCurve = element->IsCurve() && !feature.IsNull();
    for (Profile* profile : std::views::values(alive)) {
      if (change == Change::Removed) profile->Forget(feature);
      profile->Notice(feature, isCurve);
    }
  }
  heard = sketch.Revision();
}

}  // namespace

bool IsPublishedAsPlane(const Element& element) {
  bool published = false;
  element.ForEachUser([&](const Feature& user) { published |= user.GetLateType() == &kOutputPlaneType; });
  return published;
}

void JoinProfilesOf(const ZAXI2DWFGeometry_var& curve, const ZAXI2DWFGeometry_var& piece) {
  for (const auto& profile : curve->GetDependants().OfType<Profile>()) profile->AddInput(piece);
}

}  // namespace model

ZAXI2DElementOutput_var ZAXSkmOutputs::CreateOutput(const ZAXI2DWFGeometry_var& geometry, ZAXPublishedAs form) {
  const auto feature = geometry.As<model::Feature>();
  if (!feature || !model::ElementOutput::Admits(feature->Owner(), geometry, form)) return nullptr;
  return feature->Owner().Add<model::ElementOutput>(feature, form);
}

ZAXI2DProfileDefinition_var ZAXSkmOutputs::CreateOutputProfile(const ZAXISketch_var& sketch,
                                                               const ZAXList<ZAXI2DWFGeometry_var>& inputs) {
  const auto own = sketch.As<model::Sketch>();
  if (!own) return nullptr;
  own->Service<model::Profiles>();  // It listens from now on.
  const ZAXI2DProfileDefinition_var profile = own->Add<model::Profile>();
  profile->SetColor(ZAXSketcherSettings::GetSketcherSettings()->GetProfileColor());
  profile->SetInputs(inputs);
  if (!inputs.empty() && inputs.OfType<ZAXI2DCurve>().empty()) profile->SetMode(ZAXProfileMode::Points);
  return profile;
}

ZAXList<ZAXI2DOutput_var> ZAXSkmRestrictedServices::SearchOutputs(const ZAXI2DWFGeometry_var& geometry,
                                                                  ZAXOutputKind kind) {
  const auto feature = geometry.As<model::Feature>();
  if (feature.IsNull()) return {};
  ZAXList<ZAXI2DOutput_var> outputs;
  if (kind != ZAXOutputKind::Profile) outputs = geometry->GetDependants().OfType<ZAXI2DElementOutput>();
  if (kind == ZAXOutputKind::NonProfile) return outputs;
  for (model::Profile* profile : std::views::values(feature->Owner().Service<model::Profiles>().alive)) {
    if (!profile->IsNull() && profile->Publishes(geometry)) outputs.push_back(profile);
  }
  std::ranges::sort(outputs, {}, [](const ZAXI2DOutput_var& output) { return output.As<model::Feature>()->Id(); });
  return outputs;
}
