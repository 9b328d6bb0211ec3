#pragma once

#include "host/constraint.h"
#include "standalone/inference/Subject.h"

namespace inference {

// Dimensions in one direction: between points, and lines that lie across it. Others that it is given are passed over.
class Ruler {
 public:
  // It measures at right angles to `baseline`, from the references that suit it.
  Ruler(Subject& subject, const Geometry& baseline);

  bool Suits(const Geometry& element) const;
  bool HasReferences() const { return !_references.empty(); }

  // Each from its neighbour, whatever the references.
  void Link(const Geometries& elements);
  // Outwards from the nearest reference, each from the one before it. Those of earlier calls are links of the chain.
  void Chain(const Geometries& elements);
  // Each from the nearest reference, or else from the baseline.
  void Stack(const Geometries& elements);
  // Each from the baseline.
  void Anchor(const Geometries& elements);

  // In rows below or to the left of the box, the shorter dimensions inside the longer ones.
  void PlaceLabels(const ZAXMathBox2D& box);

 private:
  struct Station {
    Geometry element;
    double offset = 0;
  };
  using Stations = std::vector<Station>;
  struct Span {
    ZAXIDimCst_var dimension;
    double low;
    double high;
  };

  Station StationOf(const Geometry& element) const;
  // By rising offset.
  Stations StationsOf(const Geometries& elements) const;
  const Station& NearestReference(const Station& station) const;
  Stations NearestFirst(const Geometries& elements, const std::function<Station(const Station&)>& startOf) const;
  bool CanMeasure(const Station& from, const Station& to) const;
  void Measure(const Station& from, const Station& to);

  Subject& _subject;
  const Geometry _baseline;
  const ZAXMathLine2D _support;
  Geometry _along;  // a line in its direction, without which it cannot measure between two points
  Stations _references;
  std::multimap<double, Geometry> _links;
  std::multimap<double, Geometry> _lineLinks;  // of the links, the lines
  std::vector<Span> _spans;
};

}  // namespace inference
