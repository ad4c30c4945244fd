/*
 * Converts addresses between bytes and text. Writing appends to the buffer and picks among the
 * dotted, mixed and hexadecimal forms. Reading goes through parseGroups for each side of "::" and
 * shares parseIpv4 between plain IPv4 text and a dotted tail. The caller supplies 4 or 16 bytes to
 * match the family.
 */
#include "mail/net/AddressText.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "mail/net/SystemSockets.h"

namespace {

void appendDotted(const uint8_t* bytes, StringBuffer& out) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
  out.append(text);
}

bool allZero(const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// The first of the longest runs of zero groups, as start and length (length 0 when there is none).
void longestZeroRun(const uint16_t* groups, int& bestStart, int& bestLength) {
  bestStart = -1;
  bestLength = 0;
  for (int i = 0; i < 8;) {
    if (groups[i] != 0) {
      ++i;
      continue;
    }
    int start = i;
    while (i < 8 && groups[i] == 0) ++i;
    // A strict comparison keeps the first of equal runs: 2001:db8:0:0:1:0:0:1 gives start 2 and
    // length 2, not start 5.
    if (i - start > bestLength) {
      bestStart = start;
      bestLength = i - start;
    }
  }
}

void appendIpv6Groups(const uint8_t* bytes, StringBuffer& out) {
  uint16_t groups[8];
  for (int i = 0; i < 8; ++i) groups[i] = uint16_t(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  int runStart = 0;
  int runLength = 0;
  longestZeroRun(groups, runStart, runLength);
  // A lone zero group stays "0": "::" stands for two or more.
  if (runLength < 2) runStart = -1;
  for (int i = 0; i < 8; ++i) {
    if (i == runStart) {
      out.append("::");
      // Stops on the last group of the run, and the loop's own step moves past it. The "::"
      // already separates, so no further colon follows it: the groups 2001 db8 0 0 1 0 0 1 come
      // out as 2001:db8::1:0:0:1.
      i += runLength - 1;
      continue;
    }
    if (i != 0 && (runStart < 0 || i != runStart + runLength)) out.appendChar(':');
    char group[8];
    std::snprintf(group, sizeof group, "%x", groups[i]);
    out.append(group);
  }
}

void appendIpv6(const uint8_t* bytes, StringBuffer& out) {
  static const uint8_t mappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::memcmp(bytes, mappedPrefix, 12) == 0) {
    out.append("::ffff:");
    appendDotted(bytes + 12, out);
    return;
  }
  // The old IPv4-compatible form; :: and ::1 stay in hexadecimal.
  bool compatible = allZero(bytes, 12) && !(allZero(bytes + 12, 3) && bytes[15] <= 1);
  if (compatible) {
    out.append("::");
    appendDotted(bytes + 12, out);
    return;
  }
  appendIpv6Groups(bytes, out);
}

bool parseIpv4(const char* text, uint8_t* out) {
  for (int part = 0; part < 4; ++part) {
    if (part > 0 && *text++ != '.') return false;
    int value = 0;
    int digits = 0;
    // Stopping after a fourth digit keeps value at 9999 or less, so a long digit string cannot
    // overflow and is refused below. Leading zeros are read as decimal, 010 as 10.
    while (*text >= '0' && *text <= '9' && digits < 4) {
      value = value * 10 + (*text++ - '0');
      ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255) return false;
    out[part] = uint8_t(value);
  }
  return *text == 0;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the groups of one side of "::" into groups; the count read, or -1 for bad text. A dotted IPv4 tail
// counts as two groups and is only allowed where it ends the text.
int parseGroups(const char* text, const char* end, uint16_t* groups, int room, bool lastSide) {
  int count = 0;
  const char* p = text;
  while (p < end) {
    const char* groupEnd = p;
    while (groupEnd < end && *groupEnd != ':') ++groupEnd;
    bool dotted = std::memchr(p, '.', size_t(groupEnd - p)) != nullptr;
    if (dotted) {
      uint8_t v4[4];
      std::string tail(p, groupEnd);
      if (!lastSide || groupEnd != end || count + 2 > room || !parseIpv4(tail.c_str(), v4)) return -1;
      groups[count++] = uint16_t(v4[0] << 8 | v4[1]);
      groups[count++] = uint16_t(v4[2] << 8 | v4[3]);
      return count;
    }
    int length = int(groupEnd - p);
    // A zero length means a misplaced colon, as in ":1", and four digits are the most that fit 16
    // bits.
    if (length < 1 || length > 4 || count >= room) return -1;
    uint16_t value = 0;
    for (const char* c = p; c < groupEnd; ++c) {
      int digit = hexValue(*c);
      if (digit < 0) return -1;
      value = uint16_t(value << 4 | digit);
    }
    groups[count++] = value;
    p = groupEnd;
    if (p < end && ++p == end) return -1;  // a trailing single colon
  }
  return count;
}

bool parseIpv6(const char* text, uint8_t* out) {
  uint16_t groups[8] = {};
  const char* end = text + std::strlen(text);
  const char* gap = std::strstr(text, "::");
  if (gap == nullptr) {
    if (parseGroups(text, end, groups, 8, true) != 8) return false;
  } else {
    // Searching from gap + 1 also refuses ":::", where the second match overlaps the first.
    if (std::strstr(gap + 1, "::") != nullptr) return false;
    uint16_t tail[8] = {};
    // Room for 7 makes "::" stand for at least one group. For 2001:db8::1 the head is 2 and the
    // tail 1, which is copied to group 7; groups 2 to 6 keep their initial zero. The output is
    // written only once the whole text has passed.
    int head = parseGroups(text, gap, groups, 7, false);
    int back = head < 0 ? -1 : parseGroups(gap + 2, end, tail, 7 - head, true);
    if (back < 0) return false;
    std::memcpy(groups + 8 - back, tail, size_t(back) * 2);
  }
  for (int i = 0; i < 8; ++i) {
    out[2 * i] = uint8_t(groups[i] >> 8);
    out[2 * i + 1] = uint8_t(groups[i]);
  }
  return true;
}

}  // namespace

bool addressToText(int family, const uint8_t* address, StringBuffer& out) {
  if (family == addressFamilyIpv4) {
    appendDotted(address, out);
    return true;
  }
  if (family == addressFamilyIpv6) {
    appendIpv6(address, out);
    return true;
  }
  return false;
}

bool textToAddress(int family, const char* text, uint8_t* out) {
  if (text == nullptr) return false;
  if (family == addressFamilyIpv4) return parseIpv4(text, out);
  if (family == addressFamilyIpv6) return parseIpv6(text, out);
  return false;
}
