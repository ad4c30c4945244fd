#pragma once
#include <afxwin.h>

#include <functional>

// One font as the system enumerates it.
struct DovoEnumeratedFont {
  LOGFONT logFont{};
  CString script;
  // RASTER_FONTTYPE, DEVICE_FONTTYPE, TRUETYPE_FONTTYPE.
  DWORD type = 0;
  // The NEWTEXTMETRIC flags: NTM_PS_OPENTYPE, NTM_TT_OPENTYPE, NTM_TYPE1.
  DWORD metricFlags = 0;
  // Listed by the default printer rather than the screen.
  BOOL fromPrinter = FALSE;
};

// Where the font lists come from: the system's screen and default printer,
// or a fixed table in a test.
class DovoFontSource {
 public:
  using Visitor = std::function<void(const DovoEnumeratedFont&)>;

  virtual ~DovoFontSource() = default;
  // Every font of the character set, the screen's first, then the printer's.
  virtual void Enumerate(BYTE charSet, const Visitor& visit) = 0;
  // Vertical ("@") faces exist for double-byte scripts.
  virtual BOOL IsDoubleByteSystem() const = 0;
};

DovoFontSource& DovoGetFontSource();
// Sets the source (null for the system's) and returns the one it replaces.
DovoFontSource* DovoSetFontSource(DovoFontSource* source);
