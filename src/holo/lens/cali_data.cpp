/*
 * Parses the calibration text, one comma-separated row per line, into a `CaliData`. `LoadFile`
 * splits the text, `Read` stores each row by its key, and `CheckBands` compares the lists at the
 * end. Bad rows throw `BadText` from the accessors of `Row`, which `LoadFile` turns into a logged
 * failure. The work is done on a copy that replaces the object only after the last check.
 */
#include "holo/lens/cali_data.h"

#include <map>
#include <span>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orvanta::holo {
namespace {

struct BadText : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line: a key and its values.
struct Row {
    std::vector<std::string> fields;

    const std::string& key() const { return fields.front(); }
    const std::string& Text(size_t index) const {
        if (index >= fields.size()) throw BadText("a " + key() + " line is too short");
        return fields[index];
    }
    float Float(size_t index) const { return Checked(ParseFloat(Text(index))); }
    int Int(size_t index) const { return Checked(ParseInt(Text(index))); }
    CaliData::Line Line() const { return {Float(1), Float(2)}; }
    // Field 0 is the key, so reading starts at field `step`. Twelve values with a step of 2 come
    // from fields 2, 4 and so on up to 24.
    void Fill(std::span<float> values, size_t step = 1) const {
        for (size_t i = 0; i < values.size(); ++i) values[i] = Float((i + 1) * step);
    }

    template <class T>
    T Checked(std::optional<T> number) const {
        if (!number) throw BadText("a " + key() + " line has an unreadable number");
        return *number;
    }
};

const std::map<std::string_view, float CaliData::*> kScalars = {
    {"d1", &CaliData::d1}, {"d2", &CaliData::d2}, {"a", &CaliData::a},  {"b", &CaliData::b},
    {"w1", &CaliData::w1}, {"w2", &CaliData::w2}, {"w3", &CaliData::w3}};

// Logs the fields of an unreadable row, then throws the same error on, so the load still fails.
CaliData::Line VerticalPitchLine(const Row& row) {
    try {
        return row.Line();
    } catch (const BadText&) {
        Log::Info("ERROE");
        for (const std::string& field : row.fields) Log::Info(field);
        Log::Info("ERROE");
        throw;
    }
}

// A repeated key overwrites its value, except for `hvoList` and the three kinds of line, which add
// an entry for each row. Unknown keys are ignored.
void Read(const Row& row, CaliData& data) {
    const std::string& key = row.key();
    if (const auto scalar = kScalars.find(key); scalar != kScalars.end()) {
        data.*scalar->second = row.Float(1);
    } else if (key == "hvoList") {
        data.distRealList.push_back(row.Int(1));
        Log::Info("HVO LIST");
        Log::Info(ToText(data.distRealList.back()));
    } else if (key == "lineHP") {
        data.lineHP.push_back(row.Line());
    } else if (key == "lineVP") {
        data.lineVP.push_back(VerticalPitchLine(row));
    } else if (key == "lineOff") {
        data.lineOff.push_back(row.Line());
    } else if (key == "pgdArray") {
        row.Fill(data.pgdArray);
    } else if (key == "gain") {
        row.Fill(data.gainArray);
    } else if (key == "WanaPara") {
        row.Fill(data.wanaValues, 2);
        data.haveWana = true;
    } else if (key == "WebCamTexSize") {
        data.camTexSize = {row.Int(1), row.Int(2)};
    } else if (key == "isOled") {
        data.isOled = row.Int(1);
    } else if (key == "DeviceModel") {
        data.DeviceModel = row.Text(1);
        Log::Info(data.DeviceModel);
    } else if (key == "camName") {
        data.camName = row.Text(1);
        Log::Info("Using Camera = " + data.camName);
    }
}

// Bands lie between neighbouring distances, so four distances need three lines of each kind. The
// test for empty lists is needed because one distance with no lines would pass the count.
void CheckBands(const CaliData& data) {
    for (const auto* lines : {&data.lineHP, &data.lineVP, &data.lineOff})
        if (lines->empty() || lines->size() + 1 != data.distRealList.size())
            throw BadText("its lines do not match its distances");
}

}  // namespace

bool CaliData::LoadFile(std::string_view text) {
    CaliData loaded = *this;
    // Rows append to these lists, so the old entries must go first; the other fields keep their
    // old values as defaults.
    loaded.distRealList.clear();
    loaded.lineHP = loaded.lineVP = loaded.lineOff = {};
    try {
        for (const std::string& line : Split(text, "\n")) Read({Split(line, ",")}, loaded);
        Log::Info("Read File Over");
        CheckBands(loaded);
    } catch (const BadText& error) {
        Log::Error(fmt::format("The calibration is unusable: {}", error.what()));
        return false;
    }
    *this = std::move(loaded);
    return true;
}

}  // namespace orvanta::holo
