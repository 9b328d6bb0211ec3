// What a display needs that follows a sketch without being part of it.
#pragma once

#include "host/command/Command.h"
#include "host/math.h"
#include "host/visualization/Reps.h"

class ZAXFrmEditor;

// Carries the graphics of an analysis in the interactive set.
using ZAXIStRepsContainer_var = ZAXModelForRep_var;

// Answered by a sketch.
ZAX_HANDLE(ZAXI2DAnalysisDisplay)
class ZAXI2DAnalysisDisplay : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DAnalysisDisplay)

  // The command that keeps the curvature analysis of an editor between its editions; null for none.
  virtual ZAXCommand_var GetCompanion(const ZAXFrmEditor& editor) const = 0;
  virtual void SetCompanion(const ZAXFrmEditor& editor, const ZAXCommand_var& companion) = 0;
  virtual ZAXIStRepsContainer_var GetRepsContainer() const = 0;
  virtual bool IsInEdition() const = 0;

  // The sketch has changed, and no command is at work on it any more.
  ZAXEvent<> refresh;
  // Either may be sent again while nothing changes.
  ZAXEvent<> editionEntered;
  ZAXEvent<> editionLeft;
};

// Answered by every feature of a sketch.
class ZAXISpecEvents : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISpecEvents)

  // Sent when the user's action that deleted the feature is over. It IsNull by then.
  virtual ZAXEvent<>& GetDeletionEvent() = 0;
};

// Answered by the sketch of a drawing's view.
class ZAXISketchPositionForISODisplay : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchPositionForISODisplay)

  // From the coordinates of the display to those of the sketch.
  virtual ZAXMathTransformation2D GetMatrix() const = 0;
};
