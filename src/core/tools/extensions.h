#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace orvanta {

/// Whether a regular expression is found in a typed text. An overlong text matches nothing.
bool MatchesPattern(std::string_view text, const char* pattern);

/// Conversions and validators of texts.
struct Extensions {
    /// Null unless the text is a JSON object.
    static Json ToHashtble(std::string_view text);
    /// 0 when it is no integer.
    static int ToInt(std::string_view text);
    /// Every ":" becomes "=".
    static std::string Totable(std::string_view text);
    /// The MD5 of the GB2312 bytes: all 32 digits, or the middle 16. Empty for any other count.
    static std::string MD5Encrypt(std::string_view password, int digits);

    static bool IsTelephone(std::string_view text);
    /// A resident identity number of 18 characters, with a true date of birth and check character.
    static bool IsIDCard(std::string_view text);
    static bool IsPostalcode(std::string_view text);
    static bool IsEmail(std::string_view text);
    static bool IsPassword(std::string_view text);
    static bool IsUserName(std::string_view text);
};

struct Calculate {
    static inline std::vector<std::string> versionlist;

    /// The remainder, with the sign of `a`; `a` itself when `b` is 0.
    static int QiuYu(int a, int b);
    /// The highest text of `versionlist`, which it empties. "1.1.0.0" when there is no single highest.
    static std::string GetVersionNumber();
};

}  // namespace orvanta
