/*
 * Checks what the sketching assistant shows and where it snaps, by moving the pointer in scripts
 * and then reading the recorded drawing, the agent's model or the sketch. One test holds an agent
 * of its own instead of starting a drawing command, so that it can lock it to a curve.
 */
#include <gmock/gmock.h>

#include "host/assistant.h"
#include "host/visualization.h"
#include "standalone/visualization/Recording.h"
#include "tests/support/AgentHolder.h"
#include "tests/support/SketcherTest.h"

namespace {

using testing::Contains;
using testing::Field;

class Assistant : public SketcherTest {
 protected:
  Recording Shown() { return Recording::Of(App().GetEditor().GetISO(), &App().GetViewer()); }
};

TEST_F(Assistant, ShowsThePreviewAndNamesTheSnapUntilTheCommandEnds) {
  // The line's midpoint is 30 30, so the pointer at 30.2 30.1 must snap there, and the rubber band
  // must end exactly on it.
  Play("line 10 40 50 20\n start 2DLine\n click 12 8\n move 30.2 30.1");
  const Recording shown = Shown();
  EXPECT_THAT(shown.labels, Contains(Field(&Recording::Label::text, "Midpoint")));
  const std::vector<ZAXMathPoint> rubberBand{{12, 8, 0}, {30, 30, 0}};
  EXPECT_TRUE(std::ranges::any_of(shown.strokes, [&](const Recording::Stroke& stroke) {
    return std::ranges::equal(stroke.points, rubberBand, [](auto a, auto b) { return a.DistanceTo(b) < 1e-9; });
  }));

  Play("undo");
  EXPECT_TRUE(Shown().strokes.empty());
  Play("move 20 20\n escape");
  EXPECT_TRUE(Shown().strokes.empty());
}

TEST_F(Assistant, ALockHoldsThePointerAndLeavesNoConstraint) {
  Play("C = circle 30 30 10\n L = line 10 36 50 36");
  const auto circle = Find<ZAXI2DCurve>("C");
  const auto holder = AgentHolder<ZAXSketchingAssistant>::Start([&](ZAXSketchingAssistant& agent) {
    agent.SetBehavior(Agent::TrackingPoint);
    agent.AddLockCst(ZAXSktConstraint::OnCurve(circle));
  });
  ZAXSketchingAssistant& agent = *holder->agent;

  // The circle's point nearest to 30 3 is 30 20. The click lands where circle and line cross: at y
  // = 36, 6 above the centre, x is 30 + 8 = 38, since 6² + 8² = 10².
  Play("move 30 3\n expect field H 30\n expect field V 20\n click 46.2 41.8");
  EXPECT_THAT(agent.GetModel()->GetCstParents(), testing::ElementsAre(circle, Find("L")));
  agent.GetOrCreatePoint();
  // Only the coincidence with L is created; the lock on the circle adds none.
  Play("expect point 38 36\n expect constraints coincident 1");
}

TEST_F(Assistant, DoesNotSnapToWhatIsHiddenOrUnpickable) {
  Play("A = line 10 10 50 30\n B = point 30 50");
  Find<ZAXIVisProperties>("A")->SetShown(false);
  Find<ZAXIVisProperties>("B")->SetPickable(false);
  Play("start 2DLine\n click 20.1 15.3\n click 30.2 50.1\n expect line 20.1 15.3 30.2 50.1");
}

}  // namespace
