#pragma once

class DataBuffer;
class LogBase;

// A DSA signer of signed-data: the DER Dss-Sig-Value (r, s) checked over the digest with the DSA key of
// the signer's certificate (its domain parameters and y). True when the check could be made; matched
// gives the verdict. A certificate with another key cannot be checked.
bool dsaSignatureMatches(const DataBuffer& certificateDer, const DataBuffer& signature, const DataBuffer& digest,
                         bool& matched, LogBase& log);
