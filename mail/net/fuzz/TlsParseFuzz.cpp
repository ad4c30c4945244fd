// The TLS client's readers of what a server sends, on arbitrary bytes: handshake messages, the server's
// certificate and a protected record's padding and MAC or GCM tag. Nothing may fault; a record that does not
// verify must leave no plaintext.

#include <cstdlib>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/net/TlsCertificateFields.h"
#include "mail/net/TlsCertificateRequest.h"
#include "mail/net/TlsCertificates.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsFinished.h"
#include "mail/net/TlsHostnameMatch.h"
#include "mail/net/TlsSecurityParams.h"
#include "mail/net/TlsServerHello.h"
#include "mail/net/TlsServerKeyExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LogNull log;
  uint32_t length = uint32_t(size);
  TlsServerHello hello;
  hello.parse(data, length, log);
  TlsCertificates certificates;
  certificates.parse(data, length, log);
  for (bool withSignatureSchemes : {false, true}) {
    TlsCertificateRequest request;
    request.parse(data, length, withSignatureSchemes, log);
  }
  TlsFinished finished;
  finished.parse(data, length, log);
  TlsServerKeyExchange keyExchange;
  keyExchange.parse(data, length, log);

  DataBuffer bytes;
  bytes.appendBytes(data, length);
  TlsCertificateFields fields;
  if (fields.parse(bytes, log)) {
    tlsCertificateNamesHost(fields, "mail.example.test", log);
    tlsCertificateNamesHost(fields, "127.0.0.1", log);
  }

  // CBC with the chained IV of TLS 1.0, CBC with an IV in each record, and GCM.
  static const struct {
    uint16_t suite;
    int minorVersion;
  } records[] = {{0x002F, 1}, {0x003C, 3}, {0xC02F, 3}};
  static const uint8_t secret[32] = {1, 2, 3};
  for (const auto& record : records) {
    TlsSecurityParams params;
    params.install(*TlsCipherSuite::find(record.suite), secret, secret, secret, record.minorVersion);
    uint8_t sequence[8] = {};
    DataBuffer plain;
    if (!params.unprotect(sequence, 23, 3, record.minorVersion, bytes, plain, log) && plain.getSize() != 0)
      std::abort();
  }
  return 0;
}
