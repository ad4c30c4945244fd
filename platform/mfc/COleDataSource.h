#pragma once
#include <vector>

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/DropEffect.h"

class CFile;
class COleDropSource;

// The giving side of a data transfer: formats with their data, cached now
// or rendered when asked, offered through IDataObject on the clipboard or
// in a drag. Reference counted: it starts with one reference, its maker's;
// SetClipboard hands that reference to the clipboard, so an object put on
// the clipboard is made with new and deleted once the clipboard lets it go.
class COleDataSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDataSource)

 public:
  COleDataSource();
  ~COleDataSource() override;

  // The source owns what it caches and frees it in Empty.
  void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
  void CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);
  // Formats rendered on request by OnRenderData and friends.
  void DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
  void DelayRenderFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
  void Empty();

  void SetClipboard();
  // Renders everything on the clipboard so that it outlives this program's source.
  static void PASCAL FlushClipboard();
  static COleDataSource* PASCAL GetClipboardOwner();
  DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                        LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);

  // IUnknown or IDataObject of the source, not AddRef'd; NULL otherwise.
  LPUNKNOWN GetInterface(const void* iid);
  DWORD InternalAddRef();
  // Deletes the source when the last reference goes.
  DWORD InternalRelease();

  virtual BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal);
  virtual BOOL OnRenderFileData(LPFORMATETC lpFormatEtc, CFile* pFile);
  virtual BOOL OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
  virtual BOOL OnSetData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, BOOL bRelease);

 protected:
  struct Entry {
    FORMATETC format;
    STGMEDIUM medium;  // TYMED_NULL while delayed
    BOOL bFileData;
  };
  const Entry* Lookup(const FORMATETC& format) const;
  void AddEntry(const FORMATETC& format, const STGMEDIUM& medium, BOOL bFileData);

  // The COM face of the source.
  class DataObject : public IDataObject {
   public:
    explicit DataObject(COleDataSource* owner) : m_owner(owner) {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(GetData)(FORMATETC* pFormat, STGMEDIUM* pMedium) override;
    STDMETHOD(GetDataHere)(FORMATETC* pFormat, STGMEDIUM* pMedium) override;
    STDMETHOD(QueryGetData)(FORMATETC* pFormat) override;
    STDMETHOD(GetCanonicalFormatEtc)(FORMATETC* pFormatIn, FORMATETC* pFormatOut) override;
    STDMETHOD(SetData)(FORMATETC* pFormat, STGMEDIUM* pMedium, BOOL fRelease) override;
    STDMETHOD(EnumFormatEtc)(DWORD dwDirection, IEnumFORMATETC** ppEnum) override;
    STDMETHOD(DAdvise)(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override;
    STDMETHOD(DUnadvise)(DWORD) override;
    STDMETHOD(EnumDAdvise)(IEnumSTATDATA**) override;

   private:
    COleDataSource* m_owner;
  };

  DataObject m_xDataObject;
  std::vector<Entry> m_entries;
  LONG m_dwRef;
};
