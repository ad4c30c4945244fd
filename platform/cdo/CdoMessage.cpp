#include "platform/cdo/CdoMessage.h"

#include "platform/cdo/AdoStream.h"
#include "platform/cdo/BstrText.h"
#include "platform/cdo/CdoBodyParts.h"

#include <new>

namespace {

// The whole content of an ADO stream, read through its own interface so
// that any stream implementation serves, and loaded into the content.
HRESULT loadAll(_Stream* stream, CdoMessageContent& content) {
  VARIANT bytes;
  VariantInit(&bytes);
  HRESULT result = stream->Read(adReadAll, &bytes);
  if (FAILED(result)) return result;
  if (bytes.vt != (VT_ARRAY | VT_UI1) || bytes.parray == nullptr) {
    VariantClear(&bytes);
    return E_UNEXPECTED;
  }
  void* data = nullptr;
  SafeArrayAccessData(bytes.parray, &data);
  const bool loaded = content.load(static_cast<const BYTE*>(data), bytes.parray->rgsabound[0].cElements);
  SafeArrayUnaccessData(bytes.parray);
  VariantClear(&bytes);
  return loaded ? S_OK : E_OUTOFMEMORY;
}

// Our own stream hands its bytes over where they lie: a byte array of the
// message and a copy of it would take the process's one shared heap, which
// every thread reading messages queues for.
HRESULT loadFrom(IUnknown* source, CdoMessageContent& content) {
  _Stream* stream = nullptr;
  HRESULT result = source->QueryInterface(comguids::streamInterface, reinterpret_cast<void**>(&stream));
  if (FAILED(result)) return result;
  if (AdoStream* own = dynamic_cast<AdoStream*>(stream)) {
    const BYTE* bytes = nullptr;
    size_t count = 0;
    result = own->ReadAllInPlace(&bytes, &count);
    if (SUCCEEDED(result) && !content.load(bytes, count)) result = E_OUTOFMEMORY;
  } else {
    result = loadAll(stream, content);
  }
  stream->Release();
  return result;
}

}  // namespace

void* CdoMessage::queryOwn(REFIID iid) {
  if (IsEqualIID(iid, comguids::dataSourceInterface)) return static_cast<CdoDataSourceInterface*>(this);
  return DispatchObject::queryOwn(iid);
}

// Only a stream source is known: the message is parsed from its bytes.
HRESULT CdoMessage::OpenObject(IUnknown* source, BSTR interfaceName) {
  if (source == nullptr) return E_INVALIDARG;
  if (BstrText::toUtf8(interfaceName) != "_Stream") return E_NOTIMPL;
  try {
    const HRESULT result = loadFrom(source, m_content);
    if (FAILED(result)) return result;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  m_loaded = true;
  return S_OK;
}

HRESULT CdoMessage::get_DataSource(CdoDataSourceInterface** out) {
  if (out == nullptr) return E_POINTER;
  *out = this;
  AddRef();
  return S_OK;
}

HRESULT CdoMessage::answerText(std::string (CdoMessageContent::*field)() const, BSTR* out) const {
  return BstrText::answer(m_loaded ? (m_content.*field)() : std::string(), out);
}

HRESULT CdoMessage::answerDate(DATE (CdoMessageContent::*field)() const, DATE* out) const {
  if (out == nullptr) return E_POINTER;
  *out = m_loaded ? (m_content.*field)() : 0;
  return S_OK;
}

HRESULT CdoMessage::get_BCC(BSTR* out) { return answerText(&CdoMessageContent::bcc, out); }
HRESULT CdoMessage::get_CC(BSTR* out) { return answerText(&CdoMessageContent::cc, out); }
HRESULT CdoMessage::get_From(BSTR* out) { return answerText(&CdoMessageContent::from, out); }
HRESULT CdoMessage::get_To(BSTR* out) { return answerText(&CdoMessageContent::to, out); }
HRESULT CdoMessage::get_Subject(BSTR* out) { return answerText(&CdoMessageContent::subject, out); }
HRESULT CdoMessage::get_TextBody(BSTR* out) { return answerText(&CdoMessageContent::textBody, out); }
HRESULT CdoMessage::get_HTMLBody(BSTR* out) { return answerText(&CdoMessageContent::htmlBody, out); }
HRESULT CdoMessage::get_ReceivedTime(DATE* out) { return answerDate(&CdoMessageContent::receivedTime, out); }
HRESULT CdoMessage::get_SentOn(DATE* out) { return answerDate(&CdoMessageContent::sentOn, out); }

HRESULT CdoMessage::get_Attachments(CdoBodyPartsInterface** out) {
  if (out == nullptr) return E_POINTER;
  std::vector<std::string> names;
  if (m_loaded) names = m_content.attachmentNames();
  *out = new (std::nothrow) CdoBodyParts(std::move(names));
  return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}
