/*
 * Runs the settings store against real files: first start, damaged files, a failed write and the
 * caches. Settings live in static state, so the tests clear it with InitConfig or reset a cache
 * where a fresh read matters.
 */
#include "core/settings/edata.h"

#include <sys/resource.h>

#include <csignal>

#include "core/startup/api_default_json.h"
#include "engine/platform/files.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

class SettingsStore : public AppTest {
protected:
    static std::string FileText() { return ReadFile(Edata::File()).value_or("(no file)"); }
    static Json Stored(const char* key) { return Json::Parse(FileText())[key]; }
};

TEST_F(SettingsStore, StartsFromTheTemplateAndKeepsTheFirstDefault) {
    // The template's value wins over the default given here.
    EXPECT_EQ(Edata::GetData("lang", "0"), "cn");
    EXPECT_EQ(FileText(), ApiDefaultJson::configE);
    EXPECT_FALSE(Edata::HasData("x"));
    EXPECT_EQ(Edata::GetData("x", "a"), "a");
    EXPECT_EQ(Edata::GetData("x", "b"), "a");
    EXPECT_EQ(Stored("x"), Json("a"));
}

TEST_F(SettingsStore, KeepsADamagedFileBesideTheTemplate) {
    // An array, an object cut short and an empty file: none is a JSON object.
    for (const char* damaged : {"[1, 2]", "{\"lang\": \"en\", ", ""}) {
        // Empties the memory; otherwise the object from the pass before would answer and the file
        // would not be read.
        Edata::InitConfig();
        WriteFileAtomically(Edata::File(), damaged);
        EXPECT_EQ(Edata::GetData("lang", "fallback"), "fallback");
        EXPECT_EQ(FileText(), ApiDefaultJson::configE);
        EXPECT_EQ(ReadFile(Edata::File().string() + ".damaged"), damaged);
    }
}

TEST_F(SettingsStore, AFullDiskLeavesTheOldFileAndLosesNoChange) {
    Edata::SetData("checkRecordResults1", "正常");
    const std::string before = FileText();

    // Writing past the size limit raises this signal, which would end the process; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 20 bytes, so it can be raised again afterwards.
    const rlimit tiny{20, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    Edata::SetData("lang", "en");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(FileText(), before);
    // One entry in the folder means that the failed write left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 1);
    // This write succeeds and carries "lang" along, because the file is not read again while a
    // change is unsaved.
    Edata::SetData("later", "1");
    EXPECT_EQ(Stored("lang"), Json("en"));
    EXPECT_EQ(Stored("checkRecordResults1"), Json("正常"));
}

TEST_F(SettingsStore, CachesVolumesAndTheViewingDistance) {
    WriteFileAtomically(Edata::File(), R"({"Sound_BG": 0.25, "Sound_Sound": "loud"})");
    // "loud" is no number, so the default volume of 1 applies.
    EXPECT_EQ(Edata::VolSound(), 1);
    EXPECT_EQ(Edata::VolBGM(), 0.25f);
    Edata::SetData("Sound_BG", "0.5");
    // The cache hides the new value until it is set to -1.
    EXPECT_EQ(Edata::VolBGM(), 0.25f);
    Edata::_VolBGM = -1;
    EXPECT_EQ(Edata::VolBGM(), 0.5f);

    for (const auto& [choice, cm] : std::map<std::string, float>{{"0", 60}, {"4", -1}, {"7", 40}, {"far", 50}}) {
        Edata::checkDistance_cm = 0;
        Edata::SetData("CheckDistance", choice);
        EXPECT_EQ(Edata::CheckDistanceCM(), cm) << choice;
        // Choice 3 would be 30 cm, but the distance stays at the one first read until the cache is
        // set to 0.
        Edata::SetData("CheckDistance", "3");
        EXPECT_EQ(Edata::CheckDistanceCM(), cm) << choice;
    }
}

}  // namespace
}  // namespace orvanta
