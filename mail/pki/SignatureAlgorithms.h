#pragma once

// The digest and signature algorithms a signed-data signer may name.
namespace signatureAlgorithms {

// The hash id of a digest OID, or 0 for one without a digest here.
int digestHashId(const char* oid);
// MD2 and MD5: collisions can be made, so a signature over them proves nothing.
bool isWeakDigest(int hashId);
// rsaEncryption goes with any digest; a hash-with-RSA OID only with its own hash.
bool rsaSignatureFits(const char* signatureOid, int hashId);
// DSA: the bare DSA OID goes with any digest; a DSA-with-hash OID only with its own hash.
bool isDsaSignature(const char* signatureOid);
bool dsaSignatureFits(const char* signatureOid, int hashId);
// RSASSA-PSS, whose hash and mask are named in its parameters.
bool isRsaPss(const char* signatureOid);
// The GOST digest, which only the system's provider can check.
bool isGostDigest(const char* oid);

}  // namespace signatureAlgorithms
