#include <gtest/gtest.h>

#include <string>

#include "app/export/PstExportLoop.h"
#include "app/export/tests/win32/AttachedFiles.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/StoreFileChecks.h"
#include "app/sources/tests/TestFiles.h"

namespace {

using namespace attached_files;
using store_file_checks::WriteBytes;

class SilentProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override {}
};

// An Outlook message file, made through a scratch store, with an RTF body
// added as the writer never adds one.
std::string OfferMessageFile() {
  const CString eml =
      test_files::Write(L"pst-attached-inner.eml",
                        "From: Dach Roth <angebot@dachroth.example>\r\nTo: hugo@kaimauer.example\r\nSubject: Offer\r\n"
                        "X-Mailer: Roofer 2.1\r\n\r\nSee the offer.\r\n");
  const CString msg = test_files::PathOf(L"pst-attached-inner.msg");
  ::DeleteFileW(msg);
  CBroviOutlookHandler maker;
  COleDispatchDriver scratch;
  EXPECT_TRUE(maker.PrepareMsgStore() && maker.OpenTargetFolder(L"Inbox\\", scratch, 0, FALSE));
  EXPECT_TRUE(maker.SaveMessageAsMsg(scratch, eml, CString(), CString(), msg));
  scratch.ReleaseDispatch();
  maker.RemoveTempProfile();
  EXPECT_TRUE(AddRtfBody(msg));
  return test_files::Read(msg);
}

// An attached Outlook message with an RTF body and a named property, and an
// attached signed message, leave a save into a store file as the files they
// were: tools/check-attached-files reads the store with readpst and
// pffexport and compares each attachment with the sums written beside it.
TEST(PstAttachedFiles, KeepTheirBytes) {
  CString folder = CString(TEST_OUTPUT_DIR) + L"\\pst-attached";
  folder.Replace(L'/', L'\\');
  FreshFolder(folder);
  std::string offer, signedMessage;
  ::CoInitialize(nullptr);
  {
    offer = OfferMessageFile();
    signedMessage = test_files::Read(CString(TESTDATA_DIR) + L"\\pkcs7\\smime-signed.eml");
    ASSERT_FALSE(offer.empty());
    ASSERT_FALSE(signedMessage.empty());
    const std::string carrier =
        "From: hugo@kaimauer.example\r\nTo: board@allotment.example\r\nSubject: attached files\r\n"
        "Date: Thu, 12 Mar 2026 08:00:00 +0100\r\n"
        "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
        "--b\r\nContent-Type: text/plain\r\n\r\nBoth attached.\r\n" +
        AttachedFilePart("application/vnd.ms-outlook", "offer.msg", offer) +
        AttachedFilePart("application/octet-stream", "signed.eml", signedMessage) + "--b--\r\n";
    const CString mailbox = folder + L"\\Box";
    WriteBytes(mailbox, "From - Thu Mar 12 08:00:00 2026\r\n" + carrier + "\r\n");
    CBroviOutlookHandler handler;
    ASSERT_TRUE(handler.PreparePst(folder + L"\\attached-files.pst"));
    COleDispatchDriver target;
    ASSERT_TRUE(handler.OpenTargetFolder(L"Inbox\\", target, 0, FALSE));
    MessageLocatorList locators;
    ExportControl control{locators};
    SilentProgress progress;
    PstExportLoop loop(control, progress, handler);
    loop.ExportMessagesToPst(mailbox, L"Thunderbird", &target, L"");
    handler.CloseSession();
    EXPECT_EQ(control.delivered, 1);
  }
  ::CoUninitialize();
  // The store is let go; it takes the lower-case name the checker looks for.
  ASSERT_TRUE(::MoveFileW(folder + L"\\ATTACHED-FILES.PST", folder + L"\\attached.pst"));
  WriteBytes(folder + L"\\attached.sha256",
             Sha256Hex(offer) + " offer.msg\n" + Sha256Hex(signedMessage) + " signed.eml\n");
}

}  // namespace
