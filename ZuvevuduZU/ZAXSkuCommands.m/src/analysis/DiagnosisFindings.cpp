/*
 * Turns the solver's verdicts on a sketch and its elements into the texts and rows of the
 * diagnosis page. Contents sorts the features in one walk, and FindDiagnosisRows and
 * DescribeSolvingStatus read its lists, while Diagnose gathers the geometry itself for callers
 * that have no Contents. All three consult IsUnderDefinedAnError for an under-defined sketch, so
 * the sketch and its rows are excused as "by construction" under the same settings. Texts that
 * many rows share are built once and then copied.
 */
#include <map>
#include <tuple>

#include "analysis/Findings.h"
#include "host/settings.h"
#include "host/sketch/Analysis.h"
#include "host/system/WalkAhead.h"

namespace analysis {
namespace {

constexpr int kFirstVersionWithUnderDefinedError = 1600;

// Three things must agree: the feature is on, the sketch has version 1600 or later unless that
// check is waived, and the setting is not 0. A setting that is absent reads as 0, so the answer is
// then no.
bool IsUnderDefinedAnError(const ZAXISketch_var& sketch) {
  return ZAXSktUILevelManager::QOV15_UNDER_DEFINED_ERROR &&
         (ZAXSktUILevelManager::QOV16_NO_VERSION_FOR_UNDER_DEFINED_ERROR ||
          ZAXSkmRestrictedServices::GetVersion(sketch) >= kFirstVersionWithUnderDefinedError) &&
         ZAXSysSettingRepository::GetRepository("Sketcher").ReadAttr("QOV_settings_UnderDefUpdateErr").value_or(0) != 0;
}

// Never yields ByConstruction or NotChanged, which only elements report or Diagnosis::GetText puts
// in. Without a default label, a compiler that checks switches over enums can point out a status
// added later.
ZAXElementStatus AsElementStatus(ZAXSolvingStatus status) {
  switch (status) {
    case ZAXSolvingStatus::OverDefined:
      return ZAXElementStatus::OverDefined;
    case ZAXSolvingStatus::Inconsistent:
      return ZAXElementStatus::Inconsistent;
    case ZAXSolvingStatus::UnderDefined:
      return ZAXElementStatus::UnderDefined;
    case ZAXSolvingStatus::WellDefined:
      return ZAXElementStatus::WellDefined;
  }
  return ZAXElementStatus::Unknown;
}

// Unknown and any value outside the enumerators end in the same last text, so a status always has
// something to show.
ZAXUnicodeString StatusText(ZAXElementStatus status) {
  switch (status) {
    case ZAXElementStatus::ByConstruction:
      return Text("StrIsoConstrainedByConstruction");
    case ZAXElementStatus::OverDefined:
      return Text("StrOverConstrained");
    case ZAXElementStatus::Inconsistent:
      return Text("StrInconsistent");
    case ZAXElementStatus::NotChanged:
      return Text("StrNotChanged");
    case ZAXElementStatus::WellDefined:
      return Text("StrIsoConstrained");
    case ZAXElementStatus::UnderDefined:
      return Text("StrUnderConstrained");
    case ZAXElementStatus::Unknown:
      break;
  }
  return Text("StrUnknown");
}

// An element that offers no diagnostic gets an empty text, which differs from the text for an
// unknown status.
ZAXUnicodeString DescribeStatus(const ZAXBaseUnknown_var& element, bool underDefinedIsAnError) {
  const auto diagnostic = element.As<ZAXI2DCstDiagnostic>();
  if (!diagnostic) return {};
  const ZAXElementStatus status = diagnostic->GetDiagnostic();
  // The costlier question about construction comes last, so it is put only for under-defined
  // elements of a strict sketch. Such an element, if its inputs fix it, reads
  // StrIsoConstrainedByConstruction; in a sketch that is not strict it reads StrUnderConstrained.
  const bool isExcused = underDefinedIsAnError && status == ZAXElementStatus::UnderDefined &&
                         ZAXSkmRestrictedServices::IsWellDefinedByConstruction(element);
  return StatusText(isExcused ? ZAXElementStatus::ByConstruction : status);
}

// A standard element adds nothing to its type, hence the empty text.
ZAXUnicodeString DescribeEltType(EltType type) {
  switch (type) {
    case EltType::Axis:
      return Text("StrAxisGeom");
    case EltType::Construction:
      return Text("StrConstructionGeom");
    case EltType::Phantom:
      return Text("StrPhantomElt");
    case EltType::Standard:
      break;
  }
  return {};
}

// The type column says the same of most rows: each of its few texts is put together once.
class TypeTexts {
 public:
  const ZAXUnicodeString& OfGeometry(const ZAXBaseUnknown_var& element) {
    return Find({false, TypeOf(element), false}, "StrGeometryType");
  }
  // A constraint without mechanical properties counts as active here, whereas DescribeActivity on
  // the projection page takes an operator without them as deactivated.
  const ZAXUnicodeString& OfConstraint(const ZAXBaseUnknown_var& constraint) {
    const auto activity = constraint.As<ZAXIMechanicalProperties>();
    return Find({true, TypeOf(constraint), activity && activity->IsInactive()}, "StrConstraintType");
  }

 private:
  using Key = std::tuple<bool, EltType, bool>;  // a constraint, its type, inactive

  static EltType TypeOf(const ZAXBaseUnknown_var& element) {
    const auto properties = element.As<ZAXI2DProperties>();
    return properties ? properties->GetEltType() : EltType::Standard;
  }

  // The key must hold everything that the text depends on; the kind follows from its first member.
  // An inactive construction constraint gets StrConstraintType, StrConstructionGeom and
  // StrInactivatedConstr joined in that order. The reference stays valid as long as this object
  // lives, since a std::map does not move its entries.
  const ZAXUnicodeString& Find(const Key& key, const char* kind) {
    // One lookup serves both cases: a new key gets an empty text, which is filled in below.
    const auto [found, isNew] = _texts.try_emplace(key);
    if (isNew) {
      found->second = Text(kind) + DescribeEltType(std::get<1>(key));
      if (std::get<2>(key)) found->second += Text("StrInactivatedConstr");
    }
    return found->second;
  }

  std::map<Key, ZAXUnicodeString> _texts;
};

// Null stands for a row that is not a set, and leaves the cell empty. A set is reported when it
// has no members, or when at least one of them is the result of an operator.
ZAXUnicodeString DescribeFixTogether(const ZAXI2DFixTogether_var& set) {
  if (!set) return {};
  const auto members = set->GetGeometries();
  if (members.empty()) return Text("StrEmptyFixTogether");
  return members.OfType<ZAXI2DOutParameters>().empty() ? "" : Text("StrNoRigidFixTogether");
}

// The status serves as an index, so the keys must stand in the order of the enumerators of
// ZAXScaleStatus. An index past the end makes at() throw instead of reading beyond the array.
// Without a checker the row reads as an error.
ZAXUnicodeString DescribeScale(const ZAXI2DAnalysis_var& checker, const ZAXBaseUnknown_var& element) {
  constexpr std::array kKeys{"InScaleStatus", "OutOfScaleStatus", "ScaleStatus_NotApplicable", "ScaleStatus_Error"};
  // Every row asks for one of these, and the catalogue stays as it was loaded.
  static const auto texts = [&] {
    std::array<ZAXUnicodeString, kKeys.size()> built;
    std::ranges::transform(kKeys, built.begin(),
                           [](const char* key) { return ZAXMsgCatalog::BuildMessage("ZAXPanel2DAnalyse", key); });
    return built;
  }();
  const ZAXScaleStatus status = checker ? checker->CheckScale(element) : ZAXScaleStatus::Error;
  return texts.at(static_cast<std::size_t>(status));
}

// Gives a null handle when the feature does not offer the interface, which is how Contents sorts
// by kind.
template <class Interface>
Handle<Interface> Answer(ZAXISpecObject& feature) {
  return QueryPointer<Interface>(&feature);
}

// Must keep the same rule as the constructor of Contents, or Diagnose and DescribeSolvingStatus
// would judge different geometry.
bool IsListed(const ZAXI2DWFGeometry_var& element, const ZAXI2DAxis_var& axes) {
  return !element.Is<ZAXI2DOperator>() && !axes->Contains(element);
}

// The settings are read only for an under-defined sketch. One element that shares the flaw and is
// not fixed by its construction is enough for a no; an empty list gives yes.
bool IsDefinedByConstruction(const ZAXISketch_var& sketch, ZAXSolvingStatus status, const auto& geometry) {
  return status == ZAXSolvingStatus::UnderDefined && IsUnderDefinedAnError(sketch) &&
         std::ranges::all_of(geometry, [&](const auto& element) {
           // Diagnose passes a list already filtered by this test and DescribeSolvingStatus the
           // full one, and with the test here both get the same answer.
           return !SharesFlawOfSketch(element, status) ||
                  ZAXSkmRestrictedServices::IsWellDefinedByConstruction(element);
         });
}

}  // namespace

// A feature goes into each list whose interface it offers, except that an operator is never listed
// as geometry. With its flag off a list stays empty, so the pages need not test the flag again.
Contents::Contents(const ZAXISketch_var& sketch) {
  const auto axes = sketch->GetAxisSystem();
  sketch->ForEachChild([&](ZAXISpecObject& feature) {
    const auto isOperator = Answer<ZAXI2DOperator>(feature);
    if (isOperator) operators.push_back(isOperator);
    const auto element = Answer<ZAXI2DWFGeometry>(feature);
    if (element && !isOperator && !axes->Contains(element)) geometry.push_back(element);
    if (const auto constraint = Answer<ZAXI2DConstraint>(feature)) constraints.push_back(constraint);
    if (const auto set = Answer<ZAXI2DFixTogether>(feature)) fixTogethers.push_back(set);
    if (ZAXSkuFLAGS::QOV_PROFILE_OFFSET) {
      if (const auto offset = Answer<ZAXI2DProfileOffset>(feature)) profileOffsets.push_back(offset);
    }
    if (ZAXSkuFLAGS::QOV14_PROFILE) {
      if (const auto output = Answer<ZAXI2DOutput>(feature)) outputs.push_back(output);
    }
  });
}

ZAXUnicodeString Diagnosis::GetText() const {
  return StatusText(isDefinedByConstruction ? ZAXElementStatus::ByConstruction : AsElementStatus(status));
}

// A well defined sketch has no flaw to share, so the answer is no even for an element that is well
// defined too.
bool SharesFlawOfSketch(const ZAXBaseUnknown_var& element, ZAXSolvingStatus status) {
  const auto diagnostic = element.As<ZAXI2DCstDiagnostic>();
  return status != ZAXSolvingStatus::WellDefined && diagnostic &&
         diagnostic->GetDiagnostic() == AsElementStatus(status);
}

ZAXList<ZAXI2DWFGeometry_var> GetListedGeometry(const ZAXISketch_var& sketch) {
  auto geometry = sketch->GetChildren<ZAXI2DWFGeometry>();
  std::erase_if(geometry, [axes = sketch->GetAxisSystem()](const auto& element) { return !IsListed(element, axes); });
  return geometry;
}

// The status is set first because the filter compares each element with it. The list must be
// filled before the question of construction is put, which looks at nothing else.
Diagnosis Diagnose(const ZAXISketch_var& sketch) {
  Diagnosis diagnosis{.status = sketch->GetStatus(), .concerned = GetListedGeometry(sketch)};
  std::erase_if(diagnosis.concerned,
                [&](const auto& element) { return !SharesFlawOfSketch(element, diagnosis.status); });
  diagnosis.isDefinedByConstruction = IsDefinedByConstruction(sketch, diagnosis.status, diagnosis.concerned);
  return diagnosis;
}

ZAXUnicodeString DescribeSolvingStatus(const ZAXISketch_var& sketch, const Contents& contents) {
  const ZAXSolvingStatus status = sketch->GetStatus();
  // The list of concerned geometry stays empty here, as GetText does not read it.
  return Diagnosis{.status = status,
                   .isDefinedByConstruction = IsDefinedByConstruction(sketch, status, contents.geometry)}
      .GetText();
}

// The rows come as geometry, constraints, sets and profile offsets.
std::vector<DiagnosisRow> FindDiagnosisRows(const ZAXISketch_var& sketch, const Contents& contents,
                                            DiagnosisFilter listed) {
  // Asked once for the page, so that the settings are not read again for each row.
  const bool isStrict = sketch->GetStatus() == ZAXSolvingStatus::UnderDefined && IsUnderDefinedAnError(sketch);
  const auto checker = sketch.As<ZAXI2DAnalysis>();
  std::vector<DiagnosisRow> rows;
  // An upper bound, since construction geometry may be left out. With 100 elements, 20
  // constraints, 2 sets and 3 offsets it makes room for 125 rows, or for 100 without constraints.
  rows.reserve(contents.geometry.size() +
               (listed.constraints
                    ? contents.constraints.size() + contents.fixTogethers.size() + contents.profileOffsets.size()
                    : 0));
  const auto add = [&](const ZAXBaseUnknown_var& element, ZAXUnicodeString type, ZAXUnicodeString set) {
    // Each text is moved in: a sketch of a million elements has as many rows.
    Cells cells;
    cells.reserve(5);
    cells.push_back(GetElementLabel(element));
    cells.push_back(DescribeStatus(element, isStrict));
    cells.push_back(std::move(type));
    cells.push_back(std::move(set));
    // The flag decides for the whole page, so its rows have either four cells or five.
    if (ZAXSkuFLAGS::QOV_SKETCHANALYSIS_SCALECHECK) cells.push_back(DescribeScale(checker, element));
    rows.push_back({std::move(cells), element});
  };
  // Only a sketch with sets has elements in one, and most have none: each would cost a walk over its users.
  const auto setOf = [&](const ZAXI2DWFGeometry_var& element) {
    return contents.fixTogethers.empty() ? nullptr : ZAXSkmRestrictedServices::GetFixTogetherFromGeom(element);
  };
  TypeTexts types;
  ForEachAhead(contents.geometry, [&](const ZAXI2DWFGeometry_var& element) {
    // Left out before any text is made, so a hidden element costs no label, status or search for
    // its set.
    if (!listed.construction && element->GetEltType() == EltType::Construction) return;
    add(element, types.OfGeometry(element), ZAXSkmRestrictedServices::GetName(setOf(element)));
  });
  if (!listed.constraints) return rows;
  const auto addConstraint = [&](const ZAXBaseUnknown_var& constraint) {
    // The cast gives null for a row that is not a set, so the last text stays empty; a set uses
    // that column to tell of its own members.
    add(constraint, types.OfConstraint(constraint), DescribeFixTogether(constraint.As<ZAXI2DFixTogether>()));
  };
  ForEachAhead(contents.constraints, addConstraint);
  ForEachAhead(contents.fixTogethers, addConstraint);
  ForEachAhead(contents.profileOffsets, addConstraint);
  return rows;
}

}  // namespace analysis
