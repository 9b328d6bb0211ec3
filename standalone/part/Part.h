#pragma once

#include "host/frame/Editor.h"
#include "host/part.h"
#include "standalone/sketch/Sketch.h"

namespace solid {
class Brep;
}

namespace model {

class Solid;

// The one document. It starts with one empty sketch on the XY plane, which is being edited.
class Part : public virtual ZAXIPrtPart, public virtual ZAXIUIActivate {
 public:
  static Part& Current();
  // Closes the document and opens an empty one. Handles to the old features must not be used any more.
  static void Renew();
  Part();
  ~Part() override;

  Sketch& GetSketch() const { return *_sketch; }
  bool IsSketchActive() const { return _sketchActive; }
  // Null while the sketch is not being edited.
  Sketch* GetActiveSketch() const { return _sketchActive ? _sketch.Get() : nullptr; }
  void SetSketchActive(bool active) { _sketchActive = active; }

  const ZAXMetaClass* GetLateType() const override;
  ZAXString GetName() const override { return "Part1"; }
  ZAXISpecObject_var GetFather() const override { return nullptr; }
  ZAXList<ZAXISpecObject_var> GetAllChildren() const override;
  // Its direct children.
  ZAXList<ZAXISpecObject_var> GetOwnFeatures() const;

  // It is named after the stem: "Box" gives "Box.1".
  Handle<Solid> AddSolid(const ZAXString& stem, const solid::Brep& brep);
  // Oldest first.
  std::vector<Handle<Solid>> GetSolids() const;

 private:
  const Handle<Sketch> _sketch;
  std::vector<Handle<Solid>> _solids;  // Also those that were undone.
  bool _sketchActive = true;
};

}  // namespace model
