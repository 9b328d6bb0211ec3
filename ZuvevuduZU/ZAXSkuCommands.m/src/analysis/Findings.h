// What the analysis finds in a sketch. A row holds its texts together with the objects that it stands for.
#pragma once

#include "host/constraint.h"
#include "host/dialog.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "host/sketch.h"

namespace analysis {

using Cells = ZAXDlgChoice::Row;

// A text of the analysis; its name where the catalogue lacks it.
ZAXUnicodeString Text(std::string_view name);
// The name, led by that of the operator which made the element.
ZAXUnicodeString GetElementLabel(const ZAXBaseUnknown_var& element);

// What the pages list of the sketch, sorted out in one walk over its features: a sketch of a million elements costs
// as much for each walk.
struct Contents {
  explicit Contents(const ZAXISketch_var& sketch);

  ZAXList<ZAXI2DWFGeometry_var> geometry;  // without operators and the axis system
  ZAXList<ZAXI2DOperator_var> operators;
  ZAXList<ZAXI2DConstraint_var> constraints;
  ZAXList<ZAXI2DFixTogether_var> fixTogethers;
  ZAXList<ZAXI2DProfileOffset_var> profileOffsets;  // only when the diagnosis lists them
  ZAXList<ZAXI2DOutput_var> outputs;                // only when the geometry page lists them
};

// The geometry page.

enum class Category { WrongPoint, WrongCoincidence, DegeneratedCurve, Domain, Output, OutsideFixTogether };

struct GeometryRow {
  Category category;
  Cells cells;
  ZAXBaseUnknown_var subject;  // null for a domain
  int domain = 0;
  ZAXI2DFixTogether_var set;  // the one that the subject lies outside of
  std::optional<std::array<ZAXMathPoint2D, 2>> freeEnds;
  std::optional<ZAXMathLine2D> orientation;
};

// In the order of the categories.
std::vector<GeometryRow> FindGeometryRows(const Contents& contents, const ZAXSkmTopologicalAnalysis& topology);
ZAXUnicodeString GetGeneralStatus(const ZAXISketch_var& sketch, const ZAXSkmTopologicalAnalysis& topology);
ZAXList<ZAXI2DWFGeometry_var> GetOutputElements(const ZAXI2DOutput_var& output);

// The projection page.

struct ProjectionRow {
  Cells cells;
  ZAXI2DOperator_var feature;
  ZAXList<ZAXI2DConstraint_var> constraints;  // those on its results, newest first
};

std::vector<ProjectionRow> FindProjectionRows(const Contents& contents);

// The diagnosis page.

struct DiagnosisRow {
  Cells cells;
  ZAXBaseUnknown_var element;
};

struct Diagnosis {
  ZAXSolvingStatus status;
  // Being under-defined counts as an error, and all the freedom left is that of what the elements are built on.
  bool isDefinedByConstruction = false;
  // The geometry whose own status is that of the sketch; none when the sketch is well defined.
  ZAXList<ZAXI2DWFGeometry_var> concerned;

  ZAXUnicodeString GetText() const;
};

// Whether the element is over-defined, inconsistent or under-defined as its sketch is.
bool SharesFlawOfSketch(const ZAXBaseUnknown_var& element, ZAXSolvingStatus status);
Diagnosis Diagnose(const ZAXISketch_var& sketch);
// The text of Diagnose, without gathering the geometry concerned unless an under-defined sketch needs it.
ZAXUnicodeString DescribeSolvingStatus(const ZAXISketch_var& sketch, const Contents& contents);
// Without operators and the axis system.
ZAXList<ZAXI2DWFGeometry_var> GetListedGeometry(const ZAXISketch_var& sketch);

struct DiagnosisFilter {
  bool constraints = true;
  bool construction = true;
};

std::vector<DiagnosisRow> FindDiagnosisRows(const ZAXISketch_var& sketch, const Contents& contents,
                                            DiagnosisFilter listed);

}  // namespace analysis
