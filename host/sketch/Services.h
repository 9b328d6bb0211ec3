// Static services. All of them take null and deleted elements harmlessly.
#pragma once

#include "host/sketch/Operators.h"
#include "host/sketch/Sketch.h"

ZAX_HANDLE(ZAXI2DFixTogether)

enum class ZAXElementSet { Highlight = 2, Selection = 4 };

class ZAXSktEditorToolbox {
 public:
  // Null when no sketch is being edited.
  static ZAXISketch_var GetActiveSketch();
  template <class Interface>
  static Handle<Interface> GetActiveSketchForm() {
    return GetActiveSketch().template As<Interface>();
  }
  static bool IsInActiveSketch(const ZAXBaseUnknown_var& element);

  // From the part down to the object; null for a null or deleted one.
  static ZAXPathElement_var BuildPath(const ZAXBaseUnknown_var& object);

  // Empties both sets.
  static void EmptySO();
  static void PutElemInSO(const ZAXBaseUnknown_var& element, ZAXElementSet set = ZAXElementSet::Selection);
  template <class Elements>
  static void PutElemsInSO(const Elements& elements, ZAXElementSet set = ZAXElementSet::Selection) {
    for (const auto& element : elements) PutElemInSO(element, set);
  }
  static void RemoveElemFromSO(const ZAXBaseUnknown_var& element, ZAXElementSet set = ZAXElementSet::Selection);
  static void RemoveElemsFromSO(const ZAXListValZAXBaseUnknown_var& elements,
                                ZAXElementSet set = ZAXElementSet::Selection);

  // The element alone, not its points.
  static void ChangePickMode(const ZAXBaseUnknown_var& element, bool pickable);
};

class ZAXSketchDataToolbox {
 public:
  // Null for what belongs to no sketch.
  static ZAXISketch_var GetSketchOnGeometry(const ZAXBaseUnknown_var& element);
  static bool IsOwner(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch);
  // Owned, and none of the sketch's axis system.
  static bool IsInsideSketch(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch);
};

enum class ZAXOutputKind { Any = 0, NonProfile = 1, Profile = 2 };
enum class ZAX3DBackground { Usual = 0, LowLight = 1, None = 2 };
// How much of a sketch is a frozen copy.
enum class ZAXSketchDatum { None = 0, Geometry = 1, WithPosition = 2 };

class ZAXSkmRestrictedServices {
 public:
  // With what cannot stand without it: an element's constraints, the curves that end at a point. A curve also takes
  // along its construction points that no other curve uses. False when nothing was deleted, as for the axis system.
  static bool Delete(const ZAXBaseUnknown_var& element);
  template <class Elements>
  static void DeleteAll(const Elements& elements) {
    for (const auto& element : elements) Delete(element);
  }

  // Empty for what is no feature.
  static ZAXString GetName(const ZAXBaseUnknown_var& element);

  // The outputs that publish the geometry, oldest first.
  static ZAXList<ZAXI2DOutput_var> SearchOutputs(const ZAXI2DWFGeometry_var& geometry, ZAXOutputKind kind);
  static bool IsGeometryReferencedByOutput(const ZAXI2DWFGeometry_var& geometry,
                                           ZAXOutputKind kind = ZAXOutputKind::Any) {
    return !SearchOutputs(geometry, kind).empty();
  }

  // How the part's solids show behind the sketch.
  static ZAX3DBackground Get3DBackground(const ZAXISketch_var& sketch);
  static void Set3DBackground(const ZAXISketch_var& sketch, ZAX3DBackground background);

  // While it is on, a new value of a dimension waits for the next solve.
  static void ConstraintMultiEdition(const ZAXISketch_var& sketch, bool on);
  // Ties the helpers of a constraint that is made of several: deleting any of `elements` deletes the companions.
  // Without companions it marks the elements as such helpers.
  static void SetComplexCstProperty(const ZAXList<ZAXBaseUnknown_var>& elements,
                                    const ZAXList<ZAXBaseUnknown_var>& companions = {});
  // Deletes the element if it is a helper, or else its companions. False when nothing was deleted.
  static bool ManageComplexCstRemove(const ZAXBaseUnknown_var& element);
  // Whether all its freedom is that of the elements which it is built on.
  static bool IsWellDefinedByConstruction(const ZAXBaseUnknown_var& element);

  static ZAXI2DFixTogether_var GetFixTogetherFromGeom(const ZAXBaseUnknown_var& geometry);
  // The points of its curves that the set does not hold.
  static ZAXList<ZAXI2DWFGeometry_var> CheckFixTogether(const ZAXI2DFixTogether_var& set);
  // What active sets hold together with these elements, and is not among them.
  static ZAXList<ZAXI2DWFGeometry_var> GetAdditionalTransformableGeomsFromFixTogethers(
      const ZAXList<ZAXI2DWFGeometry_var>& elements);

  static int GetVersion(const ZAXISketch_var& sketch);
  static ZAXSketchDatum GetDatumInformations(const ZAXISketch_var& sketch);
  // Whether it holds linked geometry.
  static bool ToIsolate(const ZAXISketch_var& sketch);
  // Whether it publishes something that other features can build on; none when that cannot be told.
  static std::optional<bool> IsSketchUsed(const ZAXISketch_var& sketch);
  // Turns all that it holds by link into plain elements.
  static void ExplodeDatumSketch(const ZAXISketch_var& sketch);
  // The sketch's normal, through a point or through the middle of a curve; none for anything else.
  static std::optional<ZAXMathLine> GetDirectionAndPoint(const ZAXBaseUnknown_var& element);
};

// The other curves that pass through an end of this one.
ZAXList<ZAXI2DCurve_var> QOV_SearchIncidentCrvs(const ZAXI2DCurve_var& curve);

inline void QOV_EmptySO() { ZAXSktEditorToolbox::EmptySO(); }
