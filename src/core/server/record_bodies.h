#pragma once

#include "engine/base/json.h"
#include "treatment/scene_info.h"

namespace orvanta {

inline constexpr const char* kGameRecordPath = "gameRecord2023";
inline constexpr const char* kCheckRecordPath = "checkRecord2023";
inline constexpr const char* kAdminRecordPath = "checkRecordAdmin";

/// The record of the training that ends now.
Json GameRecordBody(const SceneInfo& scene);
/// The record of the check result that was reported last.
Json CheckRecordBody(const SceneInfo& scene, Json userId);
/// The records that this application makes, as their bodies are built now, so that a record kept for later can be
/// checked against them on any thread.
class RecordShapes {
public:
    static RecordShapes Now();
    /// Whether a record kept for the path, as read back, is one that this application makes: the members of one built
    /// now, each of the same kind, with times that read and a whole number for a score.
    bool Fit(std::string_view path, const Json& record) const;

private:
    Json game_, check_, admin_;
};
/// The device and the size of its screen.
Json DeviceBody();

}  // namespace orvanta
