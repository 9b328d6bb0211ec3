#pragma once

#include "host/command.h"

// What the environment says when the library is loaded. A command that remembers the user's choice starts from here:
//   static bool extrapolate = GetLoadOptions().extrapolate;
struct LoadOptions {
  static LoadOptions Read();

  // What assistant agents add to their behaviour.
  ZAXBehavior visualFeedback;
  ZAXCommandMode profileMode;

  bool showBooleanPolygons;
  bool showBooleanAnalysis;
  bool resumeCurvatureAnalysis;
  // Of the offset, the projection and the intersection.
  bool extrapolate;
  bool robustOffset;
  // Of a corner or chamfer on a multiple selection.
  bool previewMultiple;
  bool oldOutputPlane;
  bool forceMoreProfileOffset;

  // From 0 to 2.
  int chamferMode;
  // One bit for each option; the commands name them.
  int rotateOptions;
  int scaleOptions;
  int translateOptions;
};

const LoadOptions& GetLoadOptions();

// None for a variable that is missing or no decimal integer.
std::optional<int> ReadEnvNumber(const char* name);
