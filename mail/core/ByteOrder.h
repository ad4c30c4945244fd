#pragma once

// Every target of the library (x86 and x86-64, Windows and Linux) is little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the mail library assumes a little-endian host");

constexpr bool isBigEndian() { return false; }
constexpr bool isLittleEndian() { return true; }
