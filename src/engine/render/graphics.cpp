/*
 * Draws a frame from the live cameras and renderers. Each camera's renderers are sorted and
 * emitted into a `DrawList`, which `Device` then draws. Cameras with a target go first, then those
 * on the screen, then the overlay on top of them. The overlay's list is built before the screen
 * cameras are drawn, because it decides what they can leave out. `Blit` and the timing of a pass
 * use a list with a single rectangle.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/decode_job.h"
#include "engine/render/device.h"
#include "engine/render/font.h"
#include "engine/render/live_list.h"
#include "engine/render/renderer.h"

namespace orvanta {
namespace {

Int2 ScreenSize() { return {Screen::width, Screen::height}; }

/// A renderer and its place in the order of drawing.
struct Placed {
    Renderer* renderer;
    // Compared from left to right: solid bodies before the rest, then sorting layer, order within
    // the layer, and distance.
    std::tuple<bool, SortingLayer, int, float> key;
};

void EmitInOrder(std::vector<Placed> placed, DrawList& list) {
    // A stable sort keeps renderers with equal keys in the order of the live list, so they do not
    // swap places from one frame to the next while that order holds.
    std::ranges::stable_sort(placed, {}, &Placed::key);
    for (const Placed& entry : placed) Guarded(entry.renderer->node(), [&] { entry.renderer->Emit(list); });
}

DrawList ListFor(const Camera& camera) {
    DrawList list(camera.viewProjection(), camera.pixelSize());
    list.viewAxes = glm::mat3_cast(camera.node().rotation());
    list.viewPosition = camera.node().position();
    list.cullingMask = camera.cullingMask;

    std::vector<Placed> placed;
    for (Renderer* renderer : LiveList<Renderer>()) {
        if (renderer->isOverlay() || !renderer->IsSeenBy(camera)) continue;
        const Vec3 offset = renderer->node().position() - list.viewPosition;
        // An orthographic camera measures depth along its view axis, a perspective one the
        // straight distance. At distances 2 and 7, solid bodies get the keys 2 and 7 and go
        // nearest first; others get -2 and -7 and go farthest first, as blending needs, when layer
        // and order are equal.
        const float distance = camera.orthographic ? glm::dot(offset, list.viewAxes[2]) : glm::length(offset);
        // Solid bodies go nearest first, so that what they hide is never shaded.
        if (renderer->isSolid())
            placed.push_back({renderer, {false, SortingLayer::Default, 0, distance}});
        else
            placed.push_back({renderer, {true, renderer->sortingLayer, renderer->sortingOrder, -distance}});
    }
    EmitInOrder(std::move(placed), list);
    return list;
}

DrawList OverlayList() {
    std::vector<Placed> placed;
    // The overlay belongs to no camera, so culling and distance play no part and `sortingOrder`
    // alone decides.
    for (Renderer* renderer : LiveList<Renderer>())
        if (renderer->isOverlay())
            placed.push_back({renderer, {true, SortingLayer::Default, renderer->sortingOrder, 0}});
    DrawList list = DrawList::InPixels(ScreenSize());
    list.reordersApart = true;
    EmitInOrder(std::move(placed), list);
    return list;
}

DrawList FullScreenList(Int2 size, Paint paint) {
    DrawList list = DrawList::InPixels(size);
    list.AddRect(Mat4{1}, {{0, 0}, Vec2(size)}, DrawList::WholeTexture(), colors::kWhite, paint);
    return list;
}

/// Holds a camera's picture on its way through a post pass. It goes with the first frame that has none.
std::shared_ptr<RenderTexture> scratch;

void DrawCamera(const Camera& camera, const DrawList& list) {
    const auto clearColor = camera.clears ? std::optional(camera.clearColor) : std::nullopt;
    if (!camera.postPass) return Device::Draw(list, camera.target.get(), clearColor);

    const Int2 size = camera.pixelSize();
    // Cameras with a post pass share this picture one after another. It is made again whenever the
    // size differs from the last one used.
    if (!scratch || scratch->size() != size) scratch = std::make_shared<RenderTexture>(size.x, size.y);
    // A camera that does not clear draws over what is already there. The final `Blit` replaces the
    // whole target, so the earlier picture has to go through the pass as well.
    if (!camera.clears) Device::Copy(camera.target.get(), *scratch);
    Device::Draw(list, scratch.get(), clearColor);
    Graphics::Blit(scratch.get(), camera.target.get(), camera.postPass.get());
}

DrawList::Part PartOf(const Camera& camera, const DrawList& list) { return {&list, camera.channels, camera.gains}; }

/// Draws the cameras that have no target, starting with the last one that leaves nothing of those before it, and
/// each only where the overlay lets it show.
void DrawScreenCameras(std::span<Camera* const> cameras, const DrawList& overlay) {
    std::vector<std::pair<const Camera*, DrawList>> lastFirst;
    // Under an overlay that covers everything, no camera's list is built and the black clear is
    // skipped too.
    bool covered = overlay.coversTarget();
    // Walks back from the camera drawn last. With three cameras of which the middle one clears,
    // the list gets the third and the second, and the first costs nothing.
    for (auto camera = cameras.rbegin(); camera != cameras.rend() && !covered; ++camera) {
        if ((*camera)->target) continue;
        lastFirst.emplace_back(*camera, ListFor(**camera));
        // A camera that draws into channels never counts as covering, since it leaves the other
        // channels to those before it.
        covered = !(*camera)->drawsIntoChannels() && ((*camera)->clears || lastFirst.back().second.coversTarget());
        // A post pass may read pixels beside those that show. The eyes' lists are cut once they are joined, so that
        // copies that make one call in both eyes' channels still do under a dialog.
        if (!(*camera)->postPass && !(*camera)->drawsIntoChannels()) lastFirst.back().second.HideUnder(overlay);
    }
    const auto shown = [&overlay](DrawList list) {
        list.HideUnder(overlay);
        return list;
    };
    // Nothing fills the screen by itself, so it starts out black instead of showing remains of an
    // older frame.
    if (!covered) Device::Draw(DrawList::InPixels(ScreenSize()), nullptr, colors::kBlack);
    // Backwards through a list that is itself backwards, which restores the order of drawing.
    for (auto pass = lastFirst.rbegin(); pass != lastFirst.rend(); ++pass) {
        const Camera& camera = *pass->first;
        if (!camera.drawsIntoChannels()) {
            DrawCamera(camera, pass->second);
            continue;
        }
        const DrawList::Part part = PartOf(camera, pass->second);
        const auto next = std::next(pass);
        // Two neighbours that both draw into channels become one list and one draw if they can be
        // joined; otherwise each is drawn by itself.
        if (next != lastFirst.rend() && next->first->drawsIntoChannels()) {
            const DrawList::Part second = PartOf(*next->first, next->second);
            if (DrawList::CanJoin(part, second)) {
                Device::Draw(shown(DrawList::InChannels(part, &second)), nullptr, std::nullopt);
                // The loop's own step then moves past the second camera, which has just been
                // drawn.
                pass = next;
                continue;
            }
        }
        Device::Draw(shown(DrawList::InChannels(part)), nullptr, std::nullopt);
    }
}

}  // namespace

void Graphics::DrawFrame() {
    Window::RequireContext();
    Device::statistics = {};
    // Has to come before any list is built: emptying the cache later would end references to
    // glyphs in the middle of a frame.
    Font::TrimCache();

    std::vector<Camera*> cameras = LiveList<Camera>();
    // Lower depths are drawn first; cameras of equal depth keep their order in the live list.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    if (std::ranges::none_of(cameras, [](const Camera* camera) { return camera->postPass != nullptr; }))
        scratch.reset();
    // Drawn before the screen, so that a post pass there can read this frame's picture from a
    // target.
    for (const Camera* camera : cameras)
        if (camera->target) DrawCamera(*camera, ListFor(*camera));

    const DrawList overlay = OverlayList();
    DrawScreenCameras(cameras, overlay);
    Device::Draw(overlay, nullptr, std::nullopt);
    DecodeJob::EndRound();
}

void Graphics::Finish() {
    // Without a context there is nothing to wait for, and no GL call may be made.
    if (Window::hasContext()) glFinish();
}

Bitmap Graphics::ReadScreen() { return Device::ReadScreen(); }

Graphics::Statistics Graphics::statistics() { return Device::statistics; }

void Graphics::Blit(const Texture* source, RenderTexture* target, const Material* material) {
    // Works on a copy, so that forcing the blend to opaque leaves the caller's material alone.
    // Opaque makes the result replace the target, even where the source is transparent.
    Material replacing = material ? *material : Material();
    replacing.blend = Blend::Opaque;
    Device::Draw(FullScreenList(target ? target->size() : ScreenSize(), {source, &replacing}), target, colors::kClear);
}

int Graphics::resourceCount() { return Device::resourceCount; }

void* Graphics::ProcAddress(const char* name) { return Window::ProcAddress(name); }

double Graphics::TimeFullScreenPass() {
    // A shader of its own gets none of the short cuts that the default one does.
    static const Shader kPlain{
        .name = "plain", .fragment = "vec4 Shade() { return texture(_MainTex, vUv) * vColor; }", .premultiplied = true};
    const Material material(kPlain);
    const Texture texture(Screen::width, Screen::height, colors::kWhite.WithAlpha(0.5f));
    const DrawList list = FullScreenList(ScreenSize(), {&texture, &material});

    std::array<double, kTimedPasses> seconds;
    for (double& pass : seconds) {
        const auto start = std::chrono::steady_clock::now();
        Device::Draw(list, nullptr, std::nullopt);
        // GL only queues the draw. Without waiting here, the clock would measure how long it takes
        // to hand over the commands.
        Finish();
        pass = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(seconds);
    // The middle value, so that a slow first pass, which may have to prepare the shader and the
    // texture, does not distort the result.
    return seconds[seconds.size() / 2];
}

}  // namespace orvanta
