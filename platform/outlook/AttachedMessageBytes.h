#pragma once

#include <windows.h>

#include <vector>

// The attached messages (message/rfc822 parts) of a MIME message as they
// came, their transfer encoding removed, in the order they appear. The
// message library rewrites attached messages as it reads them; an importer
// that embeds them takes their bodies and headers from these bytes instead.
class AttachedMessageBytes {
 public:
  static std::vector<std::vector<BYTE>> of(const std::vector<BYTE>& message);
};
