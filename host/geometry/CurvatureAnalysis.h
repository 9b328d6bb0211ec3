#pragma once

#include "host/geometry/Body.h"
#include "host/sketch/AnalysisDisplay.h"

// Draws a comb on curves: teeth that point away from the centre of curvature, as long as the curve is bent.
class ZAXIStCurvatureAnalysis : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIStCurvatureAnalysis)

  struct State {
    bool editing = false;  // Its dialog is open.
    bool visible = false;
  };

  virtual void SetState(State state) = 0;
  // The comb shows while it is both visible and displayed.
  virtual void SetDisplayed(bool displayed) = 0;
  virtual void SetRepsContainer(const ZAXIStRepsContainer_var& container) = 0;
  // Positions are moved by the matrix, then laid on the plane. Without it they lie in the viewer's plane.
  virtual void SetViewTransformation(const ZAXMathPlane& plane, const ZAXMathTransformation2D& matrix) = 0;
  // Null for nothing. From the next Refresh on the comb stands on its curves, and follows them as they move.
  virtual void SetBody(const ZAXBody_var& body) = 0;
  virtual void Refresh() = 0;

  // The buttons of its dialog, which stays open until the state is set.
  ZAXEvent<> accepted;
  ZAXEvent<> cancelled;
};

// It starts hidden.
Owned<ZAXIStCurvatureAnalysis> ZAXCreateZAXIStCurvatureAnalysis(ZAXFrmEditor& editor);
