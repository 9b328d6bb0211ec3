#include "standalone/solver/Linear.h"

#include <Eigen/Cholesky>
#include <Eigen/QR>
#include <Eigen/SparseCholesky>
#include <algorithm>

namespace solver {
namespace {

using Sparse = Eigen::SparseMatrix<double>;
using Permutation = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;

auto View(const Vector& vector) { return Eigen::Map<const Eigen::VectorXd>(vector.data(), vector.size()); }
Vector Plain(const Eigen::VectorXd& vector) { return {vector.begin(), vector.end()}; }

// The rows of a Jacobian are the columns of this.
auto Transposed(const Jacobian& j) {
  return Eigen::Map<const Sparse>(j.width, j.Rows(), j.values.size(), j.starts.data(), j.columns.data(),
                                  j.values.data());
}

class DenseLeastMotion : public LeastMotion {
 public:
  explicit DenseLeastMotion(const Jacobian& jacobian) : _jacobian(jacobian) {}

  void Factor(const Vector& damping) override {
    const Eigen::MatrixXd transposed = Transposed(_jacobian);
    Eigen::MatrixXd normal = transposed.transpose().lazyProduct(transposed);
    normal.diagonal() += View(damping);
    _damped.compute(normal);
    _exact = false;
  }

  int FactorExactly() override {
    const Eigen::MatrixXd transposed = Transposed(_jacobian);
    // The threshold is relative to the largest column, which is itself rounding if every equation holds by itself.
    constexpr double kNegligible = 1e-7;
    _orthogonal.setThreshold(kNegligible / std::clamp(MaxNorm(_jacobian.values), kNegligible / 100, 1.0));
    _orthogonal.compute(transposed.transpose());
    _exact = true;
    return _orthogonal.rank();
  }

  Vector Solve(const Vector& change) const override {
    const Eigen::VectorXd wanted = View(change);
    return _exact ? Plain(_orthogonal.solve(wanted)) : _jacobian.TransposedTimes(Plain(_damped.solve(wanted)));
  }

  Vector Unreachable(const Vector& change) const override {
    return Plain(View(change) - View(_jacobian.Times(Solve(change))));
  }

 private:
  const Jacobian& _jacobian;
  Eigen::LDLT<Eigen::MatrixXd> _damped;
  Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> _orthogonal;
  bool _exact = false;
};

class SparseLeastMotion : public LeastMotion {
 public:
  explicit SparseLeastMotion(const Jacobian& jacobian) : _jacobian(jacobian) {}

  void Factor(const Vector& damping) override {
    if (_orderedStarts != _jacobian.starts || _orderedColumns != _jacobian.columns) Order();
    const auto rows = Transposed(_jacobian);
    using Slopes = decltype(rows)::InnerIterator;
    Vector spread(_jacobian.width);
    for (int place = 0; place < _normal.cols(); ++place) {
      const int row = _order.indices()[place];
      for (Slopes slope(rows, row); slope; ++slope) spread[slope.index()] = slope.value();
      for (Sparse::InnerIterator entry(_normal, place); entry; ++entry) {
        double product = entry.index() == place ? damping[row] : 0;
        for (Slopes slope(rows, _order.indices()[entry.index()]); slope; ++slope) {
          product += slope.value() * spread[slope.index()];
        }
        entry.valueRef() = product;
      }
      for (Slopes slope(rows, row); slope; ++slope) spread[slope.index()] = 0;
    }
    _factors.factorize(_normal);
  }

  // The pivot of a row that depends on earlier ones is made of nothing but damping, so it shrinks with the damping.
  // That tells it from the pivots of a long, slender mesh, which are tiny too.
  int FactorExactly() override {
    Factor(Vector(_jacobian.Rows(), 10 * kTrace));
    const Eigen::VectorXd moreDamped = _factors.vectorD();
    Factor(Vector(_jacobian.Rows(), kTrace));
    return (3 * _factors.vectorD().array() > moreDamped.array()).count();
  }

  Vector Solve(const Vector& change) const override {
    if (_factors.info() != Eigen::Success) return Vector(_jacobian.width);
    return _jacobian.TransposedTimes(Plain(RowWeights(change)));
  }

  Vector Unreachable(const Vector& change) const override { return Plain(kTrace * RowWeights(change)); }

 private:
  static constexpr double kTrace = 1e-13;

  // Lays out the products of the rows with each other, so that their factors stay sparse.
  void Order() {
    const Sparse transposed = Transposed(_jacobian);
    Sparse diagonal(_jacobian.Rows(), _jacobian.Rows());
    diagonal.setIdentity();
    const Sparse normal = Sparse(Sparse(transposed.transpose()) * transposed) + diagonal;
    Eigen::AMDOrdering<int>()(normal.selfadjointView<Eigen::Lower>(), _order);
    const Permutation places = _order.inverse();
    _normal.resize(normal.rows(), normal.cols());
    _normal.selfadjointView<Eigen::Upper>() = normal.selfadjointView<Eigen::Lower>().twistedBy(places);
    _factors.analyzePattern(_normal);
    _orderedStarts = _jacobian.starts;
    _orderedColumns = _jacobian.columns;
  }

  Eigen::VectorXd RowWeights(const Vector& change) const {
    const Eigen::VectorXd ordered = _factors.solve(Eigen::VectorXd(_order.inverse() * View(change)));
    return _order * ordered;
  }

  const Jacobian& _jacobian;
  Permutation _order;  // the row in each place
  Sparse _normal;      // its upper half; filled in place, since building it anew costs more than factoring it
  Eigen::SimplicialLDLT<Sparse, Eigen::Upper, Eigen::NaturalOrdering<int>> _factors;
  std::vector<int> _orderedStarts;
  std::vector<int> _orderedColumns;
};

}  // namespace

double MaxNorm(std::span<const double> vector) {
  double norm = 0;
  for (const double value : vector) norm = std::isfinite(value) ? std::max(norm, std::abs(value)) : HUGE_VAL;
  return norm;
}

double Jacobian::AddRow(const Equation& equation, const Vector& numbers, const Vector& units) {
  static thread_local Tape tape;
  static thread_local std::vector<Slope> gradient;
  const Real residual = equation.Residual({numbers, &tape, units});
  TakeGradient(residual, tape, gradient);
  for (const auto [variable, slope] : gradient) {
    if (units[variable] == 0) continue;
    columns.push_back(variable);
    values.push_back(slope * units[variable]);
  }
  starts.push_back(columns.size());
  return residual.value;
}

void Jacobian::AddUnitRow(Variable variable) {
  columns.push_back(variable);
  values.push_back(1);
  starts.push_back(columns.size());
}

Vector Jacobian::Times(const Vector& motion) const { return Plain(Transposed(*this).transpose() * View(motion)); }
Vector Jacobian::TransposedTimes(const Vector& rowWeights) const { return Plain(Transposed(*this) * View(rowWeights)); }

std::unique_ptr<LeastMotion> LeastMotion::For(const Jacobian& jacobian) {
  constexpr int kLargestDense = 80;
  if (std::max(jacobian.Rows(), jacobian.width) <= kLargestDense) return std::make_unique<DenseLeastMotion>(jacobian);
  return std::make_unique<SparseLeastMotion>(jacobian);
}

}  // namespace solver
