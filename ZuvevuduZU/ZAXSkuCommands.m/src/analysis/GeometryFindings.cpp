/*
 * Builds the rows of the geometry page from a topological analysis of the sketch and the lists of
 * a Contents. FindGeometryRows puts faults first, then domains, outputs and elements outside their
 * sets. Domains are numbered from 1, and a domain's row keeps that number in place of a subject. A
 * profile output gets an analysis of its own, whose domain numbers are unrelated to those of the
 * sketch. Text and GetElementLabel serve the other pages too.
 */
#include <cstdio>
#include <unordered_map>

#include "analysis/Findings.h"
#include "host/settings.h"
#include "host/sketch/Analysis.h"
#include "host/sketch/Outputs.h"

namespace analysis {
namespace {

using Services = ZAXSkmRestrictedServices;

ZAXUnicodeString Counted(int count, const ZAXString& word) {
  return ZAXUnicodeString::BuildFromNum(count) + " " + Text(word);
}

// A domain without ends gives nothing, and its row then shows no gap.
std::optional<std::array<ZAXMathPoint2D, 2>> FreeEndsOf(const ZAXSkmDomain& domain) {
  if (!domain.ends) return std::nullopt;
  return std::array{domain.ends->front().position, domain.ends->back().position};
}

// Ends at (0, 0) and (3, 4) give 5.000, and a gap below 0.0005 shows as 0.000. A longer number
// than the buffer holds is cut off by snprintf, not written past the end.
ZAXUnicodeString DescribeGap(const std::array<ZAXMathPoint2D, 2>& ends) {
  char distance[32];
  std::snprintf(distance, sizeof distance, "%.3f", Distance(ends[0], ends[1]));
  return " (" + Text("StrEndPtDist") + distance + ")";
}

// The check runs only for two or more edges, so a lone curve is never reported as crossing.
ZAXUnicodeString DescribeCrossing(const ZAXSkmTopologicalAnalysis& topology, int number) {
  const bool crosses = topology.GetDomain(number).edges.size() > 1 && topology.CheckDomain(number);
  return crosses ? Text("StrAutoCrossing") : "";
}

GeometryRow DescribeDomain(const ZAXSkmTopologicalAnalysis& topology, int number) {
  const ZAXSkmDomain& domain = topology.GetDomain(number);
  GeometryRow row{.category = Category::Domain,
                  .domain = number,
                  .freeEnds = FreeEndsOf(domain),
                  .orientation = topology.GetDomainOrientationInfo(number)};
  const ZAXString state = domain.closed ? "StrClosed" : "StrOpened";
  // From here on a domain is either a profile of several curves or a single element. An open
  // profile of four curves shows its state, the count 4, a crossing if there is one, and the gap.
  if (domain.edges.size() > 1) {
    auto detail = Counted(static_cast<int>(domain.edges.size()), "StrCurves") + DescribeCrossing(topology, number);
    if (row.freeEnds) detail += DescribeGap(*row.freeEnds);
    row.cells = {Text("StrProfile"), Text(state), detail};
    return row;
  }
  // The first edge may be read only if there is one; a domain without curves is a lone point.
  const ZAXI2DWFGeometry_var element =
      domain.HasCurves() ? ZAXI2DWFGeometry_var(domain.edges.front().curve) : ZAXI2DWFGeometry_var(domain.point);
  // A lone point or line counts as isolated whether the domain is open or closed, while an arc or
  // a circle keeps its state. The free ends stay in the row although no gap is written for a
  // single element.
  const bool isIsolated = !domain.HasCurves() || element.Is<ZAXI2DLine>();
  const bool isStandardPoint = !domain.HasCurves() && element->GetEltType() != EltType::Construction;
  row.cells = {GetElementLabel(element), Text(isIsolated ? "StrIsolated" : state),
               isStandardPoint ? Text("StrIsolPtNotInCst") : " "};
  return row;
}

// "Closed" for one domain, "2 Closed/1 Open" for several.
ZAXUnicodeString DescribeClosure(const ZAXSkmTopologicalAnalysis& topology) {
  const int count = topology.GetNbDomains();
  int closed = 0;
  // The flag counts as 0 or 1. No domain at all would give an empty text, but DescribeProfile
  // returns before that.
  for (int number = 1; number <= count; ++number) closed += topology.GetDomain(number).closed;
  if (count == 1) return Text(closed ? "StrClosed" : "StrOpened");
  ZAXUnicodeString text;
  if (closed > 0) text = Counted(closed, "StrClosed");
  // The slash is written only after a closed part, so two open domains give "2 Open" and not "/2
  // Open".
  if (closed < count) text += (closed > 0 ? "/" : "") + Counted(count - closed, "StrOpened");
  return text;
}

// Adds to cells that DescribeOutput has already made: the state is overwritten, while the detail
// is appended to the number of curves.
void DescribeProfile(const ZAXI2DProfile_var& profile, GeometryRow& row) {
  const ZAXSkmTopologicalAnalysis topology(profile);
  if (topology.GetNbDomains() == 0) return;
  row.cells[1] = DescribeClosure(topology);
  ZAXUnicodeString& detail = row.cells[2];
  detail += " " + Counted(topology.GetNbDomains(), "StrDomains");
  // Crossing, gap and orientation belong to one domain and would be ambiguous for several.
  if (topology.GetNbDomains() > 1) return;

  detail += DescribeCrossing(topology, 1);
  row.freeEnds = FreeEndsOf(topology.GetDomain(1));
  if (row.freeEnds) detail += DescribeGap(*row.freeEnds);
  if (ZAXSkuFLAGS::QOV_OUTPUTPROFILE_ORIENT_MANIP &&
      profile.As<ZAXI2DProfileDefinition>()->GetMode() != ZAXProfileMode::Points) {
    row.orientation = topology.GetDomainOrientationInfo(1);
  }
}

// The state and detail start empty and are filled as far as they apply. A profile with 3 curves in
// one domain and 2 points lists 3 curves, 1 domain, any crossing or gap, and then 2 points.
GeometryRow DescribeOutput(const ZAXI2DOutput_var& output) {
  GeometryRow row{Category::Output, {output->GetName(), "", ""}, output};
  const auto elements = GetOutputElements(output);
  const auto curves = elements.OfType<ZAXI2DCurve>();
  const auto points = elements.OfType<ZAXI2DPoint>();
  if (!curves.empty()) {
    row.cells[2] = Counted(curves.Size(), "StrCurves");
    if (const auto profile = output.As<ZAXI2DProfile>()) DescribeProfile(profile, row);
  }
  if (!points.empty()) row.cells[2] += (curves.empty() ? "" : " ") + Counted(points.Size(), "StrPoints");
  // Needed for an output that is not a profile, whose state would otherwise stay empty; it comes
  // last and so overrides what DescribeProfile wrote.
  if (curves.size() == 1 && curves.front()->IsClosed()) row.cells[1] = Text("StrClosed");
  return row;
}

}  // namespace

// A large sketch asks for the same few texts on every row, and the catalogue stays as it was loaded. The names are
// looked up as they come, without a string made of each.
ZAXUnicodeString Text(std::string_view name) {
  // Lookup by string_view needs is_transparent here and std::equal_to<> in the map; with either
  // missing, find would want a ZAXString.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  static std::unordered_map<ZAXString, ZAXUnicodeString, Hash, std::equal_to<>> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const ZAXString key(name);
  auto text = ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXCom2DAnalyse." + key);
  // A name that stands in for a missing text is kept as well, so the catalogue is asked only once
  // for it.
  return known.emplace(key, text.IsEmpty() ? key : std::move(text)).first->second;
}

// The result Line.3 of an operator Projection.1 reads "Projection.1/Line.3"; other elements show
// their name alone.
ZAXUnicodeString GetElementLabel(const ZAXBaseUnknown_var& element) {
  const auto result = element.As<ZAXI2DOutParameters>();
  if (!result) return Services::GetName(element);
  return Services::GetName(result->GetOperator()) + "/" + Services::GetName(element);
}

// A profile may hold several elements and is therefore asked first; any other output gives its one
// geometry, or an empty list if it has none.
ZAXList<ZAXI2DWFGeometry_var> GetOutputElements(const ZAXI2DOutput_var& output) {
  if (const auto profile = output.As<ZAXI2DProfile>()) return profile->GetOutputGeometry();
  if (const auto geometry = output->GetGeometry()) return {geometry};
  return {};
}

std::vector<GeometryRow> FindGeometryRows(const Contents& contents, const ZAXSkmTopologicalAnalysis& topology) {
  std::vector<GeometryRow> rows;
  const auto addFaults = [&](Category category, const auto& elements, const char* status, const char* detail) {
    for (const auto& element : elements) {
      rows.push_back({category, {Services::GetName(element), Text(status), Text(detail)}, element});
    }
  };
  addFaults(Category::WrongPoint, topology.GetWrongPoints(), "StrWrongPt", "StrPtNotInCst");
  addFaults(Category::WrongCoincidence, topology.GetWrongCoincidences(), "StrWrongCoinc", "StrImpossCoinc");
  addFaults(Category::DegeneratedCurve, topology.GetDegeneratedCurves(), "StrDegenerated", "StrInvalidCrv");

  for (int number = 1; number <= topology.GetNbDomains(); ++number) rows.push_back(DescribeDomain(topology, number));

  for (const auto& output : contents.outputs) rows.push_back(DescribeOutput(output));
  for (const auto& set : contents.fixTogethers) {
    // Made once for each set, as the rows of all its outside elements share it.
    const auto detail = Text("StrOutsideFixTGeoms") + " " + Services::GetName(set);
    for (const auto& element : Services::CheckFixTogether(set)) {
      rows.push_back({.category = Category::OutsideFixTogether,
                      .cells = {element->GetName(), Text("StrWarnOutsideFixTGeoms"), detail},
                      .subject = element,
                      .set = set});
    }
  }
  return rows;
}

// A true result of CheckBody is what reads as non-manifold.
ZAXUnicodeString GetGeneralStatus(const ZAXISketch_var& sketch, const ZAXSkmTopologicalAnalysis& topology) {
  auto text = Text(topology.CheckBody() ? "StrNonManifold" : "StrCheckPassed");
  if (ZAXSkvFLAGS::SKETCHER_DEBUG) {
    text += "     (Release level = " + std::to_string(QOV_GetReleaseLevel(sketch)) +
            "/Sketch version = " + std::to_string(Services::GetVersion(sketch)) + ")";
  }
  return text;
}

}  // namespace analysis
