/*
 * Decides which digest and signature OIDs go together, by exact comparison with constant tables.
 * digestHashId turns a digest OID into the hash id that rsaSignatureFits and dsaSignatureFits then
 * compare with the hash their signature OID names. No state is kept, and the OIDs must not be null
 * because they go straight to strcmp.
 */
#include "mail/pki/SignatureAlgorithms.h"

#include <cstddef>
#include <cstring>

#include "mail/crypto/HashId.h"

namespace signatureAlgorithms {

namespace {

struct OidHash {
  const char* oid;
  int hashId;
};

const OidHash digestOids[] = {
    {"1.3.14.3.2.26", hashIdSha1},
    {"1.2.840.113549.2.5", hashIdMd5},
    {"1.2.840.113549.2.2", hashIdMd2},
    {"2.16.840.1.101.3.4.2.1", hashIdSha256},
    {"2.16.840.1.101.3.4.2.2", hashIdSha384},
    {"2.16.840.1.101.3.4.2.3", hashIdSha512},
};

const OidHash rsaWithHashOids[] = {
    {"1.2.840.113549.1.1.2", hashIdMd2},     {"1.2.840.113549.1.1.4", hashIdMd5},
    {"1.2.840.113549.1.1.5", hashIdSha1},    {"1.2.840.113549.1.1.11", hashIdSha256},
    {"1.2.840.113549.1.1.12", hashIdSha384}, {"1.2.840.113549.1.1.13", hashIdSha512},
};

const OidHash dsaWithHashOids[] = {
    {"1.2.840.10040.4.3", hashIdSha1},
    {"2.16.840.1.101.3.4.3.2", hashIdSha256},
    {"2.16.840.1.101.3.4.3.3", hashIdSha384},
    {"2.16.840.1.101.3.4.3.4", hashIdSha512},
};

const char* const rsaEncryptionOid = "1.2.840.113549.1.1.1";
const char* const dsaOid = "1.2.840.10040.4.1";

// The hash a signature OID of the table names; unknown when the table has no such OID.
template <size_t count>
int hashOfOid(const OidHash (&table)[count], const char* signatureOid) {
  for (const OidHash& entry : table) {
    if (std::strcmp(entry.oid, signatureOid) == 0) return entry.hashId;
  }
  return hashIdUnknown;
}

}  // namespace

int digestHashId(const char* oid) {
  for (const OidHash& entry : digestOids) {
    if (std::strcmp(entry.oid, oid) == 0) return entry.hashId;
  }
  return hashIdUnknown;
}

// SHA-1 and hashIdUnknown both give false, so an unknown digest needs its own check.
bool isWeakDigest(int hashId) { return hashId == hashIdMd2 || hashId == hashIdMd5; }

bool rsaSignatureFits(const char* signatureOid, int hashId) {
  if (std::strcmp(signatureOid, rsaEncryptionOid) == 0) return true;
  int named = hashOfOid(rsaWithHashOids, signatureOid);
  // The first test matters when neither side is known: an unlisted signature OID and an unlisted
  // digest both give hashIdUnknown and would otherwise compare equal.
  return named != hashIdUnknown && named == hashId;
}

bool isDsaSignature(const char* signatureOid) {
  // Tells only that the OID belongs to DSA; whether its hash agrees with the digest is left to
  // dsaSignatureFits.
  return std::strcmp(signatureOid, dsaOid) == 0 || hashOfOid(dsaWithHashOids, signatureOid) != hashIdUnknown;
}

bool dsaSignatureFits(const char* signatureOid, int hashId) {
  if (std::strcmp(signatureOid, dsaOid) == 0) return true;
  int named = hashOfOid(dsaWithHashOids, signatureOid);
  return named != hashIdUnknown && named == hashId;
}

// This OID is not in rsaWithHashOids, so rsaSignatureFits returns false for it and PSS has to be
// recognised separately.
bool isRsaPss(const char* signatureOid) { return std::strcmp(signatureOid, "1.2.840.113549.1.1.10") == 0; }

bool isGostDigest(const char* oid) { return std::strcmp(oid, "1.2.643.2.2.9") == 0; }

}  // namespace signatureAlgorithms
