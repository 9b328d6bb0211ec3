// Curves made of variables, and what can be measured on them.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <variant>

#include "standalone/solver/System.h"

namespace solver {

// Runs between two points or, without an end, at an angle and perhaps at an offset to the left of its start.
struct Line {
  bool HasEnds() const { return angle == kNone; }
  // Of unit length.
  Vec Direction(const Values& values) const;
  Vec Middle(const Values& values) const;
  // The distance of a position, positive on the left.
  Real Offset(const Values& values, const Vec& position) const;

  Point start;
  Point end;
  Variable angle = kNone;
  Variable offset = kNone;
};

// `sense` is 1 for a curve that runs counterclockwise, -1 otherwise.
struct Circle {
  Point center;
  Variable radius = kNone;
  int sense = 1;
};

struct Conic {
  enum class Kind {
    Ellipse,    // (a cos t, b sin t)
    Hyperbola,  // (a cosh t, b sinh t)
    Parabola,   // (t² / 4a, t)
  };

  Kind kind = Kind::Ellipse;
  Point center;
  Variable angle = kNone;
  Variable a = kNone;
  Variable b = kNone;
  int sense = 1;
};

// A position on a curve, and its derivative by the curve's parameter.
struct Place {
  Vec position;
  Vec velocity;
};

// A curve whose formula only the caller knows. Its derivatives by the variables that shape it are central differences.
class FreeForm {
 public:
  struct Sample {
    std::array<double, 4> place;  // position, then velocity
    std::array<double, 2> acceleration;
  };
  using Sampler = std::function<Sample(double parameter)>;
  // What a sampler samples, where the caller can tell when two of them give the same samples to the last bit.
  class Identity {
   public:
    virtual ~Identity() = default;
    // Of an identity from the same shaper.
    virtual bool IsSame(const Identity& other) const = 0;
  };
  // The derivatives of the samples by a variable, where the shaper knows them; null where it does not, so that they are
  // taken from neighbouring shapes.
  using Slopes = std::function<Sampler(Variable variable)>;
  // Whether the shape of `numbers` stays the very same with one variable at another value, where the shaper can tell
  // without building it; false where it cannot. It is asked for many variables in turn while `numbers` stay as they
  // are, so it may find out once what holds of them all.
  using Kept = std::function<bool(Variable variable, double value)>;
  using Keeps = std::function<Kept(std::span<const double> numbers)>;
  // The sampler is kept with the identity, and may read what the identity holds.
  struct Sampling {
    Sampling(Sampler sampler, std::shared_ptr<const Identity> identity = nullptr, Slopes slopes = nullptr,
             Keeps keeps = nullptr)
        : sampler(std::move(sampler)),
          identity(std::move(identity)),
          slopes(std::move(slopes)),
          keeps(std::move(keeps)) {}

    Sampler sampler;
    std::shared_ptr<const Identity> identity;
    Slopes slopes;
    Keeps keeps;
  };
  // `near` is empty, or holds the numbers of a shape built just before, from which `numbers` differ by a little as the
  // solver takes differences: the shape may then be built the way that one was.
  using Shaper = std::function<Sampling(std::span<const double> numbers, std::span<const double> near)>;

  // `size` is roughly the curve's length.
  FreeForm(System& system, const std::vector<Variable>& shape, double size, Shaper shaper);

  Place At(const Values& values, const Real& parameter) const;
  // Cheaper than summing the speeds that At gives, with all their derivatives, and cheaper still for the many lengths
  // that may be measured along one curve.
  Real LengthAlong(const Values& values, const Real& from, const Real& to) const;

  // The sum of the speeds between two parameters, and its slopes by them.
  struct Length {
    double value = 0;
    double byFrom = 0;
    double byTo = 0;
  };
  // At the nodes of one stretch of the quadrature.
  using Samples = std::array<Sample, 5>;

 private:
  // A sampler, and the lengths from 0 to the end of each of some equal stretches once they are asked for.
  class Shape {
   public:
    Shape() = default;
    explicit Shape(Sampling sampling)
        : _sampler(std::move(sampling.sampler)),
          _identity(std::move(sampling.identity)),
          _slopes(std::move(sampling.slopes)),
          _keeps(std::move(sampling.keeps)) {}

    explicit operator bool() const { return static_cast<bool>(_sampler); }
    bool IsSame(const Shape& other) const {
      return _identity && other._identity && _identity->IsSame(*other._identity);
    }
    Sample operator()(double parameter) const { return _sampler(parameter); }
    Sampler SlopeBy(Variable variable) const { return _slopes ? _slopes(variable) : nullptr; }
    // Null where the shaper cannot tell.
    Kept KeptBy(std::span<const double> numbers) const { return _keeps ? _keeps(numbers) : nullptr; }
    Length Along(double from, double to) const;
    // From 0 to a parameter within [0, 1].
    Length UpTo(double parameter) const { return UpTo(parameter, Rest(parameter)); }
    // The same, given the rest.
    Length UpTo(double parameter, const Samples& rest) const;
    // The samples from the start of the stretch in which a parameter within [0, 1] lies up to it.
    Samples Rest(double parameter) const;
    // The derivative of Along, given that of the samples.
    double SlopeAlong(const Sampler& slope, double from, double to) const;

   private:
    Sampler _sampler;
    std::shared_ptr<const Identity> _identity;
    Slopes _slopes;
    FreeForm::Keeps _keeps;
    mutable std::vector<double> _lengths;
  };

  struct Handle {
    Variable variable;
    double step;
    double value;
    Shape before;
    Shape after;
    // The derivative of the curve's samples, in place of the two neighbours where the shaper knows it.
    Sampler slope;
    // Both neighbours are the curve itself, as a curve built on another is when the variable only moves what it does
    // not depend on. Its derivatives are zero, and are left out.
    bool isInert = false;
    // Those of the lengths from 0 to the end of each stretch, by `slope`, once asked for.
    std::vector<double> slopes;
  };

  // A length from 0, and its derivatives by the handles, NaN by those that it was not asked for.
  struct Reach {
    Length length;
    std::vector<double> slopes;
  };

  void Reshape(const Values& values) const;
  // Brings the numbers of a neighbour to those given, where the shaper reads them.
  void TakeReads(std::span<const double> numbers, std::vector<double>& neighbour) const;
  // Whose derivatives a length along the curve takes from `slope`.
  bool IsTold(const Handle& handle, const Values& values) const;
  // The derivatives of the lengths of the whole stretches by every told handle that lacks them, in one pass that
  // samples the curve once for all.
  void SumStretches(const Values& values) const;
  // From 0 to a parameter within [0, 1], with its derivatives by the told handles.
  const Reach& UpTo(double parameter, const Values& values) const;

  Shaper _shaper;
  // The curve for the values last seen, and its neighbours by the variables whose derivatives have been asked for.
  // Under a chain of curves built on each other a neighbour is costly, and one by a held variable is not wanted.
  mutable Shape _shape;
  mutable std::vector<Handle> _handles;
  // Along the shape, by parameter: points along a curve often end one length and start the next.
  mutable std::unordered_map<double, Reach> _reaches;
  // The shaper reads the variables of the shape, and the keys of its supports compare the numbers from the first of
  // them to the last: only those of a neighbour need follow the values given.
  std::pair<Variable, Variable> _read{0, 0};
  const std::shared_ptr<System::Neighbour> _neighbour;
};

using Curve = std::variant<Line, Circle, Conic, std::shared_ptr<const FreeForm>>;

// The parameter of a line is the distance from its middle, that of a circle the angle in its sense.
Place At(const Curve& curve, const Values& values, const Real& parameter);
// Negative when `to` comes before `from`.
Real LengthAlong(const Curve& curve, const Values& values, const Real& from, const Real& to);

Vec MirroredDirection(const Vec& direction, const Line& axis, const Values& values);
Vec MirroredPosition(const Vec& position, const Line& axis, const Values& values);

}  // namespace solver
