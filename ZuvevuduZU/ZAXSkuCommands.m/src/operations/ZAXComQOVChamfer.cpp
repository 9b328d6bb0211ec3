/*
 * Builds a chamfer line between two curves and, if wanted, its dimensions. The base class runs the
 * picking and the free-hand states and calls back here: CreatePreview and UpdatePreview shape the
 * line, Measure writes the fields that follow the pointer, and Commit relimits the curves. The
 * type on the key bar decides which two fields count, and _touched records which were typed in;
 * together they make the request for the line. Type and values are static, so the next chamfer
 * starts from them.
 */
#include "foundation/Joining.h"
#include "foundation/LoadOptions.h"
#include "host/frame/Remembered.h"
#include "host/geometry/Chamfer.h"
#include "host/settings.h"
#include "operations/ZAXComQOVContextual.h"

namespace {

using Type = ZAXChamferType;

constexpr double kAngleTolerance = ZAXZuvevuduZUTolerance::GetAngle();

// The load option has its own numbering, apart from the values of the type: 0 is two lengths, 1 is
// length and angle, 2 is hypotenuse and angle. Any other number makes at() throw.
Type TypeOfOption(int option) {
  return std::array{Type::TwoLengths, Type::LengthAndAngle, Type::HypotenuseAndAngle}.at(option);
}

// At the start of the line; a right angle at most.
double MeasureAngle(const ZAXI2DCurve_var& curve, const ZAXI2DLine_var& line) {
  // The absolute values fold all directions into 0 to 90 degrees: for a line at 135 degrees to the
  // tangent, cross and dot are 0.71 and -0.71, and the result is 45 degrees.
  const ZAXMathVector2D tangent = curve->EvalTangent(curve->GetParameter(line->GetStartPosition()));
  return std::atan2(std::abs(Cross(tangent, line->GetDirection())), std::abs(Dot(tangent, line->GetDirection())));
}

// Null unless the curve is a line.
ZAXI2DConstraint_var DimensionAngle(const ZAXI2DCurve_var& curve, const ZAXI2DLine_var& line, double angle) {
  // An angle between two lines can be measured in four sectors, so the dimension is turned until
  // its value agrees with the chamfer. Sectors count from 1, and 4 is followed by 4 % 4 + 1 = 1.
  // Four turns without a match bring it back to where it began.
  constexpr int kSectors = 4;
  const auto dimension = curve.Is<ZAXI2DLine>() ? ConstrainIfEnabled(Cst::Angle, curve, line) : nullptr;
  for (int turns = 0; dimension && turns < kSectors && std::abs(dimension->GetValue() - angle) > kAngleTolerance;
       ++turns) {
    dimension->SetSector(dimension->GetSector() % kSectors + 1);
  }
  return dimension;
}

// The point at `corner` that ends the relimited curve, or the construction piece that goes on from its foot.
ZAXI2DPoint_var EndAtCorner(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& foot, ZAXMathPoint2D corner) {
  // The curve itself is tried last, so a piece that goes on from the foot to the corner comes
  // first. Null if none of them ends there.
  auto curves = foot->GetSketch()->GetCurvesAt(foot, ZAXIncidence::Ending);
  curves.push_back(curve);
  for (const auto& candidate : curves) {
    if (const auto end = EndAt(candidate, corner)) return end;
  }
  return nullptr;
}

// One side of a chamfer, as it is before the relimitation.
struct Leg {
  // The order of the members counts: formerEnd is looked up from the other two. A leg must be
  // built before the relimitation moves the end away; formerEnd is null for a curve that did not
  // end at the corner.
  ZAXI2DCurve_var curve;
  ZAXMathPoint2D corner;
  ZAXI2DPoint_var formerEnd = EndAt(curve, corner);
};

// The points that the two lengths are measured from, held on their curves; one point where the curves meet.
std::array<ZAXI2DPoint_var, 2> MakeCornerPoints(const ZAXI2DLine_var& line, const std::array<Leg, 2>& legs) {
  // Kept apart from the points chosen below, because only a point that does not already end a
  // curve here needs to be held on one.
  const std::array ends{EndAtCorner(legs[0].curve, line->GetStartPoint(), legs[0].corner),
                        EndAtCorner(legs[1].curve, line->GetEndPoint(), legs[1].corner)};
  const bool meet = Distance(legs[0].corner, legs[1].corner) <= ZAXZuvevuduZUTolerance::GetResolution();
  auto points = ends;
  // Done for both sides before the next loop, so that a side without a point can take over the
  // former end of the other.
  for (const int i : {0, 1}) {
    if (points[i].IsNull()) points[i] = legs[i].formerEnd;
  }
  // If the corners meet and neither side has a point, the first turn creates one and the second
  // finds it in points[0]; both lengths then start from the same point. Corners that lie apart get
  // one point each.
  for (const int i : {0, 1}) {
    if (points[i].IsNull() && meet) points[i] = points[1 - i];
    if (points[i].IsNull()) points[i] = line->GetSketch()->CreatePoint(legs[i].corner);
    if (!ends[i]) HoldOn(points[i], legs[i].curve);
  }
  return points;
}

}  // namespace

// Joins two curves by a line, given by two lengths from their corner, by one and an angle, or by its own length and an
// angle. A field that was typed in holds; the others follow the pointer.
class ZAXComQOVChamfer : public ZAXComQOVContextual {
  ZAX_CLASS(ZAXComQOVChamfer, ZAXComQOVContextual)
  ZAX_RESOURCES(ZAXComQOVChamfer)

  ZAXComQOVChamfer() : Super("ZAXComQOVChamfer") {}

  void Activate(ZAXActivation activation) override {
    // An earlier run's typed fields must not hold in the new one.
    _touched.clear();
    Super::Activate(activation);
  }

  // The agents come first, since the states are given them by list. The states of the three modes
  // follow, and last the free-hand states, which take the fields of all modes.
  void BuildGraph() override {
    if (!BuildAgents(GetValueResource(), false)) return;
    _angleAgent = MakePaletteAgent<ZAX2DDimension>({"Angle", "Angle", Agent::NoUndoStep}, ZAXQuantity::Angle);
    _secondLengthAgent =
        MakePaletteAgent<ZAX2DDimension>({"SecondLength", "SecondLength", Agent::NoUndoStep}, ZAXQuantity::Length);
    _keyBar = MakePaletteAgent<ZAXCmdSwitchAgent>({"_KeyBar", "KeyBar", Agent::Option},
                                                  std::vector<ZAXString>{"AngleHyp", "L1L2", "L1Angle"});
    _keyBar->SetCurrentItem(static_cast<int>(*_type));  // The items are numbered like the types.

    Agents withAngle{_keyBar, _angleAgent, _valueAgent};
    // Swaps only the order of the two fields in the lists, value before angle; what they mean is
    // unchanged.
    if (ZAXSkuFLAGS::QOV_INVERT_ANGLE_LENGTH_CHAMFER) std::swap(withAngle[1], withAngle[2]);
    const auto isValueTyped = Condition(&Self::IsValueTyped);
    const std::array modes{AddMode(Type::HypotenuseAndAngle, "Rubber", "LengthAndAngle", withAngle, isValueTyped),
                           AddMode(Type::TwoLengths, "RubberL1L2", "Length1AndLength2",
                                   {_keyBar, _valueAgent, _secondLengthAgent}, Condition(&Self::AreBothLengthsGiven)),
                           AddMode(Type::LengthAndAngle, "RubberL1Ang", "Length1AndAngle", withAngle, isValueTyped)};
    // Links every mode with the two others, rubber state to rubber state and selection to
    // selection, so a change of type keeps the stage that was reached. Three modes give six
    // ordered pairs and twelve transitions.
    for (const Mode& from : modes) {
      for (const Mode& to : modes) {
        if (from.type == to.type) continue;
        AddTransition(from.states.rubber, to.states.rubber, WhenKeyIs(to.type), Action(&Self::KeyBarChanged));
        AddTransition(from.states.selection, to.states.selection, WhenKeyIs(to.type), Action(&Self::KeyBarChanged));
      }
    }

    withAngle.push_back(_secondLengthAgent);
    for (auto* state : CompleteGraph(withAngle)) {
      AddTransition(state, state, IsLastModifiedAgentCondition(_keyBar), Action(&Self::KeyBarChanged));
    }
  }

 private:
  struct Mode {
    Type type;
    States states;
  };

  Mode AddMode(Type type, const ZAXString& rubber, const ZAXString& selection, const Agents& fields,
               ZAXStateCondition isTyped) {
    const States states = AddStates(rubber, selection, fields, WhenKeyIs(type), std::move(isTyped));
    for (auto* state : {states.rubber, states.selection}) {
      // A changed field first counts as typed and then redraws the preview, in this order, or the
      // request would still treat the field as following the pointer.
      AddTransition(state, state, Condition(&Self::IsFieldModified), [this] {
        TouchField();
        Rubber();
      });
    }
    return {type, states};
  }

  ZAXStateCondition WhenKeyIs(Type type) const {
    return [this, type] { return _keyBar->GetCurrentItem() == static_cast<int>(type); };
  }

  static ZAXString GetValueResource() { return _type == Type::HypotenuseAndAngle ? "Length" : "FirstLength"; }

  void KeyBarChanged() {
    const auto type = static_cast<Type>(_keyBar->GetCurrentItem());
    // Choosing the current type again changes nothing, and the typed fields stay in force.
    if (std::exchange(*_type, type) == type) return;
    _valueAgent->SetResourceID(GetValueResource());
    ResetFields();
  }

  void OnFreeHandSwitched() override { ResetFields(); }

  // The free-hand states serve all modes, so there a field that has no meaning is hidden.
  void ResetFields() {
    // What was typed belonged to the former type or mode, so all fields follow the pointer again.
    // Outside free-hand mode both fields stay enabled, because the states there list just those
    // they need.
    _touched.clear();
    const auto shownIf = [&](bool used) { return used || !IsFreeHandModeOn() ? Agent::Enabled : Agent::Disabled; };
    _angleAgent->SetBehavior(shownIf(_type != Type::TwoLengths));
    _secondLengthAgent->SetBehavior(shownIf(_type == Type::TwoLengths));
  }

  bool IsFieldModified() const { return IsLastModifiedAgent(GetLastModifiedAgent().As<ZAX2DDimension>()); }

  void TouchField() {
    // Works on a copy, so that SetUndoably receives the new list while the member still has the
    // old one.
    auto touched = _touched;
    touched.AppendUnique(GetLastModifiedAgent());
    SetUndoably(_touched, touched);
  }

  bool AreBothLengthsGiven() {
    // Used as a condition, but records the field as well: typing the first length gives false, and
    // typing the second then gives true, whichever of the two came first.
    if (!IsFieldModified()) return false;
    TouchField();
    return Typed(_valueAgent) && Typed(_secondLengthAgent);
  }

  // In millimetres or radians. A stroke takes every field as it stands.
  std::optional<double> Typed(const Handle<ZAX2DDimension>& field) const {
    // No value means that the field is free and follows the pointer. A typed angle of 45 comes
    // back as 0.785, a length of 45 as 45.
    if (!IsFreeHandModeOn() && !_touched.Contains(field)) return std::nullopt;
    return field->GetValue() * (field == _angleAgent ? ZAXDegreeToRadian : 1);
  }

  ZAXChamferRequest RequestFor(const Wish& wish) const {
    // A value in the wish goes before the typed one. The second value is a length or an angle
    // according to the type, and a field that was not typed is left empty, for the pointer's
    // position to settle.
    return {.type = _type,
            .first = wish.value ? wish.value : Typed(_valueAgent),
            .second = Typed(_type == Type::TwoLengths ? _secondLengthAgent : _angleAgent),
            .through = wish.point};
  }

  ZAXI2DCurve_var CreatePreview(const CurvePair& pair, const Wish& wish) override {
    ZAXChamferRequest request = RequestFor(wish);
    // Given at creation alone; UpdatePreview reshapes the existing line without it.
    request.inside = pair.inside;
    return ZAXSkmChamfer::Create(pair.first, pair.second, request);
  }

  bool UpdatePreview(const ZAXI2DCurve_var& preview, const CurvePair& pair, const Wish& wish) override {
    return ZAXSkmChamfer::Update(preview.As<ZAXI2DLine>(), pair.first, pair.second, RequestFor(wish));
  }

  // Returns the number for the value field and fills the second field unless it was typed. With
  // the corner at (0, 0) and a line from (10, 0) to (0, 20), two lengths give 10 and 20; length
  // and angle give 10 and 63.4 degrees, as measured from the first curve.
  double Measure(const ZAXI2DCurve_var& preview, const CurvePair& pair) override {
    const auto line = preview.As<ZAXI2DLine>();
    if (_type != Type::TwoLengths && !Typed(_angleAgent)) {
      _angleAgent->SetValue(MeasureAngle(pair.first, line) * ZAXRadianToDegree);
    }
    if (_type == Type::HypotenuseAndAngle) return line->GetLength();
    const auto [first, second] = ZAXSkmChamfer::GetCorners(line, pair.first, pair.second);
    if (_type == Type::TwoLengths && !Typed(_secondLengthAgent))
      _secondLengthAgent->SetValue(Distance(second, line->GetEndPosition()));
    return Distance(first, line->GetStartPosition());
  }

  // All its constraints, the coincidences too, go with the option for dimensions.
  std::optional<Dimensions> Commit(const ZAXI2DCurve_var& joint, const ZAXCornerSide& first,
                                   const ZAXCornerSide& second) override {
    const auto line = joint.As<ZAXI2DLine>();
    // Corners, former ends and angle are all read ahead of RelimitCorner, since they depend on the
    // curves as they are before they are cut.
    const auto corners = ZAXSkmChamfer::GetCorners(line, first.curve, second.curve);
    const std::array legs{Leg{first.curve, corners[0]}, Leg{second.curve, corners[1]}};
    const double angle = Typed(_angleAgent).value_or(MeasureAngle(first.curve, line));
    // An empty optional reports the failure; a chamfer made without dimensions returns an empty
    // Dimensions instead.
    if (!ZAXSkmRelimitation::RelimitCorner(line, first, second, AreDimensionsEnabled())) return std::nullopt;
    AddToCommonFixTogether(first.curve, second.curve, line);

    Dimensions dimensions;
    if (!AreDimensionsEnabled()) return dimensions;
    if (_type != Type::TwoLengths) dimensions.angle = DimensionAngle(first.curve, line, angle);
    if (_type == Type::HypotenuseAndAngle) {
      if (!dimensions.angle) dimensions.angle = DimensionAngle(second.curve, line, angle);
      dimensions.value = ConstrainIfEnabled(Cst::Length, line);
      return dimensions;
    }
    // The hypotenuse type has returned by now, so no corner points are created for it.
    const auto points = MakeCornerPoints(line, legs);
    dimensions.value = ConstrainIfEnabled(Cst::Distance, line->GetStartPoint(), points[0]);
    if (_type == Type::TwoLengths)
      dimensions.secondLength = ConstrainIfEnabled(Cst::Distance, line->GetEndPoint(), points[1]);
    return dimensions;
  }

  void LinkMultiValues(const ZAXList<ZAXI2DConstraint_var>& angles) override {
    // Angles that agree within the tolerance share a group, compared with its first member: 45, 45
    // and 30 degrees give two groups. A group is created only together with an angle, so front()
    // always finds one.
    std::vector<ZAXList<ZAXI2DConstraint_var>> groups;
    for (const auto& angle : angles) {
      const auto group = std::ranges::find_if(groups, [&](const auto& members) {
        return std::abs(members.front()->GetValue() - angle->GetValue()) < kAngleTolerance;
      });
      (group == groups.end() ? groups.emplace_back() : *group).push_back(angle);
    }
    // Asks only when the angles differ. A yes leaves all of them untied; otherwise the values are
    // tied within each group, never across groups.
    if (groups.size() > 1 && ZAXSkuCom2DServices::Ask("ZAXComQOVContextual", "ChamferLenAngleNotSatisfy")) return;
    std::ranges::for_each(groups, TieValues);
  }

  void ShowImpossibleWarning() const override {
    ShowWarning({"ImpChamfer", _type == Type::TwoLengths ? "ImpossibleChamferL1L2" : "ImpossibleChamfer"});
  }

  void InitValue() override {
    _valueAgent->SetValue(_lastFirstLength);
    _secondLengthAgent->SetValue(_lastSecondLength);
    _angleAgent->SetValue(_lastAngle);
  }

  void RememberValue(double value) override {
    _lastFirstLength = value;
    // Stores just the second field that the type uses, so the last angle survives a chamfer by two
    // lengths, and the other way round.
    if (_type == Type::TwoLengths) {
      _lastSecondLength = _secondLengthAgent->GetValue();
    } else {
      _lastAngle = _angleAgent->GetValue();
    }
  }

  static inline ZAXRemembered<Type> _type{[] { return TypeOfOption(GetLoadOptions().chamferMode); }};
  static inline ZAXRemembered<double> _lastFirstLength{kFirstFreeHandValue};
  static inline ZAXRemembered<double> _lastSecondLength{kFirstFreeHandValue};
  static inline ZAXRemembered<double> _lastAngle{45};  // degrees

  Owned<ZAX2DDimension> _angleAgent, _secondLengthAgent;
  Owned<ZAXCmdSwitchAgent> _keyBar;
  ZAXList<ZAXDialogAgent_var> _touched;  // the fields that were typed in
};

ZAX_COMMAND(ZAXComQOVChamfer)
