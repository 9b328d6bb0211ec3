// The alternative layout: flatter toolbars, curves apart from profiles, and a button that leaves the sketcher.

#include "host/settings.h"
#include "workshop/Layout.h"
#include "workshop/TQ5WKS.h"

using namespace layout;

// clang-format off
namespace {

// Shared by the operation toolbar and the operation menu, so a change here shows in both. The two
// symmetry commands are not in this group, as they are in the usual layout; both callers list them
// directly.
Entry Transformations() {
  return Group("2DTranfoMenu", "QovInsertTransfo", {
    Plain("2DTranslate"), Plain("2DRotate"), Plain("2DScale"), Button("2DOffsetContour")});
}

// The exit button needs no flag test: its header is registered only under KSV_PLQ_IN, and
// CreateWorkshop takes this layout only under that same flag. Loosening either condition alone
// would leave the button without its header.
Entry SketchToolbar() {
  return Toolbar("Sketch", "QovSketch", kShownAtRight, {
    Button("SelectHeader").Named("SelectButton"),
    Separator("SeparatorSk02Separator"),
    Button("ExitSketcher").Named("ExitButton")});
}

// Flat, where the usual layout groups the same commands. Both use the toolbar name
// SketcherConstraint. 2DInstantiateFixTogether is offered in the constraint menu only.
Entry ConstraintToolbar() {
  return Toolbar("SketcherConstraint", "QovConstraints", kShownAtRight, {
    Button("2DConstraintPanel"), Button("2DConstraint"), Button("2DAutoCst"), Button("2DAnimateCst"),
    Button("2DContactConstraint"), Button("2DFixTogether"), Button("2DConstraintMultiEdition")});
}

// Closed shapes only; circles, arcs, splines and lines are in the wireframe toolbar. This layout
// is the one that places 2DHexagon, while the usual layout leaves it out although its header is
// registered for both.
Entry ProfileToolbar() {
  return Toolbar("SketcherProfile", "QovProfile", kShownAtRight, {
    Button("2DContour").Named("2DProfileButton"),
    Group("SketcherRectangleProfile", "QovRectangles", {
      Button("2DRectangle"), Button("2DOrientedRectangle"), Button("2DParallelogram")}),
    Group("2DTrouOblongProfile", "QOVTrouOblong", {
      Button("2DTrouOblong"), Button("2DTrouOblongArc"), Button("2DKeyHole"), Button("2DHexagon"),
      Button("2DCenteredRectangle"), Button("2DCenteredParallelogram"), Button("2DPolygon")})});
}

// Takes the curves that the usual layout keeps in its profile toolbar. 2DConic and 2DConicCurve
// are two headers with different command classes, so neither entry repeats the other.
Entry WireframeToolbar() {
  return Toolbar("SketcherWireframe", "QovWireframe", kShownAtRight, {
    Group("2DCircleToolBar", "2DCircle", {
      Button("2DCircleRadius"), Button("2DCircle3Points"), Button("2DCircleCoord"), Button("2DEllipseRadius"),
      Button("2DCircle3Tangent"), Button("2DLine2Tangent").Named("2DLine2TgButton"), Button("2DLineNormalToCurve")}),
    Group("2DArcToolBar", "2DArc", {
      Button("2DArc3Points"), Button("2DArcRadius"), Button("2DArc3Points132").Named("2DArc3PointsButton132"),
      Button("2DArc1Tgt")}),
    Button("2DSpline"), Button("2DLine"), Button("2DLineHV"), Button("2DBisectLine"),
    Button("2DAxisLine").Named("2DAxisButton"),
    PointButtons("2DPoint"),
    Group("2DConicToolBar", "2DConic", {Button("2DParabolaFocus"), Button("2DHyperbolaFocus"), Button("2DConic")}),
    Button("2DConnect"), Button("2DConicCurve")});
}

Entry OperationToolbar() {
  // Must be the flag that AddUseEdges tests. It registers either 2DUse3DByProject and
  // 2DUse3DByIntersect or 2DUseEdgeProjection and 2DUseEdgeIntersection, not both pairs, so a
  // different test here would name headers that were not created.
  const bool old = ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR;
  // The older pair gets explicit button names and the newer pair keeps the default ones.
  // 2DSilhouetteHLR depends on the flag under which its header is registered, so button and header
  // come and go together.
  return Toolbar("SketcherOperation", "QovOperation", kShownAtRight, {
    Button("2DCorner"), Button("2DChamfer"), Button("2DRelimitation"), Button("2DBreak"), Button("2DSymmetry"),
    Button("2DPureSymmetry"),
    Group("SketcherUse3D", "QovUse3D", {
      old ? Button("2DUse3DByProject").Named("2DUse3DProjectButton") : Button("2DUseEdgeProjection"),
      old ? Button("2DUse3DByIntersect").Named("2DUse3DIntersectButton") : Button("2DUseEdgeIntersection"),
      Button("2DUse3DBySilhouette").Named("2DUse3DSilhouetteButton"),
      Button("2DSilhouetteHLR").OnlyIf(ZAXSkuFLAGS::QOV_SILHOUETTE_HLR),
      Button("2DOldUse3DBySilhouette")}),
    Transformations(),
    Button("2DQuickTrim"), Button("2DClose"), Button("2DComplement")});
}

// SwitchClipping is here and in the display toolbar as well; both buttons name the same header, so
// they share its state. UpdateSketchHeader is made unavailable when it is registered, so its
// button starts that way.
Entry ToolsToolbar() {
  return Toolbar("2DToolsToolBar", "QovTools", kHiddenOnTop, {
    Button("UpdateSketchHeader").Named("UpdateSketchButton"),
    Button("VisuGrid"), Button("SwitchClipping"),
    Button("ZAXTolvanicDatumMode").Named("DatumMode"),
    Button("2DCurvatureAnalysis").Named("2DCourbure"),
    AnalysisButtons(),
    Button("2DOutput"), Button("2DOutputAxis"), Button("2DOutputPlane"), Button("2DOutputProfile"),
    Button("ZAXOnlyCurrentBodyMode").Named("OnlyCurrentBodyButton"),
    Button("2DMultiOutputProfile")});
}

// VisuDiag, VisuDimCst, VisuGeomCst, Visu3D and LockRotation name headers that CreateHeaders adds
// only when it has settings.
Entry DisplayToolbar() {
  return Toolbar("2DVisuToolBar", "QovVisu", kHiddenOnTop, {
    Button("SwitchClipping"),
    Separator("sVisu3DSep1Separator"),
    Button("Visu3D"),
    Separator("sVisu3DSep2Separator"),
    Button("VisuDiag"), Button("VisuDimCst"), Button("VisuGeomCst"),
    Separator("sVisu3DSep3Separator"),
    SurfacicMode(),
    Button("LockRotation").Named("VisuLockRotationButton")});
}

// Follows the order of the constraint toolbar and adds 2DInstantiateFixTogether at the end.
Entry ConstraintMenu() {
  return Group("2DConstraintMenu", "QovInsertConstraints", {
    Item("2DConstraintPanel", "QovConstraintsWithPanel"),
    Item("2DConstraint", "QovConstraints"),
    Item("2DAutoCst", "QovAutoCst"),
    Item("2DAnimateCst", "QovAnimateCst"),
    Item("2DContactConstraint", "QovContactConstraints"),
    Item("2DFixTogether", "QovFixTogether"),
    Item("2DConstraintMultiEdition", "QovConstraintMultiEdition"),
    Item("2DInstantiateFixTogether", "2DInstantiateFixTogether")});
}

// Mirrors the profile toolbar group by group, under menu names of its own. A shape added to one of
// them has to be added to the other by hand, since they share no list.
Entry ProfileMenu() {
  return Group("2DProfileMenu", "QovInsertContour", {
    Item("2DContour", "QovContour"),
    Group("SketcherRectangleProfileMenu", "QovRectangles", {
      Item("2DRectangle"), Item("2DOrientedRectangle"), Item("2DParallelogram")}),
    Group("SketcherTrouOblongProfileMenu", "QovTrouOblong", {
      Item("2DTrouOblong"), Item("2DTrouOblongArc"), Item("2DKeyHole"), Item("2DHexagon"),
      Button("2DCenteredRectangle"), Button("2DCenteredParallelogram"), Button("2DPolygon")})});
}

// Shorter than the wireframe toolbar: 2DCircle3Tangent, 2DLine2Tangent, 2DLineNormalToCurve and
// 2DBisectLine have no item here. The ellipse stays with the circles, while the usual layout puts
// it with the conics.
Entry WireframeMenu() {
  return Group("2DWireframeMenu", "QovInsertWireframe", {
    Group("2DCirclesMenu", "QovInsertCircles", {
      Item("2DCircleRadius", "QovCircleCtrRad"),
      Item("2DCircle3Points", "QovCircle3Points"),
      Item("2DCircleCoord", "QovCircleCoord"),
      Item("2DEllipseRadius", "QovEllipse")}),
    Group("2DArcsMenu", "QovInsertArcs", {
      Item("2DArcRadius", "QovArcCtrRad"),
      Item("2DArc3Points", "QovArc3Points"),
      Item("2DArc3Points132", "QoeKrh2Tbafor368"),
      Item("2DArc1Tgt", "QovArc1Tgt")}),
    Item("2DSpline", "QovSpline"),
    Item("2DLine", "QovLine"),
    Item("2DLineHV", "QovLineHV"),
    Item("2DAxisLine", "QovAxis"),
    PointMenu(),
    Group("2DConicMenu", "QovInsertConic", {
      Item("2DParabolaFocus", "QovParabolaFocus"),
      Item("2DHyperbolaFocus", "QovHyperbolaFocus"),
      Item("2DConic", "QovConic")}),
    Item("2DConnect", "QovConnect"),
    Item("2DConicCurve", "QovConicCurve")});
}

Entry OperationMenu() {
  // The same choice as in the operation toolbar, and for the same reason: only the pair that
  // belongs to this flag has headers.
  const bool old = ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR;
  // Item names follow the flag too. The projection is 2DUse3DProjectItem when the flag is on and
  // 2DUse3DProjectionItem when it is off, while the usual layout keeps one name for both.
  // 2DIsolate is offered here but not in the toolbar, and 2DSilhouetteHLR the other way round.
  return Group("2DOperationMenu", "QovInsertOperation", {
    Item("2DCorner", "QovCorner"),
    Item("2DChamfer", "QovChamfer"),
    Item("2DRelimitation", "QovRelimitation"),
    Item("2DBreak", "QovBreak"),
    Item("2DSymmetry", "QovSymmetry"),
    Item("2DPureSymmetry", "QovPureSymmetry"),
    Group("SketcherUse3D", "QovUse3D", {
      old ? Item("2DUse3DByProject").Named("2DUse3DProjectItem")
          : Item("2DUseEdgeProjection").Named("2DUse3DProjectionItem"),
      old ? Item("2DUse3DByIntersect").Named("2DUse3DIntersectItem")
          : Item("2DUseEdgeIntersection").Named("2DUse3DIntersectionItem"),
      Plain("2DIsolate"),
      Item("2DUse3DBySilhouette").Named("2DUse3DSilhouetteItem"),
      Button("2DOldUse3DBySilhouette")}),
    Transformations(),
    Item("2DQuickTrim", "2DQuickTrim"),
    Item("2DClose", "2DClose"),
    Item("2DComplement", "2DComplement")});
}

// These entries carry no anchors, unlike those of the usual layout.
Entry ToolsMenu() {
  return Group("TOOLS", "", {
    Separator("SeparatorSkToolsSeparator"),
    Item("2DAnalyse", "2DAnalyse"),
    Separator("SeparatorParChiSeparator", "SeparatorParChiCustomName"),
    Item("ParentChildren", "PrtParentChildren")});
}

}  // namespace

// Reached through CreateWorkshop in place of CreateToolbars and CreateMenuBar, so it has to supply
// the toolbars and the menu bar itself.
ZAXCmdWorkshop_var TQ5WKS::CreateAlternativeWorkshop() {
  const ZAXCmdWorkshop_var workshop = CreateEmptyWorkshop();
  // Differs from the usual list in the separate wireframe toolbar and in the options toolbar,
  // which is shown on top instead of at the bottom.
  Fill(*workshop, {
    SketchToolbar(), ConstraintToolbar(), ProfileToolbar(), WireframeToolbar(), OperationToolbar(), ToolsToolbar(),
    OptionsToolbar(kShownOnTop), MeasureToolbar(), SelectionFilterToolbar(), DisplayToolbar(), SectionToolbar()});
  // INSERT gets a wireframe menu of its own to match the split of the toolbars.
  SetMenuBar(*workshop, {
    Group("INSERT", "", {ConstraintMenu(), ProfileMenu(), WireframeMenu(), OperationMenu()}),
    EditMenu(), ToolsMenu()});
  return workshop;
}
// clang-format on
