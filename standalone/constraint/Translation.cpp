/*
 * Turns sketch elements into variables and equations of a solver system, and writes solved numbers
 * back to the model. BodyOf makes a Body at the first ask for an element, and shaping it asks for
 * the bodies of its points and base curves, so shared points become shared variables. Free forms
 * have no formula here: the model rebuilds them from trial numbers that TrialValues serves, and
 * BuiltSupports and KnownCuts remember results by the exact bits of the numbers they were made
 * from. Constraints then draw on PutOn, TangentAt, ParameterOf and the Keep methods. Apply comes
 * last, with the numbers from before the solve, to tell what has changed.
 */
#include "standalone/constraint/Translation.h"

#include <bit>
#include <cstring>
#include <map>

#include "standalone/constraint/Equations.h"
#include "standalone/geometry/FreeForms.h"
#include "standalone/sketch/Analytic.h"
#include "standalone/sketch/Derived.h"
#include "standalone/sketch/Spline.h"

namespace constraint {
namespace {

using model::Side;
using solver::Values;
using solver::Variable;

// Turning an unlimited line counts as much as turning one of this length, a tangent direction as one of that.
constexpr double kUnlimitedLever = 100;
constexpr double kTangentLever = 5;

// Starts from the numbers the model holds now and overwrites those that have variables, so that
// the rest, such as the sense of a circle, comes through unchanged.
model::Numbers AnalyticNumbers(const Body& body, Numbers numbers) {
  model::Numbers result = static_cast<const model::AnalyticCurve&>(*body.element).GetNumbers();
  // A line is given by its middle, since its anchor may be a reference point that stays put while
  // an offset variable moves the line sideways.
  result.origin =
      body.kind == Kind::Line ? PositionOf(body.AsLine().Middle({numbers})) : PositionOf(body.AsPoint(), numbers);
  // A circle has no angle variable and keeps the axis of the model.
  if (!body.angles.empty()) result.axis = Polar(1, numbers[body.angles.front()]);
  if (!body.lengths.empty()) {
    // With a single length, as for a circle or a parabola, front and back are the same variable
    // and the minor number follows the major one.
    result.major = numbers[body.lengths.front()];
    result.minor = numbers[body.lengths.back()];
  }
  return result;
}

// Lets the model build its curves from trial values.
class TrialValues : public model::Values {
 public:
  // `near` as for a free form's shaper.
  TrialValues(const Translation& translation, Numbers numbers, Numbers near = {})
      : _translation(translation), _numbers(numbers), _near(near) {}

  // The point must have a body already: Find gives null for an element that has not been
  // translated, and nothing is made here.
  geometry::Point PositionOf(const model::Point& point) const override {
    return constraint::PositionOf(_translation.Find(point)->AsPoint(), _numbers);
  }

  // An empty list of angles is how a point without a tangent shows. The tangent comes back with
  // length 1, as the variable holds its direction alone.
  std::optional<geometry::Vector> TangentOf(const model::ControlPoint& point) const override {
    const auto& angles = _translation.Find(point)->angles;
    return angles.empty() ? std::nullopt : std::optional(Polar(1, _numbers[angles.front()]));
  }

  // The order of the tests matters. A line between two points is built by the model, a free form
  // with fewer than two ends is cut by the model from its remembered support, and any other curve
  // with fewer than two ends is its whole support. What is left has two ends and is cut here.
  geometry::Curve ShapeOf(const model::Curve& curve) const override {
    const Body& body = *_translation.Find(curve);
    if (body.kind == Kind::Line && body.AsLine().HasEnds()) return curve.BuildShape(*this);
    if (body.ends.size() < 2 && body.kind == Kind::FreeForm && !body.motion) {
      return curve.CutShape(body.BuiltSupport(_numbers, _near), *this);
    }
    if (body.ends.size() < 2) return body.Support(_numbers, _near);
    // The cut of a free form depends on more than its own variables.
    if (body.kind == Kind::FreeForm) return Cut(body);
    // Centred curves alone get this far: BodyOf leaves the ends of a line empty, so lines have
    // returned above. Such a cut is made from the numbers of the body's own variables, which is
    // what lets it be known by them.
    return _translation.Cuts().Of(body, _numbers, _near, [&] { return Cut(body); });
  }

  geometry::Projection Project(const geometry::Curve& shape, geometry::Point p) const override {
    return _translation.Supports().Project(shape, p);
  }

  // Made at the first ask and kept. The inner object is given no near numbers, so its own Near is
  // null and the chain ends after one step.
  const Values* Near() const override {
    if (_near.empty()) return nullptr;
    if (!_nearValues) _nearValues = std::make_unique<TrialValues>(_translation, _near);
    return _nearValues.get();
  }

 private:
  // Of a curve with two ends.
  geometry::Curve Cut(const Body& body) const {
    // The near numbers take part here as well, so that a free form support is built with the same
    // guide as its cut.
    const geometry::Curve support = body.Support(_numbers, _near);
    const auto ends = [&](Numbers numbers) {
      return std::pair{constraint::PositionOf(body.ends[0], numbers), constraint::PositionOf(body.ends[1], numbers)};
    };
    const auto [start, end] = ends(_numbers);
    // Without near numbers there is no earlier cut to resemble, and the ends alone decide.
    if (_near.empty()) return _translation.Supports().Between(support, start, end);
    const auto [nearStart, nearEnd] = ends(_near);
    const geometry::Curve nearSupport = body.Support(_near);
    geometry::Curve cut = _translation.Supports().BetweenLike(support, start, end, {nearSupport, nearStart, nearEnd});
    // A variable that moves a curve below only where this one is cut off leaves the cut as it was, but for rounding;
    // the very cut of the near numbers gives no derivative of noise, and lets the curves built on it know that.
    geometry::Curve nearCut = _translation.Supports().Between(nearSupport, nearStart, nearEnd);
    // Handing out the near curve itself makes the difference between the two exactly nothing,
    // instead of a rounding error that would be divided by a tiny step.
    return geometry::IsAlike(cut, nearCut) ? nearCut : cut;
  }

  const Translation& _translation;
  Numbers _numbers;
  Numbers _near;
  mutable std::unique_ptr<TrialValues> _nearValues;
};

// A curve built on others is often the same whatever a variable of theirs, such as an end of a curve below it that
// does not bound its support.
class SupportIdentity final : public solver::FreeForm::Identity {
 public:
  explicit SupportIdentity(geometry::Curve support) : _support(std::move(support)) {}

  // An identity of another class is never the same, whatever it holds, because the cast gives null
  // for it.
  bool IsSame(const Identity& other) const override {
    const auto* support = dynamic_cast<const SupportIdentity*>(&other);
    return support && support->_support.IsSame(_support);
  }
  const geometry::Curve& Support() const { return _support; }

 private:
  geometry::Curve _support;
};

// The parameter runs from 0 to 1, however the kernel's changes with the shape. A free form keeps the identity with its
// sampler, so the sampler reads the support that the identity holds: the solver builds a great many neighbours, and a
// sampler with a copy of its own would take room of its own for each.
solver::FreeForm::Sampling SamplingOf(geometry::Curve support, solver::FreeForm::Slopes slopes = nullptr,
                                      solver::FreeForm::Keeps keeps = nullptr) {
  // The sampler points into this object without owning it, so the two have to be kept together: a
  // sampler that outlived the identity would read freed memory. Moving the shared pointer below
  // does not move the curve.
  auto identity = std::make_shared<const SupportIdentity>(std::move(support));
  auto sampler = [support = &identity->Support()](double ratio) {
    // The chain rule for a parameter rescaled to 0 to 1. With limits 2 and 6 the span is 4, so
    // first derivatives grow by 4 and second ones by 16.
    const double span = support->Limits().Span();
    const auto [point, d1, d2] = support->Evaluate(support->Limits().At(ratio));
    return solver::FreeForm::Sample{{point.x, point.y, d1.x * span, d1.y * span},
                                    {d2.x * span * span, d2.y * span * span}};
  };
  return {std::move(sampler), std::move(identity), std::move(slopes), std::move(keeps)};
}

// Compares to the last bit, as the result decides whether derivatives are reused. A tangent or
// curvature must be set in both points or in neither; two that are unset count as the same.
bool IsSameSplinePoint(const geometry::SplinePoint& a, const geometry::SplinePoint& b) {
  const auto isSame = [](const auto& one, const auto& other, const auto& compare) {
    return one.has_value() == other.has_value() && (!one || compare(*one, *other));
  };
  const auto sameVector = [](geometry::Vector u, geometry::Vector v) {
    return geometry::IsSameBits(u.x, v.x) && geometry::IsSameBits(u.y, v.y);
  };
  return geometry::IsSameBits(a.point.x, b.point.x) && geometry::IsSameBits(a.point.y, b.point.y) &&
         isSame(a.tangent, b.tangent, sameVector) &&
         isSame(a.curvature, b.curvature, [](double u, double v) { return geometry::IsSameBits(u, v); });
}

// A spline knows the derivatives of its samples by the numbers of its points, which spares rebuilding it whole for each
// of them. Null for other curves, and for a spline that is only carried about.
std::function<solver::FreeForm::Slopes(Numbers)> SplineSlopes(const Translation& translation, const Body& body) {
  if (body.element->GetKind() != model::Kind::Spline || body.motion) return nullptr;
  const auto& spline = static_cast<const model::Spline&>(*body.element);
  using Input = std::pair<std::size_t, geometry::SplineInput>;
  // Maps a variable to the point and coordinate it drives. An entry whose optional is empty marks
  // a variable with more than one role.
  std::map<Variable, std::optional<Input>> inputs;
  const auto add = [&inputs](Variable variable, Input input) {
    // A variable that shapes the spline twice is left to neighbouring shapes.
    const auto [found, isNew] = inputs.emplace(variable, input);
    // The entry is emptied, not erased: otherwise a third use of the variable would enter as if it
    // were the first.
    if (!isNew) found->second.reset();
  };
  const std::vector<model::ControlPoint*> points = spline.ControlPoints();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Body& point = *translation.Find(*points[i]);
    add(point.AsPoint().x, {i, geometry::SplineInput::X});
    add(point.AsPoint().y, {i, geometry::SplineInput::Y});
    if (!point.angles.empty()) add(point.angles.front(), {i, geometry::SplineInput::TangentAngle});
  }
  // Splines on the same points ask for the same derivatives one after another, and each is worked out once for them.
  struct Last {
    // The points that the kept slopes were worked out from, compared in full before the slopes are
    // handed out again.
    std::vector<geometry::SplinePoint> points;
    solver::FreeForm::Slopes slopes;
  };
  // The maps sit behind shared pointers, so copies of this function share one memory of the last
  // slopes. The translation and the spline are held by reference and must outlive it.
  return [&translation, &spline, inputs = std::make_shared<const decltype(inputs)>(std::move(inputs)),
          last = std::make_shared<Last>()](Numbers numbers) -> solver::FreeForm::Slopes {
    std::vector<geometry::SplinePoint> points = spline.SplinePoints(TrialValues(translation, numbers));
    // Testing the slopes first covers the first call, when nothing has been worked out.
    if (last->slopes && std::ranges::equal(points, last->points, IsSameSplinePoint)) return last->slopes;
    geometry::SplineMotions motions(points, spline.IsPeriodic());
    // Has to follow the making of the motions, which still read the points that are moved away
    // here.
    last->points = std::move(points);
    // Each holds the slopes at every point, too many to copy for every spline.
    using Samplers = std::unordered_map<Variable, std::shared_ptr<const std::function<geometry::Jet(double)>>>;
    return last->slopes = [inputs, motions = std::move(motions),
                           known = std::make_shared<Samplers>()](Variable variable) -> solver::FreeForm::Sampler {
      // Two kinds of empty are told apart: a null pointer means the variable was not asked for
      // yet, a pointer to an empty function means there is no direct derivative by it. So a
      // variable without one is looked up once, not at each ask.
      auto& motion = (*known)[variable];
      if (!motion) {
        const auto found = inputs->find(variable);
        const bool isKnown = found != inputs->end() && found->second;
        motion = std::make_shared<const std::function<geometry::Jet(double)>>(
            isKnown ? motions.By(found->second->first, found->second->second) : nullptr);
      }
      // No sampler means that the derivative has to come from neighbouring shapes.
      if (!*motion) return nullptr;
      // Copies the pointer, not the slopes behind it. The share is passed on as it is and no
      // factor for the span is applied, unlike in SamplingOf.
      return [motion](double share) {
        const auto [point, d1, d2] = (*motion)(share);
        return solver::FreeForm::Sample{{point.x, point.y, d1.x, d1.y}, {d2.x, d2.y}};
      };
    };
  };
}

// Finds the point by its variables, not by where it lies: two points at one place are still two,
// and a passage of one says nothing about the other.
const Body::Passage* PassageAt(const Body& curve, solver::Point point) {
  const auto found = std::ranges::find(curve.passages, point, &Body::Passage::point);
  return found == curve.passages.end() ? nullptr : &*found;
}

// Gives 0 or 1, the ends of a free form's own parameter, and nothing for a position between them.
// Where the ends of a closed curve touch, the start wins and the answer is 0.
std::optional<double> EndParameter(const geometry::Curve& support, ZAXMathPoint2D position) {
  if (Distance(position, support.Start()) < geometry::kTouch) return 0;
  return Distance(position, support.End()) < geometry::kTouch ? std::optional(1.0) : std::nullopt;
}

bool HasCoordinate(const std::vector<solver::Point>& points, Variable variable) {
  return std::ranges::any_of(points, [&](solver::Point p) { return p.x == variable || p.y == variable; });
}

void AppendCoordinates(std::vector<Variable>& variables, const std::vector<solver::Point>& points) {
  for (const solver::Point point : points) variables.insert(variables.end(), {point.x, point.y});
}

}  // namespace

// May hold a variable twice, as when a point is an anchor here and also an end of a base curve
// whose variables were copied to the inputs. BuiltSupports sorts its copy and drops the repeats.
std::vector<Variable> Body::SupportVariables() const {
  std::vector<Variable> variables = inputs;
  variables.insert(variables.end(), lengths.begin(), lengths.end());
  variables.insert(variables.end(), angles.begin(), angles.end());
  AppendCoordinates(variables, anchors);
  return variables;
}

// Has to look through the same four lists as SupportVariables; it does so without making a vector.
bool Body::IsSupportVariable(Variable variable) const {
  const auto has = [&](const std::vector<Variable>& variables) { return std::ranges::count(variables, variable) > 0; };
  return has(inputs) || has(lengths) || has(angles) || HasCoordinate(anchors, variable);
}

std::vector<Variable> Body::Variables() const {
  std::vector<Variable> variables;
  // The tangent of a control point is an element of its own.
  if (kind != Kind::Point) variables = SupportVariables();
  // A point has its coordinates as anchors. For a curve the anchors came with the support, and the
  // ends are added to them.
  AppendCoordinates(variables, kind == Kind::Point ? anchors : ends);
  return variables;
}

// A bijection of 64 bits in which each bit moves about half of them.
std::uint64_t Mixed(std::uint64_t bits) {
  // Each step can be undone: a shift to the right xored in loses nothing, and an odd factor has an
  // inverse modulo 2 to the 64th. Hence different inputs cannot meet in one result.
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// Zero and minus zero are equal, so they must add alike. The term of each variable is a bijection of its value, so keys
// that differ by one value always differ.
void BuiltSupports::Key::Add(Variable variable, double value, int sign) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
  // The 1 added gives variable 0 a salt too; without it, its bits would go into the mix unsalted.
  const auto salt = static_cast<std::uint64_t>(variable) + 1;
  // A sign of -1 becomes the largest 64-bit number, which multiplies as minus one in wrapping
  // arithmetic. Adding a value with 1 and later with -1 therefore restores the sum exactly, in any
  // order.
  const auto factor = static_cast<std::uint64_t>(sign);
  // The two sums salt their terms differently, so two sets of numbers are mistaken for each other
  // only if both sums collide at once.
  first += factor * Mixed(bits ^ (salt * 0x9e3779b97f4a7c15));
  second += factor * Mixed(bits + salt * 0xc2b2ae3d27d4eb4f);
  // Counted up and down like the sums, so that a key knows whether a NaN is left in it after
  // values were swapped.
  if (std::isnan(value)) nans += sign;
}

// The limit is taken from the list as it comes, repeats included: 10 entries give 56.
BuiltSupports::BuiltSupports(std::vector<Variable> variables, Reference& reference)
    : _limit(4 * variables.size() + 16), _reference(reference) {
  // Sorting makes two lists of the same variables equal, which ShareSupports relies on, and makes
  // front and back the range that FindDifferences scans.
  std::ranges::sort(variables);
  const auto [end, last] = std::ranges::unique(variables);
  variables.erase(end, last);
  _variables = std::move(variables);
  if (_variables.empty()) return;
  _first = _variables.front();
  // A table from variable to place, counted from 1, with 0 for a variable that does not shape the
  // support. Variables 7, 9 and 12 take six slots: slot 0 holds 1, slot 2 holds 2, slot 5 holds 3,
  // and the others stay 0.
  _places.resize(_variables.back() - _first + 1);
  for (std::size_t i = 0; i < _variables.size(); ++i) {
    _places[_variables[i] - _first] = static_cast<std::uint32_t>(i + 1);
  }
}

BuiltSupports::Key BuiltSupports::Sum(Numbers numbers) const {
  Key key;
  for (const Variable variable : _variables) key.Add(variable, numbers[variable], 1);
  return key;
}

// Pushes two entries, one for the numbers and one for the near numbers, which the supports built
// meanwhile can find. The list of entries only grows here, so the vectors in it keep their room
// from one build to the next.
BuiltSupports::Building::Building(Reference& reference, Numbers numbers, Numbers near) : _reference(reference) {
  if (reference.known.size() < reference.building + 2) reference.known.resize(reference.building + 2);
  for (const Numbers these : {numbers, near}) {
    Reference::Known& known = reference.known[reference.building++];
    // The address of the numbers is what Differences recognizes them by, so they must neither move
    // nor change during the build.
    known.numbers = these.data();
    known.serial = 0;
  }
}

// Lists where the numbers depart from the reference, between the first and the last variable of
// this support. Variables in the gaps are listed too, so callers filter with IsShaping. False when
// there is no fitting reference or too much differs, and then the list is incomplete and must not
// be used.
bool BuiltSupports::FindDifferences(Numbers numbers, std::vector<Variable>& differences) const {
  const std::vector<double>& reference = _reference.numbers;
  if (_variables.empty() || reference.size() != numbers.size()) return false;
  // Past this a sum over the variables costs less.
  const std::size_t most = 2 + _variables.size() / 8;
  differences.clear();
  const auto bits = [](double number) { return std::bit_cast<std::uint64_t>(number); };
  const auto note = [&](std::size_t variable) {
    // By bits, zero and minus zero differ here though a key treats them alike. That costs a
    // needless entry in the list but cannot change a key.
    if (bits(numbers[variable]) == bits(reference[variable])) return true;
    if (differences.size() == most) return false;
    differences.push_back(static_cast<Variable>(variable));
    return true;
  };
  // Most blocks are the same throughout, which a test of the whole block tells cheaply.
  constexpr std::size_t kBlock = 8;
  // For variables from 3 to 20 the end is 21: blocks start at 3 and 11, and the loop after them
  // takes 19 and 20.
  const std::size_t end = _variables.back() + 1;
  std::size_t block = _variables.front();
  for (; block + kBlock <= end; block += kBlock) {
    std::uint64_t any = 0;
    // The collected bits are zero only if all eight pairs agree bit for bit.
    for (std::size_t i = 0; i < kBlock; ++i) any |= bits(numbers[block + i]) ^ bits(reference[block + i]);
    if (any == 0) continue;
    for (std::size_t i = 0; i < kBlock; ++i) {
      if (!note(block + i)) return false;
    }
  }
  for (; block < end; ++block) {
    if (!note(block)) return false;
  }
  return true;
}

// The supports below one that is being built are built from the same numbers, and ask for the same differences.
const std::vector<Variable>* BuiltSupports::Differences(Numbers numbers) const {
  // A list serves this support if it was made against the present reference and its range encloses
  // the range here.
  const auto covers = [&](const Reference::Known& known) {
    return known.serial == _reference.serial && known.first <= _variables.front() && _variables.back() <= known.last;
  };
  Reference::Known* same = nullptr;
  // Goes from the innermost build outwards. Lists of other numbers are passed over by their
  // address.
  for (std::size_t i = _reference.building; i-- > 0;) {
    Reference::Known& known = _reference.known[i];
    if (known.numbers != numbers.data()) continue;
    if (covers(known)) return &known.differences;
    // Ends as the outermost entry with these numbers, since the loop runs down, so that the list
    // stays on hand for the other supports built under it.
    same = &known;
  }
  if (!FindDifferences(numbers, _differences)) return nullptr;
  // With no build under way for these numbers the result stays in a member that the next call
  // overwrites, so the caller has to use it up first.
  if (!same) return &_differences;
  same->serial = _reference.serial;
  same->first = _variables.front();
  same->last = _variables.back();
  same->differences.assign(_differences.begin(), _differences.end());
  return &same->differences;
}

// Such as the solver asks for while it takes differences, `numbers` differ by a variable or two from `near`, which it
// linearizes at. Those become the reference, once for all the free forms of the translation.
std::optional<BuiltSupports::Key> BuiltSupports::KeyOf(Numbers numbers, Numbers near) const {
  // A support without variables skips the differences and gets the key of an empty sum.
  const std::vector<Variable>* differences = _variables.empty() ? nullptr : Differences(numbers);
  if (!differences && !_variables.empty() && near.size() == numbers.size() &&
      near.size() > static_cast<std::size_t>(_variables.back())) {
    _reference.numbers.assign(near.begin(), near.end());
    // A new serial puts out of date at one stroke the lists of differences, the reference keys and
    // the inert values that were noted against the old reference.
    ++_reference.serial;
    differences = Differences(numbers);
  }
  Key key;
  if (differences) {
    // The full sum over the reference is taken once for each reference, and the keys of its
    // neighbours start from it.
    if (_referenceSerial != _reference.serial) {
      _referenceKey = Sum(_reference.numbers);
      _referenceSerial = _reference.serial;
    }
    key = _referenceKey;
    for (const Variable variable : *differences) {
      // Those of a curve built on this one may reach further.
      if (!IsShaping(variable)) continue;
      // Replaces one term of the sum by another. As the sums wrap, the key equals the one that a
      // full sum over the numbers gives, so both ways find the same entry.
      key.Add(variable, _reference.numbers[variable], -1);
      key.Add(variable, numbers[variable], 1);
    }
  } else {
    key = Sum(numbers);
  }
  // Numbers with a NaN among the shaping variables get no key.
  return key.nans > 0 ? std::nullopt : std::optional(key);
}

// Names the one shaping variable in which the numbers depart from the reference, provided that the
// near numbers agree with the reference in all shaping variables. Two changed variables, none, or
// a missing list give kNone.
Variable BuiltSupports::MovedAlone(Numbers numbers, Numbers near) const {
  if (near.empty()) return solver::kNone;
  Variable moved = solver::kNone;
  // Neither list outlives the next call.
  if (const std::vector<Variable>* differences = Differences(numbers)) {
    for (const Variable variable : *differences) {
      if (!IsShaping(variable)) continue;
      if (moved != solver::kNone) return solver::kNone;
      moved = variable;
    }
  }
  if (moved == solver::kNone) return solver::kNone;
  const std::vector<Variable>* nearDifferences = Differences(near);
  const auto isShaping = [&](Variable variable) { return IsShaping(variable); };
  // Without this test the variable would be the one moved from the reference, which need not be
  // the one moved from the near numbers.
  return nearDifferences && std::ranges::none_of(*nearDifferences, isShaping) ? moved : solver::kNone;
}

// Remembers that giving the variable this value, with the rest as in the reference, leaves the
// support as it was. A variable that does not shape the support is ignored.
void BuiltSupports::NoteInert(Variable variable, double value) const {
  const std::uint32_t place = PlaceOf(variable);
  if (place == 0) return;
  if (_inert.empty()) _inert.resize(_variables.size());
  Inert& inert = _inert[place - 1];
  // Notes made against an earlier reference say nothing about this one, so they are dropped when
  // the variable is next noted.
  if (inert.serial != _reference.serial) inert = {_reference.serial};
  // The count keeps growing and its remainder picks the slot, so when the array is full the oldest
  // value gives way. IsInert caps the count at the size of the array.
  inert.values[inert.count++ % inert.values.size()] = std::bit_cast<std::uint64_t>(value);
}

// Looks at the shaping variables alone; the numbers may differ from the reference elsewhere. Where
// no list of differences can be had the answer is no.
bool BuiltSupports::IsReference(Numbers numbers) const {
  const std::vector<Variable>* differences = Differences(numbers);
  return differences && std::ranges::none_of(*differences, [&](Variable variable) { return IsShaping(variable); });
}

// A no means not known rather than that the support changes: the value may never have been tried,
// or been overwritten, or been noted against another reference.
bool BuiltSupports::IsInert(Variable variable, double value) const {
  const std::uint32_t place = _inert.empty() ? 0 : PlaceOf(variable);
  if (place == 0) return false;
  const Inert& inert = _inert[place - 1];
  if (inert.serial != _reference.serial) return false;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::size_t count = std::min(inert.count, inert.values.size());
  return std::ranges::count(inert.values.begin(), inert.values.begin() + count, bits) > 0;
}

// Tells, without building anything, whether a new value of a variable leaves this offset as it
// was. It says yes only if at least one base depends on the variable and each base that does has
// noted the value as inert.
bool Body::PassesBy(Variable variable, double value) const {
  if (element->GetKind() != model::Kind::Offset || motion) return false;
  // A variable that the offset uses directly, not through a base, can change it whatever the bases
  // say.
  if (HasCoordinate(anchors, variable) || std::ranges::count(lengths, variable) > 0 ||
      std::ranges::count(angles, variable) > 0) {
    return false;
  }
  bool isThrough = false;
  for (const Body* base : bases) {
    // An end of a base bounds the piece that is offset, even where it does not alter the support
    // of the base.
    if (HasCoordinate(base->ends, variable)) return false;
    if (base->built) {
      if (!base->built->IsShaping(variable)) continue;
      if (base->motion || !base->built->IsInert(variable, value)) return false;
    } else if (base->IsSupportVariable(variable)) {
      // A base without remembered supports, such as a circle, has no notes of inert values, so any
      // variable of its support counts as a change.
      return false;
    }
    isThrough = true;
  }
  // If no base knows the variable, nothing was found to vouch for it, and the answer is no.
  return isThrough;
}

// Needs the remembered supports to exist. Empty when the support cannot be had this way, which
// BuiltSupport then makes good.
std::optional<geometry::Curve> Body::Computed(Numbers numbers, Numbers near) const {
  const auto compute = [&] {
    return computeSupport ? computeSupport(numbers, near) : std::optional(buildSupport(numbers, near));
  };
  // The near shape is asked for with no near numbers of its own, so the request does not go on
  // from guide to guide.
  return built->Get(
      numbers, near, compute, [&] { return Computed(near, {}); },
      [&](Variable variable, double value) { return PassesBy(variable, value); });
}

// Falls back on buildSupport when nothing is remembered for the body or the computation gives
// nothing. For an offset that shares its support, that is the support the model has kept.
geometry::Curve Body::BuiltSupport(Numbers numbers, Numbers near) const {
  if (!built) return buildSupport(numbers, near);
  auto computed = Computed(numbers, near);
  return computed ? *std::move(computed) : buildSupport(numbers, near);
}

// Gives a test of whether one variable can take a value without changing the shape at these
// numbers. The test carries state between calls, hence the mutable lambda.
solver::FreeForm::Kept Body::Keeps(Numbers numbers) const {
  if (!built) return nullptr;
  // Whether the numbers are the reference's, which takes a look at all of them, holds until the reference changes.
  return [this, numbers, serial = std::uint64_t{0}, isReference = false](Variable variable, double value) mutable {
    if (serial != built->ReferenceSerial()) {
      isReference = built->IsReference(numbers);
      serial = built->ReferenceSerial();
    }
    // Inert values are noted relative to the reference, so at other numbers they prove nothing.
    if (!isReference) return false;
    if (built->IsInert(variable, value)) return true;
    if (!PassesBy(variable, value)) return false;
    // Noting it here lets an offset built on this one pass the variable by in its turn: PassesBy
    // asks its bases for exactly such notes. So a chain of offsets is settled one level at a time.
    built->NoteInert(variable, value);
    return true;
  };
}

// The whole curve before its ends cut it. Near numbers matter to free forms alone; the other kinds
// follow from their variables directly.
geometry::Curve Body::Support(Numbers numbers, Numbers near) const {
  if (kind == Kind::FreeForm) return BuiltSupport(numbers, near).Support();
  if (kind != Kind::Line) return model::SupportOf(element->GetKind(), AnalyticNumbers(*this, numbers));
  return geometry::Curve(
      geometry::Line{PositionOf(AsLine().Middle({numbers})), PositionOf(AsLine().Direction({numbers})) - ZAXMathO2D});
}

// Remembers the cuts of each body under the values of its variables, followed by their near values
// if there are any. An arc of a circle has seven variables, so its entries hold 7 or 14 values,
// and the length keeps the two sorts apart.
geometry::Curve KnownCuts::Of(const Body& body, Numbers numbers, Numbers near,
                              const std::function<geometry::Curve()>& cut) {
  auto [entry, isNew] = _known.try_emplace(&body);
  Known& known = entry->second;
  // Listed at the first ask and not again, so the body must have its ends by then.
  if (isNew) known.variables = body.Variables();
  _values.clear();
  for (const Numbers these : {numbers, near}) {
    if (these.empty()) continue;
    for (const solver::Variable variable : known.variables) _values.push_back(these[variable]);
  }
  // Compared to the last bit: the cut is made of these numbers alone.
  const auto isSame = [&](const Entry& entry) {
    return entry.values.size() == _values.size() &&
           std::memcmp(entry.values.data(), _values.data(), _values.size() * sizeof(double)) == 0;
  };
  // The search starts at the last hit, remembered separately for asks with and without near
  // numbers, as the two alternate and would spoil one shared position.
  std::size_t& found = known.found[near.empty() ? 0 : 1];
  const std::size_t count = known.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Wraps round from the last hit. With no entries the loop does not run, so there is no
    // division by zero.
    const std::size_t at = (found + i) % count;
    if (isSame(known.entries[at])) {
      found = at;
      return known.entries[at].cut;
    }
  }
  // Room for the neighbours by each variable, and for a trial or two.
  const std::size_t capacity = 2 * known.variables.size() + 4;
  // Copied before the cut is made, because the member is scratch space that the next call of this
  // method clears.
  std::vector<double> values = _values;
  geometry::Curve made = cut();
  if (count < capacity) {
    known.entries.push_back({std::move(values), made});
    found = count;
  } else {
    // When full, entries are replaced in turn from the front, which also holds the number of
    // entries at the capacity.
    known.entries[known.next] = {std::move(values), made};
    found = known.next;
    known.next = (known.next + 1) % capacity;
  }
  return made;
}

// Gathered at the first ask and then kept, so later asks cost a lookup.
const ZAXList<Geometry>& Translation::TiedTo(const Geometry& element) {
  if (const auto* tied = _tiedTo.Find(element.Get())) return *tied;
  _tiedTo.Emplace(element.Get(), PartnersOf(element, {Cst::Coincident, Cst::Midpoint}));
  return *_tiedTo.Find(element.Get());
}

// Positions in the list that TiedTo gives, for its points alone; other partners have no entry, but
// still count in the numbering.
const PointerMap<std::size_t>& Translation::PlacesInTiedTo(const Geometry& element) {
  if (const auto* places = _placesInTiedTo.Find(element.Get())) return *places;
  PointerMap<std::size_t> places;
  const auto& tied = TiedTo(element);
  for (std::size_t place = 0; place < tied.size(); ++place) {
    if (KindOf(tied[place]) == Kind::Point) places.Emplace(tied[place].Get(), place);
  }
  _placesInTiedTo.Emplace(element.Get(), std::move(places));
  return *_placesInTiedTo.Find(element.Get());
}

// Null for an element that has not been translated. Unlike BodyOf it adds nothing to the system.
const Body* Translation::Find(const model::Element& element) const {
  const Body* const* const found = _bodyOf.Find(&element);
  return found ? *found : nullptr;
}

const Body& Translation::BodyOf(const Geometry& element) {
  if (const Body* known = Find(*element)) return *known;
  // References and pointers to this body are held while its inputs add bodies of their own, and
  // the functions made for free forms keep them longer. The container must therefore never move
  // its elements.
  Body& body = _bodies.emplace_back(element, KindOf(element), element->IsModifiable());
  // Entered before it is shaped, so that a lookup during the shaping finds this body and no second
  // one is made.
  _bodyOf.Emplace(element.Get(), &body);
  switch (body.kind) {
    case Kind::Point:
      ShapePoint(body);
      return body;
    case Kind::Line:
      // Points and lines return before AddEnds: a line already has its limits as anchors, so they
      // need no equation to lie on it.
      ShapeLine(body);
      return body;
    case Kind::FreeForm:
      ShapeFreeForm(body);
      break;
    default:
      ShapeCentered(body);
  }
  AddEnds(body);
  return body;
}

// The size is the length that a change by 1 counts as: 100 passes 0.01 to the system and 5 passes
// 0.2. An immobile body passes 0. The size must not be zero.
Variable Translation::AddVariable(const Body& body, double value, double size) {
  return system.Add(value, body.isMobile ? 1 / size : 0);
}

Variable Translation::AddRadius(const Body& body, double value) {
  const Variable radius = AddVariable(body, value);
  system.KeepPositive(radius);
  if (body.isMobile) system.KeepIfFree([radius](const Values& v) { return v[radius]; });
  return radius;
}

// The variables of the point or, where there is none, new ones.
solver::Point Translation::AddPoint(const Body& body, model::Point* point, ZAXMathPoint2D position) {
  // Using the variables of the point itself ties the curve to it without any equation.
  if (point) return BodyOf(point).AsPoint();
  return {AddVariable(body, position.x), AddVariable(body, position.y)};
}

void Translation::ShapePoint(Body& body) {
  const auto& point = static_cast<const model::Point&>(*body.element);
  body.anchors = {AddPoint(body, nullptr, point.GetPosition())};
  // The test is for the exact class, so the cast below is valid for whatever passes it.
  if (typeid(point) != typeid(model::ControlPoint)) return;
  if (const auto tangent = static_cast<const model::ControlPoint&>(point).Tangent()) {
    // Made only if a tangent is set, and so the list of angles tells the rest of the code whether
    // there is one.
    body.angles = {AddVariable(body, tangent->Angle(), kTangentLever)};
  }
}

void Translation::ShapeLine(Body& body) {
  solver::Line line;
  model::Point* const start = body.AsCurve().Limit(Side::Start);
  model::Point* const end = body.AsCurve().Limit(Side::End);
  if (body.element->GetKind() == model::Kind::Tangent) {
    const Body& anchor = BodyOf(&static_cast<model::TangentLine&>(*body.element).Anchor());
    // Shares both the position and the angle of the control point, so the line adds no variables.
    // The control point must have a tangent, as its first angle is read without a check.
    line = {.start = anchor.AsPoint(), .angle = anchor.angles.front()};
  } else if (start && end) {
    line = {BodyOf(start).AsPoint(), BodyOf(end).AsPoint()};
    // Ends that already touch are left out, since the demand to stay apart would be broken from
    // the start.
    if (Distance(start->GetPosition(), end->GetPosition()) > geometry::kTouch) system.KeepApart(line.start, line.end);
  } else {
    const model::Numbers numbers = static_cast<model::AnalyticCurve&>(*body.element).GetNumbers();
    line.angle = AddVariable(body, numbers.axis.Angle(), kUnlimitedLever);
    if (start || end) {
      line.start = BodyOf(start ? start : end).AsPoint();
    } else {
      // A line without points gets a reference point that is added with 0, as immobile variables
      // are, and moves by its angle and a sideways offset. That makes two variables, as many as an
      // unlimited line has freedoms. The offset goes to the inputs so that SupportVariables
      // includes it.
      line.start = system.AddPoint(numbers.origin.x, numbers.origin.y, 0);
      line.offset = body.inputs.emplace_back(AddVariable(body, 0));
    }
  }
  body.curve = line;
  body.anchors = line.HasEnds() ? std::vector{line.start, line.end} : std::vector{line.start};
  if (!line.HasEnds()) body.angles = {line.angle};
}

void Translation::ShapeCentered(Body& body) {
  const auto [origin, axis, major, minor, sense] = static_cast<model::AnalyticCurve&>(*body.element).GetNumbers();
  body.anchors = {AddPoint(body, body.AsCurve().CenterPoint(), origin)};
  // The major length has to come first and the minor last, because AnalyticNumbers reads them by
  // position.
  body.lengths = {AddRadius(body, major)};
  if (body.kind == Kind::Circle) {
    body.curve = solver::Circle{body.AsPoint(), body.Radius(), sense};
    return;
  }
  if (body.kind != Kind::Parabola) body.lengths.push_back(AddRadius(body, minor));
  // Turning counts by the larger radius: for 30 and 10 the size is 30, about the distance that the
  // farthest point travels per radian.
  body.angles = {AddVariable(body, axis.Angle(), std::max(major, minor))};
  using Form = solver::Conic::Kind;
  const Form form = body.kind == Kind::Ellipse    ? Form::Ellipse
                    : body.kind == Kind::Parabola ? Form::Parabola
                                                  : Form::Hyperbola;
  body.curve = solver::Conic{form, body.AsPoint(), body.angles[0], body.lengths.front(), body.lengths.back(), sense};
}

// The order is needed: the remembered supports take their list of variables from the inputs or the
// rigid placement, sharing may replace the functions that build, and the passages already evaluate
// the support.
void Translation::ShapeFreeForm(Body& body) {
  ShapeFromInputs(body);
  // With no variables nothing could move the shape, so it gets a position and an angle.
  if (body.SupportVariables().empty()) ShapeRigid(body);
  body.built = std::make_shared<const BuiltSupports>(body.SupportVariables(), _reference);
  const auto slopes = ShareSupports(body);
  AddPassages(body);
  const double size = body.AsCurve().Box().Size().Norm();
  // The derivatives are asked for only of the shape itself, never of its neighbours.
  body.curve = std::make_shared<solver::FreeForm>(
      system, body.SupportVariables(), size, [&body, slopes](Numbers numbers, Numbers near) {
        geometry::Curve support = body.Support(numbers, near);
        if (!near.empty()) return SamplingOf(std::move(support));
        return SamplingOf(std::move(support), slopes ? slopes(numbers) : nullptr,
                          [&body](Numbers numbers) { return body.Keeps(numbers); });
      });
}

// The pieces of an offset, which its loops or a trim leave, each stand on the whole of one support, and so do splines
// on the same points, as careless copies leave them. A solve would build it anew for each of them at every difference
// that it takes, so it is built once for all; so are the derivatives of the spline's samples.
std::function<solver::FreeForm::Slopes(Numbers)> Translation::ShareSupports(Body& body) {
  // A rigid shape follows variables made for it alone, so there is nothing to share.
  if (body.motion) return nullptr;
  const auto share = [&](std::shared_ptr<const BuiltSupports>& shared) {
    // Those that take their own ends too follow other variables.
    if (shared && shared->Variables() != body.built->Variables()) return false;
    if (shared) body.built = shared;
    shared = body.built;
    return true;
  };
  if (body.element->GetKind() == model::Kind::Spline) {
    const auto& spline = static_cast<const model::Spline&>(*body.element);
    const std::vector<model::ControlPoint*> points = spline.ControlPoints();
    // The key holds the points in their order, since the same points in another order make another
    // spline.
    SharedSpline& shared = _splineSupports[{{points.begin(), points.end()}, spline.IsPeriodic()}];
    if (!share(shared.built)) return SplineSlopes(*this, body);
    if (!shared.slopes) shared.slopes = SplineSlopes(*this, body);
    // The copies of this function have one memory between them, so the derivatives worked out for
    // one spline serve the next.
    return shared.slopes;
  }
  if (body.element->GetKind() != model::Kind::Offset) return nullptr;
  const auto& offset = static_cast<const model::OffsetCurve&>(*body.element);
  const auto source = offset.SourceOf();
  const auto [base, distance] = source;
  // The distance goes into the key by its bits: offsets that differ in the last digit do not
  // share.
  if (!base ||
      !share(_offsetSupports[{base, std::bit_cast<std::uint64_t>(distance), static_cast<int>(offset.GetCornerType())}]))
    return nullptr;
  body.computeSupport = [this, &offset, source](Numbers numbers, Numbers near) {
    return offset.ComputeFrom(source, TrialValues(*this, numbers, near));
  };
  // Replaces the function from ShapeFromInputs. The computation above may give nothing, and this
  // is what BuiltSupport turns to then.
  body.buildSupport = [this, &offset](Numbers numbers, Numbers near) {
    return offset.KeptSupport(TrialValues(*this, numbers, near));
  };
  return nullptr;
}

// Points become anchors with shared variables. Curves become bases, and all their variables, ends
// included, are copied to the inputs, since the shape may depend on where a base is cut.
void Translation::ShapeFromInputs(Body& body) {
  const model::Curve& curve = body.AsCurve();
  for (model::Feature* feature : curve.ShapeInputs()) {
    const Body& input = BodyOf(feature->AsElement());
    if (input.kind != Kind::Point) {
      body.bases.push_back(&input);
      std::ranges::copy(input.Variables(), std::back_inserter(body.inputs));
      continue;
    }
    body.anchors.push_back(input.AsPoint());
    // Only a spline takes its shape from the tangents at its points; for other curves the angles
    // would be variables without effect.
    if (curve.GetKind() == model::Kind::Spline) std::ranges::copy(input.angles, std::back_inserter(body.angles));
  }
  body.buildSupport = [this, &curve](Numbers numbers, Numbers near) {
    return curve.BuildSupport(TrialValues(*this, numbers, near));
  };
}

// A shape that is built on nothing can only be carried about.
void Translation::ShapeRigid(Body& body) {
  const ZAXMathBox2D box = body.AsCurve().Box();
  body.anchors = {AddPoint(body, nullptr, box.Center())};
  // The floor matters for a shape whose box is a single point: AddVariable divides by this size.
  body.angles = {AddVariable(body, 0, std::max(box.Size().Norm(), geometry::kResolution))};
  // Measured from the shape as it is now: at the starting numbers the shift is zero and the angle
  // is 0, so the motion changes nothing.
  body.motion = [&body, center = box.Center()](Numbers numbers) {
    return ZAXMathTransformation2D::Translation(PositionOf(body.AsPoint(), numbers) - center) *
           ZAXMathTransformation2D::Rotation(center, numbers[body.angles[0]]);
  };
  // The shape is built once, here, and each trial only carries it to a new place.
  body.buildSupport = [&body, shape = body.AsCurve().BuildSupport({})](Numbers numbers, Numbers) {
    return shape.Transformed(body.motion(numbers));
  };
}

// Notes the points that the curve passes through by construction. PutOn asks no equation for them,
// and ParameterOf starts from what is noted.
void Translation::AddPassages(Body& body) {
  const geometry::Curve support = body.Support(system.numbers);
  for (const Geometry& own : OwnPointsOn(body.element)) {
    const Body& point = BodyOf(own);
    if (std::ranges::count(body.anchors, point.AsPoint()) == 0) continue;
    Body::Passage& passage = body.passages.emplace_back(point.AsPoint());
    if (body.element->GetKind() == model::Kind::Spline && !point.angles.empty()) passage.tangentAngle = point.angles[0];
    // A point at an end gets the constant 0 or 1; one in between gets none, and its parameter is
    // then found by a foot.
    passage.parameter = EndParameter(support, Position(passage.point));
  }
}

// An offset that ends where its base does goes on doing so.
void Translation::PinEnds(const Body& body, const std::vector<solver::Point>& ends) {
  const geometry::Curve support = body.Support(system.numbers);
  for (const solver::Point end : ends) {
    // A periodic support has no true end that a point could be held at.
    if (const auto parameter = EndParameter(support, Position(end)); parameter && !support.IsPeriodic()) {
      // Entered under the key that ParameterOf looks up, so the equation that PutOn writes uses
      // this constant in place of a new variable. That is why the pinning comes before PutOn in
      // AddEnds.
      _parameters[{&body, end.x}] = system.AddConstant(*parameter);
    }
  }
}

// Collects the limits in a list of its own and hands it to the body last: PutOn skips points that
// are already among the ends, and would write no equation for them.
void Translation::AddEnds(Body& body) {
  std::vector<solver::Point> ends;
  for (const Side side : {Side::Start, Side::End}) {
    if (model::Point* limit = body.AsCurve().Limit(side)) ends.push_back(BodyOf(limit).AsPoint());
  }
  if (body.isMobile) {
    if (body.element->GetKind() == model::Kind::Offset) PinEnds(body, ends);
    // What follows counts as implied by the drawing itself. An immobile curve gets no such
    // equations.
    system.Begin(solver::kImplied);
    for (const solver::Point end : ends) PutOn(body, end);
    // The limits do not lie on the curve as it stands, so the support is asked to stay, rather
    // than be bent to reach them.
    if (system.IsSourceViolated()) KeepSupport(body);
    // Else a short arc could turn inside out, and be all but the whole circle.
    const bool isShortArc =
        body.kind == Kind::Circle && ends.size() == 2 && body.AsCurve().Shape().Limits().Span() < ZAXPI;
    if (isShortArc && Distance(Position(ends[0]), Position(ends[1])) > geometry::kTouch)
      system.KeepApart(ends[0], ends[1]);
  }
  body.ends = std::move(ends);
}

Variable Translation::AddParameter(const Body& curve, ZAXMathPoint2D near, double ease) {
  const geometry::Curve support = curve.Support(system.numbers);
  double parameter = support.ProjectOnSupport(near).parameter;
  // Brings the kernel's parameter to the run from 0 to 1 that the sampler uses: with limits 2 and
  // 6, a parameter of 5 becomes 0.75.
  if (curve.kind == Kind::FreeForm) parameter = (parameter - support.Limits().first) / support.Limits().Span();
  // Catches a support with a span of zero, where the division gives no number.
  if (!std::isfinite(parameter)) parameter = 0;
  const double speed = Norm(At(curve.curve, system.Current(), parameter).velocity).value;
  // Dividing by the speed makes a change of the parameter count as the distance it covers: with an
  // ease of 1 and a speed of 50 it is 0.02. The floor avoids dividing by zero where the curve
  // stands still.
  const Variable t = system.Add(parameter, ease / std::max(speed, geometry::kTouch));
  if (curve.kind == Kind::FreeForm && !support.IsPeriodic()) system.KeepFraction(t);
  return t;
}

// Ties a new parameter to the place where the line to the point is square to the curve. One
// equation for one variable leaves the freedom of the point as it was, and does not itself put the
// point on the curve.
Variable Translation::AddFoot(const Body& curve, solver::Point point) {
  const Variable t = AddParameter(curve, Position(point));
  system.Require([=, shape = curve.curve](const Values& v) {
    const solver::Place place = At(shape, v, v[t]);
    // The unit vector makes the remainder a length, however fast the curve runs through its
    // parameter.
    return Dot(v[point] - place.position, Unit(place.velocity));
  });
  return t;
}

// One for each point on the curve, shared by all that is said about it.
Variable Translation::ParameterOf(const Body& curve, solver::Point point) {
  // The x variable stands for the point, so points that share variables share a parameter.
  const auto [entry, isNew] = _parameters.try_emplace({&curve, point.x});
  if (!isNew) return entry->second;
  const Body::Passage* const passage = PassageAt(curve, point);
  if (passage && passage->parameter) return entry->second = system.AddConstant(*passage->parameter);
  // Such a point lies on the curve without an equation from PutOn, so the parameter needs one of
  // its own to follow it. Otherwise the parameter is left free for the coincidence in PutOn to
  // settle.
  const bool isGiven = passage || (!curve.isMobile && std::ranges::count(curve.ends, point) > 0);
  return entry->second = isGiven ? AddFoot(curve, point) : AddParameter(curve, Position(point), 1);
}

void Translation::PutOn(const Body& curve, solver::Point point) {
  // A point that defines the curve, or already ends it, lies on it anyway, and a second equation
  // would be redundant.
  if (PassageAt(curve, point) || std::ranges::count(curve.ends, point) > 0) return;
  if (curve.kind == Kind::Line) {
    // The anchors of a line are its own points, on it by definition.
    if (std::ranges::count(curve.anchors, point) > 0) return;
    system.Require([point, line = curve.AsLine()](const Values& v) { return line.Offset(v, v[point]); });
  } else if (curve.kind == Kind::Circle) {
    system.Require([point, center = curve.AsPoint(), radius = curve.Radius()](const Values& v) {
      return Norm(v[point] - v[center]) - v[radius];
    });
  } else {
    // Asks for both coordinates but brings a parameter with it, so the point loses one freedom, as
    // it does on a line or a circle.
    RequireCoincidence(system, [point, shape = curve.curve, t = ParameterOf(curve, point)](const Values& v) {
      return v[point] - At(shape, v, v[t]).position;
    });
  }
}

// The directions are not all of unit length: that of a circle is as long as its radius, and that
// of the last case is the velocity.
Direction Translation::TangentAt(const Body& curve, solver::Point point) {
  if (curve.kind == Kind::Line) return DirectionOf(curve);
  if (const auto* circle = std::get_if<solver::Circle>(&curve.curve)) {
    // Square to the radius, and needs no parameter, so no variable is added for a circle.
    return [point, circle = *circle](const Values& v) { return Left(v[point] - v[circle.center]) * circle.sense; };
  }
  if (const Body::Passage* passage = PassageAt(curve, point); passage && passage->tangentAngle != solver::kNone) {
    // The spline has this tangent as a variable already, which spares an evaluation of the curve.
    return [angle = passage->tangentAngle](const Values& v) { return Heading(v[angle]); };
  }
  // May add a parameter, and an equation for it, to the system.
  return [shape = curve.curve, t = ParameterOf(curve, point)](const Values& v) { return At(shape, v, v[t]).velocity; };
}

// Considers only arcs that have a body by now, and takes the two ends in either order. Of several
// such arcs the last one visited is returned.
const Body* Translation::ArcEndedBy(const Body& a, const Body& b) const {
  const Body* arc = nullptr;
  a.element->ForEachUser([&](model::Feature& user) {
    const model::Element* element = user.AsElement();
    const Body* body = element ? Find(*element) : nullptr;
    if (body && body->kind == Kind::Circle &&
        std::ranges::is_permutation(body->ends, std::array{a.AsPoint(), b.AsPoint()})) {
      arc = body;
    }
  });
  return arc;
}

// Keeps sets of circles known to lie on one support, as trees with a size at the root. Joining A
// with B and then B with C returns A and C the second time, so the equations link the sets through
// their roots.
std::pair<const Body*, const Body*> Translation::OneSupport(const Body& a, const Body& b) {
  if (a.kind != Kind::Circle || b.kind != Kind::Circle) return {&a, &b};
  const auto standing = [&](const Body* body) {
    // Climbs to the root, which is its own parent. A circle not seen before starts as a set of
    // one.
    for (auto set = _sameSupport.try_emplace(body, body, 1).first; set->second.first != body;
         set = _sameSupport.find(body)) {
      body = set->second.first;
    }
    return body;
  };
  const Body* const first = standing(&a);
  const Body* const second = standing(&b);
  // Where they are one already, the coincidence is written as it stands.
  if (first == second) return {&a, &b};
  auto* larger = &_sameSupport[first];
  auto* smaller = &_sameSupport[second];
  // The smaller set hangs under the larger, which keeps the climb short. On equal sizes the first
  // stays the root.
  if (larger->second < smaller->second) std::swap(larger, smaller);
  larger->second += smaller->second;
  smaller->first = larger->first;
  return {first, second};
}

// A span is known by its two points alone, so this also drops a demand that a line between the
// same points has made.
void Translation::LetEndsMeet(const Body& arc) {
  std::erase_if(system.spans, [&](const solver::System::Span& span) {
    return std::ranges::is_permutation(std::array{span.a, span.b}, arc.ends);
  });
}

// Lines without both ends have no length to keep.
void Translation::KeepLength(const Body& body) {
  if (body.isMobile && body.kind == Kind::Line && body.AsLine().HasEnds())
    system.Keep(DistanceBetween(body.anchors[0], body.anchors[1]));
}

void Translation::KeepDirection(const Body& line) {
  if (!line.isMobile) return;
  // The angle is measured from the x axis, and is declared as an angle because it is not a length
  // like the other kept values.
  system.Keep(
      [shape = line.AsLine()](const Values& v) {
        return Turn({1, 0}, shape.Direction(v));
      },
      solver::Quantity::Angle);
}

void Translation::KeepSupport(const Body& body) {
  if (body.kind != Kind::Line) {
    for (const Variable variable : body.SupportVariables()) system.Keep(variable);
  } else if (body.isMobile) {
    KeepDirection(body);
    const solver::Line line = body.AsLine();
    // The middle is taken once, as a fixed place. Together with the direction this holds the line
    // in its track, but its points may still slide along it.
    system.Keep([line, middle = line.Middle(system.Current())](const Values& v) { return line.Offset(v, middle); });
  }
}

// Includes the ends, which KeepSupport leaves free to move along the curve.
void Translation::KeepWhole(const Body& body) {
  for (const Variable variable : body.Variables()) system.Keep(variable);
}

void Translation::Apply(Numbers before) const {
  const Numbers numbers = system.numbers;
  // An exact comparison, so that elements whose numbers the solve left alone are not rewritten
  // with rounding from the trip through angles and lengths. `before` must be indexed like the
  // numbers of the system.
  const auto hasChanged = [&](Variable variable) { return numbers[variable] != before[variable]; };
  for (const Body& body : _bodies) {
    if (body.kind == Kind::Point) {
      static_cast<model::Point&>(*body.element).MoveTo(PositionOf(body.AsPoint(), numbers));
      if (std::ranges::any_of(body.angles, hasChanged)) {
        // The cast holds because ShapePoint gives angles to control points alone.
        static_cast<model::ControlPoint&>(*body.element).SetTangent(Polar(1, numbers[body.angles[0]]));
      }
      continue;
    }
    // Any other curve follows its points.
    const bool hasNumbers = body.kind == Kind::Line
                                ? body.element->GetKind() == model::Kind::Line && !body.AsLine().HasEnds()
                                : body.kind != Kind::FreeForm || body.motion;
    if (!hasNumbers || std::ranges::none_of(body.SupportVariables(), hasChanged)) continue;
    if (body.motion) {
      // The motion is measured from the shape as it was when translated, not from `before`.
      body.element->TransformOwn(body.motion(numbers));
    } else {
      static_cast<model::AnalyticCurve&>(*body.element).SetNumbers(AnalyticNumbers(body, numbers));
    }
  }
}

}  // namespace constraint
