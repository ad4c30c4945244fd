#include <windows.h>

// Keeps the Wine desktop up for a whole test session. Wine closes a desktop
// within seconds of its last program leaving and starts it again for the
// next program that needs it, handing it that program's output: a test that
// started it would keep ctest waiting on its output pipe as long as any
// other test kept the desktop busy. Started with no output, this program
// starts the desktop once and holds it until the session ends.
int main() {
  ::GetDesktopWindow();
  ::Sleep(INFINITE);
}
