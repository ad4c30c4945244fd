/*
 * Checks the byte side of AdoStream: the switch from text to binary, writes at the position,
 * refused arguments, and closing and reopening. The fixture gives each test a newly opened stream
 * that still holds text, so a test that means to write bytes first calls put_Type(adTypeBinary).
 * Bytes go in as a VARIANT byte array and come back as a std::string read from the current
 * position on, so a test goes back with put_Position(0) before it compares the whole contents.
 */
#include "platform/cdo/AdoStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The caller owns the array and frees it with VariantClear. An empty string gives an array of no
// elements rather than an empty VARIANT, so Write("") still passes a real byte array.
VARIANT ByteArray(const std::string& bytes) {
  VARIANT array;
  VariantInit(&array);
  array.vt = VT_ARRAY | VT_UI1;
  array.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  void* data = nullptr;
  SafeArrayAccessData(array.parray, &data);
  if (!bytes.empty()) memcpy(data, bytes.data(), bytes.size());
  SafeArrayUnaccessData(array.parray);
  return array;
}

// The stream's bytes from its position to its end.
std::string ReadRest(_Stream* stream) {
  VARIANT read;
  VariantInit(&read);
  EXPECT_EQ(S_OK, stream->Read(adReadAll, &read));
  std::string bytes;
  // Only a byte array is unpacked; a result of another type leaves the string empty.
  if (read.vt == (VT_ARRAY | VT_UI1)) {
    void* data = nullptr;
    SafeArrayAccessData(read.parray, &data);
    bytes.assign(static_cast<const char*>(data), read.parray->rgsabound[0].cElements);
    SafeArrayUnaccessData(read.parray);
  }
  VariantClear(&read);
  return bytes;
}

class AdoStreamWriting : public testing::Test {
 protected:
  void SetUp() override {
    // VT_ERROR with DISP_E_PARAMNOTFOUND is how automation marks an optional argument as left out,
    // here the source to open.
    VARIANT missing;
    VariantInit(&missing);
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    ASSERT_EQ(S_OK, m_stream->Open(missing, adModeUnknown, adOpenStreamUnspecified, nullptr, nullptr));
  }
  void TearDown() override { m_stream->Release(); }

  HRESULT Write(const std::string& bytes) {
    VARIANT array = ByteArray(bytes);
    const HRESULT result = m_stream->Write(array);
    VariantClear(&array);
    return result;
  }
  ADO_LONGPTR Position() {
    // Starting at -1 keeps a getter that writes nothing from passing for position 0.
    ADO_LONGPTR position = -1;
    EXPECT_EQ(S_OK, m_stream->get_Position(&position));
    return position;
  }
  ADO_LONGPTR Size() {
    ADO_LONGPTR size = -1;
    EXPECT_EQ(S_OK, m_stream->get_Size(&size));
    return size;
  }

  // TearDown gives up the fixture's reference with Release, so nothing here deletes the object
  // directly.
  AdoStream* m_stream = new AdoStream();
};

// A new stream holds text, and bytes go only into a binary one.
TEST_F(AdoStreamWriting, TakesBytesOnlyOnceItIsBinary) {
  // Set to the value not expected, so the check below holds only if the getter writes it.
  StreamTypeEnum type = adTypeBinary;
  EXPECT_EQ(S_OK, m_stream->get_Type(&type));
  EXPECT_EQ(adTypeText, type);
  EXPECT_EQ(adErrIllegalOperation, Write("From: a\r\n"));
  EXPECT_EQ(0, Size());
  ASSERT_EQ(S_OK, m_stream->put_Type(adTypeBinary));
  EXPECT_EQ(S_OK, Write("From: a\r\n"));
  EXPECT_EQ(9, Size());
  EXPECT_EQ(9, Position());
  EXPECT_EQ(adErrIllegalOperation, m_stream->put_Type(adTypeText)) << "the type changes at the start only";
}

// Bytes land at the position, over what is there and on past the end; a
// read from the start then gives them all.
TEST_F(AdoStreamWriting, WritesAtThePositionAndReadsBackFromTheStart) {
  ASSERT_EQ(S_OK, m_stream->put_Type(adTypeBinary));
  // The length is given because the text holds a zero byte: 14 bytes up to the line end, then \0
  // and \xff, make 16.
  ASSERT_EQ(S_OK, Write(std::string("Subject: one\r\n\0\xff", 16)));
  // Position 9 is just after "Subject: ". The 14 bytes written there replace the 7 that are left
  // and add 7 more, so the size goes from 16 to 9 + 14 = 23.
  ASSERT_EQ(S_OK, m_stream->put_Position(9));
  ASSERT_EQ(S_OK, Write("two and more\r\n"));
  EXPECT_EQ(23, Size());
  EXPECT_EQ(S_OK, Write(""));
  EXPECT_EQ(23, Position());
  EXPECT_EQ("", ReadRest(m_stream)) << "a read goes on from the position";
  ASSERT_EQ(S_OK, m_stream->put_Position(0));
  EXPECT_EQ("Subject: two and more\r\n", ReadRest(m_stream));
  ASSERT_EQ(S_OK, m_stream->put_Position(9));
  ASSERT_EQ(S_OK, Write("six"));
  EXPECT_EQ(23, Size()) << "a write wholly inside the bytes keeps their length";
  ASSERT_EQ(S_OK, m_stream->put_Position(0));
  EXPECT_EQ("Subject: six and more\r\n", ReadRest(m_stream));
}

// After three bytes the position is 3, the end; 4 is already outside. A refused call must leave
// both position and size as they were.
TEST_F(AdoStreamWriting, RefusesAPositionOutsideTheBytesAndWhatIsNoByteArray) {
  ASSERT_EQ(S_OK, m_stream->put_Type(adTypeBinary));
  ASSERT_EQ(S_OK, Write("abc"));
  EXPECT_EQ(adErrInvalidArgument, m_stream->put_Position(4));
  EXPECT_EQ(adErrInvalidArgument, m_stream->put_Position(-1));
  EXPECT_EQ(3, Position());
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"abc");
  EXPECT_EQ(adErrInvalidArgument, m_stream->Write(text));
  VariantClear(&text);
  EXPECT_EQ(3, Size());
}

// A closed stream takes nothing; opened again it is empty and holds text.
TEST_F(AdoStreamWriting, AClosedStreamTakesNothingAndOpensAgainEmpty) {
  ASSERT_EQ(S_OK, m_stream->put_Type(adTypeBinary));
  ASSERT_EQ(S_OK, Write("abc"));
  ASSERT_EQ(S_OK, m_stream->Close());
  EXPECT_EQ(E_FAIL, Write("d"));
  EXPECT_EQ(E_FAIL, m_stream->put_Position(0));
  // Opens the same object again, as the fixture did before the test; the refused write below shows
  // that the binary type did not survive the close.
  SetUp();
  EXPECT_EQ(0, Size());
  EXPECT_EQ(adErrIllegalOperation, Write("d"));
}

}  // namespace
