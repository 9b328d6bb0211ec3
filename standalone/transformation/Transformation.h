// Moving and copying elements of a sketch, and what becomes of their constraints.
#pragma once

#include <unordered_map>

#include "host/sketch/Transformation.h"
#include "standalone/constraint/Definition.h"

namespace transformation {

using constraint::Geometry;
using Similarity = ZAXMathTransformation2D;

// The elements that a run has taken, in their order, each with its image. One that has moved is its own image.
class Images {
 public:
  void Add(const Geometry& source, const Geometry& image) {
    if (_images.emplace(source, image).second) _sources.push_back(source);
  }
  // Gives a source that it holds another image, in the same place.
  void Set(const Geometry& source, const Geometry& image) {
    if (const auto found = _images.find(source); found != _images.end()) found->second = image;
  }
  bool Has(const Geometry& source) const { return _images.contains(source); }
  // Null for what was not taken.
  Geometry Of(const Geometry& source) const {
    const auto found = _images.find(source);
    return found != _images.end() ? found->second : nullptr;
  }
  const std::vector<Geometry>& Sources() const { return _sources; }

 private:
  std::vector<Geometry> _sources;
  std::unordered_map<Geometry, Geometry> _images;
};

// Neither solves.
Images Copy(const std::vector<Geometry>& elements, const Similarity& similarity, const ZAXTransfo2DOptions& options);
Images Move(const std::vector<Geometry>& elements, const Similarity& similarity);

// Constraints.cpp
void CopyConstraints(const Images& copies, const Similarity& similarity, const ZAXTransfo2DOptions& options);
// Scales the dimensions of what has moved, and deletes the constraints that the move has broken.
void AdaptConstraints(const Images& moved, const Similarity& similarity);
// Whether the point, or the support of the curve, is its own image.
bool IsInvariant(const Geometry& element, const Similarity& similarity);

}  // namespace transformation
