#pragma once

#include "ZAXSkuCom2DServices.h"
#include "analysis/Findings.h"
#include "analysis/ZAXPanel2DAnalyse.h"
#include "foundation/ZAXPanel3DViewer.h"
#include "foundation/ZAXSkuDirManip.h"
#include "foundation/ZAXSkuIndications.h"
#include "foundation/ZAXSkuVisuBase.h"
#include "host/command.h"
#include "host/part/ImportAgents.h"
#include "host/sketch/UseEdges.h"

// Lists what is wrong with the active sketch, and repairs it on request. It runs as the agent of another command.
class ZAXCom2DAnalyse : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DAnalyse, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DAnalyse)

  using Page = ZAXPanel2DAnalyse::Page;
  // Any other than the first is a drawing: it has no orientations, and its own setting shows the constraints.
  enum class Context { Sketcher = 0, WithoutProjections = 1, WithoutReroute = 2 };

  // Created by name, it has no owner to start it.
  ZAXCom2DAnalyse() : ZAXCom2DAnalyse(Page::Geometry, Context::Sketcher, ZAXCommandMode::Exclusive) {}
  ZAXCom2DAnalyse(Page page, Context context, ZAXCommandMode mode = ZAXCommandMode::Agent);

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind kind) override;

  // The action with which an analysis ends.
  static void Finish();

 private:
  using GeometryRow = analysis::GeometryRow;
  struct Arrow {
    Owned<ZAXSkuDirManip> manipulator;
    const GeometryRow* row;
  };

  // The graph and the lists: ZAXCom2DAnalyse.cpp
  ZAXDialogAgent_var Listen(ZAXDialogState* state, const ZAXString& suffix, ZAXCommandRef sender,
                            ZAXNotificationFilter filter, ZAXBehavior behavior = Agent::Repeats);
  void OnPress(ZAXDialogState* state, const ZAXString& suffix, ZAXDlgPushButton* button, ZAXDiaAction action);
  void AddSelectionTransitions(ZAXDialogState* select);
  void AddButtonTransitions(ZAXDialogState* select);
  void AddRerouteTransitions(ZAXDialogState* select, ZAXDialogState* newElement);
  void EnableProjectionButtons(bool sensitive);
  void Refresh();
  void FillDiagnosisList(const analysis::Contents& contents);
  std::optional<bool> ReadConstraintDisplay() const;
  void WriteConstraintDisplay(bool shown) const;
  void ShowConstructionGeometry(bool shown);

  // What the buttons do: ZAXCom2DAnalyseActions.cpp
  void SetConstruction();
  void CloseProfiles();
  void DeleteElements();
  void ToggleConstraints();
  void ToggleConstructionGeometry();
  void InvertOrientation();
  bool Invert(const GeometryRow& row);
  void AddToFixTogether();
  void IsolateImported();
  void ToggleActivity();
  bool CheckSingleProjection();
  ZAXIReplace_var GetReplaced() const;
  bool FilterReplacement() const;
  void Reroute();

  // Rows and viewer in step: ZAXCom2DAnalyseSelection.cpp
  // These two are empty unless their page is in front.
  std::vector<const GeometryRow*> GetSelectedGeometryRows() const;
  std::vector<const analysis::ProjectionRow*> GetSelectedProjectionRows() const;
  ZAXListValZAXBaseUnknown_var GetSelectedElements() const;
  ZAXListValZAXBaseUnknown_var GetElements(const GeometryRow& row) const;
  ZAXList<ZAXI2DPoint_var> GetLooseEnds(const GeometryRow& row) const;
  bool IsClosable(const GeometryRow& row) const;
  bool FilterSketchElements();
  void OfferAsPicked(ZAXPathList paths);
  void PreselectStatusElements();
  void ElementPicked();
  std::vector<int> FindRows(const ZAXListValZAXBaseUnknown_var& elements) const;
  void ListSelected();
  void ShowGeometrySelection();
  void ShowProjectionSelection();
  void ShowDiagnosisSelection();
  void MakeArrows();
  void HighlightArrows(bool on);
  bool ShowOrientations();
  void ShowOrientationView(const ZAXString& title, const ZAXRep_var& rep);
  void HideOrientations();
  void HideSelection();
  void TabChanged();
  void ShowPageMarks();
  void HidePageMarks();

  const Page _firstPage;
  const Context _context;
  ZAXISketch_var _sketch;
  Owned<ZAXPanel2DAnalyse> _panel;
  std::vector<Owned<ZAXDialogAgent>> _listeners;
  Owned<ZAXSku2DImportAgent> _elementAgent;
  Owned<ZAXSku2DImportAgent> _newElementAgent;

  // As of the last refresh.
  std::shared_ptr<const ZAXSkmTopologicalAnalysis> _topology;
  std::vector<GeometryRow> _geometryRows;
  std::vector<analysis::ProjectionRow> _projectionRows;
  std::vector<analysis::DiagnosisRow> _diagnosisRows;

  std::optional<bool> _savedConstraintDisplay;  // none when it cannot be switched as a whole
  bool _constraintsHidden = false;
  bool _constructionShown = true;
  ZAXListValZAXBaseUnknown_var _leftOutOfDisplay;

  std::vector<Arrow> _arrows;  // one for each row with an orientation, as of the last refresh
  Owned<ZAXPanel3DViewer> _orientationView;
  // The whole sketch with its orientations as of the last refresh, made by the first selection that shows it, so
  // that the next ones do not draw every curve again.
  ZAXRep_var _sketchOrientations;
  ZAXListPtrZAXGuiTextSymbol _indicators;
  ZAXSkuVisuSketchElts _phantoms;
  std::vector<Owned<ZAXSkuIndicationPoint>> _endPointIndications;
  ZAXModelForRep_var _scaleCheck;
};
