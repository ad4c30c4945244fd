#include "platform/mfc/CWinApp.h"

// The entry point of a windowed program built on the library; the program
// defines its application object and nothing else.
extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
