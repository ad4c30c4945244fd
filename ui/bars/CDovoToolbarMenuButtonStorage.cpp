#include <memory>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/DovoButtonArchiveVersion.h"

IMPLEMENT_SERIAL(CDovoToolbarMenuButton, CDovoToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

// Stored menus come from outside the running program: their nesting, which
// the reading recurses through, is bounded (their size is by their bytes).
constexpr int kMaxMenuDepth = 32;
// A palette's columns hold its items, of which a stored list has no more.
constexpr int kMaxPaletteColumns = 1024;

void ThrowBadData() { AfxThrowArchiveException(CArchiveException::badIndex); }

// Counts the sub-menus being read into one another.
class MenuDepth {
 public:
  MenuDepth() {
    if (++s_depth > kMaxMenuDepth) {
      --s_depth;
      ThrowBadData();
    }
  }
  ~MenuDepth() { --s_depth; }
  MenuDepth(const MenuDepth&) = delete;
  MenuDepth& operator=(const MenuDepth&) = delete;

 private:
  static inline int s_depth = 0;
};

void ReadSubButtons(CArchive& ar, CObList& buttons) {
  const MenuDepth depth;
  const DWORD_PTR count = ar.ReadCount();
  for (DWORD_PTR i = 0; i < count; ++i) {
    std::unique_ptr<CDovoToolbarButton> button;
    if (!CDovoToolbarButton::ReadStoredOrSkip(ar, button)) ThrowBadData();
    if (button != nullptr) buttons.AddTail(button.release());
  }
}

}  // namespace

void CDovoToolbarMenuButton::Serialize(CArchive& ar) {
  CDovoToolbarButton::Serialize(ar);
  // Writer and reader skip the palette fields alike, so that every data
  // version reads back what it wrote.
  const BOOL hasPalette = DovoButtonArchiveHasPalette();
  if (ar.IsStoring()) {
    ar << m_nTearOffId;
    if (hasPalette) ar << m_bPaletteMode << m_nPaletteColumns;
    ar.WriteCount(static_cast<DWORD_PTR>(m_subButtons.GetCount()));
    for (POSITION position = m_subButtons.GetHeadPosition(); position != nullptr;) {
      ar.WriteObject(m_subButtons.GetNext(position));
    }
    return;
  }
  while (!m_subButtons.IsEmpty()) delete m_subButtons.RemoveHead();
  UINT tearOffId = 0;
  ar >> tearOffId;
  SetTearOffId(tearOffId);
  if (hasPalette) {
    ar >> m_bPaletteMode >> m_nPaletteColumns;
    if (m_nPaletteColumns < 1 || m_nPaletteColumns > kMaxPaletteColumns) ThrowBadData();
  }
  ReadSubButtons(ar, m_subButtons);
}
