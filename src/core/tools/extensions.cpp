#include "core/tools/extensions.h"

#include <iconv.h>

#include <chrono>
#include <map>
#include <regex>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/md5.h"

namespace orvanta {
namespace {

/// The matcher recurses once a character.
constexpr size_t kLongestMatchedText = 320;

/// A character that the code page lacks becomes "?".
std::string ToGb2312(std::string_view text) {
    const iconv_t converter = iconv_open("GB2312", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string converted;
    for (const char32_t character : DecodeUtf8(text)) {
        std::string from = EncodeUtf8({&character, 1});
        char to[4];
        char *in = from.data(), *out = to;
        size_t inLeft = from.size(), outLeft = sizeof to;
        iconv(converter, &in, &inLeft, &out, &outLeft);
        converted += out == to ? "?" : std::string(to, out);
    }
    iconv_close(converter);
    return converted;
}

bool IsDate(std::string_view digits) {
    const auto number = [digits](size_t at, size_t count) { return Extensions::ToInt(digits.substr(at, count)); };
    return number(0, 4) > 0 && (std::chrono::year(number(0, 4)) / number(4, 2) / number(6, 2)).ok();
}

/// ISO 7064 MOD 11-2.
char CheckCharacter(std::string_view digits) {
    constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) sum += (digits[i] - '0') * kWeights[i];
    return "10x98765432"[sum % 11];
}

std::optional<int64_t> VersionKey(const std::string& version) {
    const auto parts = Split(version + ".0.0.0.0.", ".");
    int64_t key = 0;
    for (int i = 0; i < 4; ++i) {
        const auto number = ParseInt(parts[i]);
        if (!number) return std::nullopt;
        key = key * 10 + *number;
    }
    return key;
}

}  // namespace

bool MatchesPattern(std::string_view text, const char* pattern) {
    return text.size() <= kLongestMatchedText && std::regex_search(text.begin(), text.end(), std::regex(pattern));
}

Json Extensions::ToHashtble(std::string_view text) {
    Json decoded = Json::Parse(text);
    return decoded.isObject() ? std::move(decoded) : Json();
}

int Extensions::ToInt(std::string_view text) { return ParseInt(text).value_or(0); }
std::string Extensions::Totable(std::string_view text) { return Replace(text, ":", "="); }

std::string Extensions::MD5Encrypt(std::string_view password, int digits) {
    if (digits != 16 && digits != 32) return {};
    return Md5Hex(ToGb2312(password)).substr((32 - digits) / 2, digits);
}

bool Extensions::IsTelephone(std::string_view text) { return MatchesPattern(text, R"(^(13|14|15|16|18|19|17)\d{9}$)"); }
bool Extensions::IsPostalcode(std::string_view text) { return MatchesPattern(text, R"(^\d{6}$)"); }
bool Extensions::IsPassword(std::string_view text) { return CharacterCount(text) >= 6; }
bool Extensions::IsUserName(std::string_view text) { return MatchesPattern(text, "^[a-zA-Z0-9_-]{4,32}$"); }

bool Extensions::IsEmail(std::string_view text) {
    return MatchesPattern(text, R"(^[A-Za-z0-9_.-]+@[A-Za-z0-9_.-]+\.[A-Za-z]{2,4}$)");
}

bool Extensions::IsIDCard(std::string_view text) {
    constexpr std::string_view kProvinces =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
    return MatchesPattern(text, R"(^[1-9]\d{16}[\dxX]$)") && Contains(kProvinces, text.substr(0, 2)) &&
           IsDate(text.substr(6, 8)) && ToLower(text).back() == CheckCharacter(text);
}

int Calculate::QiuYu(int a, int b) {
    const int remainder = b == 0 ? a : b == -1 ? 0 : a % b;
    Log::Error(fmt::format("取余数:{}  {}{}", a, b, remainder));
    return remainder;
}

std::string Calculate::GetVersionNumber() {
    constexpr const char* kFallback = "1.1.0.0";
    std::map<int64_t, std::string> byKey;
    for (const std::string& version : versionlist) {
        const auto key = VersionKey(version);
        if (!key || !byKey.emplace(*key, version).second) return kFallback;
    }
    versionlist.clear();
    return byKey.empty() ? kFallback : byKey.rbegin()->second;
}

}  // namespace orvanta
