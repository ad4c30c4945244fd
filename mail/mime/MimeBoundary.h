#pragma once

#include "mail/core/StringBuffer.h"

// A fresh multipart boundary: twelve hyphens, then twelve pairs of '0' and a random digit (36 characters).
void generateMimeBoundary(StringBuffer& out);
void generateMimeBoundaryInto(StringBuffer& out);
