#include <afxole.h>

#include <memory>

#include "ui/bars/CDovoToolbarButton.h"

namespace {

// Stored state and drag data come from outside the running program: what
// they may make of the memory they are read into is bounded.
constexpr DWORD_PTR kMaxStoredButtons = 1024;
constexpr int kMaxTextLength = 1024;

// The classes a stored or dragged button may be made of.
const CRuntimeClass* const kStorableClasses[] = {
    RUNTIME_CLASS(CDovoToolbarButton),
};

void ThrowBadData() { AfxThrowArchiveException(CArchiveException::badIndex); }

}  // namespace

void CDovoToolbarButton::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nID << m_nStyle << m_iImage << m_iUserImage << m_bUserButton << m_bText << m_bImage << m_bVisible;
    ar << m_strText;
    return;
  }
  ar >> m_nID >> m_nStyle >> m_iImage >> m_iUserImage >> m_bUserButton >> m_bText >> m_bImage >> m_bVisible;
  ar >> m_strText;
  if (m_strText.GetLength() > kMaxTextLength) ThrowBadData();
}

BOOL CDovoToolbarButton::IsStorableClass(const CRuntimeClass* buttonClass) {
  for (const CRuntimeClass* storable : kStorableClasses) {
    if (buttonClass == storable) return TRUE;
  }
  return FALSE;
}

CDovoToolbarButton* CDovoToolbarButton::ReadStored(CArchive& ar) {
  UINT schema = 0;
  DWORD objectTag = 0;
  CRuntimeClass* buttonClass = ar.ReadClass(RUNTIME_CLASS(CDovoToolbarButton), &schema, &objectTag);
  if (buttonClass == nullptr) {
    if (objectTag == 0) return nullptr;
    // Each button of a list is owned once; a second reference to one would
    // be deleted twice.
    ThrowBadData();
  }
  if (!IsStorableClass(buttonClass)) AfxThrowArchiveException(CArchiveException::badClass);
  std::unique_ptr<CObject> object(buttonClass->CreateObject());
  auto* button = dynamic_cast<CDovoToolbarButton*>(object.get());
  if (button == nullptr) AfxThrowArchiveException(CArchiveException::badClass);
  ar.MapObject(button);
  ar.SetObjectSchema(schema);
  button->Serialize(ar);
  object.release();
  return button;
}

BOOL CDovoToolbarButton::ReadStoredList(CArchive& ar, CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons) {
  const DWORD_PTR count = ar.ReadCount();
  if (count > kMaxStoredButtons) ThrowBadData();
  for (DWORD_PTR i = 0; i < count; ++i) {
    CDovoToolbarButton* button = ReadStored(ar);
    if (button == nullptr) return FALSE;
    buttons.AddTail(button);
  }
  return TRUE;
}

void CDovoToolbarButton::WriteStoredList(CArchive& ar, const CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons) {
  ar.WriteCount(static_cast<DWORD_PTR>(buttons.GetCount()));
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) ar.WriteObject(buttons.GetNext(position));
}

BOOL CDovoToolbarButton::PrepareDrag(COleDataSource& source) {
  try {
    CSharedFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(this);
    ar.Close();
    HGLOBAL data = file.Detach();
    if (data == nullptr) return FALSE;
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
    CArchive ar(file.get(), CArchive::load);
    std::unique_ptr<CDovoToolbarButton> button(ReadStored(ar));
    ar.Close();
    return button.release();
  } catch (CException* error) {
    error->Delete();
    return nullptr;
  }
}
