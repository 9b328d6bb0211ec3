// Every header of the sketcher: what a toolbar or a menu can name, and the command that it starts.

#include "ZAXSketcherCheckHeaders.h"
#include "host/frame/SurfacicMode.h"
#include "workshop/SwitchHeaders.h"
#include "workshop/TQ5WKS.h"
#include "workshop/ZAXQOVHeaderWithCSO.h"

namespace {

// Every header made directly in this file comes through here. The reference it returns lets the
// caller narrow the defaults in the same statement, as in Own(...).SetVisibility(false).
template <class Header, class... Arguments>
Header& Add(const char* id, Arguments&&... arguments) {
  Header& header = ZAXCommandHeader::Create<Header>(id, std::forward<Arguments>(arguments)...);
  // Done before the header is returned, so a BecomeUnavailable by the caller comes after it and is
  // not undone here.
  SetAvailabilityInEveryMode(header);
  return header;
}

// A command of another library, and one of ours.
template <class Argument = int>
ZAXCommandHeader& Foreign(const char* id, const char* library, const char* commandClass, Argument argument = 0) {
  // The argument type is deduced, so a caller can pass a number or a text. A call that leaves it
  // out passes the number 0.
  return Add<QOVCommandHeader>(id, library, commandClass, ZAXCommandArgument(argument));
}

// Foreign with the library fixed. For example, Own("2DPoint", "ZAXComQOVPoint") becomes a
// QOVCommandHeader for ZAXSkuCommands with argument 0. Where one command class serves several
// headers, the argument can tell them apart.
template <class Argument = int>
ZAXCommandHeader& Own(const char* id, const char* commandClass, Argument argument = 0) {
  return Foreign(id, "ZAXSkuCommands", commandClass, argument);
}

// The ids are what the layouts name in Button, Item and Plain, so renaming one here means renaming
// it in both layouts.
void AddPointsLinesAndCircles() {
  Own("2DPoint", "ZAXComQOVPoint");
  Own("2DPointCoord", "ZAXComQOVPointXY");
  Own("2DPointsSpaces", "ZAXComQOVPointsSpaces");
  Own("2DPointIntersect", "ZAXCom2DPointIntersect");
  Own("2DPointProject", "ZAXCom2DPointProject");
  Own("2DAlignPoints", "ZAXCom2DAlignPoints");
  Own("2DLine", "ZAXComQOVLine");
  Own("2DLineHV", "ZAXComQOVLineHV");
  Own("2DBisectLine", "ZAXCom2DBisectingLine");
  Own("2DLineNormalToCurve", "ZAXCom2DLineNormalToCurve");
  Own("2DLine2Tangent", "ZAXCom2DLine2Tangent");
  Own("2DAxisLine", "ZAXComQOVCenterLine");
  Own("2DCircleRadius", "ZAXComQOVCircleCtrRds");
  Own("2DArcRadius", "ZAXComQOVArcCtrRds");
  Own("2DCircle3Points", "ZAXComQOVCircle3Pts");
  Own("2DArc3Points", "ZAXComQOVArc3Pts");
  Own("2DArc3Points132", "ZAXComQOVArc3Pts132");
  Own("2DCircleCoord", "ZAXComQOVCircleXYRds");
  Own("2DCircle3Tangent", "ZAXCom2DCircle3Tangent");
  Own("2DEllipseRadius", "ZAXComQOVEllipseCtrRds");
  Own("2DArc1Tgt", "ZAXComQOVArc1Tgt");
}

void AddModeAndBooleanCommands() {
  // With the flag off, none of these three ids exists. 2DSwapChiralityCst passes 1; the two that
  // change the mode share argument 0 and differ in their id.
  if (ZAXSkuFLAGS::QOV_SWAP_LOCATION_CST_CTXMENU) {
    Own("2DSwapChiralityCst", "ZAXComChgCstMode", 1);
    Own("2DChgCstModeToDriven", "ZAXComChgCstMode");
    Own("2DChgCstModeToDriving", "ZAXComChgCstMode");
  }
  // One command class does the three operations and the argument selects which: 0 adds, 1 removes,
  // 2 intersects.
  if (ZAXSkuFLAGS::QOV_BOOLEAN_OPER) {
    Own("2DBooleanAdd", "ZAXCom2DBooleanOper");
    Own("2DBooleanRemove", "ZAXCom2DBooleanOper", 1);
    Own("2DBooleanIntersect", "ZAXCom2DBooleanOper", 2);
  }
}

void AddUseEdges() {
  Own("2DUse3DBySilhouette", "ZAXComQOVUseEdgeSilh");
  // The same class as the line above, told apart by argument 1 against the default 0.
  Own("2DOldUse3DBySilhouette", "ZAXComQOVUseEdgeSilh", 1);
  // Exactly one pair is registered. Both layouts read this flag again when they choose which ids
  // to place, so the tests have to stay alike.
  if (ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR) {
    Own("2DUse3DByProject", "ZAXComQOVUseEdgeProj");
    Own("2DUse3DByIntersect", "ZAXComQOVUseEdge");
  } else {
    Own("2DUseEdgeIntersection", "ZAXComQOVUseEdgeIntersection");
    Own("2DUseEdgeProjection", "ZAXComQOVUseEdgeProjection");
  }
  Own("2DSelectionEdges", "ZAXComQOVSelectionEdges");
  // The edge selection command again, started with 1 for the axis.
  if (ZAXSkuFLAGS::QOV_SKT_SEL_AXIS_MB3) Own("2DSelectionAxis", "ZAXComQOVSelectionEdges", 1);
  // Both layouts guard their button with OnlyIf on this same flag.
  if (ZAXSkuFLAGS::QOV_SILHOUETTE_HLR) Own("2DSilhouetteHLR", "ZAXComQOVUseEdgeSilhouette");
  Own("2DIsolate", "ZAXComQOVIsolate");
  Own("2DActivate", "ZAXComQOVActivate");
}

// One editor for each kind of element; the profile offset has one only when its flag is on.
void AddEditors() {
  Own("2DEditPoint", "ZAXComEdit2DPoint");
  Own("2DEditLine", "ZAXComEdit2DLine");
  Own("2DEditCircle", "ZAXComEdit2DCircle");
  Own("2DEditEllipse", "ZAXComEdit2DEllipse");
  if (ZAXSkuFLAGS::QOV_PROFILE_OFFSET) Own("2DEditProfileOffset", "ZAXComEdit2DProfileOffset");
}

// All are registered whichever layout is chosen, so a layout is free to leave some out, as the
// usual one does with 2DHexagon.
void AddProfiles() {
  Own("2DContour", "ZAXComQOVContour");
  Own("2DRectangle", "ZAXComQOVRect");
  Own("2DOrientedRectangle", "ZAXComQOVRectOrient");
  Own("2DParallelogram", "ZAXComQOVParallelogram");
  Own("2DTrouOblong", "ZAXCom2DTrouOblong");
  Own("2DKeyHole", "ZAXCom2DKeyHole");
  Own("2DTrouOblongArc", "ZAXCom2DTrouOblongArc");
  Own("2DHexagon", "ZAXCom2DHexagon");
  Own("2DSpline", "ZAXComQOVSpline");
  Own("2DConnect", "ZAXComQOVConnect");
  Own("2DCenteredRectangle", "ZAXComQOVCenteredRect");
  Own("2DCenteredParallelogram", "ZAXComQOVCenteredParallelogram");
  Own("2DPolygon", "ZAXComQOVPolygon");
}

void AddConstraints() {
  Foreign("2DConstraint", "ZAXConstraintModelerUI", "ZAXCom2DConstraint");
  // Does not go through Foreign because it needs another header class, one that also takes an
  // argument and the meta object of a type. Here the argument is empty and the type is
  // ZAXBaseUnknown; ParentChildren, made the same way, names a particular interface for both.
  Add<ZAXQOVHeaderWithCSO>("2DConstraintPanel", "ZAXConstraintModelerUI", "ZAXCom2DConstraintPanel",
                           ZAXCommandArgument(), ZAXBaseUnknown::MetaObject());
  Own("2DAutoCst", "ZAXComAutoConstraint");
  Own("2DAnimateCst", "ZAXComDimAnimate");
  Own("2DFix", "ZAXComQOVFix");
  Own("2DHorizontal", "ZAXComQOVHorizontal");
  Own("2DVertical", "ZAXComQOVVertical");
  Own("2DUnfix", "ZAXComQOVUnfix");
  Foreign("2DContactConstraint", "ZAXConstraintModelerUI", "ZAXCom2DContactConstraint");
  Foreign("ConstraintFilter", "ZAXDimVisuEngine", "ZAXCstFilterWindow");
  Own("2DEqualDimension", "ZAXComQOVEqualDimension");
  Own("2DToggleCurvCst", "ZAXComToggleCurvCst");
  // Both directions start the same command class with the same default argument.
  Own("2DSwitchCstRadiusToDiameter", "ZAXCom2DSwitchCstRadiusDiameter");
  Own("2DSwitchCstDiameterToRadius", "ZAXCom2DSwitchCstRadiusDiameter");
}

// The flags here decide whether an id exists at all, not whether its header is available.
void AddElementTools() {
  if (ZAXSkuFLAGS::QOV_ADD_CTRL_PT) Own("2DAddControlPoint", "ZAYLqfKjf5TSkwVmydn");
  if (ZAXSkuFLAGS::QOV_CST_POINT_MANIPULATION) {
    Own("2DAddControlPointTangencyCurv", "ZAXCom2DCstPointTangencyCurv");
    Own("2DEditControlPointTangencyCurv", "ZAXEdit2DCstPointTangencyCurv");
  }
  // Argument 0 stands for construction elements and 1 for geometrical ones, with one command class
  // behind both.
  Own("2DEditConstructionElement", "ZAXComConstructionElement");
  Own("2DEditGeometricalElement", "ZAXComConstructionElement", 1);
  Own("2DIsolateSharedPoints", "ZAXCom2DIsolateSharedPoints");
  Own("2DAutoSearch", "ZAXCom2DAutoSearch2");
  // The same search command as 2DAutoSearch, started with 1.
  Own("2DAutoSearchTP", "ZAXCom2DAutoSearch2", 1);
  Own("2DConcatenate", "ZAXComQOVConcatenate");
  Own("2DConstraintMultiEdition", "ZAXComQOVCstMultiEdition");
  Own("2DCurvatureAnalysis", "ZAXCom2DCurvatureAnalysis");
  Own("2DOutput", "ZAXComQOVOutput");
  Own("2DOutputAxis", "ZAXComQOVOutputAxis");
  Own("2DOutputPlane", "ZAXComQOVOutputPlane");
  Own("2DFixTogether", "ZAXComQOVFixTogether");
  Own("SelGeoms2DFixTogether", "ZAXComSelectGeomsInside2DFixTogether");
}

// Called only when WRQ_SECTION_PROJECT is on. Several headers are made unavailable at once, so
// they exist by name but cannot be used until something makes them available.
void AddSections() {
  Foreign("ZAXRnfInsertSectionHdr", "ZAXGuiSectioning", "ZAXHVNUIInsertSection").BecomeUnavailable();
  // A second flag within the first: these two headers need both WRQ_SECTION_PROJECT and
  // WRQ_SECTION_PROJECT2.
  if (ZAXUILevelManager::WRQ_SECTION_PROJECT2) {
    Foreign("ZAXRnfInsert2DViewSectionHdr", "ZAXGuiSectioning", "ZAXGuiInsert2DViewSection").BecomeUnavailable();
    Foreign("ZAXRnfSTHTemporaryLLNPHdr", "ZAXGuiSectioning", "ZAXHVNUITemporaryLLNP");
  }
  Foreign("ZAXRnfSelectiveLoadingFromSketcherHdr", "ZAXGuiSectioning", "ZAXHVNUISelectiveLoadingFromSketcher");
  // A placeholder, never available.
  Own("2DSectionComponentsFilter", "ZAXComQOVFixTogether").BecomeUnavailable();
  Foreign("ZAXRnfSTHTemporaryHideHdr", "ZAXGuiSectioning", "ZAXHVNUITemporaryHide");
  Foreign("ZAXRnfSTHRestoreHdr", "ZAXGuiSectioning", "ZAXHVNUITHRestore");
  Foreign("ZAXRnfDefineInWorkSectionHdr", "ZAXGuiSectioning", "ZAXHVNUIDefineInWorkSection").BecomeUnavailable();
  Foreign("ZAXRnfSectionSearchHdr", "ZAXGuiSectioning", "ZAXGuiSectionSearchDialog");
  Foreign("ZAXRnfUpdateSectionContHdr", "ZAXGuiSectioning", "ZAXGuiSectionContainerUpdate").BecomeUnavailable();
}

void AddOutputProfiles() {
  Own("2DOutputProfile", "ZAXComQOVOutputProfile");
  Own("2DMultiOutputProfile", "ZAXComQOVMultiOutputProfile");
  Own("2DEditOutputProfile", "ZAXComEdit2DOutputProfile");
  // A placeholder, never available.
  ZAXCommandHeader& openInNewWindow = Own("OpenInNewWnd", "ZAXCom2DKeyHole");
  // Hidden as well as unavailable, while the placeholder among the sections is only unavailable.
  openInNewWindow.SetVisibility(false);
  openInNewWindow.BecomeUnavailable();
}

void AddDimensionTools() {
  // The first element is spelt out as std::pair because the element type of the list is deduced
  // from it; the braced ones after it are then converted. With braces alone in the first place,
  // the loop would not compile.
  for (const auto& [id, display] : {std::pair{"ChangeCstWithLeader", "Leader"},
                                    {"ChangeCstNoLeader", "NoLeader"},
                                    {"Value_Display", "Value"},
                                    {"Name_Display", "Name"},
                                    {"Value_Name_Display", "ValueName"},
                                    {"Value_Name_Formula_Display", "Formula"},
                                    {"AddCstPermanentDisplay", "AddDisplay"},
                                    {"RemoveCstPermanentDisplay", "RemoveDisplay"}}) {
    // One command class serves the whole list and the text says what to change: ChangeCstNoLeader,
    // for instance, starts it with "NoLeader". The headers are hidden from the start.
    Foreign(id, "ZAXDimDisplay", "ZAXComChangeDisplayCst", display).SetVisibility(false);
  }
  // Lock and unlock are one command, told apart by the text, whose spelling therefore matters.
  Foreign("LockCstParam", "ZAXLiteralsEditor", "ZAXLieParamLockCmd", "Lock").SetVisibility(false);
  Foreign("UnLockCstParam", "ZAXLiteralsEditor", "ZAXLieParamLockCmd", "UnLock").SetVisibility(false);
  Foreign("EditEquivalentDimensions", "ZAXLiteralsEditor", "ZAXEquivalentDimensionsCmd", "EquivalentDimensions")
      .SetVisibility(false);
  // Comes from our own library and, unlike the three before it, is not hidden.
  Own("AddEquivalentDimensions", "ZAXComQOVAddEquivalentDim", "EquivalentDimensions");
}

void AddOperations() {
  Own("2DCorner", "ZAXComQOVCorner");
  Own("2DChamfer", "ZAXComQOVChamfer");
  Own("2DRelimitation", "ZAXComQOVRelimit");
  Own("2DQuickTrim", "ZAXComQOVQuickTrim");
  Own("2DClose", "ZAXComQOVClose");
  Own("2DComplement", "ZAXComQOVComplementary");
  Own("2DBreak", "ZAXComQOVBreak");
  Own("2DSymmetry", "ZAXComQOVSymmetry");
  // The symmetry command with argument 1; 2DSymmetry starts it with the default 0.
  Own("2DPureSymmetry", "ZAXComQOVSymmetry", 1);
  Own("2DOffsetContour", "ZAXCom2DOffsetContour");
  Own("2DProfileTangency", "ZAXComQOVProfileTangency");
}

void AddGeneralTools() {
  // The alternative layout places this header without a test of its own and relies on being chosen
  // only under the same flag. Leaving the sketcher is not something to repeat, hence the
  // repeatability set to false.
  if (ZAXSkvFLAGS::KSV_PLQ_IN) Own("ExitSketcher", "ZAXComQOVExit").SetRepeatability(false);
  Foreign("EditFormula", "ZAXLiteralsEditor", "ZAXJvrFormulaEditorCmd");
  Foreign("RenameParm", "ZAXLiteralsEditor", "ZAXVqeRenameCmd");
  Foreign("NormalViewHeader", "VELKOApplicationFrame", "ZAXNormalViewCmd");
  Foreign("MeasureBetween", "ZAXBvtMeasure", "ZAXSiLaMeasureBetwCmd");
  Foreign("MeasureItem", "ZAXBvtMeasure", "ZAXSiLaMeasureEdgeCmd");
  // From here on the headers are not QOVCommandHeader: they are check headers that name no command
  // class.
  Add<ZAXSwitchHeaderClipping>("SwitchClipping");
  // Two headers of one class; the option each is given decides which setting it stands for.
  Add<ZAXMmuCheckHeader>("ZAXTolvanicDatumMode", ZAXMmuOption::DatumMode);
  Add<ZAXMmuCheckHeader>("ZAXOnlyCurrentBodyMode", ZAXMmuOption::OnlyCurrentBody);
  Add<ZAXSwitchHeaderInSelect>("SwitchEltType");
}

// The three transformations appear in both layouts through their Transformations group.
void AddTransformationsAndConics() {
  Own("2DTranslate", "ZAXComQOVTranslate");
  Own("2DRotate", "ZAXComQOVRotate");
  Own("2DScale", "ZAXComQOVScale");
  Own("2DParabolaFocus", "ZAXComQOVParabolaFocus");
  Own("2DHyperbolaFocus", "ZAXComQOVHyperbolaFocus");
  Own("2DConic", "ZAXComQOVConic");
  Own("2DConicCurve", "ZAXComQOVConicCurve");
}

void AddFeatureTools() {
  Own("2DAnalyse", "ZAXCom2DAnalysis");
  Own("2DLightAnalyse", "ZAXCom2DLightAnalyse");
  // The same dialog class for both states, with the text choosing between active and inactive.
  Foreign("PrtActive", "ZAXMechanicalModelerUI", "ZAXPrtActiveDlg", "Active");
  Foreign("PrtInactive", "ZAXMechanicalModelerUI", "ZAXPrtActiveDlg", "Inactive");
  // The interface is given twice, by name as the command argument and as a meta object for the
  // header; keep the two the same.
  Add<ZAXQOVHeaderWithCSO>("ParentChildren", "ZAXMmuCommands", "ZAXParentChildGraph",
                           ZAXISketchParentChildren::ClassName(), ZAXISketchParentChildren::MetaObject());
  Own("2DExplode", "ZAXComQOVExplodePolyline");
  // The argument names the interface of what can be replaced.
  Foreign("Replace", "ZAXMechanicalCommands", "ZAXMcoReplaceCommand", "ZAXI2DGeometryReplaceInverse");
  Own("UpdateHeader", "ZAXComQOVReplace").SetVisibility(false);
}

void AddSettings(ZAXSketcherSettings& settings) {
  using S = ZAXSketcherSettings;
  using ForPart = ZAXSketcherSettingsForPart;
  // Empty when the settings do not offer the interface for the part. Then no option is locked and
  // the 3D grid option is not added.
  const auto forPart = Query<ForPart>(&settings);
  // Ties a check header to one option through pointers to its getter, its setter and the
  // notification for its changes. An option without a lock function leaves the last parameter null
  // and is never locked here.
  const auto add = [&](const char* id, S::Getter getter, S::Setter setter, S::Notification notification,
                       char (ForPart::*lock)() const = nullptr) -> ZAXCommandHeader& {
    auto& header = Add<ZAXSketcherCheckHeaderSettings>(id, getter, setter, notification);
    header.SetRepeatability(false);
    // The order of the tests matters, since forPart and lock must both be known non-null before
    // the call. The letter is put in upper case first, so either case of kUnlocked leaves the
    // option free, and any other letter makes the header unavailable.
    if (forPart && lock && std::toupper(std::invoke(lock, *forPart)) != ForPart::kUnlocked) header.BecomeUnavailable();
    return header;
  };

  add("SnapGrid", &S::GetSnapGrid, &S::SetSnapGrid, &S::SnapModification, &ForPart::LockSnapGrid);
  add("ValidateConstraint", &S::GetCreateCstDim, &S::SetCreateCstDim, &S::CpltModification, &ForPart::LockCreateCstDim);
  add("CreateCstCplt", &S::GetCreateCstCplt, &S::SetCreateCstCplt, &S::CpltModification, &ForPart::LockCreateCstCplt);
  // Kept by reference because this option depends on a second one, not just on its lock.
  auto& automatic = add("CreateAutoDimCst", &S::GetAutoCreateDimCst, &S::SetAutoCreateDimCst, &S::CpltModification,
                        &ForPart::LockAutoCreateDimCst);
  // Sets the starting state; OnSettingsGeomUIModification applies the same rule when the settings
  // change later.
  if (!settings.GetCreateCstDim()) automatic.BecomeUnavailable();
  add("VisuGrid", &S::GetDisplayGrid, &S::SetDisplayGrid, &S::GridModification, &ForPart::LockDisplayGrid);
  // Takes part in no locking: the interface for the part only decides whether the option exists.
  if (forPart) add("Skt3DGridParam", &S::GetParam3DGrid, &S::SetParam3DGrid, &S::Param3DGridModification);
  add("VisuDiag", &S::GetDiagElts, &S::SetDiagElts, &S::GeomUIModification, &ForPart::LockDiagElts);
}

// Added only along with the settings, after AddSettings.
void AddDisplayOptions() {
  Add<ZAXSketcherCheckHeaderDimCstFilter>("VisuDimCst").SetRepeatability(false);
  Add<ZAXSketcherCheckHeaderGeomCstFilter>("VisuGeomCst").SetRepeatability(false);
  Add<ZAXSwitchHeaderLockRotate>("LockRotation");
  auto& background = Add<ZAXSketcher3DBackgroundRadioHeader>("Visu3D");
  // Each mode becomes a command header of its own, with the mode as a number for its argument, and
  // then an item of the radio header. The items set the mode; the radio header shows which one
  // holds.
  for (const auto& [id, mode] : {std::pair{"UsualVisu", ZAX3DBackground::Usual},
                                 {"LowLightNoPick", ZAX3DBackground::LowLight},
                                 {"No3DBackground", ZAX3DBackground::None}}) {
    Own(id, "ZAXComQOV3DBackground", static_cast<int>(mode));
    // The radio header gets only the id, so the command header of that name is created first.
    background.AddItem(id);
  }
}

void AddSketchTools() {
  // Unavailable from the start, though the alternative layout gives it a button.
  Foreign("UpdateSketchHeader", "ZAXMechanicalModelerUI", "ZAXPrtUpdateCom").BecomeUnavailable();
  Add<ZAXCommandHeaderWithSDOForAgent>("QOVDlgZoneHeader").SetVisibility(false);
  Foreign("2DInstantiateFixTogether", "ZAXDraftingSktBaseCommands", "ZAXSktCompInstantiationCmd", 1);
}

void AddSelectionFilters() {
  // The mode headers and the type headers have to name the same group, so the text is kept in one
  // place.
  constexpr const char* kGroup = "ZAXSktSelectionTypeHeader";
  // Gives a type header two lists, one for each selection mode: interfaces of features and classes
  // of geometry. The reference is returned so that a caller can go on to adjust the header, as for
  // USTHGeometry.
  const auto addTypes = [](const char* id, std::vector<ZAXString> features, std::vector<ZAXString> geometry) -> auto& {
    auto& header = Add<ZAXAfrSelectionTypeHeader>(id, ZAXString(kGroup));
    header.SetTypeList(std::move(features), ZAXSelectionMode::Feature);
    header.SetTypeList(std::move(geometry), ZAXSelectionMode::Geometry);
    return header;
  };

  Add<ZAXAfrSelectionModeHeader>("USMHFeature", kGroup, ZAXSelectionMode::Feature);
  // Only the geometry mode turns on the mode cursor.
  Add<ZAXAfrSelectionModeHeader>("USMHGeometry", kGroup, ZAXSelectionMode::Geometry).SetModeCursor(true);
  addTypes("USTHPoint", {"ZAXIMfPoint", "ZAXI2DPoint", "ZAXIMfZeroDimResult"}, {"ZAXPoint"});
  addTypes("USTHCurve", {"ZAXIMfLine", "ZAXIMfMonoDimResult", "ZAXI2DCurve"},
           {"ZAXLine", "ZAXCurve", "ZAXEdge", "ZAXWire", "ZAXIREdgeAccess", "ZAXIREdge", "ZAXIBorderREdge",
            "ZAXIWireREdge"});
  addTypes("USTHSurface", {"ZAXIMfBiDimResult", "ZAXIMfPlane", "ZAXIPrtMonoDimPlanarResult"},
           {"ZAXPlane", "ZAXSurface", "ZAXFace", "ZAXShell", "ZAXIRSur"});
  addTypes("USTHVolume", {"ZAXIMfTriDimResult", "ZAXIShape"}, {"ZAXVolume", "ZAXLump"});
  // An empty feature list: this filter names types for the geometry mode alone, and it is hidden.
  addTypes("USTHGeometry", {}, {"ZAXGeometry"}).SetVisibility(false);
  // These three are plain option headers and belong to no group.
  Add<ZAXMmuCheckHeader>("USTHBranch", ZAXMmuOption::IntersectionEdges);
  Add<ZAXMmuCheckHeader>("USTHC1Branch", ZAXMmuOption::C1IntersectionEdges);
  Add<ZAXMmuCheckHeader>("ZAXMmuGridFilterHdr", ZAXMmuOption::WorkingSupportFilter);
}

void AddWorkingSupports() {
  // One command class sets and clears the current support, depending on the text.
  Foreign("ZAXTolvanicSetCurrentWS", "ZAXGuiOnSupport", "ZAXGuiWorkingSupportSetCurrent", "Current");
  Foreign("ZAXTolvanicSetNotCurrentWS", "ZAXGuiOnSupport", "ZAXGuiWorkingSupportSetCurrent", "NotCurrent");
}

}  // namespace

// Passes on whatever GetSketcherSettings returns, including null, which CreateHeaders accepts.
void TQ5WKS::CreateCommands() { CreateHeaders(ZAXSketcherSettings::GetSketcherSettings()); }

// Registers the headers group by group. Commands that need no settings are added in any case; the
// flags tested here and in the groups decide which ids exist, and the layouts must not count on
// more than that.
void TQ5WKS::CreateHeaders(ZAXSketcherSettings* settings) {
  AddPointsLinesAndCircles();
  AddModeAndBooleanCommands();
  AddUseEdges();
  AddEditors();
  AddProfiles();
  AddConstraints();
  AddElementTools();
  if (ZAXUILevelManager::WRQ_SECTION_PROJECT) AddSections();
  AddOutputProfiles();
  AddDimensionTools();
  AddOperations();
  AddGeneralTools();
  AddTransformationsAndConics();
  AddFeatureTools();

  // Without settings there are no option headers, no subscription and no display headers.
  if (settings) {
    AddSettings(*settings);
    // It follows the header list, which outlives this object.
    static ZAXSubscription subscription;
    // The handler is a static function and looks its header up by name, so it holds on to no
    // TQ5WKS. A second call assigns a new subscription over the old one instead of adding another.
    subscription = settings->GeomUIModification().Subscribe(OnSettingsGeomUIModification);
    AddDisplayOptions();
  }
  // The service can be missing; then its commands are simply not added.
  if (const auto services = ZAXCreateZAXISurfacic2DModeServices()) services->CreateCommands();

  AddSketchTools();
  AddSelectionFilters();
  AddWorkingSupports();
}
