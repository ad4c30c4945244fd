/*
 * Writes the fields of a header as text, one after another in list order, each encoded by the
 * field itself and ended with CR LF. The output charset is settled once before the loop, and text
 * already in the output buffer is kept.
 */
#include "mail/mime/MimeHeader.h"

#include "mail/charset/_mkCharset.h"
#include "mail/core/AsciiCase.h"
#include "mail/core/LogContextScope.h"

#include <cstring>

namespace {

bool isContentField(const MimeField& field) {
  return field.nameEquals("Content-Type") || field.nameEquals("Content-Transfer-Encoding") ||
         field.nameEquals("Content-Disposition");
}

}  // namespace

void MimeHeader::AssembleMimeHeader(StringBuffer& out, const char* skipPrefix, const _mkCharset& charset,
                                    bool contentFieldsOnly, LogBase& log, bool verbose) const {
  LogContextScope context(log, "AssembleMimeHeader", verbose);
  _mkCharset outputCharset;
  // The caller's charset wins; the page found by parsing serves only when the caller names none.
  if (charset.getCodePage() != 0 || m_codePage == 0)
    outputCharset.copyFrom(charset);
  else
    outputCharset.setByCodePage(m_codePage);
  if (outputCharset.getCodePage() == 65000) outputCharset.setByCodePage(65001);
  // An empty prefix would compare equal to every name over zero characters and drop all fields.
  if (skipPrefix != nullptr && skipPrefix[0] == '\0') skipPrefix = nullptr;

  // Marks where this block begins, so that when no field is written the trimming below removes
  // nothing.
  const int start = out.getSize();
  const size_t skipLength = skipPrefix != nullptr ? std::strlen(skipPrefix) : 0;
  StringBuffer scratch;
  for (int i = 0; i < m_fields.getSize(); ++i) {
    MimeField* field = fieldAt(i);
    if (field == nullptr) continue;
    if (skipPrefix != nullptr && compareIgnoreCaseAsciiN(field->getName(), skipPrefix, skipLength) == 0) continue;
    if (contentFieldsOnly && !isContentField(*field)) continue;
    scratch.clear();
    field->assemble(scratch, outputCharset, log, verbose);
    out.appendSb2(scratch);
    out.append("\r\n");
  }
  // The block ends without a line break; the caller writes the blank line. Only this block's own
  // line breaks go: what the caller wrote before it stays.
  while (out.getSize() > start && out.lastChar() == '\n')
    out.shorten(out.endsWith("\r\n") && out.getSize() - 2 >= start ? 2 : 1);
}
