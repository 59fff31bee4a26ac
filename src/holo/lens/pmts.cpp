#include "holo/lens/pmts.h"

#include <fmt/format.h>

#include "engine/platform/device.h"

namespace orvanta::holo {
namespace {

constexpr char kRedBelow[] = "0,-0.333,0,0,0,0.3333,0,-0.3333,0,0,0,0.3333";
constexpr char kRedAbove[] = "0,0.333,0,0,0,-0.3333,0,0.3333,0,0,0,-0.3333";
constexpr char kRedLeft[] = "-0.3333,0,0,0,0.3333,0,-0.3333,0,0,0,0.3333,0";

constexpr char kKuwanScalars[] = R"(d1,5.63346
d2,-7.324628
a,-10.49609
b,4.897806
w1,7E-06
w2,0.001812
w3,-2.955689
isOled,0
gain,1.0000000,1.0000000,1.0000000,
WanaPara,blk_lv,0.06830932,white_lv,1.027508,gamma_comp,1.05,)"
                                 "r_comp_p,0.07673527,g_comp_p,0.07673527,b_comp_p,0.07673527,"
                                 "r_comp_n,0.03253824,g_comp_n,0.03253824,b_comp_n,0.03253824,"
                                 "nokoCoef,1.035042,nokoBias,0.2215737,nokoPow,1.255388\n";

constexpr char kKuwanBands[] = R"(lineHP,-0.0001311064,2.358748
lineHP,-0.000108099,2.357828
lineHP,-6.599426E-05,2.355723
lineHP,-4.301071E-05,2.354344
lineVP,-0.000240016,3.937855
lineVP,-0.0001899958,3.935854
lineVP,-0.0001099825,3.931853
lineVP,-0.0001000166,3.931255
lineOff,-0.03,2.2
lineOff,-0.02,1.8
lineOff,-0.01,1.3
lineOff,0,0.7
)";

/// Only one lens has been measured. The others borrow its scalars, and have one horizontal pitch line in all bands.
struct Lens {
    const char* name;
    const char* cameraSize;
    const char* subPixels;
    std::vector<int> distances;
    const char* measuredBands = nullptr;
    const char* placeholderPitch = "-0.0001,2.358";

    std::string Text() const {
        std::string text = fmt::format("DeviceModel,{}\nWebCamTexSize,{}\npgdArray,{}\n{}", name, cameraSize, subPixels,
                                       kKuwanScalars);
        for (const int distance : distances) text += fmt::format("hvoList,{}\n", distance);
        if (measuredBands) return text + measuredBands;

        text += "Placeholder,the scalars and lines of this text are not measured\n";
        for (size_t band = 1; band < distances.size(); ++band)
            text += fmt::format("lineHP,{}\nlineVP,-0.0002,3.936\nlineOff,-0.02,1.8\n", placeholderPitch);
        return text;
    }
};

}  // namespace

Pmts::Choice Pmts::getPmt(ParameterList parameter) {
    const Lens sharedLens{"Xiaomi 23043RP34G", "1280,720", kRedAbove, {35, 38, 41, 44, 47, 50, 53, 56, 59, 62, 65, 68}};
    // In the order of `ParameterList`. The last is the default.
    const std::pair<std::string_view, Lens> devices[] = {
        {"Xiaomi 23043RP34G", sharedLens},
        {"Xiaomi 23043RP34C", sharedLens},
        {"Xiaomi 23046RP50C", sharedLens},
        {"Xiaomi 2405CRPFDG", {"Xiaomi 2405CRPFDC", "640,480", kRedBelow, {25, 30, 35, 40, 45, 50, 55, 60, 65, 70}}},
        {"Xiaomi 24091RPADC", {"Xiaomi 24091RPADC", "640,480", kRedLeft, {35, 40, 45, 50, 55, 60, 65}}},
        {"Alldocube Kuwan Pad Pro",
         {"Alldocube Kuwan Pad Pro", "960,720", kRedBelow, {30, 40, 50, 60, 70}, kKuwanBands}},
        {"Mi 7Pro TypeA",
         {"Mi_7Pro_TypeA",
          "640,480",
          kRedLeft,
          {26, 30, 35, 40, 45, 50, 55, 60, 65},
          nullptr,
          "0.0002253056,-3.107235"}}};

    const std::string_view wanted =
        parameter == ParameterList::Auto ? Device().model : devices[static_cast<int>(parameter) - 1].first;
    for (const auto& [model, lens] : devices)
        if (model == wanted) return {lens.Text(), true};
    return {std::rbegin(devices)->second.Text(), false};
}

}  // namespace orvanta::holo
