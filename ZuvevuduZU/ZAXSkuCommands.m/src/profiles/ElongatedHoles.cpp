// The two slots: round a line, and round an arc.
#include "ZAXComQOVGenericCircleCtrRds.h"
#include "ZAXComQOVGenericLine.h"
#include "ZAXSkuCom2DServices.h"
#include "profiles/ShapeCommand.h"

// Two sides at the same distance, the radius, from a centre curve, and a half circle about each of its ends.
class ElongatedHole : public ShapeCommand {
  ZAX_CLASS(ElongatedHole, ShapeCommand)

 protected:
  // Clockwise, from the left of the centre curve's start.
  enum SideName { kLeft, kCapEnd, kRight, kCapStart };
  using Bend = OutlinePiece::Bend;
  using Sense = OutlinePiece::Sense;

  explicit ElongatedHole(ZAXString name) : Super(std::move(name), Agent::GlobalUndo) {}

  virtual Owned<ZAXComQOVGenericGeomCreation> MakeCentreCommand() = 0;
  virtual bool AcceptPosition(ZAXMathPoint2D position) const = 0;
  // A radius that fails the first is ignored at once; the second is asked when the centre curve exists.
  virtual bool IsRadiusWorthKeeping(double /*radius*/) const { return true; }
  virtual bool AcceptTypedRadius(double /*radius*/) { return true; }
  // The radius that the slot gets in place of this one; 0 leaves it as it is.
  virtual double Limit(double radius) const { return radius; }
  virtual std::optional<Bend> GetSideBend(Sense) const { return {}; }
  virtual void ConstrainAndComplete() = 0;

  double RadiusAt(ZAXMathPoint2D position) const { return _centre->Project(position, ZAXCurveExtent::Limits).distance; }

  ZAXI2DCurve_var _centre;

 private:
  void BuildShapeGraph() final {
    _radiusDim = MakePaletteAgent<ZAX2DDimension>({"_radius", "Radius", Agent::Option}, ZAXQuantity::Length);
    _centreCommand = MakeCentreCommand();
    _centreCommand->SetEltShape(EltType::Axis);
    _pointIndic = MakePaletteAgent<ZAXSketchingAssistant>({"_mpPointIndic", "EndPt", Agent::TrackingPoint});
    _pointIndic->SetFilter([this] { return AcceptPosition(*_pointIndic->GetProjectedPos()); });

    auto* first = GetInitialState("FirstSide", {_radiusDim, _centreCommand});
    auto* second = AddDialogState("SecondSide", {_radiusDim, _pointIndic});
    AddTransition(first, first, IsLastModifiedAgentCondition(_radiusDim), Action(&Self::StoreTypedRadius));
    AddTransition(first, second, IsOutputSetCondition(_centreCommand), Action(&Self::TakeCentre));
    AddTransition(second, second, _pointIndic->WhenMoving(), Action(&Self::FollowPointer));
    AddTransition(second, kEnd, Condition(&Self::IsRadiusIndicated), Action(&Self::ConstrainAndComplete));
    AddTransition(second, kEnd, Condition(&Self::IsRadiusTyped), Action(&Self::ConstrainAndComplete));
  }

  // A click that gives no radius takes the last preview, if there is one.
  bool IsRadiusIndicated() {
    if (!_pointIndic->IsIndicated()) return false;
    FollowPointer();
    return HasOutline();
  }

  // A radius that was typed while the centre curve was drawn is tried as soon as that exists.
  bool IsRadiusTyped() {
    if (IsLastModifiedAgent(_radiusDim)) StoreTypedRadius();
    const auto radius = std::exchange(_typedRadius, std::nullopt);
    return radius && AcceptTypedRadius(*radius) && PlaceSlot(Limit(*radius));
  }

  void StoreTypedRadius() {
    if (IsRadiusWorthKeeping(_radiusDim->GetValue())) _typedRadius = _radius = _radiusDim->GetValue();
    _radiusDim->SetValue(_radius);
  }

  void TakeCentre() {
    SetUndoably(_centre, _centreCommand->GetGeom());
    TakeCentreCurve(_centre);
  }

  void FollowPointer() { PlaceSlot(Limit(RadiusAt(*_pointIndic->GetProjectedPos()))); }

  bool PlaceSlot(double radius) {
    if (radius <= kResolution) return false;
    _radius = radius;
    _radiusDim->SetValue(radius);
    const auto [first, last] = _centre->GetRange();
    const ZAXMathPoint2D start = _centre->EvalPoint(first);
    const ZAXMathPoint2D end = _centre->EvalPoint(last);
    const ZAXMathVector2D leftOfStart = Perpendicular(_centre->EvalTangent(first)) * radius;
    const ZAXMathVector2D leftOfEnd = Perpendicular(_centre->EvalTangent(last)) * radius;
    PlaceOutline({{start + leftOfStart, GetSideBend(Sense::Counterclockwise)},
                  {end + leftOfEnd, Bend{end, Sense::Clockwise, _centre->GetEndPoint()}},
                  {end - leftOfEnd, GetSideBend(Sense::Clockwise)},
                  {start - leftOfStart, Bend{start, Sense::Clockwise, _centre->GetStartPoint()}}});
    return true;
  }

  Owned<ZAX2DDimension> _radiusDim;
  Owned<ZAXComQOVGenericGeomCreation> _centreCommand;
  Owned<ZAXSketchingAssistant> _pointIndic;
  double _radius = 0;                  // as the palette shows it
  std::optional<double> _typedRadius;  // until it has been tried
};

class ZAXCom2DTrouOblong : public ElongatedHole {
  ZAX_CLASS(ZAXCom2DTrouOblong, ElongatedHole)
  ZAX_RESOURCES(ZAXCom2DTrouOblong)

  ZAXCom2DTrouOblong() : Super("ZAXCom2DTrouOblongImpl") {}

 private:
  Owned<ZAXComQOVGenericGeomCreation> MakeCentreCommand() override {
    return MakeAgent<ZAXComQOVGenericLine>({"_GenericLineCmd", "Entraxe"}, ZAXSmartGeomRole::Piece);
  }

  bool AcceptPosition(ZAXMathPoint2D position) const override {
    return Distance(position, _centre->GetStartPosition()) > kResolution;
  }
  bool IsRadiusWorthKeeping(double radius) const override { return radius > kResolution; }

  void ConstrainAndComplete() override {
    for (const auto side : {kLeft, kRight}) {
      for (const auto cap : {kCapEnd, kCapStart}) ConstrainIfEnabled(Cst::Tangent, Side(cap), Side(side));
    }
    // A distance makes the two parallel by itself.
    if (!ConstrainIfEnabled(Cst::Distance, _centre, Side(kLeft)))
      ConstrainIfEnabled(Cst::Parallel, _centre, Side(kLeft));
    Complete({{Cst::Length, _centre}}, {Side(kLeft), Side(kRight), Side(kCapEnd), Side(kCapStart), _centre});
  }
};

// Its centre arc runs counterclockwise, so the left side is the inner one.
class ZAXCom2DTrouOblongArc : public ElongatedHole {
  ZAX_CLASS(ZAXCom2DTrouOblongArc, ElongatedHole)
  ZAX_RESOURCES(ZAXCom2DTrouOblongArc)

  ZAXCom2DTrouOblongArc() : Super("ZAXCom2DTrouOblongArcImpl") {}

 private:
  static constexpr double kMostSweep = 6.2;
  static constexpr double kLeastInnerRadius = 10 * kResolution;

  Owned<ZAXComQOVGenericGeomCreation> MakeCentreCommand() override {
    auto command =
        MakeAgent<ZAXComQOVGenericCircleCtrRds>({"_GenericCircleCtrRds", "EntraxeArc"}, ZAXSmartGeomRole::Piece);
    command->SetAngleMax(kMostSweep);
    return command;
  }

  ZAXI2DCircle& CentreArc() const { return *_centre.As<ZAXI2DCircle>(); }

  // Beyond half a turn the two caps come towards each other.
  bool WouldCapsOverlap(double radius) const {
    const double gap = Distance(_centre->GetStartPosition(), _centre->GetEndPosition());
    return CentreArc().GetSweep() > ZAXPI && radius > gap / 2 + kResolution;
  }

  bool AcceptPosition(ZAXMathPoint2D position) const override {
    const double radius = RadiusAt(position);
    return !HasOutline() || (radius > kResolution && radius <= CentreArc().GetRadius() && !WouldCapsOverlap(radius));
  }

  bool AcceptTypedRadius(double radius) override {
    if (radius > kResolution && !WouldCapsOverlap(radius)) return true;
    ZAXSkuCom2DServices::Warn(this, "InvalidRadius");
    return false;
  }

  double Limit(double radius) const override {
    const double limited = std::min(radius, CentreArc().GetRadius() - kLeastInnerRadius);
    return WouldCapsOverlap(limited) ? 0 : limited;
  }

  std::optional<Bend> GetSideBend(Sense sense) const override { return Bend{CentreArc().GetCenter(), sense}; }

  void ConstrainAndComplete() override {
    for (const int side : {kLeft, kCapEnd, kRight, kCapStart}) {
      ConstrainIfEnabled(Cst::Tangent, Side(side), Side(side == kCapStart ? kLeft : side + 1));
    }
    const auto centrePoint = CentreArc().GetOrCreateCenterPoint();
    for (const auto side : {kLeft, kRight}) ConstrainIfEnabled(Cst::Concentric, Side(side), centrePoint);
    ConstrainIfEnabled(Cst::Radius, Side(kCapEnd));

    Elements selection = GetSides();
    selection.push_back(_centre);
    Complete({{Cst::Radius, _centre}}, selection);
    if (QOV_IsAutoDimCstPossibleOnActiveSketch()) QOV_CreateAutoSectorCstOnArcElts(_centre);
  }
};

ZAX_COMMAND(ZAXCom2DTrouOblong)
ZAX_COMMAND(ZAXCom2DTrouOblongArc)
