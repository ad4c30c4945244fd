/*
 * Maps cipher and hash names to numeric ids, and hash ids back to names. Names are normalized
 * before comparison, so spelling variants meet in one form, and unknown names give a default id
 * instead of an error.
 */
#include "mail/crypto/CryptAlgorithmNames.h"

#include "mail/core/StringBuffer.h"

namespace {

struct NamedId {
  const char* name;
  int id;
};

// In the order the names are tested; the first match decides.
constexpr NamedId exactCipherNames[] = {
    {"blowfish2", 6}, {"blowfish", 3}, {"pbes1", 10},    {"pbes2", 11}, {"twofish", 4},
    {"des", 7},       {"3des", 7},     {"tripledes", 7}, {"tdes", 7},   {"rc2", 8},
};

// Names are in normalized form except the GOST one, which serves only for output: its capitals and
// hyphen could never equal a normalized name.
constexpr NamedId hashNames[] = {
    {"sha1", 1},       {"sha256", 7}, {"sha384", 2},           {"sha512", 3},     {"md2", 4},
    {"md4", 8},        {"md5", 5},    {"ripemd128", 9},        {"ripemd160", 10}, {"ripemd256", 11},
    {"ripemd320", 12}, {"haval", 6},  {"GOST R 34.11-94", 13},
};

constexpr int defaultCipherId = 2;
constexpr int defaultHashId = 1;
constexpr int gostHashId = 13;

}  // namespace

// For example, " SHA-256 " becomes "sha256".
void normalizeAlgorithmName(const char* name, StringBuffer& out) {
  out.setString(name);
  out.removeChar('-');
  out.trim2();
  out.toLowerCase();
}

int cryptAlgorithmIdByName(const char* name) {
  StringBuffer text;
  normalizeAlgorithmName(name, text);
  if (text.equals("aes") || text.beginsWith("rijn") || text.beginsWith("rjin")) return 2;
  for (const NamedId& entry : exactCipherNames) {
    if (text.equals(entry.name)) return entry.id;
  }
  // Matched anywhere in the text, so "rc4-128" also gives 9.
  if (text.containsSubstring("rc4") || text.containsSubstring("arcfour")) return 9;
  if (text.equals("pki")) return 1;
  if (text.equals("none")) return 5;
  return defaultCipherId;
}

int hashIdByName2(const char* name) {
  StringBuffer text;
  normalizeAlgorithmName(name, text);
  for (const NamedId& entry : hashNames) {
    if (entry.id != gostHashId && text.equals(entry.name)) return entry.id;
  }
  // Any name containing "gost" selects the id that the loop skipped.
  if (text.containsSubstringNoCase("gost")) return gostHashId;
  return defaultHashId;
}

bool hashNameById(int hashId, StringBuffer& out) {
  for (const NamedId& entry : hashNames) {
    // The name is appended, so callers should pass an empty buffer.
    if (entry.id == hashId) return out.append(entry.name);
  }
  // An unknown id still yields a usable name; only the false result tells the caller of the
  // fallback.
  out.append("sha1");
  return false;
}
