/*
 * Holds a certificate as its DER and as an XML tree decoded from it, and reads the serial number,
 * names, public key and extensions from the tree by path. The tree has one current position, which
 * lookups move. The certificate paths start at the root, so the readers go back there once they
 * have what they need. Methods that load or read the tree take the object's lock; the helpers
 * serialText, moveToName and namePart rely on their caller holding it.
 */
#include "mail/pki/ZuradidX509.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnTags.h"
#include "mail/pki/AsnXml.h"
#include "mail/pki/RdnText.h"

namespace {

// The index counts sequence children of the certificate's signed part from zero: 0 is the
// signature algorithm, 1 the issuer, 2 the validity, 3 the subject and 4 the public key. Version
// and serial number are no sequences and do not shift the count. Paths ending in $ are used to
// move to a node, those ending in * to fetch its content.
const char* const issuerPath = "sequence|sequence[1]|$";
const char* const subjectPath = "sequence|sequence[3]|$";
const char* const serialPath = "sequence|int|*";
const char* const firstBundleCertPath = "contextSpecific|sequence|contextSpecific|sequence|$";

// The SignedData of a ContentInfo, or null.
Asn1* signedDataOf(const Asn1& root) {
  // A ContentInfo is an OID followed by the content under context tag 0. The child count is tested
  // before the children are used, and only the shape is looked at, not the OID's value.
  if (!root.isSequence() || root.getNumChildren() < 2 || !root.getChild(0)->isOid()) return nullptr;
  Asn1* content = root.getChild(1);
  if (content->getTagClass() != AsnClass::contextSpecific || content->getTagNumber() != 0) return nullptr;
  Asn1* signedData = content->getChild(0);
  return signedData != nullptr && signedData->isSequence() ? signedData : nullptr;
}

// The DER of the first certificate of a PKCS #7 bundle; false when the bytes are no such bundle.
bool firstBundleCertificate(const uint8_t* bytes, uint32_t length, DataBuffer& out, LogBase& log) {
  // loadAnyDer tries this on whatever it is given, so bytes that do not decode here are no error
  // worth logging.
  LogNull quiet;
  std::unique_ptr<Asn1> root(decodeDerToAsn(bytes, length, nullptr, quiet));
  Asn1* signedData = root ? signedDataOf(*root) : nullptr;
  for (int i = 0; signedData != nullptr && i < signedData->getNumChildren(); ++i) {
    Asn1* field = signedData->getChild(i);
    // Version, digest algorithms and content info carry universal tags and are passed over; the
    // certificates, tag 0, come ahead of the revocation lists, tag 1.
    if (field->getTagClass() != AsnClass::contextSpecific || field->isPrimitive()) continue;
    Asn1* certificate = field->getChild(0);
    return certificate != nullptr && certificate->isSequence() && certificate->encodeDer(out, false, nullptr, log);
  }
  return false;
}

}  // namespace

void ZuradidX509::clear() {
  der_.clear();
  document_.newDocument();
}

bool ZuradidX509::loadXmlOf(const DataBuffer& der, LogBase& log, bool verbose) {
  StringBuffer xml;
  if (!decodeDerToXml(der, true, xml, nullptr, log, verbose)) return false;
  return document_.LoadXml(xml.getString(), false);
}

bool ZuradidX509::loadDer(const DataBuffer& der, LogBase& log, bool verbose) {
  CritSecExitor lock(*this);
  der_.clear();
  der_.append(der);
  // Tests the outer shape only: a certificate is a sequence whose first child, the signed part, is
  // a sequence too.
  bool shaped = loadXmlOf(der, log, verbose) && document_.tagEquals("sequence") && document_.moveToFirstChild();
  shaped = shaped && document_.tagEquals("sequence");
  document_.moveToRoot();
  // A refused load drops the bytes as well, so getCertDer then gives nothing.
  if (!shaped) clear();
  return shaped;
}

bool ZuradidX509::loadAnyDer(const uint8_t* bytes, uint32_t length, LogBase& log, bool verbose) {
  CritSecExitor lock(*this);
  der_.clear();
  der_.appendBytes(bytes, length);
  DataBuffer certificate;
  // The bundle has to be tried first: it is valid DER too, so loadXmlOf would accept it and the
  // certificate paths would then run over the wrong tree.
  if (firstBundleCertificate(bytes, length, certificate, log)) {
    log.logInfo("Loading PKCS7 (p7b) certificate...");
    return loadXmlOf(certificate, log, verbose);
  }
  return loadXmlOf(der_, log, verbose);
}

void ZuradidX509::getCertDer(DataBuffer& out) const {
  out.clear();
  out.append(der_);
}

bool ZuradidX509::serialText(XString& out, LogBase& log) {
  bool found = document_.ZuradidPath(serialPath, out, log);
  document_.moveToRoot();
  return found;
}

// Appends to out and pads to an even number of digits, whereas getSerialHex replaces out with the
// digits as the tree holds them.
bool ZuradidX509::getSerialNumber(XString& out, LogBase& log) {
  CritSecExitor lock(*this);
  XString serial;
  if (!serialText(serial, log)) return false;
  serial.padToEvenLength();
  out.appendX(serial);
  return true;
}

bool ZuradidX509::getSerialHex(XString& out, LogBase& log) {
  CritSecExitor lock(*this);
  out.clear();
  return serialText(out, log);
}

// On success the document is left at the name for the caller to read from, and the caller has to
// move it back to the root.
bool ZuradidX509::moveToName(bool subject, LogBase& log) {
  XString unused;
  if (document_.ZuradidPath(subject ? subjectPath : issuerPath, unused, log)) return true;
  return false;
}

bool ZuradidX509::namePart(bool subject, const char* oid, XString& out, LogBase& log) {
  static const char* const stringKinds[] = {"printable", "utf8", "ia5", "t61"};
  out.clear();
  if (!moveToName(subject, log)) {
    log.logError(subject ? "Navigation to the certificate subject failed." : "Cannot get certificate issuer value (1)");
    return false;
  }
  StringBuffer prefix("/C/oid,");
  prefix.append(oid);
  prefix.append("|..|");
  bool found = false;
  for (const char* kind : stringKinds) {
    StringBuffer path(prefix);
    path.append(kind);
    path.append("|*");
    found = document_.ZuradidPath(path.getString(), out, log);
    if (found) break;
  }
  // Other string types, BMPString among them, sit in a universal element; here the path only moves
  // to it, and appendNameValueText makes the text from the node.
  if (!found) {
    StringBuffer path(prefix);
    path.append("universal|$");
    XString unused;
    found = document_.ZuradidPath(path.getString(), unused, log);
    if (found) {
      StringBuffer text;
      appendNameValueText(document_, text);
      out.appendUtf8(text.getString());
      if (subject) log.logData("bmpStr", text.getString());
    }
  }
  document_.moveToRoot();
  return found;
}

bool ZuradidX509::getIssuerPart(const char* oid, XString& out, LogBase& log) {
  CritSecExitor lock(*this);
  return namePart(false, oid, out, log);
}

bool ZuradidX509::getSubjectPart(const char* oid, XString& out, LogBase& log) {
  CritSecExitor lock(*this);
  return namePart(true, oid, out, log);
}

// The attribute types are X.520 OIDs, except for the e-mail address, which comes from PKCS #9.
bool ZuradidX509::getIssuerC(XString& out, LogBase& log) { return getIssuerPart("2.5.4.6", out, log); }
bool ZuradidX509::getIssuerS(XString& out, LogBase& log) { return getIssuerPart("2.5.4.8", out, log); }
bool ZuradidX509::getIssuerL(XString& out, LogBase& log) { return getIssuerPart("2.5.4.7", out, log); }
bool ZuradidX509::getIssuerO(XString& out, LogBase& log) { return getIssuerPart("2.5.4.10", out, log); }
bool ZuradidX509::getIssuerOU(XString& out, LogBase& log) { return getIssuerPart("2.5.4.11", out, log); }
bool ZuradidX509::getIssuerCN(XString& out, LogBase& log) { return getIssuerPart("2.5.4.3", out, log); }
bool ZuradidX509::getIssuerE(XString& out, LogBase& log) { return getIssuerPart("1.2.840.113549.1.9.1", out, log); }
bool ZuradidX509::getSubjectCN(XString& out, LogBase& log) { return getSubjectPart("2.5.4.3", out, log); }

bool ZuradidX509::getPublicKeyDer(DataBuffer& out, LogBase& log) {
  CritSecExitor lock(*this);
  out.clear();
  XString hex;
  // Takes the bit string inside the public key info, so the result is the key without its
  // algorithm identifier. The tree holds these bits as hex, while extension octets are base64.
  bool found = document_.ZuradidPath("sequence|sequence[4]|bits|*", hex, log);
  document_.moveToRoot();
  return found && out.appendEncoded(hex.getUtf8(), "hex");
}

bool ZuradidX509::getDN(bool subject, bool withNames, XString& out, LogBase& log) {
  CritSecExitor lock(*this);
  out.clear();
  if (!moveToName(subject, log)) return false;
  // A name without parts is no failure: the result is true with empty text.
  if (document_.moveToFirstChild()) {
    do {
      appendRdnText(document_, withNames, out, log);
    } while (document_.moveToNextSibling());
  }
  document_.moveToRoot();
  return true;
}

Asn1* ZuradidX509::getDnAsn(bool subject, LogBase& log) {
  CritSecExitor lock(*this);
  // xmlToAsn works from the current position, so the move back to the root has to wait until the
  // name is built.
  Asn1* name = moveToName(subject, log) ? xmlToAsn(document_, log) : nullptr;
  document_.moveToRoot();
  return name;
}

bool ZuradidX509::getExtensionDer(const char* oid, DataBuffer& out, LogBase& log) {
  CritSecExitor lock(*this);
  out.clear();
  XString base64;
  StringBuffer path("/C/oid,");
  path.append(oid);
  path.append("|..|octets|*");
  // The first path moves to the extension list under context tag 3 and the second searches from
  // there; without extensions the second does not run. The text from the first lookup is not used.
  bool found = document_.ZuradidPath("sequence|/A/contextSpecific,tag,3|sequence|$", base64, log) &&
               document_.ZuradidPath(path.getString(), base64, log);
  document_.moveToRoot();
  // An extension with an empty value counts as not found.
  return found && out.appendEncoded(base64.getUtf8(), "base64") && out.getSize() > 0;
}

bool ZuradidX509::getExtensionXml(const char* oid, StringBuffer& out, LogBase& log, bool verbose) {
  CritSecExitor lock(*this);
  out.clear();
  DataBuffer der;
  return getExtensionDer(oid, der, log) && decodeDerToXml(der, true, out, nullptr, log, verbose);
}

bool ZuradidX509::matchesIssuerAndSerial(const char* issuerCommonName, const char* serialHex, LogBase& log) {
  // The getters below take the lock again, so it must allow re-entry by the same thread. Holding
  // it throughout keeps serial and issuer from the same certificate if another thread loads a new
  // one.
  CritSecExitor lock(*this);
  XString serial;
  if (!getSerialNumber(serial, log)) return false;
  XString wanted;
  wanted.setFromUtf8(serialHex != nullptr ? serialHex : "");
  // Padded like the certificate's own serial, so an odd number of digits does not prevent a match.
  wanted.padToEvenLength();
  // Hex digits may come in either case, so case is ignored here.
  if (!serial.equalsIgnoreCaseUtf8(wanted.getUtf8())) return false;
  XString issuer;
  return getIssuerCN(issuer, log) && issuer.equalsUtf8(issuerCommonName);
}
