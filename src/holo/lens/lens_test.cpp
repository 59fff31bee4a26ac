#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "holo/lens/auto_stereo.h"
#include "holo/lens/delta_manager.h"
#include "tests/support/picture.h"

namespace orvanta::holo {
namespace {

const Eyes kCentred{{0.44f, 0.5f}, {0.56f, 0.5f}};

std::string MeasuredText() { return Pmts::getPmt(ParameterList::Alldocube_Kuwan_Pad_Pro).text; }

CaliData Parsed(const std::string& text) {
    CaliData lens;
    EXPECT_TRUE(lens.LoadFile(text));
    return lens;
}

TEST(HoloLens, TheRasterFollowsFromTheEyes) {
    const CaliData lens = Parsed(MeasuredText());
    const Raster raster = Raster::For(kCentred, lens).value();
    EXPECT_NEAR(raster.distReal, 39.6209, 1e-3);
    EXPECT_NEAR(raster.pitch(), 2.35355, 1e-5);
    EXPECT_NEAR(raster.tanTheta(), 0.59912, 1e-5);
    EXPECT_NEAR(raster.Offset, 1.08514, 1e-4);

    const Raster near = Raster::For({{0.2f, 0.5f}, {0.8f, 0.5f}}, lens).value();
    const Raster far = Raster::For({{0.49f, 0.5f}, {0.51f, 0.5f}}, lens, {1, 0, 0}).value();
    EXPECT_FLOAT_EQ(near.h_pitch, lens.lineHP.front().At(near.distReal));
    EXPECT_FLOAT_EQ(far.h_pitch, lens.lineHP.back().At(far.distReal) + 1);
    EXPECT_FALSE(Raster::For({kCentred.left, kCentred.left}, lens));
}

TEST(HoloLens, EveryDeviceHasAUsableTextAndAnUnknownOneGetsTheLast) {
    for (int device = 1; const size_t bands : {11, 11, 11, 9, 6, 4, 8}) {
        const auto choice = Pmts::getPmt(static_cast<ParameterList>(device++));
        EXPECT_TRUE(choice.find);
        EXPECT_EQ(Parsed(choice.text).lineOff.size(), bands);
        EXPECT_EQ(Contains(choice.text, "Placeholder"), choice.text != MeasuredText());
    }
    Device().model = "Toaster";
    const auto fallback = Pmts::getPmt(ParameterList::Auto);
    EXPECT_FALSE(fallback.find);
    const Raster raster = Raster::For(kCentred, Parsed(fallback.text)).value();
    EXPECT_GT(raster.pitch(), 0);
    EXPECT_LT(raster.tanTheta(), 0);
}

TEST(HoloLens, ADamagedTextChangesNothing) {
    CaliData lens = Parsed(MeasuredText());
    for (const auto& [sound, damaged] :
         {std::pair{"lineVP,-0.000240016", "lineVP,x"}, {"lineOff,0,0.7", ""}, {"d2,-7.324628", "d2"}}) {
        EXPECT_FALSE(lens.LoadFile("isOled,1\nd1,1\n" + Replace(MeasuredText(), sound, damaged))) << sound;
        EXPECT_EQ(lens.lineVP.size(), 4u);
        EXPECT_FLOAT_EQ(lens.d1, 5.63346f);
    }
    EXPECT_FALSE(lens.LoadFile("hvoList,30"));
    EXPECT_TRUE(lens.LoadFile(MeasuredText()));
    EXPECT_EQ(lens.distRealList, (std::vector{30, 40, 50, 60, 70}));
}

TEST(HoloLens, OnlyAWholeAdjustmentFileOfNumbersIsTaken) {
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("adjustment-{}", getpid());
    EXPECT_EQ(DeltaManager::ReadAdjustmentFile(file), "Fail\uE4CDNo Delta Parameter in Device Storage");
    const std::string numbers("\x3F\x80\0\0\xBF\0\0\0\x40\x20\0\0", 12), tail(8, '\0');
    WriteFileAtomically(file, numbers + tail);
    EXPECT_EQ(DeltaManager::ReadAdjustmentFile(file), "Read Storage Data Success");

    const std::string zeros(8, '\0'), notANumber("\x7F\xC0\0\0", 4), infinity("\x7F\x80\0\0", 4);
    for (const std::string& bytes : {numbers, zeros + notANumber + tail, zeros + infinity + tail}) {
        WriteFileAtomically(file, bytes);
        EXPECT_EQ(DeltaManager::ReadAdjustmentFile(file), "Fail\uE4CDRead Storage Data Error");
    }
    EXPECT_EQ(AutoStereo::DeltaHVO, Vec3(1, -0.5f, 2.5f));
    std::filesystem::remove(file);
}

/// Counts the sub-pixels that are not as the raster demands, for a white left and a black right view.
int WrongSubPixels(const Bitmap& screen, const CaliData& lens, const Raster& raster) {
    int wrong = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                const float* cell = &lens.pgdArray[2 * c + (lens.isOled && y % 2 ? 6 : 0)];
                const float phase =
                    Wrap((x + cell[0] + (y + cell[1]) * raster.tanTheta() - raster.Offset) / raster.pitch(), 1);
                const bool onAnEdge = std::abs(2 * phase - std::round(2 * phase)) < 1e-3f;
                const float expected = phase < 0.5f ? 255 * lens.gainArray[c] : 0;
                wrong += !onAnEdge && std::abs(screen.At(x, y).channel(c) - expected) > 1;
            }
        }
    }
    return wrong;
}

TEST(HoloLens, EverySubPixelShowsTheViewOfItsPhase) {
    picture::Open(203, 101);
    Interleaver interleaver;
    interleaver.SetViews(Texture::White(), std::make_shared<Texture>(1, 1, colors::kBlack));
    const auto draw = [&interleaver] {
        Graphics::Blit(nullptr, nullptr, interleaver.material().get());
        return Graphics::ReadScreen();
    };
    EXPECT_TRUE(draw() == Bitmap({203, 101}, colors::kWhite)) << "the left view, until there is a raster";

    const std::string oled = "isOled,1\ngain,1,0.8,0.4\npgdArray,-0.3,0,0,0,0.3,0,0.3,0.2,0.5,0,-0.3,0";
    for (const std::string& text :
         {MeasuredText(), MeasuredText() + oled, Pmts::getPmt(ParameterList::Mi_7Pro_TypeA).text}) {
        const CaliData lens = Parsed(text);
        const Raster raster = Raster::For(kCentred, lens).value();
        interleaver.SetLens(lens);
        interleaver.SetRaster(raster);
        EXPECT_EQ(WrongSubPixels(draw(), lens, raster), 0) << lens.DeviceModel << lens.isOled;
    }
}

}  // namespace
}  // namespace orvanta::holo
