// Copies made by a transformation, each from the one before, and what is done with them: ten times the copies should
// take at most fifteen times as long, or twenty where the copies are many records each.
#include <functional>
#include <sstream>

#include "bench/Playing.h"

namespace {

constexpr int kLines = 10;

// Lines that each keep a length of their own and an angle to a line that stays.
std::vector<std::string> Fan() {
  std::vector<std::string> lines{"A = line 0 0 60 0"};
  std::string selection = "select";
  for (int i = 0; i < kLines; ++i) {
    const std::string name = "L" + std::to_string(i);
    lines.push_back(name + " = line " + std::to_string(10 + 4 * i) + " 5 " + std::to_string(12 + 4 * i) + " 30");
    lines.push_back("constrain length " + name);
    lines.push_back("constrain angle A " + name);
    selection += " " + name;
  }
  lines.push_back(selection);
  return lines;
}

// Elements side by side, ten apart, each made by the line that `element` gives for its abscissa; the line that selects
// them all.
std::string Scene(benchmark::State& state, script::Script& script,
                  const std::function<std::string(const std::string&)>& element) {
  std::string selection = "select";
  for (int i = 0; i < kLines; ++i) {
    const std::string name = "E" + std::to_string(i);
    Play(state, script, {name + " = " + element(std::to_string(10 * i))});
    selection += " " + name;
  }
  return selection;
}

// From the press of OK to the copies, with the constraints that tie them to the rest of the sketch.
void RotateCopies(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  const auto fan = Fan();
  Play(state, script, fan);
  const std::string copies = std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] {
      Play(state, script,
           {fan.back(), "start 2DRotate", "set TransfoPanel/DuplicatePanel/DupCheck on",
            "set TransfoPanel/DuplicatePanel/NumDup " + copies, "set TransfoPanel/DuplicatePanel/ExternalCstCheck on",
            "click 30 -20", "click 60 -20", "set TransfoPanel/AnglePanel/A 1"});
    });
    Play(state, script, {"press TransfoPanel/OK"});
    Prepare(state, [&] {
      Play(state, script, {"expect count line " + std::to_string((state.range() + 1) * kLines + 1), "undo"});
    });
  }
}

// Circles, each round a centre of its own, from the press of OK to the copies, which stand each alone with its centre
// as careless rotations pile them up.
void RotateCircleCopies(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  const std::string selection = Scene(state, script, [](const std::string& x) { return "circle " + x + " 10 3"; });
  const std::string copies = std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] {
      Play(state, script,
           {selection, "start 2DRotate", "set TransfoPanel/DuplicatePanel/DupCheck on",
            "set TransfoPanel/DuplicatePanel/NumDup " + copies, "click 30 -20", "click 60 -20",
            "set TransfoPanel/AnglePanel/A 1"});
    });
    Play(state, script, {"press TransfoPanel/OK"});
    Prepare(state, [&] {
      Play(state, script, {"expect count circle " + std::to_string((state.range() + 1) * kLines), "undo"});
    });
  }
}

// Splines, each with points of its own, from the click that ends the translation to the first pick among the copies.
void TranslateSplineCopies(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  const std::string selection = Scene(state, script, [](const std::string& x) {
    return "spline " + x + " 0 " + x + ".5 6 " + x + " 12 " + x + ".5 18";
  });
  const std::string copies = std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] {
      Play(state, script,
           {selection, "start 2DTranslate", "set TransfoPanel/DuplicatePanel/DupCheck on",
            "set TransfoPanel/DuplicatePanel/NumDup " + copies, "click 0 -20"});
    });
    Play(state, script, {"click 1 -20", "move 2 -21"});
    Prepare(state, [&] {
      Play(state, script, {"expect count spline " + std::to_string((state.range() + 1) * kLines), "undo"});
    });
  }
}

// Copies of an arc tangent to a line that stays, each tangent to it too, so that the line carries a contact for every
// copy: from the click that ends the translation to the copies.
void TranslateTangentCopies(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  Play(state, script, {"A = line -100 0 100 0", "K = arc 0 10 10 180 360", "constrain tangent A K"});
  const std::string copies = std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] {
      Play(state, script,
           {"select K", "start 2DTranslate", "set TransfoPanel/DuplicatePanel/DupCheck on",
            "set TransfoPanel/DuplicatePanel/NumDup " + copies, "set TransfoPanel/DuplicatePanel/ExternalCstCheck on",
            "click 0 10"});
    });
    Play(state, script, {"click 0.1 10"});
    Prepare(state, [&] {
      const std::string made = std::to_string(state.range() + 1);
      Play(state, script, {"expect count arc " + made, "expect constraints tangent " + made, "undo"});
    });
  }
}

// A contour, a circle, a point and a line, copied many times, all published at once: from the press of OK to the
// profiles, one for each of them.
void PublishEveryCopy(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  Play(state, script,
       {"L1 = line 0 0 10 0", "L2 = line 10 0 5 8", "L3 = line 5 8 0 0", "K = circle 20 5 3", "P = point 30 5",
        "M = line 40 0 45 5"});
  const std::string copies = std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] {
      Play(state, script,
           {"select L1 L2 L3 K P M", "start 2DTranslate", "set TransfoPanel/DuplicatePanel/DupCheck on",
            "set TransfoPanel/DuplicatePanel/NumDup " + copies, "click 0 0", "click 0 20", "expect idle",
            "start 2DMultiOutputProfile", "set ZAXPanelMultiOutputProfile/SelectAllCheckBtn on"});
    });
    Play(state, script, {"press ZAXPanelMultiOutputProfile/OK"});
    Prepare(state, [&] {
      Play(state, script, {"expect outputs profile " + std::to_string((state.range() + 1) * 4), "undo", "undo"});
    });
  }
}

// Copies piled on the contour itself, all published at once: every end of every profile lies where all the copies end.
void PublishPiledCopies(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  Play(state, script,
       {"L1 = line 0 0 30 0", "L2 = line 30 0 30 20", "L3 = line 30 20 0 0", "M1 = line 50 0 70 10",
        "M2 = line 70 10 90 0"});
  const std::string copies = std::to_string(state.range() - 1);
  for (auto _ : state) {
    Prepare(state, [&] {
      Play(state, script,
           {"select L1 L2 L3 M1 M2", "start 2DTranslate", "set TransfoPanel/DuplicatePanel/NumDup " + copies,
            "click 0 0", "set TransfoPanel/LengthPanel/A 0", "press TransfoPanel/OK", "move 10 0", "click 10 0",
            "expect idle", "start 2DMultiOutputProfile", "set ZAXPanelMultiOutputProfile/SelectAllCheckBtn on"});
    });
    Play(state, script, {"press ZAXPanelMultiOutputProfile/OK"});
    Prepare(state, [&] {
      Play(state, script, {"expect outputs profile " + std::to_string(state.range() * 5), "undo", "undo"});
    });
  }
}

COMPARE(RotateCopies, InProportion("copies", 36));
COMPARE(RotateCircleCopies, InProportion("copies", 36));
COMPARE(TranslateTangentCopies, InProportion("copies", 36));
COMPARE(PublishEveryCopy, InProportion("copies", 50));
COMPARE(PublishPiledCopies, InProportion("copies", 50));
// The large case makes some seventy thousand records, and loses the caches on the way.
COMPARE(TranslateSplineCopies, (Scale{"copies", 36, 360, 20}));

}  // namespace
