/*
 * Runs a message through a fresh SmimeUnwrapper and gathers what the tests compare. A fixture is
 * read into bytes, the chosen certificate is preset before any layer is taken off, and the
 * message, its record and the log text end up in one Unwrapped. A failed ASSERT in these helpers
 * returns only from the helper, so the calling test runs on.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "mail/core/Logger.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/SmimeUnwrapper.h"
#include "mail/pki/UnwrapInfo.h"

#include "Pkcs7TestSupport.h"

// Whose certificate (and key, for decrypting) the search is given beforehand.
enum class Known { nobody, alice, bobWithKey };

struct Unwrapped {
  MimeMessage2 mime;
  UnwrapInfo info;
  std::string log;
};

inline void presetCertificate(SystemCerts& certs, Known known) {
  if (known == Known::nobody) return;
  const char* who = known == Known::alice ? "alice" : "bob";
  DataBuffer der, key;
  loadPkcs7Fixture(std::string(who) + ".cer", der);
  LogNull quiet;
  Certificate* cert = Certificate::createFromDer(der.getData(), der.getSize(), quiet, false);
  ASSERT_NE(cert, nullptr);
  // Only bob gets a private key; alice's certificate can help to verify but not to decrypt.
  if (known == Known::bobWithKey) {
    loadPkcs7Fixture("bob.key", key);
    cert->setPrivateKeyDer(key.getData(), key.getSize());
  }
  certs.setPresetCert(cert);
}

inline void unwrapBytes(const DataBuffer& message, Known known, Unwrapped& out) {
  SmimeUnwrapper unwrapper;
  presetCertificate(unwrapper.systemCerts(), known);
  LogNull quiet;
  ASSERT_TRUE(out.mime.loadMimeDb(message, quiet, false));
  Logger log;
  unwrapper.unwrapAllSecurity(out.mime, out.info, log, false);
  StringBuffer text;
  log.getLogText(text);
  // Copied out because the logger and its text end with this function.
  out.log = text.getString();
}

inline void unwrapFixture(const char* file, Known known, Unwrapped& out) {
  DataBuffer message;
  loadPkcs7Fixture(file, message);
  unwrapBytes(message, known, out);
}

// Built from pointer and size, so a body with zero bytes stays whole.
inline std::string bodyOf(MimeMessage2& mime) {
  const DataBuffer& body = mime.getMimeBodyDb();
  return std::string(reinterpret_cast<const char*>(body.getData()), body.getSize());
}
