/*
 * Checks the grading formulas, the settings a grade applies, and the report written for a logged
 * error. The last two work on global state, such as `Graphics`, `Audio` and the report folder, so
 * what a test leaves there can reach the next one.
 */
#include "core/diagnostics/device_grade.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/crash_reports.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "tests/support/app_test.h"

namespace orvanta {

TEST(DeviceGrades, FollowTheWeightedScores) {
    const auto device = [](int cores, int memory, int graphics) {
        return DeviceInfo{.processorCount = cores, .systemMemoryMb = memory, .graphicsMemoryMb = graphics};
    };
    using Grader = DevicePerformanceGrader;
    // This sum of 4 and the next one of 2.5 lie exactly on a limit and so stay in the lower grade.
    // The third device scores 1, 1 and 2, which makes 1.2.
    EXPECT_EQ(Grader::GetMobileDeviceGrade(device(8, 4000, 0)), DeviceGrade::Medium);
    EXPECT_EQ(Grader::GetMobileDeviceGrade(device(4, 2048, 0)), DeviceGrade::Low);
    EXPECT_EQ(Grader::GetMobileDeviceGrade(device(2, 1000, 512)), DeviceGrade::VeryLow);
    EXPECT_EQ(Grader::GetPCDeviceGrade(device(16, 64000, 12000)), DeviceGrade::VeryHigh);
}

TEST(DeviceGrades, SetTheFrameRateTheQualityLevelAndOnALowDeviceTheSound) {
    for (const DeviceGrade grade : {DeviceGrade::High, DeviceGrade::Low}) {
        Graphics::targetFrameRate = 0;
        // Cleared in each round, so that a value found afterwards can only come from this call.
        Audio::deviceFormat.reset();
        DevicePerformanceGrader::ApplySettingsForGrade(grade);
        EXPECT_EQ(Graphics::targetFrameRate, 60);
        EXPECT_EQ(Graphics::qualityLevel, static_cast<int>(grade));
        EXPECT_EQ(Audio::deviceFormat.has_value(), grade == DeviceGrade::Low);
    }
    // Relies on Low being the last grade in the loop; after High the format would be empty and
    // must not be dereferenced.
    EXPECT_EQ(Audio::deviceFormat->sampleRate, 22050);
    EXPECT_EQ(Audio::deviceFormat->bufferSamples, 512);
    Audio::deviceFormat.reset();
    Graphics::qualityLevel = 4;
}

using ErrorReports = AppTest;

// Logs the same error twice and expects a single file, so the report folder must be empty
// beforehand.
TEST_F(ErrorReports, AnErrorIsReportedOnceWithTheLatestLines) {
    Login();
    for (int i = 0; i < 150; ++i) Log::Info(fmt::format("line {};", i));
    Log::Error("it broke");
    Log::Error("it broke");

    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(CrashReports::Folder()), {});
    // An assertion that stops the test, because `files[0]` is read next.
    ASSERT_EQ(files.size(), 1u);
    const std::string report = ReadFile(files[0]).value();
    EXPECT_EQ(Split(report, ",,").size(), 99u);
    EXPECT_THAT(report, testing::AllOf(testing::HasSubstr(":[Error]it broke"), testing::HasSubstr("demo"),
                                       testing::HasSubstr("line 52;"), testing::Not(testing::HasSubstr("line 51;"))));
}

}  // namespace orvanta
