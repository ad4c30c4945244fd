#pragma once

#include "mail/core/DataBuffer.h"

// Sets key to 32 bytes: the MD5 of the password, then the MD5 of the password's base64 form.
bool makePasswordKeyDb(const DataBuffer& password, DataBuffer& key);
bool makePasswordKey(const char* password, DataBuffer& key);
