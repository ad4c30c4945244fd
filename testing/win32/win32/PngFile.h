#pragma once

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"

namespace wintest {

// Writes the canvas as a PNG file for a person to look at, e.g.
// savePng(canvas, TEST_OUTPUT_DIR "/toolbar-pressed.png"). The path is UTF-8.
bool savePng(const MemoryCanvas& canvas, const std::string& path);

// Reads a PNG file into a canvas of its size; false, with the canvas left as
// it was, when the file is missing or not an image.
bool loadPng(const std::string& path, MemoryCanvas& canvas);

}  // namespace wintest
