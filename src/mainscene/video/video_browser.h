#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "mainscene/video/video_mode.h"

namespace orvanta {

class Dropdown;
class Text;
class QZVideo;
class VideoBrowser;

/// A film, a series with its films, or a folder of the device.
struct VideoEntry {
    std::string label, url;
    FilmKind kind = FilmKind::Local;
    bool isFilm = true;
    std::vector<VideoEntry> episodes;
};

/// One row of the list. A second press on a film within half a second only starts the training clock again.
class Files : public Component {
public:
    VideoEntry entry;
    Ref<VideoBrowser> filePath;

    void onClick();

private:
    bool To2Click = false;
};

/// Chooses a film, from the server's list or from the device's folders, and then plays on through the list it shows.
class VideoBrowser : public Component {
public:
    /// The folders shown, latest last; kept from one film scene to the next.
    static inline std::vector<std::string> OldPath;

    /// Builds its two panels on a canvas.
    static VideoBrowser& Add(Node canvas, QZVideo& video);

    /// Asks where the film is to come from.
    void OpenSelectPanel() const;
    void OnVideoFinish();
    /// Goes back one folder, but never beyond the start folders.
    void Esc();
    /// Shows the server's list again, without noting it as a step to go back to.
    void OnBtnExitClick();
    /// Lists the start folder that was chosen.
    void OnDropdownOnValueChanged(int option);

private:
    friend Files;

    static std::vector<VideoEntry> SeriesOf(const Json& reply);
    static std::vector<VideoEntry> EntriesOf(const std::filesystem::path& folder);

    void OnCreated() override;
    void BuildChooser(Node canvas);
    void BuildList(Node canvas);
    void PickVideo();
    void OnNetworkBtnClick();
    void ShowBrowser();
    /// Lists a folder, the server's list, or the films of a series; `back` leaves it out of the history.
    void GetAllFiles(std::string path, bool back, const std::vector<VideoEntry>* series = nullptr);
    Routine ListNetwork();
    void Show(std::vector<VideoEntry> entries);
    void Play(const VideoEntry& film);

    Ref<QZVideo> video_;
    Node chooser_, list_, dirPic_;
    Ref<Dropdown> dropdown_;
    /// Over the drop-down, which offers the start folders, the name of the folder shown, which may lie below them.
    Ref<Text> folderName_;
    RoutineHandle listing_;
    /// The name of the server's list, in the language shown.
    std::string netwrokPath = "网络视频";
    /// The films of the list that is shown, in their order. Each plays as its own kind: a list may mix plain and 3D
    /// films.
    std::vector<VideoEntry> list_VideoDir;
    std::string currentUrl;
};

}  // namespace orvanta
