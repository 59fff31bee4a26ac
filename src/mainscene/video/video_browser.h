#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "mainscene/video/video_mode.h"

namespace orvanta {

class QZVideo;

/// Chooses a film, from the server's list or from the device's folders, and then plays on through the list it shows.
class VideoBrowser : public Component {
public:
    /// Builds its two panels on a canvas.
    static VideoBrowser& Add(Node canvas, QZVideo& video);

    /// Asks where the film is to come from.
    void OpenSelectPanel() const;
    void OnVideoFinish();

private:
    /// A film, a series with its films, or a folder of the device.
    struct Entry {
        std::string label, url;
        FilmKind kind = FilmKind::Local;
        bool isFilm = true;
        std::vector<Entry> episodes;
    };

    static std::vector<Entry> SeriesOf(const Json& reply);
    static std::vector<Entry> EntriesOf(const std::filesystem::path& folder);

    void BuildChooser(Node canvas);
    void BuildList(Node canvas);
    void PickVideo();
    Routine ShowNetworkList();
    void ShowFolder(const std::filesystem::path& folder);
    void Show(const std::string& title, std::vector<Entry> entries, std::function<void()> back);
    void Choose(Entry entry);
    void Play(const Entry& film);

    Ref<QZVideo> video_;
    Node chooser_, list_;
    std::function<void()> back_;
    /// The films of the list that is shown, in their order.
    std::vector<Entry> films_;
    std::string currentUrl_;
};

}  // namespace orvanta
