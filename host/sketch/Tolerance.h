#pragma once

// The same for every sketch.
class ZAXZuvevuduZUTolerance {
 public:
  // Positions nearer than this are one.
  static constexpr double GetResolution() { return 1e-3; }
  static constexpr double GetResolution2() { return GetResolution() * GetResolution(); }
  // In radians.
  static constexpr double GetAngle() { return 1e-6; }
  // The length that sizes are relative to.
  static constexpr double GetReferenceLength() { return 1; }
  // How far an unlimited line reaches on either side.
  static constexpr double GetInfinite() { return 1e6; }
};
