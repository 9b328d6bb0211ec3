/*
 * Declares the panels through which the three conics are edited. The ellipse has a panel of its
 * own, with a centre, two radii and an angle; the hyperbola and the parabola share one built on a
 * focus and an origin, and only the hyperbola adds an editor for the eccentricity. The lock bits
 * belong to the panel that declares them: bit 1 is the centre in one and the focus in the other.
 */
#pragma once

#include "foundation/ZAXEditor2DPoint.h"
#include "foundation/ZAXSkuElementPanel.h"

class ConicPanel : public ZAXSkuElementPanel {
 public:
  // By the user: SetValues raises nothing.
  ZAXEvent<> valueEntered;

 protected:
  ConicPanel(ZAXCommand* command, const ZAXString& name);

  ZAXEditor2DPoint* AddPointFrame(int row, const ZAXString& name);
  ZAXVqeParamFrame* AddEditor(int row, const ZAXString& label, const ZAXString& name, const ZAXIVqeParm_var& parameter);
};

class ZAXPanelEdit2DEllipse : public ConicPanel {
 public:
  static constexpr unsigned kLockCentre = 1;
  static constexpr unsigned kLockMajorRadius = 2;
  static constexpr unsigned kLockMinorRadius = 4;
  static constexpr unsigned kLockAngle = 8;
  static constexpr unsigned kLockType = 16;
  // This is 15, without the type bit, so the geometry can be locked while the type stays open.
  static constexpr unsigned kLockGeometry = kLockCentre | kLockMajorRadius | kLockMinorRadius | kLockAngle;

  // The radii may be any numbers.
  struct Values {
    ZAXMathPoint2D centre;
    double majorRadius = 0;
    double minorRadius = 0;
    double angle = 0;  // radians, from H to the major axis
    bool operator==(const Values&) const = default;
  };

  explicit ZAXPanelEdit2DEllipse(ZAXCommand* command);
  void Build(unsigned lockMask) override;

  Values GetValues() const;
  void SetValues(const Values& values);

 private:
  // Kept in row order: members are initialised in the order of their declaration, and their
  // initialisers add the rows.
  ZAXEditor2DPoint* _centreFrame;
  ZAXVqeParamFrame* _majorEditor;
  ZAXVqeParamFrame* _minorEditor;
  ZAXVqeParamFrame* _angleEditor;
};

// What defines a hyperbola or a parabola.
struct FocalValues {
  ZAXMathPoint2D focus;
  ZAXMathPoint2D origin;  // the centre of a hyperbola, the apex of a parabola
  double eccentricity = 1;
  bool operator==(const FocalValues&) const = default;
};

class FocalConicPanel : public ConicPanel {
 public:
  static constexpr unsigned kLockFocus = 1;
  static constexpr unsigned kLockOrigin = 2;
  // This is 3; the eccentricity has no bit of its own.
  static constexpr unsigned kLockGeometry = kLockFocus | kLockOrigin;

  void Build(unsigned lockMask) override;

  FocalValues GetValues() const;
  void SetValues(const FocalValues& values);

 protected:
  FocalConicPanel(ZAXCommand* command, const ZAXString& name, const ZAXString& originName);

  // Null for a parabola.
  ZAXIVqeParm_var _eccentricity;

 private:
  ZAXEditor2DPoint* _focusFrame;
  ZAXEditor2DPoint* _originFrame;
};

class ZAXPanelEdit2DHyperbola : public FocalConicPanel {
 public:
  explicit ZAXPanelEdit2DHyperbola(ZAXCommand* command);
};

class ZAXPanelEdit2DParabola : public FocalConicPanel {
 public:
  // Leaves _eccentricity null, so only two rows stand above the type frame.
  explicit ZAXPanelEdit2DParabola(ZAXCommand* command) : FocalConicPanel(command, "2DParabolaPanel", "Apex") {}
};
