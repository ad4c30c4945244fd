/*
 * Finds the MIME content type that goes with a file name or a bare extension. Control runs from
 * the file name to the text after its last dot, then through two tables in order: the one read by
 * getMimeTypeTableEntry, and the local one when the first has no match. The answer goes into the
 * caller's buffer, which is emptied first, so an empty buffer means that no type was found.
 */
#include "mail/mime/MimeMessage2.h"

#include <cstring>

#include "mail/core/AsciiCase.h"
#include "mail/mime/MimeTypeTable.h"

namespace {

// A row of the second table. The row with a null extension ends the search, so a new row must
// stand before that one to be found.
struct ExtensionType {
  // Held without the leading dot and compared without regard to case, so a lower-case row serves
  // "PDF" as well.
  const char* extension;
  const char* contentType;
};

// Consulted only when the first table has no match.
const ExtensionType secondMimeTypeTable[] = {
    {"jpg", "image/jpeg"},
    {"gif", "image/gif"},
    {"txt", "text/plain"},
    {"zip", "application/zip"},
    {"xml", "text/xml"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"jpeg", "image/jpeg"},
    {"js", "text/javascript"},
    {"pdf", "application/pdf"},
    {"exe", "application/octet-stream"},
    {"abs", "audio/mpeg"},
    {"ai", "application/postscript"},
    {"aif", "audio/aiff"},
    {"aifc", "audio/aiff"},
    {"aiff", "audio/aiff"},
    {"aim", "application/x-aim"},
    {"art", "image/x-jg"},
    {"wmv", "video/x-ms-wmv"},
    {"asf", "video/x-ms-asf"},
    {"asx", "video/x-ms-asf"},
    {"au", "audio/basic"},
    {"avi", "video/x-msvideo"},
    {"avx", "video/x-rad-screenplay"},
    {"bcpio", "application/x-bcpio"},
    {"bin", "application/octet-stream"},
    {"bmp", "image/bmp"},
    {"body", "text/html"},
    {"cdf", "application/x-cdf"},
    {"cer", "application/x-x509-ca-cert"},
    {"class", "application/java"},
    {"cpio", "application/x-cpio"},
    {"csh", "application/x-csh"},
    {"css", "text/css"},
    {"dib", "image/bmp"},
    {"doc", "application/msword"},
    {"dtd", "text/plain"},
    {"csv", "text/csv"},
    {"dv", "video/x-dv"},
    {"dvi", "application/x-dvi"},
    {"eps", "application/postscript"},
    {"etx", "text/x-setext"},
    {"gtar", "application/x-gtar"},
    {"gz", "application/x-gzip"},
    {"hdf", "application/x-hdf"},
    {"hqx", "application/mac-binhex40"},
    {"htc", "text/x-component"},
    {"hqx", "application/mac-binhex40"},
    {"ief", "image/ief"},
    {"jad", "text/vnd.sun.j2me.app-descriptor"},
    {"jar", "application/java-archive"},
    {"java", "text/plain"},
    {"jnlp", "application/x-java-jnlp-file"},
    {"jpe", "image/jpeg"},
    {"kar", "audio/x-midi"},
    {"latex", "application/x-latex"},
    {"m3u", "audio/x-mpegurl"},
    {"mac", "image/x-macpaint"},
    {"man", "application/x-troff-man"},
    {"me", "application/x-troff-me"},
    {"mid", "audio/x-midi"},
    {"midi", "audio/x-midi"},
    {"mif", "application/x-mif"},
    {"mov", "video/quicktime"},
    {"movie", "video/x-sgi-movie"},
    {"mp1", "audio/mpeg"},
    {"mp2", "audio/mpeg"},
    {"mp3", "audio/mpeg"},
    {"mpa", "audio/mpeg"},
    {"mpe", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"mpega", "audio/mpeg"},
    {"mpg", "video/mpeg"},
    {"mpv2", "video/mpeg2"},
    {"ms", "application/x-wais-source"},
    {"nc", "application/x-netcdf"},
    {"oda", "application/oda"},
    {"p7m", "application/x-pkcs7-mime"},
    {"p7s", "application/x-pkcs7-signature"},
    {"pbm", "image/x-portable-bitmap"},
    {"pct", "image/pict"},
    {"pgm", "image/x-portable-graymap"},
    {"pic", "image/pict"},
    {"pict", "image/pict"},
    {"pls", "audio/x-scpls"},
    {"png", "image/png"},
    {"pnm", "image/x-portable-anymap"},
    {"pnt", "image/x-macpaint"},
    {"ppm", "image/x-portable-pixmap"},
    {"ps", "application/postscript"},
    {"psd", "image/x-photoshop"},
    {"qt", "video/quicktime"},
    {"qti", "image/x-quicktime"},
    {"qtif", "image/x-quicktime"},
    {"ras", "image/x-cmu-raster"},
    {"rgb", "image/x-rgb"},
    {"rm", "application/vnd.rn-realmedia"},
    {"roff", "application/x-troff"},
    {"rtf", "application/rtf"},
    {"rtx", "text/richtext"},
    {"sh", "application/x-sh"},
    {"shar", "application/x-shar"},
    {"smf", "audio/x-midi"},
    {"snd", "audio/basic"},
    {"src", "application/x-wais-source"},
    {"sv4cpio", "application/x-sv4cpio"},
    {"sv4crc", "application/x-sv4crc"},
    {"swf", "application/x-shockwave-flash"},
    {"t", "application/x-troff"},
    {"tar", "application/x-tar"},
    {"tcl", "application/x-tcl"},
    {"tex", "application/x-tex"},
    {"texi", "application/x-texinfo"},
    {"texinfo", "application/x-texinfo"},
    {"tif", "image/tiff"},
    {"tiff", "image/tiff"},
    {"tr", "application/x-troff"},
    {"tsv", "text/tab-separated-values"},
    {"ulw", "audio/basic"},
    {"ustar", "application/x-ustar"},
    {"xbm", "image/x-xbitmap"},
    {"xpm", "image/x-xpixmap"},
    {"xwd", "image/x-xwindowdump"},
    {"wav", "audio/x-wav"},
    {"wbmp", "image/vnd.wap.wbmp"},
    {"wml", "text/vnd.wap.wml"},
    {"wmlc", "application/vnd.wap.wmlc"},
    {"wmls", "text/vnd.wap.wmls"},
    {"wmlscriptc", "application/vnd.wap.wmlscriptc"},
    {"wrl", "x-world/x-vrml"},
    {"Z", "application/x-compress"},
    {"z", "application/x-compress"},
    {nullptr, nullptr},
};

// Stands both for a real type and for "no match". The caller compares by text, so the "exe" and
// "bin" rows, which carry this same type, also come out of contentTypeFromExtension as unknown
// when the search gets that far.
const char* const octetStream = "application/octet-stream";

}  // namespace

// An empty result covers a null name, a name without a dot and an extension that has no known
// type; the caller must supply its own default.
void MimeMessage2::contentTypeFromFilename(const char* fileName, StringBuffer& out, LogBase& log) {
  out.clear();
  // Attachments without a name are common: no name, no information.
  if (fileName == nullptr) return;
  // The last dot counts: "archive.tar.gz" is looked up as "gz". A name that ends in a dot gives an
  // empty extension, which matches no row.
  const char* dot = std::strrchr(fileName, '.');
  if (dot != nullptr) contentTypeFromExtension(dot + 1, out, log);
}

void MimeMessage2::contentTypeFromExtension(const char* extension, StringBuffer& out, LogBase& /*log*/) {
  out.clear();
  // The first table wants the first letter in its own case: ".PDF" passes it over.
  for (int pair = 0;; pair += 2) {
    // The first table is a flat list with a type at each even index and its extension right after
    // it: pair 0 reads entries 0 and 1, pair 2 reads entries 2 and 3. An empty extension is the
    // end mark, and the loop has no other bound.
    const char* tableExtension = getMimeTypeTableEntry(pair + 1);
    if (*tableExtension == '\0') break;
    if (*tableExtension == *extension && compareIgnoreCaseAscii(tableExtension, extension) == 0) {
      out.append(getMimeTypeTableEntry(pair));
      return;
    }
  }
  // An extension the first table passed over because of its first letter gets a second chance
  // here: "PDF" finds the "pdf" row and yields application/pdf.
  const char* contentType = getMimeTypeFromExtTable2(extension);
  // The fallback type is dropped rather than passed on, so that the caller can tell an unknown
  // extension from a known one.
  if (std::strcmp(contentType, octetStream) != 0) out.append(contentType);
}

// The first matching row wins, so the repeated "hqx" is harmless as long as both rows agree. The
// result is static text and never null.
const char* MimeMessage2::getMimeTypeFromExtTable2(const char* extension) {
  for (const ExtensionType* row = secondMimeTypeTable; row->extension != nullptr; ++row)
    if (compareIgnoreCaseAscii(row->extension, extension) == 0) return row->contentType;
  return octetStream;
}
