/*
 * Moves or copies every kind of curve by a rotation, a scaling and a symmetry, and compares points
 * sampled beforehand, transformed by plain mathematics, with the curves that result. AddEveryKind
 * supplies the curves, some of them built on others, and Check runs the model and undoes it, so
 * that one set serves all cases. The last test goes through the symmetry command instead and looks
 * at the degrees of freedom.
 */
#include "host/constraint.h"
#include "host/sketch/Transformation.h"
#include "tests/support/SketcherTest.h"

namespace {

using Similarity = ZAXMathTransformation2D;
using Outline = std::vector<ZAXMathPoint2D>;

// The first and last samples must stay the two ends of the curve, since ExpectImage compares them
// with the ends of the image.
Outline Sample(const ZAXI2DWFGeometry_var& element) {
  const auto curve = element.As<IDMCurve2D>();
  Outline samples;
  for (const double share : {0.0, 0.3, 0.55, 0.9, 1.0}) {
    samples.push_back(curve->EvalPoint(std::lerp(curve->GetRange().start, curve->GetRange().end, share)));
  }
  return samples;
}

// Projection stops at the limits of the image, so one that is too short fails, and the ends catch
// one that is too long or runs the other way. A closed curve may start anywhere, so its ends are
// not compared.
void ExpectImage(const Outline& source, const Similarity& similarity, const ZAXI2DWFGeometry_var& image) {
  const auto curve = image.As<IDMCurve2D>();
  for (const ZAXMathPoint2D point : source) {
    EXPECT_LT(curve->Project(similarity * point, ZAXCurveExtent::Limits).distance, 1e-5) << image->GetName();
  }
  if (curve->IsClosed()) return;
  EXPECT_LT(Distance(similarity * source.front(), curve->GetStartPosition()), 1e-5) << image->GetName();
  EXPECT_LT(Distance(similarity * source.back(), curve->GetEndPosition()), 1e-5) << image->GetName();
}

class TransformationTest : public SketcherTest {
 protected:
  ZAXITransfo2D::Elements AddEveryKind() {
    Play(R"(L = line 10 10 40 15
            A = arc 60 40 12 20 200
            circle 20 60 7
            ellipse 80 80 15 6 25
            S = spline 100 10 115 30 130 15 150 40
            polyline 10 90 30 100 40 85)");
    ZAXISketch& sketch = *Sketch();
    const auto line = Find<ZAXI2DCurve>("L");
    const auto arc = Find<ZAXI2DCurve>("A");
    const auto spline = Find<ZAXI2DSplineCurve>("S");
    // The tangent and curvature imposed on an inner point must follow the image: scaling by 1.7
    // divides the curvature by 1.7.
    spline->GetControlPoints().At(2)->SetTangent({1, 0.2});
    spline->GetControlPoints().At(2)->SetCurvature(ZAXMathVector2D{0.02, -0.1});
    sketch.CreateParabola({{200, 10}, {1, 1}, 5}, {195, 30}, {220, 10});
    sketch.CreateHyperbola({{200, 60}, {1, 0}, 8, 5}, {215, 50}, {215, 70});
    sketch.CreateOffsetCurve(spline, 2);
    const auto connect =
        sketch.CreateConnectCurve({ZAXConnectEnd{line, line->GetEndPoint()}, ZAXConnectEnd{arc, arc->GetEndPoint()}});
    sketch.CreateConcatenatedCurve({line, connect});
    const auto tangent = sketch.CreateLine({100, 100}, {110, 120});
    tangent->SetEltType(EltType::Construction);
    sketch.CreateConicCurve({.start = tangent->GetStartPoint(),
                             .end = sketch.CreatePoint({140, 100}),
                             .passingPoints = {sketch.CreatePoint({110, 112}), sketch.CreatePoint({130, 111})},
                             .startTangent = tangent});
    // Settles the curves that depend on others before anything samples them.
    sketch.Solve();
    Play("point 0 -50");  // closes the undo step

    ZAXITransfo2D::Elements curves = sketch.GetChildren<ZAXI2DCurve>();
    std::erase_if(curves, [](const auto& curve) { return curve.template Is<ZAXI2DDirection>(); });
    EXPECT_EQ(curves.size(), 13u);
    return curves;
  }

  // Sampling comes before Run because a move changes the curves themselves. Results are expected
  // in the order of the elements.
  void Check(const ZAXITransfo2D::Elements& curves, const Similarity& similarity, bool duplicate) {
    SCOPED_TRACE(curves.back()->GetName() + (duplicate ? " copied" : " moved"));
    std::vector<Outline> before;
    for (const auto& curve : curves) before.push_back(Sample(curve));
    const auto model = ZAXSkuCreateTransfo2D();
    model->SetElements(curves);
    model->SetOptions({.duplicate = duplicate, .internalConstraints = true});
    model->SetTransformation(similarity);
    model->Run();
    const auto images = model->GetResult();
    ASSERT_EQ(images.size(), curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
      EXPECT_EQ(images[i]->IsA(), curves[i]->IsA());
      ExpectImage(before[i], similarity, images[i]);
      // The default transformation changes nothing, so this checks that copying left the originals
      // in place.
      if (duplicate) ExpectImage(before[i], {}, curves[i]);
    }
    // The point closes the step that holds the work of Run, and undo then takes it back for the
    // next call.
    Play("expect status under-defined\n point 0 -60\n undo");
  }
};

TEST_F(TransformationTest, EveryKindOfCurveGoesToItsImageAloneOrWithTheOthers) {
  const auto curves = AddEveryKind();
  for (const Similarity& similarity : {Similarity::Rotation({5, -7}, 2), Similarity::Scaling({30, 3}, 1.7),
                                       Similarity::Symmetry({{-5, 0}, ZAXMathVector2D{1, 4}})}) {
    for (const bool duplicate : {true, false}) {
      Check(curves, similarity, duplicate);
      // Alone, a curve such as the offset or the connecting one is transformed without the curves
      // it was built on.
      for (const auto& curve : curves) Check({curve}, similarity, duplicate);
    }
  }
}

TEST_F(TransformationTest, MirroredCopiesOfEveryKindAddNoFreedomAndMoveNothing) {
  const auto curves = AddEveryKind();
  std::vector<Outline> before;
  for (const auto& curve : curves) before.push_back(Sample(curve));
  Play("M = line -20 0 -25 100");
  const auto freedoms = [this] {
    const std::string printed = Print();
    // Skips the six characters of the key; stoi stops after the number.
    return std::stoi(printed.substr(printed.find("\"dof\":") + 6));
  };
  // Read once the mirror line exists, so that its own freedom is not put down to the copies.
  const int dof = freedoms();
  ZAXSktEditorToolbox::PutElemsInSO(curves);
  Play("start 2DSymmetry\n pick M\n expect status under-defined\n expect line -20 0 -25 100");
  EXPECT_EQ(freedoms(), dof);
  for (std::size_t i = 0; i < curves.size(); ++i) ExpectImage(before[i], {}, curves[i]);
}

}  // namespace
