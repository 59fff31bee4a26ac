#include "engine/platform/preferences.h"

#include <limits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

using nlohmann::json;

/// Memory is ahead of the file, and whether a save is due at the end of the frame.
bool changed = false, saveDue = false;

std::filesystem::path File() { return DataFolder() / "preferences.json"; }

/// A file that cannot be read, or that holds no object of a sane depth, is set aside for whoever looks into it.
json& Values() {
    static json values = [] {
        std::error_code ignored;
        if (!std::filesystem::exists(File(), ignored)) return json::object();
        const std::string text = ReadFile(File(), kMostSettingsBytes).value_or("");
        if (Json::Parse(text).isObject()) return json::parse(text, nullptr, false);
        const std::string kept = File().string() + ".damaged";
        Log::Error("The preferences file is not a JSON object. It is kept as " + kept);
        std::filesystem::rename(File(), kept, ignored);
        return json::object();
    }();
    return values;
}

void MarkChanged() {
    changed = true;
    if (!std::exchange(saveDue, true)) World::AtEndOfFrame(Preferences::Save);
}

template <class T>
T Read(std::string_view key, bool (json::*isOfKind)() const noexcept, T fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && ((*found).*isOfKind)() ? found->get<T>() : fallback;
}

/// A whole number that an int cannot hold, as a damaged or a hand-edited file may have, is as absent, and said once.
int ReadInt(std::string_view key, int fallback) {
    const auto found = Values().find(key);
    if (found == Values().end() || !found->is_number_integer()) return fallback;
    const bool fits = found->is_number_unsigned() ? found->get<uint64_t>() <= std::numeric_limits<int>::max()
                                                  : std::in_range<int>(found->get<int64_t>());
    if (fits) return found->get<int>();
    static std::set<std::string, std::less<>> told;
    if (told.emplace(key).second)
        Log::Warning(
            fmt::format("The preference {} holds {}, which is no int; it is read as absent.", key, found->dump()));
    return fallback;
}

void Write(std::string_view key, json value) {
    json& stored = Values()[std::string(key)];
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    MarkChanged();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return ReadInt(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Read(key, &json::is_number_float, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Read(key, &json::is_string, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Write(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Write(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, value); }

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key))) MarkChanged();
}

void Preferences::DeleteAll() {
    Values().clear();
    MarkChanged();
}

void Preferences::Save() {
    saveDue = false;
    // A write that fails, as on a full disk, is tried again at the next change and at the end.
    if (changed) changed = !WriteFileAtomically(File(), Values().dump(2, ' ', false, json::error_handler_t::replace));
}

}  // namespace orvanta
