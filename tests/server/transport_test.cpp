#include <arpa/inet.h>
#include <openssl/ssl.h>

#include <thread>

#include "engine/net/certificate.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "tests/support/world_test.h"
#include "tools/server/stand_in_server.h"

namespace orvanta {
namespace {

using Result = HttpResponse::Result;
using Manner = StandInServer::CannedReply::Manner;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Offers one TLS handshake with a certificate for its own address that it has signed itself.
class SelfSignedServer {
public:
    SelfSignedServer() {
        X509* made = certificate_.get();
        // Valid from a minute ago to an hour ahead, so that its dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(made), -60);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, key_.get());
        // Signed last, because the signature covers the name, dates and key set above.
        X509_sign(made, key_.get(), EVP_sha256());

        auto* address = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(socket_, address, size) | listen(socket_, 1) | getsockname(socket_, address, &size), 0);
        thread_ = std::jthread([this] { Shake(); });
    }

    std::string url() const { return fmt::format("https://127.0.0.1:{}/", ntohs(address_.sin_port)); }

    std::string certificate() const { return Encoded(i2d_X509, certificate_.get()); }
    std::string publicKey() const {
        const std::string bytes = Encoded(i2d_PublicKey, key_.get());
        // Two hex digits a byte, as 0x30 0x0A gives 300A; as uint8_t, a byte above 0x7F cannot
        // turn negative.
        return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), ""));
    }

private:
    static std::string Encoded(auto encode, const auto* object) {
        // Takes two calls: with a null target the i2d function only gives the length, and with a
        // pointer it writes there and moves that pointer on, hence the separate variable below.
        std::string bytes(encode(object, nullptr), '\0');
        auto* end = reinterpret_cast<unsigned char*>(bytes.data());
        encode(object, &end);
        return bytes;
    }

    void Shake() {
        const Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        SSL_CTX_use_certificate(context.get(), certificate_.get());
        SSL_CTX_use_PrivateKey(context.get(), key_.get());
        const Owned<SSL> session(SSL_new(context.get()), SSL_free);
        const int client = accept(socket_, nullptr, nullptr);
        SSL_set_fd(session.get(), client);
        // The result is of no interest: the client is expected to break off here.
        SSL_accept(session.get());
        close(client);
        close(socket_);
    }

    Owned<EVP_PKEY> key_{EVP_RSA_gen(2048), EVP_PKEY_free};
    Owned<X509> certificate_{X509_new(), X509_free};
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system choose a free one; url() reads it from here.
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Declared last, so destroyed first: it joins while the key and the certificate still exist.
    // Shake waits in accept, so an instance to which nobody connects never finishes its
    // destructor.
    std::jthread thread_;
};

class Transport : public WorldTest {
protected:
    HttpResponse Get(const std::string& path) { return Http::SendBlocking({.url = server.url() + path}); }

    StandInServer server;
};

TEST_F(Transport, RefusesASelfSignedCertificateBeforeSendingAnything) {
    const SelfSignedServer impostor;
    bool connected = false;
    const HttpResponse response = Http::SendBlocking({.url = impostor.url(), .onConnected = [&] { connected = true; }});
    EXPECT_EQ(response.result, Result::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(connected);

    EXPECT_TRUE(CertificateHasKey(impostor.certificate(), impostor.publicKey()));
    EXPECT_FALSE(CertificateHasKey(impostor.certificate(), "00"));
}

TEST_F(Transport, ARedirectKeepsTheBodyButTakesNoTokenElsewhere) {
    StandInServer other;
    other.SetReply("there", {"{}"});
    server.SetReply("here", {.status = 302, .headers = {{"Location", other.url() + "there"}}});
    const HttpResponse response = Http::SendBlocking({.method = "POST",
                                                      .url = server.url() + "here",
                                                      .headers = {"Authorization: Bearer a\r\nSmuggled: b"},
                                                      .body = {std::string("record")}});
    ASSERT_TRUE(response.ok());
    EXPECT_TRUE(server.requests()[0].headers.contains("authorization"));
    // The line break within the value must not start a header of its own.
    EXPECT_FALSE(server.requests()[0].headers.contains("smuggled"));
    EXPECT_FALSE(other.requests().at(0).headers.contains("authorization"));
    // Many clients turn a POST into a GET at a 302; here the record must still arrive.
    EXPECT_EQ(other.requests().at(0).body, "record");
}

TEST_F(Transport, SpeaksNothingButHttp) {
    server.SetReply("here", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    for (const HttpResponse& response : {Get("here"), Http::SendBlocking({.url = "file:///etc/passwd"})}) {
        EXPECT_FALSE(response.ok());
        // Nothing of the local file may come through, whether the redirect or the caller named it.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Transport, ASilentServerEndsInATimeOutOrWhenTheWindowCloses) {
    server.SetReply("silent", {.manner = Manner::Silent});
    EXPECT_EQ(Http::SendBlocking({.url = server.url() + "silent", .timeout = 0.05f}).result, Result::ConnectionError);

    int turns = 0;
    // True for four turns and false at the fifth, which ends the request; the count of 5 shows
    // that it is not asked again.
    Http::whileBlocking = [&turns] { return ++turns < 5; };
    EXPECT_FALSE(Get("silent").ok());
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(Http::inFlight(), 0);
    EXPECT_GT(Http::TakeBlockedSeconds(), 0);
    EXPECT_EQ(Http::TakeBlockedSeconds(), 0);
}

TEST_F(Transport, ADownloadAdvancesWithTheFramesAndLeavesOnlyAWholeFile) {
    const std::filesystem::path file = testing::TempDir() + "download_" + std::to_string(getpid());
    const std::string package(300'000, 'p');
    // The whole download comes first, so the cut-short one finds its file in place and must not
    // leave even that.
    for (const Manner manner : {Manner::Whole, Manner::CutShort}) {
        server.SetReply("package", {.body = package, .manner = manner});
        const HttpCall call = Http::Send({.url = server.url() + "package", .downloadTo = file});
        while (!call.done()) RunFrames(1);
        EXPECT_EQ(call.response().ok(), manner == Manner::Whole);
        EXPECT_TRUE(ReadFile(file) == (manner == Manner::Whole ? std::optional(package) : std::nullopt));
    }
    Http::Send({.url = server.url() + "package", .downloadTo = file}).Abort();
    EXPECT_FALSE(exists(file));
}

TEST_F(Transport, ADownloadStaysWithinItsBoundsAndIsItsOwnersAlone) {
    const std::filesystem::path file = testing::TempDir() + "bounded_" + std::to_string(getpid());
    // A demand of 1 GiB above the free space gives the last case a bound that the disk cannot
    // meet.
    const uint64_t free = std::filesystem::space(testing::TempDir()).available;
    const std::string package(300'000, 'p');
    // The bound itself is still allowed: 300,000 bytes pass with mostBytes at 300,000 and fail at
    // 299,999. The endless reply announces no length, so only counting what arrives can stop it.
    const struct {
        const char* name;
        Manner manner;
        uint64_t mostBytes, keepFreeBytes;
        bool saved;
    } cases[] = {
        {"just within", Manner::Whole, package.size(), 1 << 20, true},
        {"announced too long", Manner::Whole, package.size() - 1, 0, false},
        {"no end and no length", Manner::Endless, 10 << 20, 0, false},
        {"the disk would fill", Manner::Whole, UINT64_MAX, free + (1ull << 30), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.SetReply("package", {.body = package, .manner = each.manner});
        const HttpResponse response = Http::SendBlocking({.url = server.url() + "package",
                                                          .downloadTo = file,
                                                          .mostBytes = each.mostBytes,
                                                          .keepFreeBytes = each.keepFreeBytes});
        EXPECT_EQ(response.ok(), each.saved);
        EXPECT_EQ(exists(file), each.saved);
        if (each.saved) {
            namespace fs = std::filesystem;
            EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
            // Each case starts without a file, so that none is judged by what another saved.
            fs::remove(file);
        }
    }
}

}  // namespace
}  // namespace orvanta
