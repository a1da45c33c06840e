/*
 * Writes each event as one line holding whole seconds and a name; the parameters are not written.
 * The size is checked before the append, so the line that follows a rotation starts a new file.
 */
#include "ads/LocalAnalyticsKit.h"

#include <fstream>

#include "data/Types.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/WallClock.h"

namespace tarvek {
namespace {

struct Line {
    std::int64_t time;
    std::string name;

    void Describe(Fields& fields) {
        fields("time", time);
        fields("name", name);
    }
};

}  // namespace

void LocalAnalyticsKit::Send(const std::string& name, const Parameters& /*parameters*/) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // On a first run there is no file to measure, so failure is set and the rename is skipped.
    if (!failure && size >= kRotateAtBytes) std::filesystem::rename(file, file.string() + ".1", failure);

    std::ofstream stream(file, std::ios::app);
    stream << ToJson(Line{Provided<WallClock>().UnixMicroseconds() / 1'000'000, name}) << std::endl;
    if (!stream) Log::Error("cannot write {}", file.string());
}

}  // namespace tarvek
