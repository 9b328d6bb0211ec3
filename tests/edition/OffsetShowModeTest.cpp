// Other modules hide the helpers of an offset through the offset edition, by the name they know it under.
#include "ZAXComEdit2DOffset.h"
#include "tests/support/SketcherTest.h"

namespace {

TEST_F(SketcherTest, OffsetEditionShowsAndHidesWhatIsDrawn) {
  Play("L = line 0 0 10 0\n D = constrain length L");
  for (const char* name : {"L", "D"}) {
    const auto element = Find(name);
    EXPECT_EQ(ZAXComEdit2DOffset::SetShowMode(element, false), S_OK) << name;
    EXPECT_FALSE(element.As<ZAXIVisProperties>()->IsShown()) << name;
    EXPECT_EQ(ZAXComEdit2DOffset::SetShowMode(element, true), S_OK) << name;
    EXPECT_TRUE(element.As<ZAXIVisProperties>()->IsShown()) << name;
  }
  EXPECT_EQ(ZAXComEdit2DOffset::SetShowMode(nullptr, false), E_INVALIDARG);
  EXPECT_EQ(ZAXComEdit2DOffset::SetShowMode(Sketch(), false), E_INVALIDARG);
}

}  // namespace
