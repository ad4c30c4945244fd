/*
 * Lists the fonts of a character set, the screen's and then the default printer's, and hands each
 * to a visitor. EnumerateDC passes the visitor through GDI to EnumerateOne, which runs it before
 * the enumeration returns. Callers reach the source through one global pointer that
 * DovoSetFontSource can swap.
 */
#include "ui/pickers/DovoFontSource.h"

#include <winspool.h>

namespace {

struct EnumerationContext {
  const DovoFontSource::Visitor* visit;
  BOOL fromPrinter;
};

int CALLBACK EnumerateOne(const LOGFONT* logFont, const TEXTMETRIC* metric, DWORD type, LPARAM lParam) {
  const auto& context = *reinterpret_cast<const EnumerationContext*>(lParam);
  DovoEnumeratedFont font;
  font.logFont = *logFont;
  font.script = reinterpret_cast<const ENUMLOGFONTEX*>(logFont)->elfScript;
  font.type = type;
  if ((type & TRUETYPE_FONTTYPE) != 0 || (type & DEVICE_FONTTYPE) == 0) {
    font.metricFlags = reinterpret_cast<const NEWTEXTMETRICEX*>(metric)->ntmTm.ntmFlags;
  }
  font.fromPrinter = context.fromPrinter;
  (*context.visit)(font);
  return 1;
}

void EnumerateDC(HDC dc, BYTE charSet, const DovoFontSource::Visitor& visit, BOOL fromPrinter) {
  // Zeroed, so the empty face name asks for every face of the character set.
  LOGFONT wanted{};
  wanted.lfCharSet = charSet;
  EnumerationContext context{&visit, fromPrinter};
  ::EnumFontFamiliesEx(dc, &wanted, &EnumerateOne, reinterpret_cast<LPARAM>(&context), 0);
}

// The screen, and the default printer when there is one.
class SystemFontSource : public DovoFontSource {
 public:
  void Enumerate(BYTE charSet, const Visitor& visit) override {
    if (HDC screen = ::GetDC(nullptr)) {
      EnumerateDC(screen, charSet, visit, FALSE);
      ::ReleaseDC(nullptr, screen);
    }
    // The first call, without a buffer, only asks for the length, terminator included; it stays 0
    // when there is no default printer.
    DWORD length = 0;
    ::GetDefaultPrinter(nullptr, &length);
    if (length == 0) return;
    CString printer;
    const BOOL found = ::GetDefaultPrinter(printer.GetBuffer(static_cast<int>(length)), &length);
    printer.ReleaseBuffer();
    if (!found) return;
    if (HDC printerDC = ::CreateDC(nullptr, printer, nullptr, nullptr)) {
      EnumerateDC(printerDC, charSet, visit, TRUE);
      ::DeleteDC(printerDC);
    }
  }
  BOOL IsDoubleByteSystem() const override { return ::GetSystemMetrics(SM_DBCSENABLED) != 0; }
};

SystemFontSource s_system;
DovoFontSource* s_source = &s_system;

}  // namespace

DovoFontSource& DovoGetFontSource() { return *s_source; }

// Takes no ownership: the new source must live until it is replaced. Passing the returned pointer
// back restores the old source, and s_source is never null.
DovoFontSource* DovoSetFontSource(DovoFontSource* source) {
  DovoFontSource* old = s_source;
  s_source = source != nullptr ? source : &s_system;
  return old;
}
