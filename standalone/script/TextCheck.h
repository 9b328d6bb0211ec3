#pragma once

#include <set>
#include <string>

#include "host/dialog.h"
#include "standalone/frame/Application.h"

namespace script {

// Finds the places where a user would see a blank, because the resources lack a text.
class TextCheck {
 public:
  TextCheck();

  // In the prompt, the palette, the open dialogs and menu, and the boxes shown since the last call. Each is told once.
  std::vector<std::string> FindMissing(const Application& application);

 private:
  void Require(const ZAXUnicodeString& text, const std::string& what);
  void CheckCommand();
  void CheckControl(const ZAXDialog_var& control, const std::string& path);

  std::set<std::string> _known;
  std::vector<std::string> _missing;
  ZAXSubscription _boxes;
};

}  // namespace script
