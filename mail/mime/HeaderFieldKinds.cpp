/*
 * Sorts header field names and code page numbers into kinds by fixed lists and ranges, without any
 * state, so each question can be asked on its own and in any order.
 */
#include "mail/mime/HeaderFieldKinds.h"

namespace headerkinds {

bool isOneOf(const StringBuffer& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names) {
    if (name.equalsIgnoreCase(candidate)) return true;
  }
  return false;
}

bool isAddress(const StringBuffer& name) { return isOneOf(name, {"to", "cc", "bcc", "from"}); }

bool isUnstructured(const StringBuffer& name) {
  return isOneOf(name, {"subject", "Content-Location", "Accept-Language", "User-Agent", "Thread-Topic"});
}

bool isNeverEncoded(const StringBuffer& name) { return isOneOf(name, {"received", "content-transfer-encoding"}); }

// The kinds overlap: "subject" is also unstructured, and "received" is also never encoded.
bool isBlankFold(const StringBuffer& name) {
  return isOneOf(name, {"subject", "Content-Location", "received", "DKIM-Signature", "DomainKey-Signature"});
}

bool isParameterised(const StringBuffer& name) { return isOneOf(name, {"Content-Type", "Content-Disposition"}); }

bool isMultiByte(int codePage) {
  for (int page : {874, 932, 936, 949, 950, 1200, 1201, 1256, 1361, 28596, 52936}) {
    if (codePage == page) return true;
  }
  // The range takes in the ISO-2022 pages and 51949 (EUC-KR), while UTF-8, 65001, lies above it
  // and gives false.
  return codePage >= 50001 && codePage <= 64999;
}

bool isIso2022Jp(int codePage) { return codePage >= 50220 && codePage <= 50225; }

bool isIso2022(int codePage) { return codePage >= 50220 && codePage <= 50230; }

}  // namespace headerkinds

bool hasIso2022Markers(const char* bytes, int count) {
  // Stopping one byte early keeps the pair inside count; zero or one byte gives false.
  for (int i = 0; i + 1 < count; ++i) {
    if ((bytes[i] == '(' && bytes[i + 1] == 'B') || (bytes[i] == '$' && bytes[i + 1] == ')')) return true;
  }
  return false;
}
