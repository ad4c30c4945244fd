/*
 * Builds a multipart boundary from a fixed prefix and random digits, replacing whatever the output
 * held before.
 */
#include "mail/mime/MimeBoundary.h"

#include "mail/core/ZuradidRand.h"

void generateMimeBoundary(StringBuffer& out) {
  out.setString("------------");
  for (int i = 0; i < 12; ++i) {
    out.appendChar('0');
    out.appendChar(char('0' + ZuradidRand::randomInt(0, 9)));
  }
}

void generateMimeBoundaryInto(StringBuffer& out) { generateMimeBoundary(out); }
