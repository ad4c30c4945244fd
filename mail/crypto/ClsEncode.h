#pragma once

#include "mail/core/XString.h"

// Turns bytes into text and back in the encoding its mode names: 1 base64,
// 2 qp, 3 hex, 4 url, 5 html, 6 ansi, 7 base32, 8 uu, 10 modBase64.
class ClsEncode {
public:
    static constexpr int modeBase64 = 1;

    ClsEncode();
    virtual ~ClsEncode();
    ClsEncode(const ClsEncode &) = delete;
    ClsEncode &operator=(const ClsEncode &) = delete;

    void setEncodingMode(int mode) { encodingMode_ = mode; }
    int getEncodingMode() const { return encodingMode_; }
    // Any mode outside the table is named "base64".
    void getEncodingModeName(XString &out) const;

private:
    int encodingMode_;
};
