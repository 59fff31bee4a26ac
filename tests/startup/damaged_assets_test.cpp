// A game whose bundle is damaged inside one entry, while its index still reads.

#include "core/dialogs/message_box.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "tests/support/app_test.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

struct DamagedEntry {
    const char* scene;
    int stage;
    /// Of the scene's bundle.
    const char* entry;
    /// A sound is read only when it is heard.
    bool heard = false;
};

void PrintTo(const DamagedEntry& damaged, std::ostream* out) { *out << damaged.scene << " " << damaged.entry; }

class DamagedAssets : public AppTest, public testing::WithParamInterface<DamagedEntry> {
protected:
    /// Changes four bytes in the middle of the entry's stored bytes, and nothing of the zip file's index.
    static void Damage(const fs::path& bundle, std::string_view entry) {
        std::string bytes = ReadFile(fs::canonical(bundle)).value();
        // Its local header comes first: the index, which names it too, is written last.
        const size_t name = bytes.find(entry);
        ASSERT_NE(name, std::string::npos);
        const size_t header = name - 30;
        ASSERT_EQ(bytes.substr(header, 4), std::string("PK\3\4"));
        const auto field = [&bytes](size_t at) {
            return static_cast<size_t>(static_cast<uint8_t>(bytes[at])) |
                   static_cast<size_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
        };
        const size_t size = field(header + 18) | field(header + 20) << 16;
        const size_t data = name + field(header + 26) + field(header + 28);
        for (size_t at = data + size / 2; at < data + size / 2 + 4; ++at) bytes[at] = static_cast<char>(~bytes[at]);
        fs::remove(bundle);
        ASSERT_TRUE(WriteFileAtomically(bundle, bytes));
    }
};

TEST_P(DamagedAssets, EndTheGameWithAMessageAndOnlyATrainedRoundsRecord) {
    const DamagedEntry& damaged = GetParam();
    Damage(UseCopyOfBundles() / fmt::format("prefabs_scenes_{}.bundle", damaged.scene), damaged.entry);
    if (damaged.heard) Audio::SetOutput(Audio::Output::Loopback);
    Login();
    Driver::Enter(damaged.scene, damaged.stage);
    ASSERT_TRUE(StepUntil([] { return SceneName() == "mainscene"; }, 20)) << "the game goes on";
    Settle();

    EXPECT_TRUE(ShowsText("加载资源出错，请重新安装客户端 : "));
    SaveShot("damaged_asset");
    EXPECT_TRUE(World::Find("GameList"));
    EXPECT_FALSE(ClockRuns());
    const float timeLeft = TreatManager::UseTime;
    Step(2);
    EXPECT_EQ(TreatManager::UseTime, timeLeft);
    // A sound is damaged only once the round has run a while: that round was trained, and goes out once.
    const size_t trained = damaged.heard ? 1 : 0;
    EXPECT_THAT(server().GameRecords(), testing::SizeIs(trained));
    EXPECT_THAT(Log::TakeFaults(), testing::Contains(testing::HasSubstr("damaged")));

    // The list goes on: another game plays and is handed in.
    CloseBoxes();
    Enter("tss_dacaidan", 0);
    Step(1);
    Leave();
    EXPECT_THAT(server().GameRecords(), testing::SizeIs(trained + 1));
}

INSTANTIATE_TEST_SUITE_P(
    InOneEntry, DamagedAssets,
    testing::Values(DamagedEntry{"lts_qingwaguohe", 2, "page/#0"}, DamagedEntry{"sjjx_fishing", 3, "page/#0"},
                    DamagedEntry{"tss_blocks", 0, "page/#0"}, DamagedEntry{"sjcj_zhuabao", 4, "text/levels/treasures"},
                    DamagedEntry{"tss_blocks", 0, "audio/fall", true}),
    [](const testing::TestParamInfo<DamagedEntry>& info) {
        std::string name = fmt::format("{}_{}", info.param.scene, info.param.entry);
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
        return name;
    });

}  // namespace
}  // namespace orvanta
