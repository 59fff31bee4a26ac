/*
 * Turns a stored check into the name and result that the user reads. Name, Result and HasGraph all
 * look up checkName in kChecks, whose entry gives the name, the function that words the result,
 * and whether a graph is possible. Those functions pick apart the stored strings, some by the
 * position of items between semicolons. An unknown checkName gives empty texts and no graph.
 */
#include "core/panels/check_record_text.h"

#include "core/localisation/tips_controller.h"
#include "engine/base/strings.h"

namespace orvanta {
namespace {

/// Whether an item such as "集合度:0.00°" has that label and the value zero.
bool IsZero(std::string_view item, std::string_view label) {
    const auto parts = Split(item, ":");
    // The label must match exactly once trimmed, and an item without a colon never counts as zero.
    if (parts.size() < 2 || Trim(parts[0]) != label) return false;
    const std::string_view value = Trim(parts[1]);
    // Cuts off the unit before parsing: "0.00°" becomes "0.00". Without a unit nothing is found
    // and substr keeps the whole value.
    return ParseFloat(value.substr(0, value.find_first_not_of("+-.0123456789"))) == 0.f;
}

std::string Absent(std::string_view what) { return Tr(what) + " " + Tr("不存在"); }

// Translates one word inside a stored text and leaves the rest, numbers included, as it was.
std::string Localised(const std::string& text, std::string_view word) {
    return TipsController::IsEnglish() ? Replace(text, word, Tr(word)) : text;
}

std::string Simultaneous(const CheckRecordText& record) {
    // Matches the whole string, so "对比度:1" gains its decimal while "对比度:0.5" stays as stored.
    const std::string details = record.details == "对比度:1" ? "对比度:1.0" : record.details;
    return Tr(record.checkResult) + " " + Localised(details, "对比度") + " " + record.remark;
}

std::string Fusion(const CheckRecordText& record) {
    const auto items = Split(record.details, ";");
    // The third and fourth items are read below, so shorter details end here with an empty result.
    if (items.size() < 4) return {};
    const bool noFirst = IsZero(items[2], "集合度") || IsZero(items[2], "Convergence");
    const bool noSecond = IsZero(items[3], "Divergence");
    // A record made in Chinese keeps its Chinese labels.
    const auto shown = [](const std::string& item) { return Localised(Localised(item, "集合度"), "散开度"); };
    return (noFirst ? Absent("散开度") : shown(items[2])) + " " + (noSecond ? Absent("集合度") : shown(items[3]));
}

std::string Stereopsis(const CheckRecordText& record) {
    const auto items = Split(record.details, ";");
    // Comes before the count of items: a zero in any of them means absent, even if another has a
    // value.
    if (std::ranges::any_of(items, [](const auto& item) { return IsZero(item, "视差"); })) return Absent("视差");
    // The second item is the one shown: "视差:0.50 ;视差:40.00″" gives 40.00″. With a single item, or
    // no colon in the second, the result is empty.
    const size_t colon = items.size() < 2 ? std::string::npos : items[1].find(':');
    return colon == std::string::npos ? "" : Tr("视差") + " " + items[1].substr(colon + 1);
}

std::string Acuity(const CheckRecordText& record) {
    return Localised(Localised(record.details, "左眼视力"), "右眼视力");
}

// `graph` says that this kind of check can have a curve; HasGraph also looks at the remark.
struct Check {
    std::string_view scene, name;
    std::string (*result)(const CheckRecordText&);
    bool graph;
};

// `scene` is compared with stored records, so these keys must stay exactly as they are spelt.
constexpr Check kChecks[] = {
    {"simultaneousvisioncheck", "同时视检测", Simultaneous, false},
    {"fusioncheck", "融合视检测", Fusion, false},
    {"stereopsischeck", "立体视检测", Stereopsis, false},
    {"visualchack", "视力检测", Acuity, true},
    {"visualchack1", "视力检测", Acuity, true},
    {"eyepositioncheck", "知觉眼位检测", [](const CheckRecordText& record) { return record.remark; }, false},
    {"CSFcheck", "对比敏感度检测", [](const CheckRecordText&) { return Tr("请见详情"); }, true},
};

const Check* FindCheck(std::string_view scene) {
    const auto found = std::ranges::find(kChecks, scene, &Check::scene);
    return found == std::end(kChecks) ? nullptr : found;
}

}  // namespace

std::string CheckRecordText::Name() const {
    const Check* check = FindCheck(checkName);
    return check ? Tr(check->name) : "";
}

std::string CheckRecordText::Result() const {
    const Check* check = FindCheck(checkName);
    return check ? check->result(*this) : "";
}

bool CheckRecordText::HasGraph() const {
    const Check* check = FindCheck(checkName);
    // A remark without a semicolon has no graph, even for a check that allows one.
    return check && check->graph && Contains(remark, ";");
}

}  // namespace orvanta
