#pragma once

class ClsXml;
class LogBase;
class XString;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;

// Appends one relative distinguished name, at the cursor in the XML form, as text: "CN=value", the values
// of a multi-valued name joined by " + ", after ", " when the output already holds text. A value that
// holds a character with a meaning in name text ("+,;<>\ or a leading '#', leading or trailing spaces) is
// written in double quotes with '"' and '\' escaped. With names off only the values are written. The
// cursor ends where it began; false, with the reason logged, for an element that is no name.
bool appendRdnText(ClsXml& cursor, bool withNames, XString& out, LogBase& log);

// The value of an attribute at the cursor as UTF-8: string kinds the XML form keeps in base64 (BMPString
// and the 8-bit kinds without an element of their own) are decoded.
void appendNameValueText(ClsXml& cursor, StringBuffer& out);

// The short name of an attribute type ("CN" for 2.5.4.3), or "OID." and the dotted text for one
// without a name.
void appendAttributeName(const char* oid, XString& out);
