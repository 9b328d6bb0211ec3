/*
 * Builds relations and dimensions on the elements of a sketch, writes them as equations for the
 * solver and records what it reached. A relation keeps its type and a placement; a dimension adds
 * a value, which also lives in a parameter once one has been asked for. Impose passes the current
 * definition on for a solve, and OnSolved then clears the wishes that were meant for one solve and
 * notes the sides and angle found. A dimension's stored value and its parameter have to change
 * together, in their own units.
 */
#include "standalone/constraint/Constraint.h"

#include "standalone/constraint/Equations.h"
#include "standalone/constraint/Solving.h"

namespace constraint {
namespace {

const ZAXMetaClass& kConstraintType = model::FeatureType("2DConstraint");

struct TypeInfo {
  Cst type;
  ZAXCstType generic;
  std::string_view stem;
};

// Several types share a generic one: Horizontal and Vertical both report Parallel, and
// ProfileOffset reports Distance. A generic type therefore does not lead back to one row.
constexpr TypeInfo kTypes[] = {
    {Cst::Distance, ZAXCstType::Distance, "Distance"},
    {Cst::Angle, ZAXCstType::Angle, "Angle"},
    {Cst::Concentric, ZAXCstType::Concentric, "Concentricity"},
    {Cst::Radius, ZAXCstType::Radius, "Radius"},
    {Cst::Parallel, ZAXCstType::Parallel, "Parallelism"},
    {Cst::Perpendicular, ZAXCstType::Perpendicular, "Perpendicularity"},
    {Cst::Coincident, ZAXCstType::Coincident, "Coincidence"},
    {Cst::Tangent, ZAXCstType::Tangent, "Tangency"},
    {Cst::Symmetry, ZAXCstType::Symmetry, "Symmetry"},
    {Cst::Length, ZAXCstType::Length, "Length"},
    {Cst::Fix, ZAXCstType::Fix, "Fix"},
    {Cst::Horizontal, ZAXCstType::Parallel, "Horizontal"},
    {Cst::Vertical, ZAXCstType::Parallel, "Vertical"},
    {Cst::MajorRadius, ZAXCstType::MajorRadius, "MajorRadius"},
    {Cst::MinorRadius, ZAXCstType::MinorRadius, "MinorRadius"},
    {Cst::Midpoint, ZAXCstType::Midpoint, "Midpoint"},
    {Cst::Equidistant, ZAXCstType::Equidistant, "Equidistance"},
    {Cst::CurvilinearDistance, ZAXCstType::Curvilinear, "CurvilinearDistance"},
    {Cst::ProfileOffset, ZAXCstType::Distance, "Offset"},
    {Cst::Equal, ZAXCstType::Equal, "Equality"},
};

// The result of the search is dereferenced unchecked, so a new type needs its row in the table
// before it is used.
const TypeInfo& InfoOf(Cst type) { return *std::ranges::find(kTypes, type, &TypeInfo::type); }

// The inside of the corner where two lines meet, if they do.
int DefaultSector(const std::vector<Geometry>& elements) {
  if (elements.size() < 2) return 1;
  const auto& a = static_cast<const model::Curve&>(*elements[0]).Shape();
  const auto& b = static_cast<const model::Curve&>(*elements[1]).Shape();
  // Lines from (0,0) to (1,0) and from (1,0) to (1,1) run on, as an end meets a start, and give
  // sector 2. If both start at (0,0) instead, no end meets a start and the sector is 1.
  const bool runsOn = std::min(Distance(a.End(), b.Start()), Distance(a.Start(), b.End())) <= geometry::kResolution;
  return runsOn ? 2 : 1;
}

}  // namespace

std::vector<Cst> AllTypes() {
  const auto types = kTypes | std::views::transform(&TypeInfo::type);
  return {types.begin(), types.end()};
}

// Inputs that are not elements are left out, so a position in this list may differ from the one
// among the inputs.
std::vector<Geometry> Restraint::Elements() const {
  std::vector<Geometry> elements;
  for (const auto& input : Inputs()) {
    if (model::Element* element = input->AsElement()) elements.push_back(element);
  }
  return elements;
}

ZAXElementStatus Restraint::GetDiagnostic() const { return Solving::Of(Owner()).VerdictOn(*this).status; }

Handle<Constraint> Constraint::Create(Cst type, const std::vector<Geometry>& elements,
                                      std::optional<ZAXMathPoint2D> near) {
  // This comes first because the owner is taken from elements[0] below.
  if (!Suits(type, elements)) return nullptr;
  model::Sketch& sketch = elements[0]->Owner();
  const model::Features inputs(elements.begin(), elements.end());
  if (!IsDimension(type)) return sketch.Add<Constraint>(type, inputs, near);

  // A dimension starts with the value 0, so it is measured before it is handed out. For an angle
  // the sector has to be chosen first, and SetSector does the measuring.
  const auto dimension = sketch.Add<Dimension>(type, inputs);
  if (type == Cst::Angle) {
    dimension->SetSector(DefaultSector(elements));
  } else {
    dimension->Remeasure();
  }
  return dimension;
}

Constraint::Constraint(model::Sketch& sketch, Cst type, model::Features inputs, std::optional<ZAXMathPoint2D> near)
    : Restraint(sketch, kConstraintType, InfoOf(type).stem, std::move(inputs)),
      _placement(Placement{near}),
      _type(type) {}

// An edit may have made it meaningless, as closing an arc does to its sweep.
void Constraint::Impose(Translation& translation) const {
  const Definition definition = Define();
  if (Suits(_type, definition.elements)) constraint::Impose(translation, definition, 0);
}

// Works on a copy and assigns it once at the end. Until then Define still gives the placement that
// the solve used, with its near and swap.
void Constraint::OnSolved() {
  Placement placement = *_placement;
  placement.near.reset();
  // The swap is used up here: a turn of 1 with a swap pending becomes -1 with none, so the next
  // solve does not swap back.
  if (std::exchange(placement.swap, false)) placement.turn = -placement.turn;
  if (_type == Cst::Angle) placement.solvedAngle = GetValue();
  if (_type == Cst::Distance) {
    const Definition definition = Define();
    if (Suits(_type, definition.elements)) {
      const CircleSides sides = CircleSidesOf(definition);
      placement.radiiSide = sides.radii;
      placement.roundSide = sides.round;
      placement.gapSide = sides.gap;
    }
  }
  Assign(_placement, placement);
}

ZAXCstType Constraint::GetCstType() const { return InfoOf(_type).generic; }

// Indices count from 1, and one outside the list gives null. Horizontal and Vertical report as
// Parallel, so their second element is the axis direction they are parallel to, which is not among
// the inputs.
ZAXI2DWFGeometry_var Constraint::GetElement(int index) const {
  if (index == 2 && _type == Cst::Horizontal) return Owner().GetAxisSystem()->GetHDirection();
  if (index == 2 && _type == Cst::Vertical) return Owner().GetAxisSystem()->GetVDirection();
  const auto elements = Elements();
  return index >= 1 && index <= std::ssize(elements) ? elements[index - 1] : nullptr;
}

bool Constraint::SwapLocation() {
  const auto elements = Elements();
  const bool onPointsOnly = std::ranges::all_of(elements, [](const Geometry& element) { return !element->IsCurve(); });
  const bool hasSides = _type == Cst::Distance || _type == Cst::Angle || _type == Cst::Tangent;
  if (IsNull() || !IsBinding() || !hasSides || onPointsOnly || elements.size() < 2) return false;
  Placement placement = *_placement;
  // Only a wish is noted here; Impose passes it on and OnSolved clears it. Asking twice before a
  // solve cancels out.
  placement.swap = !placement.swap;
  Assign(_placement, placement);
  return true;
}

// The value is given as it is shown: a circle of radius 5 measures 10 when shown as a diameter. If
// the elements no longer suit the type, the last stored value stands.
double Dimension::Measured() const {
  const Definition definition = Define();
  return Suits(definition.type, definition.elements) ? Measure(definition) * Diameters() : _state->value;
}

void Dimension::Remeasure() {
  StoreQuietly(Measured());
  // The base version is named on purpose: it records the new value as the angle last solved,
  // without the override's measuring again.
  if (IsAngular()) Constraint::OnSolved();
}

void Dimension::StoreQuietly(double value) {
  // The parameter of an angle stores degrees and the state radians. Were only one of them written,
  // GetValue would take the parameter to be ahead.
  if (_parameter) (*_parameter)->SetStoredValueQuietly(value * Scale());
  Set(&State::value, value);
}

void Dimension::Impose(Translation& translation) const {
  const Definition definition = Define();
  if (Suits(definition.type, definition.elements))
    constraint::Impose(translation, definition, GetValue() / Diameters());
}

void Dimension::OnSolved() {
  // Without a parameter there is nothing to refresh, since GetValue measures anew in this mode.
  if (GetMode() == ZAXCstMode::Measured && _parameter) StoreQuietly(Measured());
  Constraint::OnSolved();
}

void Dimension::SetMode(ZAXCstMode mode) {
  if (mode == GetMode()) return;
  // Measuring before the switch makes a dimension that becomes binding start from the size the
  // geometry has now, not from an older value.
  Remeasure();
  Set(&State::mode, mode);
}

// The parameter is ahead while a value spreads over equivalent dimensions.
double Dimension::GetValue() const {
  if (GetMode() == ZAXCstMode::Measured) return Measured();
  // Compared in the parameter's unit, with the same product that StoreQuietly writes, so rounding
  // alone does not make a freshly stored value look ahead.
  const bool isAhead = _parameter && (*_parameter)->GetStoredValue() != _state->value * Scale();
  return isAhead ? (*_parameter)->GetStoredValue() / Scale() : _state->value;
}

void Dimension::SetValue(double value) {
  if (!std::isfinite(value) || IsNull()) return;
  // While this flag is up OnSettled starts no solve, so setting a value leaves the geometry as it
  // is until a solve is run.
  const ScopedValue later(Solving::Of(Owner()).isMultiEdition, true);
  if (_parameter) (*_parameter)->SetStoredValue(value * Scale());
  Set(&State::value, value);
}

void Dimension::OnValuated() { Set(&State::value, (*_parameter)->GetStoredValue() / Scale()); }

// Equivalent dimensions are solved for together; the first of them leaves nothing to do for the others.
void Dimension::OnSettled() {
  if (!Solving::Of(Owner()).isMultiEdition) Owner().Solve();
}

void Dimension::SetDimensionAttribute(ZAXCstDimension dimension) {
  if (GetCreationCode() != Cst::Radius || IsNull()) return;
  // The radius is taken before shownAs changes, because Diameters depends on it. A radius of 5
  // turned into a diameter is stored as 10, and turning it back gives 10 / 2 = 5.
  const double radius = GetValue() / Diameters();
  Set(&State::shownAs, dimension);
  StoreQuietly(radius * Diameters());
}

void Dimension::SetSector(int sector) {
  constexpr int kSectors = 4;
  if (!IsAngular() || IsNull() || sector < 1 || sector > kSectors) return;
  // No reading can match the angle last solved, so the sector is measured as it is given.
  const auto inSector = static_cast<std::int8_t>(sector);
  // TurnOf still reads the placement from before this assignment. Members not named here return to
  // their defaults, which drops a pending near or swap.
  Assign(_placement, {.sector = inSector, .turn = static_cast<std::int8_t>(TurnOf(Define())), .solvedAngle = NAN});
  StoreQuietly(Measured());
  // The value just measured replaces NAN as the angle that later readings are matched against.
  Assign(_placement, {.sector = inSector, .turn = _placement->turn, .solvedAngle = _state->value});
}

ZAXIVqeParm_var Dimension::GetSelectedParameter() const {
  if (!_parameter) {
    auto& self = const_cast<Dimension&>(*this);
    const auto redraw = [&self] {
      if (!self.IsNull()) self.Owner().changed(self, model::Change::Appearance);
    };
    const ParameterHooks hooks{.valuated = [&self] { self.OnValuated(); },
                               .restored = redraw,
                               .settled = [&self] { self.OnSettled(); },
                               .toleranced = redraw};
    _parameter = std::make_unique<ModelParameter>(self, IsAngular() ? ZAXVqeType::Angle : ZAXVqeType::Length, GetName(),
                                                  GetValue() * Scale(), hooks);
    // Distances, offsets among them, and angles may shrink to zero; other dimensions, such as
    // radii and lengths, must stay above it.
    const bool mayBeZero = IsAngular() || GetCstType() == ZAXCstType::Distance;
    (*_parameter)->SetRange({.lower = mayBeZero ? ZAXVqeBound::Inclusive(0) : ZAXVqeBound::Exclusive(0)});
  }
  return _parameter->Get();
}

// Copies the value and tolerance and joins the other's relation, if it has one; the dimension
// keeps its own parameter object. Parameters of another type are ignored, so both values are in
// one unit.
void Dimension::SetParameter(const ZAXIVqeParm_var& parameter) {
  const ZAXIVqeParm_var own = GetParameter();
  if (!parameter || parameter->GetType() != own->GetType()) return;
  StoreQuietly(parameter->GetStoredValue() / Scale());
  own->SetTolerance(parameter->GetTolerance());
  if (const auto relation = parameter->GetEquivalentDimensions()) relation->AddParameter(own);
}

void Dimension::SetLabelPosition(std::optional<ZAXMathPoint2D> position) { Set(&State::label, position); }

// Undo may go back beyond the making of the parameter, of which the journal knows nothing then.
void Dimension::Invalidate() {
  if (!_parameter) return;
  // Outside a restore, the methods that change the value have dealt with the parameter themselves.
  if (Journal::Get().IsRestoring()) {
    (*_parameter)->SetStoredValueQuietly(_state->value * Scale());
    (*_parameter)->OnOwnerChanged();
  }
}

void Dimension::OnDeleted() {
  if (_parameter) (*_parameter)->OnOwnerChanged();
  Constraint::OnDeleted();
}

}  // namespace constraint
