/*
 * Checks when a header that depends on the selection becomes available. Each test creates a header
 * for one interface, selects paths and hands the resulting selection to the header before asking
 * it. The header starts no command here; its availability is all that is looked at.
 */
#include "tests/support/ObjectLevelTest.h"
#include "workshop/ZAXQOVHeaderWithCSO.h"

namespace {

class HeaderWithSelection : public ObjectLevelTest {
 protected:
  static ZAXQOVHeaderWithCSO& Create(const ZAXString& id, const ZAXMetaClass& interface) {
    return ZAXCommandHeader::Create<ZAXQOVHeaderWithCSO>(id, "ZAXSkuCommands", "ZAXComQOVFix", ZAXCommandArgument(),
                                                         interface);
  }
  // After the selection has changed to these paths.
  bool IsAvailableOn(ZAXQOVHeaderWithCSO& header, const ZAXPathList& selection) {
    application.Select(selection);
    // The header is told directly, after the selection has changed, because it judges the
    // selection passed in this call.
    header.OnSelectionChange(CurrentSelection());
    return header.IsAvailable();
  }
  static ZAXPathElement_var PathTo(const ZAXBaseUnknown_var& object) { return ZAXSktEditorToolbox::BuildPath(object); }

  const ZAXI2DLine_var line = sketch->CreateLine({10, 10}, {30, 10});
  const ZAXI2DCircle_var circle = sketch->CreateCircle({60, 60}, 5);
};

TEST_F(HeaderWithSelection, AnyElementMeansOneThatTheUserMayChange) {
  auto& header = Create("FixWhatCanChange", ZAXBaseUnknown::MetaObject());
  const auto phantom = sketch->CreateLine({0, 20}, {9, 20});
  phantom->SetEltType(EltType::Phantom);
  const auto axis = PathTo(sketch->GetAxisSystem()->GetHDirection());
  const auto notOfTheSketch = Make<ZAXPathElement>(Make<ZAXBaseUnknown>());

  EXPECT_FALSE(IsAvailableOn(header, {}));
  // None of the three counts: a phantom line, an axis of the sketch, and an object outside it.
  // Below, one ordinary line beside the phantom is enough.
  EXPECT_FALSE(IsAvailableOn(header, {PathTo(phantom), axis, notOfTheSketch}));
  EXPECT_TRUE(IsAvailableOn(header, {PathTo(phantom), PathTo(line)}));
  EXPECT_TRUE(IsAvailableOn(header, {PathTo(circle)}));
}

TEST_F(HeaderWithSelection, AnInterfaceNeedsOneSelectedObjectThatAnswersIt) {
  auto& header = Create("FixCircles", ZAXI2DCircle::MetaObject());
  EXPECT_FALSE(IsAvailableOn(header, {PathTo(line)}));
  EXPECT_TRUE(IsAvailableOn(header, {PathTo(line), PathTo(circle)}));
  // Follows a selection that made the header available, so it also shows that availability is
  // withdrawn.
  EXPECT_FALSE(IsAvailableOn(header, {}));
}

}  // namespace
