/*
 * Keeps the accepted signature schemes in one table, so the list the client offers and the lookup
 * of the server's choice cannot disagree.
 */
#include "mail/net/TlsSignatureScheme.h"

#include "mail/crypto/HashId.h"

namespace {

const TlsSignatureScheme schemes[] = {
    {0x0804, hashIdSha256, true},  {0x0805, hashIdSha384, true},  {0x0806, hashIdSha512, true},
    {0x0401, hashIdSha256, false}, {0x0501, hashIdSha384, false}, {0x0601, hashIdSha512, false},
};

}  // namespace

const TlsSignatureScheme* TlsSignatureScheme::offered(int& count) {
  count = int(sizeof(schemes) / sizeof(schemes[0]));
  return schemes;
}

// The result points into the static table, so the caller must not free it.
const TlsSignatureScheme* TlsSignatureScheme::find(uint32_t code) {
  for (const TlsSignatureScheme& scheme : schemes) {
    if (scheme.code == code) return &scheme;
  }
  return nullptr;
}
