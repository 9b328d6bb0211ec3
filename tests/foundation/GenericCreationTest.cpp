/*
 * Drives the interactive creation of lines and arcs with clicks, moves and typed values, and
 * checks both what the agent reports and what the sketch holds afterwards. A test starts an agent
 * inside a holder command, passing its options as a callback, and then plays input that the
 * running agent receives. The holder is kept in the fixture, so the agent can still be asked for
 * its geometry, sense or last click once it is done. Expected counts of points and lines show
 * whether a creation left anything behind.
 */
#include "ZAXComQOVGenericCircle3Pts.h"
#include "ZAXComQOVGenericCircleCtrRds.h"
#include "ZAXComQOVGenericLine.h"
#include "tests/support/AgentHolder.h"
#include "tests/support/SketcherTest.h"

namespace {

using Arc = ZAXComQOVGenericCircleCtrRds;
using ThreePoints = ZAXComQOVGenericCircle3Pts;
using Line = ZAXComQOVGenericLine;

class GenericCreation : public SketcherTest {
 protected:
  // The reference belongs to the holder kept in _holder. Another call replaces that holder, so a
  // reference from an earlier call must not be used after it.
  template <class Generic>
  Generic& Start(const std::function<void(Generic&)>& configure = [](Generic&) {}) {
    App();
    const auto holder = AgentHolder<Generic>::Start(configure, ZAXSmartGeomRole::Piece);
    _holder = holder;
    return *holder->agent;
  }

  ZAXCommand_var _holder;
};

TEST_F(GenericCreation, TellsItsFatherOnceWhatItMade) {
  Line& line = Start<Line>([](Line& generic) { generic.SetEltShape(EltType::Axis); });
  ZAXListValZAXBaseUnknown_var told;
  // The list is captured by reference and filled while input is played, so it has to be declared
  // before the callback and outlive the playing.
  _holder->AddAnalyseNotificationCB(&line, ZAXQOVGenericGeomCreation::MetaObject(),
                                    [&](ZAXCommand*, const ZAXNotification_var& notification) {
                                      told.push_back(notification.As<ZAXQOVGenericGeomCreation>()->GetGeometry());
                                    });
  ASSERT_EQ(line.GetAgents().Size(), 2);
  EXPECT_EQ(line.GetAgents().front()->GetResourceID(), "StartPt");
  // One click and a move give a start and a passing end, which is not yet a line in the sketch.
  Play("click 10 10\n move 20 15\n expect count line 0");
  EXPECT_FALSE(line.GetGeom());

  Play("click 30 20\n expect state Done\n expect line 10 10 30 20");
  // Comparing with a list of one element checks the number of notifications along with their
  // content.
  EXPECT_EQ(told, ZAXListValZAXBaseUnknown_var{line.GetGeom()});
  EXPECT_EQ(line.GetGeom()->GetEltType(), EltType::Axis);

  // Undo leads back into the creation, not just to a sketch without the line, so the agent has to
  // forget its geometry as well.
  Play("undo\n expect state Waiting\n expect count line 0");
  EXPECT_FALSE(line.GetGeom());
}

TEST_F(GenericCreation, AnInterruptEndsItEmptyHanded) {
  Line& line = Start<Line>();
  Play("click 10 10\n move 20 15");
  Engine::Get().Dispatch([&] { line.ForceInterrupt(); });
  // The start point already clicked has to disappear too.
  Play("expect state Done\n expect count point 0");
  EXPECT_FALSE(line.GetGeom());
}

TEST_F(GenericCreation, CanDrawWithoutTouchingTheSketch) {
  Play("P = point 10 10");
  Line& line = Start<Line>([](Line& generic) { generic.SetCreateModelGeometry(false); });
  Play("click 10 10");
  EXPECT_FALSE(line.GetGeomData());
  Play("click 40 50\n expect state Done");
  ASSERT_TRUE(line.GetGeomData());
  // From 10 10 to 40 50 the line runs 30 across and 40 up, which gives 50.
  EXPECT_NEAR(line.GetGeomData()->GetLength(), 50, 1e-9);
  // The one point is P, which was there before; the first click on it adds no other.
  Play("expect count line 0\n expect count point 1");
}

TEST_F(GenericCreation, KnowsTheSenseOfAnArcHoweverItEnds) {
  // In the first case the start lies at about 27 degrees and the end at about -51 as seen from the
  // centre, so the arc is drawn clockwise. In the other two the sign of the typed sweep decides.
  const std::pair<const char*, bool> cases[] = {
      {"click 30 30\n click 40 35\n click 38 20", false},
      {"type Radius 9\n type StartAngle 10\n type Sweep 70\n click 60 30", true},
      {"click 90 30\n type Sweep -50\n click 100 35", false},
  };
  for (const auto& [input, isDirect] : cases) {
    Arc& arc = Start<Arc>();
    // Before any input the sense is unknown, which is different from clockwise.
    EXPECT_EQ(arc.IsDirect(), std::nullopt);
    Play(input);
    EXPECT_EQ(arc.IsDirect(), isDirect) << input;
    // The circle made is direct in every case, even when drawn clockwise, so the user's sense can
    // be learned from the agent alone.
    EXPECT_TRUE(arc.GetGeom<ZAXI2DCircle>()->IsDirect()) << input;
  }
}

TEST_F(GenericCreation, KeepsLimitsGivenBeforeItsGraphIsBuilt) {
  Start<Arc>([](Arc& arc) {
    arc.SetAngleMax(ZAXPIBY2);
    arc.SetMinRadius(5);
  });
  // The click at 33 32 is about 3.6 from the centre, below the minimum radius of 5, and does not
  // count. The next one sets radius 10 at angle 0. The last lies at about 153 degrees, and the arc
  // stops at the maximum of 90.
  Play("click 30 30\n click 33 32\n click 40 30\n move 33 40\n click 20 35\n expect arc 30 30 10 0 90");
}

// However its points come, the arc starts where the user started it, even clockwise.
TEST_F(GenericCreation, ThreePointsMakeTheirArcInDrawingOrder) {
  using Start = ZAXComQOVGenericGeomCreation::Start;
  struct Case {
    std::function<void(ThreePoints&)> configure;
    Start start;
    const char* input;
    const char* arc;
    // The expected arc reads 0 to 180 degrees in whichever direction it was drawn, so the start
    // needs a check of its own. In the first case the arc begins at x 0, which is its 180 degree
    // end.
    double startX;
  };
  const Case cases[] = {
      {[](ThreePoints&) {}, Start::Asked, "click 0 0\n click 10 10\n move 19 3\n click 20 0", "10 0 10 0 180", 0},
      {[](ThreePoints& arc) { arc.Set132Mode(); }, Start::Asked, "click 50 0\n click 70 0\n move 62 9\n click 60 10",
       "60 0 10 0 180", 50},
      {[](ThreePoints& arc) {
         arc.SetStartTangency({100, 0}, {0, 1});
       },
       Start::Given, "move 119 3\n click 120 0", "110 0 10 0 180", 100},
  };
  App();
  for (const auto& [configure, start, input, arc, startX] : cases) {
    const auto holder = AgentHolder<ThreePoints>::Start(configure, ZAXSmartGeomRole::Piece, start);
    _holder = holder;
    Play(std::string(input) + "\n expect state Done\n expect arc " + arc);
    const auto made = holder->agent->GetGeom<ZAXI2DCircle>();
    ASSERT_TRUE(made) << input;
    EXPECT_NEAR(made->GetStartPoint()->GetPosition().y, 0, 1e-9) << input;
    EXPECT_NEAR(made->GetStartPoint()->GetPosition().x, startX, 1e-9) << input;
    EXPECT_TRUE(holder->agent->GetLastClickPos()) << input;
  }
}

TEST_F(GenericCreation, TakesASelectedPointAloneForItsCentre) {
  Play("P = point 10 10\n Q = point 50 10\n select P");
  App();
  const auto full = [](Arc& arc) { arc.SetRelimitMode(Arc::RelimitMode::Unlimited); };
  _holder = AgentHolder<Arc>::Start(full, ZAXSmartGeomRole::Piece, true);
  // The centre is P at 10 10, and the click at 20 30 is 10 across and 20 up from it, hence the
  // radius 22.36068. The count of two points shows that P was reused and not copied.
  Play("move 15 10\n click 20 30\n expect state Done\n expect circle 10 10 22.36068\n expect count point 2");

  Play("select P Q");
  _holder = AgentHolder<Arc>::Start(full, ZAXSmartGeomRole::Piece, true);
  // With two points selected neither is taken, so the first click still has to give the centre.
  Play("move 15 10\n click 80 80\n click 80 90\n expect circle 80 80 10");
}

}  // namespace
