#pragma once

#include <windows.h>
#include <wincrypt.h>

class DataBuffer;
class LogBase;

// Enveloped-data for the recipients through the system's message encryption, looked up in crypt32
// at run time: the content encrypted under the algorithm of that OID, announced with its DER
// parameters. Failures are logged with the system's error.
bool windowsEncryptMessage(HCRYPTPROV provider, const char* algorithmOid, const DataBuffer& parameters,
                           const PCCERT_CONTEXT* recipients, DWORD count, const BYTE* data, DWORD length,
                           DataBuffer& der, LogBase& log);
