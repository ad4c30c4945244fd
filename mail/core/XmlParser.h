#pragma once

class DataBuffer;
class LogBase;
class ParseEngine;
class ProgressMonitor;
class TreeNode;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;

// A tolerant single-pass XML reader: it never rejects a document, closes
// elements whatever their close tag says, drops comments, keeps the DOCTYPE
// and other processing instructions verbatim and decodes only the five
// predefined entities. Nothing external is ever resolved or fetched.
//
// The root receives the last top-level element with its document, or null
// when there is none; the caller owns it. With trim set, the whitespace
// around every text run is dropped. A null log records nothing. The result is
// false only without a root to fill.
bool parseXmlString(const StringBuffer& text, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim);
bool parseXmlText(ParseEngine& text, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim);
// The pseudo-attributes of a declaration or stylesheet line, after its name, through its '>'.
void parsePrologLineAttr(ParseEngine& text, TreeNode& node, LogBase& log);

// Brings the bytes of an XML file to UTF-8 by their byte-order mark or their
// declared encoding; converted tells whether the bytes changed. False only
// for no data.
bool convertXmlToUtf8(DataBuffer& bytes, LogBase& log, bool& converted);
// The whole bytes of an XML file: brought to UTF-8, parsed, and, when they
// were converted, declared as utf-8. False, with a null root, for no bytes.
bool parseXmlDocument(DataBuffer& bytes, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim);
// A whole file, loaded and brought to UTF-8; false when it cannot be loaded
// (the loader logs why) or holds nothing.
bool loadXmlFileUtf8(const char* pathUtf8, DataBuffer& out, LogBase& log);
// As parseXmlDocument over the whole file; false when it cannot be loaded or is empty.
bool parseXmlFile(const char* pathUtf8, LogBase* log, ProgressMonitor* monitor, TreeNode** root, bool trim);
