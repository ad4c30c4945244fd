/*
 * Holds the log's wording, markup and printf formats as compile-time strings, grouped by the code
 * that uses them. The tree renderers in LogEntry2 take their line ends, element names and CDATA
 * markers from here; LogBase and Logger take fallback texts and formats. A format must keep a
 * conversion that matches the argument its caller passes, and its result must fit the caller's
 * fixed buffer, since snprintf cuts off what does not.
 */
#pragma once

// Every fixed text the log writes, in one place: callers and tests compare last-error texts literally.
namespace LogTexts {

// Log tree.
constexpr const char* rootName = "ZuradidLog";
constexpr const char* textLineEnd = "\r\n";
constexpr const char* cdataOpen = "<![CDATA[";
constexpr const char* cdataClose = "]]>";
// Closes the section after "]]" and opens a new one for ">". A value "a]]>b" is thus stored as
// "a]]" in the first section and ">b" in the second, and a parser joins them again.
constexpr const char* cdataCloseSplit = "]]]]><![CDATA[>";
// Element names for error and info leaves; a name/value leaf uses its own tag instead.
constexpr const char* errorElement = "error";
constexpr const char* infoElement = "info";
constexpr const char* htmlLineEnd = "<br>\r\n";
// Follows the context's name directly, hence the leading colon. Each one written needs its
// htmlContextClose after the children.
constexpr const char* htmlContextOpen = ":<blockquote>\r\n";
constexpr const char* htmlContextClose = "</blockquote>\r\n";

// Context log: the debug-log file and the names the log falls back on.
constexpr const char* debugIndent = "    ";
constexpr const char* debugLeaveContext = "(leaveContext)";
// Goes into the tree without passing cleanName, so it must itself be a valid XML name.
constexpr const char* unnamedContext = "UnnamedContext";
// Takes an unsigned value: 255 gives 0xff. The longest result has 10 characters and fits the 16
// bytes Logger gives it.
constexpr const char* hexFormat = "0x%x";
// Has no 0x prefix, unlike hexFormat: 255 gives ff.
constexpr const char* tickCountFormat = "%x";

// Component base: the method entry and the exit.
constexpr const char* dllDateName = "DllDate";
constexpr const char* dllDate = "Dec 12 2026";
constexpr const char* userNameName = "Username";
constexpr const char* architectureName = "Architecture";
// Ends in a separator, so another part can follow directly.
constexpr const char* littleEndian = "Little Endian; ";
constexpr const char* bigEndian = "Big Endian; ";
constexpr const char* pointers32 = "32-bit";
constexpr const char* pointers64 = "64-bit";
constexpr const char* languageName = "Language";
// A fixed text that does not follow the compiler in use.
constexpr const char* language = "C++17 / GCC";
constexpr const char* success = "Success.";
constexpr const char* failed = "Failed.";

// Secure random bytes.
constexpr const char* randomFailed = "The system's secure random generator failed.";
constexpr const char* randomOnlyZeros = "The system's secure random generator gave only zero bytes.";
constexpr const char* randomNoMemory = "Out of memory for random bytes.";

// Charset suggestion.
constexpr const char* suggestContext = "SuggestCharset";
constexpr const char* preferredCharset = "preferredCharset";
constexpr const char* preferredCodePage = "preferredCodePage";
constexpr const char* numChinese = "NumChinese";
constexpr const char* numJapanese = "NumJapanese";
constexpr const char* numLatin1 = "NumLatin1";
constexpr const char* numGreek = "NumGreek";
constexpr const char* numHebrew = "NumHebrew";
constexpr const char* numArabic = "NumArabic";
constexpr const char* numThai = "NumThai";
constexpr const char* numCyrillic = "NumCyrillic";
constexpr const char* numCentralEuropean = "NumCentralEuropean";
constexpr const char* numAscii = "NumAscii";
constexpr const char* numUnknown = "NumUnknown";

// Context log.
constexpr const char* nullValue = "(NULL)";
// Logged by LogBase::logBinaryData as an error when the pointer is null or the count is not
// positive.
constexpr const char* noBinaryData = "No binary data to log";
// The %d needs an int; LogBase::logElapsedMs limits the duration before it converts it.
constexpr const char* elapsedFormat = "Elapsed time: %d millisec";
constexpr const char* windowsError = "WindowsError";
constexpr const char* windowsErrorCode = "WindowsErrorCode";
// Takes the length alone, so the secret's text has no way into the entry.
constexpr const char* secretFormat = "(set, %d bytes, not shown)";

// File services.
constexpr const char* colonRefused = "The : character is not allowed in Windows filenames.";
// Differs from colonRefused only by its second full stop. As texts are compared literally, the two
// must not be merged or tidied.
constexpr const char* furtherColonRefused = "The : character is not allowed in Windows filenames..";
constexpr const char* barRefused = "The | character is not allowed in Windows filenames.";
constexpr const char* asteriskRefused = "The asterisk character is not allowed in Windows filenames.";
constexpr const char* openAngleRefused = "The open-angle-bracket character is not allowed in Windows filenames.";
constexpr const char* closeAngleRefused = "The close-angle-bracket character is not allowed in Windows filenames.";
constexpr const char* doubleQuoteRefused = "The double-quote character is not allowed in Windows filenames.";
// The number in brackets is all that tells this text from failedOpenWide, so it belongs to the
// message.
constexpr const char* failedOpenAnsi = "Failed to open file (2)";
constexpr const char* failedOpenWide = "Failed to open file (3)";
constexpr const char* attributesNoName = "GetAttributes: filename is empty";
constexpr const char* writeFileOpenFailed = "Failed to write complete file (7)";
constexpr const char* writeFileWriteFailed = "Failed to write complete file (1)";
constexpr const char* seekEndFailed = "Failed to SetFilePointer to end of file.";
constexpr const char* seekFailed = "Failed to SetFilePointer to absolute file position";
constexpr const char* nullReadBuffer = "NULL buf or bufSize";
constexpr const char* writeNotOpen = "Failed to write because file is not open.";
constexpr const char* writeFileError = "WriteFileError";
constexpr const char* fileSize32Failed = "Failed to get file size (32)";
constexpr const char* fileSize64Failed = "Failed to get file size (64)";

// Sinks and sources.
constexpr const char* abortedFileWrite = "Aborted by application.";
// Has no full stop, unlike abortedFileWrite, and a literal comparison sees the difference.
constexpr const char* abortedMemoryRead = "Aborted by application";
constexpr const char* rerouting = "Rerouting in-memory output to file because of size.";
constexpr const char* outputAllocFailed = "Failed to allocate memory for output data buffer.";

// Whole-file loading.
constexpr const char* dataBufferTooLarge = "Out of memory for data buffer";
constexpr const char* dataBufferNoMemory = "Out of memory";
constexpr const char* unicodeLoadNoMemory = "Out of memory when loading Unicode file into data buffer.";
constexpr const char* readIncomplete = "Failed to read the entire file";
constexpr const char* fileTooLarge = "File too large to hold in memory";
// Differs from fileTooLarge only by the full stop.
constexpr const char* fileTooLargeBuffer = "File too large to hold in memory.";
constexpr const char* stringSizeFailed = "Failed to get file size when loading string from file";
constexpr const char* stringNoMemory = "Out of memory reading file into string buffer";
constexpr const char* stringReadFailed = "Failed to read data from file";

}  // namespace LogTexts
