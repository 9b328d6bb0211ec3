#include "standalone/solver/Linear.h"

#include <Eigen/Cholesky>
#include <Eigen/QR>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <numeric>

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

// Factors the products of the rows with each other, which stay sparse while every variable is in a few equations. One
// in very many, such as the centre of a circle that carries hundreds of points, would tie all of those rows to each
// other and fill the factor. The motion z of such a variable is solved for beside the weights y of the rows instead,
// and comes last:
//
//     | A    Jd |   | y |   | change |
//     | Jd'  -1 | * | z | = |   0    |      A = Js Js' + damping, the motion is Js' y and z
//
// Js holds the slopes by the other variables, Jd those by these.
//
// Those variables are in the equations of many rows, and eliminating the rows fills their part of the factor: the
// product of two of them then sums over thousands of row places, one entry at a time. Where that part would be more
// than a third full, a motion factors A alone and forms the block of those variables, 1 + Jd' A^-1 Jd, by a product of
// dense matrices:
//
//     z = (1 + Jd' A^-1 Jd)^-1 Jd' A^-1 change,   y = A^-1 (change - Jd z)
class SparseLeastMotion : public LeastMotion {
 public:
  explicit SparseLeastMotion(const Jacobian& jacobian) : _jacobian(jacobian) {}

  void Factor(const Vector& damping) override {
    Fill(damping, Purpose::Motion);
    _isFactoredFully = _isFull;
    _isFactoredApart = false;
    if (_isFull) {
      // The pivoting factor reads only the lower half, which the upper one mirrors.
      _full.compute(Eigen::MatrixXd(Sparse(_normal.transpose())));
    } else if (!_isSplit || !FactorApart()) {
      _factors.factorize(_normal);
    }
  }

  // The pivot of a row that depends on earlier ones is made of nothing but damping, so it shrinks with the damping.
  // That tells it from the pivots of a long, slender mesh, which are tiny too. A dense variable that adds to the rank
  // has a pivot that grows as the damping shrinks; the others stay near -1. Those pivots are the sparse factor's, in
  // the order of its places.
  int FactorExactly() override {
    const int equations = _jacobian.Rows();
    Fill(Vector(equations, 10 * kTrace), Purpose::Rank);
    _factors.factorize(_normal);
    const Eigen::VectorXd moreDamped = _factors.vectorD();
    const int dense = static_cast<int>(_dense.size());
    Fill(Vector(equations, kTrace), Purpose::Rank);
    _factors.factorize(_normal);
    _isFactoredFully = false;
    _isFactoredApart = false;
    const Eigen::VectorXd pivots = _factors.vectorD();
    // Where every row holds on its own, a dense pivot can still seem to grow; no rank passes the number of rows.
    const auto rank = (3 * pivots.head(equations).array() > moreDamped.head(equations).array()).count() +
                      (pivots.tail(dense).array().abs() > 3 * moreDamped.tail(dense).array().abs()).count();
    return static_cast<int>(std::min<Eigen::Index>(rank, equations));
  }

  Vector Solve(const Vector& change) const override {
    const bool isFactored = _isFactoredFully   ? _full.info() == Eigen::Success
                            : _isFactoredApart ? _rowFactors.info() == Eigen::Success && _block.info() == Eigen::Success
                                               : _factors.info() == Eigen::Success;
    if (!isFactored) return Vector(_jacobian.width);
    const Eigen::VectorXd weights = Weights(change);
    const int equations = _jacobian.Rows();
    Vector motion = _jacobian.TransposedTimes(Plain(_order * Eigen::VectorXd(weights.head(equations))));
    // A row that only the dense variables can meet has a weight that is rounding over damping. It moves nothing else.
    for (std::size_t i = 0; i < _dense.size(); ++i) motion[_dense[i]] = weights[equations + i];
    return motion;
  }

  Vector Unreachable(const Vector& change) const override {
    return Plain(kTrace * (_order * Eigen::VectorXd(Weights(change).head(_jacobian.Rows()))));
  }

 private:
  static constexpr double kTrace = 1e-13;
  // Beyond this many equations a variable's products are dearer than solving for its motion on its own.
  static constexpr int kDenseEquations = 100;
  // A few variables in dozens of equations each, such as the centres of circles that many points stand on, tie their
  // rows to each other much as one in hundreds would. Beyond this many, solving for their motions on their own is tried
  // as well, and kept where it makes the factor less than half as large.
  static constexpr int kSharedEquations = 32;
  // The pieces of a cut free form are built on its points, and each of their ends is in equations with slopes by every
  // coordinate of it. A point where a dozen pieces end ties their rows to each other, and so on from piece to piece, so
  // that the rows take in the coordinates of every free form reached that way, though those are solved for on their
  // own. Where the layouts above still fill the factor of a motion, the variables in more than this many equations are
  // solved for on their own too, and kept where that makes the factor less than half as large. A diagnosis keeps to the
  // layouts above: the rank that it reads from the pivots of a nearly singular system can hang on the layout.
  static constexpr int kFewEquations = 8;
  // From this many rows on, a factor that would be more than a quarter full is quicker as a dense one.
  static constexpr int kLeastFull = 200;
  // The dense variables' block of a motion is formed apart where their rows of the joint factor would be more than a
  // third full, and their columns through all the rows, as a dense matrix, hold no more than this many numbers.
  static constexpr double kApartFill = 3;
  static constexpr double kMostApart = 8e6;

  enum class Purpose { Motion, Rank };

  // The products of the rows with each other, damped, in the places of the current layout.
  void Fill(const Vector& damping, Purpose purpose) {
    if (_orderedStarts != _jacobian.starts || _orderedColumns != _jacobian.columns || _laidFor != purpose) {
      Order(purpose);
    }
    const auto& columns = _jacobian.columns;
    const auto& values = _jacobian.values;
    const auto sparseOf = [&](int row) {
      return std::span(_sparseSlopes).subspan(_sparseStarts[row], _sparseStarts[row + 1] - _sparseStarts[row]);
    };
    const int equations = _jacobian.Rows();
    Vector spread(_jacobian.width);
    for (int place = 0; place < equations; ++place) {
      const int row = _order.indices()[place];
      for (const int slope : sparseOf(row)) spread[columns[slope]] = values[slope];
      for (Sparse::InnerIterator entry(_normal, place); entry; ++entry) {
        double product = entry.index() == place ? damping[row] : 0;
        for (const int slope : sparseOf(_order.indices()[entry.index()])) {
          product += values[slope] * spread[columns[slope]];
        }
        entry.valueRef() = product;
      }
      for (const int slope : sparseOf(row)) spread[columns[slope]] = 0;
    }
    for (int place = equations; place < _normal.outerSize(); ++place) {
      for (Sparse::InnerIterator entry(_normal, place); entry; ++entry) {
        entry.valueRef() = entry.index() == place ? -1 : 0;
      }
    }
    for (const auto [entry, slope] : _denseSlopes) _normal.valuePtr()[entry] += values[slope];
  }

  // Whether a motion forms the dense block apart, given the size of the joint factor of the layout.
  void LayApart(Purpose purpose, Eigen::Index factor) {
    const int equations = _jacobian.Rows();
    const auto dense = static_cast<double>(_dense.size());
    const double room = equations * dense;
    _isSplit = purpose == Purpose::Motion && dense > 0 && room <= kMostApart;
    if (!_isSplit) return;
    _rowFactors.analyzePattern(_normal.topLeftCorner(equations, equations));
    const double rows = static_cast<double>(_rowFactors.matrixL().nestedExpression().nonZeros());
    const double denseRows = static_cast<double>(factor) - rows - dense * (dense - 1) / 2;
    _isSplit = kApartFill * denseRows > room;
  }

  // By variable: the place of a dense one, after all rows; -1 for the others.
  std::vector<int> DensePlaces() const {
    std::vector<int> placeOf(_jacobian.width, -1);
    for (std::size_t i = 0; i < _dense.size(); ++i) placeOf[_dense[i]] = _jacobian.Rows() + static_cast<int>(i);
    return placeOf;
  }

  // Where Fill finds the slopes: by the other variables for each row, and the entry of each slope by a dense variable.
  void Gather() {
    const int equations = _jacobian.Rows();
    const std::vector<int> placeOf = DensePlaces();
    _sparseStarts.assign(1, 0);
    _sparseSlopes.clear();
    for (int row = 0; row < equations; ++row) {
      for (int slope = _jacobian.starts[row]; slope < _jacobian.starts[row + 1]; ++slope) {
        if (placeOf[_jacobian.columns[slope]] < 0) _sparseSlopes.push_back(slope);
      }
      _sparseStarts.push_back(static_cast<int>(_sparseSlopes.size()));
    }
    // The entries of the dense variables' columns, by the place of their row.
    std::vector<int> entryAt(_dense.size() * equations, -1);
    const int* const rowPlaces = _normal.innerIndexPtr();
    for (std::size_t i = 0; i < _dense.size(); ++i) {
      const int place = equations + static_cast<int>(i);
      for (int entry = _normal.outerIndexPtr()[place]; entry < _normal.outerIndexPtr()[place + 1]; ++entry) {
        if (rowPlaces[entry] < equations) entryAt[i * equations + rowPlaces[entry]] = entry;
      }
    }
    _denseSlopes.clear();
    for (int rowPlace = 0; rowPlace < equations; ++rowPlace) {
      const int row = _order.indices()[rowPlace];
      for (int slope = _jacobian.starts[row]; slope < _jacobian.starts[row + 1]; ++slope) {
        const int place = placeOf[_jacobian.columns[slope]];
        if (place >= 0) _denseSlopes.push_back({entryAt[(place - equations) * equations + rowPlace], slope});
      }
    }
  }

  // Lays out the products of the rows with each other, so that their factors stay sparse.
  void Order(Purpose purpose) {
    std::vector<int> uses(_jacobian.width);
    for (const int variable : _jacobian.columns) ++uses[variable];
    int kept = kDenseEquations;
    int laid = kept;
    Eigen::Index factor = Lay(uses, kept);
    // A factor hardly fuller than the products gains nothing.
    bool isFilled = factor > 2 * _normal.nonZeros();
    const auto tryFewer = [&](int mostEquations) {
      if (!isFilled) return;
      laid = mostEquations;
      const Eigen::Index tried = Lay(uses, mostEquations);
      if (2 * tried > factor) return;
      kept = mostEquations;
      factor = tried;
      isFilled = factor > 2 * _normal.nonZeros();
    };
    const auto isShared = [](int count) { return count > kSharedEquations && count <= kDenseEquations; };
    if (std::ranges::any_of(uses, isShared)) tryFewer(kSharedEquations);
    if (purpose == Purpose::Motion) tryFewer(kFewEquations);
    if (laid != kept) factor = Lay(uses, kept);
    LayApart(purpose, factor);
    Gather();
    _orderedStarts = _jacobian.starts;
    _orderedColumns = _jacobian.columns;
    _laidFor = purpose;
  }

  // The layout in which the variables in more than `mostEquations` equations are dense. Returns the size of its factor.
  Eigen::Index Lay(const std::vector<int>& uses, int mostEquations) {
    const int equations = _jacobian.Rows();
    std::vector<int> placeOf(_jacobian.width, -1);
    _dense.clear();
    for (int variable = 0; variable < _jacobian.width; ++variable) {
      if (uses[variable] <= mostEquations) continue;
      placeOf[variable] = equations + static_cast<int>(_dense.size());
      _dense.push_back(variable);
    }
    if (mostEquations == kFewEquations) OrderDense(placeOf);
    Sparse transposed = Transposed(_jacobian);
    transposed.prune([&](int variable, int, double) { return placeOf[variable] < 0; });
    Sparse diagonal(equations, equations);
    diagonal.setIdentity();
    const Sparse normal = Sparse(Sparse(transposed.transpose()) * transposed) + diagonal;
    Eigen::AMDOrdering<int>()(normal.selfadjointView<Eigen::Lower>(), _order);

    // The dense variables go after all rows, each in its own place.
    const int size = equations + static_cast<int>(_dense.size());
    std::vector<Eigen::Triplet<double>> entries;
    for (int column = 0; column < normal.outerSize(); ++column) {
      for (Sparse::InnerIterator entry(normal, column); entry; ++entry) {
        if (entry.index() >= column) entries.emplace_back(entry.index(), column, 1);
      }
    }
    for (int row = 0; row < equations; ++row) {
      for (int i = _jacobian.starts[row]; i < _jacobian.starts[row + 1]; ++i) {
        if (const int place = placeOf[_jacobian.columns[i]]; place >= 0) entries.emplace_back(place, row, 1);
      }
    }
    for (int place = equations; place < size; ++place) entries.emplace_back(place, place, 1);
    Sparse augmented(size, size);
    augmented.setFromTriplets(entries.begin(), entries.end());
    Permutation places(size);
    places.indices().head(equations) = Permutation(_order.inverse()).indices();
    for (int place = equations; place < size; ++place) places.indices()[place] = place;
    _normal.resize(size, size);
    _normal.selfadjointView<Eigen::Upper>() = augmented.selfadjointView<Eigen::Lower>().twistedBy(places);
    _factors.analyzePattern(_normal);
    // The analysis sizes the factor. Without dense variables the products are positive, as a pivoting factor needs.
    const double room = 0.5 * size * (size + 1.0);
    const Eigen::Index factor = _factors.matrixL().nestedExpression().nonZeros();
    _isFull = _dense.empty() && size >= kLeastFull && 4.0 * static_cast<double>(factor) > room;
    return factor;
  }

  // Rows that share a variable that is not dense tie, once they are eliminated, every dense variable of any of them to
  // every other. With few variables left sparse, the groups of rows are small, and the order of least fill among the
  // dense variables keeps their block of the factor as sparse as those ties; in the order of the variables it fills.
  void OrderDense(std::vector<int>& placeOf) {
    const int equations = _jacobian.Rows();
    std::vector<int> group(equations);
    std::iota(group.begin(), group.end(), 0);
    const auto find = [&](int row) {
      while (group[row] != row) row = group[row] = group[group[row]];
      return row;
    };
    std::vector<int> firstRow(_jacobian.width, -1);
    std::vector<Eigen::Triplet<double>> ties;
    for (int row = 0; row < equations; ++row) {
      for (int slope = _jacobian.starts[row]; slope < _jacobian.starts[row + 1]; ++slope) {
        const int variable = _jacobian.columns[slope];
        if (placeOf[variable] >= 0) continue;
        if (firstRow[variable] < 0) {
          firstRow[variable] = row;
        } else {
          group[find(row)] = find(firstRow[variable]);
        }
      }
    }
    for (int row = 0; row < equations; ++row) {
      for (int slope = _jacobian.starts[row]; slope < _jacobian.starts[row + 1]; ++slope) {
        if (const int place = placeOf[_jacobian.columns[slope]]; place >= 0)
          ties.emplace_back(find(row), place - equations, 1);
      }
    }
    Sparse byGroup(equations, static_cast<Eigen::Index>(_dense.size()));
    byGroup.setFromTriplets(ties.begin(), ties.end());
    const Sparse tied = Sparse(byGroup.transpose()) * byGroup;
    Permutation order;
    Eigen::AMDOrdering<int>()(tied.selfadjointView<Eigen::Lower>(), order);
    const std::vector<int> dense = _dense;
    for (std::size_t place = 0; place < dense.size(); ++place) {
      _dense[place] = dense[order.indices()[static_cast<Eigen::Index>(place)]];
      placeOf[_dense[place]] = equations + static_cast<int>(place);
    }
  }

  // Factors the rows' block and forms the dense variables' block from it. False, for the joint factor to do, where a
  // pivot of the rows' block is not positive, which any damping keeps it from being, or the dense block is not
  // definite.
  bool FactorApart() {
    const int equations = _jacobian.Rows();
    const auto dense = static_cast<int>(_dense.size());
    _rowFactors.factorize(_normal.topLeftCorner(equations, equations));
    if (_rowFactors.info() != Eigen::Success || (_rowFactors.vectorD().array() <= 0).any()) return false;
    _bridge = _normal.topRightCorner(equations, dense);
    Eigen::MatrixXd reduced = _bridge;
    _rowFactors.matrixL().solveInPlace(reduced);
    reduced = _rowFactors.vectorD().cwiseSqrt().cwiseInverse().asDiagonal() * reduced;
    Eigen::MatrixXd block = Eigen::MatrixXd::Identity(dense, dense);
    block.selfadjointView<Eigen::Lower>().rankUpdate(reduced.transpose());
    _block.compute(block);
    _isFactoredApart = _block.info() == Eigen::Success;
    return _isFactoredApart;
  }

  // In the order of the places: those of the rows, then the motions of the dense variables.
  Eigen::VectorXd Weights(const Vector& change) const {
    Eigen::VectorXd ordered = Eigen::VectorXd::Zero(_normal.rows());
    const int equations = _jacobian.Rows();
    ordered.head(equations) = _order.inverse() * View(change);
    if (_isFactoredFully) return _full.solve(ordered);
    if (!_isFactoredApart) return _factors.solve(ordered);
    const Eigen::VectorXd wanted = ordered.head(equations);
    const Eigen::VectorXd reached = _rowFactors.solve(wanted);
    ordered.tail(_dense.size()) = _block.solve(_bridge.transpose() * reached);
    ordered.head(equations) = _rowFactors.solve(wanted - _bridge * ordered.tail(_dense.size()));
    return ordered;
  }

  const Jacobian& _jacobian;
  Permutation _order;  // the row in each place
  Sparse _normal;      // its upper half; filled in place, since building it anew costs more than factoring it
  Eigen::SimplicialLDLT<Sparse, Eigen::Upper, Eigen::NaturalOrdering<int>> _factors;
  Eigen::LDLT<Eigen::MatrixXd> _full;  // in place of the sparse factor where that would be nearly full
  bool _isFull = false;
  bool _isFactoredFully = false;
  // The factor of the rows' block alone, the slopes by the dense variables in the rows' places, and the dense block.
  Eigen::SimplicialLDLT<Sparse, Eigen::Upper, Eigen::NaturalOrdering<int>> _rowFactors;
  Sparse _bridge;
  Eigen::LLT<Eigen::MatrixXd> _block;
  bool _isSplit = false;  // whether a motion forms the dense block apart in this layout
  bool _isFactoredApart = false;
  std::vector<int> _dense;  // the variables whose motions are solved for on their own
  std::vector<int> _orderedStarts;
  std::vector<int> _orderedColumns;
  Purpose _laidFor = Purpose::Motion;
  // Of the slopes in the Jacobian: those by variables that are not dense, row by row, and the entry of the products
  // that each of the others fills.
  std::vector<int> _sparseStarts;
  std::vector<int> _sparseSlopes;
  struct DenseSlope {
    int entry;
    int slope;
  };
  std::vector<DenseSlope> _denseSlopes;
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

void Jacobian::Hold(Variable variable) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == variable) values[i] = 0;
  }
}

Vector Jacobian::Times(const Vector& motion) const { return Plain(Transposed(*this).transpose() * View(motion)); }
Vector Jacobian::TransposedTimes(const Vector& rowWeights) const { return Plain(Transposed(*this) * View(rowWeights)); }

std::unique_ptr<LeastMotion> LeastMotion::For(const Jacobian& jacobian) {
  constexpr int kLargestDense = 80;
  if (std::max(jacobian.Rows(), jacobian.width) <= kLargestDense) return std::make_unique<DenseLeastMotion>(jacobian);
  return std::make_unique<SparseLeastMotion>(jacobian);
}

}  // namespace solver
