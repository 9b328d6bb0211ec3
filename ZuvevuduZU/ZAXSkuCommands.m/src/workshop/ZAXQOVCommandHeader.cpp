/*
 * Builds a command header whose given state holds in both the shared and the read-only mode. The
 * helper is a free function, so that other headers' constructors can apply the same rule.
 */
#include "ZAXQOVCommandHeader.h"

void SetAvailabilityInEveryMode(ZAXCommandHeader& header, ZAXFrmState state) {
  header.SetAvailability(ZAXFrmMode::Shared, state);
  header.SetAvailability(ZAXFrmMode::ReadOnly, state);
}

QOVCommandHeader::QOVCommandHeader(ZAXString id, ZAXString library, ZAXString commandClass, ZAXCommandArgument argument,
                                   ZAXFrmState state)
    : SketcherHeader(std::move(id), std::move(library), std::move(commandClass), std::move(argument)) {
  SetAvailabilityInEveryMode(*this, state);
}
