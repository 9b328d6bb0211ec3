#pragma once

#include "host/part/Shapes.h"
#include "host/visualization/Reps.h"
#include "standalone/part/Brep.h"
#include "standalone/system/Journal.h"

namespace model {

class Solid;

// A solid or one of its cells.
class Shape : public virtual ZAXI3DGeoVisu {
 public:
  Solid& GetSolid() const { return _solid; }
  const solid::Brep& GetBrep() const;
  solid::Cell GetCell() const { return _cell; }

  // "Box.1" for a solid, "Box.1/Face.3" for a cell.
  ZAXString GetLabel() const;
  // Its edges, and the horizons of its round faces.
  solid::Pieces Outline(const solid::Vector& toEye) const;
  solid::Point GetMiddle() const;
  double DistanceTo(const solid::Point& point) const { return GetBrep().DistanceTo(_cell, point); }

  bool IsNull() const override;
  ZAXRep_var BuildRep() override;

 protected:
  Shape(Solid& solid, solid::Cell cell) : _solid(solid), _cell(cell) {}

 private:
  Solid& _solid;
  const solid::Cell _cell;
};

// A feature of the part, which keeps it for good. Its shape never changes.
class Solid : public Shape,
              public virtual ZAXIAlias,
              public virtual ZAXIMfTriDimResult,
              public virtual ZAXVolume,
              public virtual ZAXIBodyRequest,
              public virtual JournalOwner {
 public:
  Solid(ZAXISpecObject& part, ZAXString name, solid::Brep brep);

  // Brings it into being, as a part of the current undo step.
  void Begin() { _record.Edit(*this).exists = true; }

  // Vertices, edges and faces.
  const std::vector<Handle<Shape>>& Cells(solid::Cell::Kind kind) const { return _cells.at(kind); }
  // Null when it has no cell of that kind.
  Handle<Shape> FindNearest(solid::Cell::Kind kind, const solid::Point& point) const;

  bool IsNull() const override { return !_record->exists; }
  const ZAXMetaClass* GetLateType() const override { return &fct_FindMetaObject("Solid"); }
  ZAXString GetName() const override { return _record->alias.empty() ? _name : _record->alias; }
  void SetAlias(const ZAXString& alias) override { _record.Edit(*this).alias = alias; }
  ZAXISpecObject_var GetFather() const override { return &_part; }
  ZAXListValZAXBaseUnknown_var GetResults() const override { return {GetImpl()}; }

 private:
  friend class Shape;

  struct Record {
    bool exists = false;
    ZAXString alias;
    bool operator==(const Record&) const = default;
  };

  ZAXISpecObject& _part;
  const ZAXString _name;
  const solid::Brep _brep;
  std::map<solid::Cell::Kind, std::vector<Handle<Shape>>> _cells;
  Journaled<Record> _record;
};

}  // namespace model
