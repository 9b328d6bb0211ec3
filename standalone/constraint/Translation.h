// Turns elements of a sketch into the variables of a system, and a solution back into the elements.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <unordered_map>

#include "host/system/PointerMap.h"
#include "standalone/constraint/Definition.h"
#include "standalone/geometry/Curve.h"
#include "standalone/solver/Shapes.h"

namespace constraint {

using Numbers = std::span<const double>;
using Direction = std::function<solver::Vec(const solver::Values&)>;

// The supports of a free form built last, by the values of the variables that shape them. Curves built on other curves
// ask for the same ones again and again, and the solver for many whose numbers differ from the numbers it linearizes
// at by one variable. A key is a sum over the variables, one term for each value, so that it can be told from those
// numbers by the few that differ.
class BuiltSupports {
 public:
  // The numbers that keys are told from, shared by the free forms of a translation.
  struct Reference {
    // Numbers that supports are being built from, and those below them from the same again: how they differ from the
    // reference, once that is known.
    struct Known {
      const double* numbers = nullptr;
      std::uint64_t serial = 0;  // of the reference they were compared with; 0 before
      solver::Variable first = 0;
      solver::Variable last = 0;
      std::vector<solver::Variable> differences;
    };

    std::vector<double> numbers;
    std::uint64_t serial = 1;
    std::vector<Known> known;  // two for each support being built, the numbers and the near ones
    std::size_t building = 0;  // of those, the ones in use
  };

  BuiltSupports(std::vector<solver::Variable> variables, Reference& reference);

  const std::vector<solver::Variable>& Variables() const { return _variables; }

  // What `build` gives for the numbers, none where it gives none. `atNear()` gives the same for the near numbers.
  // Where they are the reference's and `numbers` differ from them by one variable that shapes this support,
  // `passes(variable, value)` tells whether the support is sure to be that of the near numbers all the same, so that it
  // need not be built; a support that is, or is found to be, is noted so for the curves built on it.
  template <class Build, class AtNear, class Passes>
  std::optional<geometry::Curve> Get(Numbers numbers, Numbers near, const Build& build, const AtNear& atNear,
                                     const Passes& passes) const {
    const Building building(_reference, numbers, near);
    const std::optional<Key> key = KeyOf(numbers, near);
    if (key) {
      if (const auto* found = Find(*key)) return *found;
    }
    const solver::Variable moved = key ? MovedAlone(numbers, near) : solver::kNone;
    if (moved != solver::kNone && passes(moved, numbers[moved])) {
      NoteInert(moved, numbers[moved]);
      return atNear();
    }
    // Enough for a curve and all its neighbours, with room for those of the curves built on it.
    if (_built.size() + _unfound > _limit) {
      _built.clear();
      _unfound = 0;
    }
    const std::uint64_t serial = _reference.serial;
    std::optional<geometry::Curve> support = build();
    if (moved != solver::kNone && serial == _reference.serial && IsSame(support, atNear())) {
      NoteInert(moved, numbers[moved]);
    }
    if (!key) {
      // A value that is not a number is never found again; it still takes its room.
      ++_unfound;
      return support;
    }
    if (const auto* found = Find(*key)) return *found;
    _built.push_back({*key, std::move(support)});
    return _built.back().support;
  }

  // Changes whenever the reference does.
  std::uint64_t ReferenceSerial() const { return _reference.serial; }
  bool IsShaping(solver::Variable variable) const { return PlaceOf(variable) > 0; }
  // Whether the numbers are the reference's as far as they shape this support.
  bool IsReference(Numbers numbers) const;
  // Whether the reference's numbers with this value in place of the variable's were found to give the very support of
  // the reference.
  bool IsInert(solver::Variable variable, double value) const;
  void NoteInert(solver::Variable variable, double value) const;

 private:
  // Two sums, each of its own terms, and the count of values that are not numbers.
  struct Key {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    int nans = 0;

    bool operator==(const Key&) const = default;
    void Add(solver::Variable variable, double value, int sign);
  };
  struct Built {
    Key key;
    std::optional<geometry::Curve> support;
  };

  // While a support is built, its numbers and the near ones stay as they are, so that what has been found out about
  // them holds for the supports below it too.
  class Building {
   public:
    Building(Reference& reference, Numbers numbers, Numbers near);
    ~Building() { _reference.building -= 2; }
    Building(const Building&) = delete;

   private:
    Reference& _reference;
  };

  // None if a value is not a number.
  std::optional<Key> KeyOf(Numbers numbers, Numbers near) const;
  // Null if it has not been built.
  const std::optional<geometry::Curve>* Find(const Key& key) const {
    const auto found = std::ranges::find(_built, key, &Built::key);
    return found == _built.end() ? nullptr : &found->support;
  }
  // The one variable that shapes this support by which `numbers` differ from `near`, where those are the reference's
  // as far as they shape it; kNone where that is not so.
  solver::Variable MovedAlone(Numbers numbers, Numbers near) const;
  static bool IsSame(const std::optional<geometry::Curve>& a, const std::optional<geometry::Curve>& b) {
    return a && b && a->IsSame(*b);
  }
  // Of a variable: one more than its place among those that shape this support, 0 if it is not among them.
  std::uint32_t PlaceOf(solver::Variable variable) const {
    const auto from = static_cast<std::size_t>(variable - _first);
    return variable >= _first && from < _places.size() ? _places[from] : 0;
  }

  // Of a variable: the values that left the support the very one of the reference, and the serial of that reference.
  struct Inert {
    std::uint64_t serial = 0;
    std::array<std::uint64_t, 2> values{};
    std::size_t count = 0;
  };
  Key Sum(Numbers numbers) const;
  // The variables whose values differ from the reference's, or null if they are too many to be worth it.
  const std::vector<solver::Variable>* Differences(Numbers numbers) const;
  bool FindDifferences(Numbers numbers, std::vector<solver::Variable>& differences) const;

  std::vector<solver::Variable> _variables;  // each once, rising
  solver::Variable _first = 0;
  std::vector<std::uint32_t> _places;  // as PlaceOf gives them, by variable from the first
  std::size_t _limit;
  Reference& _reference;
  mutable std::uint64_t _referenceSerial = 0;
  mutable Key _referenceKey;
  mutable std::vector<solver::Variable> _differences;
  // Few, and most of them built anew at each linearization: a list is searched as fast as a table, and keeps its room.
  mutable std::vector<Built> _built;
  mutable std::size_t _unfound = 0;
  mutable std::vector<Inert> _inert;  // as `_variables`, once asked for
};

// The variables of one element.
struct Body {
  // A point that the support passes through whatever the values.
  struct Passage {
    solver::Point point;
    std::optional<double> parameter;  // if that is always the same
    solver::Variable tangentAngle = solver::kNone;
  };

  solver::Point AsPoint() const { return anchors.front(); }  // of a circle or a conic, the centre or the apex
  const solver::Line& AsLine() const { return std::get<solver::Line>(curve); }
  model::Curve& AsCurve() const { return static_cast<model::Curve&>(*element); }
  solver::Variable Radius() const { return lengths.front(); }
  std::vector<solver::Variable> SupportVariables() const;
  bool IsSupportVariable(solver::Variable variable) const;
  // Those of its ends too.
  std::vector<solver::Variable> Variables() const;
  // `near` as for a free form's shaper.
  geometry::Curve Support(Numbers numbers, Numbers near = {}) const;
  // Of a free form: its support as the curve builds it, with the limits that it gives.
  geometry::Curve BuiltSupport(Numbers numbers, Numbers near = {}) const;
  // Of a free form: whether its support stays the very same with one variable at another value, as far as that is
  // known without building it, for numbers that stay as they are while it is asked.
  solver::FreeForm::Kept Keeps(Numbers numbers) const;

  Geometry element;
  Kind kind = Kind::Point;
  bool isMobile = true;
  solver::Curve curve;
  // These three define the support.
  std::vector<solver::Point> anchors;
  std::vector<solver::Variable> lengths;
  std::vector<solver::Variable> angles;
  // What else the support depends on: the curves that it is built on, the offset of an unlimited line.
  std::vector<solver::Variable> inputs;
  // Limits that merely lie on the support.
  std::vector<solver::Point> ends;
  std::vector<Passage> passages;
  // Of a free form: its support, and where one that follows nothing has been carried.
  std::function<geometry::Curve(Numbers, Numbers near)> buildSupport;
  // Of a piece of an offset, whose support the other pieces compute alike: that support, none where the inputs give
  // none and `buildSupport` gives the shape that the piece kept.
  std::function<std::optional<geometry::Curve>(Numbers, Numbers near)> computeSupport;
  std::function<ZAXMathTransformation2D(Numbers)> motion;
  // Of a free form, once the variables of its support are known. The pieces of an offset share theirs, and so do
  // splines on the same points.
  std::shared_ptr<const BuiltSupports> built;
  // Of a free form built on other curves: those curves.
  std::vector<const Body*> bases;

 private:
  // Of an offset: whether a variable shapes it only through the supports of the curves that it is built on, and
  // leaves each of those as it is at the reference's numbers when it takes this value. An offset of a curve that is as
  // it was is the offset that was, to the last bit: it is built from that curve alone, and the very curve below gives
  // the very offset that it gave.
  bool PassesBy(solver::Variable variable, double value) const;
  // Of a free form: the support that its own computation gives for the numbers, from what it remembers.
  std::optional<geometry::Curve> Computed(Numbers numbers, Numbers near) const;
};

// The cuts of analytic curves between their two ends, by the numbers of the variables that make them, and by the near
// numbers too for a cut made like a near one. Each of the many offsets of one curve cuts it anew from the same numbers
// at every difference that it takes.
class KnownCuts {
 public:
  // `cut()` makes it where it is not known.
  geometry::Curve Of(const Body& body, Numbers numbers, Numbers near, const std::function<geometry::Curve()>& cut);

 private:
  struct Entry {
    std::vector<double> values;
    geometry::Curve cut;
  };
  struct Known {
    std::vector<solver::Variable> variables;
    std::vector<Entry> entries;
    // Where the last cut was found, of those made like a near one and of the others. The differences come round in the
    // same order for each curve built on this one, each between two cuts at the near numbers themselves.
    std::array<std::size_t, 2> found{};
    std::size_t next = 0;  // the entry to replace
  };

  std::unordered_map<const Body*, Known> _known;
  std::vector<double> _values;
};

inline ZAXMathPoint2D PositionOf(solver::Point point, Numbers numbers) { return {numbers[point.x], numbers[point.y]}; }
inline ZAXMathPoint2D PositionOf(const solver::Vec& position) { return {position.x.value, position.y.value}; }

class Translation {
 public:
  Translation() = default;
  Translation(const Translation&) = delete;

  // Made at the first request, with the bodies it is built on and the equations that its shape implies.
  const Body& BodyOf(const Geometry& element);
  const Body* Find(const model::Element& element) const;

  ZAXMathPoint2D Position(solver::Point point) const { return PositionOf(point, system.numbers); }

  // A new variable for the place on the curve that is nearest to a position.
  // It slides `ease` times as readily as a point moves.
  solver::Variable AddParameter(const Body& curve, ZAXMathPoint2D near, double ease = 10);
  // A new variable that follows the foot of a point.
  solver::Variable AddFoot(const Body& curve, solver::Point point);
  void PutOn(const Body& curve, solver::Point point);
  // At a point that is put on the curve, or is one of its own.
  Direction TangentAt(const Body& curve, solver::Point point);

  // Ask that a solution leave these as they are, if it can. Of radii that is always asked.
  void KeepLength(const Body& body);
  void KeepDirection(const Body& line);
  void KeepSupport(const Body& body);
  void KeepWhole(const Body& body);

  // The arc whose two ends these points are; null if none.
  const Body* ArcEndedBy(const Body& a, const Body& b) const;
  // Its ends are no longer kept apart.
  void LetEndsMeet(const Body& arc);

  // The circles between which a coincidence of `a` and `b` is written: those that stand for the circles made one with
  // each by the coincidences written before, or `a` and `b` themselves when these are one already or are not circles.
  // The pieces of a circle trimmed many times, each made one with the piece it was cut from, so all hang on the
  // variables of one of them, which the solver sets apart as it does those of any variable in many equations, and not
  // on a chain from each piece to the next, which ties the equations at each end of every piece to those of all others.
  std::pair<const Body*, const Body*> OneSupport(const Body& a, const Body& b);

  // The elements that coincidences and midpoints tie to an element. Its constraints stay as they are while it is
  // translated, and the contacts on a curve that carries many ask for them again for each.
  const ZAXList<Geometry>& TiedTo(const Geometry& element);
  // The first place of each point among them.
  const PointerMap<std::size_t>& PlacesInTiedTo(const Geometry& element);

  // Gives the elements the values that their variables have now, where those differ from before.
  void Apply(Numbers before) const;
  // The supports that trial shapes were last cut from.
  geometry::SampledSupports& Supports() const { return _supports; }
  KnownCuts& Cuts() const { return _cuts; }

  solver::System system;

 private:
  solver::Variable AddVariable(const Body& body, double value, double size = 1);
  solver::Variable AddRadius(const Body& body, double value);
  solver::Point AddPoint(const Body& body, model::Point* point, ZAXMathPoint2D position);
  solver::Variable ParameterOf(const Body& curve, solver::Point point);

  void ShapePoint(Body& body);
  void ShapeLine(Body& body);
  void ShapeCentered(Body& body);
  void AddEnds(Body& body);
  void PinEnds(const Body& body, const std::vector<solver::Point>& ends);
  void ShapeFreeForm(Body& body);
  // The derivatives of a spline's samples, for its shaper.
  std::function<solver::FreeForm::Slopes(Numbers)> ShareSupports(Body& body);
  void ShapeFromInputs(Body& body);
  void ShapeRigid(Body& body);
  void AddPassages(Body& body);

  BuiltSupports::Reference _reference;
  // Of the offsets that compute their supports alike, by base, distance and corners, and of the splines on the same
  // points, by those and whether they are closed.
  std::map<std::tuple<const model::Curve*, std::uint64_t, int>, std::shared_ptr<const BuiltSupports>> _offsetSupports;
  struct SharedSpline {
    std::shared_ptr<const BuiltSupports> built;
    std::function<solver::FreeForm::Slopes(Numbers)> slopes;
  };
  std::map<std::pair<std::vector<const model::Element*>, bool>, SharedSpline> _splineSupports;
  std::deque<Body> _bodies;
  PointerMap<const Body*> _bodyOf;
  std::map<std::pair<const Body*, solver::Variable>, solver::Variable> _parameters;
  // Of a circle made one with others, the one that stands for them or one on the way to it, and the size of its set.
  std::unordered_map<const Body*, std::pair<const Body*, int>> _sameSupport;
  PointerMap<ZAXList<Geometry>> _tiedTo;
  PointerMap<PointerMap<std::size_t>> _placesInTiedTo;
  // Enough for a chain of curves built on each other, while the trials for one variable rebuild some of them.
  mutable geometry::SampledSupports _supports{32};
  mutable KnownCuts _cuts;
};

}  // namespace constraint
