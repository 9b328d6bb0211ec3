#include "standalone/solver/Shapes.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace solver {
namespace {

Place PlaceOn(const Line& line, const Values& values, const Real& t) {
  const Vec direction = line.Direction(values);
  return {line.Middle(values) + direction * t, direction};
}

Place PlaceOn(const Circle& circle, const Values& values, const Real& t) {
  const Vec radial = Heading(t * circle.sense) * values[circle.radius];
  return {values[circle.center] + radial, Left(radial) * circle.sense};
}

// Along the conic's own axes.
Place LocalPlaceOn(const Conic& conic, const Values& values, const Real& t) {
  const Real a = values[conic.a];
  if (conic.kind == Conic::Kind::Parabola) {
    const Real slope = t * Chain(0.5 / a.value, a, -0.5 / (a.value * a.value));
    return {{slope * t * 0.5, t * conic.sense}, {slope, conic.sense}};
  }
  const Real b = values[conic.b] * conic.sense;
  if (conic.kind == Conic::Kind::Ellipse) return {{a * Cos(t), b * Sin(t)}, {-a * Sin(t), b * Cos(t)}};
  return {{a * Cosh(t), b * Sinh(t)}, {a * Sinh(t), b * Cosh(t)}};
}

Place PlaceOn(const Conic& conic, const Values& values, const Real& t) {
  const Place local = LocalPlaceOn(conic, values, t);
  const Vec axis = Heading(values[conic.angle]);
  return {values[conic.center] + Rotated(local.position, axis), Rotated(local.velocity, axis)};
}

// Five-point Gauss quadrature on each of some equal stretches.
constexpr int kStretches = 32;
constexpr double kStretch = 1.0 / kStretches;
constexpr std::pair<double, double> kNodes[] = {{0, 0.5688888888888889},
                                                {0.5384693101056831, 0.4786286704993665},
                                                {-0.5384693101056831, 0.4786286704993665},
                                                {0.9061798459386640, 0.2369268850561891},
                                                {-0.9061798459386640, 0.2369268850561891}};
static_assert(std::tuple_size_v<FreeForm::Samples> == std::size(kNodes));

// Calls `visit(node, parameter, weight, at)` at each node, numbered from 0, where `at` runs from 0 to twice the number
// of stretches.
template <class Visit>
void Quadrature(double from, double to, int stretches, Visit visit) {
  const double half = (to - from) * (0.5 / stretches);
  int node = 0;
  for (int i = 0; i < stretches; ++i) {
    for (const auto& [offset, weight] : kNodes) {
      const double at = 2 * i + 1 + offset;
      visit(node++, from + half * at, weight, at);
    }
  }
}

// The stretch in which a parameter within [0, 1] lies.
int StretchOf(double parameter) { return std::clamp(static_cast<int>(parameter * kStretches), 0, kStretches - 1); }

// The curve's samples at the nodes of one stretch.
template <class Sampler>
FreeForm::Samples SamplesOn(const Sampler& sampler, double from, double to) {
  FreeForm::Samples samples;
  Quadrature(from, to, 1, [&](int node, double parameter, double, double) { samples[node] = sampler(parameter); });
  return samples;
}

// `sample(node, parameter)` gives the curve's sample at a node of the quadrature.
template <class SampleAt>
FreeForm::Length LengthOf(const SampleAt& sample, double from, double to, int stretches) {
  const double share = 0.5 / stretches;
  const double half = (to - from) * share;
  double speeds = 0, slopes = 0, leaning = 0;
  Quadrature(from, to, stretches, [&](int node, double parameter, double weight, double at) {
    const auto [place, acceleration] = sample(node, parameter);
    const double speed = std::sqrt(place[2] * place[2] + place[3] * place[3]);
    const double slope =
        speed < kNullLength ? acceleration[0] : (place[2] * acceleration[0] + place[3] * acceleration[1]) / speed;
    speeds += speed * weight;
    slopes += slope * weight;
    leaning += slope * weight * at;
  });
  return {speeds * half, -speeds * share + half * (slopes - leaning * share), speeds * share + half * leaning * share};
}

// The derivative of the length that LengthOf gives, from that of the samples.
template <class SampleAt>
double LengthSlopeOf(const SampleAt& sample, const FreeForm::Sampler& slope, double from, double to, int stretches) {
  double sum = 0;
  Quadrature(from, to, stretches, [&](int node, double parameter, double weight, double) {
    const auto place = sample(node, parameter).place;
    const auto moving = slope(parameter).place;
    const double speed = std::sqrt(place[2] * place[2] + place[3] * place[3]);
    if (speed >= kNullLength) sum += (place[2] * moving[2] + place[3] * moving[3]) / speed * weight;
  });
  return sum * (to - from) * (0.5 / stretches);
}

auto SampleBy(const FreeForm::Sampler& sampler) {
  return [&sampler](int, double parameter) { return sampler(parameter); };
}

auto SampleFrom(const FreeForm::Samples& samples) {
  return [&samples](int node, double) { return samples[node]; };
}

bool IsWanted(const Values& values, Variable variable) { return values.units.empty() || values.units[variable] > 0; }

Place PlaceOn(const std::shared_ptr<const FreeForm>& form, const Values& values, const Real& t) {
  return form->At(values, t);
}

}  // namespace

Vec Line::Direction(const Values& values) const {
  return HasEnds() ? Unit(values[end] - values[start]) : Heading(values[angle]);
}

Vec Line::Middle(const Values& values) const {
  if (HasEnds()) return (values[start] + values[end]) * 0.5;
  return offset == kNone ? values[start] : values[start] + Left(Direction(values)) * values[offset];
}

Real Line::Offset(const Values& values, const Vec& position) const {
  return Cross(Direction(values), position - Middle(values));
}

FreeForm::FreeForm(System& system, const std::vector<Variable>& shape, double size, Shaper shaper)
    : _shaper(std::move(shaper)), _neighbour(system.SharedNeighbour()) {
  if (!shape.empty()) {
    const auto [lowest, highest] = std::ranges::minmax(shape);
    _read = {lowest, highest + 1};
  }
  // Where the error of the formula and that of rounding are both least, for a curve that bends on the scale of its
  // size. A curve may reach far, as one built on an endless support does, and still bend near the variables that shape
  // it: a step in proportion to its reach would move those bends too far to give derivatives, and too far for the
  // curves built on it to follow the way they were built. Beyond a metre the step stays a thousandth of a millimetre,
  // next to which rounding is small even as far out as an endless support reaches.
  constexpr double kLeastSize = 1e-2;
  constexpr double kMostSize = 1e3;
  const double step = 1e-6 * std::clamp(size, kLeastSize, kMostSize);
  for (const Variable variable : shape) {
    const bool isListed = std::ranges::count(_handles, variable, &Handle::variable) > 0;
    if (system.units[variable] > 0 && !isListed) {
      _handles.push_back({variable, system.DifferenceStep(variable, step * system.units[variable]), NAN});
    }
  }
}

FreeForm::Length FreeForm::Shape::Along(double from, double to) const {
  return LengthOf(SampleBy(_sampler), from, to, kStretches);
}

FreeForm::Samples FreeForm::Shape::Rest(double parameter) const {
  return SamplesOn(_sampler, StretchOf(parameter) * kStretch, parameter);
}

FreeForm::Length FreeForm::Shape::UpTo(double parameter, const Samples& rest) const {
  if (_lengths.empty()) {
    _lengths.push_back(0);
    for (int i = 0; i < kStretches; ++i) {
      _lengths.push_back(_lengths.back() + LengthOf(SampleBy(_sampler), i * kStretch, (i + 1) * kStretch, 1).value);
    }
  }
  const int stretch = StretchOf(parameter);
  Length length = LengthOf(SampleFrom(rest), stretch * kStretch, parameter, 1);
  length.value += _lengths[stretch];
  return length;
}

double FreeForm::Shape::SlopeAlong(const Sampler& slope, double from, double to) const {
  return LengthSlopeOf(SampleBy(_sampler), slope, from, to, kStretches);
}

void FreeForm::Reshape(const Values& values) const {
  for (Handle& handle : _handles) {
    if (handle.value != values.numbers[handle.variable]) _shape = {};
    handle.value = values.numbers[handle.variable];
  }
  if (!_shape) {
    _shape = Shape(_shaper(values.numbers, {}));
    for (Handle& handle : _handles) {
      handle.before = handle.after = {};
      handle.slope = nullptr;
      handle.isInert = false;
      handle.slopes.clear();
    }
    _reaches.clear();
  }
  if (!values.tape) return;

  // Those of the system, kept from one call to the next, since a large system's numbers take long to allocate; a
  // shaper that builds the neighbours of another free form meanwhile takes numbers of its own.
  std::vector<double> own;
  const bool isShared = !std::exchange(_neighbour->isInUse, true);
  const struct Release {
    System::Neighbour& neighbour;
    bool isShared;
    ~Release() {
      if (isShared) neighbour.isInUse = false;
    }
  } release{*_neighbour, isShared};
  std::vector<double>& numbers = isShared ? _neighbour->numbers : own;
  bool isCopied = false;
  std::optional<FreeForm::Kept> kept;
  for (Handle& handle : _handles) {
    if (handle.before || handle.slope || handle.isInert || !IsWanted(values, handle.variable)) continue;
    if ((handle.slope = _shape.SlopeBy(handle.variable))) continue;
    if (!kept) kept = _shape.KeptBy(values.numbers);
    const auto keeps = [&](double value) { return *kept && (*kept)(handle.variable, value); };
    if ((handle.isInert = keeps(handle.value - handle.step) && keeps(handle.value + handle.step))) continue;
    if (!isCopied) TakeReads(values.numbers, numbers);
    isCopied = true;
    numbers[handle.variable] = handle.value - handle.step;
    handle.before = Shape(_shaper(numbers, values.numbers));
    numbers[handle.variable] = handle.value + handle.step;
    handle.after = Shape(_shaper(numbers, values.numbers));
    numbers[handle.variable] = handle.value;
    handle.isInert = handle.before.IsSame(_shape) && handle.after.IsSame(_shape);
  }
}

// A large system holds many free forms, each with a few variables: copying all the numbers for each would cost the
// square of the system's size.
void FreeForm::TakeReads(std::span<const double> numbers, std::vector<double>& neighbour) const {
  if (neighbour.size() != numbers.size()) {
    neighbour.assign(numbers.begin(), numbers.end());
    return;
  }
  const auto [first, end] = _read;
  std::copy(numbers.begin() + first, numbers.begin() + end, neighbour.begin() + first);
}

Place FreeForm::At(const Values& values, const Real& parameter) const {
  Reshape(values);
  const auto [place, acceleration] = _shape(parameter.value);
  const std::array slopes{place[2], place[3], acceleration[0], acceleration[1]};
  std::array<Real, 4> result;
  for (int i = 0; i < 4; ++i) result[i] = Chain(place[i], parameter, slopes[i]);

  if (values.tape) {
    for (const Handle& handle : _handles) {
      if (!IsWanted(values, handle.variable) || handle.isInert) continue;
      const Real variable = values[handle.variable];
      std::array<double, 4> slope;
      if (handle.slope) {
        slope = handle.slope(parameter.value).place;
      } else {
        const auto before = handle.before(parameter.value).place;
        const auto after = handle.after(parameter.value).place;
        for (int i = 0; i < 4; ++i) slope[i] = (after[i] - before[i]) / (2 * handle.step);
      }
      for (int i = 0; i < 4; ++i) result[i] = Chain(place[i], result[i], 1, variable, slope[i]);
    }
  }
  return {{result[0], result[1]}, {result[2], result[3]}};
}

bool FreeForm::IsTold(const Handle& handle, const Values& values) const {
  return handle.slope && IsWanted(values, handle.variable);
}

void FreeForm::SumStretches(const Values& values) const {
  const auto isMissing = [&](const Handle& handle) { return IsTold(handle, values) && handle.slopes.empty(); };
  if (std::ranges::any_of(_handles, isMissing)) {
    std::vector<Handle*> missing;
    for (Handle& handle : _handles) {
      if (isMissing(handle)) missing.push_back(&handle);
    }
    for (Handle* handle : missing) handle->slopes.push_back(0);
    for (int i = 0; i < kStretches; ++i) {
      const Samples samples = SamplesOn(_shape, i * kStretch, (i + 1) * kStretch);
      for (Handle* handle : missing) {
        const double stretch = LengthSlopeOf(SampleFrom(samples), handle->slope, i * kStretch, (i + 1) * kStretch, 1);
        handle->slopes.push_back(handle->slopes.back() + stretch);
      }
    }
  }
}

const FreeForm::Reach& FreeForm::UpTo(double parameter, const Values& values) const {
  SumStretches(values);
  Reach& reach = _reaches[parameter];
  const auto isUnanswered = [&](std::size_t i) { return IsTold(_handles[i], values) && std::isnan(reach.slopes[i]); };
  const auto handles = std::views::iota(std::size_t{0}, _handles.size());
  if (!reach.slopes.empty() && std::ranges::none_of(handles, isUnanswered)) return reach;
  const Samples rest = _shape.Rest(parameter);
  const int stretch = StretchOf(parameter);
  reach.length = _shape.UpTo(parameter, rest);
  reach.slopes.resize(_handles.size(), NAN);
  for (const std::size_t i : handles) {
    if (!isUnanswered(i)) continue;
    const Handle& handle = _handles[i];
    reach.slopes[i] =
        handle.slopes[stretch] + LengthSlopeOf(SampleFrom(rest), handle.slope, stretch * kStretch, parameter, 1);
  }
  return reach;
}

Real FreeForm::LengthAlong(const Values& values, const Real& from, const Real& to) const {
  Reshape(values);
  // Lengths from the start serve every length along the curve, but a closed curve's parameter may run past its end.
  const bool isWithin = std::min(from.value, to.value) >= 0 && std::max(from.value, to.value) <= 1;
  const auto along = [&](const Shape& shape) {
    if (!isWithin) return shape.Along(from.value, to.value);
    const Length start = shape.UpTo(from.value), end = shape.UpTo(to.value);
    return Length{end.value - start.value, -start.byTo, end.byTo};
  };
  const Reach* start = nullptr;
  const Reach* end = nullptr;
  const Length length = [&] {
    if (!isWithin || !values.tape) return along(_shape);
    start = &UpTo(from.value, values);
    end = &UpTo(to.value, values);
    return Length{end->length.value - start->length.value, -start->length.byTo, end->length.byTo};
  }();
  Real result = Chain(length.value, from, length.byFrom, to, length.byTo);
  if (!values.tape) return result;
  for (std::size_t i = 0; i < _handles.size(); ++i) {
    const Handle& handle = _handles[i];
    if (!IsWanted(values, handle.variable) || handle.isInert) continue;
    double slope = 0;
    if (!handle.slope) {
      slope = (along(handle.after).value - along(handle.before).value) / (2 * handle.step);
    } else if (isWithin) {
      slope = end->slopes[i] - start->slopes[i];
    } else {
      slope = _shape.SlopeAlong(handle.slope, from.value, to.value);
    }
    result = Chain(length.value, result, 1, values[handle.variable], slope);
  }
  return result;
}

Place At(const Curve& curve, const Values& values, const Real& parameter) {
  return std::visit([&](const auto& shape) { return PlaceOn(shape, values, parameter); }, curve);
}

namespace {

// The speed at each node, summed on the tape.
Real TapedLength(const Curve& curve, const Values& values, const Real& from, const Real& to) {
  const Real half = (to - from) * (0.5 / kStretches);
  Real speeds;
  for (int i = 0; i < kStretches; ++i) {
    for (const auto& [node, weight] : kNodes) {
      speeds = speeds + Norm(At(curve, values, from + half * (2 * i + 1 + node)).velocity) * weight;
    }
  }
  return speeds * half;
}

// The same sum in plain numbers, with the derivatives of each speed by the parameter and by the two lengths of the
// conic put on the tape as a handful of entries: a row of lengths along conics would otherwise tape every node.
// None depends on the conic's angle, which stays among the variables, with a slope of zero, as on the tape.
std::optional<Real> ConicLength(const Conic& conic, const Values& values, const Real& from, const Real& to) {
  const bool isParabola = conic.kind == Conic::Kind::Parabola;
  const double a = values.numbers[conic.a];
  const double b = isParabola ? 0 : values.numbers[conic.b] * conic.sense;
  const double angle = values.numbers[conic.angle];
  const double hx = std::cos(angle), hy = std::sin(angle);
  const double half = (to.value - from.value) * (0.5 / kStretches);
  double speeds = 0, byParameter = 0, byFrom = 0, byA = 0, byB = 0;
  for (int i = 0; i < kStretches; ++i) {
    for (const auto& [node, weight] : kNodes) {
      const double at = 2 * i + 1 + node;
      const double t = from.value + half * at;
      // The velocity along the conic's axes, and its products with its derivatives by t, a and b.
      double x = 0, y = 0, alongT = 0, alongA = 0, alongB = 0;
      if (isParabola) {
        x = t * (0.5 / a);
        y = conic.sense;
        alongT = x * (0.5 / a);
        alongA = -x * x / a;
      } else {
        const bool isEllipse = conic.kind == Conic::Kind::Ellipse;
        const double sine = isEllipse ? std::sin(t) : std::sinh(t);
        const double cosine = isEllipse ? std::cos(t) : std::cosh(t);
        x = isEllipse ? -a * sine : a * sine;
        y = b * cosine;
        alongT = (isEllipse ? a * a - b * b : a * a + b * b) * sine * cosine;
        alongA = a * sine * sine;
        alongB = b * conic.sense * cosine * cosine;
      }
      const double rx = hx * x + -hy * y, ry = hy * x + hx * y;
      const double speed = std::sqrt(rx * rx + ry * ry);
      if (speed < kNullLength) return std::nullopt;
      speeds = speeds + speed * weight;
      byParameter += weight * alongT / speed;
      byFrom += weight * alongT / speed * (1 - at * (0.5 / kStretches));
      byA += weight * alongA / speed;
      byB += weight * alongB / speed;
    }
  }
  const double length = speeds * half;
  const double byStretch = speeds * (0.5 / kStretches);
  const double byTo = half * (byParameter - byFrom);
  Real result = Chain(length, from, half * byFrom - byStretch, to, byTo + byStretch);
  result = Chain(length, result, 1, values[conic.a], half * byA);
  if (!isParabola) result = Chain(length, result, 1, values[conic.b], half * byB);
  return Chain(length, result, 1, values[conic.angle], 0);
}

}  // namespace

Real LengthAlong(const Curve& curve, const Values& values, const Real& from, const Real& to) {
  if (std::holds_alternative<Line>(curve)) return to - from;
  if (const auto* circle = std::get_if<Circle>(&curve)) return (to - from) * values[circle->radius];
  if (const auto* form = std::get_if<std::shared_ptr<const FreeForm>>(&curve)) {
    return (*form)->LengthAlong(values, from, to);
  }
  const auto length = ConicLength(std::get<Conic>(curve), values, from, to);
  return length ? *length : TapedLength(curve, values, from, to);
}

Vec MirroredDirection(const Vec& direction, const Line& axis, const Values& values) {
  const Vec along = axis.Direction(values);
  return along * (Dot(direction, along) * 2) - direction;
}

Vec MirroredPosition(const Vec& position, const Line& axis, const Values& values) {
  return position - Left(axis.Direction(values)) * (axis.Offset(values, position) * 2);
}

}  // namespace solver
