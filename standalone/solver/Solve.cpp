// Damped Newton steps of least motion. A step is taken only as far as the equations stay nearly linear, so the
// variables follow a continuous path to the solution on their own side.
#include "standalone/solver/Solve.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <unordered_set>

#include "standalone/solver/Linear.h"

namespace solver {
namespace {

constexpr double kAcceptable = 2e-8;    // residual that will do where iterating gains nothing more
constexpr double kNonlinearity = 0.35;  // error of a step's prediction, relative to the change predicted
constexpr double kLeastShrink = 0.2;    // of a line or a radius in one step
constexpr double kCollapsed = 1e-5;     // mm
constexpr double kFarOut = 1e8;         // mm
constexpr double kAtBound = 1e-12;
constexpr double kFirstDamping = 1e-9;
constexpr double kLeastDamping = 1e-14;
constexpr double kMostDamping = 1e6;
// Equations rank far above preferences, and those far above the wish to move little.
constexpr double kFollowingDamping = 1e-13;
constexpr double kPreferenceDamping = 1e-9;

double Inner(const Vector& a, const Vector& b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }

double Residuals(const std::vector<Equation>& equations, const Vector& numbers) {
  Vector residuals;
  for (const Equation& equation : equations) residuals.push_back(equation.Residual({numbers}).value);
  return MaxNorm(residuals);
}

Vec Extent(const System::Span& span, const Vector& numbers) {
  const Values values{numbers};
  return values[span.b] - values[span.a];
}

// The units of the variables, 0 for those that are held.
Vector Mobility(const System& system) {
  Vector units = system.units;
  for (const auto& held : system.held) units[held.variable] = 0;
  return units;
}

enum class Reversal { Forbidden, Allowed };
// The search for a conflict starts from where the plain descent ended and tries its subsets with descents of its own,
// so those go on while they gain at all. Any other descent that fails leaves nothing behind, and stops once it creeps
// so slowly that even twice its pace over its last steps would not take it to a solution in the steps that it has left.
enum class Creeping { GoesOn, Stops };

// One attempt to get from some values to a solution.
class Descent {
 public:
  Descent(const System& system, Vector start, Reversal reversal, Creeping creeping, const Deadline* isPast = nullptr)
      : _system(system),
        _units(Mobility(system)),
        _numbers(std::move(start)),
        _reversal(reversal),
        _creeping(creeping),
        _isPast(isPast) {
    _jacobian.width = _numbers.size();
  }

  // Heads for the equations and, as far as they allow, the preferences.
  void FollowPreferences() {
    constexpr int kSteps = 60;
    constexpr double kSettled = 1e-7;
    double longest = 0;
    Use(true);
    Vector previous(_numbers.size());
    for (int i = 0; i < kSteps && !IsInterrupted(); ++i) {
      const auto motion = Step(kFollowingDamping);
      if (!motion) return;
      longest = std::max(longest, MaxNorm(*motion));
      if (MaxNorm(*motion) <= _system.Tolerance() + kSettled * std::max(longest, MaxNorm(_residuals))) return;
      // A preference that cannot be met makes the steps overshoot its best compromise.
      if (Inner(*motion, previous) < -0.5 * Inner(previous, previous)) _pull /= 2;
      previous = *motion;
    }
  }

  bool Converge() {
    constexpr int kSteps = 300;
    constexpr int kPatience = 12;
    Use(false);
    double best = HUGE_VAL;
    std::vector<double> sizes;  // of the residuals before each step
    const auto isCreeping = [&](int step) {
      if (_creeping == Creeping::GoesOn || step < kPatience) return false;
      const double pace = (sizes[step - kPatience] - sizes[step]) / kPatience;
      return sizes[step] > 2 * pace * (kSteps - step);
    };
    for (int i = 0, idle = 0; i < kSteps && idle < kPatience && !IsInterrupted(); ++i) {
      if (MaxNorm(_residuals) <= _system.Tolerance()) break;
      const double error = Inner(_residuals, _residuals);
      sizes.push_back(std::sqrt(error));
      if (isCreeping(i)) break;
      idle = error < 0.98 * best ? 0 : idle + 1;
      if (idle == 0) best = error;
      if (!Step(idle == 0 ? kLeastDamping : kFirstDamping)) break;
    }
    return !_isCut && MaxNorm(_residuals) <= kAcceptable && IsSound();
  }

  // Whether the deadline stopped the descent before it could tell where it leads.
  bool WasInterrupted() const { return _isInterrupted; }

  // Every source, those first that are furthest from being met, or are pulled at hardest while they hold a variable.
  std::vector<Source> Suspects() const {
    std::map<Source, double> strains;
    const auto note = [&](Source source, double strain) {
      strains[source] = std::max(strains[source], std::abs(strain));
    };
    Jacobian unheld{.width = _jacobian.width};
    for (std::size_t row = 0; row < _rows.size(); ++row) {
      note(_rows[row]->source, unheld.AddRow(*_rows[row], _numbers, _system.units));
    }
    const Vector pull = unheld.TransposedTimes(_residuals);
    for (const auto& held : _system.held) note(held.source, pull[held.variable]);
    strains.erase(kImplied);

    const auto sources = std::views::keys(strains);
    std::vector<Source> suspects(sources.begin(), sources.end());
    std::ranges::stable_sort(suspects, std::greater(), [&](Source source) { return strains[source]; });
    return suspects;
  }

  // The farthest that anything has moved.
  double Travel() const {
    double travel = 0;
    for (std::size_t i = 0; i < _numbers.size(); ++i) {
      if (_units[i] > 0) travel = std::max(travel, std::abs(_numbers[i] - _system.numbers[i]) / _system.units[i]);
    }
    return travel;
  }

  const Vector& Numbers() const { return _numbers; }
  // Whether a step was refused only because it would have turned a span round. If none was, a descent that allows
  // that takes the very same path.
  bool HasRefusedReversal() const { return _hasRefusedReversal; }

 private:
  bool IsInterrupted() {
    _isInterrupted = _isInterrupted || (_isPast && (*_isPast)());
    return _isInterrupted;
  }

  void Use(bool preferences) {
    // The equations come first, so those that were linearized with the preferences at these numbers stand as they are.
    const bool isLinearized = _isLinearized && !preferences && !_isPast;
    _rows.resize(isLinearized ? _system.equations.size() : 0);
    _refusing = 0;
    if (!isLinearized) {
      for (const Equation& equation : _system.equations) _rows.push_back(&equation);
      if (preferences) {
        for (const Equation& preference : _system.preferences) _rows.push_back(&preference);
      }
    }
    _damping = preferences ? kFollowingDamping : kFirstDamping;
    _least.reset();
    if (!isLinearized) return Linearize();
    _jacobian.Truncate(static_cast<int>(_rows.size()));
    _residuals.resize(_rows.size());
  }

  // Laid out for the rows as they were first linearized, which is not before a step needs it.
  LeastMotion& Least() {
    if (!_least) _least = LeastMotion::For(_jacobian);
    return *_least;
  }

  // A row may rebuild many curves built on each other, so the deadline is looked at before each; a linearization that
  // it cuts short leaves the descent nowhere.
  void Linearize() {
    _jacobian.Clear();
    _residuals.clear();
    _isLinearized = false;
    for (const Equation* row : _rows) {
      if (_isPast && IsInterrupted()) {
        _isCut = true;
        return;
      }
      _residuals.push_back(_jacobian.AddRow(*row, _numbers, _units));
    }
    _isLinearized = true;
  }

  // The motion made, or none if no step can be trusted.
  std::optional<Vector> Step(double leastDamping) {
    constexpr int kHalvings = 4;
    for (_damping = std::max(_damping, leastDamping); _damping <= kMostDamping;
         _damping = std::max(30 * _damping, 1e-6)) {
      Vector motion = BoundedMotion();
      for (int halvings = 0; halvings < kHalvings; ++halvings) {
        if (TryMotion(motion)) {
          if (halvings == 0) _damping /= _damping > 1e-6 ? 10 : 100;
          return motion;
        }
        for (double& part : motion) part /= 2;
      }
    }
    return std::nullopt;
  }

  // A fraction that would leave its range stays at its bound for this step; one that reaches it ends the step there.
  Vector BoundedMotion() {
    Vector motion = DampedMotion();
    const auto room = [&](Variable v) { return motion[v] > 0 ? 1 - _numbers[v] : _numbers[v]; };
    const auto stride = [&](Variable v) { return std::abs(motion[v]) * _units[v]; };
    const auto isBlocked = [&](Variable v) { return stride(v) > 0 && room(v) <= kAtBound; };
    // Held by slopes of zero rather than left out, the rows keep the layout that their factors were ordered by.
    while (std::ranges::any_of(_system.fractions, isBlocked)) {
      for (const Variable blocked : _system.fractions | std::views::filter(isBlocked)) _jacobian.Hold(blocked);
      _isLinearized = false;
      motion = DampedMotion();
    }
    double share = 1;
    for (const Variable fraction : _system.fractions) {
      if (stride(fraction) > room(fraction)) share = std::min(share, room(fraction) / stride(fraction));
    }
    for (double& part : motion) part *= share;
    return motion;
  }

  Vector DampedMotion() {
    Vector damping(_rows.size(), _damping);
    Vector change(_rows.size());
    for (std::size_t row = 0; row < _rows.size(); ++row) {
      const bool preferred = row >= _system.equations.size();
      change[row] = -_residuals[row] * (preferred ? _pull : 1);
      // A row of weight w counts as w such rows would: damped w times less.
      if (preferred) damping[row] = (kPreferenceDamping + 1000 * _damping) / _rows[row]->weight;
    }
    Least().Factor(damping);
    const Vector motion = Least().Solve(change);
    if (_rows.size() == _system.equations.size()) return motion;

    // Even so the preferences pull the equations a little off; asking for that much more cancels it.
    const Vector achieved = _jacobian.Times(motion);
    for (std::size_t row = 0; row < _system.equations.size(); ++row) change[row] += change[row] - achieved[row];
    return Least().Solve(change);
  }

  bool TryMotion(const Vector& motion) {
    Vector moved = _numbers;
    for (std::size_t i = 0; i < moved.size(); ++i) moved[i] += motion[i] * _units[i];
    for (const Variable fraction : _system.fractions) moved[fraction] = std::clamp(moved[fraction], 0.0, 1.0);
    if (MaxNorm(moved) > kFarOut || Shrinks(moved) || !IsNearlyLinear(motion, moved)) return false;

    _numbers = std::move(moved);
    // The more a radius has shrunk, the more it resists, until something else gives way.
    for (const Variable radius : _system.positives) {
      if (_units[radius] > 0)
        _units[radius] = _system.units[radius] * std::min(1.0, _numbers[radius] / _system.numbers[radius]);
    }
    Linearize();
    return true;
  }

  // What the prediction misses must be small beside the change predicted or, as when a short line turns a large body,
  // take little motion to mend beside the motion made. The second holds only of steps that are hardly damped.
  bool IsNearlyLinear(const Vector& motion, const Vector& moved) {
    const Vector predicted = _jacobian.Times(motion);
    const double nearly = kNonlinearity * MaxNorm(predicted) + _system.Tolerance();
    const bool isHardlyDamped = _damping <= kFirstDamping;
    const double allowed = kNonlinearity * MaxNorm(motion);
    // One row that misses by more than both allow refuses the step, so the others need not be evaluated. The row that
    // refused the last trial most likely refuses this one too, so it goes first; the order changes nothing else.
    const double most = isHardlyDamped ? std::max(nearly, allowed) : nearly;
    Vector missed(_rows.size());
    for (std::size_t i = 0; i < _rows.size(); ++i) {
      const std::size_t row = i == 0 ? _refusing : i <= _refusing ? i - 1 : i;
      missed[row] = _rows[row]->Residual({moved}).value - _residuals[row] - predicted[row];
      if (MaxNorm({&missed[row], 1}) > most) {
        _refusing = row;
        return false;
      }
    }
    if (MaxNorm(missed) <= nearly) return true;
    return isHardlyDamped && MaxNorm(missed) <= allowed && MaxNorm(Least().Solve(missed)) <= allowed;
  }

  bool Shrinks(const Vector& moved) {
    const auto radiusShrinks = [&](Variable radius) { return moved[radius] < kLeastShrink * _numbers[radius]; };
    const auto spanShrinks = [&](const System::Span& span) {
      const Vec before = Extent(span, _numbers);
      return Dot(before, Extent(span, moved)).value < kLeastShrink * Dot(before, before).value;
    };
    if (std::ranges::any_of(_system.positives, radiusShrinks)) return true;
    if (_reversal == Reversal::Allowed || std::ranges::none_of(_system.spans, spanShrinks)) return false;
    _hasRefusedReversal = true;
    return true;
  }

  // What had a size at the start still has one.
  bool IsSound() const {
    const auto collapsed = [](double before, double after) { return before > 10 * kCollapsed && after < kCollapsed; };
    return std::ranges::none_of(
               _system.positives,
               [&](Variable radius) { return collapsed(_system.numbers[radius], _numbers[radius]); }) &&
           std::ranges::none_of(_system.spans, [&](const System::Span& span) {
             return collapsed(Norm(Extent(span, _system.numbers)).value, Norm(Extent(span, _numbers)).value);
           });
  }

  const System& _system;
  Vector _units;
  Vector _numbers;
  const Reversal _reversal;
  const Creeping _creeping;
  const Deadline* const _isPast;
  bool _isInterrupted = false;
  bool _isCut = false;  // a linearization was cut short
  std::vector<const Equation*> _rows;
  Vector _residuals;
  Jacobian _jacobian;
  std::unique_ptr<LeastMotion> _least;
  bool _isLinearized = false;  // at the numbers as they stand, and not held since
  double _damping = kFirstDamping;
  double _pull = 1;
  bool _hasRefusedReversal = false;
  std::size_t _refusing = 0;  // the row that refused the last trial that was refused
};

// A start slightly off, for a system that is balanced between two ways to go, such as a straight chain made shorter.
Vector Nudged(const System& system, double distance) {
  std::minstd_rand random;
  std::uniform_real_distribution<double> within(-distance, distance);
  const Vector units = Mobility(system);
  Vector numbers = system.numbers;
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] += within(random) * units[i];
  for (const auto* bounded : {&system.positives, &system.fractions}) {
    for (const Variable variable : *bounded) numbers[variable] = system.numbers[variable];
  }
  return numbers;
}

// The system with the wish that every span keep its length. A short line turns more cheaply than a long one, so least
// motion alone can wear a line away while it turns it.
System Stiffened(const System& system) {
  System stiffened = system;
  for (const auto& [a, b] : system.spans) stiffened.KeepIfFree([a, b](const Values& v) { return Norm(v[b] - v[a]); });
  return stiffened;
}

std::optional<Vector> Follow(Descent& descent) {
  descent.FollowPreferences();
  return descent.Converge() ? std::optional(descent.Numbers()) : std::nullopt;
}

std::optional<Vector> Follow(const System& system, Reversal reversal) {
  Descent descent(system, system.numbers, reversal, Creeping::Stops);
  return Follow(descent);
}

// The least ratio of a span's length to what it was.
double Shrinkage(const System& system, const Vector& numbers) {
  double least = 1;
  for (const auto& span : system.spans) {
    least = std::min(least, Norm(Extent(span, numbers)).value / Norm(Extent(span, system.numbers)).value);
  }
  return least;
}

// Whether an equation or a held variable is left out of what the sources, with what they imply, require.
auto LeftOutBy(const std::unordered_set<Source>& kept) {
  return [&kept](const auto& part) { return part.source != kImplied && !kept.contains(part.source); };
}

// Whether the sources, with what they imply, are known to contradict each other. A trial that the deadline cuts short
// proves nothing.
bool Contradict(const System& system, std::span<const Source> sources, const Deadline& isPast) {
  const std::unordered_set<Source> kept(sources.begin(), sources.end());
  const auto isLeftOut = LeftOutBy(kept);
  System part = system;
  std::erase_if(part.equations, isLeftOut);
  std::erase_if(part.held, isLeftOut);
  part.preferences.clear();
  Descent plain(part, part.numbers, Reversal::Allowed, Creeping::GoesOn, &isPast);
  if (plain.Converge() || plain.WasInterrupted()) return false;
  const System stiffened = Stiffened(part);
  Descent stiff(stiffened, stiffened.numbers, Reversal::Forbidden, Creeping::GoesOn, &isPast);
  return !Follow(stiff) && !stiff.WasInterrupted();
}

// Whether the sources are all those of the system's equations and held variables. That they contradict each other says
// no more than that the system has no solution.
bool AreAll(const System& system, std::span<const Source> sources) {
  const std::unordered_set<Source> named(sources.begin(), sources.end());
  const auto isLeftOut = LeftOutBy(named);
  return std::ranges::none_of(system.equations, isLeftOut) && std::ranges::none_of(system.held, isLeftOut);
}

// Seconds of this thread's processor time, which neither a busy machine nor the window's other threads use up.
double ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

Deadline After(double seconds) {
  return [end = ThreadTime() + seconds] { return ThreadTime() > end; };
}

// Takes more and more of the suspects until they contradict each other, then lets go those that are not needed for it.
// Where each trial is costly, as with curves built on other curves, it gives up narrowing them down once the deadline
// has passed, even within a trial: they still contradict each other, but there may be more of them than there must.
std::vector<Source> Conflict(const System& system, std::vector<Source> suspects, const Deadline& isPast) {
  constexpr std::size_t kMostSifted = 32;
  std::size_t count = 4;
  for (; count < suspects.size(); count *= 2) {
    if (isPast()) count = suspects.size();
    if (count == suspects.size() || Contradict(system, {suspects.data(), count}, isPast)) break;
  }
  suspects.resize(std::min(count, suspects.size()));

  for (std::size_t i = suspects.size() <= kMostSifted ? suspects.size() : 0; i-- > 0 && !isPast();) {
    std::vector<Source> others = suspects;
    others.erase(others.begin() + i);
    if (Contradict(system, others, isPast)) suspects = std::move(others);
  }
  std::ranges::sort(suspects);
  return suspects;
}

}  // namespace

bool IsSolved(const System& system) { return Residuals(system.equations, system.numbers) <= 10 * system.Tolerance(); }

std::vector<double> Demands(const System& system) {
  std::vector<double> demands;
  const auto add = [&](auto... values) { (demands.push_back(static_cast<double>(values)), ...); };
  add(system.numbers.size(), system.equations.size(), system.held.size());
  // A scale only weighs how far an equation is from being met, and the lever of an angle follows the geometry.
  for (const Equation& e : system.equations) add(e.target, e.period, e.source, e.isDimension);
  for (const auto& [variable, source] : system.held) add(variable, source, system.numbers[variable]);
  return demands;
}

Outcome Solve(System& system, const Deadline& isPast, const Likely* likely, const Outcome* failed) {
  const double required = Residuals(system.equations, system.numbers);
  const double wanted = std::max(required, Residuals(system.preferences, system.numbers));
  if (wanted <= 10 * system.Tolerance()) return {true};
  const bool hadNoSolution = likely && AreAll(system, likely->conflicts);
  // Asked for the same, the equations have no solution still, and those named contradict each other as they did.
  if (likely && required > 10 * system.Tolerance() && likely->demands == Demands(system)) {
    return {false, likely->conflicts};
  }
  const auto adopt = [&](const Descent& descent) {
    constexpr double kWornAway = 0.25;
    const double shrinkage = system.isDragged ? 1 : Shrinkage(system, descent.Numbers());
    const auto stiff = shrinkage < kWornAway ? Follow(Stiffened(system), Reversal::Forbidden) : std::nullopt;
    system.numbers = stiff && Shrinkage(system, *stiff) > 1.5 * shrinkage ? *stiff : descent.Numbers();
    return Outcome{true};
  };

  // A preference is not worth sending geometry far away. The levers of a large system do that by themselves.
  constexpr double kDetour = 10;
  const double levers = std::max(1.0, system.numbers.size() / 100.0);
  Descent preferred(system, system.numbers, system.isDragged ? Reversal::Allowed : Reversal::Forbidden,
                    Creeping::Stops);
  if (!system.preferences.empty()) preferred.FollowPreferences();
  const bool isPreferredSolved = !system.preferences.empty() && preferred.Converge();
  const auto miss = [&](const Descent& descent) { return Residuals(system.preferences, descent.Numbers()); };
  constexpr double kSlightMiss = 0.01;
  const bool isMet = isPreferredSolved && (system.isDragged || miss(preferred) <= kSlightMiss * wanted);
  if (isMet && preferred.Travel() <= kDetour * levers * wanted) return adopt(preferred);

  const bool isStalled = failed && failed->suspects;
  Descent plain(system, system.numbers, Reversal::Forbidden, Creeping::GoesOn);
  if (!isStalled && plain.Converge()) {
    // Nor is one that cannot be met worth any way at all, unless that way comes nearer to it.
    const bool isInVain = !isMet && miss(preferred) > (1 - kSlightMiss) * miss(plain);
    const bool isDetour = required > kAcceptable && preferred.Travel() > (isInVain ? 2 : kDetour) * plain.Travel();
    return adopt(isPreferredSolved && !isDetour ? preferred : plain);
  }
  if (isPreferredSolved) return adopt(preferred);

  // Without spans the stiffened system is the system itself, and turning nothing round, its descent would take the
  // preferred one's path again to the same end.
  const bool isStiffenedAnew = !system.spans.empty() || system.preferences.empty();
  if (auto stiff = isStiffenedAnew ? Follow(Stiffened(system), Reversal::Forbidden) : std::nullopt) {
    system.numbers = *std::move(stiff);
    return {true};
  }
  if (!isStalled && plain.HasRefusedReversal()) {
    Descent unguarded(system, system.numbers, Reversal::Allowed, Creeping::Stops);
    if (unguarded.Converge()) return adopt(unguarded);
  }
  if (!isStalled) {
    Descent nudged(system, Nudged(system, 0.01 * required), Reversal::Allowed, Creeping::Stops);
    if (nudged.Converge()) return adopt(nudged);
  }
  constexpr double kNarrowingSeconds = 1;
  const Deadline deadline = isPast ? isPast : After(kNarrowingSeconds);
  // The descents have just found that the system as a whole has none.
  if (likely && (hadNoSolution || Contradict(system, likely->conflicts, deadline))) return {false, likely->conflicts};
  std::vector<Source> suspects = isStalled ? *failed->suspects : plain.Suspects();
  return {false, Conflict(system, suspects, deadline), std::move(suspects)};
}

}  // namespace solver
