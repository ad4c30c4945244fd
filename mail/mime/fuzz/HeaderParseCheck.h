#pragma once

// What the header parser and writer must hold on any input, shared by the fuzz target and the regression
// test that replays its corpus: the parsed header writes out under every kind of charset as a valid
// block (HeaderCheck.h) that parses back into as many fields (unless ISO-2022 shifts are read anew).

#include "mail/charset/_mkCharset.h"
#include "mail/core/LogNull.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/fuzz/HeaderCheck.h"

#include <cstdint>
#include <string>

namespace headercheck {

// Empty when every property holds, otherwise what broke.
inline std::string checkHeaderParser(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  LogNull log;
  MimeHeader header;
  header.ParseMimeHeader(text.c_str(), log, size % 2 == 0);

  bool holdsWordMarkers = false;
  for (int i = 0; i < header.getNumFields(); ++i) {
    StringBuffer nameAndValue;
    header.getFieldName(i, nameAndValue);
    header.getFieldValue(i, nameAndValue);
    holdsWordMarkers = holdsWordMarkers || nameAndValue.containsSubstring("=?");
  }
  StringBuffer parameter;
  header.getFieldParam("Content-Type", "charset", parameter);
  header.getFieldParam("Content-Disposition", "filename", parameter);

  for (const char* name : {"utf-8", "iso-8859-1", "us-ascii", "shift_jis", "iso-2022-jp", "default"}) {
    _mkCharset charset;
    charset.setByName(name);
    StringBuffer out;
    header.AssembleMimeHeader(out, nullptr, charset, false, log, false);
    std::string block(out.getString(), static_cast<size_t>(out.getSize()));
    std::string failure = checkAssembledBlock(block, header.getNumFields(), !holdsWordMarkers);
    if (!failure.empty()) return std::string(name) + ": " + failure;
    // Text with ISO-2022 shifts is read through them again, and a shift left open hides its line.
    if (block.find('\x1B') != std::string::npos) continue;
    MimeHeader again;
    again.ParseMimeHeader((block + "\r\n\r\n").c_str(), log, false);
    if (again.getNumFields() != header.getNumFields())
      return std::string(name) + ": the written block parses into another number of fields";
  }
  return "";
}

}  // namespace headercheck
