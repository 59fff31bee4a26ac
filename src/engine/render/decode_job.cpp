#include "engine/render/decode_job.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace orvanta {
namespace {

/// Decoded pixels that wait for their first drawing, at most: a scene starts with about half as many.
constexpr size_t kMostWaitingBytes = size_t{48} << 20;
/// The drawing itself keeps the other cores busy.
constexpr unsigned kMostWorkers = 4;

size_t BytesOf(Int2 size) { return static_cast<size_t>(size.x) * size.y * sizeof(Pixel); }

/// Filtering premultiplied pixels keeps the colour of transparent ones out of a shape's edge.
void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int value) { return static_cast<uint8_t>((value * alpha + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

/// The threads, the jobs, and the one lock over both and over every job's stage and result. They last as long as the
/// process, since a texture may go with any static object.
class DecodeWorkers {
public:
    static DecodeWorkers& Get() {
        static auto* const workers = new DecodeWorkers;
        return *workers;
    }

    void Add(const std::shared_ptr<DecodeJob>& job) {
        {
            const std::scoped_lock lock(mutex);
            if (!threadsRunning_) {
                const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
                for (unsigned i = 0; i < count; ++i) std::thread([this] { Work(); }).detach();
                threadsRunning_ = true;
            }
            queue_.push_back(job);
            sinceLastDrawing.push_back(job);
        }
        wake_.notify_one();
    }

    void EndRound() {
        const std::scoped_lock lock(mutex);
        for (std::weak_ptr<DecodeJob>& weak : std::exchange(sinceLastDrawing, {})) kept_.push_back(std::move(weak));
        std::erase_if(kept_, [](const std::weak_ptr<DecodeJob>& weak) {
            const auto job = weak.lock();
            return !job || !job->counted_;
        });
    }

    /// Lets go of the pixels that have waited longest beyond a drawing, until `bytes` more fit.
    void MakeRoom(size_t bytes) {
        const std::scoped_lock lock(mutex);
        while (waitingBytes + bytes > kMostWaitingBytes && !kept_.empty()) {
            if (const auto job = kept_.front().lock()) job->LetGo();
            kept_.pop_front();
        }
    }

    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<size_t> waitingBytes = 0;
    std::vector<std::weak_ptr<DecodeJob>> sinceLastDrawing;

private:
    [[noreturn]] void Work() {
        for (;;) {
            std::shared_ptr<DecodeJob> job;
            {
                std::unique_lock lock(mutex);
                wake_.wait(lock, [this] { return !queue_.empty(); });
                job = queue_.front().lock();
                queue_.pop_front();
                // Gone with its texture, taken over by the drawing thread, or let go.
                if (!job || job->stage_ != DecodeJob::Stage::Waiting) continue;
                job->stage_ = DecodeJob::Stage::Working;
            }
            auto result = job->Run();
            {
                const std::scoped_lock lock(mutex);
                if (job->counted_) {
                    job->result_ = std::move(result);
                    job->stage_ = DecodeJob::Stage::Done;
                } else {
                    job->stage_ = DecodeJob::Stage::Idle;
                }
            }
            finished.notify_all();
        }
    }

    std::condition_variable wake_;
    std::deque<std::weak_ptr<DecodeJob>> queue_;
    /// Jobs that a drawing has not taken, oldest first.
    std::deque<std::weak_ptr<DecodeJob>> kept_;
    bool threadsRunning_ = false;
};

std::shared_ptr<DecodeJob> DecodeJob::Start(Source source, Int2 size) {
    DecodeWorkers& workers = DecodeWorkers::Get();
    workers.MakeRoom(BytesOf(size));
    if (workers.waitingBytes + BytesOf(size) > kMostWaitingBytes) return nullptr;
    auto job = std::make_shared<DecodeJob>(std::move(source), size);
    workers.Add(job);
    return job;
}

DecodeJob::Pixels DecodeJob::Prepare(Bitmap bitmap) {
    const bool opaque = bitmap.opaque();
    if (opaque) return {std::move(bitmap), true};
    Premultiply(bitmap);
    // A small picture has no middle that is worth leaving out.
    constexpr int kSmallest = 256;
    auto middle = bitmap.width() >= kSmallest && bitmap.height() >= kSmallest ? FindClearMiddle(bitmap) : std::nullopt;
    OpaqueBlocks blocks(bitmap);
    auto seeThrough = middle ? std::optional(blocks.SeeThrough()) : std::nullopt;
    return {std::move(bitmap), false, middle, seeThrough, std::move(blocks)};
}

std::optional<Rect> DecodeJob::FindClearMiddle(const Bitmap& bitmap) {
    const int width = bitmap.width(), height = bitmap.height(), middleX = width / 2, middleY = height / 2;
    const auto clear = [&bitmap, width](int x, int y) { return bitmap.pixels()[size_t(y) * width + x].a == 0; };
    if (width == 0 || height == 0 || !clear(middleX, middleY)) return std::nullopt;

    // The run of clear texels through the middle column narrows row by row.
    int left = 0, right = width;
    const auto narrow = [&](int y) {
        if (!clear(middleX, y)) return false;
        int low = middleX, high = middleX + 1;
        while (low > left && clear(low - 1, y)) --low;
        while (high < right && clear(high, y)) ++high;
        left = low;
        right = high;
        return true;
    };
    Rect best;
    for (int reach = 0; middleY - reach >= 0 && middleY + reach < height; ++reach) {
        if (!narrow(middleY - reach) || !narrow(middleY + reach)) break;
        const Rect box{Vec2(left, middleY - reach), Vec2(right - left, 2 * reach + 1)};
        if (box.size.x * box.size.y > best.size.x * best.size.y) best = box;
    }
    return best;
}

void DecodeJob::EndRound() { DecodeWorkers::Get().EndRound(); }

size_t DecodeJob::waitingBytes() { return DecodeWorkers::Get().waitingBytes; }

DecodeJob::DecodeJob(Source source, Int2 size) : source_(std::move(source)), size_(size) {
    DecodeWorkers::Get().waitingBytes += BytesOf(size_);
}

DecodeJob::~DecodeJob() {
    // Nothing else holds the job, so it needs no lock; nor may it take one, as it may go inside one.
    if (counted_) DecodeWorkers::Get().waitingBytes -= BytesOf(size_);
}

std::optional<DecodeJob::Pixels> DecodeJob::Take() {
    DecodeWorkers& workers = DecodeWorkers::Get();
    std::unique_lock lock(workers.mutex);
    workers.finished.wait(lock, [this] { return stage_ != Stage::Working; });
    if (stage_ != Stage::Done) {
        stage_ = Stage::Working;
        lock.unlock();
        result_ = Run();
        lock.lock();
    }
    stage_ = Stage::Taken;
    Uncount();
    return std::move(result_);
}

void DecodeJob::LetGo() {
    if (stage_ == Stage::Waiting || stage_ == Stage::Done) stage_ = Stage::Idle;
    result_.reset();
    Uncount();
}

void DecodeJob::Uncount() {
    if (std::exchange(counted_, false)) DecodeWorkers::Get().waitingBytes -= BytesOf(size_);
}

std::optional<DecodeJob::Pixels> DecodeJob::Run() const {
    try {
        auto decoded = source_();
        if (!decoded || decoded->size() != size_) return std::nullopt;
        return Prepare(std::move(*decoded));
    } catch (const std::exception&) {
        // Out of memory, most likely: the drawing thread reports the picture as damaged.
        return std::nullopt;
    }
}

}  // namespace orvanta
