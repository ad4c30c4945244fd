/*
 * Wraps one attachment name in a COM object that answers a single property and refuses the rest of
 * the body part interface. CdoBodyParts::get_Item makes a new one per call, already holding the
 * one reference DispatchObject starts with, and the object deletes itself when its last reference
 * is released. The name is fixed at construction, so the getter only reads.
 */
#pragma once

#include "platform/cdo/CdoInterfaces.h"
#include "platform/cdo/ComGuids.h"
#include "platform/cdo/DispatchObject.h"

#include <string>

// One attachment of a parsed message, as far as its readers ask: its name.
class CdoBodyPart final : public DispatchObject<CdoBodyPartInterface, comguids::bodyPartInterface> {
 public:
  // Takes the name by value: get_Item passes an element of its list, which is copied, so the part
  // stays valid after the collection is gone.
  explicit CdoBodyPart(std::string fileName) : m_fileName(std::move(fileName)) {}

  HRESULT STDMETHODCALLTYPE get_FileName(BSTR* fileName) override;

  // The refused members leave their out parameters untouched, so a caller must check the result
  // before using them.
  HRESULT STDMETHODCALLTYPE get_BodyParts(CdoBodyPartsInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ContentTransferEncoding(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ContentTransferEncoding(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ContentMediaType(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ContentMediaType(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Fields(Fields**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Charset(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Charset(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_DataSource(CdoDataSourceInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ContentClass(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ContentClass(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ContentClassName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ContentClassName(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Parent(CdoBodyPartInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddBodyPart(__LONG32, CdoBodyPartInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveToFile(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetEncodedContentStream(_Stream**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDecodedContentStream(_Stream**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetStream(_Stream**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFieldParameter(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetInterface(BSTR, IDispatch**) override { return E_NOTIMPL; }

 private:
  // Empty when the message gave no attachment object at that index.
  std::string m_fileName;
};
