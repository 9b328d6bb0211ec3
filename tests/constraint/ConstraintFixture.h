/*
 * Gives the constraint tests short readers that find an element by its scripted name and return
 * one measure of it. The name is looked up again at every call, so a value read after a solve or
 * an undo is the current one. Freedom counts come from the sketch's solver, diagnoses from the
 * element itself.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/constraint.h"
#include "standalone/sketch/Sketch.h"
#include "tests/support/SketcherTest.h"

class ConstraintFixture : public SketcherTest {
 public:
  ZAXI2DCurve_var Curve(const std::string& name) { return Find<ZAXI2DCurve>(name); }
  ZAXMathPoint2D At(const std::string& name) { return Find<ZAXI2DPoint>(name)->GetPosition(); }
  ZAXMathLine2D Line(const std::string& name) { return Find<ZAXI2DLine>(name)->GetLineData(); }
  ZAXEllipseData Ellipse(const std::string& name) { return Find<IDMEllipse2D>(name)->GetEllipseData(); }
  ZAXMathPoint2D Center(const std::string& name) { return Ellipse(name).center; }
  /* Circles and arcs are read as ellipses too; for an unequal ellipse this is the major radius. */
  double Radius(const std::string& name) { return Ellipse(name).majorAxis.Norm(); }
  double Length(const std::string& name) { return Curve(name)->GetLength(); }
  double Gap(const std::string& curve, ZAXMathPoint2D position) { return Curve(curve)->Project(position).distance; }
  ZAXMathVector2D Tangent(const std::string& curve, ZAXMathPoint2D near) {
    return Curve(curve)->EvalTangent(Curve(curve)->GetParameter(near));
  }

  int Freedoms() { return Sketch().As<model::Sketch>()->Solver().GetFreedoms(); }
  ZAXElementStatus StatusOf(const std::string& name) { return Find<ZAXI2DCstDiagnostic>(name)->GetDiagnostic(); }
  void Name(const ZAXIAlias_var& feature, const std::string& name) { feature->SetAlias(name); }
};
