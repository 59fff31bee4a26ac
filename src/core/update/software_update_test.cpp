#include "core/update/software_update.h"

#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using Download = SoftwareUpdate::Download;
using Manner = StandInServer::CannedReply::Manner;

class SelfUpdate : public AppTest {
protected:
    void Offer(std::string body, Manner manner = Manner::Whole, std::string url = {}) {
        OverrideReachability(Reachability::LocalNetwork);
        server().SetBaseConfig("version_android", 46);
        server().SetBaseConfig("md5_android", ToUpper(Md5Hex("the package")));
        server().SetBaseConfig("android_download",
                               Json::Array().Append(url.empty() ? server().url() + "package" : url));
        server().SetBaseConfig("updateInfo_android", "A new version");
        server().SetReply("package", {.body = std::move(body), .manner = manner});
    }

    void ExpectNothingKept(Download state) {
        Login();
        Step(6);
        EXPECT_EQ(SoftwareUpdate::dl_state, state);
        EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "downloads"));
        EXPECT_FALSE(ShowsText("A new version"));
    }
};

TEST_F(SelfUpdate, AGoodPackageWaitsForALocalNetworkAndIsThenOffered) {
    Offer("the package");
    OverrideReachability(Reachability::MobileData);
    Login();
    Step(5);
    EXPECT_TRUE(server().RequestsTo("package").empty());

    OverrideReachability(Reachability::LocalNetwork);
    ASSERT_TRUE(StepUntil([] { return ShowsText("A new version"); }));
    EXPECT_EQ(ReadFile(DataFolder() / "downloads/46.apk"), "the package");
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(DataFolder() / "downloads/46.apk").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    Step(0.5f);
    Tap("OK");
    EXPECT_TRUE(ShowsText("downloads/46.apk"));
}

TEST_F(SelfUpdate, AWrongDigestIsDeleted) {
    Offer("something else");
    ExpectNothingKept(Download::Mismatch);
}

TEST_F(SelfUpdate, ABrokenConnectionLeavesNoFile) {
    Offer("the package", Manner::CutShort);
    ExpectNothingKept(Download::Failed);
}

// Only the ceiling can end it soon: the time limit is half an hour.
TEST_F(SelfUpdate, AnEndlessAnswerStopsAtTheCeilingAndLeavesNoFile) {
    Offer(std::string(1 << 16, 'x'), Manner::Endless);
    Login();
    ASSERT_TRUE(StepUntil([] { return SoftwareUpdate::dl_state == Download::Failed; }, 600));
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "downloads"));
    EXPECT_FALSE(ShowsText("A new version"));
}

TEST_F(SelfUpdate, OnlyWebAddressesAreFetched) {
    WriteFileAtomically(DataFolder() / "local", "the package");
    Offer("", Manner::Whole, "file://" + (DataFolder() / "local").string());
    ExpectNothingKept(Download::Failed);
}

}  // namespace
}  // namespace orvanta
