#include <gmock/gmock.h>

#include "core/server/records.h"
#include "core/tools/extensions.h"
#include "core/tools/file_tool.h"
#include "core/tools/main_scene_statics.h"
#include "core/tools/place_name.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"

namespace orvanta {
namespace {

using testing::Contains;
using testing::Optional;

TEST(Extensions, IdentityNumbersNeedAProvinceADateAndTheirCheckCharacter) {
    EXPECT_TRUE(Extensions::IsIDCard("11010519491231002X"));
    EXPECT_TRUE(Extensions::IsIDCard("11010519491231002x"));
    for (const char* wrong : {"110105194912310021", "99010519491231002X", "110105194902300020", "1101051949123100", ""})
        EXPECT_FALSE(Extensions::IsIDCard(wrong)) << wrong;
}

TEST(Extensions, PatternsSurviveAnOverlongText) {
    EXPECT_TRUE(MatchesPattern("13800000001", MainScenceStatics::reg_mobile));
    EXPECT_FALSE(MatchesPattern("23800000001", MainScenceStatics::reg_mobile));
    EXPECT_TRUE(Extensions::IsEmail("a.b-c@clinic.org"));
    EXPECT_FALSE(Extensions::IsEmail(std::string(1'000'000, 'a')));
}

TEST(Extensions, DigestsAreOfTheGb2312Bytes) {
    EXPECT_EQ(Extensions::MD5Encrypt("abc", 16), "3cd24fb0d6963f7d");
    EXPECT_EQ(Extensions::MD5Encrypt("中", 32), Md5Hex("\xD6\xD0"));
}

TEST(Versions, CompareByNumberNotByText) {
    EXPECT_EQ(Version::Parse("1.10.0.0")->CompareTo(*Version::Parse("1.9.9.9")), 1);
    EXPECT_FALSE(Version::Parse("1.2.3"));
    Calculate::versionlist = {"1.2", "1.10"};
    EXPECT_EQ(Calculate::GetVersionNumber(), "1.10");
    EXPECT_EQ(Calculate::GetVersionNumber(), "1.1.0.0");
}

TEST(FileTool, CopiesATreeWithoutOneExtensionAndReadsAPictureOnce) {
    const std::filesystem::path root = testing::TempDir() + "file_tool_" + std::to_string(getpid());
    WriteFileAtomically(root / "from/sub/picture.png", Bitmap({3, 2}).EncodePng());
    WriteFileAtomically(root / "from/sub/picture.meta", "");
    FileTool::DeepCopyWithNotExtension(root / "from", root / "to", ".meta");
    const auto copy = root / "to/sub/picture.png";
    EXPECT_THAT(FileTool::FindAllFile(root / "to"), testing::ElementsAre(copy));

    EXPECT_EQ(FileTool::LoadTexture2DByIO(copy)->width(), 3);
    remove_all(root);
    EXPECT_TRUE(FileTool::LoadImageByIO(copy));
    EXPECT_FALSE(FileTool::LoadImageByIO(root / "other.png"));
}

TEST(PlaceName, TheBuiltTableHasEveryProvinceWithItsCitiesAndDistricts) {
    PlaceName::LoadJsonFile();
    EXPECT_THAT(PlaceName::GetProvinceArray(), Optional(testing::SizeIs(35)));
    EXPECT_THAT(PlaceName::GetCityList("辽宁省"), Optional(Contains("大连市")));
    EXPECT_THAT(PlaceName::Getdistrict("辽宁省", "大连市"), Optional(Contains("中山区")));
    EXPECT_FALSE(PlaceName::GetCityList("nowhere"));
}

}  // namespace
}  // namespace orvanta
