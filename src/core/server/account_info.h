#pragma once

#include <string>

namespace orvanta {

/// The user who logged in last. Nothing clears it at logout.
struct AccountInfo {
    static inline int id = 0;
    /// Never logged and never stored.
    static inline std::string LoginToken;
    /// The administrator's, from the check-mode link, for the check-only mode's requests. Never logged and never
    /// stored.
    static inline std::string AdminToken;
    static inline std::string Account;
    static inline std::string Name;
    static inline int sex = 0;
    static inline int age = 0;
    static inline std::string id_number;
    static inline std::string address;
    static inline std::string ImageUrl;
    static inline std::string userTypeContent;
};

}  // namespace orvanta
