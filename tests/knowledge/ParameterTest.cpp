#include "standalone/knowledge/Parameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "standalone/command/Engine.h"

namespace {

class Feature : public virtual ZAXBaseUnknown {
 public:
  explicit Feature(double value)
      : parameter(*this, ZAXVqeType::Length, "Length", value,
                  {.valuated = [this] { valuated(); }, .settled = [this] { settled(); }}) {}
  bool IsNull() const override { return deleted; }

  ModelParameter parameter;
  ZAXEvent<> valuated;
  ZAXEvent<> settled;
  bool deleted = false;
};

// Writes down the name of each feature whose owner hears of a valuation, and of its settling if asked, as it does.
std::vector<ZAXSubscription> WriteDown(std::string& heard,
                                       std::initializer_list<std::pair<Handle<Feature>, char>> named,
                                       bool isSettlingToo = false) {
  std::vector<ZAXSubscription> subscriptions;
  for (const auto& [feature, name] : named) {
    subscriptions.push_back(feature->valuated.Subscribe([&heard, name] { heard += name; }));
    if (!isSettlingToo) continue;
    subscriptions.push_back(
        feature->settled.Subscribe([&heard, name] { heard += " settled " + std::string(1, name); }));
  }
  return subscriptions;
}

TEST(Parameter, KeepsBothUnitsAndTellsOfRealChangesOnly) {
  const auto angle = ZAXExtremeScaleServices::CreateVolatileAngle("A", std::numbers::pi / 2);
  int events = 0;
  const auto subscription = angle->valueChanged.Subscribe([&] { ++events; });
  EXPECT_EQ(angle->Show().GetText(), "90 deg");

  angle->SetStoredValue(37.3);
  angle->Valuate(angle->GetValue());
  angle->SetStoredValue(NAN);
  EXPECT_EQ(angle->GetStoredValue(), 37.3);
  EXPECT_EQ(events, 1);
  EXPECT_DOUBLE_EQ(ZAXExtremeScaleServices::CreateVolatileLength("L", 20)->GetValue(), 0.02);
  EXPECT_FALSE(Journal::Get().HasChanges(0));
}

TEST(Parameter, EquivalentOnesFollowEachOtherThroughUndo) {
  const auto a = Make<Feature>(10), b = Make<Feature>(20), gone = Make<Feature>(30);
  Engine& engine = Engine::Get();
  engine.Dispatch([&] {
    const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("", ZAXVqeType::Length);
    for (const auto& feature : {a, b, gone}) relation->AddParameter(feature->parameter.Get());
    EXPECT_FALSE(relation->AddParameter(ZAXExtremeScaleServices::CreateVolatileAngle("A", 1)));
  });
  EXPECT_EQ(b->parameter->GetStoredValue(), 10);

  // A solve started by one of them must see the new value in all.
  double seen = 0;
  const auto subscription = b->valuated.Subscribe([&] { seen = a->parameter->GetStoredValue(); });
  gone->deleted = true;
  engine.Dispatch([&] { b->parameter->SetStoredValue(15); });
  EXPECT_EQ(seen, 15);
  EXPECT_EQ(gone->parameter->GetStoredValue(), 10);

  engine.Undo();
  engine.Undo();
  EXPECT_EQ(b->parameter->GetStoredValue(), 20);
  EXPECT_FALSE(b->parameter->GetEquivalentDimensions());
  engine.Redo();
  engine.Dispatch([&] { a->parameter->SetStoredValue(7); });
  EXPECT_EQ(b->parameter->GetStoredValue(), 7);
}

// A member that has drifted from the common value, by a quiet store or by undo, takes it again at the next join, after
// the parameter that joins and in the order of joining.
TEST(Parameter, ADriftedMemberTakesTheCommonValueAgainWhenAnotherJoins) {
  const auto a = Make<Feature>(10), b = Make<Feature>(20), c = Make<Feature>(30), d = Make<Feature>(40);
  std::string heard;
  const auto subscriptions = WriteDown(heard, {{a, 'a'}, {b, 'b'}, {c, 'c'}, {d, 'd'}});
  Engine& engine = Engine::Get();
  const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("", ZAXVqeType::Length);
  engine.Dispatch([&] {
    for (const auto& feature : {a, b}) relation->AddParameter(feature->parameter.Get());
    b->parameter->SetStoredValueQuietly(12);
  });
  engine.Dispatch([&] { relation->AddParameter(c->parameter.Get()); });
  EXPECT_EQ(heard, "bcb");
  EXPECT_EQ(b->parameter->GetStoredValue(), 10);

  engine.Undo();
  EXPECT_EQ(b->parameter->GetStoredValue(), 12);
  heard.clear();
  engine.Dispatch([&] { relation->AddParameter(d->parameter.Get()); });
  EXPECT_EQ(heard, "db");
  EXPECT_EQ(b->parameter->GetStoredValue(), 10);

  // A value that a drifted member already holds leaves it alone and reaches all the others.
  engine.Dispatch([&] { a->parameter->SetStoredValueQuietly(7); });
  heard.clear();
  engine.Dispatch([&] { d->parameter->SetStoredValue(7); });
  EXPECT_EQ(heard, "db");
  EXPECT_EQ(c->parameter->GetStoredValue(), 30);
}

// A member whose owner is gone drops out, and comes back in its place when the owner does.
TEST(Parameter, AMemberLeavesWithItsOwnerAndComesBackInItsPlace) {
  const auto a = Make<Feature>(10), b = Make<Feature>(20), c = Make<Feature>(30);
  std::string heard;
  const auto subscriptions = WriteDown(heard, {{a, 'a'}, {b, 'b'}, {c, 'c'}});
  Engine& engine = Engine::Get();
  const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("", ZAXVqeType::Length);
  engine.Dispatch([&] {
    for (const auto& feature : {a, b, c}) relation->AddParameter(feature->parameter.Get());
  });
  const auto setOwner = [](const Handle<Feature>& feature, bool deleted) {
    feature->deleted = deleted;
    feature->parameter->OnOwnerChanged();
  };
  setOwner(a, true);
  heard.clear();
  engine.Dispatch([&] { relation->Valuate(0.005); });
  EXPECT_EQ(heard, "bc");
  EXPECT_EQ(a->parameter->GetStoredValue(), 10);

  setOwner(a, false);
  heard.clear();
  engine.Dispatch([&] { c->parameter->SetStoredValue(8); });
  EXPECT_EQ(heard, "cab");
  EXPECT_EQ(a->parameter->GetStoredValue(), 8);
}

// The owners of parameters that join together hear of it as of one valuation: a solve that the first of them starts
// sees the common value in all, and the others find it done.
TEST(Parameter, ParametersThatJoinTogetherAreAllValuatedBeforeAnyOwnerSettles) {
  const auto a = Make<Feature>(10), b = Make<Feature>(20), c = Make<Feature>(10), d = Make<Feature>(40);
  std::string heard;
  const auto subscriptions = WriteDown(heard, {{a, 'a'}, {b, 'b'}, {c, 'c'}, {d, 'd'}}, true);
  Engine& engine = Engine::Get();
  const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("", ZAXVqeType::Length);
  engine.Dispatch([&] {
    const ZAXList<ZAXIVqeParm_var> joining{a->parameter.Get(), b->parameter.Get(),
                                           ZAXExtremeScaleServices::CreateVolatileAngle("A", 1), c->parameter.Get(),
                                           d->parameter.Get()};
    EXPECT_FALSE(relation->AddParameters(joining));
  });
  EXPECT_EQ(heard, "bd settled b settled d");
  for (const auto& feature : {a, b, c, d}) EXPECT_EQ(feature->parameter->GetEquivalentDimensions(), relation);

  // One undo step takes them all out again.
  engine.Undo();
  EXPECT_EQ(b->parameter->GetStoredValue(), 20);
  EXPECT_EQ(d->parameter->GetStoredValue(), 40);
  for (const auto& feature : {a, b, c, d}) EXPECT_FALSE(feature->parameter->GetEquivalentDimensions());
}

TEST(Parameter, OutlivesItsFeature) {
  const auto parameter = Make<Feature>(10)->parameter.Get();
  parameter->SetStoredValue(5);
  EXPECT_FALSE(parameter->GetFather());
}

}  // namespace
