/*
 * Edits hyperbolas and parabolas through two points, a focus and an origin, where the origin is
 * the centre of the hyperbola or the apex of the parabola. The common base exchanges these values
 * with the panel and the manipulator, while each derived edition only converts them from and to
 * its curve's own data in Read and Write. Input from either side passes through Reshape, which
 * checks the axis before anything reaches the curve. The sketch is solved only in ApplyShape;
 * following the panel or the manipulator just rewrites the curve.
 */
#include "edition/ConicEdition.h"
#include "edition/EditExtension.h"
#include "foundation/ConicManipulators.h"

// Edits a conic through its focus and one more point of its axis. The ends keep their parameters.
class FocalConicEdition : public ConicEdition {
  ZAX_CLASS(FocalConicEdition, ConicEdition)

 protected:
  FocalConicEdition(ZAXString name, const ZAXI2DCurve_var& conic)
      : Super(std::move(name), conic, FocalConicPanel::kLockGeometry), _conic(conic) {}

  template <class Panel>
  Owned<ZAXSkuElementPanel> MakeFocalPanel() {
    return MakePanel<Panel>(_focalPanel);
  }

 private:
  virtual FocalValues Read() const = 0;
  virtual bool Write(const FocalValues& values) = 0;

  // False, with nothing changed, for values that make no conic.
  bool Reshape(const FocalValues& values) {
    const ZAXMathVector2D axis = values.focus - values.origin;
    // The larger component of the axis decides: with focus and origin both at (10, 0) it is 0, and
    // the && keeps Write from being called at all.
    return std::max(std::abs(axis.x), std::abs(axis.y)) > kResolution && Write(values);
  }

  // The conic moves with either point, so a conic that its constraints hold has neither to offer.
  unsigned GetLockMask() const override {
    const bool held = !_conic->IsModifiable() || _conic->IsPhantom() || !Diagnose(_conic).position;
    return held ? FocalConicPanel::kLockGeometry : 0;
  }

  void InitPanel() override { Connect(*_focalPanel); }

  // Keeps what the panel was last given, so that ShowsConic can tell by comparison whether the
  // conic has changed since.
  void ShowValues() override { _focalPanel->SetValues(_shown = Read()); }
  bool ShowsConic() const override { return Read() == _shown; }

  Owned<ZAXSkuManipulatorBase> CreateManipulator() override {
    const FocalValues values = Read();
    auto manipulator = MakeManipulator<ZAXSkuConicManip>(this);
    manipulator->SetPoints(values.focus, values.origin);
    return manipulator;
  }

  void FollowPanel() override { Reshape(_focalPanel->GetValues()); }

  void FollowManipulator() override {
    const auto [focus, origin] = GetManipulator<ZAXSkuConicManip>().GetPoints();
    // The manipulator holds two points only, so the eccentricity is taken from the conic as it is
    // now.
    Reshape({focus, origin, Read().eccentricity});
  }

  void ApplyShape() override {
    if (Reshape(_focalPanel->GetValues())) {
      GetSketch()->Solve();
    } else {
      YesNoResponseWarning();
    }
  }

  const ZAXI2DCurve_var _conic;
  FocalConicPanel* _focalPanel = nullptr;
  FocalValues _shown;
};

class ZAXComEdit2DHyperbola : public FocalConicEdition {
  ZAX_CLASS(ZAXComEdit2DHyperbola, FocalConicEdition)
  ZAX_RESOURCES(ZAXComEdit2DHyperbola)

  explicit ZAXComEdit2DHyperbola(const ZAXI2DHyperbola_var& hyperbola)
      : Super("ZAXComEdit2DHyperbola", hyperbola), _hyperbola(hyperbola) {}

 private:
  Owned<ZAXSkuElementPanel> CreatePanel() override { return MakeFocalPanel<ZAXPanelEdit2DHyperbola>(); }

  FocalValues Read() const override {
    const ZAXHyperbolaData data = _hyperbola->GetHyperbolaData();
    return {data.GetFocus(), data.center, data.GetEccentricity()};
  }

  bool Write(const FocalValues& values) override {
    const auto& [focus, centre, eccentricity] = values;
    // The distance from centre to focus is a times the eccentricity, and b follows from it. A
    // distance of 5 with eccentricity 1.25 gives a = 4 and b = 4 * 0.75 = 3. The root needs an
    // eccentricity above 1 to give a real b other than 0.
    const double a = Distance(focus, centre) / eccentricity;
    return _hyperbola->SetHyperbolaData({centre, focus - centre, a, a * std::sqrt(eccentricity * eccentricity - 1)});
  }

  const ZAXI2DHyperbola_var _hyperbola;
};

class ZAXComEdit2DParabola : public FocalConicEdition {
  ZAX_CLASS(ZAXComEdit2DParabola, FocalConicEdition)
  ZAX_RESOURCES(ZAXComEdit2DParabola)

  explicit ZAXComEdit2DParabola(const ZAXI2DParabola_var& parabola)
      : Super("ZAXComEdit2DParabola", parabola), _parabola(parabola) {}

 private:
  Owned<ZAXSkuElementPanel> CreatePanel() override { return MakeFocalPanel<ZAXPanelEdit2DParabola>(); }

  FocalValues Read() const override {
    const ZAXParabolaData data = _parabola->GetParabolaData();
    return {data.GetFocus(), data.apex};
  }

  bool Write(const FocalValues& values) override {
    const ZAXMathVector2D axis = values.focus - values.origin;
    // The axis goes in at full length, and that length is also the focal distance: apex (0, 0) and
    // focus (3, 4) give 5.
    return _parabola->SetParabolaData({values.origin, axis, axis.Norm()});
  }

  const ZAXI2DParabola_var _parabola;
};

ZAX_EDIT_EXTENSION(ZAXEdit2DHyperbola, ZAXComEdit2DHyperbola, ZAXI2DHyperbola, "2DHyperbola")
ZAX_EDIT_EXTENSION(ZAXEdit2DParabola, ZAXComEdit2DParabola, ZAXI2DParabola, "2DParabola")
