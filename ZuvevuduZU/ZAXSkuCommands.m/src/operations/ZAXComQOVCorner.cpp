/*
 * Gives a two-curve command what is particular to a corner: the radius to use, the preview arc,
 * its measured value and the final arc with its constraints. RadiusFor turns a wish into the
 * radius for both CreatePreview and UpdatePreview, so the two agree. Commit relimits the curves
 * first, and adds grip, constraints and the remembered radius only once that has worked.
 */
#include "foundation/Joining.h"
#include "host/settings.h"
#include "operations/ZAXComQOVContextual.h"

// Joins two curves by an arc that is tangent to both.
class ZAXComQOVCorner : public ZAXComQOVContextual {
  ZAX_CLASS(ZAXComQOVCorner, ZAXComQOVContextual)
  ZAX_RESOURCES(ZAXComQOVCorner)

  ZAXComQOVCorner() : Super("ZAXComQOVCorner") {}

  void BuildGraph() override {
    if (!BuildAgents("Radius", ZAXSkuFLAGS::QOV_CORNER_DEFAULT_RADIUS)) return;
    const Agents fields{_valueAgent, _defaultRadiusAgent};
    AddStates(
        "Rubber", "Radius", fields, [] { return true; }, Condition(&Self::IsValueTyped));
    CompleteGraph(fields);
  }

 private:
  bool IsValidValue(double value) const override { return value > 0; }

  // A value in the wish wins over the default: with a wish of 5 and a default of 10, the arc gets
  // 5.
  std::optional<double> RadiusFor(const Wish& wish) const { return wish.value ? wish.value : _defaultRadius; }

  ZAXI2DCurve_var CreatePreview(const CurvePair& pair, const Wish& wish) override {
    // A wish without a point falls back on the inside of the pair here; UpdatePreview passes the
    // wish's point on as it is.
    return ZAXSkmRelimitation::CreateCorner(pair.first, pair.second, wish.point ? wish.point : pair.inside,
                                            RadiusFor(wish));
  }

  bool UpdatePreview(const ZAXI2DCurve_var& preview, const CurvePair& pair, const Wish& wish) override {
    return ZAXSkmRelimitation::UpdateCorner(preview.As<ZAXI2DCircle>(), pair.first, pair.second, wish.point,
                                            RadiusFor(wish));
  }

  double Measure(const ZAXI2DCurve_var& preview, const CurvePair&) override {
    return preview.As<ZAXI2DCircle>()->GetRadius();
  }

  std::optional<Dimensions> Commit(const ZAXI2DCurve_var& arc, const ZAXCornerSide& first,
                                   const ZAXCornerSide& second) override {
    if (!ZAXSkmRelimitation::RelimitCorner(arc, first, second, AreRelationsEnabled())) return std::nullopt;
    ApplyCircleGrip(arc);
    AddToCommonFixTogether(first.curve, second.curve, arc);
    ConstrainIfEnabled(Cst::Tangent, arc, first.curve);
    ConstrainIfEnabled(Cst::Tangent, arc, second.curve);
    // Cleared first, so that a radius is remembered only if the default-radius agent is on at this
    // commit.
    _lastDefaultRadius->reset();
    if (_defaultRadiusAgent && _defaultRadiusAgent->GetState())
      _lastDefaultRadius = arc.As<ZAXI2DCircle>()->GetRadius();
    return Dimensions{.value = ConstrainIfEnabled(Cst::Radius, arc)};
  }

  void ShowImpossibleWarning() const override { ShowWarning({"ImpCorner", "ImpossibleCorner"}); }

  // Curves that share a stretch of some real length are let through.
  bool CheckSuperimposition() const override {
    const double overlap = Distance(_pickRecord[0].point, _pickRecord[1].point);
    return overlap <= ZAXZuvevuduZUTolerance::GetResolution() || overlap >= ZAXZuvevuduZUTolerance::GetInfinite();
  }
};

ZAX_COMMAND(ZAXComQOVCorner)
