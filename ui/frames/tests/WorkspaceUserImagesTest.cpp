/*
 * Checks that SaveState also writes back the strip of images the user drew, which it reaches
 * through the static CDovoToolBar::m_pUserImages. The fixture saves a strip of one image, loads it
 * and adds a second, so the strip is modified and differs from its file. A successful save makes
 * the file larger and clears the modified mark; a failed one makes SaveState answer FALSE and
 * keeps the mark.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/SolidBitmap.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

using frametest::FrameImplTest;

void AddSolidImage(CDovoToolBarImages& strip, COLORREF colour) {
  const HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 16}, colour);
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}

// -1 for a file that is not there.
LONGLONG FileSize(const CString& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return -1;
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined. A
  // high part of 1 and a low part of 5 give 4294967301.
  return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The strip of images the user drew for buttons, loaded from a file in a
// folder of its own, to which the test then adds an image.
class WorkspaceUserImagesTest : public FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path in a backslash, so the folder name follows directly.
    m_folder = CString(temp) + L"dovo-user-images";
    ::CreateDirectoryW(m_folder, nullptr);
    m_file = m_folder + L"\\UserImages.bmp";
    CDovoToolBarImages writer;
    writer.SetImageSize(CSize(16, 16));
    AddSolidImage(writer, RGB(0x33, 0x66, 0x99));
    ASSERT_TRUE(writer.Save(m_file));
    m_images.SetImageSize(CSize(16, 16));
    ASSERT_TRUE(m_images.LoadFromFile(m_file));
    CDovoToolBar::m_pUserImages = &m_images;
    AddSolidImage(m_images, RGB(0x11, 0x22, 0x33));
    ASSERT_TRUE(m_images.IsModified());
  }
  void TearDown() override {
    // The static pointer refers to a member of this fixture and has to be cleared before the
    // fixture goes, or it would dangle into the next test.
    CDovoToolBar::m_pUserImages = nullptr;
    ::DeleteFileW(m_file);
    ::RemoveDirectoryW(m_folder);
    FrameImplTest::TearDown();
  }

  CString m_folder;
  CString m_file;
  CDovoToolBarImages m_images;
};

TEST_F(WorkspaceUserImagesTest, ImagesTheUserDrewAreWrittenBackWithTheState) {
  const LONGLONG loadedSize = FileSize(m_file);
  ASSERT_GT(loadedSize, 0);

  EXPECT_TRUE(m_application.m_workspace->SaveState(m_frame));

  EXPECT_GT(FileSize(m_file), loadedSize) << "two images now";
  EXPECT_FALSE(m_images.IsModified());
}

TEST_F(WorkspaceUserImagesTest, ImagesThatCannotBeWrittenFailTheSave) {
  ASSERT_TRUE(::DeleteFileW(m_file));
  // The folder goes as well, because a save could simply create a missing file again. It has to be
  // empty to be removed, hence the file first.
  ASSERT_TRUE(::RemoveDirectoryW(m_folder));

  EXPECT_FALSE(m_application.m_workspace->SaveState(m_frame));

  EXPECT_TRUE(m_images.IsModified());
}

}  // namespace
