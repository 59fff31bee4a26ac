/*
 * Runs the holo scenes on pictures that the tests draw, and checks eye tracking, raster, stereo
 * cameras, landmarks and the refusal of unusable input. A Face is painted by Drawn, written out as
 * the camera's picture by Film and read by the scene in the frames that Show steps; the tests then
 * compare tracked eyes, pixels, shown text and logged errors with what was drawn. Deployment's
 * settings are put in place before Open boots the application. A picture stays on disk until the
 * next Film, so further frames see the same one.
 */
#include <fmt/format.h>

#include "core/deployment.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "holo/lens/auto_stereo.h"
#include "holo/scenes/scenes.h"
#include "holo/scenes/view.h"
#include "holo/tracking/run_eye_tracking.h"
#include "tests/support/app_test.h"

namespace orvanta::holo {
namespace {

constexpr Int2 kFrame{320, 240};

/// In pixels of the camera's frame.
struct Face {
    Vec2 centre;
    float tilt = 0;
    float eyeDistance = 60;

    // The tilt is in degrees. A centre of (160, 120) without tilt puts the eyes at (130, 120) and
    // (190, 120).
    Vec2 left() const { return centre - Heading(tilt) * eyeDistance / 2.f; }
    Vec2 right() const { return centre + Heading(tilt) * eyeDistance / 2.f; }
};

/// The test models know a face by its blue and its green pupil.
Bitmap Drawn(std::optional<Face> face, Int2 size = kFrame) {
    Bitmap frame(size, Color::Hex(0x707880));
    if (!face) return frame;
    const auto disc = [&frame](Vec2 centre, float radius, Color color) {
        // A pixel is painted where its middle, half a pixel in from its corner, lies within the
        // radius.
        for (int y = centre.y - radius; y <= centre.y + radius; ++y)
            for (int x = centre.x - radius; x <= centre.x + radius; ++x)
                if (glm::distance(Vec2(x, y) + 0.5f, centre) < radius) frame.Set(x, y, Pixel::From(color));
    };
    // Later discs cover earlier ones, hence skin, mouth, whites and then pupils. The radius equals
    // the eye distance, so the eyes sit half-way out, at 30 of 60 pixels.
    disc(face->centre, face->eyeDistance, Color::Hex(0xf0c8aa));
    disc(face->centre + Heading(face->tilt - 90) * 32.f, 9, Color::Hex(0xb04040));
    for (const auto& [eye, color] : {std::pair{face->left(), colors::kBlue}, {face->right(), colors::kGreen}}) {
        disc(eye, 10, colors::kWhite);
        disc(eye, 5, color);
    }
    return frame;
}

class HoloScenes : public AppTest {
protected:
    HoloScenes() {
        options.size = Int2{643, 363};
        Deployment::streamingAssets = "test-models";
        Deployment::deviceModel = "Alldocube Kuwan Pad Pro";
        Deployment::cameraFolder = DataFolder() / "camera";
        Log::Listen([](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors += line;
        });
    }

    /// The camera has one picture, which it reads anew for every frame.
    static void Film(const Bitmap& frame) { WriteFileAtomically(DataFolder() / "camera/frame.png", frame.EncodePng()); }
    void Show(std::optional<Face> face) {
        Film(Drawn(face));
        StepFrames();
    }
    void Open(const char* scene) {
        options.holo = scene;
        Boot();
    }
    // Tracked eyes are fractions of the frame and are scaled to pixels here. Without a face the
    // assertion leaves this helper, and the stale eyes are not compared.
    static void ExpectEyesOf(const Face& face) {
        constexpr float kPixelsOff = 1.5f;
        ASSERT_TRUE(RunEyeTracking::IsFaceFound());
        EXPECT_LT(glm::distance(RunEyeTracking::eyes().left * Vec2(kFrame), face.left()), kPixelsOff);
        EXPECT_LT(glm::distance(RunEyeTracking::eyes().right * Vec2(kFrame), face.right()), kPixelsOff);
    }

    // Static because the log listener captures nothing. Lines are joined without a break, so the
    // tests look for a substring.
    static inline std::string errors;
};

TEST_F(HoloScenes, AFaceIsFoundFollowedLostAndFoundAgain) {
    // Empty braces make an empty optional, not a default Face, so this is a picture of the
    // background alone.
    Film(Drawn({}));
    Open("preview");
    EXPECT_TRUE(ShowsText("Face Not Found"));
    EXPECT_TRUE(ShowsText("Input Size = 320 / 240"));

    Face face{{100, 150}};
    for (int step = 0; step < 8; ++step) {
        // Steps of five pixels and two degrees are small enough to follow. The last face has its
        // centre at (132, 126) and a tilt of 14, which puts its left eye at about 103 / 320 =
        // 0.32.
        face = {face.centre + Vec2{4, -3}, step * 2.f};
        Show(face);
        ExpectEyesOf(face);
    }
    EXPECT_TRUE(ShowsText("L = (0.3"));
    SaveShot("holo_preview");

    // A whole search would find it at once: only the fast tracker loses a face that jumps.
    const Face jumped{{230, 70}, -25};
    Show(jumped);
    EXPECT_FALSE(RunEyeTracking::IsFaceFound());
    // The picture is unchanged: the face lost in the frames before is found by searching anew.
    StepFrames();
    ExpectEyesOf(jumped);

    Show({});
    StepFrames();
    EXPECT_TRUE(ShowsText("Face Not Found"));
    // Losing the face leaves the last eyes in place.
    EXPECT_LT(glm::distance(RunEyeTracking::eyes().left * Vec2(kFrame), jumped.left()), 2);
    EXPECT_EQ(errors, "");
}

TEST_F(HoloScenes, TheRasterShiftsWithTheHeadAndStaysWhenItLeaves) {
    const auto topRightCorner = [] {
        const Bitmap shot = Shot();
        return std::vector(shot.pixels().end() - 100, shot.pixels().end());
    };
    Film(Drawn({}));
    Open("setup");
    EXPECT_TRUE(ShowsText("Parameter = Alldocube Kuwan Pad Pro"));
    EXPECT_TRUE(topRightCorner() == std::vector(100, Pixel{255, 255, 255}));

    Show(Face{{160, 120}});
    const auto centred = topRightCorner();
    const float offset = AutoStereo::raster().Offset;
    // With a face, about half of these 100 pixels have no green; without one they were all white.
    EXPECT_NEAR(std::ranges::count(centred, 0, &Pixel::g), 50, 5);
    // 130 / 320 = 0.41 and 190 / 320 = 0.59.
    EXPECT_TRUE(ShowsText("L:(0.41, 0.50)\nR:(0.59, 0.50)"));
    SaveShot("holo_setup");

    // The head moves 32 pixels in steps of four, since a single jump could lose the face.
    for (float x = 164; x <= 192; x += 4) Show(Face{{x, 120}});
    const auto moved = topRightCorner();
    EXPECT_NEAR(AutoStereo::raster().Offset - offset, -1.05, 0.05);
    EXPECT_FALSE(moved == centred);

    Show({});
    EXPECT_TRUE(ShowsText("No Face"));
    EXPECT_TRUE(topRightCorner() == moved);
}

TEST_F(HoloScenes, TheCamerasFollowTheHead) {
    Film(Drawn({}));
    Open("view");
    SaveShot("holo_view");
    Show(Face{{160, 120}});
    auto& holo = The<Holo>();
    EXPECT_LT(glm::distance(holo.StereoCamera.localPosition(), Vec3(0.48f, 1.04f, -8.91f)), 0.05f);

    holo.MoveCamera({0.54f, 0.37f});
    EXPECT_LT(
        glm::distance(Vec4(holo.camL->lensShift, holo.camR->lensShift), Vec4(0.0409f, -0.0041f, -0.0401f, -0.0041f)),
        1e-4f);
    // At this disparity both cameras stand at exactly the same place.
    holo.SetDisparity(-1);
    EXPECT_EQ(holo.camL->node().position(), holo.camR->node().position());
}

TEST_F(HoloScenes, LandmarksAreDrawnWhileThereIsAFace) {
    const auto yellowPixels = [] {
        const Bitmap shot = Shot();
        return std::ranges::count(shot.pixels(), Pixel{255, 255, 0});
    };
    Film(Drawn(Face{{150, 120}, 10}));
    Open("landmarks");
    Show(Face{{158, 124}, 10});
    // Pure yellow is none of the colours that Drawn paints.
    EXPECT_GT(yellowPixels(), 50);
    SaveShot("holo_landmarks");
    Show({});
    EXPECT_EQ(yellowPixels(), 0);
}

TEST_F(HoloScenes, EverySceneRunsWithoutCameraOrModels) {
    Deployment::streamingAssets = "nowhere";
    Open("setup");
    for (const bool withCamera : {false, true}) {
        // Filmed before the scene is loaded again, so the second round starts with a picture and
        // lacks only the models.
        if (withCamera) Film(Drawn(Face{{160, 120}}));
        LoadScene(*FindScene("setup"));
        StepFrames();
        for (const char* scene : {"preview", "landmarks", "setup", "view"}) {
            Tap(fmt::format("Canvas/{}", scene));
            StepFrames(2);
            Shot();
            EXPECT_EQ(World::roots().back().name(), scene);
            EXPECT_FALSE(RunEyeTracking::IsFaceFound());
        }
        EXPECT_THAT(errors, testing::HasSubstr(withCamera ? "cannot be read" : "cannot be opened"));
    }
}

TEST_F(HoloScenes, UnusableModelsAndFramesAreLoggedAndFindNoFace) {
    const auto models = DataFolder() / "Vexlo/FastEyeModel", sound = ProgramFolder() / "test-models/Vexlo/FastEyeModel";
    // The copy makes no missing parent folders, so they have to exist first.
    std::filesystem::create_directories(models);
    std::filesystem::copy(sound, models);
    Deployment::streamingAssets = DataFolder();
    WriteFileAtomically(models / "reg.tflite", "not a model, though long enough to be looked at");
    const auto expectRefusal = [this](const char* reason) {
        errors.clear();
        // Errors are cleared and the scene loaded afresh, so the reason found belongs to the files
        // as they are now.
        LoadScene(*FindScene("preview"));
        StepFrames(2);
        EXPECT_TRUE(ShowsText("Face Not Found"));
        EXPECT_THAT(errors, testing::HasSubstr(reason));
    };
    Film(Drawn(Face{{120, 120}}));
    Open("preview");
    expectRefusal("is no TensorFlow Lite model");
    WriteFileAtomically(models / "reg.tflite", *ReadFile(sound / "anchor.tflite"));
    expectRefusal("has too few inputs");
    // The sound file goes back before the next is spoilt, so that one thing at a time is wrong.
    WriteFileAtomically(models / "reg.tflite", *ReadFile(sound / "reg.tflite"));
    WriteFileAtomically(models / "face_landmark.tflite", *ReadFile(sound / "iris_landmark.tflite"));
    expectRefusal("wrong shape");
    WriteFileAtomically(models / "face_landmark.tflite", *ReadFile(sound / "face_landmark.tflite"));
    // All models are sound again here, and only the frame's shape is left to refuse.
    Film(Drawn(Face{{120, 120}}, {240, 320}));
    expectRefusal("taller than wide");
}

TEST_F(HoloScenes, ATabletWithoutItsSecondCameraRunsWithNoFace) {
    Deployment::deviceModel = "Xiaomi 23043RP34G";
    // The picture does hold a face, so an empty frame cannot be why none is found.
    Film(Drawn(Face{{160, 120}}));
    Open("setup");
    EXPECT_TRUE(ShowsText("No Face"));
    EXPECT_THAT(errors, testing::HasSubstr("is missing"));
}

}  // namespace
}  // namespace orvanta::holo
