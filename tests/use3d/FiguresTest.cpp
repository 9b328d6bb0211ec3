/*
 * Checks what solids give a sketch: sections and silhouettes, shaded pictures, picks in a turned
 * view, and the features that import edges. The solid tests call the geometry directly, while the
 * sketcher tests build their bodies with a script, fetch them by name and run the operators on
 * them. Imported results are compared with the figure computed straight from the same source and
 * options, or followed through deletion and repeated import. Random cases use fixed seeds, so a
 * failing round can be repeated.
 */
#include <random>

#include "standalone/part/Figure.h"
#include "standalone/part/Picture.h"
#include "standalone/part/Solid.h"
#include "standalone/part/SolidView.h"
#include "standalone/sketch/Curve.h"
#include "tests/support/SketcherTest.h"

namespace {

using solid::Brep;

// Every end of a curve is the end of exactly one other.
bool IsClosedOutline(const model::Figure& figure) {
  // Closed curves have no ends to match and are left out, so a lone circle passes. An empty figure
  // fails.
  std::vector<geometry::Point> ends;
  for (const auto& curve : figure.curves) {
    if (!curve.IsClosed()) ends.insert(ends.end(), {curve.Start(), curve.End()});
  }
  return !figure.curves.empty() && std::ranges::all_of(ends, [&](geometry::Point end) {
    // Each end also finds itself, so two matches mean exactly one partner. One match is a gap,
    // three or more a branching.
    return std::ranges::count_if(ends, [&](geometry::Point other) { return Distance(end, other) < 1e-5; }) == 2;
  });
}

TEST(Figures, CylindersInAnyPositionGiveExactClosedSectionsAndSilhouettes) {
  std::mt19937 random(7);
  const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  for (int i = 0; i < 150; ++i) {
    SCOPED_TRACE(i);
    // Every third one nearly lies in the plane, where the ellipse is very long.
    const solid::Vector half{between(-20, 20), between(-20, 20), between(-20, 20) * (i % 3 ? 1 : 1e-3)};
    // The middle stays within 1 of the plane while the radius is at least 2, so that the plane
    // cuts the body; a miss would give an empty figure and fail the outline check.
    const solid::Point middle{between(-50, 50), between(-50, 50), between(-1, 1)};
    const solid::Cylinder cylinder{{middle - half, middle + half}, between(2, 15)};
    const Brep brep = Brep::MakeCylinder(cylinder);

    const auto section = model::Flatten(brep.Section({}, {}), {});
    EXPECT_TRUE(IsClosedOutline(section));
    EXPECT_TRUE(IsClosedOutline(model::Flatten(brep.Silhouette({}, ZAXMathK), {})));
    for (const auto& curve : section.curves) {
      // The section has to consist of exact curves, not of free-form approximations.
      EXPECT_FALSE(curve.GetFreeForm());
      const solid::Point on = ZAXMathPlane().EvalPoint(curve.Middle());
      // Both values are signed, negative inside. On the surface the larger one is zero: with
      // radius 5 and half length 10, a point 5 from the axis and 3 along it gives 0 and -7. A
      // point inside gives two negative values, one outside at least one positive.
      const double offSide = on.DistanceTo(ZAXMathLine(middle, half).Project(on)) - cylinder.radius;
      const double offCap = std::abs(Dot(on - middle, Unit(half))) - half.Norm();
      EXPECT_NEAR(std::max(offSide, offCap), 0, 1e-6);
    }
  }
}

TEST(Picture, HidesWhatIsBehindAndOpensWhatIsCut) {
  // The box is given by a corner and its sizes, so it spans -20 to 20 in x and y and -10 to 10 in
  // z. The sphere floats above its right edge, covering x from 10 to 30.
  const Brep low = Brep::MakeBox({-20, -20, -10}, {40, 40, 20});
  const Brep high = Brep::MakeSphere({{20, 0, 30}, 10});
  const solid::Picture::Frame frame{{}, 1, 100, 100};
  const auto hasLineAt = [](const solid::Picture& picture, ZAXMathPoint2D position) {
    return std::ranges::any_of(picture.Lines(), [&](const solid::Samples& line) {
      // An edge seen end-on flattens to no curve and is passed over before a segment is made of
      // it.
      return model::Flatten({solid::Segment{line.front(), line.back()}}, {}).curves.size() == 1 &&
             geometry::Curve::Segment(ZAXMathPlane().Project(line.front()), ZAXMathPlane().Project(line.back()))
                 .Contains(position);
    });
  };
  // Row 50, column 50 of a picture 100 pixels wide. At one pixel per unit, 25 columns further is x
  // = 25, past the box but under the sphere.
  constexpr int kMiddle = 50 * 100 + 50;

  const solid::Picture whole({&low, &high}, frame, std::nullopt);
  EXPECT_TRUE(hasLineAt(whole, {20, 15}));
  EXPECT_FALSE(hasLineAt(whole, {20, 0}));
  EXPECT_NE(whole.Pixels()[kMiddle + 25], 0u);

  // Cutting at z = 0 takes away the whole sphere, so the box edge it hid appears and the pixel
  // beside the box is empty. The middle now shows the cut face instead of the top, in a different
  // colour.
  const solid::Picture cut({&low, &high}, frame, ZAXMathPlane());
  EXPECT_TRUE(hasLineAt(cut, {20, 0}));
  EXPECT_EQ(cut.Pixels()[kMiddle + 25], 0u);
  EXPECT_NE(cut.Pixels()[kMiddle], 0u);
  EXPECT_NE(cut.Pixels()[kMiddle], whole.Pixels()[kMiddle]);
}

TEST_F(SketcherTest, ATurnedViewPicksAlongItsSight) {
  Play("B = box 0 0 5 10 10 10");
  // The sight runs towards larger y and falls by 0.2 per unit. Through (5, 0, 15.2) it would enter
  // the top face at y = 1, yet the edge only 0.2 away, within the tolerance of 0.5, wins over the
  // face. Through (5, 10, 5) it has already met the front face at z = 7.
  const auto leafAt = [](solid::Point through) {
    return model::SolidView::Current().Pick({through, {0, 1, -0.2}}, 0.5).front()->GetLeaf<model::Shape>();
  };
  const auto box = Find<model::Solid>("B");
  EXPECT_EQ(leafAt({5, 0, 10}), box->FindNearest(solid::Cell::Kind::Face, {5, 0, 10}));
  EXPECT_EQ(leafAt({5, 0, 15.2}), box->FindNearest(solid::Cell::Kind::Edge, {5, 0, 15}));
  EXPECT_EQ(leafAt({10.2, 0, 5}), box->FindNearest(solid::Cell::Kind::Vertex, {10, 0, 5}));
  // The lower edge at the back is hidden.
  EXPECT_EQ(leafAt({5, 10, 5}), box->FindNearest(solid::Cell::Kind::Face, {5, 0, 10}));
}

TEST_F(SketcherTest, AnySourceReplacedByAnyOtherGivesThatOnesFigure) {
  Play(
      "B = box 0 0 -5 10 20 10\n C = cylinder 30 0 -2 10 5 12 6\n U = cylinder 0 40 -1 0 0 5 4\n S = sphere 0 -30 1 5");
  // Holds the whole bodies as well as each of their vertices, edges and faces, so a replacement
  // can also change the kind of source.
  ZAXListValZAXBaseUnknown_var sources;
  for (const char* name : {"B", "C", "U", "S"}) {
    using Kind = solid::Cell::Kind;
    sources.push_back(Find(name));
    for (const Kind kind : {Kind::Vertex, Kind::Edge, Kind::Face})
      sources.Append(Find<model::Solid>(name)->Cells(kind));
  }
  std::mt19937 random(3);
  for (const auto type : {ZAXOperatorType::Projection, ZAXOperatorType::Intersection, ZAXOperatorType::Silhouette}) {
    const auto feature = ZAXSkmUseEdges::Create(Sketch(), type, sources.front()).feature;
    for (int i = 0; i < 150; ++i) {
      const auto source = sources[random() % sources.size()];
      // Canonical in about three rounds of four, extrapolated in about one of six.
      feature->SetOptions({.canonical = random() % 4 > 0, .extrapolated = random() % 6 == 0});
      // Not every source suits every operator; a refused one is skipped.
      if (!feature->ReplaceInput(ZAXOperatorRole::ImportedGeometry, source)) continue;
      Sketch()->Update();

      // The expected figure is computed afresh, without the feature, so anything left over from an
      // earlier source shows up as a wrong count.
      const auto figure = model::FigureOf(type, source, {}, nullptr, feature->GetOptions());
      const auto results = feature->GetResults();
      ASSERT_EQ(results.size(), figure.curves.size() + figure.points.size());
      for (const auto& shape : figure.curves) {
        // Results may come in any order, so each expected curve is sought by its length and by
        // whether a result passes through its middle.
        ASSERT_TRUE(std::ranges::any_of(results.OfType<ZAXI2DCurve>(), [&](const auto& curve) {
          return std::abs(curve->GetLength() - shape.Length()) < 1e-4 &&
                 model::ShapeOf(curve)->Contains(shape.Middle());
        }));
      }
      // Imported points follow their source and must not be movable by hand.
      for (const auto& point : Sketch()->GetChildren<ZAXI2DPoint>()) ASSERT_FALSE(point->IsModifiable());
    }
    ZAXSkmRestrictedServices::Delete(feature);
    Play("expect count point 0");
  }
}

TEST_F(SketcherTest, ADeletedResultTakesItsPointsAndTheLastOneItsOperator) {
  Play("B = box 0 0 5 10 10 10");
  const auto [feature, lines, diagnosis] = ZAXSkmUseEdges::Project(Sketch(), Find<model::Solid>("B"));
  // Deleting one of the four projected lines keeps the feature alive with the other three.
  ZAXSkmRestrictedServices::Delete(lines.front());
  EXPECT_EQ(feature->GetResults().size(), 3u);
  // `lines` still holds the handle deleted above, so DeleteAll has to cope with it. With the last
  // result the feature goes too.
  ZAXSkmRestrictedServices::DeleteAll(lines);
  EXPECT_TRUE(feature.IsNull());
  Play("expect count point 0");
}

TEST_F(SketcherTest, GeometryForConstraintsIsImportedOnceAndSketchGeometryNever) {
  Play("B = box 0 0 5 10 10 10\n L = line 0 0 5 5");
  const auto box = Find<model::Solid>("B");
  const auto edge = box->FindNearest(solid::Cell::Kind::Edge, {5, 0, 15});
  const auto line = ZAXSkmUseEdges::Import3DGeometryForConstraint(Sketch(), edge);
  EXPECT_TRUE(line->IsPhantom());
  // A second request for the same edge returns the existing line, so there is one link, and two
  // lines together with L. A whole body is refused, as the call returns a single element.
  EXPECT_EQ(ZAXSkmUseEdges::Import3DGeometryForConstraint(Sketch(), edge), line);
  EXPECT_EQ(ZAXSkmUseEdges::Import3DGeometryForConstraint(Sketch(), box), nullptr);
  Play("expect links projection 1\n expect count line 2");

  const auto own = Find<ZAXI2DLine>("L");
  // A sketch that projected its own line would depend on itself. The same check guards a later
  // change of input, where an existing import could otherwise be turned into such a cycle.
  EXPECT_EQ(ZAXSkmUseEdges::Project(Sketch(), own).diagnosis, E_UPDATECYCLE);
  const auto replace = line.As<ZAXI2DOutParameters>()->GetOperator().As<ZAXIReplace>();
  EXPECT_EQ(replace->CheckInput(ZAXOperatorRole::ImportedGeometry, own), E_UPDATECYCLE);
}

}  // namespace
