#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/sketch/Elements.h"
#include "standalone/system/FewOrMany.h"
#include "standalone/system/Journal.h"

namespace model {

class Element;
class Feature;
class FeatureList;
class Sketch;

// The lists of a sketch that a feature may be in, each at most once.
enum class Listing : std::uint8_t { Stale, Unsolved, Undiagnosed, Diagnosed };

using Features = std::vector<Handle<Feature>>;

// Declares a late type. Every type of a sketch is a "SketchFeature", and its geometry a "SketchElement" as well.
const ZAXMetaClass& FeatureType(std::string_view name, std::string_view supertype = "SketchFeature");

// The base of all that a sketch holds; Sketch::Add makes one. A feature is built on its inputs, whose user it is. The
// inputs are journaled; the users, the names and the sketch's indexes follow from them, after undo too.
//
// A subclass keeps its own state in Journaled members, and calls NotifyChanged after an edit.
class Feature : public virtual ZAXISketchElement,
                public virtual ZAXISketchParentChildren,
                public virtual ZAXIVisProperties,
                public virtual JournalOwner {
 public:
  Sketch& Owner() const { return _sketch; }
  // Rises with the time of creation.
  std::uint64_t Id() const { return _id; }

  // Null for what is no geometry. Cheaper than a query.
  virtual Element* AsElement() { return nullptr; }

  // A slot may be null.
  const Features& Inputs() const { return _record->inputs; }
  template <class T = Feature>
  T* Input(std::size_t slot) const {
    return slot < Inputs().size() ? static_cast<T*>(Inputs()[slot].Get()) : nullptr;
  }
  bool Uses(const Feature& input) const;
  // At any depth; true for itself.
  bool DependsOn(const Feature& other) const;

  // Each once, oldest first.
  Features Users() const;
  std::size_t UseCount() const { return _uses.size(); }
  // The cheap walk: in no order, once for each slot. `visit` must not add or remove users.
  template <class Visit>
  void ForEachUser(Visit visit) const {
    for (const Use& use : _uses) visit(*use.user);
  }

  // False when it is deleted already, or cannot be.
  bool Delete();
  // A feature that would then have `replacement` twice has become trivial, and goes.
  virtual void ReplaceInput(const Feature& input, Feature& replacement);
  // What it stands for has changed, and with it everything that is built on it.
  void NotifyChanged();

  bool IsNull() const override { return !_record->exists; }
  const ZAXMetaClass* GetLateType() const override { return &_type; }
  ZAXString GetName() const override;
  void SetAlias(const ZAXString& alias) override;
  ZAXISpecObject_var GetFather() const override;
  ZAXISketch_var GetSketch() const override;
  ZAXList<ZAXISketchElement_var> GetDependants() const override;

  bool IsShown() const override { return _record->look.shown; }
  void SetShown(bool shown) override { SetLook(&Look::shown, shown); }
  bool IsPickable() const override { return _record->look.pickable; }
  void SetPickable(bool pickable) override { SetLook(&Look::pickable, pickable); }
  std::optional<ZAXColor> GetColor() const override { return _record->look.color; }
  void SetColor(std::optional<ZAXColor> color) override { SetLook(&Look::color, color); }
  ZAXPointSymbol GetSymbol() const override { return _record->look.symbol; }
  void SetSymbol(ZAXPointSymbol symbol) override { SetLook(&Look::symbol, symbol); }

 protected:
  // It is named after the stem: "Line" gives "Line.1".
  Feature(Sketch& sketch, const ZAXMetaClass& type, std::string_view stem, Features inputs = {});

  void SetInputs(Features inputs);
  void SetInput(std::size_t slot, Feature* input);
  // The inputs, with `replacement` in every slot of `input`.
  Features InputsWith(const Feature& input, Feature* replacement) const;

  virtual bool CanBeDeleted() const { return true; }
  // By default it goes too. An override that lets it stay takes the input out of its inputs.
  virtual void OnInputDeleted(Feature& /*input*/) { Delete(); }
  // Its users have been told by now.
  virtual void OnDeleted() {}
  // It or something that it is built on has changed: time to drop what was computed from that.
  virtual void Invalidate() {}

  struct Look {
    EltType type = EltType::Standard;
    bool shown = true;
    bool pickable = true;
    ZAXPointSymbol symbol = ZAXPointSymbol::Default;
    std::optional<ZAXColor> color;
    bool operator==(const Look&) const = default;
  };
  const Look& GetLook() const { return _record->look; }
  template <class T>
  void SetLook(T Look::*property, T value) {
    if (IsNull() || GetLook().*property == value) return;
    _record.EditLook(*this).look.*property = value;
    NotifyLookChanged();
  }

 private:
  friend class FeatureList;
  friend class Sketch;

  // A name given to it, which few features have: each text is kept once for all, so that a feature holds no more
  // than where it is, and records that are copied into the journal copy no text.
  class Alias {
   public:
    Alias() = default;
    explicit Alias(const ZAXString& text);
    const ZAXString& Text() const;
    bool operator==(const Alias&) const = default;

   private:
    const ZAXString* _text = nullptr;  // none for the empty text
  };
  struct Record {
    bool exists = false;
    Look look;
    Features inputs;
    Alias alias;
    bool operator==(const Record&) const = default;
  };
  struct Use {
    Feature* user;
    std::uint32_t slot;
  };

  void Begin();
  void Link();
  void Unlink();
  void NotifyLookChanged();
  void NotifyInputs(const Features& inputs);
  void BeforeRestore() final;
  void AfterRestore() final;

  Sketch& _sketch;
  const ZAXMetaClass& _type;
  const std::uint64_t _id;
  const int _stem;
  int _number = 0;
  Journaled<Record> _record;
  FewOrMany<Use, 1> _uses;
  // For each slot, where it stands in that input's uses: leaving an axis with thousands of users costs nothing.
  FewOrMany<std::uint32_t, 4> _placesInInputs;
  // Where it stands in each list, if it is there.
  static constexpr std::uint32_t kNowhere = ~std::uint32_t{0};
  std::array<std::uint32_t, 4> _placesInLists{kNowhere, kNowhere, kNowhere, kNowhere};
  std::uint32_t _placeInSketch = kNowhere;
  // Last, where it takes no room of its own: a sketch holds millions of features.
  bool _visited = false;
};

}  // namespace model
