#pragma once

#include <cstdint>

#include "mail/core/ExtPtrArray.h"

class AsnItem;
class LogBase;

// What one run of elements came to.
struct AsnRunOutcome {
  uint32_t consumed = 0;
  // The run ended at an end-of-contents marker.
  bool endOfContents = false;
  // Every element of the run, and everything inside it, decoded whole.
  bool complete = true;
};

// Decodes one run of elements into typed AsnItem nodes; null when there are no bytes. The list owns its
// nodes. A bad element ends its level, keeping the nodes decoded before it, and the run is then reported
// incomplete; an enclosing definite-length element goes on after its declared length. abort is set when
// nothing after the failure can be read at all (lengths past the end of the data, a broken
// indefinite-length element, nesting deeper than maxAsnNestingDepth), and ends every level.
ExtPtrArray* DecodeAsnConstructed(const uint8_t* bytes, uint32_t length, int depth, bool stopAfterFirstConstructed,
                                  bool& abort, LogBase& log, bool verbose, AsnRunOutcome& outcome);

// The first element of the bytes (the caller's), or null when there is none or it did not decode whole.
AsnItem* DecodeAsn(const uint8_t* bytes, uint32_t length, LogBase& log, bool verbose);
