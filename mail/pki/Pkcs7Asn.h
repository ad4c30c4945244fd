#pragma once

#include <cstdint>

class Asn1;
class DataBuffer;
class LogBase;

// Reading helpers shared by the PKCS #7 content readers, which walk the decoded tree by tag so that an
// optional field that is absent or out of place never shifts what the next one is taken to be.
namespace pkcs7asn {

// The child at the index, or null for a missing one or a primitive parent.
const Asn1* child(const Asn1* node, int index);
bool isUniversal(const Asn1* node, uint32_t tagNumber);
bool isContext(const Asn1* node, uint32_t tagNumber);
// The first child tagged [tagNumber] in the context class, or null.
const Asn1* findContextChild(const Asn1* node, uint32_t tagNumber);
bool oidEquals(const Asn1* node, const char* oid);
// Appends the bytes of a string that may be primitive or cut into constructed pieces (indefinite-length
// content arrives that way); false for anything else inside.
bool appendStringBytes(const Asn1* node, DataBuffer& out);
// Replaces out with the DER of the node; false when it cannot be encoded.
bool encodeNode(const Asn1* node, DataBuffer& out, LogBase& log);

}  // namespace pkcs7asn
