#pragma once

#include <functional>
#include <map>
#include <ranges>
#include <typeindex>

#include "host/sketch.h"
#include "standalone/sketch/Curve.h"
#include "standalone/sketch/Names.h"
#include "standalone/sketch/SketchSolver.h"
#include "standalone/sketch/SpatialIndex.h"

namespace model {

class AxisSystem;

enum class Change {
  Added,
  Removed,     // its inputs can still be read
  Modified,    // itself, or anything that it is built on
  Appearance,  // name, type, colour, visibility, pick mode
  Users,       // it may have gained or lost one
};

// Its part owns it, and outlives all features.
class Sketch : public virtual ZAXISketch, public virtual JournalOwner {
 public:
  Sketch(ZAXISpecObject& part, const ZAXString& name, const ZAXMathPlane& plane);
  ~Sketch() override;

  // Constructs a feature with this sketch as first argument, and brings it into being.
  template <class T, class... Arguments>
  Handle<T> Add(Arguments&&... arguments) {
    Handle<T> feature = Make<T>(*this, std::forward<Arguments>(arguments)...);
    static_cast<Feature&>(*feature).Begin();
    return feature;
  }
  // A construction point.
  Handle<Point> AddPoint(ZAXMathPoint2D position);
  // The element for a curve of the kernel, with new end points if it has ends: a line, a circle or a conic where the
  // support is one, else a composite.
  Handle<Curve> AddCurve(const geometry::Curve& shape);

  // Null unless the object is a T of this sketch that is not deleted.
  template <class T = Feature>
  T* Own(const AnyHandle& object) const {
    T* const feature = object ? CastByTable<T>(object.GetImpl()) : nullptr;
    return feature && !feature->IsNull() && &feature->Owner() == this ? feature : nullptr;
  }
  // Null stays null; none when any other is not its own.
  std::optional<Features> OwnAll(std::initializer_list<ZAXBaseUnknown_var> objects) const;

  // Handles to all its features, oldest first.
  const std::vector<Handle<Feature>>& AllFeatures() const;
  // Whether one of its features answers, asked in no order: an undo leaves them out of order, and putting them back
  // in order costs the whole sketch.
  template <class Predicate>
  bool AnyFeature(Predicate predicate) const {
    return std::ranges::any_of(_features,
                               [&](const Handle<Feature>& feature) { return feature && predicate(*feature); });
  }
  Feature* Find(const ZAXString& name) const { return _names.Find(name); }
  AxisSystem& Axes() const { return *_axes; }

  // Points and curves whose box meets this one, in no order: hidden ones and the axis system too.
  std::vector<Element*> ElementsIn(const ZAXMathBox2D& box) const { return _index.Search(box); }
  // What is shown, pickable and within reach, the best first: points before curves, the axis system after its like,
  // then the nearest, then the newest.
  std::vector<Element*> Pick(ZAXMathPoint2D position, double reach) const;

  // Tells of every change at once, of those by undo and redo when all are done. A listener only takes note: it may
  // read the sketch, but must not edit it.
  ZAXEvent<Feature&, Change> changed;
  // Update is about to solve: time for operators to recompute.
  ZAXEvent<> updating;
  // Rises with every change.
  std::uint64_t Revision() const { return _revision; }

  SketchSolver& Solver() const { return *_solver; }
  // This sketch's one T, constructed from the sketch at the first request.
  template <class T>
  T& Service() {
    if (!_services.contains(typeid(T))) _services.emplace(typeid(T), std::make_shared<T>(*this));
    return *static_cast<T*>(_services.at(typeid(T)).get());
  }

  ZAX3DBackground GetBackground() const { return _state->background; }
  void SetBackground(ZAX3DBackground background) { EditState().background = background; }

  const ZAXMetaClass* GetLateType() const override;
  ZAXString GetName() const override { return _state->alias.empty() ? _name : _state->alias; }
  void SetAlias(const ZAXString& alias) override { EditState().alias = alias; }
  ZAXISpecObject_var GetFather() const override { return &_part; }
  ZAXList<ZAXISpecObject_var> GetAllChildren() const override;
  void ForEachChild(const std::function<void(ZAXISpecObject&)>& visit) const override;
  EltType GetNewEltType() const override { return _state->newEltType; }
  void SetNewEltType(EltType type) override { EditState().newEltType = type; }
  ZAXMathPlane GetPlane() const override { return _plane; }
  ZAXI2DAxis_var GetAxisSystem() const override;
  bool SetAxis(const ZAXI2DLine_var& line) override;
  bool Contains(const ZAXBaseUnknown_var& element) const override { return Own(element) != nullptr; }

  bool IsAutomaticEvaluation() const override { return _automaticEvaluation; }
  void SetAutomaticEvaluation(bool automatic) override { _automaticEvaluation = automatic; }
  bool Evaluate() override;
  bool Solve() override { return !_automaticEvaluation || _solver->Solve(); }
  bool Solve(const ZAXList<ZAXI2DWFGeometry_var>& elements) override;
  bool Update() override { return !_automaticEvaluation || Evaluate(); }
  ZAXSolvingStatus GetStatus() override { return _solver->GetStatus(); }
  bool Transform(const std::vector<ZAXElementMove>& moves) override;

  // Queries.cpp
  std::vector<ZAXCurveIntersection> Intersect(const IDMCurve2D_var& first, const IDMCurve2D_var& second,
                                              ZAXCurveExtent extent) const override;
  ZAXList<ZAXI2DCurve_var> GetCurvesIn(const ZAXMathBox2D& box) const override;
  bool IsSameCurve(const IDMCurve2D_var& first, const IDMCurve2D_var& second, double tolerance) const override;
  ZAXList<ZAXI2DCurve_var> GetCurvesAt(const ZAXI2DPoint_var& point, ZAXIncidence incidence) const override;
  // Those that are shown and pass through the position, oldest first, without the axes.
  ZAXList<ZAXI2DCurve_var> GetCurvesThrough(ZAXMathPoint2D position) const;
  // Shows `visit` those of them that start or end there, each once and in no order, until it answers false: where many
  // curves end at one place, a walk that wants one needs not see them all.
  void VisitCurvesEndingAt(ZAXMathPoint2D position, const std::function<bool(Curve&)>& visit) const;

  // Factory.cpp
  ZAXI2DPoint_var CreatePoint(ZAXMathPoint2D position) override;
  ZAXI2DLine_var CreateLine(ZAXMathPoint2D start, ZAXMathPoint2D end) override;
  ZAXI2DLine_var CreateLineBetween(const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end) override;
  ZAXI2DLine_var CreateUnlimitedLine(ZAXMathPoint2D origin, ZAXMathVector2D direction) override;
  ZAXI2DCircle_var CreateCircle(ZAXMathPoint2D center, double radius) override;
  ZAXI2DCircle_var CreateCircleThrough(ZAXMathPoint2D a, ZAXMathPoint2D b, ZAXMathPoint2D c) override;
  ZAXI2DCircle_var CreateArc(ZAXMathPoint2D center, double radius, double startAngle, double endAngle) override;
  ZAXI2DCircle_var CreateArcThrough(ZAXMathPoint2D start, ZAXMathPoint2D middle, ZAXMathPoint2D end) override;
  ZAXI2DCircle_var CreateTangentArc(ZAXMathPoint2D start, ZAXMathVector2D tangent, ZAXMathPoint2D end) override;
  ZAXI2DEllipse_var CreateEllipse(const ZAXEllipseData& data) override;
  ZAXI2DParabola_var CreateParabola(const ZAXParabolaData& data, ZAXMathPoint2D start, ZAXMathPoint2D end) override;
  ZAXI2DHyperbola_var CreateHyperbola(const ZAXHyperbolaData& data, ZAXMathPoint2D start, ZAXMathPoint2D end) override;
  ZAXI2DConicCurve_var CreateConicCurve(const ZAXConicDefinition& definition) override;
  ZAXI2DCstPoint_var CreateControlPoint(ZAXMathPoint2D position) override;
  ZAXI2DSplineCurve_var CreateSpline(const ZAXList<ZAXI2DCstPoint_var>& points) override;
  ZAXI2DConnectCurve_var CreateConnectCurve(const ZAXConnectDefinition& definition) override;
  ZAXI2DOffsetCurve_var CreateOffsetCurve(const ZAXI2DCurve_var& base, double offset) override;
  ZAXI2DCurve_var CreatePolyline(const std::vector<ZAXMathPoint2D>& vertices) override;
  ZAXI2DCurve_var CreateConcatenatedCurve(const ZAXList<ZAXI2DCurve_var>& curves) override;

 private:
  friend class Feature;

  struct State {
    ZAXString alias;
    EltType newEltType = EltType::Standard;
    ZAX3DBackground background = ZAX3DBackground::Usual;
    ZAXI2DLine_var axis;
    bool operator==(const State&) const = default;
  };
  // A feature as it was before undo or redo.
  struct Restored {
    Handle<Feature> feature;
    bool existed;
    Features inputs;
  };

  State& EditState();
  void AfterRestore() override { ++_revision; }

  std::uint64_t NewId() { return ++_lastId; }
  void Enter(Feature& feature);
  void Leave(Feature& feature);
  void Announce(Feature& feature, Change change);
  // Invalidates these features and all that is built on them, and answers the lot.
  std::vector<Feature*> Invalidate(std::vector<Feature*> features);
  void InvalidateOne(Feature& feature);
  void Propagate(Feature& feature);
  void BeginRestore(Feature& feature);
  void EndRestore();

  ZAXISpecObject& _part;
  const ZAXString _name;
  const ZAXMathPlane _plane;
  Journaled<State> _state;
  bool _automaticEvaluation = true;

  std::uint64_t _lastId = 0;
  std::uint64_t _revision = 0;
  // Oldest first, but for the holes that leaving features make and for those that come back after newer ones: the next
  // walk mends that. Each feature knows its place.
  mutable std::vector<Handle<Feature>> _features;
  mutable std::size_t _holes = 0;
  mutable bool _isInOrder = true;
  Names _names;
  mutable SpatialIndex _index;
  // The first curve of the latest intersection: one is often intersected with many others in turn.
  mutable geometry::SampledSupports _intersected;
  std::vector<Restored> _restored;
  std::size_t _stillRestoring = 0;

  AxisSystem* _axes = nullptr;
  std::map<std::type_index, std::shared_ptr<void>> _services;
  std::unique_ptr<SketchSolver> _solver;
};

}  // namespace model
