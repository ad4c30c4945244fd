/*
 * Offers data to the clipboard or a drag as an IDataObject, from a list of formats whose media are
 * either stored at once or marked TYMED_NULL and rendered on request. The cache and delay calls
 * fill m_entries through AddEntry; readers come in through the nested DataObject, whose GetData
 * finds an entry with Lookup and returns the stored medium or calls OnRenderData. The nested
 * object uses the owner's reference count, so a reader's reference keeps the whole source alive.
 * Formats should be in the list before SetClipboard or DoDragDrop is called.
 */
#include "platform/mfc/COleDataSource.h"

#include <cstring>

#include <shlobj.h>

#include "platform/mfc/COleDropSource.h"
#include "platform/mfc/COleException.h"
#include "platform/mfc/CSharedFile.h"
#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// The source this program last put on the clipboard; it clears itself when
// deleted.
COleDataSource* clipboardSource = nullptr;

FORMATETC MakeFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc, DWORD tymed) {
  if (lpFormatEtc != nullptr) return *lpFormatEtc;
  return FORMATETC{cfFormat, nullptr, DVASPECT_CONTENT, -1, tymed};
}

}  // namespace

COleDataSource::COleDataSource() : m_xDataObject(this), m_dwRef(1) {}

COleDataSource::~COleDataSource() {
  if (clipboardSource == this) clipboardSource = nullptr;
  Empty();
}

LPUNKNOWN COleDataSource::GetInterface(const void* iid) {
  const IID& requested = *static_cast<const IID*>(iid);
  // Both ids must yield the same pointer, as COM tells objects apart by their IUnknown. No
  // reference is added here; QueryInterface does that.
  if (requested == IID_IUnknown || requested == IID_IDataObject) return &m_xDataObject;
  return nullptr;
}

DWORD COleDataSource::InternalAddRef() { return static_cast<DWORD>(::InterlockedIncrement(&m_dwRef)); }

DWORD COleDataSource::InternalRelease() {
  // The result is kept in a local because m_dwRef is gone once the object has deleted itself.
  const LONG nRef = ::InterlockedDecrement(&m_dwRef);
  if (nRef == 0) delete this;
  return static_cast<DWORD>(nRef);
}

void COleDataSource::AddEntry(const FORMATETC& format, const STGMEDIUM& medium, BOOL bFileData) {
  // A format given again replaces the first one.
  for (Entry& entry : m_entries) {
    // All four fields must match, tymed exactly: the same cfFormat held once as TYMED_HGLOBAL and
    // once as TYMED_ISTREAM makes two entries.
    if (entry.format.cfFormat == format.cfFormat && entry.format.dwAspect == format.dwAspect &&
        entry.format.lindex == format.lindex && entry.format.tymed == format.tymed) {
      if (entry.medium.tymed != TYMED_NULL) ::ReleaseStgMedium(&entry.medium);
      entry.medium = medium;
      entry.bFileData = bFileData;
      return;
    }
  }
  m_entries.push_back(Entry{format, medium, bFileData});
  // Target devices are not kept.
  m_entries.back().format.ptd = nullptr;
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc) {
  // The block belongs to the source from here on and is freed when its entry is replaced or
  // emptied; the caller must not free it.
  STGMEDIUM medium = {};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = hGlobal;
  AddEntry(MakeFormat(cfFormat, lpFormatEtc, TYMED_HGLOBAL), medium, FALSE);
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc) {
  AddEntry(MakeFormat(cfFormat, lpFormatEtc, lpStgMedium->tymed), *lpStgMedium, FALSE);
}

void COleDataSource::DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  STGMEDIUM medium = {};
  medium.tymed = TYMED_NULL;
  AddEntry(MakeFormat(cfFormat, lpFormatEtc, TYMED_HGLOBAL), medium, FALSE);
}

void COleDataSource::DelayRenderFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  STGMEDIUM medium = {};
  medium.tymed = TYMED_NULL;
  AddEntry(MakeFormat(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_ISTREAM), medium, TRUE);
}

void COleDataSource::Empty() {
  for (Entry& entry : m_entries) {
    if (entry.medium.tymed != TYMED_NULL) ::ReleaseStgMedium(&entry.medium);
  }
  m_entries.clear();
}

const COleDataSource::Entry* COleDataSource::Lookup(const FORMATETC& format) const {
  for (const Entry& entry : m_entries) {
    // Here tymed is a mask, unlike in AddEntry: an entry offering TYMED_HGLOBAL | TYMED_ISTREAM, 1
    // | 4 = 5, meets a request for TYMED_HGLOBAL alone, as 5 & 1 is not 0. A requested lindex of
    // -1 takes any entry's, and the first match in the order added wins.
    if (entry.format.cfFormat == format.cfFormat && entry.format.dwAspect == format.dwAspect &&
        (entry.format.lindex == format.lindex || format.lindex == -1) && (entry.format.tymed & format.tymed) != 0)
      return &entry;
  }
  return nullptr;
}

void COleDataSource::SetClipboard() {
  const HRESULT hr = ::OleSetClipboard(&m_xDataObject);
  if (FAILED(hr)) AfxThrowOleException(hr);
  // Set while the maker's reference still holds, so the destructor can clear it whenever the last
  // one goes. The count runs from 1 to 2 with the clipboard's reference and back to 1 below; after
  // that the maker must not delete the source.
  clipboardSource = this;
  // The clipboard holds the reference its maker had.
  InternalRelease();
}

void PASCAL COleDataSource::FlushClipboard() {
  // Flushing renders the formats onto the clipboard so that they outlive this program, and is done
  // only while the clipboard still holds our source.
  if (GetClipboardOwner() != nullptr) ::OleFlushClipboard();
}

COleDataSource* PASCAL COleDataSource::GetClipboardOwner() {
  // Another program may have replaced the clipboard since, so the remembered pointer counts only
  // if OLE confirms it.
  if (clipboardSource == nullptr || ::OleIsCurrentClipboard(&clipboardSource->m_xDataObject) != S_OK) return nullptr;
  return clipboardSource;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource) {
  COleDropSource defaultDropSource;
  if (pDropSource == nullptr) pDropSource = &defaultDropSource;
  pDropSource->m_rectStartDrag.SetRectEmpty();
  if (lpRectStartDrag != nullptr) pDropSource->m_rectStartDrag = *lpRectStartDrag;
  if (!pDropSource->OnBeginDrag(CWnd::GetFocus())) return DROPEFFECT_NONE;
  DWORD dwResultEffect = DROPEFFECT_NONE;
  // The call returns only when the drag has ended, so the local default drop source lives long
  // enough. A cancelled drag gives a different success code, hence the exact test below.
  const HRESULT hr = ::DoDragDrop(&m_xDataObject, pDropSource->GetDropSource(), dwEffects, &dwResultEffect);
  return hr == DRAGDROP_S_DROP ? dwResultEffect : DROPEFFECT_NONE;
}

BOOL COleDataSource::OnRenderGlobalData(LPFORMATETC, HGLOBAL*) { return FALSE; }

BOOL COleDataSource::OnRenderFileData(LPFORMATETC, CFile*) { return FALSE; }

BOOL COleDataSource::OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium) {
  if ((lpFormatEtc->tymed & TYMED_HGLOBAL) == 0) return FALSE;
  HGLOBAL hGlobal = nullptr;
  if (OnRenderGlobalData(lpFormatEtc, &hGlobal) && hGlobal != nullptr) {
    lpStgMedium->tymed = TYMED_HGLOBAL;
    lpStgMedium->hGlobal = hGlobal;
    lpStgMedium->pUnkForRelease = nullptr;
    return TRUE;
  }
  // Data written as a file travels as the file's memory block.
  CSharedFile file;
  if (!OnRenderFileData(lpFormatEtc, &file)) return FALSE;
  lpStgMedium->tymed = TYMED_HGLOBAL;
  // Detach takes the block out of the file, whose destructor would otherwise free it. The null
  // pUnkForRelease below leaves the freeing to the receiver.
  lpStgMedium->hGlobal = file.Detach();
  lpStgMedium->pUnkForRelease = nullptr;
  return lpStgMedium->hGlobal != nullptr;
}

BOOL COleDataSource::OnSetData(LPFORMATETC, LPSTGMEDIUM, BOOL) { return FALSE; }

STDMETHODIMP COleDataSource::DataObject::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = m_owner->GetInterface(&riid);
  if (*ppv == nullptr) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) COleDataSource::DataObject::AddRef() { return m_owner->InternalAddRef(); }

STDMETHODIMP_(ULONG) COleDataSource::DataObject::Release() { return m_owner->InternalRelease(); }

STDMETHODIMP COleDataSource::DataObject::GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) {
  if (pFormat == nullptr || pMedium == nullptr) return E_INVALIDARG;
  const Entry* pEntry = m_owner->Lookup(*pFormat);
  if (pEntry == nullptr) return DV_E_FORMATETC;
  *pMedium = {};
  if (pEntry->medium.tymed == TYMED_NULL) {
    FORMATETC format = pEntry->format;
    // Only media that both sides accept reach the renderer: 5 offered and 1 asked for leaves 1.
    // The result is not stored, so each request renders anew.
    format.tymed &= pFormat->tymed;
    return m_owner->OnRenderData(&format, pMedium) ? S_OK : DV_E_FORMATETC;
  }
  // Cached data stays the source's: the reader releases the source instead.
  *pMedium = pEntry->medium;
  // Readers share one stream and its position; without the rewind the second would start where the
  // first stopped.
  if (pMedium->tymed == TYMED_ISTREAM) {
    LARGE_INTEGER start = {};
    pMedium->pstm->Seek(start, STREAM_SEEK_SET, nullptr);
  }
  // For a memory block, ReleaseStgMedium now calls this object's Release instead of freeing the
  // handle, giving back the reference added below.
  pMedium->pUnkForRelease = this;
  AddRef();
  return S_OK;
}

// The caller brings the medium: a memory block big enough, or a stream
// the data is written into.
STDMETHODIMP COleDataSource::DataObject::GetDataHere(FORMATETC* pFormat, STGMEDIUM* pMedium) {
  if (pFormat == nullptr || pMedium == nullptr) return E_INVALIDARG;
  if ((pMedium->tymed != TYMED_HGLOBAL || pMedium->hGlobal == nullptr) &&
      (pMedium->tymed != TYMED_ISTREAM || pMedium->pstm == nullptr))
    return DV_E_TYMED;
  FORMATETC format = *pFormat;
  // Either medium will do whatever the caller brought, since the bytes pass through a buffer of
  // our own.
  format.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
  STGMEDIUM data = {};
  const HRESULT hrGet = GetData(&format, &data);
  if (FAILED(hrGet)) return hrGet;

  std::vector<BYTE> bytes;
  if (data.tymed == TYMED_HGLOBAL) {
    const auto* pData = static_cast<const BYTE*>(::GlobalLock(data.hGlobal));
    if (pData != nullptr) bytes.assign(pData, pData + ::GlobalSize(data.hGlobal));
    ::GlobalUnlock(data.hGlobal);
  } else if (data.tymed == TYMED_ISTREAM) {
    BYTE buffer[4096];
    ULONG nRead = 0;
    while (SUCCEEDED(data.pstm->Read(buffer, sizeof(buffer), &nRead)) && nRead > 0)
      bytes.insert(bytes.end(), buffer, buffer + nRead);
  }
  ::ReleaseStgMedium(&data);

  if (pMedium->tymed == TYMED_HGLOBAL) {
    // A 64-byte block offered for 100 bytes of data fails here and is left untouched.
    if (::GlobalSize(pMedium->hGlobal) < bytes.size()) return STG_E_MEDIUMFULL;
    void* pTarget = ::GlobalLock(pMedium->hGlobal);
    if (pTarget == nullptr) return E_OUTOFMEMORY;
    if (!bytes.empty()) std::memcpy(pTarget, bytes.data(), bytes.size());
    ::GlobalUnlock(pMedium->hGlobal);
    return S_OK;
  }
  ULONG nWritten = 0;
  const HRESULT hrWrite = pMedium->pstm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &nWritten);
  if (FAILED(hrWrite)) return hrWrite;
  return nWritten == bytes.size() ? S_OK : STG_E_MEDIUMFULL;
}

STDMETHODIMP COleDataSource::DataObject::QueryGetData(FORMATETC* pFormat) {
  if (pFormat == nullptr) return E_INVALIDARG;
  return m_owner->Lookup(*pFormat) != nullptr ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP COleDataSource::DataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pFormatOut) {
  if (pFormatOut == nullptr) return E_INVALIDARG;
  pFormatOut->ptd = nullptr;
  return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleDataSource::DataObject::SetData(FORMATETC* pFormat, STGMEDIUM* pMedium, BOOL fRelease) {
  if (pFormat == nullptr || pMedium == nullptr) return E_INVALIDARG;
  return m_owner->OnSetData(pFormat, pMedium, fRelease) ? S_OK : E_NOTIMPL;
}

STDMETHODIMP COleDataSource::DataObject::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) {
  if (ppEnum == nullptr) return E_INVALIDARG;
  *ppEnum = nullptr;
  if (dwDirection != DATADIR_GET) return E_NOTIMPL;
  std::vector<FORMATETC> formats;
  for (const Entry& entry : m_owner->m_entries) formats.push_back(entry.format);
  return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), ppEnum);
}

// Readers get no change notices; they must ask again to see new data.
STDMETHODIMP COleDataSource::DataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
  return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::DataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }

STDMETHODIMP COleDataSource::DataObject::EnumDAdvise(IEnumSTATDATA**) { return OLE_E_ADVISENOTSUPPORTED; }
