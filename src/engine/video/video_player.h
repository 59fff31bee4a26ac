#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/event.h"

namespace orvanta {

/// Plays a film into a texture, with its sound. The library behind it is loaded by the first `Prepare`.
class VideoPlayer : public Component {
public:
    /// For a program on a virtual clock: films are silent, advance with the frames, and are decoded only to be drawn.
    static inline bool followsFrames = false;

    Event<> prepareCompleted, seekCompleted;
    Event<const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens an absolute file path, or an http or https address. One of the two events answers in a later frame.
    void Prepare(const std::string& source);
    void Play();
    void Pause();
    /// Pauses, and goes back to the start.
    void Stop();
    void Seek(float seconds);
    /// 0..1
    void SetVolume(float volume);

    bool playing() const { return playing_; }
    bool canSeek() const;
    float time() const { return time_; }
    float length() const { return length_; }
    /// Black until a film is prepared; then it has the film's proportions.
    std::shared_ptr<Texture> texture() const;

private:
    class Decoder;
    class Picture;

    void OnFrame() override;
    void OnDestroyed() override;
    void HandleEvents();
    void SetPlaying(bool playing);
    void RefreshPicture();

    std::unique_ptr<Decoder> decoder_;
    std::shared_ptr<Picture> picture_;
    std::string pendingError_;
    bool preparing_ = false, prepared_ = false, seeking_ = false, playing_ = false;
    float time_ = 0, length_ = 0, shownTime_ = -1, volume_ = 1;
};

}  // namespace orvanta
