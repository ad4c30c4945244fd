/*
 * Translates between charset names, as found in message headers, and numeric code pages. Each
 * direction has its own table: many aliases lead to one code page, while a code page leads to at
 * most one preferred name. A name is first brought to the tables' spelling, then found by binary
 * search; a code page is found by a plain scan. Failure is reported as 0 for a code page and as
 * false for a name. The tables are constant and the functions keep no state between calls.
 */
#include "mail/charset/CharsetNames.h"

#include "mail/core/OsServices.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Sorted by name for the binary search below.
const CharsetNameEntry charsetNameTable[] = {
    {"ansi-x3.4-1968", 20127}, {"ansi-x3.4-1986", 20127}, {"arabic", 28596}, {"ascii", 20127},
    {"asmo-449", 709}, {"asmo-449+", 709}, {"asmo-708", 708}, {"big5", 950}, {"big5-hkscs", 950},
    {"ccsid00858", 858}, {"ccsid00924", 20924}, {"ccsid01140", 1140}, {"ccsid01141", 1141},
    {"ccsid01142", 1142}, {"ccsid01143", 1143}, {"ccsid01144", 1144}, {"ccsid01145", 1145},
    {"ccsid01146", 1146}, {"ccsid01147", 1147}, {"ccsid01148", 1148}, {"ccsid01149", 1149}, {"chinese", 936},
    {"cn-big5", 950}, {"cn-gb", 936}, {"cp00858", 858}, {"cp00924", 20924}, {"cp01140", 1140},
    {"cp01141", 1141}, {"cp01142", 1142}, {"cp01143", 1143}, {"cp01144", 1144}, {"cp01145", 1145},
    {"cp01146", 1146}, {"cp01147", 1147}, {"cp01148", 1148}, {"cp01149", 1149}, {"cp037", 37},
    {"cp1025", 21025}, {"cp1026", 1026}, {"cp1256", 1256}, {"cp273", 20273}, {"cp278", 20278},
    {"cp280", 20280}, {"cp284", 20284}, {"cp285", 20285}, {"cp290", 20290}, {"cp297", 20297},
    {"cp367", 20127}, {"cp420", 20420}, {"cp423", 20423}, {"cp424", 20424}, {"cp437", 437}, {"cp500", 500},
    {"cp50227", 50227}, {"cp819", 28591}, {"cp850", 850}, {"cp852", 852}, {"cp855", 855}, {"cp857", 857},
    {"cp858", 858}, {"cp860", 860}, {"cp861", 861}, {"cp862", 862}, {"cp863", 863}, {"cp864", 864},
    {"cp865", 865}, {"cp866", 866}, {"cp869", 869}, {"cp870", 870}, {"cp871", 20871}, {"cp875", 875},
    {"cp880", 20880}, {"cp905", 20905}, {"cp930", 50930}, {"cp933", 50933}, {"cp935", 50935},
    {"cp937", 50937}, {"cp939", 50939}, {"csascii", 20127}, {"csbig5", 950}, {"cseuckr", 51949},
    {"cseucpkdfmtjapanese", 51932}, {"csgb2312", 936}, {"csgb231280", 936}, {"csibm037", 37},
    {"csibm1026", 1026}, {"csibm273", 20273}, {"csibm277", 20277}, {"csibm278", 20278}, {"csibm280", 20280},
    {"csibm284", 20284}, {"csibm285", 20285}, {"csibm290", 20290}, {"csibm297", 20297}, {"csibm420", 20420},
    {"csibm423", 20423}, {"csibm424", 20424}, {"csibm500", 500}, {"csibm870", 870}, {"csibm871", 20871},
    {"csibm880", 20880}, {"csibm905", 20905}, {"csibmthai", 20838}, {"csiso2022jp", 50220},
    {"csiso2022kr", 50225}, {"csiso58gb231280", 936}, {"csisolatin1", 28591}, {"csisolatin2", 28592},
    {"csisolatin3", 28593}, {"csisolatin4", 28594}, {"csisolatin5", 28599}, {"csisolatin9", 28605},
    {"csisolatinarabic", 28596}, {"csisolatincyrillic", 28595}, {"csisolatingreek", 28597},
    {"csisolatinhebrew", 28598}, {"cskoi8r", 20866}, {"csksc56011987", 949}, {"cspc8codepage437", 437},
    {"csshiftjis", 932}, {"csunicode11utf7", 65000}, {"cswindows31j", 932}, {"cyrillic", 28595},
    {"din-66003", 20106}, {"dos-720", 720}, {"dos-862", 862}, {"dos-874", 874}, {"ebcdic", 37},
    {"ebcdic-cp-ar1", 20420}, {"ebcdic-cp-be", 500}, {"ebcdic-cp-ca", 37}, {"ebcdic-cp-ch", 500},
    {"ebcdic-cp-dk", 20277}, {"ebcdic-cp-es", 20284}, {"ebcdic-cp-fi", 20278}, {"ebcdic-cp-fr", 20297},
    {"ebcdic-cp-gb", 20285}, {"ebcdic-cp-gr", 20423}, {"ebcdic-cp-he", 20424}, {"ebcdic-cp-is", 20871},
    {"ebcdic-cp-it", 20280}, {"ebcdic-cp-nl", 37}, {"ebcdic-cp-no", 20277}, {"ebcdic-cp-roece", 870},
    {"ebcdic-cp-se", 20278}, {"ebcdic-cp-tr", 20905}, {"ebcdic-cp-us", 37}, {"ebcdic-cp-wt", 37},
    {"ebcdic-cp-yu", 870}, {"ebcdic-cyrillic", 20880}, {"ebcdic-de-273+euro", 1141},
    {"ebcdic-dk-277+euro", 1142}, {"ebcdic-es-284+euro", 1145}, {"ebcdic-fi-278+euro", 1143},
    {"ebcdic-fr-297+euro", 1147}, {"ebcdic-gb-285+euro", 1146}, {"ebcdic-is-871+euro", 1149},
    {"ebcdic-it-280+euro", 1144}, {"ebcdic-jp-kana", 20290}, {"ebcdic-latin9--euro", 20924},
    {"ebcdic-no-277+euro", 1142}, {"ebcdic-se-278+euro", 1143}, {"ebcdic-us-37+euro", 1140},
    {"ecma-114", 28596}, {"ecma-118", 28597}, {"elot-928", 28597}, {"euc-cn", 51936}, {"euc-jp", 51932},
    {"euc-kr", 51949}, {"euc-tw", 51950}, {"gb-2312-80", 936}, {"gb18030", 936}, {"gb18030-2000", 936},
    {"gb2312", 936}, {"gb2312-80", 936}, {"gbk", 936}, {"german", 20106}, {"greek", 28597}, {"greek8", 28597},
    {"hebrew", 28598}, {"hz-gb-2312", 52936}, {"ibm-thai", 20838}, {"ibm00858", 858}, {"ibm00924", 20924},
    {"ibm01047", 1047}, {"ibm01140", 1140}, {"ibm01141", 1141}, {"ibm01142", 1142}, {"ibm01143", 1143},
    {"ibm01144", 1144}, {"ibm01145", 1145}, {"ibm01146", 1146}, {"ibm01147", 1147}, {"ibm01148", 1148},
    {"ibm01149", 1149}, {"ibm037", 37}, {"ibm1026", 1026}, {"ibm273", 20273}, {"ibm277", 20277},
    {"ibm278", 20278}, {"ibm280", 20280}, {"ibm284", 20284}, {"ibm285", 20285}, {"ibm290", 20290},
    {"ibm297", 20297}, {"ibm367", 20127}, {"ibm420", 20420}, {"ibm423", 20423}, {"ibm424", 20424},
    {"ibm437", 437}, {"ibm500", 500}, {"ibm737", 737}, {"ibm775", 775}, {"ibm819", 28591}, {"ibm850", 850},
    {"ibm852", 852}, {"ibm855", 855}, {"ibm857", 857}, {"ibm860", 860}, {"ibm861", 861}, {"ibm862", 862},
    {"ibm863", 863}, {"ibm864", 864}, {"ibm865", 865}, {"ibm866", 866}, {"ibm869", 869}, {"ibm870", 870},
    {"ibm871", 20871}, {"ibm880", 20880}, {"ibm905", 20905}, {"irv", 20105}, {"iso-10646-ucs-2", 1200},
    {"iso-2022-jp", 50220}, {"iso-2022-jp-1", 50221}, {"iso-2022-jp-2", 50222}, {"iso-2022-jpeuc", 51932},
    {"iso-2022-kr", 50225}, {"iso-2022-kr-7", 50225}, {"iso-2022-kr-7bit", 50225}, {"iso-2022-kr-8", 51949},
    {"iso-2022-kr-8bit", 51949}, {"iso-646.irv:1991", 20127}, {"iso-8859-1", 28591}, {"iso-8859-11", 874},
    {"iso-8859-13", 28603}, {"iso-8859-15", 28605}, {"iso-8859-1:1987", 28591}, {"iso-8859-2", 28592},
    {"iso-8859-2:1987", 28592}, {"iso-8859-3", 28593}, {"iso-8859-3:1988", 28593}, {"iso-8859-4", 28594},
    {"iso-8859-4:1988", 28594}, {"iso-8859-5", 28595}, {"iso-8859-5:1988", 28595}, {"iso-8859-6", 28596},
    {"iso-8859-6:1987", 28596}, {"iso-8859-7", 28597}, {"iso-8859-7:1987", 28597}, {"iso-8859-8", 28598},
    {"iso-8859-8 visual", 28598}, {"iso-8859-8-i", 38598}, {"iso-8859-8:1988", 28598}, {"iso-8859-9", 28599},
    {"iso-8859-9:1989", 28599}, {"iso-ir-100", 28591}, {"iso-ir-101", 28592}, {"iso-ir-109", 28593},
    {"iso-ir-110", 28594}, {"iso-ir-126", 28597}, {"iso-ir-127", 28596}, {"iso-ir-138", 28598},
    {"iso-ir-144", 28595}, {"iso-ir-148", 28599}, {"iso-ir-149", 949}, {"iso-ir-58", 936},
    {"iso-ir-6", 20127}, {"iso646-us", 20127}, {"johab", 1361}, {"koi", 20866}, {"koi8", 20866},
    {"koi8-r", 20866}, {"koi8-ru", 21866}, {"koi8-u", 21866}, {"koi8r", 20866}, {"korean", 949},
    {"ks-c-5601", 949}, {"ks-c-5601-1987", 949}, {"ks-c-5601-1989", 949}, {"ks-c5601", 949},
    {"ksc-5601", 949}, {"ksc5601", 949}, {"latin-1", 28591}, {"latin-2", 28592}, {"latin-3", 28593},
    {"latin-4", 28594}, {"latin-5", 28599}, {"latin-9", 28605}, {"latin1", 28591}, {"latin2", 28592},
    {"latin3", 28593}, {"latin4", 28594}, {"latin5", 28599}, {"latin9", 28605}, {"logical", 28598},
    {"macarabic", 10004}, {"maccentraleurope", 10029}, {"macchinesesimp", 10008}, {"macchinesetrad", 10002},
    {"maccyrillic", 10007}, {"macgreek", 10006}, {"machebrew", 10005}, {"macicelandic", 10079},
    {"macintosh", 10000}, {"macjapanese", 10001}, {"mackorean", 10003}, {"macroman", 10000},
    {"macturkish", 10081}, {"ms-kanji", 932}, {"norwegian", 20108}, {"ns-4551-1", 20108},
    {"sen-850200-b", 20107}, {"shift-jis", 932}, {"sjis", 932}, {"swedish", 20107}, {"tis-620", 874},
    {"ucs-2", 1200}, {"ucs2", 1200}, {"unicode", 1200}, {"unicode-1-1-utf-7", 65000},
    {"unicode-1-1-utf-8", 65001}, {"unicode-2-0-utf-7", 65000}, {"unicode-2-0-utf-8", 65001},
    {"unicodefffe", 1201}, {"us-ascii", 20127}, {"utf-16", 1200}, {"utf-16be", 1201}, {"utf-16le", 1200},
    {"utf-32", 65005}, {"utf-32be", 65006}, {"utf-7", 65000}, {"utf-8", 65001}, {"utf16", 1200},
    {"utf8", 65001}, {"visual", 28598}, {"windows-1250", 1250}, {"windows-1251", 1251},
    {"windows-1252", 1252}, {"windows-1253", 1253}, {"windows-1254", 1254}, {"windows-1255", 1255},
    {"windows-1256", 1256}, {"windows-1257", 1257}, {"windows-1258", 1258}, {"windows-874", 874},
    {"x-ansi", 1252}, {"x-chinese-cns", 20000}, {"x-chinese-eten", 20002}, {"x-cp1250", 1250},
    {"x-cp1251", 1251}, {"x-cp20001", 20001}, {"x-cp20003", 20003}, {"x-cp20004", 20004},
    {"x-cp20005", 20005}, {"x-cp20261", 20261}, {"x-cp20269", 20269}, {"x-cp20936", 20936},
    {"x-cp20949", 20949}, {"x-cp21027", 21027}, {"x-cp50227", 50227}, {"x-ebcdic-japaneseanduscanada", 50931},
    {"x-ebcdic-koreanextended", 20833}, {"x-euc", 51932}, {"x-euc-cn", 51936}, {"x-euc-jp", 51932},
    {"x-europa", 29001}, {"x-ia5", 20105}, {"x-ia5-german", 20106}, {"x-ia5-norwegian", 20108},
    {"x-ia5-swedish", 20107}, {"x-iscii-as", 57006}, {"x-iscii-be", 57003}, {"x-iscii-de", 57002},
    {"x-iscii-gu", 57010}, {"x-iscii-ka", 57008}, {"x-iscii-ma", 57009}, {"x-iscii-or", 57007},
    {"x-iscii-pa", 57011}, {"x-iscii-ta", 57004}, {"x-iscii-te", 57005}, {"x-mac-arabic", 10004},
    {"x-mac-ce", 10029}, {"x-mac-chinesesimp", 10008}, {"x-mac-chinesetrad", 10002},
    {"x-mac-croatian", 10082}, {"x-mac-cyrillic", 10007}, {"x-mac-greek", 10006}, {"x-mac-hebrew", 10005},
    {"x-mac-icelandic", 10079}, {"x-mac-japanese", 10001}, {"x-mac-korean", 10003}, {"x-mac-romanian", 10010},
    {"x-mac-thai", 10021}, {"x-mac-turkish", 10081}, {"x-mac-ukrainian", 10017}, {"x-ms-cp932", 932},
    {"x-sjis", 932}, {"x-unicode-1-1-utf-7", 65000}, {"x-unicode-1-1-utf-8", 65001},
    {"x-unicode-2-0-utf-7", 65000}, {"x-unicode-2-0-utf-8", 65001}, {"x-user-defined", 50000},
    {"x-x-big5", 950},
};

// One row per code page, with the name to write for it. A null name marks a page that is listed
// but has no name to give, such as 709, which "asmo-449" still leads to in the other table. The
// two tables are not inverses: 50220 and 50222 both give "iso-2022-jp", which reads back as 50220,
// and 20932 gives "euc-jp", which reads back as 51932. Names here may hold underscores, as
// "shift_jis" does, because they are output and are not searched. The rows ascend by number, but
// the lookup does not depend on it.
const CodePageNameEntry codePageNameTable[] = {
    {37, "ibm037"}, {437, "ibm437"}, {500, "ibm500"}, {708, "asmo-708"}, {709, nullptr}, {720, "dos-720"},
    {737, "ibm737"}, {775, "ibm775"}, {850, "ibm850"}, {852, "ibm852"}, {855, "ibm855"}, {857, "ibm857"},
    {858, "ibm00858"}, {860, "ibm860"}, {861, "ibm861"}, {862, "dos-862"}, {863, "ibm863"}, {864, "ibm864"},
    {865, "ibm865"}, {866, "cp866"}, {869, "ibm869"}, {870, "ibm870"}, {874, "windows-874"}, {875, "cp875"},
    {932, "shift_jis"}, {936, "gb2312"}, {949, "ks_c_5601-1987"}, {950, "big5"}, {1026, "ibm1026"},
    {1047, "ibm01047"}, {1140, "ibm01140"}, {1141, "ibm01141"}, {1142, "ibm01142"}, {1143, "ibm01143"},
    {1144, "ibm01144"}, {1145, "ibm01145"}, {1146, "ibm01146"}, {1147, "ibm01147"}, {1148, "ibm01148"},
    {1149, "ibm01149"}, {1200, "unicode"}, {1201, "unicodefffe"}, {1250, "windows-1250"},
    {1251, "windows-1251"}, {1252, "windows-1252"}, {1253, "windows-1253"}, {1254, "windows-1254"},
    {1255, "windows-1255"}, {1256, "windows-1256"}, {1257, "windows-1257"}, {1258, "windows-1258"},
    {1361, "johab"}, {10000, "macintosh"}, {10001, "x-mac-japanese"}, {10002, "x-mac-chinesetrad"},
    {10003, "x-mac-korean"}, {10004, "x-mac-arabic"}, {10005, "x-mac-hebrew"}, {10006, "x-mac-greek"},
    {10007, "x-mac-cyrillic"}, {10008, "x-mac-chinesesimp"}, {10010, "x-mac-romanian"},
    {10017, "x-mac-ukrainian"}, {10021, "x-mac-thai"}, {10029, "x-mac-ce"}, {10079, "x-mac-icelandic"},
    {10081, "x-mac-turkish"}, {10082, "x-mac-croatian"}, {20000, "x-chinese-cns"}, {20001, "x-cp20001"},
    {20002, "x-chinese-eten"}, {20003, "x-cp20003"}, {20004, "x-cp20004"}, {20005, "x-cp20005"},
    {20105, "x-ia5"}, {20106, "x-ia5-german"}, {20107, "x-ia5-swedish"}, {20108, "x-ia5-norwegian"},
    {20127, "us-ascii"}, {20261, "x-cp20261"}, {20269, "x-cp20269"}, {20273, "ibm273"}, {20277, "ibm277"},
    {20278, "ibm278"}, {20280, "ibm280"}, {20284, "ibm284"}, {20285, "ibm285"}, {20290, "ibm290"},
    {20297, "ibm297"}, {20420, "ibm420"}, {20423, "ibm423"}, {20424, "ibm424"},
    {20833, "x-ebcdic-koreanextended"}, {20838, "ibm-thai"}, {20866, "koi8-r"}, {20871, "ibm871"},
    {20880, "ibm880"}, {20905, "ibm905"}, {20924, "ibm00924"}, {20932, "euc-jp"}, {20936, "x-cp20936"},
    {20949, "x-cp20949"}, {21025, "cp1025"}, {21027, nullptr}, {21866, "koi8-u"}, {28591, "iso-8859-1"},
    {28592, "iso-8859-2"}, {28593, "iso-8859-3"}, {28594, "iso-8859-4"}, {28595, "iso-8859-5"},
    {28596, "iso-8859-6"}, {28597, "iso-8859-7"}, {28598, "iso-8859-8"}, {28599, "iso-8859-9"},
    {28603, "iso-8859-13"}, {28605, "iso-8859-15"}, {29001, "x-europa"}, {38598, "iso-8859-8-i"},
    {50000, nullptr}, {50220, "iso-2022-jp"}, {50221, "csiso2022jp"}, {50222, "iso-2022-jp"},
    {50225, "iso-2022-kr"}, {50227, "x-cp50227"}, {50930, nullptr}, {50931, nullptr}, {50933, nullptr},
    {50935, nullptr}, {50937, nullptr}, {50939, nullptr}, {51932, "euc-jp"}, {51936, "euc-cn"},
    {51949, "euc-kr"}, {51950, nullptr}, {52936, "hz-gb-2312"}, {54936, "gb18030"}, {57002, "x-iscii-de"},
    {57003, "x-iscii-be"}, {57004, "x-iscii-ta"}, {57005, "x-iscii-te"}, {57006, "x-iscii-as"},
    {57007, "x-iscii-or"}, {57008, "x-iscii-ka"}, {57009, "x-iscii-ma"}, {57010, "x-iscii-gu"},
    {57011, "x-iscii-pa"}, {65000, "utf-7"}, {65001, "utf-8"}, {65005, "utf-32"}, {65006, "utf-32be"},
};

// Both counts are taken from the arrays themselves, so adding or removing a row needs no other
// change. The binary search uses the first one to find the table's end.
const size_t charsetNameTableSize = std::size(charsetNameTable);
const size_t codePageNameTableSize = std::size(codePageNameTable);

namespace {

// Two-letter aliases such as "l1" are refused with every other short name:
// they collide too easily with junk in header parameters.
constexpr int shortestName = 3;

// Returns a pointer into the constant table, which the caller must not free, or null when the page
// has no row. A row whose name is null is still returned, so callers have to test the name as
// well.
const CodePageNameEntry *findCodePage(int codePage)
{
    // Scans from the top and stops at the first match. If a page were listed twice, the later row
    // would never be reached.
    for (const CodePageNameEntry &entry : codePageNameTable) {
        if (entry.codePage == codePage)
            return &entry;
    }
    return nullptr;
}

// Expects a name already in the table's spelling: lower case, with hyphens in place of
// underscores. The comparison is byte by byte, so "UTF-8" or "shift_jis" passed in directly would
// not be found. No row holds code page 0, which leaves 0 free to mean "not found".
int lookUpNormalisedName(const char *name)
{
    const CharsetNameEntry *end = charsetNameTable + charsetNameTableSize;
    // The search is only right while the rows stand in strcmp order, which is not always the order
    // a reader expects. A digit sorts before a colon, so "iso-8859-15" comes before
    // "iso-8859-1:1987", and a hyphen sorts before a digit, so "latin-9" comes before "latin1". A
    // row put in the wrong place can make itself or other rows impossible to find.
    const CharsetNameEntry *found = std::lower_bound(
        charsetNameTable, end, name,
        [](const CharsetNameEntry &entry, const char *key) { return std::strcmp(entry.name, key) < 0; });
    // The search gives the first row not below the name, which need not be equal to it.
    // "iso-8859-10" lands on "iso-8859-11", and without the comparison would return 874. The end
    // test must come first, because a name sorting after "x-x-big5", the last row, yields the end
    // pointer, which must not be read.
    if (found == end || std::strcmp(found->name, name) != 0)
        return 0;
    return found->codePage;
}

} // namespace

// Writes the preferred name of a code page to the buffer, replacing what it held: 932 gives
// "shift_jis". An unlisted page and a listed page without a name both return false, and the caller
// cannot tell them apart.
bool codePageToCharsetName(int codePage, StringBuffer &out)
{
    // Cleared before the lookup, so a failed call does not leave an earlier name behind.
    out.clear();
    const CodePageNameEntry *entry = findCodePage(codePage);
    // The row must be tested before its name is read, since an unlisted page gives no row at all.
    if (entry == nullptr || entry->canonicalName == nullptr)
        return false;
    // The result of the append is passed on, so true also depends on the name having been stored.
    return out.append(entry->canonicalName);
}

// Gives the code page for a charset name in any letter case, with underscores or hyphens, or 0 if
// the name is null, too short or unknown. "KS_C_5601-1987" becomes "ks-c-5601-1987" and gives 949;
// "Shift_JIS" becomes "shift-jis" and gives 932.
int charsetNameToCodePage(const char *name)
{
    if (name == nullptr)
        return 0;
    // The changes below are made in a local buffer, so the caller's string stays as it was.
    StringBuffer normalised(name);
    normalised.trim2();
    normalised.toLowerCase();
    // The alias table spells its names with hyphens only, so one row serves both spellings. An
    // alias added there with an underscore could never match.
    normalised.replaceCharSimple('_', '-');
    // "ansi" has no row in the table; its number comes from mkGetACP() at each call. Without this
    // branch the name would fall through to the lookup and give 0.
    if (normalised.equalsIgnoreCase("ansi"))
        return static_cast<int>(mkGetACP());
    // The length is measured after trimming, so blanks around a short name do not get it past the
    // limit. Three characters are enough, which "gbk", "irv" and "koi" need.
    if (normalised.getSize() < shortestName)
        return 0;
    return lookUpNormalisedName(normalised.getString());
}

// Follows the same rules as the lookup, so null and names below the minimum length are unknown. A
// known name does not promise a name for the way back: "euc-tw" is known as 51950, yet
// codePageToCharsetName returns false for that page.
bool isKnownCharsetName(const char *name)
{
    return charsetNameToCodePage(name) != 0;
}
