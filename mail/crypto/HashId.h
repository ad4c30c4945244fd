#pragma once

#include <cstddef>

class DataBuffer;

// Hash algorithms named by a small integer, the dispatch point of everything
// parameterised by a hash (HMAC, key derivations, OAEP). Only the ids below
// have a digest; every other id, and 0 for a name nobody knows, is refused.
constexpr int hashIdUnknown = 0;
constexpr int hashIdSha1 = 1;
constexpr int hashIdSha384 = 2;
constexpr int hashIdSha512 = 3;
constexpr int hashIdMd2 = 4;
constexpr int hashIdMd5 = 5;
constexpr int hashIdSha256 = 7;
// Named in the settings tables but without a digest here.
constexpr int hashIdGost = 13;

// Loose recogniser: blanks, tabs, '-' and "digest" are ignored, case too, and
// the name need only contain the key ("Sha-256 Digest" is SHA-256). A name
// that contains "sha1" is SHA-1 even when it also names another hash.
// hashIdUnknown when no key is found.
int hashIdByName(const char* name);

// Digest length in bytes; 0 for an id without a digest.
size_t hashLength(int hashId);

// Replaces out's content with the digest of the bytes. A null pointer with a
// length of 0 is the empty message. False, out empty, for an id without a
// digest or when out cannot grow.
bool hashBytes(const void* bytes, size_t length, int hashId, DataBuffer& out);
