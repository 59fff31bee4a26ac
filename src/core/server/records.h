/*
 * Gives the shapes of the server's records as plain data, with the test for a successful reply and
 * a version type that can be ordered. The structs check nothing themselves: whoever fills one
 * answers for its values. Only Version takes text apart, through Parse.
 */
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/time.h"

namespace orvanta {

/// The "code" of a reply that tells of success.
inline constexpr std::string_view kSuccessCode = "10000";
// Looks at the code alone; the message and the data of the reply play no part.
inline bool IsSuccess(const Json& reply) { return reply["code"].Text() == kSuccessCode; }

/// The last result of one check.
struct CheckRecord {
    std::string type;
    std::string checkMode;
    std::string checkName;
    // Both times are taken when the record is made, unless the maker gives others, so a record
    // made late needs its real login time set.
    DateTime loginTime = Time::Now();
    DateTime logoutTime = Time::Now();
    std::string result;
    /// Items of a key, ":" and a value, joined by ";".
    std::string details;
    std::string msg;
    std::string code;
};

// The order of the members is a rule: Parse fills them by position, and the defaulted comparison
// goes through them from the top, so the major number decides first.
struct Version {
    int majorVersion = 0;
    int minorVersion = 0;
    int revisionVersion = 0;
    int buildVersion = 0;

    /// Exactly four integers joined by ".".
    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    int CompareTo(const Version& other) const { return (*this > other) - (*this < other); }
    auto operator<=>(const Version&) const = default;
};

struct ErrorCode {
    int code = 0;
    std::string msg, sub_code, sub_msg, solution;
    Json externData;

    // The same code as kSuccessCode, here as a number; the two have to stay equal.
    static ErrorCode GetSuccess() { return {.code = 10000, .msg = "成功"}; }
};

/// The shapes of the server's other records. No screen shows them.
namespace records {

// A number that nobody fills in reads 0, just as a given 0 does.
struct CaseRecord {
    DateTime updateTime;
    int paperCaseId = 0;
    std::string trainWay, trainPosition, diagnosis;
    float leftNv = 0, leftCv = 0, leftDs = 0, leftDc = 0, leftAxis = 0;
    float rightNv = 0, rightCv = 0, rightDs = 0, rightDc = 0, rightAxis = 0;
    std::string leftRefractionType, rightRefractionType;
    float leftCSF = 0, leftFrequency = 0, leftN1 = 0, leftN2 = 0, leftP100 = 0, leftVv = 0;
    float rightCSF = 0, rightFrequency = 0, rightN1 = 0, rightN2 = 0, rightP100 = 0, rightVv = 0;
    std::string worthLight, domiEye, fusion;
    float lineDive = 0, lineConv = 0, dotDive = 0, dotConv = 0, lineStereo = 0, statStereo = 0, titmus = 0;
    std::string case_history;
};

// As an aggregate with a base, it takes the CaseRecord part first when it is filled by braces.
struct CaseInfo : CaseRecord {
    int doctorId = 0, status = 0;
    std::string category;
};

struct DoctorInfo {
    std::string name, hospitalName, position, expertise, introduce, city, province, telephone;
    int sex = 0;
};

struct HospitalInfo {
    int id = 0;
    std::string name, telephone, province, city, location, contacts;
};

enum class NoticeType { notice, activity };

struct NoticeInfo {
    int id = 0;
    std::string title, titleImgurl, contenturl;
    NoticeType noticeType = NoticeType::notice;
};

struct RegionInfo {
    std::string regionCode, regionName;
    int regionId = 0, regionLevel = 0, regionParentId = 0;
};

struct RepairInfo {
    std::string rootUrl;
    std::vector<std::string> fileList;
};

struct SignInRecord {
    std::string loginTime, platform, os, ip;
};

struct TrainRecord {
    std::string type, gameName, gameMode;
    DateTime loginTime, logoutTime;
};

struct TreatPlanInfo {
    int id = 0, projectId = 0;
    float durationTime = 0;
    std::string trainEyeType;
};

struct TreatProjectInfo {
    int id = 0, sequence = 0;
    std::string projectName;
    std::vector<std::string> eyes;
};

struct VersionInfo {
    int id = 0;
    Version version, setupVersion;
    std::string updateContent, freatures, updateTime, setupUrl;
};

}  // namespace records
}  // namespace orvanta
