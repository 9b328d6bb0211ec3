#pragma once

#include "host/command.h"
#include "host/frame.h"
#include "host/geometry/CurvatureAnalysis.h"

// Holds an editor's curvature analysis, which outlives the command that edits it. It is no feature, so undo leaves it.
class ZAXCmd2DCurvatureAnalysisNoFeature : public ZAXCommand {
 public:
  using Elements = ZAXList<ZAXI2DWFGeometry_var>;

  // The agents of the command that is editing the inputs.
  struct RunningCommand {
    Handle<ZAXPathElementAgent> selectionAgent;
    ZAXDialogAgent_var endAgent;
  };

  // The editor's companion at the sketch, attached to it; the first call makes it.
  static Handle<ZAXCmd2DCurvatureAnalysisNoFeature> For(ZAXFrmEditor& editor, const ZAXISketch_var& sketch);
  ZAXCmd2DCurvatureAnalysisNoFeature(ZAXFrmEditor& editor, ZAXI2DAnalysisDisplay_var registry);

  // Shows the analysis with its dialog. The end agent is valued when the edition is over.
  void Edit(RunningCommand command);
  // The command has ended by itself: what was not accepted is taken back.
  void ReleaseCommand();

  // The first pick of an edition replaces the inputs of the one before. Later, one element is added or, if it is an
  // input already, removed; several are added.
  void UpdateInputs(const Elements& picked);
  void ReplaceInputs(const Elements& elements);

  void Cancel(ZAXCancelKind /*kind*/) override { Cleanup(); }

 private:
  // An element that was picked. While it cannot be analysed, it keeps the curves that it was last connected to.
  struct ZAXCurvatureInput {
    ZAXI2DWFGeometry_var element;
    std::shared_ptr<const Elements> related;  // One list serves all the inputs of a domain.
  };
  using Inputs = std::vector<ZAXCurvatureInput>;

  void Dispose() override { Cleanup(); }
  void Cleanup();

  void AttachToSketch(const ZAXISketch_var& sketch);
  void SubscribeSketchEvents();
  void CreateAnalysisEngine();
  void DeleteAnalysisEngine();

  void StartInputEdition();
  void EndInputEdition();
  void RestoreInputs();
  void SetInputs(const Elements& elements);
  Elements GetAnalysedElements() const;

  void ShowAnalysis();
  void HideAnalysis();
  void UpdateDisplay();
  void UpdateRelations();
  void ComputeAnalysedBodies();
  void ApplyViewTransformation();

  void OnAnalysisEnded(bool accepted);
  void OnSketchEditionEntered();
  void OnSketchEditionLeft();

  ZAXFrmEditor& _editor;
  ZAXI2DAnalysisDisplay_var _registry;
  ZAXISketch_var _sketch;
  Owned<ZAXIStCurvatureAnalysis> _engine;
  std::optional<RunningCommand> _command;
  ZAXEventSubscriber _sketchEvents, _engineEvents, _featureEvents;

  Inputs _inputs;
  std::optional<Inputs> _savedInputs;  // While an edition runs, those that it started with.
  bool _accepted = false;
  bool _replace = false;  // The next pick replaces the inputs.
  bool _shown = false;
  bool _resume = false;  // It was shown when the sketch was left.
  bool _sketchInEdition = false;
};
