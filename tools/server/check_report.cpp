/*
 * Builds a report by looking up each check's name in a table of functions, each of which writes
 * its own part of the shared report object. The checks are taken in the order given, so where two
 * fill the same field the later one stands. The fields come from short delimited texts in a
 * check's `details` and `remark`, and a piece that is absent becomes an empty string.
 */
#include "tools/server/check_report.h"

#include <map>

#include "engine/base/strings.h"

namespace orvanta::stand_in {
namespace {

std::string Piece(const std::string& text, std::string_view separator, size_t index) {
    const auto pieces = Split(text, separator);
    return index < pieces.size() ? std::string(Trim(pieces[index])) : "";
}

/// The value of one "key:value" item.
std::string Detail(const Json& check, size_t index) {
    // With details of "a:1;b:2" and index 1, the inner call gives "b:2" and the outer one "2". An
    // item without a colon gives an empty string.
    return Piece(Piece(check["details"].Text(), ";", index), ":", 1);
}

/// One column of an eye's "sensitivity|frequency" pairs.
Json Column(const std::string& pairs, size_t column) {
    Json numbers = Json::Array();
    // "0.5|3,0.2|6" gives [0.5, 0.2] for column 0 and [3, 6] for column 1. What does not parse as
    // a number is left out, not kept as a gap.
    for (const std::string& pair : Split(pairs, ","))
        if (const auto number = ParseFloat(Piece(pair, "|", column))) numbers.Append(*number);
    return numbers;
}

// The remark holds the right eye's pairs before the semicolon and the left eye's after it.
// `standardList` takes its frequencies from the right eye, or from the left where the right has
// none.
void AddContrastCurves(Json& report, const Json& check) {
    const std::string right = Piece(check["remark"].Text(), ";", 0), left = Piece(check["remark"].Text(), ";", 1);
    if (right.empty() && left.empty()) return;
    report.Set("visionResult", Json::Object({{"standardList", Column(right.empty() ? left : right, 1)},
                                             {"right", Column(right, 0)},
                                             {"left", Column(left, 0)}}));
}

void AddSimultaneousVision(Json& report, const Json& check) {
    // `AddEyePosition` writes to the same section, so both take what is there, add their own keys
    // and put it back. A fresh object would lose the other check's values.
    Json section = report["simultaneousResult"];
    section.Set("skd_1", Detail(check, 0)).Set("skd_2", check["checkResult"]).Set("skd_3", check["remark"].Text());
    report.Set("simultaneousResult", section);
}

void AddEyePosition(Json& report, const Json& check) {
    Json section = report["simultaneousResult"];
    // A remark of "1,2,3,4" fills `zjyw_1` to `zjyw_4` in that order.
    for (size_t i = 0; i < 4; ++i) section.Set(fmt::format("zjyw_{}", i + 1), Piece(check["remark"].Text(), ",", i));
    report.Set("simultaneousResult", section).Set("eyePosition", check["remark"].Text());
}

// The details alternate: the first and third go to the `fc_` keys, the second and fourth to the
// `fk_` keys. The last two are also given at the top level of the report.
void AddFusion(Json& report, const Json& check) {
    report.Set("fusionResult", Json::Object({{"fk_1", Detail(check, 1)},
                                             {"fk_2", Detail(check, 3)},
                                             {"fc_1", Detail(check, 0)},
                                             {"fc_2", Detail(check, 2)}}));
    report.Set("setDegree", Detail(check, 2)).Set("dispersionDegree", Detail(check, 3));
}

void AddStereopsis(Json& report, const Json& check) {
    report.Set("stereoscopicResult", Json::Object({{"v_1", Detail(check, 0)}, {"v_2", Detail(check, 1)}}));
    report.Set("stereoDegree", Detail(check, 1));
}

// The names must match letter for letter, capitals included. Three of them share one section, so
// the latest of those checks with any curve replaces it whole.
const std::map<std::string, void (*)(Json&, const Json&)> kSections{
    {"simultaneousvisioncheck", AddSimultaneousVision},
    {"eyepositioncheck", AddEyePosition},
    {"fusioncheck", AddFusion},
    {"stereopsischeck", AddStereopsis},
    {"CSFcheck", AddContrastCurves},
    {"visualchack", AddContrastCurves},
    {"visualchack1", AddContrastCurves},
};

}  // namespace

Json CheckReport(const std::vector<Json>& checks, const std::string& hospital, bool english) {
    Json report = Json::Object({
        {"hospital", hospital},
        {"estimate", english ? "A demonstration report, not a medical assessment." : "演示报告，不作为医学评估。"},
    });
    for (const Json& check : checks) {
        // A check whose name is not in the table is passed over.
        if (const auto section = kSections.find(check["checkName"].Text()); section != kSections.end())
            section->second(report, check);
    }
    return report;
}

}  // namespace orvanta::stand_in
