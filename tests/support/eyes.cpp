#include "tests/support/eyes.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_object.h"

namespace orvanta::eyes {
namespace {

/// A pixel that changes this much in any channel belongs to a letter.
constexpr int kLetterChange = 48;
/// Fewer letter pixels than this: the text is covered, or too small to matter.
constexpr size_t kFewestLetterPixels = 12;
/// The share of letter pixels that stand out at least as much as the reading says; the rest are their soft edges.
constexpr float kCore = 0.2f;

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
                    .pixels = standingOut(any),
                    .leftPixels = standingOut(red),
                    .rightPixels = standingOut(blue)};
    reading.left = CoreOf(red);
    reading.right = CoreOf(blue);
    return reading;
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
    for (const Reading& reading : ReadTexts(driver))
        if (reading.ByOneEyeOnly())
            unreadable.push_back(fmt::format("{} (left {} in {} of {} pixels, right {} in {})", reading.text,
                                             reading.left, reading.leftPixels, reading.pixels, reading.right,
                                             reading.rightPixels));
    return unreadable;
}

}  // namespace orvanta::eyes
