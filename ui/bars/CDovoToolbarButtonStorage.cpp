/*
 * Writes buttons to archives and drag data, and reads them back as new objects. The list reader
 * goes through ReadStoredOrSkip and ReadStored to the button's own Serialize, while
 * CreateFromOleData reads a single button. Bad classes, counts or lengths throw archive
 * exceptions: the archive readers let them through to the caller, and CreateFromOleData turns them
 * into null. Image registrations made during a read stay held until the button passes
 * IsWithinStoredBounds.
 */
#include <afxole.h>

#include <memory>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/DovoButtonArchiveVersion.h"
#include "ui/bars/DovoHeldImageRegistrations.h"

namespace {

// Stored state and drag data come from outside the running program: what
// they may make of the memory they are read into is bounded.
constexpr DWORD_PTR kMaxStoredButtons = 1024;
constexpr int kMaxTextLength = 1024;
// A separator's width, -1 for the bar's own; the layout adds these up.
constexpr int kMaxSeparatorWidth = 32767;
constexpr UINT kArchiveBuffer = 4096;
constexpr UINT kDragDataGrowth = 4096;

// The classes a stored or dragged button may be made of.
const CRuntimeClass* const kStorableClasses[] = {
    RUNTIME_CLASS(CDovoToolbarButton),         RUNTIME_CLASS(CDovoToolbarMenuButton),
    RUNTIME_CLASS(CDovoToolbarComboBoxButton), RUNTIME_CLASS(CDovoHelpComboBoxButton),
    RUNTIME_CLASS(CDovoToolbarEditBoxButton),  RUNTIME_CLASS(CDovoDropDownToolbarButton),
    RUNTIME_CLASS(CDovoOutlookButton),
};

void ThrowBadData() { AfxThrowArchiveException(CArchiveException::badIndex); }

// A new button of a class read from an archive, refused unless storable.
std::unique_ptr<CDovoToolbarButton> CreateStorable(const CRuntimeClass* buttonClass) {
  // The class is checked before CreateObject, so no constructor of an unlisted class runs.
  if (!CDovoToolbarButton::IsStorableClass(buttonClass)) AfxThrowArchiveException(CArchiveException::badClass);
  std::unique_ptr<CObject> object(const_cast<CRuntimeClass*>(buttonClass)->CreateObject());
  if (dynamic_cast<CDovoToolbarButton*>(object.get()) == nullptr) {
    AfxThrowArchiveException(CArchiveException::badClass);
  }
  return std::unique_ptr<CDovoToolbarButton>(static_cast<CDovoToolbarButton*>(object.release()));
}

}  // namespace

void CDovoToolbarButton::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  // The stream does not mark whether the flag is present, so reading needs the same archive
  // version as writing.
  const BOOL hasVisibleFlag = DovoButtonArchiveHasFields(kDovoButtonVisibleFlagVersion);
  if (ar.IsStoring()) {
    // Only the index in use is stored; m_bUserButton tells the reader which of the two it was.
    ar << m_nID << m_nStyle << GetImage() << m_strText << m_bUserButton;
    ar << static_cast<DWORD>(m_dwdItemData) << m_bText << m_bImage;
    if (hasVisibleFlag) ar << m_bVisible;
    return;
  }
  int image = -1;
  DWORD itemData = 0;
  ar >> m_nID >> m_nStyle >> image;
  // For a separator the index is a width: -1 and 32767 pass, -2 and 32768 throw.
  if (IsSeparator() && (image < -1 || image > kMaxSeparatorWidth)) ThrowBadData();
  ar >> m_strText;
  if (m_strText.GetLength() > kMaxTextLength) ThrowBadData();
  ar >> m_bUserButton >> itemData >> m_bText >> m_bImage;
  m_dwdItemData = itemData;
  if (hasVisibleFlag) ar >> m_bVisible;
  // Comes last because SetImage uses the ID and the user flag and may overrule m_bImage and
  // m_bText, for instance when no image is found for a stored -1.
  SetImage(image);
}

BOOL CDovoToolbarButton::IsStorableClass(const CRuntimeClass* buttonClass) {
  for (const CRuntimeClass* storable : kStorableClasses) {
    // An exact match: a class derived from a listed one is refused.
    if (buttonClass == storable) return TRUE;
  }
  return FALSE;
}

CDovoToolbarButton* CDovoToolbarButton::ReadStored(CArchive& ar) {
  UINT schema = 0;
  DWORD objectTag = 0;
  CRuntimeClass* buttonClass = ar.ReadClass(RUNTIME_CLASS(CDovoToolbarButton), &schema, &objectTag);
  if (buttonClass == nullptr) {
    // ReadClass returns null both for a stored null pointer, with tag 0, and for a reference to an
    // earlier object.
    if (objectTag == 0) return nullptr;
    // Each button of a list is owned once; a second reference to one would
    // be deleted twice.
    ThrowBadData();
  }
  std::unique_ptr<CDovoToolbarButton> button = CreateStorable(buttonClass);
  // Takes the object's number in the archive, as ReadObject would; without it later class and
  // object references would point to the wrong entries.
  ar.MapObject(button.get());
  ar.SetObjectSchema(schema);
  button->Serialize(ar);
  return button.release();
}

// TRUE with a null button means one was read and dropped, so the caller can go on to the next;
// FALSE means a null was stored.
BOOL CDovoToolbarButton::ReadStoredOrSkip(CArchive& ar, std::unique_ptr<CDovoToolbarButton>& button) {
  DovoHeldImageRegistrations registrations;
  button.reset(ReadStored(ar));
  if (button == nullptr) return FALSE;
  if (button->IsWithinStoredBounds()) {
    registrations.Keep();
  } else {
    button.reset();
  }
  return TRUE;
}

BOOL CDovoToolbarButton::ReadStoredList(CArchive& ar, CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons) {
  const DWORD_PTR count = ar.ReadCount();
  if (count > kMaxStoredButtons) ThrowBadData();
  for (DWORD_PTR i = 0; i < count; ++i) {
    std::unique_ptr<CDovoToolbarButton> button;
    // Buttons added before a FALSE or an exception stay in the list, for the caller to free.
    if (!ReadStoredOrSkip(ar, button)) return FALSE;
    if (button != nullptr) buttons.AddTail(button.release());
  }
  return TRUE;
}

void CDovoToolbarButton::WriteStoredList(CArchive& ar, const CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons) {
  ar.WriteCount(static_cast<DWORD_PTR>(buttons.GetCount()));
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) ar.WriteObject(buttons.GetNext(position));
}

CLIPFORMAT CDovoToolbarButton::GetClipboardFormat() {
  // Registered once, on first use; a later change of m_strClipboardFormatName has no effect.
  static const CLIPFORMAT format = [] {
    CString name = m_strClipboardFormatName;
    if (name.IsEmpty()) {
      const auto instance = reinterpret_cast<UINT_PTR>(AfxGetInstanceHandle());
      name.Format(_T("DIDAzaraduButton%lx"), static_cast<unsigned long>(instance));
    }
    return static_cast<CLIPFORMAT>(::RegisterClipboardFormat(name));
  }();
  return format;
}

BOOL CDovoToolbarButton::PrepareDrag(COleDataSource& source) {
  // A button that cannot be stored still counts as success, but adds no data to the source.
  if (!CanBeStored()) return TRUE;
  try {
    CSharedFile file(GMEM_MOVEABLE, kDragDataGrowth);
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    // Class and contents are written separately, matching the ReadClass and Serialize calls in
    // CreateFromOleData.
    ar.WriteClass(GetRuntimeClass());
    Serialize(ar);
    // Flushes the archive's buffer into the file, so it has to precede Detach.
    ar.Close();
    HGLOBAL data = file.Detach();
    if (data == nullptr) return FALSE;
    // From here the data source owns the memory block.
    source.CacheGlobalData(GetClipboardFormat(), data);
  } catch (CException* error) {
    error->Delete();
    return FALSE;
  }
  return TRUE;
}

CDovoToolbarButton* CDovoToolbarButton::CreateFromOleData(COleDataObject* data) {
  if (data == nullptr) return nullptr;
  const std::unique_ptr<CFile> file(data->GetFileData(GetClipboardFormat()));
  if (file == nullptr) return nullptr;
  try {
    DovoHeldImageRegistrations registrations;
    CArchive ar(file.get(), CArchive::load, kArchiveBuffer);
    UINT schema = 0;
    DWORD objectTag = 0;
    const CRuntimeClass* buttonClass = ar.ReadClass(RUNTIME_CLASS(CDovoToolbarButton), &schema, &objectTag);
    if (buttonClass == nullptr) return nullptr;
    std::unique_ptr<CDovoToolbarButton> button = CreateStorable(buttonClass);
    ar.SetObjectSchema(schema);
    button->Serialize(ar);
    ar.Close();
    // Returning before Keep drops the held image registrations along with the button.
    if (!button->IsWithinStoredBounds()) return nullptr;
    registrations.Keep();
    return button.release();
  } catch (CException* error) {
    error->Delete();
    return nullptr;
  }
}
