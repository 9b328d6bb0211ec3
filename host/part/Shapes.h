// What can be picked in the part: its solids, and their faces, edges, vertices and axes. A cell is one object for as
// long as its solid lives, so handles compare as cells do. Its path is part, solid, cell.
#pragma once

#include "host/geometry/Body.h"
#include "host/part/Cells.h"

// A kind of shape that agents ask for, and that has nothing more to tell.
#define ZAX_SHAPE_KIND(Name, Base)   \
  class Name : public virtual Base { \
    ZAX_INTERFACE(Name)              \
  };

ZAX_SHAPE_KIND(ZAXPoint, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXCurve, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXLine, ZAXCurve)
ZAX_SHAPE_KIND(ZAXSurface, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXCylinder, ZAXSurface)
ZAX_SHAPE_KIND(ZAXCone, ZAXSurface)
ZAX_SHAPE_KIND(ZAXTorus, ZAXSurface)
ZAX_SHAPE_KIND(ZAXRevolutionSurface, ZAXSurface)

ZAX_SHAPE_KIND(ZAXEdge, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXFace, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXShell, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXVolume, ZAXGeometry)
ZAX_SHAPE_KIND(ZAXLump, ZAXGeometry)

// Features, by the dimension of what they make.
ZAX_SHAPE_KIND(ZAXIMfZeroDimResult, ZAXBaseUnknown)
ZAX_SHAPE_KIND(ZAXIMfMonoDimResult, ZAXBaseUnknown)
ZAX_SHAPE_KIND(ZAXIMfBiDimResult, ZAXBaseUnknown)
ZAX_SHAPE_KIND(ZAXIMfTriDimResult, ZAXBaseUnknown)
ZAX_SHAPE_KIND(ZAXIMfPoint, ZAXIMfZeroDimResult)
ZAX_SHAPE_KIND(ZAXIMfLine, ZAXIMfMonoDimResult)
ZAX_SHAPE_KIND(ZAXIMfPlane, ZAXIMfBiDimResult)

ZAX_SHAPE_KIND(ZAXIREdge, ZAXIBRepAccess)
ZAX_SHAPE_KIND(ZAXIREdgeAccess, ZAXIBRepAccess)

#undef ZAX_SHAPE_KIND

class ZAXPlane : public virtual ZAXSurface {
  ZAX_INTERFACE(ZAXPlane)

  virtual ZAXMathPlane GetMathPlane() const = 0;
};

// The axis of a round face. It answers ZAXLine.
ZAX_HANDLE(ZAXICharacteristicAxis)
class ZAXICharacteristicAxis : public virtual ZAXIBRepAccess {
  ZAX_INTERFACE(ZAXICharacteristicAxis)

  // The same line, as any other.
  virtual ZAXBaseUnknown_var GetGeometry() const = 0;
};

// A face.
ZAX_HANDLE(ZAXIRSur)
class ZAXIRSur : public virtual ZAXIBRepAccess {
  ZAX_INTERFACE(ZAXIRSur)

  // Such a face has no edges to give.
  virtual bool IsInfinite() const = 0;
  // Those that bound it, without the seam of a closed surface.
  virtual ZAXListValZAXBaseUnknown_var GetEdges() const = 0;
  // Null for a face without one.
  virtual ZAXICharacteristicAxis_var GetAxis() const = 0;
};

// A feature that stands for one body or more.
class ZAXIBodyRequest : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIBodyRequest)

  virtual ZAXListValZAXBaseUnknown_var GetResults() const = 0;
};
