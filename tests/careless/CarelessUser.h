#pragma once

#include <random>

#include "standalone/script/Script.h"

// Makes up the lines of an input script from what is on the screen: mostly what a command is waiting for, but anything
// at any moment.
class CarelessUser {
 public:
  // With `favourite`, most commands started are those whose header has that in its identifier.
  CarelessUser(unsigned seed, std::string favourite) : _random(seed), _favourite(std::move(favourite)) {}

  // Lines for before the start: none, or some switches and variables turned.
  std::vector<std::string> Configure();
  std::string NextLine(Application& application);

 private:
  // Each gives an empty line when there is nothing of the kind to do.
  std::string Start();
  std::string Point(const std::string& verb);
  std::string Drag();
  std::string UseTree(const std::string& verb);
  std::string Select();
  std::string UsePalette();
  std::string UseDialog();
  std::string UseControl(const std::string& path, const ZAXBaseUnknown_var& control);
  std::string UseMenu();
  std::string Interrupt();

  ZAXMathPoint2D AnyPosition();
  std::string AnyName();
  // Of a curve, a point or a constraint of the sketch, or of anything, for kinds numbered from 0 to kKinds - 1.
  std::string NameOfAKind(int kind);
  static constexpr int kKinds = 4;
  std::string NameWanted();
  std::string AnyValue();

  bool Chance(double probability) { return Between(0, 1) < probability; }
  // The standard's distributions differ from one library to the next, and a seed must mean the same run everywhere.
  double Between(double low, double high) { return low + (high - low) * (_random() / 4294967296.0); }
  template <class Items>
  auto OneOf(const Items& items) {
    return std::empty(items) ? typename Items::value_type()
                             : *std::next(std::begin(items), _random() % std::size(items));
  }

  std::mt19937 _random;
  std::string _favourite;
  Application* _application = nullptr;
  ZAXMathPoint2D _pointer;
  bool _isPatient = false;  // Seldom interrupts, and so gets to the late states of long commands.
  std::string _lastStart;
};
