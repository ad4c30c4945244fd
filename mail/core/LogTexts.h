#pragma once

// Every fixed text the log writes, in one place: callers and tests compare last-error texts literally.
namespace LogTexts {

// Log tree.
constexpr const char* rootName = "ZuradidLog";
constexpr const char* textLineEnd = "\r\n";
constexpr const char* cdataOpen = "<![CDATA[";
constexpr const char* cdataClose = "]]>";
constexpr const char* cdataCloseSplit = "]]]]><![CDATA[>";
constexpr const char* errorElement = "error";
constexpr const char* infoElement = "info";
constexpr const char* htmlLineEnd = "<br>\r\n";
constexpr const char* htmlContextOpen = ":<blockquote>\r\n";
constexpr const char* htmlContextClose = "</blockquote>\r\n";

// Context log.
constexpr const char* nullValue = "(NULL)";
constexpr const char* noBinaryData = "No binary data to log";
constexpr const char* elapsedFormat = "Elapsed time: %d millisec";
constexpr const char* windowsError = "WindowsError";
constexpr const char* windowsErrorCode = "WindowsErrorCode";
constexpr const char* secretFormat = "(set, %d bytes, not shown)";

}  // namespace LogTexts
