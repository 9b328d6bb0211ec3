/*
 * Makes the copies of an offset side by side and then constrains each to the one before it.
 * AddSide runs once for a side and records pairs of base and offset; Constrain comes after it,
 * reads those pairs and gathers the dimensions, so that equal distances share one value. Results
 * that are offset curves are chained, each made from the last, while others are made from the
 * inputs at growing distances.
 */
#include "operations/OffsetCreation.h"

#include "ZAXSkuCmdServices.h"
#include "ZAXSkuKnowledgeServices.h"
#include "host/constraint/Enabled.h"
#include "host/settings.h"
#include "operations/OffsetConstruction.h"

namespace {

using Pairs = std::vector<ZAXOffsetPair>;

bool IsDatumMode(const ZAXISketch_var& sketch) {
  if (sketch->IsAKindOf("View4VK")) return ZAXSkuCmdServices::Get4VKDatumMode().datum;
  return ZAXSkuCmdServices::GetDatumMode() != ZAXDatumMode::Off;
}

// A pair without a base is never found, and a null base finds nothing, so both give null.
ZAXI2DCurve_var OffsetOf(const ZAXBaseUnknown_var& base, const Pairs& pairs) {
  const auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return base && pair.base == base; });
  return found == pairs.end() ? nullptr : found->offset;
}

}  // namespace

ZAXI2DCurve_var OffsetOrder::GetPlainBase() const {
  if (request.inputs.size() != 1 || request.propagation != ZAXPropagationMode::None) return nullptr;
  // When the input is an operator, the linked curve that was picked stands in for it.
  const auto base = (source ? source : request.inputs.front()).As<ZAXI2DCurve>();
  return base.Is<IDMLine2D>() || base.Is<IDMCircle2D>() ? base : nullptr;
}

OffsetCreation::OffsetCreation(ZAXISketch_var sketch, OffsetOrder order, double offset)
    : _sketch(std::move(sketch)), _order(std::move(order)), _offset(offset), _datum(IsDatumMode(_sketch)) {}

// Only copies that have pairs are recorded, which is why Constrain may take the first pair of each
// unasked.
bool OffsetCreation::AddSide(const ZAXSkmOffsetOperator& first, bool isSecondSide) {
  Pairs latest = first.CreateGeometry(_datum);
  if (latest.empty()) return false;
  _copies.push_back({latest, isSecondSide});
  // The constraints have to hold the curve that the user picked, whatever base the operator names.
  if (const auto base = _order.GetPlainBase()) _copies.back().pairs.front().base = base;

  const double step = isSecondSide ? -_offset : _offset;
  std::optional<ZAXOffsetRequest> chained = ChainedOn(_order.request, _copies.back());
  for (int number = 2; number <= _order.copies; ++number) {
    ZAXSkmOffsetOperator next(_sketch, chained.value_or(_order.request));
    // With an offset of 10 and three copies, chained ones are each set to 10 from the last, while
    // the others are set to 20 and 30 from the inputs. On the second side the values are negative.
    // A copy that fails is skipped and the next one is still tried.
    if (!next.SetOffset(chained ? step : step * number)) continue;
    Copy copy{next.CreateGeometry(_datum), isSecondSide};
    if (copy.pairs.empty()) continue;

    if (chained) {
      chained = ChainedOn(*chained, copy);
      latest.clear();
    } else {
      // `latest` keeps the pairs as the operator gave them, with the inputs as bases, because the
      // next copy is looked up by input. Only the pairs that are recorded get new bases: if input
      // L gave A in the first copy and B in the second, the second is recorded as A and B.
      const Pairs before = std::exchange(latest, copy.pairs);
      for (auto& pair : copy.pairs)
        pair.base = _order.GetPlainBase() ? before.front().offset : OffsetOf(pair.base, before);
    }
    _copies.push_back(std::move(copy));
  }
  return true;
}

// An offset curve follows its base by itself, so the next copy is made from this one and not from the inputs.
std::optional<ZAXOffsetRequest> OffsetCreation::ChainedOn(const ZAXOffsetRequest& request, const Copy& copy) const {
  if (std::ranges::none_of(copy.pairs, [](const auto& pair) { return pair.offset.template Is<ZAXI2DOffsetCurve>(); })) {
    return std::nullopt;
  }
  ZAXOffsetRequest next = request;
  // An input that has no offset in this copy becomes null, which ends the chain at the check
  // below.
  for (auto& input : next.inputs) input = OffsetOf(input, copy.pairs);
  if (next.inputs.Contains(nullptr)) return std::nullopt;
  if (next.inputs.size() == 1) return next;
  // Without propagation, what closes the corners has to be named too.
  for (const auto& pair : copy.pairs) next.inputs.AppendUnique(pair.offset);
  return next;
}

ZAXList<ZAXI2DCurve_var> OffsetCreation::GetCurves() const {
  ZAXList<ZAXI2DCurve_var> curves;
  for (const Copy& copy : _copies) {
    for (const auto& pair : copy.pairs) curves.push_back(pair.offset);
  }
  return curves;
}

ZAXListValZAXBaseUnknown_var OffsetCreation::Constrain() {
  // One solve for all, instead of one for each copy that takes its value.
  ZAXSkmRestrictedServices::ConstraintMultiEdition(_sketch, true);
  // Several pairs are constrained together as a profile, a single one by itself. A single pair
  // without a base, or one that is neither plain nor an offset curve, gets nothing.
  for (const Copy& copy : _copies) {
    const ZAXOffsetPair& first = copy.pairs.front();
    if (copy.pairs.size() > 1) {
      ConstrainProfile(copy);
    } else if (first.base && (_order.GetPlainBase() || first.offset.Is<ZAXI2DOffsetCurve>())) {
      ConstrainPair(first, copy.isSecondSide);
    }
  }
  // A relation needs at least two dimensions, so a lone copy keeps a free value.
  for (const auto* dimensions : {&_mainDimensions, &_secondSideDimensions}) {
    if (dimensions->size() > 1) ZAXSkuKnowledgeServices::CreateEquivalentDimensions({}, *dimensions);
  }
  // The edition is closed before the solve, which then takes all the new constraints at once.
  ZAXSkmRestrictedServices::ConstraintMultiEdition(_sketch, false);
  _sketch->Solve();
  return _constraints;
}

void OffsetCreation::ConstrainPair(const ZAXOffsetPair& pair, bool isSecondSide) {
  const auto& [base, offset] = pair;
  if (const auto curve = offset.As<ZAXI2DOffsetCurve>()) {
    // Its value has a sign, so each side has its own relation.
    if (AreDimensionsEnabled())
      (isSecondSide ? _secondSideDimensions : _mainDimensions).push_back(curve->GetOffsetParameter());
    if (!AreRelationsEnabled()) return;
    return LinkOffsetEnds(base, offset,
                          ZAXSkuFLAGS::QOV_CONSTRAINT_NORMAL ? OffsetLink::Normal : OffsetLink::OnTangent);
  }

  // Past this point the order has a plain base, so what is not a circle is treated as a line.
  const bool isCircle = base.Is<IDMCircle2D>();
  ZAXList<ZAXI2DConstraint_var> made;
  if (isCircle) made.push_back(ConstrainIfEnabled(Cst::Concentric, base, offset));
  if (const auto distance = ConstrainIfEnabled(Cst::Distance, base, offset)) {
    made.push_back(distance);
    // Distances of both sides go into the same relation: two copies on each side give four
    // parameters with one value.
    _mainDimensions.push_back(distance.As<ZAXIDimCst>()->GetParameter());
  } else if (!isCircle) {
    // Only for lines that got no distance; circles are held by their common centre.
    made.push_back(ConstrainIfEnabled(Cst::Parallel, base, offset));
  }
  // Kinds that are switched off leave nulls, which must not reach the answer or the grouping of
  // the lines.
  std::erase(made, nullptr);
  _constraints.Append(made);
  if (AreRelationsEnabled())
    LinkOffsetEnds(base, offset, isCircle ? OffsetLink::ThroughCenter : OffsetLink::BetweenLines, made);
}

void OffsetCreation::ConstrainProfile(const Copy& copy) {
  if (!ZAXSkuFLAGS::QOV_PROFILE_OFFSET || !AreDimensionsEnabled()) return;
  ZAXList<ZAXI2DWFGeometry_var> bases, offsets;
  for (const auto& [base, offset] : copy.pairs) {
    // Skipped in both lists, as base and offset are matched by their place in them.
    if (!base) continue;
    bases.push_back(base);
    offsets.push_back(offset);
  }
  const auto profile = _sketch.As<ZAXI2DConstraintFactory>()->CreateProfileOffset(bases, offsets);
  if (!profile) return;
  const auto value = profile->GetGlobalParameter();
  // The side is not told by the sign here: an offset of -10 is stored as 10.
  value->SetStoredValue(std::abs(_offset));
  (copy.isSecondSide ? _secondSideDimensions : _mainDimensions).push_back(value);
}
