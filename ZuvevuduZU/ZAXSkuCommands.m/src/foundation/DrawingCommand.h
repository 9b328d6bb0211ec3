#pragma once

#include "host/assistant.h"
#include "host/command.h"
#include "host/constraint.h"
#include "host/sketch.h"

// A command that draws. A run that is interrupted leaves nothing behind, previews in the model included.
class DrawingCommand : public ZAXComBase {
  ZAX_CLASS(DrawingCommand, ZAXComBase)
  using ZAXComBase::ZAXComBase;

  void Cancel(ZAXCancelKind kind) override { QOV_IsAStateCancelNotif(kind) ? ExecuteUndoAtEnd() : Finish(); }

 protected:
  // At a normal end.
  virtual void Finish() {
    if (const auto sketch = GetSketch()) sketch->Solve();
  }
};
