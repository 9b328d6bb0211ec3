#pragma once

#include "host/assistant/Snaps.h"
#include "host/visualization/Reps.h"

// What an assistant shows over the sketch: the figure of its element, and the marks of its snaps.
class AssistantFeedback {
 public:
  ~AssistantFeedback() { Hide(); }

  void ShowFigure(ZAXRep_var figure) { Show(_figure, std::move(figure)); }
  void ShowMarks(const ZAXSktModel& model);
  void Hide();

 private:
  static void Show(ZAXModelForRep_var& shown, ZAXRep_var rep);

  ZAXModelForRep_var _figure;
  ZAXModelForRep_var _marks;
};
