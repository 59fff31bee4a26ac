#include "outline.h"

#include <sstream>

#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"

namespace orvanta::tracing {
namespace {

using Loop = std::vector<Vec2>;

constexpr float kFileUnit = 10, kSpacing = 22;

Loop CutCorners(const Loop& loop) {
    Loop cut;
    for (size_t i = 0; i < loop.size(); ++i)
        for (float share : {0.25f, 0.75f}) cut.push_back(Lerp(loop[i], loop[(i + 1) % loop.size()], share));
    return cut;
}

Loop Sample(const Loop& loop) {
    Loop points;
    float ahead = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 from = loop[i], to = loop[(i + 1) % loop.size()];
        const float length = glm::distance(from, to);
        for (; ahead < length; ahead += kSpacing) points.push_back(Lerp(from, to, ahead / length));
        ahead -= length;
    }
    return points;
}

}  // namespace

std::vector<Outline> LoadOutlines() {
    std::vector<Outline> outlines;
    std::istringstream file(Asset<TextAsset>("levels/outlines")->text);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string name, style;
        words >> name >> style;
        Loop corners;
        for (Vec2 corner; words >> corner.x >> corner.y;) corners.push_back(corner * kFileUnit);
        if (style == "round") corners = CutCorners(CutCorners(CutCorners(corners)));
        outlines.push_back({name, Sample(corners)});
    }
    return outlines;
}

}  // namespace orvanta::tracing
