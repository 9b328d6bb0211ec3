#pragma once

#include <gmock/gmock.h>

#include "host/constraint.h"
#include "standalone/command/Engine.h"
#include "standalone/dialog/MessageBoxes.h"
#include "tests/support/SketcherTest.h"

// A sketcher that runs from the start, for tests that hold its objects instead of naming them in a script.
class ObjectLevelTest : public SketcherTest {
 protected:
  void Select(const ZAXListValZAXBaseUnknown_var& objects) {
    ZAXPathList paths;
    for (const auto& object : objects) paths.push_back(ZAXSktEditorToolbox::BuildPath(object));
    application.Select(paths);
  }

  template <class Header = ZAXCommandHeader>
  static Header& FindHeader(const ZAXString& id) {
    return *Query<Header>(ZAXCommandHeader::GetHeaderFromList(id));
  }

  // The keys of the boxes shown so far.
  static const std::vector<std::string>& Messages() { return MessageBoxes::Get().GetLog(); }
  static void Answer(bool yes) { MessageBoxes::Get().QueueAnswer(yes); }

  Application& application = App();
  const ZAXISketch_var sketch = Sketch();
};
