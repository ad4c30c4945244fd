#pragma once

#include "mail/core/StringBuffer.h"

// The names of the encryption component's settings. A name is normalised
// first: every '-' removed, blanks, tabs, CR and LF trimmed from both ends,
// lower case.
void normalizeAlgorithmName(const char* name, StringBuffer& out);

// Algorithm id of a cipher name: "aes" and names beginning with "rijn" are 2,
// "blowfish2" 6, "blowfish" 3, "pbes1" 10, "pbes2" 11, "twofish" 4, "des",
// "3des", "tripledes" and "tdes" 7, "rc2" 8, names containing "rc4" or
// "arcfour" 9, "pki" 1, "none" 5; anything else 2.
int cryptAlgorithmIdByName(const char* name);

// Hash id of a hash name as the settings know them; anything unknown is 1.
int hashIdByName2(const char* name);

// Appends the settings' name of a hash id; an unknown id appends "sha1" and
// gives false.
bool hashNameById(int hashId, StringBuffer& out);
