/*
 * Turns the highest-numbered waiting record of the outbox into a whole run of them, by searching
 * the folder tree once and writing changed copies beside the find.
 */
#include "tools/drive/backlog.h"

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tools/drive/driver.h"

namespace orvanta {

namespace fs = std::filesystem;

fs::path KeepBacklog(int count) {
    fs::path kept;
    std::error_code missing;
    for (fs::recursive_directory_iterator entry(DataFolder() / "outbox", missing); !missing && entry != fs::end(entry);
         ++entry) {
        const bool waits = entry->path().extension() == ".json" && entry->path().parent_path().filename() != "refused";
        // An optional without a value compares lower than any number, so a file whose name is no
        // number gives way to a numbered one.
        if (waits && (kept.empty() || ParseInt(entry->path().stem().string()) > ParseInt(kept.stem().string())))
            kept = entry->path();
    }
    if (kept.empty()) throw DriveError("No record is kept");
    const Json model = Json::Parse(ReadFile(kept, kMostSettingsBytes).value_or(""));
    const int last = ParseInt(kept.stem().string()).value_or(0);
    for (int copy = 1; copy <= count; ++copy) {
        // With 7.json found and a count of 3, this writes 8.json to 10.json with the scores "1" to
        // "3".
        Json record = model;
        record.Set("record", Json(model["record"]).Set("score", std::to_string(copy)));
        if (!WriteFileAtomically(kept.parent_path() / fmt::format("{}.json", last + copy), record.Dump()))
            throw DriveError("The backlog cannot be written");
    }
    return kept.parent_path();
}

}  // namespace orvanta
