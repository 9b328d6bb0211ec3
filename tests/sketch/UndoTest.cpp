/*
 * Edits a sketch, takes what the journal recorded as a step, and checks that exchanging the step
 * leads back to the old state and exchanging it again leads forward. States are compared as text:
 * a snapshot lists the features with their links, stamps and boxes, and checks the name lookup and
 * the spatial queries on the way. Random edits cover the breadth, and the smaller tests pin down
 * single rules on marks, new features, stamps, long steps and listeners. Steps must be undone from
 * last to first and redone from first to last.
 */
#include <random>
#include <sstream>

#include "host/constraint.h"
#include "tests/sketch/SketchFixture.h"

namespace {

class Undo : public SketchFixture {
 protected:
  // All that can be told about the sketch, to the last bit. On the way it checks what is derived from the records.
  std::string Snapshot() const {
    std::ostringstream out;
    // Hexadecimal floats are written without rounding. At the default six digits 0.1 + 0.2 and 0.3
    // would read the same and hide a drift.
    out << std::hexfloat;
    for (const auto& feature : _model.AllFeatures()) {
      // The address is part of the state, so undoing a deletion must bring back the same object
      // and not an equal copy.
      out << feature.Get() << feature->GetName() << feature->IsShown() << ' ' << feature->Stamp();
      EXPECT_TRUE(_model.Find(feature->GetName()));
      for (const auto& input : feature->Inputs()) {
        out << " <" << input.Get();
        // An empty input passes; what fails is one that is set and yet reports itself null.
        EXPECT_FALSE(input && input.IsNull()) << feature->GetName() << " is built on something deleted";
      }
      for (const auto& user : feature->Users()) out << " >" << user.Get();
      if (model::Element* element = feature->AsElement()) {
        const ZAXMathBox2D box = element->Box();
        out << int(element->GetEltType()) << box.low.x << box.low.y << box.high.x << box.high.y;
        // The box asked for is a single point, the element's own upper corner, so an index that
        // did not follow a move or an undo fails here.
        EXPECT_THAT(_model.ElementsIn({box.high, box.high}), testing::Contains(element));
      }
      out << '\n';
    }
    // The counts differ if the index has lost an element or still holds a deleted one, which the
    // search for each element above would not notice.
    EXPECT_EQ(_model.ElementsIn(ZAXMathBox2D::Around({}, ZAXMathInfinite)).size(),
              _sketch->GetChildren<ZAXI2DWFGeometry>().size());
    return out.str();
  }

  // Braces evaluate from left to right, so x is drawn before y.
  At Somewhere() { return {Number(), Number()}; }
  double Number() { return std::uniform_real_distribution(-50.0, 50.0)(_random); }
  template <class T>
  Handle<T> Any() {
    const auto all = _sketch->GetChildren<T>();
    // The empty case comes first because a remainder by a size of zero is undefined.
    return all.empty() ? nullptr : all[_random() % all.size()];
  }
  template <class T>
  void OnAny(const std::function<void(T&)>& edit) {
    // The handle is held while the edit runs, and a sketch without such an element is left as it
    // is.
    if (const auto element = Any<T>()) edit(*element);
  }

  void EditAtRandom() {
    // Each call draws anew, so the two ends of one line may be different points or the same one.
    const auto point = [this] { return Any<ZAXI2DPoint>(); };
    const auto curve = [this] { return Any<ZAXI2DCurve>(); };
    const std::function<void()> edits[] = {
        [&] { _sketch->CreateLine(Somewhere(), Somewhere()); },
        [&] { _sketch->CreateLineBetween(point(), point()); },
        [&] { _sketch->CreateArcThrough(Somewhere(), Somewhere(), Somewhere()); },
        [&] {
          _sketch->CreateEllipse({Somewhere(), {Number(), Number()}, 0.5});
        },
        [&] {
          SplineThrough({Somewhere(), Somewhere(), Somewhere()});
        },
        [&] {
          _sketch->CreateConicCurve({point(), point(), point()});
        },
        [&] {
          _sketch->CreateConnectCurve({{{curve(), point()}, {curve(), point()}}});
        },
        [&] { _sketch->CreateOffsetCurve(curve(), 1); },
        [&] {
          _sketch->CreatePolyline({Somewhere(), Somewhere(), Somewhere()});
        },
        [&] { point()->SetPosition(Somewhere()); },
        [&] { curve()->SetStartPoint(point()); },
        [&] { curve()->SetEndPoint(nullptr); },
        [&] { curve()->Duplicate(); },
        [&] { curve()->SetShown(false); },
        [&] { curve()->SetAlias(std::to_string(_random() % 5)); },
        [&] { _sketch->SetAxis(Any<ZAXI2DLine>()); },
        [&] { OnAny<ZAXI2DCenteredCurve>([](auto& round) { round.GetOrCreateCenterPoint(); }); },
        [&] { OnAny<ZAXI2DCstPoint>([&](auto& control) {
                control.SetTangent({Number(), Number()});
              }); },
        [&] { OnAny<ZAXI2DSplineCurve>([&](auto& spline) { spline.AddControlPoint(Any<ZAXI2DCstPoint>()); }); },
        [&] { OnAny<ZAXI2DOffset>([&](auto& offset) { offset.SetOffsetElement(curve()); }); },
        [&] { OnAny<ZAXIIsolate>([](auto& derived) { derived.Isolate(); }); },
        [&] { Constrain(); },
        [&] {
          // The value lies between 1 and 51 whatever is drawn: 0 gives 1 and -50 gives 51.
          OnAny<ZAXI2DConstraint>([&](auto& constraint) { constraint.SetValue(std::abs(Number()) + 1); });
          _sketch->Solve();
        },
        [&] { Delete(point()); },
        [&] { Delete(curve()); },
        [&] { Delete(Any<ZAXISketchElement>()); },
    };
    // Adding or removing an edit above changes what the seed leads to in all the random tests.
    edits[_random() % std::size(edits)]();
  }

  // Solving moves the geometry, which undo has to take back to the last bit too.
  void Constrain() {
    constexpr std::array kTypes{Cst::Distance,   Cst::Angle,   Cst::Concentric, Cst::Radius, Cst::Parallel,
                                Cst::Coincident, Cst::Tangent, Cst::Length,     Cst::Fix,    Cst::Horizontal};
    const auto element = [this] { return Any<ZAXI2DWFGeometry>(); };
    for (int tries = 0; tries < 20; ++tries) {
      const Cst type = kTypes[_random() % kTypes.size()];
      // A type drawn at random may not suit the elements drawn with it, so others are tried until
      // one is made. The limit ends the search in a sketch where nothing fits.
      if (ZAXSketchFactoryToolbox::CreateConstraint(type, element(), _random() % 2 ? element() : nullptr)) break;
    }
    _sketch->Solve();
  }

  // Makes the steps, then undoes them all and redoes them all, each to the very state that it left.
  void ExpectUndoneAndRedoneExactly(int count, const std::function<Journal::Changes()>& makeStep) {
    // There is one state more than there are steps: states[i] is the sketch before step i and
    // states[i + 1] the sketch after it.
    std::vector<std::string> states{Snapshot()};
    std::vector<Journal::Changes> steps;
    for (int step = 0; step < count; ++step) {
      steps.push_back(makeStep());
      states.push_back(Snapshot());
    }
    // The test comes before the decrement, so an unsigned counter can run down to 0: with two
    // steps the body sees 1, then 0.
    for (std::size_t step = steps.size(); step-- > 0;) {
      _journal.Exchange(steps[step]);
      // Stops at the first difference, since each further undo would start from a wrong state.
      ASSERT_EQ(Snapshot(), states[step]) << "undoing step " << step;
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
      // The same call as for undo: a step that has been undone is redone by exchanging it again.
      _journal.Exchange(steps[step]);
      ASSERT_EQ(Snapshot(), states[step + 1]) << "redoing step " << step;
    }
  }

  // The seed is fixed and each test gets a fixture of its own, so a test's draws do not depend on
  // which tests ran before it.
  std::mt19937 _random{7};
};

TEST_F(Undo, RandomEditsAreUndoneAndRedoneExactly) {
  ExpectUndoneAndRedoneExactly(100, [&] {
    for (int edit = 0; edit < 4; ++edit) EditAtRandom();
    return _journal.Take(0);
  });
}

// The moves of a command come each after a mark of its own, and undo takes back the command whole.
TEST_F(Undo, EditsBetweenMarksAreUndoneAndRedoneExactly) {
  ExpectUndoneAndRedoneExactly(60, [&] {
    const Journal::Mark mark = _journal.SetMark();
    for (int edit = 0; edit < 4; ++edit) {
      EditAtRandom();
      _journal.SetMark();
    }
    // Takes from the mark set before the first edit, so the edits under the later marks all land
    // in one step.
    return _journal.Take(mark);
  });
}

// What a later mark changed back is no change: the first change of a record holds its state at the step's start.
TEST_F(Undo, ARecordChangedBackAfterAMarkIsNoChange) {
  const auto point = _sketch->CreatePoint({1, 2});
  // Takes the point's creation out of the journal, so that what follows is about moves of a point
  // that existed before.
  _journal.Take(0);
  const Journal::Mark mark = _journal.SetMark();
  point->SetPosition({3, 4});
  _journal.SetMark();
  point->SetPosition({5, 6});
  EXPECT_TRUE(_journal.HasChanges(mark));
  _journal.SetMark();
  point->SetPosition({1, 2});
  // Measured from the first mark the point is back at (1, 2), though since the last mark it has
  // moved there from (5, 6).
  EXPECT_FALSE(_journal.HasChanges(mark));
  EXPECT_TRUE(_journal.Take(mark).empty());
}

TEST_F(Undo, PreviewsLeaveNothingBehind) {
  const auto anchor = _sketch->CreateLine({0, 0}, {5, 5})->GetEndPoint();
  const std::string before = Snapshot();
  const Journal::Mark mark = _journal.SetMark();
  for (int move = 0; move < 3; ++move) {
    const auto preview = _sketch->CreateLine({5, 5}, Somewhere());
    // Ties the preview to a point that outlasts it. The snapshot lists the users of each feature,
    // so a link left on the anchor would show.
    preview->SetStartPoint(anchor);
    // Puts the preview's creation and its deletion under different marks, so compacting has to
    // match them across marks.
    _journal.SetMark();
    preview->PlaceEndPoint(Somewhere());
    Delete(preview);
  }
  _journal.Compact(mark);
  EXPECT_EQ(_journal.Size(), mark);
  EXPECT_EQ(Snapshot(), before);
  // The anchor's line is Line.1. The three previews had names too, and these must be free again,
  // or the number would be higher.
  EXPECT_EQ(_sketch->CreateLine({0, 0}, {1, 1})->GetName(), "Line.2");
}

// Undo only takes a new feature away, so what it is given in the step that makes it needs no keeping.
TEST_F(Undo, ANewFeatureCostsTheJournalOnlyItsBirth) {
  const std::string before = Snapshot();
  const Journal::Mark mark = _journal.SetMark();
  const auto line = _sketch->CreateLine({0, 0}, {5, 5});
  // A mark is a place in the journal and compares with its size, so made - mark is the number of
  // records that the creation took.
  const Journal::Mark made = _journal.Size();
  line->GetStartPoint()->SetPosition({-3, 2});
  line->GetEndPoint()->SetPosition({7, 1});
  EXPECT_EQ(_journal.Size(), made);
  const std::string after = Snapshot();
  const Journal::Changes step = _journal.Take(mark);
  EXPECT_EQ(step.size(), made - mark);
  _journal.Exchange(step);
  EXPECT_EQ(Snapshot(), before);
  _journal.Exchange(step);
  // The ends come back at (-3, 2) and (7, 1) although moving them added no record.
  EXPECT_EQ(Snapshot(), after);
}

// The stamp vouches for all of a feature's state but what only shows.
TEST_F(Undo, GivesEachStateItsStampBack) {
  const auto line = _sketch->CreateLine({0, 0}, {5, 5});
  const auto& feature = *line.As<model::Feature>();
  const std::uint64_t made = feature.Stamp();
  // Set after the line is made, so undoing the step leaves the line in place and `feature` stays
  // valid.
  const Journal::Mark mark = _journal.SetMark();
  line->SetShown(false);
  EXPECT_EQ(feature.Stamp(), made);
  line->SetStartPoint(_sketch->CreatePoint({1, 1}));
  const std::uint64_t moved = feature.Stamp();
  EXPECT_NE(moved, made);
  const Journal::Changes step = _journal.Take(mark);
  _journal.Exchange(step);
  // The old stamp itself returns, not a fresh one, so a stamp seen before stands for the same
  // state again.
  EXPECT_EQ(feature.Stamp(), made);
  _journal.Exchange(step);
  EXPECT_EQ(feature.Stamp(), moved);
}

// A step so long that its journal goes through several epochs, in which what was made in one is kept again in the
// next. Its undo and redo, and a rollback from epoch to epoch, come each to the very state that they should.
TEST_F(Undo, LongStepsComeBackExactly) {
  const std::string before = Snapshot();
  const auto makeStep = [&] {
    std::vector<ZAXI2DLine_var> lines;
    for (int i = 0; i < 30'000; ++i) lines.push_back(_sketch->CreateLine({i * 1.0, 0}, {i + 0.5, 1}));
    for (const auto& line : lines) line->GetEndPoint()->SetPosition({line->GetStartPoint()->GetPosition().x, 2});
    Constrain();
  };
  const Journal::Mark mark = _journal.SetMark();
  makeStep();
  _journal.RollBack(mark);
  EXPECT_EQ(Snapshot(), before);

  // Constrain draws further random numbers, so this run may end differently from the first and
  // needs a snapshot of its own. The mark still holds after the rollback.
  makeStep();
  const std::string after = Snapshot();
  const Journal::Changes step = _journal.Take(mark);
  _journal.Exchange(step);
  EXPECT_EQ(Snapshot(), before);
  _journal.Exchange(step);
  EXPECT_EQ(Snapshot(), after);
}

TEST_F(Undo, ListenersHearOfWhatUndoChangesIndirectly) {
  const auto line = _sketch->CreateLine({0, 0}, {5, 5});
  // Without this the line's own creation would be undone below too, and the line would be heard of
  // as removed.
  _journal.Take(0);
  line->GetEndPoint()->SetPosition({9, 9});
  _sketch->CreateCircle({0, 0}, 1);

  std::map<ZAXString, model::Change> heard;
  // Subscribes after the edits, so that the map holds what the undo reports and nothing of the
  // edits themselves.
  const auto subscription = _model.changed.Subscribe(
      [&](model::Feature& feature, model::Change change) { heard[feature.GetName()] = change; });
  _journal.Exchange(_journal.Take(0));
  // The line itself was not edited; it is heard of because its end point moves back. Point.1 did
  // not change and must be missing, as the maps have to be equal.
  EXPECT_EQ(heard, (decltype(heard){{"Circle.1", model::Change::Removed},
                                    {"Line.1", model::Change::Modified},
                                    {"Point.2", model::Change::Modified}}));
}

}  // namespace
