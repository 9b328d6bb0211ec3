#pragma once

#include "tests/careless/CarelessUser.h"
#include "tests/careless/Coverage.h"

using Lines = std::vector<std::string>;

// One run in a process of its own, since it sets switches and may crash. The lines of `setup` come before the scene.
struct Trial {
  Lines setup;
  Lines actions;
  std::string failure;  // Empty when all went well.
  std::string report;   // What it wrote to its standard error.
  Coverage coverage;
};

Trial Improvise(const Lines& scene, CarelessUser user, int actions);
// The same failure with as few lines as it takes, or as are found in reasonable time.
Trial Shrink(const Lines& scene, Trial trial);
