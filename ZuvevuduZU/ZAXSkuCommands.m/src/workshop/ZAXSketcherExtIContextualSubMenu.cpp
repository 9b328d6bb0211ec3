/*
 * Fills the sub-menu for geometry inside the active sketch. Fill takes one snapshot of the
 * selection, hands it to helpers that each decide on a group of entries, and appends these in
 * display order. Some conditions query the selection services on their own instead, with a filter
 * that the snapshot does not use. Opening the menu over a lone spline also records the place under
 * the mouse in a static member, which stays until the next Fill.
 */
#include "workshop/ZAXSketcherExtIContextualSubMenu.h"

#include <algorithm>

#include "ZAXSkuBooleanServices.h"
#include "ZAXSkuCSOServices.h"
#include "constraints/ZAXComQOVEqualDimension.h"
#include "constraints/ZAXComQOVFix.h"
#include "host/constraint.h"
#include "host/frame/Headers.h"
#include "host/part.h"
#include "host/settings.h"
#include "operations/Applicability.h"
#include "operations/SharedPoints.h"
#include "operations/ZAXComQOVProfileTangency.h"

namespace {

using Elements = ZAXListValZAXBaseUnknown_var;

bool IsImportedGeometry(const ZAXBaseUnknown_var& element) {
  return element.Is<ZAXI2DImportedGeometry>() || element.Is<ZAXI2DImportedGeometrySet>();
}

// What the entries are decided on.
struct Selection {
  // Sorts the selection once into narrowing lists. With a line and a projected edge of the sketch
  // plus a face outside it, all has 3 elements, inside 2 and native 1.
  explicit Selection(const ZAXISketch_var& sketch) : sketch(sketch), all(ZAXSkuCSOServices::Selected()) {
    for (const auto& element : all) {
      if (!ZAXSketchDataToolbox::IsInsideSketch(element, sketch)) continue;
      inside.push_back(element);
      if (!IsImportedGeometry(element)) native.push_back(element);
    }
  }

  // Null unless it is selected alone.
  template <class T>
  Handle<T> Only() const {
    return all.size() == 1 ? all.front().As<T>() : nullptr;
  }
  template <class T>
  bool HasOnly() const {
    // An empty selection must be ruled out first, as its two sizes of 0 would be equal.
    return !all.empty() && all.OfType<T>().size() == all.size();
  }

  ZAXISketch_var sketch;
  Elements all;
  Elements inside;
  Elements native;  // inside the sketch, and not imported
};

bool HasHeader(const ZAXString& id) { return ZAXCommandHeader::GetHeaderFromList(id) != nullptr; }

// A double click on the result of an operator edits the operator, so the result's own values are reached from here.
void CreateEditEntry(SubMenu& menu, const Selection& selection) {
  // Only the last selected element is looked at, whatever else is selected with it.
  if (selection.all.empty() || !selection.all.back().Is<ZAXI2DOutParameters>()) return;
  const ZAXBaseUnknown_var& result = selection.all.back();
  menu.AddIf(result.Is<ZAXI2DPoint>(), "2DEditPoint");
  menu.AddIf(result.Is<ZAXI2DLine>(), "2DEditLine");
  menu.AddIf(result.Is<ZAXI2DCircle>(), "2DEditCircle");
  menu.AddIf(result.Is<ZAXI2DEllipse>(), "2DEditEllipse");
}

bool IsIsolatable(const ZAXBaseUnknown_var& element) {
  return IsImportedGeometry(element) || element.Is<ZAXI2DConnectCurve>() || element.Is<ZAXI2DConicCurve>();
}

bool HasIsolatableSelection(const ZAXISketch_var& sketch) {
  // Asks for the selection again through the BRep filter, so the elements tested here need not be
  // those in Selection.
  return std::ranges::any_of(ZAXSkuCSOServices::Selected(ZAXSkuCSOServices::OutParamBRepFilter),
                             [&](const auto& element) {
                               return ZAXSketchDataToolbox::IsInsideSketch(element, sketch) && IsIsolatable(element);
                             });
}

struct FixState {
  bool canFix = false;
  bool canUnfix = false;
};

// Looks for one geometry that can be fixed and one that is fixed already; a fixed line beside a
// free one that can be fixed sets both flags and yields both entries. CanFix is no longer asked
// once it has said yes, and the loop ends as soon as both flags are set.
FixState GetFixState(const Selection& selection) {
  FixState state;
  const auto analysis = selection.sketch.As<ZAXI2DConstraintAnalysis>();
  for (const auto& geometry : selection.all.OfType<ZAXI2DWFGeometry>()) {
    if (IsImportedGeometry(geometry)) continue;
    if (analysis->GetExistingTypes({geometry}).Contains(Cst::Fix)) {
      state.canUnfix = true;
    } else if (!state.canFix) {
      state.canFix = ZAXComQOVFix::CanFix(*analysis, geometry);
    }
    if (state.canFix && state.canUnfix) break;
  }
  return state;
}

// A closed curve has no remaining part to complement: an arc passes, a full circle does not.
bool CanComplement(const ZAXI2DCurve_var& curve) { return curve.Is<ZAXI2DCenteredCurve>() && !curve->IsClosed(); }

void AddShapeEntries(SubMenu& menu, const Selection& selection) {
  const FixState fix = GetFixState(selection);
  menu.AddIf(fix.canFix, "2DFix");
  menu.AddIf(fix.canUnfix, "2DUnfix");

  const auto curves = selection.native.OfType<ZAXI2DCurve>();
  menu.AddIf(std::ranges::any_of(curves, IsCutFromWhole), "2DClose");
  menu.AddIf(std::ranges::any_of(curves, CanComplement), "2DComplement");

  // One line gives a direction by itself, while points need to be at least two.
  const bool hasDirection = !curves.OfType<ZAXI2DLine>().empty() || selection.native.OfType<ZAXI2DPoint>().size() >= 2;
  // A geometry that is fixed already rules out both entries, even if another one in the selection
  // could still be fixed.
  if (fix.canFix && !fix.canUnfix && hasDirection) {
    menu.Add("2DHorizontal");
    menu.Add("2DVertical");
  }
}

// Tries the four pairings of end points. The ends must coincide within the resolution and their
// derivatives be parallel there; opposite senses count too, since (1, 0) and (-2, 0) have a cross
// product of 0, while (1, 0) and (0, 1) give 1 and fail.
bool MeetTangentially(const IDMCurve2D& a, const IDMCurve2D& b) {
  constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
  for (const double onA : {a.GetRange().start, a.GetRange().end}) {
    for (const double onB : {b.GetRange().start, b.GetRange().end}) {
      if (Distance(a.EvalPoint(onA), b.EvalPoint(onB)) <= kResolution &&
          std::abs(Cross(a.EvalDerivative(onA), b.EvalDerivative(onB))) <= kResolution) {
        return true;
      }
    }
  }
  return false;
}

bool CanAutoSearchTangency(const Selection& selection) {
  const auto curve = selection.Only<ZAXI2DCurve>();
  return curve && std::ranges::any_of(QOV_SearchIncidentCrvs(curve),
                                      [&](const auto& other) { return MeetTangentially(*curve, *other); });
}

// Works on the geometry whose menu is open; the selection matters only for the axis and plane
// entries.
void AddOutputEntries(SubMenu& menu, const ZAXI2DWFGeometry_var& geometry, const Selection& selection) {
  if (!geometry) return;
  if (ZAXSkmRestrictedServices::IsGeometryReferencedByOutput(geometry)) {
    // Geometry that is published already gets no new output. Its profile can be edited from here
    // only if there is exactly one, as with 0 or 2 it would not be clear which is meant.
    if (ZAXSkmRestrictedServices::SearchOutputs(geometry, ZAXOutputKind::Profile).size() != 1) return;
    menu.AddSeparator("Separator2");
    menu.Add("2DEditOutputProfile");
    return;
  }
  menu.AddSeparator("Separator2");
  // Entries follow the headers present in the list. The general output command comes first, and
  // the substitutes are offered only if all three exist.
  if (HasHeader("2DOutput")) {
    menu.Add("2DOutput");
  } else if (HasHeader("ZAX4VKProfileHdr") && HasHeader("ZAX4VKPlaneHdr") && HasHeader("ZAX4VKProfileAxisHdr")) {
    menu.Add("ZAX4VKProfileHdr");
    menu.AddIf(geometry.Is<IDMLine2D>(), "ZAX4VKPlaneHdr");
    menu.AddIf(geometry.Is<IDMPoint2D>(), "ZAX4VKProfileAxisHdr");
  }
  menu.AddIf(selection.HasOnly<ZAXI2DPoint>() && HasHeader("2DOutputAxis"), "2DOutputAxis");
  menu.AddIf(selection.HasOnly<ZAXI2DLine>() && HasHeader("2DOutputPlane"), "2DOutputPlane");
  menu.AddIf(HasHeader("2DOutputProfile"), "2DOutputProfile");
}

// A cell has the type of the operator that made it.
bool HasType(const Elements& elements, EltType type) {
  return std::ranges::any_of(elements, [&](const ZAXBaseUnknown_var& element) {
    auto properties = element.As<ZAXI2DProperties>();
    // For a cell, the operator's properties replace those of the cell itself; if neither gives
    // properties, the element matches no type.
    if (const auto cell = element.As<ZAXIBRepAccess>()) properties = cell->GetFeature().As<ZAXI2DOperator>();
    return properties && properties->GetEltType() == type;
  });
}

// A selection that mixes both types gets both entries, and one with neither gets no separator.
void AddTypeEntries(SubMenu& menu, const Selection& selection) {
  const bool standard = HasType(selection.all, EltType::Standard);
  const bool construction = HasType(selection.all, EltType::Construction);
  if (standard || construction) menu.AddSeparator("Separator3");
  menu.AddIf(standard, "2DEditConstructionElement");
  menu.AddIf(construction, "2DEditGeometricalElement");
}

bool CanIsolateSharedPoints(const Selection& selection) {
  return std::ranges::any_of(selection.all.OfType<ZAXI2DPoint>(), IsSharedPoint);
}

void AddBooleanEntries(SubMenu& menu, const Selection& selection) {
  constexpr std::size_t kTooManyToAnalyse = 100;
  // The contour is analysed each time the menu opens, so large selections are left out: 99
  // elements are still analysed, 100 are not.
  if (selection.all.size() >= kTooManyToAnalyse) return;
  ZAXSkuBooleanServices services(selection.sketch);
  const auto analysis = services.AnalyseContour(selection.all, ZAXSkuBooleanServices::Depth::Quick);
  if (analysis.availability != SKUBoolOperAvailable::Available) return;
  for (const char* header : {"2DBooleanAdd", "2DBooleanRemove", "2DBooleanIntersect"}) menu.Add(header);
}

}  // namespace

void ZAXSketcherExtIContextualSubMenu::Fill(SubMenu& menu) const {
  // Cleared before the first return, so that a place from an earlier opening does not survive,
  // even when no sketch is active.
  _menuPoint.reset();
  const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return;
  const Selection selection(sketch);
  const bool isolatable = HasIsolatableSelection(sketch);
  const bool profileOffset = bool(selection.Only<ZAXI2DProfileOffset>());

  CreateEditEntry(menu, selection);
  menu.AddSeparator("Separator1");
  // The activity switches appear once: up here beside Isolate, or further down after Explode when
  // there is nothing to isolate.
  if (isolatable) {
    menu.Add("2DIsolate");
    menu.AddActivitySwitches(GetSelectionActivity(sketch));
  }
  AddShapeEntries(menu, selection);
  menu.AddIf(ZAXComQOVEqualDimension::IsAvailable(sketch), "2DEqualDimension");
  menu.AddIf(!profileOffset, "Replace");

  // The condition has a side effect, as it stores the place for GetContextualMenuPoint. With the
  // flag off the right operand is not evaluated and nothing is recorded here.
  menu.AddIf(ZAXSkuFLAGS::QOV_ADD_CTRL_PT && RecordContextualMenuPoint(), "2DAddControlPoint");
  if (ZAXSkuFLAGS::QOV_CST_POINT_MANIPULATION) {
    // Records again because the first flag may be off; a second run simply projects the mouse
    // position anew.
    menu.AddIf(RecordContextualMenuPoint(), "2DAddControlPointTangencyCurv");
    menu.AddIf(selection.Only<ZAXI2DCstPoint>() || selection.Only<ZAXI2DDirection>(), "2DEditControlPointTangencyCurv");
  }

  menu.AddIf(!profileOffset, "2DAutoSearch");
  menu.AddIf(CanAutoSearchTangency(selection), "2DAutoSearchTP");
  menu.AddIf(selection.inside.size() > 1, "2DConcatenate");
  menu.AddIf(!selection.native.OfType<IDMPolyline2D>().empty(), "2DExplode");
  if (!isolatable) menu.AddActivitySwitches(GetSelectionActivity(sketch));

  menu.AddIf(ZAXComQOVProfileTangency::IsAvailableOnSelection(), "2DProfileTangency");
  // Extended gives the object this menu belongs to; if it is no wireframe geometry, the handle is
  // null and no output entry is added.
  AddOutputEntries(menu, Extended<ZAXI2DWFGeometry>(), selection);
  if (ZAXSkuFLAGS::SKT_CONSTRUCTION_ELEMENTS) AddTypeEntries(menu, selection);
  menu.AddIf(ZAXSkuFLAGS::SKT_NEW_BREAK_COMMAND && CanIsolateSharedPoints(selection), "2DIsolateSharedPoints");
  if (ZAXSkuFLAGS::QOV_BOOLEAN_OPER) AddBooleanEntries(menu, selection);
}

bool ZAXSketcherExtIContextualSubMenu::RecordContextualMenuPoint() {
  // A spline selected together with anything else gives no place, since the command would not know
  // which element is meant.
  const auto selected = ZAXSkuCSOServices::Selected();
  const auto spline = selected.size() == 1 ? selected.front().As<ZAXI2DSplineCurve>() : nullptr;
  const auto mouse = QOV_GetMousePositionInCurrentModel();
  // On the curve itself, so that the place cannot pass later for one on another spline.
  if (spline && mouse) _menuPoint = spline->Project(*mouse, ZAXCurveExtent::Limits).point;
  // Reports the member rather than this call's own success, which comes to the same in a Fill
  // because the member was reset at its start.
  return _menuPoint.has_value();
}

ZAX_EXTENDS(ZAXSketcherExtIContextualSubMenu, "Imported3DGeometry", "Intersected2DGeometrySet",
            "Intersected3DGeometrySet", "Projected2DGeometrySet", "Projected3DGeometrySet", "Silhouette3DGeometrySet",
            "OffsetGeometrySet", "2DLine", "2DPoint", "2DCstPoint", "2DDirection", "2DCircle", "2DEllipse",
            "2DParabola", "2DHyperbola", "2DSplineCurve", "2DUnspec", "2DFrozenSpline", "2DCurveEquation", "2DPolyline",
            "2DConnectCurve", "2DConicCurve", "2DOffsetCurve", "2DConcatenatedCurve", "2DProfileOffset")
ZAX_TIE(ZAXIContextualSubMenu, ZAXSketcherExtIContextualSubMenu)
