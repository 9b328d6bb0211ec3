// The usual layout. Names are what a user's customisation refers to, so they stay as they are, misspelt or not.

#include "host/settings.h"
#include "workshop/Layout.h"
#include "workshop/TQ5WKS.h"

using namespace layout;

// clang-format off
namespace {

// Gives the id that AddUseEdges registers under this flag, since only one of the two exists at a
// time. The toolbar and the menu both ask here, so they cannot disagree.
const char* ProjectionHeader() {
  return ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR ? "2DUse3DByProject" : "2DUseEdgeProjection";
}

// Goes with ProjectionHeader: both must test the same flag, because the headers are registered in
// pairs.
const char* IntersectionHeader() {
  return ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR ? "2DUse3DByIntersect" : "2DUseEdgeIntersection";
}

// Used by the operation toolbar and the operation menu alike. It holds the two symmetries as well,
// which the alternative layout lists outside its group of the same name. The unnamed namespace
// keeps the two functions called Transformations apart.
Entry Transformations() {
  return Group("2DTranfoMenu", "QovInsertTransfo", {
    Plain("2DSymmetry"), Plain("2DPureSymmetry"), Plain("2DTranslate"), Plain("2DRotate"), Plain("2DScale"),
    Button("2DOffsetContour")});
}

// The same commands as in the alternative layout, here partly gathered into groups.
// 2DInstantiateFixTogether is missing because it is offered in the menu only.
Entry ConstraintToolbar() {
  return Toolbar("SketcherConstraint", "QovConstraints", kShownAtRight, {
    Button("2DConstraintPanel"),
    Group("SketcherConstraints", "QovConstraint", {Button("2DConstraint"), Button("2DContactConstraint")}),
    Group("SketcherConstrainedGeometry", "QovConstrainedGeometry", {Button("2DFixTogether"), Button("2DAutoCst")}),
    Button("2DAnimateCst"),
    Button("2DConstraintMultiEdition")});
}

// Holds every drawing command of this layout, curves and points included, since there is no
// wireframe toolbar. Arcs share the group of the circles, but 2DArc1Tgt is with the corner in the
// operation toolbar, and the ellipse is with the conics.
Entry ProfileToolbar() {
  return Toolbar("SketcherProfile", "QovProfile", kShownAtRight, {
    Button("2DContour").Named("2DProfileButton"),
    Group("SketcherRectangleProfile", "QovRectangles", {
      Button("2DRectangle"), Button("2DOrientedRectangle"), Button("2DParallelogram"), Button("2DTrouOblong"),
      Button("2DTrouOblongArc"), Button("2DKeyHole"), Button("2DPolygon"), Button("2DCenteredRectangle"),
      Button("2DCenteredParallelogram")}),
    Group("2DCircleToolBar", "QovInsertCircles", {
      Button("2DCircleRadius"), Button("2DCircle3Points"), Button("2DCircleCoord"), Button("2DCircle3Tangent"),
      Button("2DArc3Points"), Button("2DArc3Points132").Named("2DArc3PointsButton132"), Button("2DArcRadius")}),
    Group("2DSplineToolBar", "QovSpline", {Button("2DSpline"), Button("2DConnect")}),
    Group("2DConicToolBar", "QovInsertConic", {
      Button("2DEllipseRadius"), Button("2DParabolaFocus"), Button("2DHyperbolaFocus"), Button("2DConicCurve")}),
    Group("2DLineToolBar", "QovInsertLines", {
      Button("2DLine"), Button("2DLineHV").Named("2DLine2HVButton"), Button("2DLine2Tangent").Named("2DLine2TgButton"),
      Button("2DBisectLine"), Button("2DLineNormalToCurve")}),
    Button("2DAxisLine").Named("2DAxisButton"),
    PointButtons("QovInsertPoints")});
}

// The use edge buttons have fixed names whatever the flag says: 2DUse3DProjectButton starts
// 2DUse3DByProject or 2DUseEdgeProjection. A customisation that refers to the name thus holds in
// both cases.
Entry OperationToolbar() {
  return Toolbar("SketcherOperation", "QovOperation", kShownAtRight, {
    Group("2QovCorner", "2QovCorner", {Button("2DCorner"), Button("2DArc1Tgt")}),
    Button("2DChamfer"),
    Group("QovTrim", "QovTrim", {
      Button("2DRelimitation"), Button("2DBreak"), Button("2DQuickTrim"), Button("2DClose"), Button("2DComplement")}),
    Transformations(),
    Group("SketcherUse3D", "QovUse3D", {
      Button(ProjectionHeader()).Named("2DUse3DProjectButton"),
      Button(IntersectionHeader()).Named("2DUse3DIntersectButton"),
      Button("2DUse3DBySilhouette").Named("2DUse3DSilhouetteButton"),
      Button("2DOldUse3DBySilhouette"),
      Button("2DSilhouetteHLR").OnlyIf(ZAXSkuFLAGS::QOV_SILHOUETTE_HLR)})});
}

// The toolbar keeps the name 2DClippingToolBar, but SwitchClipping is in the display toolbar. Look
// there, not here, for the clipping button.
Entry ToolsToolbar() {
  return Toolbar("2DClippingToolBar", "QovTools", kHiddenOnTop, {
    Button("ZAXTolvanicDatumMode").Named("DatumMode"),
    Button("ZAXOnlyCurrentBodyMode").Named("OnlyCurrentBodyButton"),
    Button("2DOutput"),
    Button("2DOutputAxis").Named("2DOutputButtonAxis"),
    Button("2DOutputPlane").Named("2DOutputButtonPlane"),
    Button("2DOutputProfile"),
    Button("2DMultiOutputProfile"),
    Button("2DCurvatureAnalysis").Named("2DCourbure"),
    AnalysisButtons()});
}

// VisuGrid and SwitchClipping are placed here only, whereas the alternative layout has VisuGrid
// among its tools and SwitchClipping in both toolbars.
Entry DisplayToolbar() {
  return Toolbar("2DVisuToolBar", "QovVisu", kHiddenOnTop, {
    Button("VisuGrid"), Button("SwitchClipping"),
    Separator("sVisu3DSep1Separator"),
    Button("Visu3D"), SurfacicMode(),
    Separator("sVisu3DSep2Separator"),
    Button("VisuDiag"), Button("VisuDimCst"), Button("VisuGeomCst"),
    Button("LockRotation").Named("VisuLockRotationButton")});
}

// Groups differently from the toolbar: 2DFixTogether and 2DAutoCst share one submenu with the
// constraints, and 2DInstantiateFixTogether is added to it.
Entry ConstraintMenu() {
  return Group("2DConstraintMenu", "QovInsertConstraints", {
    Item("2DConstraintPanel", "QovConstraintsWithPanel"),
    Group("SketcherContraintMenu", "QovConstraint", {
      Item("2DConstraint", "QovConstraints"),
      Item("2DContactConstraint", "QOVContactConstraint"),
      Item("2DFixTogether", "QovFixTogether"),
      Item("2DInstantiateFixTogether", "2DInstantiateFixTogether"),
      Item("2DAutoCst", "QovAutoCst")}),
    Item("2DAnimateCst", "QovAnimateCst"),
    Item("2DConstraintMultiEdition", "QovConstraintMultiEdition")});
}

// Follows the profile toolbar, so a command added there needs an entry here too. There is no
// separate wireframe menu: circles, conics, splines and lines are submenus of this one.
Entry ProfileMenu() {
  return Group("2DProfileMenu", "QovInsertContour", {
    Item("2DContour", "QovContour"),
    Group("SketcherRectangleProfileMenu", "QovRectangles", {
      Item("2DRectangle"), Item("2DOrientedRectangle"), Item("2DParallelogram"), Item("2DTrouOblong"),
      Item("2DTrouOblongArc"), Item("2DKeyHole"), Item("2DPolygon"), Button("2DCenteredRectangle"),
      Button("2DCenteredParallelogram")}),
    Group("2DCirclesMenu", "QovInsertCircles", {
      Item("2DCircleRadius", "QovCircleCtrRad"),
      Item("2DCircle3Points", "QovCircle3Points"),
      Item("2DCircleCoord", "QovCircleCoord"),
      Item("2DCircle3Tangent", "2DCircle3Tangent"),
      Item("2DArcRadius", "QovArcCtrRad"),
      Item("2DArc3Points", "QovArc3Points"),
      Item("2DArc3Points132", "QoeKrh2Tbafor368")}),
    Group("2DConicMenu", "QovInsertConic", {
      Item("2DEllipseRadius", "QovEllipse"),
      Item("2DParabolaFocus", "QovParabolaFocus"),
      Item("2DHyperbolaFocus", "QovHyperbolaFocus"),
      Item("2DConicCurve", "QovConicCurve")}),
    Group("2DSplineMenu", "QovSpline", {Item("2DSpline", "2DSpline"), Item("2DConnect", "2DConnect")}),
    Group("2DLineMenu", "QovInsertLines", {
      Item("2DLine", "2DLine"),
      Item("2DLineHV", "2DLineHV"),
      Item("2DLine2Tangent", "2DLine2Tangent"),
      Item("2DBisectLine", "2DBisectLine"),
      Item("2DLineNormalToCurve", "2DLineNormalToCurve")}),
    Item("2DAxisLine", "2DAxisLine"),
    PointMenu()});
}

// Follows the operation toolbar, with 2DIsolate added to the use edge group. The items for
// projection and intersection keep one name under either flag, just as the buttons do.
Entry OperationMenu() {
  return Group("2DOperationMenu", "QovInsertOperation", {
    Group("QOVCCorner", "QOVCCorner", {Item("2DCorner", "QovCorner"), Item("2DArc1Tgt", "QovArc1Tgt")}),
    Item("2DChamfer", "QovChamfer"),
    Group("QovTrim", "QovTrim", {
      Plain("2DRelimitation"), Plain("2DBreak"), Plain("2DQuickTrim"), Plain("2DClose"), Plain("2DComplement")}),
    Transformations(),
    Group("SketcherUse3D", "QovUse3D", {
      Item(ProjectionHeader()).Named("2DUse3DProjectItem"),
      Item(IntersectionHeader()).Named("2DUse3DIntersectItem"),
      Item("2DUse3DBySilhouette").Named("2DUse3DSilhouetteItem"),
      Button("2DOldUse3DBySilhouette"),
      Plain("2DIsolate"),
      Button("2DSilhouetteHLR").OnlyIf(ZAXSkuFLAGS::QOV_SILHOUETTE_HLR)})});
}

// The anchors form a chain: the first separator refers to CUSTOMIZE, ParentChildren to that
// separator, and the second separator to ParentChildrenItem. Renaming one link means changing the
// anchor that refers to it. The last two entries have no anchor.
Entry ToolsMenu() {
  return Group("TOOLS", "", {
    Separator("Separator_tools_parentSeparator").Anchored("CUSTOMIZE"),
    Item("ParentChildren", "PrtParentChildren").Anchored("Separator_tools_parentSeparator"),
    Separator("Separator_tools_custoSeparator", "SeparCustoCustomName").Anchored("ParentChildrenItem"),
    Separator("SeparatorSkToolsSeparator", "SeparatorSkToolsCustomName"),
    Item("2DAnalyse", "2DAnalyse")});
}

}  // namespace

// Expects the empty workshop that CreateWorkshop has just made.
void TQ5WKS::CreateToolbars(ZAXCmdWorkshop& workshop) {
  // The Sketch toolbar holds only the selection button; the one that leaves the sketcher belongs
  // to the alternative layout. The options toolbar is shown at the bottom here and on top there.
  Fill(workshop, {
    Toolbar("Sketch", "QovSketch", kShownAtRight, {Button("SelectHeader").Named("SelectButton")}),
    ConstraintToolbar(), ProfileToolbar(), OperationToolbar(), ToolsToolbar(), MeasureToolbar(),
    OptionsToolbar(kShownAtBottom), SelectionFilterToolbar(), DisplayToolbar(), SectionToolbar()});
}

// Separate from the toolbars, but built on the same ids, so both have to be kept in step when a
// command is added or dropped.
void TQ5WKS::CreateMenuBar(ZAXCmdWorkshop& workshop) {
  // EditMenu is shared with the alternative layout, while ToolsMenu is this layout's own version
  // with the anchors.
  SetMenuBar(workshop, {
    Group("INSERT", "", {ConstraintMenu(), ProfileMenu(), OperationMenu()}),
    EditMenu(), ToolsMenu()});
}
// clang-format on
