/*
 * Draws curvature combs on the curves of a body and, while its dialog is open, lets the user try a
 * density and an amplitude and read the smallest radius. Refresh is the centre: it takes the old
 * drawing out, then puts a new CombRep into the container and the container into the interactive
 * set. The rep computes its comb at first use, from single-curve combs in a cache that successive
 * reps share. The radius for the dialog is measured once the engine's event is done.
 */
#include "host/dialog.h"
#include "host/frame.h"
#include "host/geometry/CurvatureAnalysis.h"
#include "host/visualization.h"
#include "standalone/command/Engine.h"
#include "standalone/geometry/Comb.h"
#include "standalone/sketch/Sketch.h"

namespace {

using geometry::CombStyle;
using geometry::CurveComb;

// The combs of single curves at the last density that each was drawn with. A new amplitude, a comb drawn again for the
// same curves, or one curve of many that changes, compute none of the others again.
class CurveCombs {
 public:
  // The reference points into the cache and holds until the same curve is asked for with another
  // shape or density, or until KeepOnly drops it. A curve that yields no comb is kept too, as an
  // empty optional, so it is not computed again.
  const std::optional<CurveComb>& Of(std::uint64_t id, const geometry::Curve& shape, int density) {
    auto found = _kept.find(id);
    if (found == _kept.end() || found->second.density != density || !found->second.shape.IsSame(shape)) {
      found = _kept.insert_or_assign(id, Kept{shape, density, geometry::CurveCombOf(shape, density)}).first;
    }
    return found->second.comb;
  }

  // Those of other curves go.
  void KeepOnly(const std::set<std::uint64_t>& ids) {
    std::erase_if(_kept, [&](const auto& entry) { return !ids.contains(entry.first); });
  }

 private:
  struct Kept {
    geometry::Curve shape;
    int density;
    std::optional<CurveComb> comb;
  };

  std::map<std::uint64_t, Kept> _kept;
};

// The comb of some curves of one sketch, computed again at the first use after one of them has changed.
class CombRep : public ZAXRep, private ZAXEventSubscriber {
 public:
  CombRep(const ZAXBody_var& body, const CombStyle& style, const std::shared_ptr<CurveCombs>& combs)
      : _style(style), _combs(combs) {
    if (!body) return;
    for (const ZAXWire& wire : body->GetWires()) {
      // A curve that occurs in several wires counts once, as emplace keeps the first entry for an
      // id.
      for (const auto& curve : wire.curves.OfType<model::Curve>()) _curves.emplace(curve->Id(), curve);
    }
    if (_curves.empty()) return;
    // All the curves belong to one sketch, so listening to the owner of the first is enough.
    AddCallback(_curves.begin()->second->Owner().changed, [this](model::Feature& feature, model::Change) {
      if (!_curves.contains(feature.Id())) return;
      _comb.reset();
      _changed = true;
    });
  }

  const geometry::Comb& GetComb() const {
    if (_comb) return *_comb;
    std::vector<const CurveComb*> bent;
    std::set<std::uint64_t> ids;
    for (const auto& [id, curve] : _curves) {
      // A curve whose handle has become null is passed over, and since its id is then missing from
      // ids, KeepOnly drops its comb.
      if (curve.IsNull()) continue;
      ids.insert(id);
      if (const auto& comb = _combs->Of(id, curve->Shape(), _style.density)) bent.push_back(&*comb);
    }
    // The pointers in bent lead into the cache, so their entries have to survive until CombOf has
    // read them; ids covers every one of them.
    _combs->KeepOnly(ids);
    return _comb.emplace(geometry::CombOf(bent, _style.amplitude));
  }

  // Keeps the curves as they are now for GetKeptLargestCurvature.
  void Keep() {
    _kept = GetShapes();
    _changed = false;
  }
  // That of the curves as they were kept: the drawn comb's while none of them has changed since.
  double GetKeptLargestCurvature() const {
    // Once a curve has changed, GetComb describes the new shapes, so the kept ones are computed
    // separately, without the cache.
    return _changed ? geometry::CombOf(_kept, _style).largestCurvature : GetComb().largestCurvature;
  }

 private:
  std::vector<geometry::Curve> GetShapes() const {
    std::vector<geometry::Curve> shapes;
    for (const auto& curve : std::views::values(_curves)) {
      if (!curve.IsNull()) shapes.push_back(curve->Shape());
    }
    return shapes;
  }

  void DrawContent(const ZAXRender& render) const override {
    const ZAXRender teeth = render.Styled({.color = {185, 150, 215}, .pickable = false});
    for (const auto& tooth : GetComb().teeth) teeth.DrawPolyline(tooth);
    const ZAXRender envelopes = render.Styled({.color = {130, 60, 180}, .pickable = false});
    for (const auto& envelope : GetComb().envelopes) envelopes.DrawPolyline(envelope);
  }

  const CombStyle _style;
  const std::shared_ptr<CurveCombs> _combs;
  std::map<std::uint64_t, Handle<model::Curve>> _curves;
  mutable std::optional<geometry::Comb> _comb;
  std::vector<geometry::Curve> _kept;
  bool _changed = false;
};

class CombDialog : public ZAXDlgDialog {
 public:
  CombDialog(ZAXCommand* engine, const CombStyle& style, const std::function<void()>& restyled)
      : ZAXDlgDialog(engine, "CurvatureAnalysis") {
    SetGridColumnsResizable({1});
    _density = AddLabelled<ZAXDlgSpinner>({0, 0}, "DensityLabel", "Density", 1, 200);
    _density->SetValue(style.density);
    _amplitude = AddLabelled<ZAXDlgSpinner>({1, 0}, "AmplitudeLabel", "Amplitude", 1, 10'000);
    // The style holds a factor and the spinner shows percent, so 1.5 appears as 150. Rounding
    // matters because 0.29 * 100 falls just short of 29 and a plain cast would give 28.
    _amplitude->SetValue(int(std::lround(style.amplitude * kPercent)));
    _radius = AddLabelled<ZAXDlgEditor>({2, 0}, "RadiusLabel", "Radius", Dlg::ReadOnly);
    for (auto* spinner : {_density, _amplitude}) spinner->OnInput(restyled);
    SetVisibility(true);
  }

  CombStyle GetStyle() const { return {_density->GetValue(), _amplitude->GetValue() / kPercent}; }

  // None while nothing is analysed.
  void ShowLargestCurvature(std::optional<double> curvature) {
    // An empty optional is not greater than 0, so it fails the test just as zero does and only a
    // real bend is divided: 0.02 gives a radius of 50, 0 gives Straight, none gives NoCurve.
    _radius->SetText(curvature > 0 ? ZAXExtremeScaleServices::GetCurrentUnit(ZAXVqeType::Length).Format(1 / *curvature)
                                   : GetResourceValueFromKey(curvature ? "Straight" : "NoCurve"));
  }

 private:
  static constexpr double kPercent = 100;

  ZAXDlgSpinner* _density;
  ZAXDlgSpinner* _amplitude;
  ZAXDlgEditor* _radius;
};

class CurvatureEngine : public ZAXCommand, public ZAXIStCurvatureAnalysis {
  ZAX_CLASS(CurvatureEngine, ZAXCommand)

  explicit CurvatureEngine(ZAXFrmEditor& editor) : Super("CurvatureEngine"), _interactiveSet(&editor.GetISO()) {
    AddAnalyseNotificationCB(nullptr, ZAXDlgDialog::GetDiaOKNotification(), [this] {
      // Taken before accepted is raised, since a listener may end the edition and with it the
      // dialog that holds the values. Cancelling leaves _style alone, so the drawing returns to it
      // when the dialog goes.
      _style = GetShownStyle();
      accepted();
    });
    AddAnalyseNotificationCB(nullptr, ZAXDlgDialog::GetDiaCANCELNotification(), [this] { cancelled(); });
    AddAnalyseNotificationCB(nullptr, ZAXDlgDialog::GetWindCloseNotification(), [this] { cancelled(); });
    AddCallback(Engine::Get().eventDone, [this] { ShowLargestCurvature(); });
  }

  void SetState(State state) override {
    _visible = state.visible;
    if (!state.editing) {
      // From here on GetShownStyle answers _style, so the Refresh below drops values that were
      // only tried out.
      _dialog = nullptr;
    } else if (!_dialog) {
      _dialog = MakeOwned<CombDialog>(this, _style, [this] { Refresh(); });
    }
    Refresh();
  }

  void SetDisplayed(bool displayed) override {
    _displayed = displayed;
    Refresh();
  }

  void SetRepsContainer(const ZAXIStRepsContainer_var& container) override {
    // Withdraw works on _container, so the former one has to leave the set before it is replaced.
    Withdraw();
    _container = container;
    Refresh();
  }

  void SetViewTransformation(const ZAXMathPlane& plane, const ZAXMathTransformation2D& matrix) override {
    // Neither this nor SetBody redraws; the new value shows at the next Refresh.
    _view = {plane, matrix};
  }

  void SetBody(const ZAXBody_var& body) override { _body = body; }

  void Refresh() override {
    // Comes first so that the early returns below leave nothing shown.
    Withdraw();
    if (!_visible || !_displayed || !_container) return;
    const auto comb = Make<CombRep>(_body, GetShownStyle(), _combs);
    if (_dialog) MeasureLater(_body ? comb : nullptr);
    if (!_body) return;
    _container->SetRep(Place(comb));
    _interactiveSet->AddElement(_container);
  }

 private:
  struct View {
    ZAXMathPlane plane;
    ZAXMathTransformation2D matrix;
  };

  // The dialog's comb is measured at the end of the event, or at once outside of one: a dialog that closes before then,
  // as cancelling the analysis does after putting back the curves it began with, measures none.
  void MeasureLater(const Handle<CombRep>& comb) {
    _measured = comb;
    if (!_measured) return _dialog->ShowLargestCurvature(std::nullopt);
    // Copies the shapes now, because the event still going on may change the curves before they
    // are measured.
    _measured->Keep();
    if (!Engine::Get().IsBusy()) ShowLargestCurvature();
  }

  void ShowLargestCurvature() {
    if (const auto comb = std::exchange(_measured, nullptr); comb && _dialog) {
      _dialog->ShowLargestCurvature(comb->GetKeptLargestCurvature());
    }
  }

  // What is set in the dialog is only tried out until OK.
  CombStyle GetShownStyle() const { return _dialog ? _dialog->GetStyle() : _style; }

  ZAXRep_var Place(const ZAXRep_var& flat) const {
    if (!_view) return flat;
    // The matrix acts within the plane, so it is applied before the flat drawing is placed in
    // space.
    const auto moved = Make<ZAX2DBagRep>(_view->matrix);
    moved->AddChild(flat);
    return Make<ZAX2DTo3DRep>(moved, _view->plane);
  }

  void Withdraw() {
    if (_container && _interactiveSet->RemoveElement(_container)) _container->SetRep(nullptr);
  }

  const ZAXISO_var _interactiveSet;
  ZAXIStRepsContainer_var _container;
  ZAXBody_var _body;
  std::optional<View> _view;
  CombStyle _style;
  const std::shared_ptr<CurveCombs> _combs = std::make_shared<CurveCombs>();
  Owned<CombDialog> _dialog;
  Handle<CombRep> _measured;
  bool _visible = false;
  bool _displayed = false;
};

}  // namespace

Owned<ZAXIStCurvatureAnalysis> ZAXCreateZAXIStCurvatureAnalysis(ZAXFrmEditor& editor) {
  return MakeOwned<CurvatureEngine>(editor);
}
