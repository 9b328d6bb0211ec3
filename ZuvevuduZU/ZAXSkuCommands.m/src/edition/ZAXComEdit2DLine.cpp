/*
 * Edits a line by moving its two end points to the places typed in the panel. Read supplies the
 * ends that are shown, and _shown keeps them so that FollowElement can tell when the line has
 * changed. ApplyPanelValues writes the element type, moves the ends, solves, and then warns if an
 * end missed its target.
 */
#include "ZAXComGenericEditPanel.h"
#include "edition/EditExtension.h"
#include "edition/ZAXPanelEdit2DLine.h"

// Moves the ends of a line, typed as points or as a length and an angle.
class ZAXComEdit2DLine : public ZAXComGenericEditPanel {
  ZAX_CLASS(ZAXComEdit2DLine, ZAXComGenericEditPanel)
  ZAX_RESOURCES(ZAXComEdit2DLine)

  explicit ZAXComEdit2DLine(const ZAXI2DLine_var& line = GetLastSelected<ZAXI2DLine>())
      : Super("ZAXComEdit2DLine", line), _line(line) {}

 private:
  using Panel = ZAXPanelEdit2DLine;
  static constexpr unsigned kLockEnds = Panel::kLockStart | Panel::kLockEnd;
  static constexpr unsigned kLockGeometry = kLockEnds | Panel::kLockDirection;
  static constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

  Panel::Values Read() const { return {_line->GetStartPosition(), _line->GetEndPosition()}; }

  Owned<ZAXSkuElementPanel> CreatePanel() override { return MakePanel<Panel>(_linePanel, _shown = Read()); }

  bool FollowElement() override {
    return ShowAnew(_shown, Read(), [this](const Panel::Values& values) { _linePanel->SetValues(values); });
  }

  unsigned GetLockMask() const override {
    const auto fixed = GetFixedLockMask(kLockGeometry, Panel::kLockType);
    return fixed ? *fixed : GetConstraintLocks();
  }

  unsigned GetConstraintLocks() const {
    // An end without freedom of position locks its own fields.
    const unsigned ends = (Diagnose(_line->GetStartPoint()).position ? 0 : Panel::kLockStart) |
                          (Diagnose(_line->GetEndPoint()).position ? 0 : Panel::kLockEnd);
    // Two held ends settle the direction as well, so it is locked along with them.
    return ends == kLockEnds ? kLockGeometry : ends;
  }

  void ApplyPanelValues() override {
    const bool typeChanged = ApplyElementType();
    // With both ends locked, a change of type is all that can have happened, and only that calls
    // for a solve.
    if (IsLocked(kLockEnds)) {
      if (typeChanged) GetSketch()->Solve();
      return;
    }
    const bool reached = MoveEnds(_linePanel->GetValues());
    GetSketch()->Solve();
    if (!reached) YesNoResponseWarning();
  }

  // False when an end falls short of its target, as both do of a line without length.
  bool MoveEnds(const Panel::Values& target) {
    // Ends typed onto each other are refused before anything moves.
    if (Distance(target.start, target.end) <= kResolution) return false;
    std::vector<ZAXElementMove> moves;
    // Only an end that has a point of its own can be moved. The check below still measures the
    // other, so a line lacking a point may fall short.
    if (const auto start = _line->GetStartPoint()) moves.push_back(MoveTo(start, target.start));
    if (const auto end = _line->GetEndPoint()) moves.push_back(MoveTo(end, target.end));
    GetSketch()->Transform(moves);
    // This is measured after the transformation but before the caller solves.
    return Distance(_line->GetStartPosition(), target.start) <= kResolution &&
           Distance(_line->GetEndPosition(), target.end) <= kResolution;
  }

  const ZAXI2DLine_var _line;
  Panel* _linePanel = nullptr;
  Panel::Values _shown;
};

ZAX_COMMAND(ZAXComEdit2DLine)
ZAX_EDIT_EXTENSION(ZAXEdit2DLine, ZAXComEdit2DLine, ZAXI2DLine, "2DLine")
