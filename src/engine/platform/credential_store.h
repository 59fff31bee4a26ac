#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace orvanta {

/// Protected storage for secrets. Where the system offers none, nothing is remembered.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& secret) = 0;
    virtual void Delete(const std::string& key) = 0;
};

/// The desktop's Secret Service, opened at the first use, unless it has been replaced.
CredentialStore& Credentials();
void ReplaceCredentials(std::unique_ptr<CredentialStore> store);

/// Remembers for this run only.
class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& secret) override { secrets_[key] = secret; }
    void Delete(const std::string& key) override { secrets_.erase(key); }

private:
    std::map<std::string, std::string> secrets_;
};

}  // namespace orvanta
