#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include "host/sketch/Operators.h"
#include "host/sketch/Sketch.h"
#include "host/sketch/Tolerance.h"
#include "host/system/PointerMap.h"

// A place where curves end.
struct ZAXSkmVertex {
  // The chain's own end point there or, if its curve has none, the first of the others.
  ZAXI2DPoint_var First() const;

  ZAXMathPoint2D position;
  ZAXI2DPoint_var own;  // of the chain's curve, if it has one
  // The end points there of all analysed curves, in the order of the curves; the chains that end there share them.
  std::shared_ptr<const ZAXList<ZAXI2DPoint_var>> points = std::make_shared<const ZAXList<ZAXI2DPoint_var>>();
};

// A curve as its chain runs through it.
struct ZAXSkmEdge {
  ZAXI2DCurve_var curve;
  bool reversed = false;
};

// A chain of curves that join end to end, up to a free end or a branch; a closed curve; or a lone point. Curves that
// merely cross are not joined.
struct ZAXSkmDomain {
  std::vector<ZAXSkmEdge> edges;  // in order; a closed chain begins with its oldest curve
  ZAXI2DPoint_var point;          // when there are no edges
  bool closed = false;
  // Of an open chain, its first and its last.
  std::optional<std::array<ZAXSkmVertex, 2>> ends;

  bool HasCurves() const { return !edges.empty(); }
  ZAXList<ZAXI2DCurve_var> GetCurves() const;
  // Its curves or its point.
  ZAXList<ZAXI2DWFGeometry_var> GetGeometry() const;
};

enum class ZAXAnalysisMode { Standard = 1, WithConstruction = 2 };

// The domains of some geometry as it is at construction; hidden elements and the axis system take no part. They count
// from 1 in the order of their oldest elements, so an analysis of the same geometry numbers them the same.
class ZAXSkmTopologicalAnalysis {
 public:
  explicit ZAXSkmTopologicalAnalysis(const ZAXISketch_var& sketch, ZAXAnalysisMode mode = ZAXAnalysisMode::Standard);
  // Of the sketch's curves that join these, however far: the chains through these curves are those of the whole
  // sketch, though numbered among fewer.
  ZAXSkmTopologicalAnalysis(const ZAXISketch_var& sketch, const ZAXList<ZAXI2DCurve_var>& curves);
  explicit ZAXSkmTopologicalAnalysis(const ZAXI2DProfile_var& profile);
  // Whatever their types.
  explicit ZAXSkmTopologicalAnalysis(ZAXList<ZAXI2DWFGeometry_var> elements);
  // The analysis of the whole sketch as it stands, shared by all who hold it while the sketch stays as it was: each
  // change, undo and redo makes the next request analyse anew.
  static std::shared_ptr<const ZAXSkmTopologicalAnalysis> Share(const ZAXISketch_var& sketch);
  // Whether an analysis of the sketch would find any domain, known without finding them all.
  static bool HasDomains(const ZAXISketch_var& sketch, ZAXAnalysisMode mode = ZAXAnalysisMode::Standard);

  // Ends nearer than this are joined. Setting it analyses again; a value that is not positive is ignored, and one
  // finer than the geometry can tell apart counts as that.
  double GetResolution() const { return _resolution; }
  void SetResolution(double resolution);

  int GetNbDomains() const { return _domains.Size(); }
  const ZAXSkmDomain& GetDomain(int number) const { return _domains.At(number); }
  // The domain of a curve; for a point, every domain that touches it.
  ZAXRawCollint GetDomains(const ZAXBaseUnknown_var& element) const;
  // Replaces `lists` by those whose union GetDomains gives, each rising, without copying them: the element's own, then,
  // for a point at the ends of chains, the chains that end at each of its places. All points at a place share that
  // list, so a caller that looks at many points may look at each list once.
  void GetDomainLists(const ZAXBaseUnknown_var& element, std::vector<const ZAXRawCollint*>& lists) const;

  // Ends of curves that are standard geometry themselves.
  const ZAXList<ZAXI2DPoint_var>& GetWrongPoints() const { return _wrongPoints; }
  // Coincidences that do not hold.
  ZAXList<ZAXISpecObject_var> GetWrongCoincidences() const;
  // Curves without length, and arcs whose two ends have come together. They are in no domain.
  const ZAXList<ZAXI2DCurve_var>& GetDegeneratedCurves() const { return _degenerated; }
  // True when the domain crosses itself.
  bool CheckDomain(int number) const;
  // True when any of the curves cross, whatever their domains.
  bool HasCrossings() const;
  // True when all domains hang together.
  bool IsConnex() const;
  // True when three or more curves end at one place.
  bool CheckBody() const { return _branching; }
  // That of its worst joint.
  ZAXContinuity GetContinuity(int number) const;
  // The curves of its domain that go on from this one, both ways, with kinks of at most `angle`.
  ZAXList<ZAXI2DCurve_var> GetTangentChain(const ZAXI2DCurve_var& curve, double angle) const;

  // Where the domain starts and which way it goes; none for a point.
  std::optional<ZAXMathLine2D> GetDomainOrientationInfo(int number) const;
  // The sketch keeps it, and undo takes it back. False for a point.
  bool InvertDomainOrientation(int number) const;
  // Makes the distinct points at the joints of these domains coincide, without solving.
  void ConnectGeometries(const ZAXRawCollint& numbers) const;

 private:
  void Analyse();
  // Whether a curve of these domains crosses itself or another of them.
  bool CrossAmong(std::span<const int> numbers) const;

  ZAXList<ZAXI2DWFGeometry_var> _elements;
  double _resolution = ZAXZuvevuduZUTolerance::GetResolution();
  ZAXList<ZAXSkmDomain> _domains;
  // Of each curve and lone point, and of each point at ends, by its identity: the number of its one domain or, as -1
  // less the place in the lists below, that of the list of its several.
  PointerMap<int> _domainOf;
  std::vector<ZAXRawCollint> _domainsOf;
  std::vector<ZAXRawCollint> _alone;  // the list of each number alone, at that number
  // For a point at the ends of chains, the numbers of the chains that end at each of its places: all points there
  // share them, however many chains meet.
  std::unordered_map<ZAXBaseUnknown_var, std::vector<std::shared_ptr<ZAXRawCollint>>> _endingAt;
  ZAXList<ZAXI2DPoint_var> _wrongPoints;
  ZAXList<ZAXI2DCurve_var> _degenerated;
  bool _branching = false;
};

struct ZAXCurvePortion {
  IDMCurve2D_var curve;
  ZAXParamRange range;  // in either direction
};

// A boundary made ready to be asked about many points: its portions are trimmed, boxed and checked for gaps once.
class ZAXSkmPreparedBoundary {
 public:
  explicit ZAXSkmPreparedBoundary(const std::vector<ZAXCurvePortion>& boundary);
  ~ZAXSkmPreparedBoundary();
  ZAXSkmPreparedBoundary(ZAXSkmPreparedBoundary&&) noexcept;
  ZAXSkmPreparedBoundary& operator=(ZAXSkmPreparedBoundary&&) noexcept;

  // By the odd-even rule, whatever the order of the portions. None when they leave a gap.
  std::optional<bool> IsPointInside(ZAXMathPoint2D point) const;

 private:
  struct Pieces;
  std::unique_ptr<const Pieces> _pieces;  // none when the boundary has a gap or a curve without shape
};

// The same for one point.
std::optional<bool> QOV_IsPointInDomain(ZAXMathPoint2D point, const std::vector<ZAXCurvePortion>& boundary);
