#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace orvanta {

/// Account operations for the scene scripts.
struct AccountManager {
    static inline int currentFreezeCount = 0;
    static inline int signErrorRemainCount = 5;
    static inline bool isLogin = false;
    static inline DateTime loginTime;
    /// The code that was sent by SMS, and the seconds for which it still holds.
    static inline std::string messageCode;
    static inline float messageCodeRemain = 0;

    static void BoxMsg(const std::string& text);
    /// Says so when the telephone number is taken.
    static void GetMessageCode(std::string_view telephone);
    static bool CheckMessageCode(std::string_view code) { return !messageCode.empty() && messageCode == code; }
    /// Counts the code's time down by one frame.
    static void Update();

    static void GetLocalPassword(std::string& account, std::string& password);
    static void SaveLocalPassword(const std::string& account, const std::string& password);
    /// Seconds until a locked account may try again.
    static float GetLockTimeRemain();
    static void LogOut() { isLogin = false; }
};

}  // namespace orvanta
