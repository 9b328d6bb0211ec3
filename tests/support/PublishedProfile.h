/*
 * Adds to a geometry's own sketch a feature that has the geometry as its single input and hands it
 * back as its only output.
 */
#pragma once

#include "standalone/sketch/Sketch.h"

// The least that counts as an output profile of one element.
class PublishedProfile : public model::Feature, public ZAXI2DProfile {
 public:
  static void Publish(const ZAXI2DWFGeometry_var& geometry) {
    const auto feature = geometry.As<model::Feature>();
    feature->Owner().Add<PublishedProfile>(feature);
  }

  PublishedProfile(model::Sketch& sketch, const Handle<model::Feature>& geometry)
      : Feature(sketch, model::FeatureType("2DOutputProfile"), "Profile", {geometry}) {}

  ZAXI2DWFGeometry_var GetGeometry() const override { return nullptr; }
  // The constructor passes exactly one input, so `front()` has an element to read.
  ZAXList<ZAXI2DWFGeometry_var> GetOutputGeometry() const override { return {Inputs().front().As<ZAXI2DWFGeometry>()}; }
};
