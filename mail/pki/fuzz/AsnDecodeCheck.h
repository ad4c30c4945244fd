#pragma once

// What both ASN.1 decoders must hold on any input, shared by the fuzz target and the regression test
// that replays its corpus.

#include <cstdint>
#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnDecoder.h"
#include "mail/pki/AsnItem.h"

namespace asncheck {

// Reads every field of a typed tree, so that the sanitizers see any bad content pointer or count.
inline uint32_t touchTree(const AsnItem& node) {
  uint32_t sum = node.getTagNumber() + node.getCount();
  for (uint32_t i = 0; node.getBytes() != nullptr && i < node.getCount(); ++i) sum += node.getBytes()[i];
  for (uint32_t i = 0; node.getBits() != nullptr && i < node.getCount(); ++i) sum += node.getBits()[i];
  for (const char* arc = node.getArcsText(); arc != nullptr && *arc != '\0'; ++arc) sum += uint8_t(*arc);
  for (uint32_t i = 0; node.getCodeUnits() != nullptr && i < node.getCount(); ++i) sum += node.getCodeUnits()[i];
  for (int i = 0; i < node.getNumChildren(); ++i) sum += touchTree(*node.getChild(i));
  return sum;
}

inline std::string encode(const Asn1& root, DataBuffer& out) {
  LogNull log;
  return root.encodeDer(out, false, nullptr, log) ? "" : "a decoded tree does not encode";
}

// Empty when every property holds, otherwise what broke.
inline std::string checkDecoders(const uint8_t* data, size_t size) {
  LogNull log;
  auto length = uint32_t(size);

  bool abort = false;
  AsnRunOutcome outcome;
  std::unique_ptr<ExtPtrArray> nodes(DecodeAsnConstructed(data, length, 1, false, abort, log, false, outcome));
  if (outcome.consumed > length) return "the typed decoder consumed more than it was given";
  if (outcome.complete && !outcome.endOfContents && outcome.consumed != length)
    return "a complete typed run did not consume its input";
  for (int i = 0; nodes && i < nodes->getSize(); ++i) touchTree(*static_cast<AsnItem*>(nodes->elementAt(i)));

  // Verbose, so that the trace of every kind of content runs too.
  std::unique_ptr<AsnItem> first(DecodeAsn(data, length, log, true));
  std::unique_ptr<Asn1> root(decodeDerToAsn(data, length, nullptr, log));
  if (first != nullptr && root == nullptr) return "the typed decoder took a structure the raw decoder refused";
  if (root == nullptr) return "";

  // Whatever the raw decoder reads is written as DER that reads back to the same DER.
  DataBuffer der;
  std::string failure = encode(*root, der);
  if (!failure.empty()) return failure;
  std::unique_ptr<Asn1> again(decodeDerToAsn(der.getData(), der.getSize(), nullptr, log));
  if (again == nullptr) return "the encoder's DER does not decode";
  DataBuffer derAgain;
  failure = encode(*again, derAgain);
  if (!failure.empty()) return failure;
  if (!der.equals(derAgain)) return "DER changes on a second round trip";
  return "";
}

}  // namespace asncheck
