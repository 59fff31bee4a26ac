#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

class Material;

/// The acuity chart: 22 lines of tumbling Es, largest first, and the line being read.
class VisualCheck : public Component {
public:
    struct EyeValue {
        std::string value1;  ///< five-point notation, "3.0" to "5.1"
        std::string value2;  ///< decimal acuity as shown and stored: "0.05", "1.0"
        float val = 0;       ///< decimal acuity
        float meter = 0;     ///< the viewing distance that `w_mm` is for
        float w_pixel = 0;   ///< the side of the square optotype on the screen
        float w_mm = 0;      ///< the side that this acuity calls for
        /// The line's own copy; its "_MainTex" is an E that opens to the right.
        std::shared_ptr<Material> material;
    };

    static inline Ref<VisualCheck> Instance;

    /// Metres; -1 when none is chosen.
    float distance = 0.4f;
    std::vector<EyeValue> eyeValues;
    /// A copy of the current line, which `RefreshList` leaves alone.
    EyeValue eyeValue;
    int eyeValueIndex = 0, minValueIndex = 0, maxValueIndex = 0;

    /// Builds the table and selects its first line.
    void Init();
    /// Builds the table anew for the present `distance`.
    void RefreshList();

    void Next();
    void Prev();
    void Zero();
    /// Of several lines with that text the last is selected; with none, the current line stays.
    void SetCurrentByVal1(std::string_view value1);
    void SetCurrentByVal2(std::string_view value2);
    bool IsDone() const { return eyeValueIndex == maxValueIndex; }

    /// The first line with that decimal acuity, or else the largest.
    const EyeValue& LineOf(std::string_view acuity) const;
    /// The width of a grating's bar for the current line, in pixels.
    float BandWidth() const;
    /// The current line's spatial frequency, as a label.
    std::string OutPutStringE1() const;

    /// Eye 0 places the objects on the left, 1 on the right, any other in the middle.
    static void SetRectTransformByEye(int eye, Node rect, Node rightMark = {});

private:
    void OnCreated() override;
    void Select(int index);
    void SelectLast(std::string EyeValue::*field, std::string_view text);
};

/// Whether a pixel of the optotype with that side is black. Rows count from the bottom.
bool IsOptotypeStroke(int side, int column, int row);

}  // namespace orvanta
