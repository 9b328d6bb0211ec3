#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "host/command.h"
#include "host/geometry/Contours.h"

enum class SKUBoolOperType {
  Add = 0,
  Remove = 1,  // the selected contours from the others
  Intersect = 2,
};

enum class SKUBoolOperAvailable { NotAvailable = 0, Available = 1, Undetermined = 3 };

// Combines closed contours with those that cross them: it cuts their curves where they meet, and trims away the pieces
// that do not bound the result. An instance serves one analysis; everything else needs a full one first.
class ZAXSkuBooleanServices : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXSkuBooleanServices, ZAXBaseUnknown)

  // A quick analysis only tells whether the operations are worth offering.
  enum class Depth { Full, Quick };

  struct Analysis {
    ZAXStatus status = S_OK;  // a failure unless whole closed contours are selected
    SKUBoolOperAvailable availability = SKUBoolOperAvailable::NotAvailable;
    bool tooMany = false;  // the sketch has too many curves to be looked at quickly
  };

  // The vertices of the polygons follow one another.
  struct Polygons {
    std::vector<int> counts;
    std::vector<ZAXMathPoint2D> points;
  };

  explicit ZAXSkuBooleanServices(const ZAXBaseUnknown_var& sketch);

  Analysis AnalyseContour(const ZAXListValZAXBaseUnknown_var& selection, Depth depth);

  // Does not solve. What it has trimmed before a failure stays trimmed.
  ZAXStatus Run(SKUBoolOperType operation);
  // The outline that the result would have.
  std::optional<Polygons> BoundariesPoints(SKUBoolOperType operation) const;

  // Labels each piece with its location.
  void ShowDebugInfo();
  void HideDebugInfo() { _debugSymbols.clear(); }

 private:
  using Contour = ZAXSku2DContour;
  using Segment = ZAXSku2DSegment;

  bool IsSelected(const Contour& contour) const { return _selected.Contains(contour.index); }
  bool GetIndexSelContours(const ZAXList<ZAXI2DCurve_var>& curves);
  bool IsExistIntersectingContour() const;

  // A curve of the analysis, with what the search for its meetings asks of it again and again.
  struct Candidate {
    ZAXI2DCurve_var curve;
    ZAXMathBox2D box;
    ZAXRawCollint domains;
    // The places of the first candidates that are the same curve, to the last bit and to within a hair, its own when
    // there are none: a copy meets what its original meets, and a near copy nearly so.
    std::size_t original = 0;
    std::size_t nearOriginal = 0;
    bool hasNearCopies = false;
    // Lines and circles meet by formula, sooner than their meetings could be kept and found again.
    bool meetsByFormula = false;
    bool ofSelection = false;  // a curve of a selected contour
  };
  void ListCandidates();
  // Its place among the candidates.
  std::optional<std::size_t> PlaceOf(const ZAXI2DCurve_var& curve) const;
  // The candidates whose boxes reach that of the one at `place`, oldest first, as the sketch would find them.
  std::vector<std::size_t> Near(std::size_t place) const;

  // The domains that meet the contour, in the order in which it reaches them, but for those known already.
  ZAXRawCollint DomainsMeeting(const Contour& contour, const std::function<bool(int domain)>& isKnown = {}) const;
  // Where the curve meets the domains that pass the test: with every curve of theirs, or only with the first of each
  // set of copies, which cuts the curve at the very same places as the others, and of each set of near copies that
  // cross it cleanly, which cut it within a hair of one another.
  enum class Copies : bool { Each, Once };
  std::vector<ZAXCurveIntersection> Intersect(std::size_t place, const std::function<bool(int domain)>& test,
                                              Copies copies = Copies::Each) const;
  // The contours that meet and the cuts of the contours ask for the same pairs: those that the first asks are kept for
  // the analysis. The cuts ask for each pair once each way round, and a sketch of thousands of lines or circles lying
  // over each other would keep millions of them: of those, the cuts keep none. The meetings of two curves, swapped,
  // stand for those of the two the other way round, but where they run along each other, which each sees in its own
  // order, and for a curve of a selected contour: the selected contours and the others are trimmed where they cross
  // each other, each at the places that it finds itself. Copies share what their originals meet.
  enum class Keep : bool { Costly, All };
  // Valid until the next call.
  const std::vector<ZAXCurveIntersection>& Meetings(std::size_t place, std::size_t other, Keep keep) const;
  const std::vector<ZAXCurveIntersection>* KeptMeetings(std::size_t original, std::size_t other) const;
  void GetAllContoursFromTopo();
  void BuildSegmentedContours();
  void UpdateLocationSegmentedContours();
  SKUBoolOperAvailable AnalyseLocationSegmentedContours() const;

  // None for an operation that is none of the three, which trims nothing and outlines nothing.
  std::optional<Segment::Location> KeptLocation(SKUBoolOperType operation, const Contour& contour) const;
  ZAXStatus OperateContour(SKUBoolOperType operation, const Contour& contour) const;

  const ZAXISketch_var _sketch;
  const bool _constrain;
  std::optional<ZAXSkmTopologicalAnalysis> _analysis;
  ZAXRawCollint _selected;
  std::vector<Contour> _contours;  // the selected ones first
  std::vector<Contour> _segmented;
  std::vector<Candidate> _candidates;  // oldest first
  std::unordered_map<const void*, std::size_t> _places;
  // By the places of the originals of the two curves.
  mutable std::unordered_map<std::uint64_t, std::vector<ZAXCurveIntersection>> _meetings;
  mutable std::vector<bool> _keeps;  // by the place of the first curve: some of its meetings are kept
  mutable std::vector<ZAXCurveIntersection> _latest;
  std::vector<Owned<ZAXCommand>> _debugSymbols;
};
