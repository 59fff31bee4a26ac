// Measures every scene, or those named, under random input, and marks the rows that are over budget. Without names it
// also measures a crowd of stereo sprites, and what is left after visiting every scene again and again.

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <span>

#include "core/dialogs/message_box.h"
#include "core/server/record_outbox.h"
#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "mainscene/frame/ui_frame.h"
#include "mainscene/main_scene.h"
#include "stand_in_load.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "tools/drive/backlog.h"
#include "tools/drive/random_player.h"
#include "tools/server/stand_in_server.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_info.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr double kLoadBudgetMs = 150, kLogicBudgetMs = 2, kDrawBudgetPasses = 6, kMemoryBudgetMb = 300;
/// For a scene of the stages that show each eye its own picture.
constexpr double kBinocularDrawBudgetPasses = 3.5;
constexpr int kActs = 40, kFramesPerAct = 10;

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

/// In the time that the main thread computes: unlike the wall clock, it does not count the time that other
/// processes of a shared machine take from it.
double ComputingMilliseconds(const auto& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

/// The computing time of every thread of the process, the software renderer's too.
double ProcessMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

void Draw() {
    Graphics::DrawFrame();
    Graphics::Finish();
}

void Measure(const std::string& name) {
    Driver driver;
    driver.Boot();
    driver.Login();
    const auto scenes = Driver::Scenes();
    const auto scene = std::ranges::find(scenes, name, &Driver::ListedScene::name);
    if (scene == scenes.end()) return;  // only in the check-only mode
    const int stage = scene->stages.front();
    driver.OpenGameList(stage);
    Draw();

    // Timed before the scene comes: drawn between its load and the frames measured, the timing's screen-sized picture
    // made the first of them about a pass slower, work of the bench's and not of the scene's.
    const double pass = Graphics::TimeFullScreenPass() * 1000;
    // The same in the work that the process computes, which other processes of a shared machine lengthen far less.
    const double passWork = ProcessMilliseconds();
    Graphics::TimeFullScreenPass();
    const double workPerPass = (ProcessMilliseconds() - passWork) / Graphics::kTimedPasses;

    const double load = Milliseconds([&] {
        SceneManager::LoadScene(name);
        driver.StepFrames();
        Draw();
    });
    RandomPlayer player(driver, 1);
    std::vector<double> logic, drawing, work;
    for (int act = 0; act < kActs && Driver::SceneName() == name; ++act) {
        for (int frame = 0; frame < kFramesPerAct; ++frame) logic.push_back(ComputingMilliseconds(World::RunFrame));
        const double workBefore = ProcessMilliseconds();
        drawing.push_back(Milliseconds(Draw) / pass);
        work.push_back((ProcessMilliseconds() - workBefore) / workPerPass);
        player.Act();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double step = Percentile(logic, 0.99), passes = Percentile(drawing, 0.95), memory = usage.ru_maxrss / 1024.0;
    const double workPasses = Percentile(work, 0.95);
    const double drawBudget = IsBinocularStage(stage) ? kBinocularDrawBudgetPasses : kDrawBudgetPasses;
    const bool over = load > kLoadBudgetMs || step > kLogicBudgetMs || passes > drawBudget || memory > kMemoryBudgetMb;
    fmt::print("| {} | {:.0f} | {:.2f} | {:.1f} | {:.1f} | {:.0f} | {} |\n", name, load, step, passes, workPasses,
               memory, over ? "over" : "");
}

void MeasureCrowd() {
    constexpr int kSprites = 200, kFrames = 100;
    Driver driver;
    driver.Boot();
    driver.Login();
    driver.Enter("tss_blocks", 0);
    for (Node child : SceneManager::game_curr.children()) child.Hide();
    for (int i = 0; i < kSprites; ++i) {
        const Node node = SceneManager::game_curr.Child("Sprite").At(i % 20 * 0.85f - 8, i / 20 * 0.9f - 4);
        const SpriteRenderer& sprite = AddSprite(node, "ui/owl");
        node.SetScale(0.8f / sprite.bounds().size.y).Add<Stero2D>().offset = 2;
    }
    SteroController::steroType = stereo_type::kOnGround;
    SteroController::ApplyChange();

    std::vector<double> drawing;
    for (int frame = 0; frame < kFrames; ++frame) {
        World::RunFrame();
        drawing.push_back(Milliseconds(Draw));
    }
    const double pass = Graphics::TimeFullScreenPass() * 1000;
    fmt::print("\n{} stereo sprites: {:.1f} passes (median). One pass: {:.1f} ms.\n", kSprites,
               Percentile(drawing, 0.5) / pass, pass);
}

double ResidentMb() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void MeasureRounds() {
    constexpr int kRounds = 5, kActsPerVisit = 5;
    Driver driver;
    driver.server().SetPlan({{.stage = 0, .seconds = 36000},
                             {.stage = 1, .seconds = 36000},
                             {.stage = 2, .seconds = 36000},
                             {.stage = 3, .seconds = 36000},
                             {.stage = 4, .seconds = 36000}});
    driver.Boot();
    driver.Login();
    // What each visit leaves behind beyond what was there before it, by scene, round after round.
    struct Counts {
        int objects, resources;
    };
    // The shared glyph cache fills as texts of new sizes are shown, up to its bound, and is not counted.
    const auto counts = [] { return Counts{World::objectCount(), Graphics::resourceCount() - Font::cachedPages()}; };
    std::map<std::string, std::vector<Counts>> added;
    fmt::print("\n| Round | Objects | GL resources | Of them glyph pages | Memory (MB) |\n|---|---|---|---|---|\n");
    for (int round = 1; round <= kRounds; ++round) {
        RandomPlayer player(driver, 1);
        for (const Driver::ListedScene& scene : Driver::Scenes()) {
            const Counts before = counts();
            driver.Enter(scene.name, scene.stages.front());
            // Not a press more once the scene is left, by a button of its own or at its end.
            for (int act = 0; act < kActsPerVisit && Driver::SceneName() == scene.name; ++act) player.Act();
            Draw();
            driver.Back();
            Draw();
            // The stand-in keeps every request that it has answered, in this process but not the application's.
            driver.server().ClearRequests();
            const Counts after = counts();
            added[scene.name].push_back({after.objects - before.objects, after.resources - before.resources});
        }
        driver.Step(5);
        Draw();
        fmt::print("| {} | {} | {} | {} | {:.0f} |\n", round, World::objectCount(), Graphics::resourceCount(),
                   Font::cachedPages(), ResidentMb());
    }
    // The first visit may fill caches; a scene that leaves something behind on later visits too is growing.
    for (const auto& [name, visits] : added) {
        Counts later{};
        for (const Counts& visit : std::span(visits).subspan(1)) {
            later.objects += visit.objects;
            later.resources += visit.resources;
        }
        if (later.objects > 0 || later.resources > 0)
            fmt::print("{} left {} objects and {} GL resources more in rounds 2 to {}\n", name, later.objects,
                       later.resources, kRounds);
    }
}

/// Where the request for the path came in the stand-in's journal, counted from the end; -1 where it never came.
ptrdiff_t LastOf(const std::vector<StandInServer::Request>& journal, std::string_view path) {
    for (ptrdiff_t i = std::ssize(journal) - 1; i >= 0; --i)
        if (journal[i].path == path) return i;
    return -1;
}

/// The outbox with records waiting on the tablet, driven as the application runs, frame after frame without waiting
/// for the requests in flight: the main thread's longest pause at a login, at a round's end and at a look of the
/// courier's; the time from the press to the lobby, and from the login until the clinic has every record.
void MeasureOutbox(int waiting) {
    constexpr int kFineness = 3;
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    Driver driver;
    driver.server().SetPlan({{.stage = kFineness, .seconds = 36000}});
    driver.Boot();
    driver.Login();
    size_t before = 0;
    const auto keepBacklog = [&driver, &before, waiting] {
        driver.waitsForRequests = true;
        driver.Enter("number_grid", kFineness);
        driver.server().SetReachable(false);
        driver.Step(2);
        driver.Back();
        KeepBacklog(waiting);
        // The courier's look finds them, and the clinic away.
        RecordOutbox::SendWaiting();
        driver.Settle();
        driver.server().SetReachable(true);
        driver.server().ClearRequests();
        before = driver.server().GameRecords().size();
    };
    // Asked now and then: the stand-in reads every record to answer. Its journal keeps only the latest requests.
    int frames = 0;
    const auto delivered = [&driver, &frames, &before, waiting] {
        return ++frames % 300 == 0 && driver.server().GameRecords().size() >= before + waiting;
    };

    keepBacklog();
    MainScene::_Instance->OnLogoutClick();
    driver.Settle();
    driver.waitsForRequests = false;
    driver.TakeLongestFrameMs();
    const auto pressed = Clock::now();
    driver.Login();
    if (!driver.StepUntil([] { return TreatManager::IsLogin; }, 60)) throw DriveError("The lobby did not open");
    const double toLobby = since(pressed);
    const double login = driver.TakeLongestFrameMs();
    if (!driver.StepUntil(delivered, 3600)) throw DriveError("The backlog did not arrive");
    const double delivery = since(pressed);

    // The same backlog again, which goes out while the round ends.
    keepBacklog();
    driver.Enter("number_grid", kFineness);
    driver.Step(2);
    driver.waitsForRequests = false;
    driver.TakeLongestFrameMs();
    const auto quit = Clock::now();
    World::Find<UIFrame>()->OnBtnQuitClick();
    const auto figure = [&driver] {
        const auto journal = driver.server().requests();
        return LastOf(journal, "treatPlanByUser") >= 0 && MessageBox::BoxUnitList.empty();
    };
    if (!driver.StepUntil(figure, 600))
        throw DriveError(fmt::format("The lobby did not read the round: {}", fmt::join(Driver::Texts(), " | ")));
    const double toFigure = since(quit);
    const double roundEnd = driver.TakeLongestFrameMs();
    if (!driver.StepUntil(delivered, 3600)) throw DriveError("The backlog did not arrive");
    const auto journal = driver.server().requests();
    const bool ahead = LastOf(journal, "newUpdateTreatInfo") < LastOf(journal, "gameRecord2023") &&
                       LastOf(journal, "treatPlanByUser") < LastOf(journal, "gameRecord2023");

    keepBacklog();
    driver.server().SetReachable(false);
    driver.waitsForRequests = false;
    driver.TakeLongestFrameMs();
    const double look = Milliseconds([] { RecordOutbox::SendWaiting(); });
    driver.Step(2);
    fmt::print("| {} | {:.1f} | {:.2f} | {:.1f} | {:.2f} | {} | {:.1f} | {:.1f} | {:.0f} |\n", waiting, login, toLobby,
               roundEnd, toFigure, ahead ? "yes" : "no", std::max(look, driver.TakeLongestFrameMs()), delivery,
               waiting / delivery);
}

/// The application boots once in a process.
void RunAgainWith(const char* option, const char* value = nullptr) {
    std::fflush(stdout);
    if (fork() == 0) _exit(execl("/proc/self/exe", "orvanta-bench", option, value, nullptr));
    wait(nullptr);
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    Log::SetConsoleLevel(Log::Level::Error);
    std::vector<std::string> names(argv + 1, argv + argc);
    const bool everything = names.empty();
    if (!everything && (names[0] == "--help" || names[0] == "-h")) {
        fmt::print(
            "orvanta-bench [SCENE...]\n"
            "Plays each scene, or every scene, under random input in a process of its own and prints a table: load,\n"
            "logic p99, drawing p95 on the wall clock and in work, peak memory; a row over budget is marked (the\n"
            "drawing of a scene of a binocular stage has 3.5 passes). Without names it also measures a crowd of\n"
            "stereo sprites, five rounds of visits to every scene, and the stand-in server at a year of records of\n"
            "1,000 patients, which --stand-in measures alone.\n"
            "orvanta-bench --outbox measures the outbox with 100, 1,000 and 10,000 records waiting on the tablet.\n");
        return 0;
    }
    if (!everything && names[0].starts_with("--")) {
        if (names[0] == "--one") Measure(names.back());
        if (names[0] == "--crowd") MeasureCrowd();
        if (names[0] == "--rounds") MeasureRounds();
        if (names[0] == "--stand-in") MeasureStandIn();
        if (names[0] == "--outbox") {
            fmt::print(
                "| Waiting | Login: longest frame (ms) | to the lobby (s) | Round's end: longest frame (ms) | to the "
                "figure (s) | report and plan first | Courier's look (ms) | Delivery (s) | Records a second |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
            for (const char* waiting : {"100", "1000", "10000"}) RunAgainWith("--outbox-of", waiting);
        }
        if (names[0] == "--outbox-of") MeasureOutbox(std::stoi(names.back()));
        return 0;
    }

    if (everything) {
        const Json sources = Json::Parse(Asset<TextAsset>("Txt/scene_sources")->text);
        for (const Json::Member& source : sources.members()) names.push_back(source.key);
    }
    fmt::print(
        "| Scene | Load (ms) | Logic, p99 (ms) | Drawing, p95 (passes) | Work, p95 (passes) | Peak (MB) | |\n"
        "|---|---|---|---|---|---|---|\n");
    for (const std::string& name : names) RunAgainWith("--one", name.c_str());
    if (!everything) return 0;
    RunAgainWith("--crowd");
    RunAgainWith("--rounds");
    RunAgainWith("--stand-in");
}
