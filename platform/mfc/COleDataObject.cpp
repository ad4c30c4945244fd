/*
 * Reads the formats an IDataObject offers and turns memory or stream media into memory blocks or
 * files for the caller. Attach or AttachClipboard comes first; while m_lpDataObject is null,
 * queries and readers return FALSE or null. GetFileData builds on GetGlobalData, which asks the
 * data object and copies what it may not keep. BeginEnumFormats must run before GetNextFormat; the
 * two share m_lpEnumerator, which Detach drops along with the object.
 */
#include "platform/mfc/COleDataObject.h"

#include <cstring>

#include "platform/mfc/CSharedFile.h"

namespace {

// A caller's own FORMATETC wins outright: cfFormat and tymed are then ignored, so the caller's
// tymed decides which media may come back.
FORMATETC MakeFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc, DWORD tymed) {
  if (lpFormatEtc != nullptr) return *lpFormatEtc;
  return FORMATETC{cfFormat, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// The stream's whole content in a new global memory block.
HGLOBAL CopyStream(IStream* pStream) {
  STATSTG stat = {};
  // The size has 64 bits but Read takes 32, so a stream of 4 GB or more, with HighPart not 0, is
  // refused rather than cut short.
  if (FAILED(pStream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.HighPart != 0) return nullptr;
  const ULONG nSize = stat.cbSize.LowPart;
  // A movable block of zero bytes would come back already discarded, so an empty stream gets one
  // byte.
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, nSize == 0 ? 1 : nSize);
  if (hGlobal == nullptr) return nullptr;
  LARGE_INTEGER start = {};
  ULONG nRead = 0;
  void* pData = ::GlobalLock(hGlobal);
  // The stream may arrive with its position anywhere, so it is rewound first. A short read counts
  // as failure and the partial block is freed.
  const bool bRead = SUCCEEDED(pStream->Seek(start, STREAM_SEEK_SET, nullptr)) &&
                     SUCCEEDED(pStream->Read(pData, nSize, &nRead)) && nRead == nSize;
  ::GlobalUnlock(hGlobal);
  if (!bRead) {
    ::GlobalFree(hGlobal);
    return nullptr;
  }
  return hGlobal;
}

HGLOBAL CopyGlobal(HGLOBAL hSource) {
  const SIZE_T nSize = ::GlobalSize(hSource);
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize == 0 ? 1 : nSize);
  if (hCopy == nullptr) return nullptr;
  const void* pSource = ::GlobalLock(hSource);
  void* pCopy = ::GlobalLock(hCopy);
  if (pSource != nullptr && pCopy != nullptr) std::memcpy(pCopy, pSource, nSize);
  ::GlobalUnlock(hCopy);
  ::GlobalUnlock(hSource);
  return hCopy;
}

}  // namespace

COleDataObject::COleDataObject() : m_lpDataObject(nullptr), m_lpEnumerator(nullptr), m_bAutoRelease(TRUE) {}

COleDataObject::~COleDataObject() { Release(); }

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease) {
  // The old object goes first, under its own m_bAutoRelease, before the flag is overwritten. No
  // AddRef follows: with bAutoRelease the caller's reference is taken over.
  Release();
  m_lpDataObject = lpDataObject;
  m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach() {
  // The enumerator is the wrapper's own reference whatever m_bAutoRelease says, so it is released
  // even when the object goes back to the caller.
  if (m_lpEnumerator != nullptr) {
    m_lpEnumerator->Release();
    m_lpEnumerator = nullptr;
  }
  LPDATAOBJECT lpDataObject = m_lpDataObject;
  m_lpDataObject = nullptr;
  return lpDataObject;
}

void COleDataObject::Release() {
  const BOOL bAutoRelease = m_bAutoRelease;
  // Detach nulls the pointers before the object's Release runs, so a second call, such as the
  // destructor's after an explicit one, finds nothing to release.
  LPDATAOBJECT lpDataObject = Detach();
  if (lpDataObject != nullptr && bAutoRelease) lpDataObject->Release();
  m_bAutoRelease = TRUE;
}

BOOL COleDataObject::AttachClipboard() {
  LPDATAOBJECT lpDataObject = nullptr;
  if (FAILED(::OleGetClipboard(&lpDataObject)) || lpDataObject == nullptr) return FALSE;
  Attach(lpDataObject, TRUE);
  return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == nullptr) return FALSE;
  FORMATETC format =
      MakeFormat(cfFormat, lpFormatEtc,
                 TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_FILE | TYMED_ISTORAGE | TYMED_MFPICT | TYMED_GDI | TYMED_ENHMF);
  return m_lpDataObject->QueryGetData(&format) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == nullptr) return FALSE;
  FORMATETC format =
      MakeFormat(cfFormat, lpFormatEtc,
                 TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_FILE | TYMED_ISTORAGE | TYMED_MFPICT | TYMED_GDI | TYMED_ENHMF);
  *lpStgMedium = {};
  return m_lpDataObject->GetData(&format, lpStgMedium) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == nullptr) return nullptr;
  FORMATETC format = MakeFormat(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_ISTREAM);
  STGMEDIUM medium = {};
  if (m_lpDataObject->GetData(&format, &medium) != S_OK) return nullptr;
  HGLOBAL hGlobal = nullptr;
  // An explicit lpFormatEtc can bring back another medium; that one is released below and the
  // result stays null.
  if (medium.tymed == TYMED_HGLOBAL) {
    // A block still owned by the source is copied; one handed over is kept.
    if (medium.pUnkForRelease == nullptr) return medium.hGlobal;
    hGlobal = CopyGlobal(medium.hGlobal);
  } else if (medium.tymed == TYMED_ISTREAM) {
    hGlobal = CopyStream(medium.pstm);
  }
  ::ReleaseStgMedium(&medium);
  return hGlobal;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  HGLOBAL hGlobal = GetGlobalData(cfFormat, lpFormatEtc);
  if (hGlobal == nullptr) return nullptr;
  auto* pFile = new CSharedFile;
  pFile->SetHandle(hGlobal, FALSE);
  return pFile;
}

void COleDataObject::BeginEnumFormats() {
  if (m_lpEnumerator != nullptr) {
    m_lpEnumerator->Release();
    m_lpEnumerator = nullptr;
  }
  if (m_lpDataObject != nullptr) m_lpDataObject->EnumFormatEtc(DATADIR_GET, &m_lpEnumerator);
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc) {
  if (m_lpEnumerator == nullptr) return FALSE;
  ULONG nFetched = 0;
  if (m_lpEnumerator->Next(1, lpFormatEtc, &nFetched) != S_OK || nFetched != 1) return FALSE;
  // Target devices are not passed on; the caller gets the format alone.
  if (lpFormatEtc->ptd != nullptr) {
    ::CoTaskMemFree(lpFormatEtc->ptd);
    lpFormatEtc->ptd = nullptr;
  }
  return TRUE;
}
