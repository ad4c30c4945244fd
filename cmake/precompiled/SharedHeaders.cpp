// Compiled only so that its target precompiles the headers the Windows
// folders share; the other targets reuse that precompiled header.
