/*
 * Runs arbitrary bytes through the XML conversion and the certificate class, and returns an empty
 * string or a text saying what broke. The element count is checked first, and a mismatch ends the
 * check. The bytes are then loaded into two separate objects, one through each loader, and the
 * same readers run on both. Load results are ignored on purpose, since the readers must also cope
 * with an object whose load failed.
 */
#pragma once

// Properties of the certificate reader on arbitrary bytes, shared by the fuzz target and the corpus replay
// test: every element of the XML form is one ASN.1 node (no value can add or close an element), and every
// reading operation runs on whatever loaded.

#include <cstddef>
#include <cstdint>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnDecoder.h"
#include "mail/pki/AsnItem.h"
#include "mail/pki/AsnXml.h"
#include "mail/pki/ZuradidX509.h"

namespace x509check {

inline size_t countNodes(const AsnItem& node) {
  size_t count = 1;
  for (int i = 0; i < node.getNumChildren(); ++i) count += countNodes(*node.getChild(i));
  return count;
}

inline size_t countElements(const std::string& xml) {
  size_t opened = 0;
  for (size_t i = 0; i < xml.size(); ++i) {
    // A '<' counts as an opening unless '/' follows, also when it is the last character.
    // "<a><b></b></a>" gives 2, and a '<' left unescaped in a value would raise the count and show
    // up as a mismatch.
    if (xml[i] == '<' && (i + 1 >= xml.size() || xml[i + 1] != '/')) ++opened;
  }
  return opened;
}

inline std::string checkElementCount(const uint8_t* data, size_t size) {
  LogNull log;
  DataBuffer der;
  der.appendBytes(data, static_cast<uint32_t>(size));
  StringBuffer xml;
  // Input with no XML form has nothing to count, so it passes.
  if (!decodeDerToXml(der, true, xml, nullptr, log, false)) return "";
  bool abort = false;
  AsnRunOutcome outcome;
  ExtPtrArray* nodes = DecodeAsnConstructed(data, static_cast<uint32_t>(size), 1, true, abort, log, false, outcome);
  // Several top-level nodes are expected to share one extra enclosing element: two nodes without
  // children make 1 + 2 = 3 elements, a single one makes 1.
  size_t expected = nodes != nullptr && nodes->getSize() > 1 ? 1 : 0;
  for (int i = 0; nodes != nullptr && i < nodes->getSize(); ++i)
    expected += countNodes(*static_cast<AsnItem*>(nodes->elementAt(i)));
  if (nodes != nullptr) {
    nodes->removeAllObjects();
    delete nodes;
  }
  size_t found = countElements(xml.getString());
  if (found != expected)
    return "XML has " + std::to_string(found) + " elements for " + std::to_string(expected) + " nodes";
  return "";
}

inline void readEverything(ZuradidX509& cert, LogNull& log) {
  XString text;
  DataBuffer bytes;
  StringBuffer xml;
  cert.getSerialNumber(text, log);
  cert.getIssuerCN(text, log);
  cert.getSubjectCN(text, log);
  cert.getIssuerE(text, log);
  cert.getDN(true, true, text, log);
  cert.getDN(false, false, text, log);
  cert.getPublicKeyDer(bytes, log);
  cert.getExtensionDer("2.5.29.19", bytes, log);
  cert.getExtensionXml("2.5.29.14", xml, log, false);
  cert.matchesIssuerAndSerial("x", "01", log);
  // The tree belongs to the caller; deleting a null result does nothing.
  delete cert.getDnAsn(true, log);
}

inline std::string checkCertificate(const uint8_t* data, size_t size) {
  std::string failure = checkElementCount(data, size);
  if (!failure.empty()) return failure;
  LogNull log;
  DataBuffer der;
  der.appendBytes(data, static_cast<uint32_t>(size));
  ZuradidX509 cert;
  cert.loadDer(der, log, false);
  readEverything(cert, log);
  ZuradidX509 any;
  any.loadAnyDer(data, static_cast<uint32_t>(size), log, false);
  readEverything(any, log);
  return "";
}

}  // namespace x509check
