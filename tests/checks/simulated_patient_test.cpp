/*
 * Takes a patient with known eyes through the checks and compares what the program shows, records
 * and uses for the next training. In most tests a screenshot goes through PatientEyes, the
 * patient's limits decide what counts as seen, and the fixture answers by control, key or drag.
 * Record then waits for the lobby and fetches the stored result. WearGlasses comes before the
 * check starts, so that the picture and Look go by the same model.
 */
#include "core/dialogs/message_box.h"
#include "core/gaze/eye_tracer.h"
#include "core/settings/edata.h"
#include "engine/ui/screen_space.h"
#include "stereo/stereo_color.h"
#include "tests/checks/patient_eyes.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

using kit::Direction;
using enum SteroSide;

// One row of the table below. tolerance matters only to a patient with a suppressed eye, and text
// is what the screen shows, while the other expected strings are fields of the record.
struct Patient {
    const char* name;
    int glassesModel;
    SteroSide suppressed;
    bool squints;
    /// The fellow eye's strongest contrast at which a suppressed eye still sees.
    float tolerance;
    /// Where the cross seems to lie in the circle, in pixels.
    Vec2 misalignment;
    // What the simultaneous-vision check must find.
    const char *text, *result, *details, *remark;
};

// Keeps GoogleTest from printing the parameter's raw bytes, among them pointers that can differ
// between runs.
void PrintTo(const Patient&, std::ostream*) {}

/// Acts on screenshots alone, by pointer and keys.
class SimulatedPatient : public AppTest {
protected:
    SimulatedPatient() { options.size = Int2{1280, 720}; }

    void WearGlasses(int model) { Edata::SetData("rendermodel", std::to_string(glassesModel_ = model)); }
    PatientEyes Look() const { return {Shot(), glassesModel_}; }

    void Press(std::string_view control) {
        Step(0.4f);
        Tap(control);
        Step(0.2f);
    }

    void Answer(Direction direction, bool seen) {
        constexpr Key kKeys[] = {Key::Right, Key::Up, Key::Left, Key::Down};
        // An unseen picture gets a key that is surely wrong, the next in the list: Up for Right,
        // and by the modulo Right for Down. The list must follow the order of Direction's values.
        PressKey(kKeys[(static_cast<int>(direction) + !seen) % 4]);
        Step(0.2f);
    }

    void ReadChart(int smallestPixels) {
        Press("Go");
        while (FindControl("Skip")) {
            const auto [pixels, opening] = Look().MiddleOptotype();
            if (pixels == 40) SaveShot("check_acuity");
            Answer(opening, pixels >= smallestPixels);
        }
    }

    void ReadPatches(float faintest) {
        Press("Go");
        SaveShot("check_contrast");
        while (FindControl("Gabor1")) {
            const PatientEyes eyes = Look();
            int last = 1;
            for (int patch = 1; patch <= 9; ++patch)
                if (eyes.StripeContrast(ScreenRect(FindControl(fmt::format("Gabor{}", patch)))) > faintest)
                    last = patch;
            Press(fmt::format("Gabor{}", last));
        }
    }

    void ReadArrows(const std::function<bool(const PatientEyes::HiddenArrow&)>& sees) {
        Press("Go");
        while (FindControl("Skip")) {
            const auto arrow = Look().FindArrow();
            // Needed even for an arrow the patient does not see, since the wrong key is derived
            // from the true direction. A failure leaves this method only, not the test.
            ASSERT_TRUE(arrow);
            Answer(arrow->pointing, sees(*arrow));
        }
    }

    int CountBalls(const Patient& patient) {
        const PatientEyes eyes = Look();
        const int left = eyes.Blobs(Left, false).size(), right = eyes.Blobs(Right, false).size();
        // A suppressed eye adds nothing. A squinting patient sees a ball shown to both eyes twice;
        // with aligned eyes it fuses, so the right eye adds only what the left lacks.
        if (patient.suppressed != None) return patient.suppressed == Left ? right : left;
        return patient.squints ? left + right : left + eyes.Blobs(Right, true).size();
    }

    void HitMoles(const Patient& patient) {
        const SteroSide fellow = patient.suppressed == Left ? Right : Left;
        for (Step(0.7f);; Step(5 - 3 / 60.f)) {
            // Parks the pointer left of the area that Blobs scans, which starts at 153 pixels in a
            // width of 1280, so that nothing drawn at the pointer is taken for a mole.
            PointerMove({5, 300});
            const auto moles = Look().Blobs(fellow, true);
            ASSERT_EQ(moles.size(), 1u);
            SaveShot("check_moles");
            // With a tolerance of 0.7 the mole must fade to 0.6, and with 0.5 to 0.4; until then
            // the tap goes to the parked point and misses.
            const bool seesHammer = moles[0].strength < patient.tolerance;
            Tap(seesHammer ? moles[0].middle : Vec2{5, 300});
            if (FindControl("Again")) return;
        }
    }

    void PlaceCross(Vec2 misalignment) {
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindControl("Go")); }));
        Press("Go");
        const PatientEyes eyes = Look();
        ASSERT_EQ(eyes.Blobs(Left, true).size(), 1u);
        EXPECT_LT(glm::distance(eyes.Blobs(Left, true)[0].middle, Vec2{640, 360}), 3);
        // The patient believes the cross centred when it is off by the misalignment: {-126, 63}
        // puts it at 514, 423.
        Drag(eyes.Blobs(Right, true).at(0).middle, Vec2{640, 360} + misalignment);
        SaveShot("check_eye_position");
        Press("Sure");
    }

    /// Lets the countdown run out, and gives what the server then has.
    Json Record() {
        // Expectations do not end the method, as it must return a value; without a record the
        // caller gets an empty Json instead of an access past the end.
        EXPECT_TRUE(StepUntil([] { return SceneName() == "mainscene"; }));
        Settle();
        const auto records = server().CheckRecords("newcomer");
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? Json() : records[0];
    }

    void OpenReport() {
        for (const char* control : {"Face", "Tabs/CheckRecord", "Row/Time"}) Press(control);
    }

    void CloseReport() {
        for (const char* control : {"CheckReport/Panel/Close", "Panel/Close"}) Press(control);
    }

    void Begin(const char* check, int stage) {
        Login("newcomer");
        Enter(check, stage);
    }

private:
    int glassesModel_ = 0;
};

TEST_F(SimulatedPatient, AcuityAndContrastSensitivityAreThoseOfEachEye) {
    Begin("visualchack1", 3);
    Step(0.5f);
    SaveShot("check_help");
    Press("Go");
    // The right eye reads first: the limit of 3 pixels belongs to its 1.26, the limit of 38 to the
    // left eye's 0.16.
    ReadChart(3);
    ReadChart(38);
    EXPECT_TRUE(ShowsText("右眼视力：1.26\n左眼视力：0.16"));

    ASSERT_TRUE(StepUntil([] { return ShowsText("开始右眼对比敏感度检测"); }));
    // Again the right eye comes first. The sensitivities in the remark are inverse contrasts:
    // 34.48 is 1 / 0.029 and 6.25 is 1 / 0.16, each contrast above the limit given here.
    ReadPatches(0.021f);
    ReadPatches(0.12f);
    Press("Graph/Panel/Close");
    const Json record = Record();
    EXPECT_EQ(record["details"].Text(), "左眼视力:0.16;右眼视力:1.26");
    EXPECT_EQ(record["remark"].Text(),
              "34.48276|1.5,34.48276|3,34.48276|6,34.48276|9,34.48276|12,34.48276|15;"
              "6.25|1.5,6.25|3,6.25|6,6.25|9,6.25|12,6.25|15");

    OpenReport();
    EXPECT_TRUE(World::Find("Curves/Graph/Graph"));
    SaveShot("check_report_curves");
    CloseReport();

    // The left eye's line is 40 pixels high, and its bars are a fifth of that times the clinic's factor of 5.
    Enter("sjcj_blocks", 4);
    Step(15.5f);
    const Bitmap shot = Shot();
    std::vector<int> edges;
    for (int x = 1; x < 300; ++x)
        if (shot.At(x, 300) != shot.At(x - 1, 300)) edges.push_back(x);
    // Two neighbouring edges enclose one bar. With fewer than three edges, at() throws and the
    // test fails.
    EXPECT_EQ(edges.at(2) - edges.at(1), 40);
}

struct BinocularPatient : SimulatedPatient, testing::WithParamInterface<Patient> {};

TEST_P(BinocularPatient, IsFoundAsItIsAndTheNextTrainingDimsTheOtherEye) {
    const Patient& patient = GetParam();
    WearGlasses(patient.glassesModel);
    server().SetBaseConfig("sameTimeVal", 0.2f);
    Begin("simultaneousvisioncheck", 0);
    Step(0.2f);
    SaveShot("check_balls");
    Tap(fmt::format("Balls{}", CountBalls(patient)));
    if (patient.suppressed != None) HitMoles(patient);
    Step(0.3f);
    EXPECT_TRUE(ShowsText(patient.text));
    SaveShot("check_result");
    if (patient.suppressed == None) PlaceCross(patient.misalignment);

    const Json record = Record();
    EXPECT_EQ(record["checkResult"].Text(), patient.result);
    EXPECT_EQ(record["details"].Text(), patient.details);
    EXPECT_EQ(record["remark"].Text(), patient.remark);

    Enter("tss_blocks", 0);
    Step(0.1f);
    // strlen counts bytes, as substr does, so the multi-byte prefix is skipped whole and 0.6, for
    // example, remains.
    const float dimmed = std::stof(std::string(patient.details).substr(std::strlen("对比度:")));
    // The eye that is not suppressed gets dimmed. The released patient has 1 in the details, so
    // both eyes stay at full contrast.
    EXPECT_FLOAT_EQ(SteroColor::ColorLeft.a, patient.suppressed == Right ? dimmed : 1);
    EXPECT_FLOAT_EQ(SteroColor::ColorRight.a, patient.suppressed == Left ? dimmed : 1);
}

// The rows use glasses 0 to 3, so both lens orders and both colour pairs occur. The released
// patient has a suppressed eye but a tolerance of 2, above any strength a blob can have, so the
// first mole is hit and the result is normal.
INSTANTIATE_TEST_SUITE_P(
    Table, BinocularPatient,
    testing::Values(Patient{"normal", 0, None, false, 1, {0, 0}, "正常", "正常", "对比度:1", "Exo 0.00△,Hypo 0.00△"},
                    Patient{
                        "squinting", 1, None, true, 1, {-126, 63}, "斜视", "斜视", "对比度:1", "Eso 5.01△,Hyper 2.51△"},
                    Patient{"rightSuppressed",
                            2,
                            Right,
                            false,
                            0.7f,
                            {},
                            "右眼被抑制,左眼对比度60%可脱抑制",
                            "右眼被抑制",
                            "对比度:0.6",
                            ""},
                    Patient{"leftSuppressed",
                            3,
                            Left,
                            false,
                            0.5f,
                            {},
                            "左眼被抑制,右眼对比度40%可脱抑制",
                            "左眼被抑制",
                            "对比度:0.4",
                            ""},
                    Patient{"released", 0, Left, false, 2, {}, "正常", "正常", "对比度:1", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SimulatedPatient, ARepeatedMoleGameHasItsFullTimeAndTheGazeCanHit) {
    Begin("simultaneousvisioncheck", 0);
    Press("Balls2");
    // No hit in 20 seconds lets the first game run out, which brings up Again.
    Step(20);
    Press("Again");
    Press("Balls2");
    QZEyeTracer::Report({5, 300});
    for (int mole = 0; mole < 2; ++mole) {
        Step(0.7f);
        const Vec2 at = Look().Blobs(Left, true).at(0).middle;
        QZEyeTracer::Report(at);
        Step(4.2f);
        QZEyeTracer::Report({5, 300});
    }
    Step(8);
    EXPECT_EQ(Record()["details"].Text(), "对比度:0.25");
}

TEST_F(SimulatedPatient, FusionAmplitudesAreTheLastLevelsThatFused) {
    WearGlasses(3);
    Begin("fusioncheck", 1);
    Press("Go");
    // The limits lie just past the expected levels: 6.912 + 8 = 14.912 is still below 15.5, and
    // 9.953 is within 11.
    ReadArrows([](const auto& arrow) { return arrow.backgroundOffset < 15.5f; });
    ReadArrows([](const auto& arrow) { return arrow.backgroundOffset > -11; });

    // PixToDegInFusion gives a negative angle for a positive offset, so the sign is turned back
    // here; 8 is added to the recorded distance first.
    const auto degrees = [](float offset) {
        return fmt::format("{:.2f}", -TreatManager::PixToDegInFusion(offset + 8));
    };
    EXPECT_TRUE(ShowsText(fmt::format("散开度：{}°\n集合度：{}°", degrees(6.912f), degrees(9.95328f))));
    EXPECT_THAT(Record()["details"].Text(),
                testing::MatchesRegex(fmt::format("集合距离:9.9532[0-9]+;散开距离:6.912[0-9]*;集合度:{}°;散开度:{}°",
                                                  degrees(6.912f), degrees(9.95328f))));
    OpenReport();
    EXPECT_TRUE(ShowsText(degrees(6.912f)) && ShowsText(degrees(9.95328f)));
    CloseReport();

    Enter("rhs_blocks", 1);
    // Training starts from 5 plus four fifths of the recorded distance: 10.53 for 6.912 and 12.96
    // for 9.953.
    EXPECT_NEAR(QZController::checkData->polymerization, 5 + 0.8 * 6.912, 0.001);
    EXPECT_NEAR(QZController::checkData->dispersed, 5 + 0.8 * 9.953, 0.001);
}

struct StereoPatient : SimulatedPatient, testing::WithParamInterface<std::tuple<float, std::string, float>> {};

TEST_P(StereoPatient, GetsItsThresholdAndTrainsFromIt) {
    const auto& [threshold, details, trained] = GetParam();
    WearGlasses(1);
    Begin("stereopsischeck", 2);
    ReadArrows([&](const auto& arrow) { return arrow.backgroundOffset - arrow.arrowOffset >= threshold; });
    PressKey(Key::Up);  // behind the message that ends a perfect run
    CloseBoxes();
    EXPECT_THAT(Record()["details"].Text(), testing::StartsWith(details));
    Enter("lts_blocks", 2);
    EXPECT_EQ(QZController::changeDisPix, trained);
}

// A threshold of 0 gets down to 6.50, 4 stops at 10.00, and 99 sees no arrow: the record then says
// 0, yet training starts at 13.
INSTANTIATE_TEST_SUITE_P(Table, StereoPatient,
                         testing::Values(std::tuple{0.f, "视差:6.50;视差:", 6.5f},
                                         std::tuple{4.f, "视差:10.00;视差:", 10.f},
                                         std::tuple{99.f, "视差:0;视差:0", 13.f}));

TEST_F(SimulatedPatient, OneEyeFindsNoTraceOfEitherArrow) {
    Login("newcomer");
    for (const auto& [check, stage] : {std::pair{"fusioncheck", 1}, {"stereopsischeck", 2}}) {
        Enter(check, stage);
        while (!FindControl("Skip")) Press("Go");
        SaveShot("check_arrow");
        const PatientEyes eyes = Look();
        // Both eyes are needed to find the arrow's blocks; the counts below then use the left eye
        // alone.
        const std::vector<Int2> blocks = eyes.FindArrow().value().blocks;
        // On the arrow, as everywhere, half the pixels are lit and a quarter differ from their neighbour.
        double lit = 0, across = 0, up = 0;
        const double share = 1.0 / (blocks.size() * PatientEyes::kBlock * PatientEyes::kBlock);
        for (Int2 block : blocks)
            for (int y = block.y; y < block.y + PatientEyes::kBlock; ++y)
                for (int x = block.x; x < block.x + PatientEyes::kBlock; ++x) {
                    lit += share * (eyes.Light(Left, x, y) > 127);
                    // Random dots two pixels wide give a quarter, as half the neighbours share a
                    // dot and half of the rest differ. At a block's edge the neighbour lies
                    // outside it, so a seam around the arrow counts too.
                    across += share * (eyes.Light(Left, x, y) != eyes.Light(Left, x + 1, y));
                    up += share * (eyes.Light(Left, x, y) != eyes.Light(Left, x, y + 1));
                }
        EXPECT_NEAR(lit, 0.5, 0.02);
        EXPECT_NEAR(across, 0.25, 0.02);
        EXPECT_NEAR(up, 0.25, 0.02);
        FrameActions::BackMainGame();
        Settle();
    }
}

struct AllChecks : SimulatedPatient, testing::WithParamInterface<bool> {};

// Goes through all checks without looking, by pointer or gamepad, so the order and number of the
// records matter here, not the findings.
TEST_P(AllChecks, GiveSixRecordsInOrder) {
    const bool byGamepad = GetParam();
    UseCheckOnlyMode();
    Boot();
    if (byGamepad)
        Pad(0);
    else
        Press("allCheck/btnStar");

    // The limit of 200 turns makes a check that hangs fail at the list of records below instead of
    // running for ever.
    for (int turn = 0; turn < 200 && !ShowsText("全部检测已完成"); ++turn) {
        Step(0.5f);
        // Pressing Again would repeat the mole game, so the turn is passed until the button goes.
        if (FindControl("Again")) continue;
        if (byGamepad) {
            Pad(FindControl("Skip") ? 2 : 0);
            continue;
        }
        for (const char* control : {"Go", "Skip", "Gabor3", "Graph/Panel/Close", "Balls4", "Sure"})
            if (FindControl(control)) Tap(control);
    }
    Settle();

    std::vector<std::string> names;
    for (const Json& record : server().CheckRecords(server().administrator()))
        names.push_back(record["checkName"].Text());
    EXPECT_THAT(names, testing::ElementsAre("visualchack", "CSFcheck", "simultaneousvisioncheck", "eyepositioncheck",
                                            "fusioncheck", "stereopsischeck"));
}

INSTANTIATE_TEST_SUITE_P(ByPointerAndGamepad, AllChecks, testing::Bool());

}  // namespace
}  // namespace orvanta
