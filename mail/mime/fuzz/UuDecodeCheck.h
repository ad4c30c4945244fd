#pragma once

// What the UU decoders must hold on any input, shared by the fuzz target and the regression test that
// replays its corpus.

#include <cstdint>
#include <cstring>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/Uu.h"

namespace uucheck {

inline bool startsWith(const DataBuffer& whole, const DataBuffer& prefix) {
  return prefix.getSize() <= whole.getSize() &&
         (prefix.getSize() == 0 || std::memcmp(whole.getData(), prefix.getData(), prefix.getSize()) == 0);
}

// The decoders on the input read as text.
inline std::string checkDecoders(const uint8_t* data, size_t size) {
  DataBuffer bytes;
  bytes.appendBytes(data, uint32_t(size));
  std::string text(reinterpret_cast<const char*>(data), size);

  Uu strict;
  DataBuffer strictOut;
  bool strictOk = strict.uu_decodeStr(text.c_str(), strictOut);
  DataBuffer looseOut;
  StringBuffer mode;
  StringBuffer name;
  bool looseOk = Uu::uu_decode(text.c_str(), looseOut, mode, name);
  // Both read the same first begin line; the loose reader only stops earlier.
  if (strictOk && !looseOk) return "the loose decoder refused a begin line the strict one took";
  if (strictOk && !strict.getFileName().equalsSb(name)) return "the two decoders read different names";
  if (strictOk && !startsWith(strictOut, looseOut))
    return "the loose decoder's bytes are not a prefix of the strict one's";
  if (!looseOk && (looseOut.getSize() != 0 || mode.getSize() != 0 || name.getSize() != 0))
    return "a refused block left output";

  ExtPtrArray contents;
  ExtPtrArray names;
  contents.setOwnsObjects(true);
  names.setOwnsObjects(true);
  int blocks = Uu::uu_decodeAll(bytes, contents, names);
  if (blocks != contents.getSize() || blocks != names.getSize()) return "the block count and the lists disagree";
  if (!bytes.equalsBytes(data, uint32_t(size))) return "decoding all blocks changed the text";
  return "";
}

// The input as file content survives encoding and both decoders.
inline std::string checkRoundTrip(const uint8_t* data, size_t size) {
  if (size == 0) return "";
  DataBuffer bytes;
  bytes.appendBytes(data, uint32_t(size));
  StringBuffer text;
  if (!Uu::uu_encode(bytes, "", "", text)) return "encoding failed";

  Uu strict;
  DataBuffer strictOut;
  if (!strict.uu_decodeSb(text, strictOut) || !strictOut.equals(bytes))
    return "the strict decoder does not give back what was encoded";
  if (!strict.getFileName().equals("file.dat")) return "the default name does not come back";
  DataBuffer looseOut;
  StringBuffer mode;
  StringBuffer name;
  if (!Uu::uu_decode(text.getString(), looseOut, mode, name) || !looseOut.equals(bytes) || !mode.equals("644"))
    return "the loose decoder does not give back what was encoded";
  return "";
}

inline std::string check(const uint8_t* data, size_t size) {
  std::string failure = checkDecoders(data, size);
  return failure.empty() ? checkRoundTrip(data, size) : failure;
}

}  // namespace uucheck
