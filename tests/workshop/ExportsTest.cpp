// What hosts and other modules find in the library by name. A name that changes here breaks them.
#include <gmock/gmock.h>

#include "ZAX2DTransfoComVisuAdapter.h"
#include "ZAXCom2DLineNormalToCrvAdapter.h"
#include "ZAXComEdit2DOffset.h"
#include "ZAXComEdit2DProfileOffset.h"
#include "ZAXComGenericEditPanel.h"
#include "ZAXComQOVGenericCircle3Pts.h"
#include "ZAXComQOVGenericCircleCtrRds.h"
#include "ZAXComQOVGenericLine.h"
#include "ZAXComQOVSelectionEdges.h"
#include "ZAXComQOVSymmetryAdapter.h"
#include "ZAXQOVCommandHeader.h"
#include "ZAXSketcherCheckHeaders.h"
#include "ZAXSkuBodyServices.h"
#include "ZAXSkuBooleanServices.h"
#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCmdServices.h"
#include "ZAXSkuCom2DServices.h"
#include "ZAXSkuKnowledgeServices.h"
#include "ZAXSkuPanelTransfoValue.h"
#include "ZAXSkuPreferenceServices.h"
#include "ZAXSkuSelectionServices.h"
#include "ZAXSwitchHeaderLockRotate.h"
#include "standalone/frame/Library.h"

namespace {

// Taking sizeof of a class that is merely declared does not compile, so the fold over && cannot
// quietly yield false: a class without its definition stops the build at this point. For defined
// classes the size is above 0 and the result is true.
template <class... Classes>
constexpr bool kAreDefined = (... && (sizeof(Classes) > 0));

// Checked while compiling, with no object created and no function called. It proves that the
// included headers define these classes in full, which is what a host needs to derive from them or
// to hold them by value.
static_assert(
    kAreDefined<ZAXComQOVGenericGeomCreation, ZAXComQOVGenericLine, ZAXComQOVGenericCircle3Pts,
                ZAXComQOVGenericCircleCtrRds, ZAXSkuCom2DServices, ZAXSkuCmdServices, ZAXSkuCSOServices,
                ZAXSkuPreferenceServices, ZAXSkuKnowledgeServices, ZAXCom2DLineNormalToCrvAdapter,
                ZAXComQOVSymmetryAdapter, ZAX2DTransfoComVisuAdapter, ZAXSkuBooleanServices, ZAXSkuPanelTransfoValue,
                ZAXSkuPanelAngle, ZAXSkuPanelLength, ZAXSkuPanelScale, ZAXComGenericEditPanel, ZAXComEdit2DOffset,
                ZAXComEdit2DProfileOffset, ZAXComQOVSelectionEdges, ZAXSkuBodyServices, ZAXSkuSelectionServices,
                QOVCommandHeader, ZAXSketcherCheckHeaderSettings, ZAXSketcherCheckHeaderCstFilterSettings,
                ZAXSketcherCheckHeaderEvaluation, ZAXSwitchHeaderLockRotate>);

// clang-format off
const std::vector<std::string> kCommands{
  "ZAXCom2DAlignPoints", "ZAXCom2DAnalyse", "ZAXCom2DAnalysis", "ZAXCom2DAutoSearch", "ZAXCom2DAutoSearch2",
  "ZAXCom2DBisectingLine", "ZAXCom2DBooleanOper", "ZAXCom2DCircle3Tangent", "ZAXCom2DCstPointTangencyCurv",
  "ZAXCom2DCurvatureAnalysis", "ZAXCom2DHexagon", "ZAXCom2DIsolateSharedPoints", "ZAXCom2DKeyHole",
  "ZAXCom2DLightAnalyse", "ZAXCom2DLine2Tangent", "ZAXCom2DLineNormalToCurve", "ZAXCom2DOffsetContour",
  "ZAXCom2DPointIntersect", "ZAXCom2DPointProject", "ZAXCom2DSwitchCstRadiusDiameter", "ZAXCom2DTrouOblong",
  "ZAXCom2DTrouOblongArc", "ZAXComAdd2DCstPoint", "ZAXComAutoConstraint", "ZAXComChgCstMode",
  "ZAXComConstructionElement", "ZAXComQOV3DBackground", "ZAXComQOVActivate", "ZAXComQOVAddEquivalentDim",
  "ZAXComQOVAddSymmetryCst", "ZAXComQOVArc1Tgt", "ZAXComQOVArc3Pts", "ZAXComQOVArc3Pts132", "ZAXComQOVArcCtrRds",
  "ZAXComQOVBreak", "ZAXComQOVCenterLine", "ZAXComQOVCenteredParallelogram", "ZAXComQOVCenteredRect",
  "ZAXComQOVChamfer", "ZAXComQOVCircle3Pts", "ZAXComQOVCircleCtrRds", "ZAXComQOVCircleXYRds", "ZAXComQOVClose",
  "ZAXComQOVComplementary", "ZAXComQOVConcatenate", "ZAXComQOVConic", "ZAXComQOVConicCurve", "ZAXComQOVConnect",
  "ZAXComQOVContour", "ZAXComQOVCorner", "ZAXComQOVCstMultiEdition", "ZAXComQOVEdit", "ZAXComQOVEllipseCtrRds",
  "ZAXComQOVEqualDimension", "ZAXComQOVEvaluation", "ZAXComQOVExit", "ZAXComQOVExitUnstack",
  "ZAXComQOVExplodeDatumSketch", "ZAXComQOVExplodePolyline", "ZAXComQOVFix", "ZAXComQOVFixTogether",
  "ZAXComQOVHorizontal", "ZAXComQOVHyperbolaFocus", "ZAXComQOVIsolate", "ZAXComQOVLine", "ZAXComQOVLineHV",
  "ZAXComQOVMultiOutputProfile", "ZAXComQOVOutput", "ZAXComQOVOutputAxis", "ZAXComQOVOutputPlane",
  "ZAXComQOVOutputProfile", "ZAXComQOVParabolaFocus", "ZAXComQOVParallelogram", "ZAXComQOVPoint", "ZAXComQOVPointXY",
  "ZAXComQOVPointsSpaces", "ZAXComQOVPolygon", "ZAXComQOVProfileTangency", "ZAXComQOVQuickTrim", "ZAXComQOVRect",
  "ZAXComQOVRectOrient", "ZAXComQOVRelimit", "ZAXComQOVReplace", "ZAXComQOVRotate", "ZAXComQOVScale",
  "ZAXComQOVSelectionEdges", "ZAXComQOVSpline", "ZAXComQOVSymmetry", "ZAXComQOVTranslate", "ZAXComQOVUnfix",
  "ZAXComQOVUseEdge", "ZAXComQOVUseEdgeIntersection", "ZAXComQOVUseEdgeProj", "ZAXComQOVUseEdgeProjection",
  "ZAXComQOVUseEdgeSilh", "ZAXComQOVUseEdgeSilhouette", "ZAXComQOVVertical", "ZAXComDimAnimate", "ZAXComEdit2DCircle",
  "ZAXComEdit2DEllipse", "ZAXComEdit2DLine", "ZAXComEdit2DOutputProfile", "ZAXComEdit2DPoint",
  "ZAXComEdit2DProfileOffset", "ZAXComSelectGeomsInside2DFixTogether", "ZAXComToggleCurvCst",
  "ZAXEdit2DCstPointTangencyCurv", "ZAXSkuDomainOrientCmd", "ZAXSkuSketchOrientCmd"};

// Each interface, with the classes that answer it.
const std::map<std::string, std::vector<std::string>> kTies{
  {"ZAXIContextualSubMenu", {
    "ZAX2DFixTogetherExtIContextualSubMenu", "ZAX2DOutputExtIContextualSubMenu",
    "ZAXOutputManagerExtIContextualSubMenu", "ZAXPrtSketchContextualSubMenu", "ZAXSketchSupportExtIContextualSubMenu",
    "ZAXSketcherExtIContextualSubMenu"}},
  {"ZAXIEdit", {
    "ZAXEdit2DCircle", "ZAXEdit2DConicCurve", "ZAXEdit2DConnect", "ZAXEdit2DCstPoint", "ZAXEdit2DEllipse",
    "ZAXEdit2DFixTogether", "ZAXEdit2DHyperbola", "ZAXEdit2DLine", "ZAXEdit2DMark", "ZAXEdit2DOffset",
    "ZAXEdit2DOperator", "ZAXEdit2DOutput", "ZAXEdit2DOutputAxis", "ZAXEdit2DOutputPlane", "ZAXEdit2DOutputProfile",
    "ZAXEdit2DParabola", "ZAXEdit2DPoint", "ZAXEdit2DProfileOffset", "ZAXEdit2DSpline"}},
  {"ZAXIIndicatorDescription", {"ZAX2DOutputExtIIndicatorDescription"}},
  {"ZAXI3DGeoVisu", {"ZAXAgtForAutoSearchVisu2D", "ZAXETransfoCom3DGeoVisu"}},
  {"ZAXIRepeatableCommand", {"ZAXCom2DAutoSearch", "ZAXCom2DAutoSearch2"}},
  {"ZAXI2DTransfoComVisu", {"ZAXE2DTransfoComVisu"}},
  {"ZAXIModelEvents", {"ZAXETransfoComModelEvent"}},
  {"ZAXIGripPointGeometry", {"ZAXSktAssistantOffsetContour"}},
  {"ZAXISketchingElement", {"ZAXSktAssistantOffsetContour", "ZAXSktPointForCurve"}},
  {"ZAXISktSmartGeometry", {"ZAXSktAssistantOffsetContour"}},
  {"ZAXISktCstStaticQuery", {"ZAXSktAssistantOffsetContour"}},
  {"ZAXISktComplexParamGeometry", {"ZAXSktAssistantOffsetContour"}},
  {"ZAXISktModelAccess", {"ZAXSktAssistantOffsetContourExtIModelAccess"}},
  {"ZAXISktStdAssistantVisu", {"ZAXSktAssistantOffsetContourVisu2D", "ZAXSktLineForDefTan", "ZAXSktPointForDefTgInt"}},
  {"ZAXIAfrDialogForAgent", {"ZAXSktOffsetExtIFrmVisu"}},
  {"ZAXISktFrmTlbDecoder", {"ZAXSktOffsetExtIFrmVisu"}},
  {"ZAXISktParameter", {"ZAXSktOffsetParam"}},
  {"ZAXISktNLSAndRscSupport", {"ZAXSktOffsetParam"}},
  {"ZAXISwitchAgtForContour", {"ZAXSwitchAgentForContour"}},
  {"ZAXISkuWorkshopFactory", {"TQ5WKSFactory"}},
  {"ZAXIWorkshop", {"TQ5WKS"}},
};
// clang-format on

class Exports : public testing::Test {
 protected:
  // Presence is all that is asked, so the same lookup serves functions and data. The pointer is
  // compared with null and not used otherwise.
  bool Has(const std::string& symbol) const { return library.Find<void*>(symbol) != nullptr; }

  // Opened by name, as a host would do it, instead of relying on symbols linked into the test.
  // Googletest builds a new fixture for each test, so each one opens the library for itself.
  const Library library{"ZAXSkuCommands"};
};

TEST_F(Exports, EveryCommandHasItsCreationFunction) {
  // The loop can only check names that are in the list. Comparing the size as well makes a name
  // that was dropped or added by accident show up, so the number changes together with the list.
  EXPECT_EQ(kCommands.size(), 109u);
  for (const auto& command : kCommands) {
    // The exported name is the class name behind a fixed prefix: ZAXComQOVLine is looked up as
    // fctCreateZAXComQOVLine. The lookup is typed as a creation function so that the result can be
    // compared with the dictionary's.
    const auto exported = library.Find<ZAXFillDictionary::CreationFunction>("fctCreate" + command);
    // Needed beside the comparison below: if the library and the dictionary both lacked the
    // command, two null pointers would be equal and that check alone would pass.
    EXPECT_TRUE(exported) << command;
    // The dictionary has to hand out the very function the library exports, not another one that
    // creates the same class.
    EXPECT_EQ(ZAXFillDictionary::FindCreationFunction(command), exported) << command;
  }
}

TEST_F(Exports, EveryTieHasItsFactory) {
  // Counted in the inner loop, since kTies.size() would give the number of interfaces and not of
  // ties.
  int ties = 0;
  for (const auto& [interface, classes] : kTies) {
    for (const auto& name : classes) {
      // Interface and class follow the prefix without a separator, so ZAXIWorkshop answered by
      // TQ5WKS is CreateTIEZAXIWorkshopTQ5WKS. An interface with several classes has one factory
      // for each of them.
      EXPECT_TRUE(Has("CreateTIE" + interface + name)) << interface << " of " << name;
      ++ties;
    }
  }
  // The submenu interface brings 6 ties, ZAXIEdit 19 and the remaining interfaces 24 together. A
  // class added to the table raises this sum, even when its interface is already listed.
  EXPECT_EQ(ties, 49);
  // This factory has a different prefix, CreateBOA, so it cannot stand in the table and is not
  // part of the 49.
  EXPECT_TRUE(Has("CreateBOAZAXISkuContourDecoderAgentZAXSwitchAgentForContour"));
}

TEST_F(Exports, FunctionsAndIdentifiersHavePlainNames) {
  // These are looked up under their bare names, which a C++ function has only when it is exported
  // with C linkage. They are not called here, so a changed parameter list would pass unnoticed.
  for (const char* function : {"PRTSketchContextualSubMenuPreCond", "SketchElementContextualSubMenuPreCond",
                               "QOV_AutoSearchPropagGeom", "QOV_AutoSearchTangentPropagation"}) {
    EXPECT_TRUE(Has(function)) << function;
  }
  const auto marker = library.Find<int (*)()>("ZAXSkuCommandsMarker");
  // The pointer is tested first, so a missing marker fails the test instead of calling through
  // null.
  EXPECT_TRUE(marker && marker() == 1);

  // The elements are copied into std::string so that the prefix can be joined with +, which two
  // character pointers do not allow.
  for (const std::string name : {"ZAXI2DTransfoComVisu", "ZAXITQ5WKSAddin", "ZAXISktTextVisu"}) {
    // The symbol is data and not a function: the lookup yields the address of the identifier's
    // characters, which is then handed to the dictionary as it is.
    const char* const identifier = library.Find<const char*>("IID_" + name);
    // An ASSERT_, because the next line uses the pointer. The first missing identifier therefore
    // ends the test, and the names after it are not tried.
    ASSERT_TRUE(identifier) << name;
    // Addresses are compared: the identifier and the name must lead to one and the same meta
    // object, not to two that look alike.
    EXPECT_EQ(ZAXFillDictionary::FindInterface(identifier), &fct_FindMetaObject(name));
  }
}

}  // namespace
