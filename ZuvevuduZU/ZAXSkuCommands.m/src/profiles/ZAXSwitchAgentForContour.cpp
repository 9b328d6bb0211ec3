/*
 * Counts the moves between the start and the end of a drag and, when there were enough, chooses
 * the target item in the switch bar it extends. The owner has to set both the target and the
 * minimum count first, as a zero in either means that nothing is chosen.
 */
#include "ZAXISwitchAgtForContour.h"
#include "host/command.h"
#include "workshop/Interfaces.h"

// Lets a drag in the viewer choose an item of a switch bar.
class ZAXSwitchAgentForContour : public ZAXExtension,
                                 public ZAXISkuContourDecoderAgent,
                                 public ZAXISwitchAgtForContour {
  ZAX_CLASS(ZAXSwitchAgentForContour, ZAXExtension)

  ZAXStatus SetTargetValue(int item) override { return SetIfPositive(_targetValue, item); }
  ZAXStatus SetMinCount(int steps) override { return SetIfPositive(_minCount, steps); }

  ZAXStatus Decode(const ZAXNotification_var& notification) override {
    if (!notification) return E_INVALIDARG;
    if (notification.Is<ZAXEndManipulate>()) return EndDrag();
    if (notification.Is<ZAXBeginManipulate>()) {
      _manipulateCount = 0;
    } else if (notification.Is<ZAXManipulate>()) {
      ++_manipulateCount;
    } else {
      return S_FALSE;
    }
    return S_OK;
  }

 private:
  static ZAXStatus SetIfPositive(int& field, int value) {
    if (value < 1) return E_FAIL;
    field = value;
    return S_OK;
  }

  ZAXStatus EndDrag() {
    // The exchange comes first so that the count is cleared whatever the outcome. With a minimum
    // of 3, two moves give S_FALSE and three choose the item.
    if (std::exchange(_manipulateCount, 0) < _minCount || _minCount == 0) return S_FALSE;
    if (_targetValue != 0) Extended<ZAXICmdSwitchAgentValuation>()->Choose(_targetValue);
    return S_OK;
  }

  int _minCount = 0;
  int _manipulateCount = 0;
  int _targetValue = 0;
};

ZAX_EXTENDS(ZAXSwitchAgentForContour, "ZAXCmdSwitchAgent")
ZAX_BOA(ZAXISkuContourDecoderAgent, ZAXSwitchAgentForContour)
ZAX_TIE(ZAXISwitchAgtForContour, ZAXSwitchAgentForContour)

static const ZAXFillDictionary kIdentifier("CA8F918E-2584-11D4-9F07-00508B1306C4",
                                           ZAXISwitchAgtForContour::MetaObject());
