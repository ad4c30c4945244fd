/*
 * Holds a fixed list of content type and extension pairs in one flat array and hands out single
 * texts by index. Callers read an even index for the type and the next odd one for its extension,
 * step by two, and stop at the empty pair. Searching in either direction is left to them, so the
 * row order decides the answer: image/jpeg meets jpg before jpe and jpeg, and cdf meets
 * application/x-cdf before application/x-netcdf. Types and extensions are stored in lower case,
 * extensions without a dot. The data is constant, so concurrent reads need no lock.
 */
#include "mail/mime/MimeTypeTable.h"

namespace {

// Where an extension repeats (cdf, p7m, p7c), the earlier pair is the one lookups find.
const char* const mimeTypeTable[] = {
    "image/jpeg", "jpg", "image/gif", "gif", "text/html", "html", "text/html", "htm", "text/plain", "txt",
    "text/xml", "xml", "application/zip", "zip", "application/pdf", "pdf", "application/envoy", "evy",
    "application/fractals", "fif", "application/x-shockwave-flash", "swf", "application/futuresplash", "spl",
    "application/hta", "hta", "application/internet-property-stream", "acx", "application/mac-binhex40", "hqx",
    "application/msword", "doc", "application/msword", "dot", "application/octet-stream", "dat",
    "application/octet-stream", "*", "application/octet-stream", "bin", "application/octet-stream", "class",
    "application/octet-stream", "dms", "application/octet-stream", "exe", "application/octet-stream", "lha",
    "application/octet-stream", "lzh", "application/oda", "oda", "application/olescript", "axs",
    "application/pics-rules", "prf", "application/pkcs10", "p10", "application/pkix-crl", "crl",
    "application/postscript", "ps", "application/postscript", "ai", "application/postscript", "eps",
    "application/rtf", "rtf", "application/set-payment-initiation", "setpay",
    "application/set-registration-initiation", "setreg", "application/vnd.ms-excel", "xls",
    "application/vnd.ms-excel", "xla", "application/vnd.ms-excel", "xlc", "application/vnd.ms-excel", "xlm",
    "application/vnd.ms-excel", "xlt", "application/vnd.ms-excel", "xlw", "application/vnd.ms-pkicertstore", "sst",
    "application/vnd.ms-pkiseccat", "cat", "application/vnd.ms-pkistl", "stl",
    "application/vnd.ms-powerpoint", "ppt", "application/vnd.ms-powerpoint", "pot",
    "application/vnd.ms-powerpoint", "pps", "application/vnd.ms-project", "mpp", "application/vnd.ms-works", "wps",
    "application/vnd.ms-works", "wcm", "application/vnd.ms-works", "wdb", "application/vnd.ms-works", "wks",
    "application/winhlp", "hlp", "application/x-bcpio", "bcpio", "application/x-cdf", "cdf",
    "application/x-compress", "z", "application/x-compressed", "tgz", "application/x-cpio", "cpio",
    "application/x-csh", "csh", "application/x-director", "dcr", "application/x-director", "dir",
    "application/x-director", "dxr", "application/x-dvi", "dvi", "application/x-gtar", "gtar",
    "application/x-gzip", "gz", "application/x-hdf", "hdf", "application/x-internet-signup", "ins",
    "application/x-internet-signup", "isp", "application/x-iphone", "iii", "application/x-javascript", "js",
    "application/x-latex", "latex", "application/x-msaccess", "mdb", "application/x-mscardfile", "crd",
    "application/x-msclip", "clp", "application/x-msdownload", "dll", "application/x-msmediaview", "mvb",
    "application/x-msmediaview", "m13", "application/x-msmediaview", "m14", "application/x-msmetafile", "wmf",
    "application/x-msmoney", "mny", "application/x-mspublisher", "pub", "application/x-msschedule", "scd",
    "application/x-msterminal", "trm", "application/x-mswrite", "wri", "application/x-netcdf", "cdf",
    "application/x-netcdf", "nc", "application/x-perfmon", "pma", "application/x-perfmon", "pmc",
    "application/x-perfmon", "pml", "application/x-perfmon", "pmr", "application/x-perfmon", "pmw",
    "application/x-pkcs12", "pfx", "application/x-pkcs12", "p12", "application/x-pkcs7-certificates", "p7b",
    "application/x-pkcs7-certificates", "spc", "application/x-pkcs7-certreqresp", "p7r",
    "application/x-pkcs7-mime", "p7m", "application/pkcs7-mime", "p7m", "application/x-pkcs7-mime", "p7c",
    "application/pkcs7-mime", "p7c", "application/x-pkcs7-signature", "p7s", "application/x-sh", "sh",
    "application/x-shar", "shar", "application/x-stuffit", "sit", "application/x-sv4cpio", "sv4cpio",
    "application/x-sv4crc", "sv4crc", "application/x-tar", "tar", "application/x-tcl", "tcl",
    "application/x-tex", "tex", "application/x-texinfo", "texi", "application/x-texinfo", "texinfo",
    "application/x-troff", "roff", "application/x-troff", "t", "application/x-troff", "tr",
    "application/x-troff-man", "man", "application/x-troff-me", "me", "application/x-troff-ms", "ms",
    "application/x-ustar", "ustar", "application/x-wais-source", "src", "application/x-x509-ca-cert", "cer",
    "application/x-x509-ca-cert", "crt", "application/x-x509-ca-cert", "der", "application/vnd.ms-pkipko", "pko",
    "audio/basic", "au", "audio/basic", "snd", "audio/mid", "mid", "audio/mid", "rmi", "audio/mpeg", "mp3",
    "audio/x-aiff", "aif", "audio/x-aiff", "aifc", "audio/x-aiff", "aiff", "audio/x-mpegurl", "m3u",
    "audio/x-pn-realaudio", "ra", "audio/x-pn-realaudio", "ram", "audio/x-wav", "wav", "image/bmp", "bmp",
    "image/cis-cod", "cod", "image/ief", "ief", "image/jpeg", "jpe", "image/jpeg", "jpeg", "image/pjpeg", "jfif",
    "image/tiff", "tif", "image/tiff", "tiff", "image/x-cmu-raster", "ras", "image/x-cmx", "cmx",
    "image/x-icon", "ico", "image/x-portable-anymap", "pnm", "image/x-portable-bitmap", "pbm",
    "image/x-portable-graymap", "pgm", "image/png", "png", "image/x-portable-pixmap", "ppm", "image/x-rgb", "rgb",
    "image/x-xbitmap", "xbm", "image/x-xpixmap", "xpm", "image/x-xwindowdump", "xwd", "message/rfc822", "mht",
    "message/rfc822", "mhtml", "message/rfc822", "nws", "text/css", "css", "text/h323", "323", "text/html", "stm",
    "text/iuls", "uls", "text/plain", "bas", "text/plain", "c", "text/plain", "cpp", "text/plain", "h",
    "text/plain", "hpp", "text/richtext", "rtx", "text/scriptlet", "sct", "text/tab-separated-values", "tsv",
    "text/csv", "csv", "text/webviewhtml", "htt", "text/x-component", "htc", "text/x-setext", "etx",
    "text/x-vcard", "vcf", "video/mpeg", "mpg", "video/mpeg", "mp2", "video/mpeg", "mpa", "video/mpeg", "mpe",
    "video/mpeg", "mpeg", "video/mpeg", "mpv2", "video/quicktime", "mov", "video/quicktime", "qt",
    "video/x-la-asf", "lsf", "video/x-la-asf", "lsx", "video/x-ms-asf", "asf", "video/x-ms-asf", "asr",
    "video/x-ms-asf", "asx", "video/x-msvideo", "avi", "video/x-sgi-movie", "movie", "x-world/x-vrml", "flr",
    "x-world/x-vrml", "vrml", "x-world/x-vrml", "wrl", "x-world/x-vrml", "wrz", "x-world/x-vrml", "xaf",
    "x-world/x-vrml", "xof",    "", "",
};

// Counts single texts, not pairs, and includes the two empty ones at the end. The compiler derives
// it from the array, so a new row needs no second edit, but a row must add exactly two texts
// before the empty pair. Take care with the commas: C++ joins neighbouring string literals, so a
// comma lost between "jpg" and "image/gif" would make one text of both, and each later type would
// move to an odd index. The cast to int lets the bounds check compare it with the signed index
// without a sign conversion.
constexpr int mimeTypeTableTexts = int(sizeof mimeTypeTable / sizeof mimeTypeTable[0]);

}  // namespace

// Never answers null, so the result can be compared or copied without a check. Index 0 gives
// "image/jpeg" and index 1 gives "jpg"; -1 and mimeTypeTableTexts both give the empty text. The
// range test comes first in the condition, so the array is not touched for a bad index. Since
// every index past the end also reads as empty, a walk must stop at the first empty type itself;
// no other signal tells it that the rows are over. The pointer refers to a string literal: it
// stays valid for the whole run and must not be freed.
const char* getMimeTypeTableEntry(int index)
{
    // Past either end reads as the terminating pair.
    return index >= 0 && index < mimeTypeTableTexts ? mimeTypeTable[index] : "";
}
