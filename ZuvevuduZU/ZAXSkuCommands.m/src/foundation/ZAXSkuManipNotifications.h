// What the handles of a manipulator send to its owner, which accepts them from any sender.
#pragma once

#include "host/system/Event.h"

ZAX_NOTIFICATION(ZAXSkuPreactivateNotification)
ZAX_NOTIFICATION(ZAXSkuEndPreactivateNotification)
ZAX_NOTIFICATION(ZAXSkuActivateNotification)
ZAX_NOTIFICATION(ZAXSkuEndActivateNotification)
ZAX_NOTIFICATION(ZAXSkuBeginManipulateNotification)
ZAX_NOTIFICATION(ZAXSkuManipulateNotification)
ZAX_NOTIFICATION(ZAXSkuEndManipulateNotification)
