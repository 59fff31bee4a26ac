#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace orvanta {

/// A picture made ready for the device on a worker thread, between its loading and its first drawing. The work is
/// handed over whole: a worker touches nothing but the job's own source and result, and the result is taken on the
/// thread that draws.
class DecodeJob {
public:
    using Source = std::function<std::optional<Bitmap>()>;

    /// As the device holds them: premultiplied, with a note of whether any pixel lets light through.
    struct Pixels {
        Bitmap bitmap;
        bool opaque = false;
        /// A large box of texels around the middle that are all transparent, as a frame has.
        std::optional<Rect> clearMiddle;
        /// For such a frame, a box of whole blocks outside which every texel is opaque.
        std::optional<Rect> seeThrough;
        /// For a picture that lets light through somewhere.
        OpaqueBlocks opaqueBlocks;
    };

    /// Null while the pixels that wait to be taken would already fill what memory is set aside for them, even after
    /// letting go of those that have waited longest beyond a drawing: such a picture is decoded when it is drawn.
    /// `source` must be safe to call on another thread.
    static std::shared_ptr<DecodeJob> Start(Source source, Int2 size);
    /// Premultiplies pixels that are at hand.
    static Pixels Prepare(Bitmap bitmap);
    /// The largest box around the middle whose texels are all transparent, grown a row above and one below at a time;
    /// none when the middle texel shows.
    static std::optional<Rect> FindClearMiddle(const Bitmap& bitmap);
    /// Called after each drawing. The pixels that it did not take wait on for a later one, as a picture that a scene
    /// shows later, until their room is needed; a `Take` after that does the work again.
    static void EndRound();
    /// Bytes of decoded pixels that are kept, or will be, for a `Take`.
    static size_t waitingBytes();

    DecodeJob(Source source, Int2 size);
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;
    ~DecodeJob();

    /// Waits for a worker that has begun, or does the work here if none has. Empty when the source gives no picture
    /// of the size. Call it once.
    std::optional<Pixels> Take();

private:
    /// `Idle` has been let go.
    enum class Stage { Waiting, Working, Done, Idle, Taken };
    friend class DecodeWorkers;

    std::optional<Pixels> Run() const;
    void LetGo();
    /// The job's bytes no longer count among those that wait.
    void Uncount();

    Source source_;
    Int2 size_;
    Stage stage_ = Stage::Waiting;
    bool counted_ = true;
    std::optional<Pixels> result_;
};

}  // namespace orvanta
