#pragma once

#include "platform/cdo/CdoInterfaces.h"
#include "platform/cdo/ComGuids.h"
#include "platform/cdo/DispatchObject.h"

#include <vector>

// The ADO stream as message loading uses it: opened empty, filled from a
// file or with bytes written to it, and read back whole by the message that
// parses it.
class AdoStream final : public DispatchObject<_Stream, comguids::streamInterface> {
 public:
  HRESULT STDMETHODCALLTYPE get_Size(ADO_LONGPTR* size) override;
  HRESULT STDMETHODCALLTYPE get_EOS(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Position(ADO_LONGPTR* position) override;
  HRESULT STDMETHODCALLTYPE put_Position(ADO_LONGPTR position) override;
  HRESULT STDMETHODCALLTYPE get_Type(StreamTypeEnum* type) override;
  HRESULT STDMETHODCALLTYPE put_Type(StreamTypeEnum type) override;
  HRESULT STDMETHODCALLTYPE get_LineSeparator(LineSeparatorEnum*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_LineSeparator(LineSeparatorEnum) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_State(ObjectStateEnum*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Mode(ConnectModeEnum*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Mode(ConnectModeEnum) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Charset(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Charset(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Read(long count, VARIANT* bytes) override;
  HRESULT STDMETHODCALLTYPE Open(VARIANT source, ConnectModeEnum mode, StreamOpenOptionsEnum options, BSTR user,
                                 BSTR password) override;
  HRESULT STDMETHODCALLTYPE Close() override;
  HRESULT STDMETHODCALLTYPE SkipLine() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Write(VARIANT bytes) override;
  HRESULT STDMETHODCALLTYPE SetEOS() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(_Stream*, ADO_LONGPTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Flush() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveToFile(BSTR, SaveOptionsEnum) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR path) override;
  HRESULT STDMETHODCALLTYPE ReadText(long, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE WriteText(BSTR, StreamWriteEnum) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Cancel() override { return E_NOTIMPL; }

  // What Read(adReadAll) answers, in place of a byte array: the bytes from
  // the position on, which then stands at the end. They stay valid until
  // the stream is written, loaded, closed or released.
  HRESULT ReadAllInPlace(const BYTE** bytes, size_t* count);

 private:
  bool m_open = false;
  // Only a binary stream takes bytes written; a new stream holds text.
  StreamTypeEnum m_type = adTypeText;
  std::vector<BYTE> m_bytes;
  size_t m_position = 0;
};
