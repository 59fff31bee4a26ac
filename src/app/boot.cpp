#include "app/boot.h"

#include <fmt/format.h>
#include <malloc.h>

#include "app/persistent_root.h"
#include "core/bundles/bundle_unit.h"
#include "core/deployment.h"
#include "core/localisation/tips_controller.h"
#include "core/server/record_outbox.h"
#include "core/startup/api_default_json.h"
#include "core/startup/startup_error.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_cam.h"
#include "engine/platform/window.h"
#include "engine/render/font.h"
#include "engine/scene/world.h"
#include "holo/scenes/scenes.h"
#include "holo/settings.h"

namespace orvanta {
namespace {

constexpr Int2 kDefaultWindowSize{1280, 720};
/// How long a close may wait for records that a full disk kept in memory, and for those on their way.
constexpr float kRecordsAtCloseSeconds = 5;

/// Left to itself, the allocator raises this threshold, and then keeps the memory of every picture that was freed.
void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

void Configure(const Options& options) {
    if (!options.deployment.empty()) Deployment::Load(options.deployment);
    if (!options.server.empty()) Deployment::serverUrl = options.server;
    if (options.dpi) Deployment::dpi = *options.dpi;
    if (!options.data.empty()) SetDataFolder(std::filesystem::absolute(options.data));
    Application::arguments = options.arguments;
}

/// Done before anything is built, because a failure inside a component's hook would only be logged.
void CheckInstallation() {
    std::error_code failure;
    std::filesystem::create_directories(DataFolder(), failure);
    if (failure)
        throw StartupError(fmt::format("The data folder {} cannot be made: {}. Choose another with --data.",
                                       DataFolder().string(), failure.message()));
    RemoveLeftoverTemporaries(DataFolder());
    BundleUnit::Init();
    ApiDefaultJson::Load();
    Font::Regular().Has(U'视');
    Font::Bold().Has(U'视');
}

void OpenSurface(const Options& options, Surface surface) {
    Window::Open({.size = options.size.value_or(kDefaultWindowSize),
                  .dpi = Deployment::dpi > 0 ? std::optional(Deployment::dpi) : std::nullopt,
                  .fullscreen = options.fullscreen,
                  .offScreen = surface == Surface::OffScreen});
    if (surface == Surface::Window) Window::KeepAwake(true);
    Window::onTextDropped = [](const std::string& link) { Application::deepLinkActivated(link); };
    Window::onLowMemory = [] { Application::lowMemory(); };
}

void OpenHoloScene(const std::string& name) {
    holo::Settings::streamingAssets = ProgramFolder() / Deployment::streamingAssets;
    holo::Settings::adjustmentFile = Deployment::lensAdjustmentFile;
    WebCamTexture::pictureFolder = Deployment::cameraFolder;
    if (!Deployment::deviceModel.empty()) Device().model = Deployment::deviceModel;
    holo::LoadScene(*holo::FindScene(name));
}

}  // namespace

void Boot(const Options& options, Surface surface) {
    ReturnLargeBlocksWhenFreed();
    Configure(options);
    CheckInstallation();
    OpenSurface(options, surface);
    if (!options.holo.empty()) return OpenHoloScene(options.holo);
    TipsController::Load();  // The root has texts of its own.
    Node::Instantiate(PersistentRoot, {}, [](Node root) { root.SetName("Application"); });
}

void ShutDown() {
    RecordOutbox::Flush(kRecordsAtCloseSeconds);
    World::Clear();
    Preferences::Save();
    Window::Close();
}

bool QuitRequested() { return Application::quitRequested || Window::quitRequested; }

}  // namespace orvanta
