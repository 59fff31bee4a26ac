// Measures every scene, or those named, under random input, and marks the rows that are over budget.

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "tools/drive/random_player.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

constexpr double kLoadBudgetMs = 150, kLogicBudgetMs = 2, kDrawBudgetPasses = 6, kMemoryBudgetMb = 300;
constexpr int kActs = 40, kFramesPerAct = 10;

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

    const double load = Milliseconds([&] {
        SceneManager::LoadScene(name);
        driver.StepFrames();
        Draw();
    });
    const double pass = Graphics::TimeFullScreenPass() * 1000;
    RandomPlayer player(driver, 1);
    std::vector<double> logic, drawing;
    for (int act = 0; act < kActs && Driver::SceneName() == name; ++act) {
        for (int frame = 0; frame < kFramesPerAct; ++frame) logic.push_back(Milliseconds(World::RunFrame));
        drawing.push_back(Milliseconds(Draw) / pass);
        player.Act();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double step = Percentile(logic, 0.99), passes = Percentile(drawing, 0.95), memory = usage.ru_maxrss / 1024.0;
    const bool over =
        load > kLoadBudgetMs || step > kLogicBudgetMs || passes > kDrawBudgetPasses || memory > kMemoryBudgetMb;
    fmt::print("| {} | {:.0f} | {:.2f} | {:.1f} | {:.0f} | {} |\n", name, load, step, passes, memory,
               over ? "over" : "");
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    Log::SetConsoleLevel(Log::Level::Error);
    if (argc == 3 && argv[1] == std::string_view("--one")) {
        Measure(argv[2]);
        return 0;
    }

    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        const Json sources = Json::Parse(Asset<TextAsset>("Txt/scene_sources")->text);
        for (const Json::Member& source : sources.members()) names.push_back(source.key);
    }
    fmt::print(
        "| Scene | Load (ms) | Logic, p99 (ms) | Drawing, p95 (passes) | Peak (MB) | |\n|---|---|---|---|---|---|\n");
    // The application boots once in a process.
    for (const std::string& name : names) {
        std::fflush(stdout);
        if (fork() == 0) _exit(execl("/proc/self/exe", argv[0], "--one", name.c_str(), nullptr));
        wait(nullptr);
    }
}
