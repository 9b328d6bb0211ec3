// How the features of a sketch look.
#pragma once

#include "host/visualization.h"
#include "standalone/sketch/Sketch.h"

// Later layers cover earlier ones. It is the priority in a feature's attributes.
enum class Layer { Construction, Curves, Constraints, Points, Count };

// The attributes say "hidden" for what is not drawn. Without `diagnose`, nothing is asked of the solver.
ZAXGraphicAttributeSet StyleOf(model::Feature& feature, bool diagnose);
void DrawFeature(const ZAXRender& render, model::Feature& feature);
// The grid and the two axes, as far as they reach into the box.
void DrawPaper(const ZAXRender& render, const ZAXMathBox2D& visible);
