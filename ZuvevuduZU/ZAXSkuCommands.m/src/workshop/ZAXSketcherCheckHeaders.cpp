/*
 * Implements the check headers of the sketcher. One kind mirrors a sketcher setting reached
 * through member pointers, another shows or hides a family of constraints through the display
 * filter of the active sketch, and the last switches that sketch between automatic and manual
 * evaluation. CreateToolbarRep fetches what a header works on and sets its first mark, so it has
 * to come before a user's SetCheck can have an effect on settings or filter.
 */
#include "ZAXSketcherCheckHeaders.h"

#include "host/constraint.h"
#include "host/visualization/ModelEvents.h"

namespace {

using Mode = ZAXCstDisplayFilter::Mode;
using Type = ZAXCstType;

// The order counts: the four dimensions come first and the seven relations after them, because the
// two spans below are cut by position. A new dimension type must go before Fix and raise the 4.
constexpr ZAXCstType kAllTypes[] = {Type::Distance, Type::Angle,         Type::MajorRadius, Type::MinorRadius,
                                    Type::Fix,      Type::Coincident,    Type::Concentric,  Type::Tangent,
                                    Type::Parallel, Type::Perpendicular, Type::Symmetry};
constexpr auto kDimensionTypes = std::span(kAllTypes).first(4);
constexpr auto kRelationTypes = std::span(kAllTypes).subspan(kDimensionTypes.size());

// Positions in the list that a sketch stores.
namespace Stored {
constexpr int ShowsNone = 1;
constexpr int ShowsAll = 2;
constexpr int FirstDimension = 7;
constexpr int LastDimension = 8;
constexpr int FirstRelation = 9;
constexpr int LastRelation = 15;
constexpr int Size = 17;
// A dimension's entry is on at 1 exactly, a relation's is a byte that is on when not zero.
constexpr bool IsDimensionOn(int entry) { return entry == 1; }
// Only the low byte decides: 256 is cut to 0 and is off, while -1 becomes 255 and is on.
constexpr bool IsRelationOn(int entry) { return static_cast<std::uint8_t>(entry) != 0; }
}  // namespace Stored

}  // namespace

ZAXSketcherCheckHeaderSettings::ZAXSketcherCheckHeaderSettings(ZAXString id, ZAXSketcherSettings::Getter getter,
                                                               ZAXSketcherSettings::Setter setter,
                                                               ZAXSketcherSettings::Notification notification)
    : SketcherHeader(std::move(id)), _getter(getter), _setter(setter), _notification(notification) {}

void ZAXSketcherCheckHeaderSettings::CreateToolbarRep() {
  // Several toolbars may show the header at once. Only the first one subscribes, or each change
  // would call back once per representation.
  if (++_representationCount != 1) return;
  _settings = ZAXSketcherSettings::GetSketcherSettings();
  // The mark is read once by hand, since the callbacks report only later changes.
  OnSettingsChange();
  _subscriber.AddCallback((_settings->*_notification)(), [this] { OnSettingsChange(); });
  _subscriber.AddCallback(_settings->MultiModification(), [this] { OnSettingsChange(); });
}

void ZAXSketcherCheckHeaderSettings::DestroyToolbarRep() {
  // The settings and callbacks are kept until the last representation goes.
  if (--_representationCount != 0) return;
  _subscriber.RemoveSubscriberCallbacks();
  _settings = nullptr;
}

void ZAXSketcherCheckHeaderSettings::SetCheck(bool checked, bool /*notify*/) {
  // Settings are held only while a representation exists; without them the click changes neither
  // the setting nor the mark.
  if (!_settings) return;
  (_settings->*_setter)(checked, true);
  _settings->Commit();
  Super::SetCheck(checked, false);
}

// Goes to the base's SetCheck, because this class's own would write the value back and commit it
// in answer to a mere notification.
void ZAXSketcherCheckHeaderSettings::OnSettingsChange() { Super::SetCheck((_settings->*_getter)(), false); }

void ZAXSketcherCheckHeaderCstFilterSettings::CreateToolbarRep() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (const auto provider = _sketch.As<ZAXIDimProvider>()) _provider = provider;
  InitCheck();
}

void ZAXSketcherCheckHeaderCstFilterSettings::DestroyToolbarRep() { _sketch = nullptr; }

void ZAXSketcherCheckHeaderCstFilterSettings::SetCheck(bool checked, bool /*notify*/) {
  if (!_provider) return;
  // The mode must be read before it is overwritten. Unchecking the dimensions in mode All first
  // marks all 11 types as shown, then goes to ByType and clears 4, which leaves the 7 relations
  // visible.
  ZAXCstDisplayFilter& filter = _provider->GetFilter();
  // The other family goes on showing what it showed.
  if (filter.GetMode() != Mode::ByType) SetTypesShown(kAllTypes, filter.GetMode() == Mode::All);
  filter.SetMode(Mode::ByType);
  ApplyFilter(checked);
  FilterOptimization();
  filter.Update();
}

// The stored list counts only at its exact size of 17 entries; otherwise callers fall back on the
// live filter. It also needs the sketch, which DestroyToolbarRep lets go.
std::optional<ZAXRawCollint> ZAXSketcherCheckHeaderCstFilterSettings::GetStoredFilters() const {
  if (!_sketch || !_provider) return std::nullopt;
  ZAXRawCollint stored = _provider->GetStoredFilters();
  return stored.Size() == Stored::Size ? std::optional(std::move(stored)) : std::nullopt;
}

void ZAXSketcherCheckHeaderCstFilterSettings::InitCheck() {
  Mode mode = Mode::ByType;
  if (const auto stored = GetStoredFilters()) {
    if (stored->At(Stored::ShowsAll) == 1) mode = Mode::All;
    // Read last, so that ShowsNone wins if both entries are 1.
    if (stored->At(Stored::ShowsNone) == 1) mode = Mode::None;
  } else if (_provider) {
    mode = _provider->GetFilter().GetMode();
  }
  if (mode == Mode::ByType) {
    InitCheckFromFilter();
  } else {
    SetMark(mode == Mode::All);
  }
}

bool ZAXSketcherCheckHeaderCstFilterSettings::IsShown(int firstStoredEntry, int lastStoredEntry,
                                                      bool (*isOn)(int entry),
                                                      std::span<const ZAXCstType> types) const {
  if (const auto stored = GetStoredFilters()) {
    // The end of iota is exclusive, hence the + 1: the relations 9 to 15 give seven entries. A
    // single entry that is off clears the mark.
    return std::ranges::all_of(std::views::iota(firstStoredEntry, lastStoredEntry + 1),
                               [&](int entry) { return isOn(stored->At(entry)); });
  }
  return _provider && std::ranges::all_of(types, [&](auto type) { return _provider->GetFilter().IsTypeShown(type); });
}

// Uses the provider without a test, so a caller must have made sure of it, as SetCheck does.
void ZAXSketcherCheckHeaderCstFilterSettings::SetTypesShown(std::span<const ZAXCstType> types, bool shown) {
  for (const ZAXCstType type : types) _provider->GetFilter().SetTypeShown(type, shown);
}

// Replaces a by-type filter that shows all 11 types, or none, by the matching plain mode. With 4
// or 7 shown the mode stays ByType. It has to run after ApplyFilter, whose result it counts.
void ZAXSketcherCheckHeaderCstFilterSettings::FilterOptimization() {
  ZAXCstDisplayFilter& filter = _provider->GetFilter();
  const auto shown = std::ranges::count_if(kAllTypes, [&](auto type) { return filter.IsTypeShown(type); });
  if (shown == std::ssize(kAllTypes)) filter.SetMode(Mode::All);
  if (shown == 0) filter.SetMode(Mode::None);
}

void ZAXSketcherCheckHeaderDimCstFilter::InitCheckFromFilter() {
  // Distance and Angle alone decide the mark; the two radius types have no part in it, though
  // ApplyFilter switches all four.
  SetMark(IsShown(Stored::FirstDimension, Stored::LastDimension, Stored::IsDimensionOn,
                  std::array{Type::Distance, Type::Angle}));
}

void ZAXSketcherCheckHeaderDimCstFilter::ApplyFilter(bool shown) { SetTypesShown(kDimensionTypes, shown); }

void ZAXSketcherCheckHeaderGeomCstFilter::InitCheckFromFilter() {
  SetMark(IsShown(Stored::FirstRelation, Stored::LastRelation, Stored::IsRelationOn, kRelationTypes));
}

void ZAXSketcherCheckHeaderGeomCstFilter::ApplyFilter(bool shown) {
  SetTypesShown(kRelationTypes, shown);
  RefreshFixTogether(shown);
}

// Rigid sets are no constraints to the filter, but the user sees them as such.
void ZAXSketcherCheckHeaderGeomCstFilter::RefreshFixTogether(bool shown) {
  if (!_sketch) return;
  const auto sets = _sketch->GetChildren<ZAXI2DFixTogether>();
  if (!sets.empty()) DispatchModelEvent(ZAXSkuModifyRefUnRefNotification(_sketch, sets, shown));
}

ZAXSketcherCheckHeaderEvaluation::ZAXSketcherCheckHeaderEvaluation(ZAXString id) : SketcherHeader(std::move(id)) {
  SetAvailabilityInEveryMode(*this);
}

void ZAXSketcherCheckHeaderEvaluation::CreateToolbarRep() {
  if (ZAXSkuFLAGS::QOV19_EVAL_ASYNCHRONE) _edition = ZAXSktEditorToolbox::GetActiveSketch();
  // The mark means manual evaluation, the reverse of the sketch's property. With the flag off or
  // no active sketch there is no edition, and the header shows as checked.
  SetCheck(!_edition || !_edition->IsAutomaticEvaluation(), false);
}

void ZAXSketcherCheckHeaderEvaluation::SetChecked() {
  if (_edition) _edition->SetAutomaticEvaluation(false);
}

void ZAXSketcherCheckHeaderEvaluation::SetUnChecked() {
  if (_edition) _edition->SetAutomaticEvaluation(true);
  // With automatic evaluation back on, the command that evaluates on demand is withdrawn. The
  // header may not be in the list, hence the test.
  if (ZAXCommandHeader* const evaluate = GetHeaderFromList("Evaluation")) evaluate->BecomeUnavailable();
}
