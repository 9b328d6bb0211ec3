// What is free and what is over-defined is read from random vectors: projected on the motions that the equations
// allow, or on the dependencies between them, they are zero just where every such motion or dependency is.
#include <algorithm>
#include <map>
#include <random>

#include "standalone/solver/Linear.h"
#include "standalone/solver/Solve.h"

namespace solver {
namespace {

constexpr int kProbes = 2;       // one alone could be near zero by chance
constexpr int kRefinements = 3;  // each takes out most of what the one before has left
constexpr double kNoMotion = 1e-7;
constexpr double kNoDependency = 1e-5;

void Subtract(Vector& from, const Vector& part) { std::ranges::transform(from, part, from.begin(), std::minus()); }

class Prober {
 public:
  explicit Prober(const System& system) : _system(system), _jacobian{.width = static_cast<int>(system.numbers.size())} {
    for (const Equation& equation : system.equations) _jacobian.AddRow(equation, system.numbers, system.units);
    for (const auto& held : system.held) _jacobian.AddUnitRow(held.variable);
    if (_jacobian.Rows() == 0 || _jacobian.width == 0) return;
    _least = LeastMotion::For(_jacobian);
    _rank = _least->FactorExactly();
  }

  int Rank() const { return _rank; }
  bool HasDependencies() const { return _rank < _jacobian.Rows(); }

  void MarkFree(std::vector<bool>& isFree) {
    Vector motion;
    for (const double unit : _system.units) motion.push_back(unit > 0 ? Random() : 0);
    for (int i = 0; _least && i < kRefinements; ++i) Subtract(motion, _least->Solve(_jacobian.Times(motion)));
    for (std::size_t i = 0; i < motion.size(); ++i) isFree[i] = isFree[i] || std::abs(motion[i]) > kNoMotion;
  }

  // Changes every dimension and sees which equations no motion can make up for.
  void AddOverDefining(std::vector<Source>& sources) {
    const auto& equations = _system.equations;
    std::map<Source, double> valueChanges;
    Vector change(_jacobian.Rows());
    for (std::size_t row = 0; row < equations.size(); ++row) {
      if (equations[row].isDimension) change[row] = valueChanges.emplace(equations[row].source, Random()).first->second;
    }
    for (int i = 0; _least && i < kRefinements; ++i) change = _least->Unreachable(change);
    for (std::size_t row = 0; row < change.size(); ++row) {
      const bool isHeld = row >= equations.size();
      const Source source = isHeld ? _system.held[row - equations.size()].source : equations[row].source;
      // A dimension is judged by its value alone, not by the relations that come with it.
      const bool counts = !valueChanges.contains(source) || (!isHeld && equations[row].isDimension);
      if (counts && std::abs(change[row]) > kNoDependency) sources.push_back(source);
    }
  }

 private:
  double Random() { return std::uniform_real_distribution<double>(1, 3)(_random); }

  const System& _system;
  Jacobian _jacobian;
  std::unique_ptr<LeastMotion> _least;
  int _rank = 0;
  std::minstd_rand _random;
};

}  // namespace

Diagnosis Diagnose(const System& system) {
  Prober prober(system);
  Diagnosis diagnosis;
  diagnosis.freedoms = std::ranges::count_if(system.units, [](double unit) { return unit > 0; }) - prober.Rank();
  diagnosis.isFree.resize(system.numbers.size());
  auto& sources = diagnosis.overDefining;
  for (int i = 0; i < kProbes; ++i) {
    if (diagnosis.freedoms > 0) prober.MarkFree(diagnosis.isFree);
    if (prober.HasDependencies()) prober.AddOverDefining(sources);
  }
  std::erase(sources, kImplied);
  std::ranges::sort(sources);
  sources.erase(std::ranges::unique(sources).begin(), sources.end());
  return diagnosis;
}

}  // namespace solver
