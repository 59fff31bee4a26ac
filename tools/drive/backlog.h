#pragma once

#include <filesystem>

namespace orvanta {

/// Makes the backlog of a tablet that trained offline for a while: beside the record kept last in the outbox, `count`
/// copies of it with scores of their own (1 to `count`), numbered after it, in the same folder and format. Gives the
/// folder. Throws `DriveError` where no record is kept.
std::filesystem::path KeepBacklog(int count);

}  // namespace orvanta
