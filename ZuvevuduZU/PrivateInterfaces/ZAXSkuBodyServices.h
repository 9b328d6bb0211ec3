#pragma once

#include "host/geometry/Body.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "host/sketch.h"
#include "host/visualization.h"

// The body of a sketch or of an output, and drawings of it that show which way each of its wires runs. Null, empty or
// none is the answer to a null feature, and to one without what is asked for.
class ZAXSkuBodyServices {
 public:
  static constexpr ZAXColor kWhite{255, 255, 255};

  static ZAXBody_var GetBody(const ZAXBaseUnknown_var& feature) { return ZAXBody::Of(feature); }
  static ZAXBody_var GetSketchBody(const ZAXISketch_var& sketch) { return GetBody(sketch); }
  // Whether GetSketchBody would give a body, known without building it.
  static bool HasSketchBody(const ZAXISketch_var& sketch) { return ZAXSkmTopologicalAnalysis::HasDomains(sketch); }
  // Where each wire starts, and in which direction.
  static std::vector<ZAXMathLine> GetDomainOrientInfoBody(const ZAXBody_var& body);

  static Handle<ZAX3DBagRep> GetBodyRepWithColor(const ZAXBody_var& body, ZAXColor color);
  // The coloured body, then an arrow for each wire. Null for a body of points alone.
  static Handle<ZAX3DBagRep> GetBodyRepOrientInfo(const ZAXBaseUnknown_var& feature, ZAXColor color);
  // The same in the sketch's standard colour, or else white.
  static Handle<ZAX3DBagRep> GetSketchBodyRepOrientInfo(const ZAXISketch_var& sketch);
  static std::optional<ZAXColor> GetStandardColorSketchGeom(const ZAXISketch_var& sketch);

 private:
  static Handle<ZAX3DBagRep> GetOrientInfoBodyRep(const ZAXBody_var& body);
};
