// Bringing geometry of the part into a sketch.
#pragma once

#include "host/part/Shapes.h"
#include "host/sketch/Operators.h"
#include "host/sketch/Sketch.h"

// The element depends on the sketch that it was to be brought into. The text is for the user.
class ZAXMfErrSelfDescendingImport : public ZAXError {
 public:
  using ZAXError::ZAXError;
};

// A feature could not be computed. The text is for the user.
class ZAXMfErrUpdate : public ZAXError {
 public:
  using ZAXError::ZAXError;
};

struct ZAXUseEdgeOptions {
  // Lines, circles and ellipses where the geometry is one; else free-form curves of the same shape.
  bool canonical = true;
  // Each curve is the whole line, circle or ellipse, and a source that ends short of the plane is prolonged.
  bool extrapolated = false;

  bool operator==(const ZAXUseEdgeOptions&) const = default;
};

enum class ZAXOperatorRole { ImportedGeometry, NearElem };

ZAX_HANDLE(ZAXIReplace)
class ZAXIReplace : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIReplace)

  // S_OK when the element can take the role; E_UPDATECYCLE when it depends on the sketch.
  virtual ZAXStatus CheckInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element) const = 0;
  // The results follow at the next update. False, with nothing changed, when the check fails.
  virtual bool ReplaceInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element) = 0;
};

class ZAXIUpdateError : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIUpdateError)

  // Its last update found nothing, and has left the results as they were.
  virtual bool HasUpdateError() const = 0;
};

// A projection, an intersection or a silhouette. Its results are its curves and its lone points; the ends and centres
// of the curves are linked too. While inactive, its results stay where they are and are no part of any profile.
ZAX_HANDLE(ZAXI2DUseEdgeOperator)
class ZAXI2DUseEdgeOperator : public virtual ZAXI2DImportedGeometrySet,
                              public virtual ZAXIReplace,
                              public virtual ZAXIUpdateError,
                              public virtual ZAXIMechanicalProperties {
  ZAX_INTERFACE(ZAXI2DUseEdgeOperator)

  virtual ZAXBaseUnknown_var GetNearElement() const = 0;
  virtual void RemoveNearElement() = 0;
  virtual ZAXUseEdgeOptions GetOptions() const = 0;
  virtual void SetOptions(ZAXUseEdgeOptions options) = 0;
  // Recomputes it now, whether the sketch is evaluated automatically or not. Raises a ZAXMfErrUpdate.
  virtual void InstantUpdate() = 0;
};

// An operator that brings in what the sketch itself is placed on. The one sketch of the standalone host has no support.
class ZAXI2DSupportUseEdge : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DSupportUseEdge)
};

struct ZAXUseEdgeRequest {
  // Of several separate pieces, only the one nearest to this is kept.
  ZAXBaseUnknown_var nearElement;
  // Plain elements, without an operator.
  bool datum = false;
  ZAXUseEdgeOptions options;
};

struct ZAXUseEdgeResult {
  // Null for a datum, and when there is no geometry.
  ZAXI2DUseEdgeOperator_var feature;
  // Of the sketch's type for new elements.
  ZAXList<ZAXI2DWFGeometry_var> geometry;
  // E_UPDATECYCLE for geometry of the sketch itself.
  ZAXStatus diagnosis = S_OK;
};

// The element is a solid or one of its cells; anything else gives nothing. An output of the sketch raises a
// ZAXMfErrSelfDescendingImport.
class ZAXSkmUseEdges {
 public:
  static ZAXUseEdgeResult Create(const ZAXISketch_var& sketch, ZAXOperatorType type, const ZAXBaseUnknown_var& element,
                                 const ZAXUseEdgeRequest& request = {});
  static ZAXUseEdgeResult Project(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& element) {
    return Create(sketch, ZAXOperatorType::Projection, element);
  }
  static ZAXUseEdgeResult Intersect(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& element) {
    return Create(sketch, ZAXOperatorType::Intersection, element);
  }

  // The one point or curve that stands for the element in constraints: the result of a projection of the phantom
  // type, which is made unless the sketch has it. Null when the element projects to anything else.
  static ZAXI2DWFGeometry_var Import3DGeometryForConstraint(const ZAXISketch_var& sketch,
                                                            const ZAXBaseUnknown_var& element);
};
