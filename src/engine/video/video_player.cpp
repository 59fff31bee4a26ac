/*
 * Plays films through libmpv, which decodes into memory; the pictures are then copied into a
 * texture. `Prepare` queues a load, and `OnFrame` later collects its outcome, raises the events
 * and takes new pictures. Normally the library's clock drives the film. With `followsFrames` the
 * library stays paused, `OnFrame` advances `time_`, and uploading the texture seeks to that time
 * and decodes one picture. `prepared_` is only true while there is a decoder, so the methods test
 * it before using one.
 */
#include "engine/video/video_player.h"

#include <dlfcn.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <chrono>

#include "engine/base/strings.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

constexpr int kWidestPicture = 1920;

void* Library() {
    // Loaded once, on first use. A failed load is remembered too, so each later call throws again.
    static void* const library = dlopen("libmpv.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error("Films need libmpv; install the package libmpv2.");
    return library;
}

// Linking the library would cost every start 0.14 s and 50 MB.
#define MPV(function) reinterpret_cast<decltype(&mpv_##function)>(dlsym(Library(), "mpv_" #function))

/// A film is only decoded: no configuration of the user's, no scripts, no outside programs, and no references to other
/// files or addresses.
constexpr std::pair<const char*, const char*> kOptions[] = {{"config", "no"},
                                                            {"load-scripts", "no"},
                                                            {"ytdl", "no"},
                                                            {"osc", "no"},
                                                            {"load-osd-console", "no"},
                                                            {"load-stats-overlay", "no"},
                                                            {"load-auto-profiles", "no"},
                                                            {"terminal", "no"},
                                                            {"osd-level", "0"},
                                                            {"access-references", "no"},
                                                            {"autoload-files", "no"},
                                                            {"demuxer", "lavf"},
                                                            {"tls-verify", "yes"},
                                                            {"network-timeout", "30"},
                                                            {"vo", "libmpv"},
                                                            {"sw-fast", "yes"},
                                                            {"keep-open", "yes"},
                                                            {"idle", "yes"},
                                                            {"hr-seek", "yes"},
                                                            {"pause", "yes"}};

// The lower-case copy serves only the comparison; the library gets the source as it was given.
// Relative paths and other schemes are refused.
bool IsPlayable(std::string_view source) {
    const std::string lower = ToLower(source);
    return lower.starts_with('/') || lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

class VideoPlayer::Decoder {
public:
    Decoder() : player_(MPV(create)()) {
        if (!player_) throw std::runtime_error("The film player cannot be started.");
        // Options are set before `initialize`, so that they already hold while the library starts
        // up.
        for (const auto& [name, value] : kOptions) MPV(set_option_string)(player_, name, value);
        // Read once per decoder: changing `followsFrames` after the first successful `Prepare`
        // would not change the sound.
        if (followsFrames) MPV(set_option_string)(player_, "aid", "no");
        char software[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, software}, {}};
        if (MPV(initialize)(player_) >= 0 && MPV(render_context_create)(&renderer_, player_, parameters) >= 0) return;
        // A constructor that throws gets no destructor call, so the handle has to be released
        // here.
        MPV(terminate_destroy)(player_);
        throw std::runtime_error("The film player cannot be started.");
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() {
        // The renderer belongs to the player and must be freed before it.
        MPV(render_context_free)(renderer_);
        MPV(terminate_destroy)(player_);
    }

    // Only queues the command and returns. A load that fails shows up later as an event in
    // `NextOutcome`.
    void Command(const char* verb, const std::string& argument, const char* manner) {
        const char* words[] = {verb, argument.c_str(), manner, nullptr};
        MPV(command_async)(player_, 0, words);
    }
    void Set(const char* property, const std::string& value) { Command("set", property, value.c_str()); }

    // Stays 0 when the property is not available, such as the length of a film that has none.
    float Number(const char* property) const {
        double value = 0;
        MPV(get_property)(player_, property, MPV_FORMAT_DOUBLE, &value);
        return static_cast<float>(value);
    }
    bool Flag(const char* property) const {
        int value = 0;
        MPV(get_property)(player_, property, MPV_FORMAT_FLAG, &value);
        return value;
    }

    // The event belongs to the library and holds only until the next call, so it must be used
    // before another is fetched.
    const mpv_event& NextEvent(double waitSeconds) { return *MPV(wait_event)(player_, waitSeconds); }
    bool HasNewPicture() { return MPV(render_context_update)(renderer_) & MPV_RENDER_UPDATE_FRAME; }

    Bitmap Render() {
        const Vec2 film = glm::max(Vec2{Number("dwidth"), Number("dheight")}, Vec2{1});
        // Limits the longer side and never enlarges: 3840 x 2160 is scaled by 0.5 to 1920 x 1080.
        // The outer `max` keeps a very narrow film at least one pixel wide.
        const Int2 size = glm::max(Int2(film * std::min(1.f, kWidestPicture / std::max(film.x, film.y))), Int2{1});
        Bitmap picture(size);
        // With `wait` at 0 the render call does not hold the frame up until the picture is due.
        int extent[] = {size.x, size.y}, wait = 0;
        size_t stride = size.x * sizeof(Pixel);
        char format[] = "rgb0";
        const auto pixels = picture.pixels();
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SW_SIZE, extent},
                                         {MPV_RENDER_PARAM_SW_FORMAT, format},
                                         {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                         {MPV_RENDER_PARAM_SW_POINTER, pixels.data()},
                                         {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &wait},
                                         {}};
        MPV(render_context_render)(renderer_, parameters);

        // The format leaves the fourth byte unused, so opacity has to be filled in.
        for (Pixel& pixel : pixels) pixel.a = 255;
        // Swaps rows from both ends inwards; with an odd height the middle row stays where it is.
        for (int y = 0; y < size.y / 2; ++y)  // our rows count from the bottom
            std::ranges::swap_ranges(pixels.subspan(y * size.x, size.x),
                                     pixels.subspan((size.y - 1 - y) * size.x, size.x));
        return picture;
    }

    /// The next event that settles a load or a seek. Without `block`, or after a long wait, null when none is due.
    const mpv_event* NextOutcome(bool block) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            // Blocking goes in steps of 5 ms, so that waiting pictures can be taken in between.
            const mpv_event& event = NextEvent(block ? 0.005 : 0);
            // A film that ends without an error, as when another replaces it, is passed over.
            if (event.event_id == MPV_EVENT_PLAYBACK_RESTART || ErrorOf(event) < 0) return &event;
            if (event.event_id != MPV_EVENT_NONE) continue;
            if (!block || std::chrono::steady_clock::now() > deadline) return nullptr;
            if (HasNewPicture()) Render();  // the player waits until its picture has been taken
        }
    }

    // Error codes are negative. `data` has this type for the end-of-file event only, so the kind
    // is tested first.
    static int ErrorOf(const mpv_event& event) {
        return event.event_id == MPV_EVENT_END_FILE ? static_cast<mpv_event_end_file*>(event.data)->error : 0;
    }

private:
    mpv_handle* player_;
    mpv_render_context* renderer_ = nullptr;
};

class VideoPlayer::Picture : public Texture {
public:
    Picture() : Texture(16, 9, colors::kBlack) {}

    // With `followsFrames` a picture is decoded here, just before it is uploaded, so a film that
    // nobody draws costs no decoding.
    unsigned Upload() const override {
        if (player && followsFrames) player->RefreshPicture();
        return Texture::Upload();
    }

    // The texture is shared and can outlive the player, hence the test before use.
    Ref<VideoPlayer> player;
};

VideoPlayer::VideoPlayer() : picture_(std::make_shared<Picture>()) { picture_->player = this; }
VideoPlayer::~VideoPlayer() = default;
void VideoPlayer::OnDestroyed() {
    // Cleared first, so that later calls such as `Play` or `canSeek` return before touching the
    // missing decoder.
    prepared_ = false;
    decoder_.reset();
}

std::shared_ptr<Texture> VideoPlayer::texture() const { return picture_; }
bool VideoPlayer::canSeek() const { return prepared_ && decoder_->Flag("seekable"); }

void VideoPlayer::Prepare(const std::string& source) {
    // Must come before `prepared_` is cleared, or `SetPlaying` would return early and leave the
    // old film running.
    Pause();
    preparing_ = prepared_ = seeking_ = false;
    time_ = length_ = 0;
    try {
        if (!IsPlayable(source)) throw std::runtime_error("Only files and http or https addresses can be played.");
        if (!decoder_) decoder_ = std::make_unique<Decoder>();
    } catch (const std::runtime_error& error) {
        // Kept for `OnFrame`, so that the caller hears of it in a later frame and not from within
        // this call.
        pendingError_ = error.what();
        return;
    }
    // Otherwise a late outcome of the old film would be taken for that of the new one.
    while (decoder_->NextOutcome(false)) {  // those of the film before
    }
    // The volume may have been set before there was a decoder to receive it.
    SetVolume(volume_);
    decoder_->Command("loadfile", source, "replace");
    preparing_ = true;
}

void VideoPlayer::SetPlaying(bool playing) {
    if (!prepared_) return;
    playing_ = playing;
    // With `followsFrames` the library stays paused, and `playing_` alone decides whether time
    // advances.
    if (!followsFrames) decoder_->Set("pause", playing ? "no" : "yes");
}

void VideoPlayer::Play() { SetPlaying(true); }
void VideoPlayer::Pause() { SetPlaying(false); }

void VideoPlayer::Stop() {
    Pause();
    if (canSeek()) Seek(0);
}

void VideoPlayer::Seek(float seconds) {
    if (!prepared_) return;
    // A film of unknown length has `length_` 0, so every seek goes to the start.
    time_ = std::clamp(seconds, 0.f, length_);
    seeking_ = true;
    // With `followsFrames` only the time changes here; the next upload fetches the picture.
    if (!followsFrames) decoder_->Command("seek", ToText(time_, 3), "absolute");
}

void VideoPlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    // A volume of 0.125 is sent as 50, which the library cubes back to 0.125.
    if (decoder_) decoder_->Set("volume", ToText(100 * std::cbrt(volume_), 1));  // the player's scale is cubic
}

void VideoPlayer::OnFrame() {
    // Comes before the decoder test, since the error may be that no decoder could be made. The
    // text is emptied first, so a listener may call `Prepare` again.
    if (!pendingError_.empty()) errorReceived(std::exchange(pendingError_, {}));
    if (!decoder_) return;
    HandleEvents();
    if (followsFrames) {
        if (std::exchange(seeking_, false)) seekCompleted();
        if (playing_) time_ = std::min(time_ + Time::unscaledDelta(), length_);
        return;
    }
    if (decoder_->HasNewPicture()) picture_->SetBitmap(decoder_->Render());
    // During a seek `time_` keeps the target, as the library may still report the old position. At
    // the end `keep-open` holds the last picture, and the time is set to the full length.
    if (playing_ && !seeking_) time_ = decoder_->Flag("eof-reached") ? length_ : decoder_->Number("time-pos");
}

void VideoPlayer::HandleEvents() {
    // With `followsFrames` a load is waited for within the frame, so the result does not depend on
    // real time. If the wait runs out, the next frame waits again.
    while (const mpv_event* event = decoder_->NextOutcome(followsFrames && preparing_)) {
        if (const int error = Decoder::ErrorOf(*event); error < 0) {
            preparing_ = prepared_ = seeking_ = playing_ = false;
            return errorReceived(MPV(error_string)(error));
        }
        // The first outcome after a load command is that of the load; later ones complete seeks.
        if (std::exchange(preparing_, false)) {
            prepared_ = true;
            length_ = decoder_->Number("duration");
            // Equals `time_` after a load, so the first upload does not seek for a picture that is
            // already there.
            shownTime_ = 0;
            // Set before the event, so that listeners find the first picture and the film's
            // proportions.
            picture_->SetBitmap(decoder_->Render());
            return prepareCompleted();
        }
        if (std::exchange(seeking_, false)) seekCompleted();
    }
}

void VideoPlayer::RefreshPicture() {
    // Stores the time to be shown and stops if it was shown already, so a paused film is not
    // decoded again.
    if (!prepared_ || std::exchange(shownTime_, time_) == time_) return;
    decoder_->Command("seek", ToText(time_, 3), "absolute");
    // Waits for the seek to settle; rendering sooner could give the picture from before it.
    decoder_->NextOutcome(true);
    decoder_->HasNewPicture();
    picture_->SetBitmap(decoder_->Render());
}

}  // namespace orvanta
