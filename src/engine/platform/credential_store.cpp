/*
 * Passes secrets to the desktop's Secret Service through libsecret, whose functions are looked up
 * by name when the store is created. The first call of Credentials creates that store, unless
 * ReplaceCredentials has already put another in its place. Without a session bus or the library,
 * reads find nothing and writes and deletions do nothing, so callers need no check of their own.
 */
#include "engine/platform/credential_store.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace orvanta {
namespace {

/// Without a session bus the library would try to launch one, and could keep the login screen waiting.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

/// The library is opened by hand: linking it and GLib would slow every start.
class SecretService : public CredentialStore {
public:
    std::optional<std::string> Get(const std::string& key) override {
        if (!library_) return std::nullopt;
        // The null in the error position drops the reason for a failure, so a failed lookup looks
        // the same as a missing secret. The last null ends the list of attribute names and values.
        char* stored = lookup_(&kSchema, nullptr, nullptr, kAttribute, key.c_str(), nullptr);
        if (!stored) return std::nullopt;
        std::string secret = stored;
        // The string belongs to the caller and must go back through libsecret's own free function,
        // hence the copy before it.
        free_(stored);
        return secret;
    }

    void Set(const std::string& key, const std::string& secret) override {
        if (!library_) return;
        store_(&kSchema, SECRET_COLLECTION_DEFAULT, "Orvanta", secret.c_str(), nullptr, nullptr, kAttribute,
               key.c_str(), nullptr);
    }

    void Delete(const std::string& key) override {
        if (library_) clear_(&kSchema, nullptr, nullptr, kAttribute, key.c_str(), nullptr);
    }

private:
    static constexpr char kAttribute[] = "key";
    static constexpr SecretSchema kSchema{
        "orvanta.Credential", SECRET_SCHEMA_NONE, {{kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

    template <class Function>
    Function* Find(const char* name) const {
        return library_ ? reinterpret_cast<Function*>(dlsym(library_, name)) : nullptr;
    }

    // Members are initialised in the order of their declaration, so the library must stay above
    // the pointers that Find fills from it.
    void* library_ = HasSessionBus() ? dlopen("libsecret-1.so.0", RTLD_LAZY) : nullptr;
    decltype(&secret_password_lookup_sync) lookup_ =
        Find<decltype(secret_password_lookup_sync)>("secret_password_lookup_sync");
    decltype(&secret_password_store_sync) store_ =
        Find<decltype(secret_password_store_sync)>("secret_password_store_sync");
    decltype(&secret_password_clear_sync) clear_ =
        Find<decltype(secret_password_clear_sync)>("secret_password_clear_sync");
    decltype(&secret_password_free) free_ = Find<decltype(secret_password_free)>("secret_password_free");
};

std::unique_ptr<CredentialStore> current;

}  // namespace

CredentialStore& Credentials() {
    if (!current) current = std::make_unique<SecretService>();
    return *current;
}

// This ends the previous store, and with it every reference that Credentials gave out. After a
// null, the next call of Credentials creates a SecretService again.
void ReplaceCredentials(std::unique_ptr<CredentialStore> store) { current = std::move(store); }

std::optional<std::string> MemoryCredentialStore::Get(const std::string& key) {
    const auto found = secrets_.find(key);
    return found == secrets_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace orvanta
