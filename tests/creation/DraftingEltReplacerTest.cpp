/*
 * Checks that an element generated from elsewhere is swapped for a fixed sketch curve, and that
 * anything but a single generated curve is refused without a trace. Replace takes the element by
 * reference: on success it holds the new curve, on refusal it keeps what it held.
 */
#include "creation/ZAXSkuDraftingEltReplacer.h"
#include "host/sketch/Drafting.h"
#include "tests/support/SketcherTest.h"

namespace {

using Pieces = std::optional<ZAXListValZAXBaseUnknown_var>;

// Stands in for a generated element by handing out the pieces it was built with. An empty optional
// means that it has no equivalent geometry.
class GeneratedElement : public ZAXI2DEquivalentGeometry {
 public:
  explicit GeneratedElement(Pieces pieces) : _pieces(std::move(pieces)) {}
  Pieces CreateEquivalentGeometry() const override { return _pieces; }

 private:
  Pieces _pieces;
};

TEST_F(SketcherTest, GeneratedCurveIsReplacedByAFixedCopy) {
  Play("C = circle 10 20 5");
  ZAXBaseUnknown_var element = Make<GeneratedElement>(ZAXListValZAXBaseUnknown_var{Find("C")});
  ASSERT_TRUE(ZAXSkuDraftingEltReplacer::Replace(Sketch(), element));
  EXPECT_EQ(element.As<ZAXI2DCircle>()->GetRadius(), 5);
  // Circle C keeps its three degrees of freedom, two for the centre and one for the radius. The
  // copy is fixed and adds none.
  Play("expect count circle 2\n expect constraints fix 1\n expect dof 3");
}

TEST_F(SketcherTest, OnlyOneGeneratedCurveCanBeReplaced) {
  Play("C = circle 10 20 5\n P = point 1 2");
  const auto generated = [](Pieces pieces) { return Make<GeneratedElement>(std::move(pieces)); };
  // In order: nothing, a plain sketch circle, the sketch itself, an element without geometry, one
  // that yields a point, and one that yields two curves.
  const ZAXListValZAXBaseUnknown_var refused{nullptr,
                                             Find("C"),
                                             Sketch(),
                                             generated(std::nullopt),
                                             generated(ZAXListValZAXBaseUnknown_var{Find("P")}),
                                             generated(ZAXListValZAXBaseUnknown_var{Find("C"), Find("C")})};
  for (const auto& original : refused) {
    // Replace may write to its argument, so it gets a copy and the original stays for the
    // comparison.
    auto element = original;
    EXPECT_FALSE(ZAXSkuDraftingEltReplacer::Replace(Sketch(), element));
    EXPECT_EQ(element, original);
  }
  Play("expect count circle 1");
}

}  // namespace
