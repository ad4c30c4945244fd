#pragma once

#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Certificate.h"

#include "PkiTestFiles.h"

// A test certificate read by the library's own parser.
inline std::unique_ptr<Certificate> loadTestCertificate(const char* name) {
  DataBuffer der;
  LogNull quiet;
  if (!loadPkiTestFile(name, der)) return nullptr;
  return std::unique_ptr<Certificate>(Certificate::createFromDer(der.getData(), der.getSize(), quiet, false));
}

// The DER of a test certificate's issuer name, as the searches by issuer and serial take it.
inline bool issuerDerOf(const char* name, DataBuffer& out) {
  std::unique_ptr<Certificate> cert = loadTestCertificate(name);
  LogNull quiet;
  std::unique_ptr<Asn1> issuer(cert ? cert->getIssuerAsn(quiet) : nullptr);
  return issuer && issuer->encodeDer(out, false, nullptr, quiet);
}
