#include "platform/cdo/CdoMessage.h"

#include "platform/cdo/BstrText.h"
#include "platform/cdo/CdoBodyParts.h"

#include <new>
#include <vector>

namespace {

// The whole content of an ADO stream, read through its own interface so
// that any stream implementation serves.
HRESULT readAll(IUnknown* source, std::vector<BYTE>& bytes) {
  _Stream* stream = nullptr;
  HRESULT result = source->QueryInterface(comguids::streamInterface, reinterpret_cast<void**>(&stream));
  if (FAILED(result)) return result;
  VARIANT content;
  VariantInit(&content);
  result = stream->Read(adReadAll, &content);
  stream->Release();
  if (FAILED(result)) return result;
  if (content.vt != (VT_ARRAY | VT_UI1) || content.parray == nullptr) {
    VariantClear(&content);
    return E_UNEXPECTED;
  }
  void* data = nullptr;
  SafeArrayAccessData(content.parray, &data);
  bytes.assign(static_cast<BYTE*>(data), static_cast<BYTE*>(data) + content.parray->rgsabound[0].cElements);
  SafeArrayUnaccessData(content.parray);
  VariantClear(&content);
  return S_OK;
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
    std::vector<BYTE> bytes;
    HRESULT result = readAll(source, bytes);
    if (FAILED(result)) return result;
    if (!m_content.load(bytes)) return E_OUTOFMEMORY;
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
