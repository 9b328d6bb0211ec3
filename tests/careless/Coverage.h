#pragma once

#include <map>
#include <string>

// Where the careless user has been: commands, their states and dialogs, by name. A place that is known to exist but
// was never seen has no visits, and so has one that commands only pass through.
struct Coverage {
  // Notes where the application is now.
  void Look();

  std::map<std::string, int> visits;
};
