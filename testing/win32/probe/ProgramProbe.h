#pragma once

namespace wintest {

// What the program's test build writes when a test asks for its state: the
// program knows its own windows, the probe does not. Called on the
// user-interface thread with a UTF-8 path; true once the file is written.
using ProgramStateWriter = bool (*)(const char* path);
void SetProgramStateWriter(ProgramStateWriter writer);

}  // namespace wintest
