#include "tests/support/eyes.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "stereo/stereo_2d_controller.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_object.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta::eyes {
namespace {

/// A pixel that changes this much in any channel belongs to a letter.
constexpr int kLetterChange = 48;
/// Fewer letter pixels than this: the text is covered, or too small to matter.
constexpr size_t kFewestLetterPixels = 12;
/// The share of letter pixels that stand out at least as much as the reading says; the rest are their soft edges.
constexpr float kCore = 0.2f;
/// The farthest that the eyes' copies of a text are looked for from their text, to either side.
constexpr int kFarthestApart = 160;

/// Where a graphic is drawn among all: the greater, the nearer the front. A graphic of the world lies behind all.
std::pair<int, int> DrawnAt(const Graphic& graphic) {
    const Canvas* canvas = graphic.canvas();
    if (!canvas) return {-1, 0};
    const Canvas& sorting = canvas->sortingCanvas();
    const auto canvases = Canvas::FrontToBack();
    const auto& graphics = sorting.graphics();
    return {static_cast<int>(canvases.end() - std::ranges::find(canvases, &sorting)),
            static_cast<int>(std::ranges::find(graphics, &graphic) - graphics.begin())};
}

/// The dark veils over the whole screen that a box or a panel spreads behind itself.
std::vector<const Image*> Shades() {
    std::vector<const Image*> shades;
    for (const Image* image : World::FindAll<Image>()) {
        constexpr float kDark = 0.3f, kMost = 0.9f;
        const Vec2 size = ScreenRect(image->node()).size;
        // The picture that joins the eyes' pictures, which holds what the eye copies draw, veils nothing.
        if (dynamic_cast<const EyeJoin*>(image)) continue;
        if (!image->sprite && image->enabled() && image->color.a >= kDark && size.x >= kMost * Screen::size().x &&
            size.y >= kMost * Screen::size().y)
            shades.push_back(image);
    }
    return shades;
}

/// Behind a veil, a text is not to be read until the box or the panel goes.
bool Veiled(const VisibleText& text, const std::vector<const Image*>& shades) {
    const auto* graphic = text.node.TryGet<Text>();
    return graphic && std::ranges::any_of(shades, [&](const Image* shade) {
               return !text.node.IsInside(shade->node()) && DrawnAt(*graphic) < DrawnAt(*shade);
           });
}

bool MeantForBothEyes(const VisibleText& text) {
    if (text.node.layer() == layers::kLeftEye || text.node.layer() == layers::kRightEye) return false;  // a copy
    if (std::ranges::none_of(text.text, [](char c) { return !std::isspace(static_cast<unsigned char>(c)); }))
        return false;
    const auto* stereo = text.node.TryGet<Stero2D>();
    return !stereo || stereo->steroSide == SteroSide::Both || stereo->steroSide == SteroSide::Auto;
}

/// The change at the `kCore` share of the strongest.
int CoreOf(std::vector<int>& changes) {
    const auto at = changes.begin() + static_cast<std::ptrdiff_t>(changes.size() * kCore);
    std::nth_element(changes.begin(), at, changes.end(), std::greater<>());
    return *at;
}

/// How far the blue channel's picture of a text lies to the right of the red channel's: the shift at which the columns
/// of what the text changes in blue best match those in red. Each eye's copy may stand out of the text's own place.
int Apart(const VisibleText& text, const Bitmap& with, const Bitmap& without) {
    const int from = std::max(static_cast<int>(text.rect.min.x) - kFarthestApart, 0);
    const int to = std::min(static_cast<int>(std::ceil(text.rect.max().x)) + kFarthestApart, with.width());
    const int top = std::max(static_cast<int>(text.rect.min.y), 0);
    const int bottom = std::min(static_cast<int>(std::ceil(text.rect.max().y)), with.height());
    std::vector<int64_t> red(static_cast<size_t>(std::max(to - from, 0))), blue(red.size());
    for (int y = top; y < bottom; ++y)
        for (int x = from; x < to; ++x) {
            const Pixel a = with.At(x, y), b = without.At(x, y);
            red[x - from] += std::abs(a.r - b.r);
            blue[x - from] += std::abs(a.b - b.b);
        }
    int best = 0;
    int64_t bestMatch = -1;
    for (int shift = -kFarthestApart; shift <= kFarthestApart; ++shift) {
        int64_t match = 0;
        for (int x = std::max(0, -shift); x < static_cast<int>(red.size()) && x + shift < static_cast<int>(red.size());
             ++x)
            match += red[x] * blue[x + shift];
        if (match > bestMatch || (match == bestMatch && std::abs(shift) < std::abs(best)))
            best = shift, bestMatch = match;
    }
    return best;
}

std::optional<Reading> Read(const VisibleText& text, const Bitmap& with, const Bitmap& without) {
    const Int2 from = glm::max(Int2(text.rect.min), Int2{0});
    const Int2 to = glm::min(Int2(glm::ceil(text.rect.max())), Int2{with.width(), with.height()});
    std::vector<int> red, blue, any;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const Pixel a = with.At(x, y), b = without.At(x, y);
            const int r = std::abs(a.r - b.r), g = std::abs(a.g - b.g), bl = std::abs(a.b - b.b);
            if (std::max({r, g, bl}) < kLetterChange) continue;
            red.push_back(r);
            blue.push_back(bl);
            any.push_back(std::max(r, bl));
        }
    if (red.size() < kFewestLetterPixels) return {};
    const auto standingOut = [](const std::vector<int>& changes) {
        return static_cast<int>(std::ranges::count_if(changes, [](int change) { return 2 * change >= kReadable; }));
    };
    Reading reading{.text = text.text,
                    .node = text.node,
                    .pixels = standingOut(any),
                    .leftPixels = standingOut(red),
                    .rightPixels = standingOut(blue)};
    reading.left = CoreOf(red);
    reading.right = CoreOf(blue);
    if (reading.left >= kReadable / 2 && reading.right >= kReadable / 2) reading.apart = Apart(text, with, without);
    return reading;
}

/// A text that the eyes see through its copies alone, where its copies show: hidden, its copies go with it.
void AddTextsShownByCopies(std::vector<VisibleText>& texts) {
    for (Stero2D* object : World::FindAll<Stero2D>()) {
        if (object->SteroProto != SteroProtoType::Text || !object->Left0.node || !object->Right0.node) continue;
        std::optional<Rect> shown;
        for (const VisibleText& text : texts)
            if (text.node == object->Left0.node || text.node == object->Right0.node) {
                const Vec2 min = shown ? glm::min(shown->min, text.rect.min) : text.rect.min;
                const Vec2 max = shown ? glm::max(shown->max(), text.rect.max()) : text.rect.max();
                shown = Rect{min, max - min};
            }
        const Node node = object->node();
        if (shown && std::ranges::none_of(texts, [&](const VisibleText& text) { return text.node == node; }))
            texts.push_back({node.Get<Text>().plainText(), *shown, node});
    }
}

/// A text that a game sets at a depth of its own, as a character to be found among others in depth: it is one of the
/// pictures, not a word to be read.
bool InDepthOnPurpose(Node node) {
    const auto* stereo = node.TryGet<Stero2D>();
    return stereo && stereo->UseSteroOffset && stereo->steroOffset != 0;
}

/// A stereo object whose copies show.
std::vector<Stero2D*> ShownStereoObjects() {
    std::vector<Stero2D*> shown;
    for (Stero2D* object : World::FindAll<Stero2D>())
        if (object->Left0.node && object->Right0.node && (object->Left0.node.active() || object->Right0.node.active()))
            shown.push_back(object);
    return shown;
}

bool InChannels(const Pixel& a, const Pixel& b, Color channels) {
    for (int channel = 0; channel < 3; ++channel)
        if (ToVec4(channels)[channel] > 0 && a.channel(channel) != b.channel(channel)) return true;
    return false;
}

/// Pictures of the present frame with the objects' copies and without them.
OneEyeShowing Compare(const std::vector<Stero2D*>& objects, SteroSide side) {
    const Bitmap with = Driver::Shot();
    for (Stero2D* object : objects) object->Left0.node.Hide(), object->Right0.node.Hide();
    const Bitmap without = Driver::Shot();
    const bool left = side == SteroSide::Left;
    const Color own = left ? SteroColor::ColorLeft : SteroColor::ColorRight;
    const Color other = left ? SteroColor::ColorRight : SteroColor::ColorLeft;
    OneEyeShowing showing;
    for (size_t i = 0; i < with.pixels().size(); ++i) {
        showing.ownPixels += InChannels(with.pixels()[i], without.pixels()[i], own);
        showing.otherPixels += InChannels(with.pixels()[i], without.pixels()[i], other);
    }
    return showing;
}

}  // namespace

std::vector<OneEyeShowing> ShowToOneEye(Driver& driver) {
    std::vector<OneEyeShowing> showings;
    driver.StepFrames(1);
    for (const SteroSide side : {SteroSide::Left, SteroSide::Right}) {
        std::vector<Stero2D*> objects = ShownStereoObjects();
        std::erase_if(objects, [side](const Stero2D* object) { return object->steroSide != side; });
        if (!objects.empty()) showings.push_back(Compare(objects, side));
        driver.StepFrames(1);
    }
    for (const SteroSide side : {SteroSide::Left, SteroSide::Right}) {
        std::vector<std::pair<Ref<Stero2D>, SteroSide>> sides;
        for (Stero2D* object : ShownStereoObjects())
            if (object->steroObjectType == SteroObjectType::Normal) {
                sides.emplace_back(object, object->steroSide);
                object->steroSide = side;
            }
        driver.StepFrames(1);
        std::vector<Stero2D*> objects;
        for (const auto& [object, _] : sides)
            if (object) objects.push_back(object.get());
        if (!objects.empty()) showings.push_back(Compare(objects, side));
        for (const auto& [object, was] : sides)
            if (object) object->steroSide = was;
        driver.StepFrames(1);
    }
    return showings;
}

std::vector<Reading> ReadTexts(Driver& driver) {
    driver.StepFrames(1);
    std::vector<VisibleText> texts = VisibleTexts();
    AddTextsShownByCopies(texts);
    const auto shades = Shades();
    std::erase_if(texts,
                  [&shades](const VisibleText& text) { return !MeantForBothEyes(text) || Veiled(text, shades); });
    const Bitmap with = Driver::Shot();
    std::vector<Text*> hidden;
    for (const VisibleText& text : texts)
        if (Text* graphic = text.node.TryGet<Text>(); graphic && graphic->enabled()) {
            graphic->SetEnabled(false);
            hidden.push_back(graphic);
        }
    driver.StepFrames(1);  // so that eye copies follow
    const Bitmap without = Driver::Shot();
    for (Text* graphic : hidden) graphic->SetEnabled(true);
    driver.StepFrames(1);

    std::vector<Reading> readings;
    for (const VisibleText& text : texts)
        if (auto reading = Read(text, with, without)) readings.push_back(*reading);
    return readings;
}

std::vector<std::string> UnreadableTexts(Driver& driver) {
    std::vector<std::string> unreadable;
    // The frame rate in the corner is for whoever looks after the device.
    const Text* frameRate = QZController::Instance ? QZController::Instance->text.get() : nullptr;
    for (const Reading& reading : ReadTexts(driver)) {
        if ((frameRate && reading.node == frameRate->node()) || InDepthOnPurpose(reading.node)) continue;
        if (reading.apart.value_or(0) != 0)
            unreadable.push_back(fmt::format("{} (the eyes see it {} pixels apart)", reading.text, *reading.apart));
        else if (!reading.ByBothEyes())
            unreadable.push_back(fmt::format("{} (left {} in {} of {} pixels, right {} in {})", reading.text,
                                             reading.left, reading.leftPixels, reading.pixels, reading.right,
                                             reading.rightPixels));
    }
    return unreadable;
}

int SeenByOneEye(Driver& driver) {
    driver.StepFrames(1);
    const Bitmap with = Driver::Shot();
    // What the eyes' copies show: each eye's taken away in turn, against the picture with both.
    const auto withoutCopies = [](Stero2D::EyeCopy Stero2D::*eye) {
        std::vector<Node> hidden;
        for (Stero2D* object : World::FindAll<Stero2D>())
            if (const Node copy = (object->*eye).node; copy && copy.active()) hidden.push_back(copy.Hide());
        const Bitmap without = Driver::Shot();
        for (const Node& copy : hidden) copy.Show();
        return without;
    };
    const Bitmap withoutLeft = withoutCopies(&Stero2D::Left0), withoutRight = withoutCopies(&Stero2D::Right0);
    // And what the scene shows in its own colours, as red and green items.
    SceneManager::game_curr.Hide();
    driver.StepFrames(1);  // so that eye copies follow
    const Bitmap withoutScene = Driver::Shot();
    SceneManager::game_curr.Show();
    driver.StepFrames(1);
    // The copies of an object for both eyes in one place change each eye's channel alike. Where they lie apart, or
    // show to one eye, one eye's copies change a pixel otherwise than the other's.
    constexpr int kPlain = 24;
    const auto copiesDiffer = [](int left, int right) { return std::abs(left - right) >= kPlain; };
    // What the scene draws in its own colours changes both channels, however unlike, unless it is in one eye's colour.
    const auto oneEyed = [](int left, int right) {
        return std::max(left, right) >= 2 * kPlain && std::min(left, right) < kPlain;
    };
    return static_cast<int>(std::ranges::count_if(std::views::iota(size_t{0}, with.pixels().size()), [&](size_t i) {
        const Pixel shown = with.pixels()[i];
        return copiesDiffer(shown.r - withoutLeft.pixels()[i].r, shown.b - withoutRight.pixels()[i].b) ||
               oneEyed(std::abs(shown.r - withoutScene.pixels()[i].r), std::abs(shown.b - withoutScene.pixels()[i].b));
    }));
}

}  // namespace orvanta::eyes
