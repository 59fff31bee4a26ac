#include "mainscene/video/video_browser.h"

#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/http_request.h"
#include "core/server/records.h"
#include "core/settings/edata.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/media_access.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "mainscene/video/video_training.h"
#include "treatment/qz_controller.h"
#include "treatment/training_clock.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using namespace widgets;

constexpr std::string_view kFileTypes[] = {".mp4",  ".mov", ".m4v", ".avi", ".flv", ".mkv", ".ts",
                                           ".webm", ".vob", ".ogg", ".ogv", ".mpg", ".wmv", ".3gp"};
constexpr int kLastLevelOfStoragePermission = 32;
constexpr float kListWidth = 1160, kRowPitch = 116;
constexpr float kSecondClick = 0.5f;
constexpr char kSeparator = '/';

/// The server's list, by its name in either language.
bool IsNetworkRoot(std::string_view path) { return path == "Internet videos" || path == "网络视频"; }

/// A start folder ends with the separator, as the name of a drive does.
std::string StartFolderName(const fs::path& folder) {
    std::string name = folder.string();
    if (!name.ends_with(kSeparator)) name += kSeparator;
    return name;
}

/// Where going back from the only folder of the history leads: the parent of a folder whose name ends with the
/// separator, else the folder two levels up; but a start folder is as far as it goes, so that the system's own
/// folders are never shown.
std::string Above(std::string_view folder) {
    const std::vector<std::string> parts = Split(folder, std::string(1, kSeparator));
    std::string target = parts.front() + kSeparator;
    for (size_t part = 1; part + 2 < parts.size(); ++part) target += parts[part] + kSeparator;
    const auto starts = MediaAccess::StartFolders();
    const bool within = std::ranges::any_of(
        starts, [&target](const fs::path& start) { return target.starts_with(StartFolderName(start)); });
    return within ? target : std::string(folder);
}

/// The kind that the server gives a film; a film without one is not listed.
FilmKind KindOf(const Json& item) {
    const auto episode = item["episode"].TryInt();
    if (!episode) throw std::runtime_error("The film \"" + item["url"].Text() + "\" has no kind.");
    return static_cast<FilmKind>(*episode);
}

bool IsWebAddress(const std::string& url) {
    return ToLower(url).starts_with("http://") || ToLower(url).starts_with("https://");
}

/// When it is not granted yet, asks for it; the user then presses the button again.
bool OpenStorageReadPermission() {
    const std::string permission = MediaAccess::sdkLevel <= kLastLevelOfStoragePermission
                                       ? "android.permission.READ_EXTERNAL_STORAGE"
                                       : "android.permission.READ_MEDIA_IMAGES";
    if (MediaAccess::isGranted(permission)) return true;
    MediaAccess::request(permission, [](MediaAccess::Answer answer) {
        if (answer == MediaAccess::Answer::Granted) return;
        MessageBox::ShowMessageBox(answer == MediaAccess::Answer::Refused
                                       ? "提示：您拒绝开启权限，此功能无法使用。"
                                       : "提示：此功能需要存储权限来访问相册。请前往设置中启用权限。",
                                   {}, {}, MessageBox::Style::OKAndClose);
    });
    return false;
}

/// A folder on a blue disc, against which it stands out for both eyes behind the glasses: on white or mist a yellow
/// folder would vanish for the eye behind the red glass.
Node FolderIcon(Node parent, std::string name, Place place) {
    const Node disc = Picture(parent, std::move(name), "ui/circle", place, palette::kBlue).node();
    Picture(disc, "Folder", "emoji/open-file-folder", {0, 0, place.width * 0.72f, place.height * 0.72f});
    return disc;
}

/// On a disc of a colour against which the picture stands out for both eyes behind the glasses: a yellow folder
/// would vanish on white for the eye behind the red glass.
Node Source(Node panel, const char* name, const char* picture, Color disc, const char* caption, float x,
            Action choose) {
    const Node card = Card(panel, name, {x, -20, 380, 380}).node();
    Picture(card, "Disc", "ui/circle", {0, 44, 250, 250}, disc);
    Picture(card, "Picture", picture, {0, 44, 200, 200});
    Label(card, "Caption", caption, {0, -124, 340, 80});
    return Pressable(card, std::move(choose)).node();
}

}  // namespace

VideoBrowser& VideoBrowser::Add(Node canvas, QZVideo& video) {
    auto& browser = canvas.Add<VideoBrowser>();
    browser.video_ = video;
    browser.BuildChooser(canvas);
    browser.BuildList(canvas);
    return browser;
}

void VideoBrowser::OnCreated() { FilePath::IsPLAY = false; }

void VideoBrowser::BuildChooser(Node canvas) {
    const Node panel = Dialog(canvas, "Chooser", "选择视频", {1000, 580}, [this] { chooser_.Hide(); });
    chooser_ = panel.parent();
    Source(panel, "Local", "emoji/open-file-folder", palette::kBlue, "本地视频", Loading::IsVKDVersion ? 0 : -220,
           [this] { PickVideo(); });
    Source(panel, "Network", "emoji/clapper-board", palette::kMist, "网络视频", 220, [this] {
        OnNetworkBtnClick();
    }).SetActive(!Loading::IsVKDVersion);
}

void VideoBrowser::BuildList(Node canvas) {
    list_ = Dialog(canvas, "Browser", "选择视频", {1300, 820}, [this] { list_.parent().Hide(); });
    list_.parent().Hide();
    IconButton(list_, "Back", "icons/back", {60, -60, 96, 96, anchor::kTopLeft}, [this] { Esc(); });
    // That edition offers no films from the server.
    IconButton(list_, "Home", "icons/home", {170, -60, 96, 96, anchor::kTopLeft}, [this] { OnBtnExitClick(); })
        .node()
        .SetActive(!Loading::IsVKDVersion);
    // The drop-down is the address bar: its caption is the title, the folder shown.
    dirPic_ = FolderIcon(list_, "DirImage", {284, -72, 72, 72, anchor::kTopLeft});
    dropdown_ = Choice(list_, "DiskDropdown", {}, {370, -62, 890, 92, anchor::kTopLeft});
    dropdown_->caption->richText = dropdown_->caption->wrap = false;
    dropdown_->onValueChanged.Add([this](int option) { OnDropdownOnValueChanged(option); });
    // The drop-down's own caption would name the start folder chosen; it only lends the list its look.
    folderName_ = dropdown_->caption;
    Text& look = dropdown_->node().Child("ListLook").Hide().Add<Text>();
    static_cast<TextFormat&>(look) = *folderName_;
    look.color = folderName_->color;
    dropdown_->caption = look;
    ScrollList(list_, "Entries", {0, 50, kListWidth, 600, anchor::kBottom});
}

void VideoBrowser::OpenSelectPanel() const {
    chooser_.Show();
    list_.parent().Hide();
}

void VideoBrowser::PickVideo() {
    if (!OpenStorageReadPermission()) return;
    ShowBrowser();
    dropdown_->options.clear();
    for (const fs::path& folder : MediaAccess::StartFolders()) dropdown_->options.push_back(StartFolderName(folder));
    dropdown_->value = 0;
    if (dropdown_->options.empty()) {
        Log::Error("There is no folder for films: no home folder and no medium");
        folderName_->text.clear();
        return Show({});
    }
    GetAllFiles(dropdown_->options.front(), false);
}

void VideoBrowser::OnNetworkBtnClick() {
    ShowBrowser();
    GetAllFiles(netwrokPath, false);
}

void VideoBrowser::ShowBrowser() {
    FilePath::IsPLAY = false;
    netwrokPath = Tr("网络视频");
    list_.parent().Show();
}

void VideoBrowser::OnBtnExitClick() { GetAllFiles(netwrokPath, true); }

void VideoBrowser::OnDropdownOnValueChanged(int option) { GetAllFiles(dropdown_->options.at(option), false); }

void VideoBrowser::Esc() {
    if (OldPath.size() >= 2) {
        OldPath.pop_back();
        GetAllFiles(OldPath.back(), true);
        return;
    }
    if (OldPath.empty() || OldPath.front().empty()) {
        Log::Error("Esc: there is no folder to go back to");
        return;
    }
    const std::string target = IsNetworkRoot(OldPath.front()) ? netwrokPath : Above(OldPath.front());
    Log::Error("Esc: back to " + target);
    OldPath = {target};
    Edata::SetData("LiSiDir", target);
    GetAllFiles(target, true);
}

void VideoBrowser::GetAllFiles(std::string path, bool back, const std::vector<VideoEntry>* series) {
    listing_.Stop();
    folderName_->text = path;
    // The device's folders have a way to their start folders; the server's list has none.
    const bool local = !series && !IsNetworkRoot(path);
    for (const Node node : {dirPic_, dropdown_->node()}) node.SetActive(local);
    if (!back) OldPath.push_back(series ? netwrokPath : path);
    if (series) {
        Show(*series);
        Edata::SetData("LiSiDir", netwrokPath);
    } else if (IsNetworkRoot(path)) {
        Show({});
        listing_ = Start(ListNetwork());
    } else {
        Show(EntriesOf(path));
        Edata::SetData("LiSiDir", path);
    }
}

Routine VideoBrowser::ListNetwork() {
    const Json reply = co_await HTTPAPI::GET("animationUrl");
    Show(SeriesOf(reply));
}

std::vector<VideoEntry> VideoBrowser::SeriesOf(const Json& reply) {
    std::vector<VideoEntry> list;
    if (!IsSuccess(reply)) return list;
    // Series in the order in which they first occur. The player opens only files and web addresses, and the
    // server's list has no business naming the device's files.
    std::vector<std::pair<std::string, std::vector<Json>>> series;
    for (const Json& item : reply["content"].items()) {
        if (!IsWebAddress(item["url"].Text())) continue;
        const std::string code = item["seriesCode"].Text();
        auto found = std::ranges::find(series, code, &decltype(series)::value_type::first);
        if (found == series.end()) found = series.insert(series.end(), {code, {}});
        found->second.push_back(item);
    }
    const bool stereopsis = TreatManager::currentStage == static_cast<int>(TreatmentType::Stereopsis);
    for (const auto& [code, films] : series) {
        try {
            VideoEntry entry{code, films.front()["url"].Text(), KindOf(films.front()), films.size() == 1};
            if (!stereopsis && entry.kind == FilmKind::Stereo) continue;
            if (!entry.isFilm) {
                entry.url = code;
                for (const Json& film : films) {
                    try {
                        entry.episodes.push_back({film["name"].Text(), film["url"].Text(), KindOf(film)});
                    } catch (const std::runtime_error& error) {
                        Log::Error(error.what());
                    }
                }
            }
            list.push_back(std::move(entry));
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
    }
    return list;
}

std::vector<VideoEntry> VideoBrowser::EntriesOf(const fs::path& folder) {
    std::vector<VideoEntry> entries;
    std::error_code error, ignored;
    for (fs::directory_iterator item(folder, error); !error && item != fs::directory_iterator();
         item.increment(error)) {
        const std::string name = item->path().filename();
        const bool isFolder = item->is_directory(ignored);
        if (!name.starts_with('.') &&
            (isFolder || std::ranges::count(kFileTypes, ToLower(item->path().extension().string()))))
            entries.push_back({.label = name, .url = item->path(), .isFilm = !isFolder});
    }
    std::ranges::sort(entries, {}, [](const VideoEntry& entry) { return std::tie(entry.isFilm, entry.label); });
    return entries;
}

void VideoBrowser::Show(std::vector<VideoEntry> entries) {
    const Node rows =
        list_.Find("Entries").Get<ScrollView>().content.Size(kListWidth, kRowPitch * entries.size()).At(0, 0);
    for (Node row : rows.children()) row.DestroyNow();

    list_VideoDir.clear();
    for (VideoEntry& entry : entries) {
        const Place place{0, -kRowPitch * rows.childCount(), kListWidth, kRowPitch - 10, anchor::kTop};
        const Node row = Box(rows, "Entry" + ToText(rows.childCount()), place, palette::kMist).node();
        if (entry.isFilm)
            Picture(row, "Icon", "emoji/clapper-board", {24, 0, 76, 76, anchor::kLeft});
        else
            FolderIcon(row, "Icon", {24, 0, 76, 76, anchor::kLeft});
        Text& label = Label(row, "Label", "", {124, 0, 840, 90, anchor::kLeft}, {.align = Align::Left});
        label.text = entry.label;
        label.richText = false;
        if (entry.isFilm) {
            Label(row, "Play", "播放", {-24, 0, 160, 80, anchor::kRight}, {.color = palette::kGreen});
            list_VideoDir.push_back(entry);
        }
        auto& files = row.Add<Files>();
        files.entry = std::move(entry);
        files.filePath = *this;
        Pressable(row, [&files] { files.onClick(); });
    }
}

void VideoBrowser::Play(const VideoEntry& film) { video_->PlayVideo(currentUrl = film.url, film.kind); }

void VideoBrowser::OnVideoFinish() {
    Log::Info("OnVideoFinish");
    if (list_VideoDir.empty()) return;
    const auto current = std::ranges::find(list_VideoDir, currentUrl, &VideoEntry::url);
    Play(current == list_VideoDir.end() || current + 1 == list_VideoDir.end() ? list_VideoDir.front() : current[1]);
}

void Files::onClick() {
    Log::Info("Files ---------- onClick");
    VideoBrowser& browser = *filePath;
    if (!entry.isFilm) {  // a series holds at least its first film
        browser.GetAllFiles(entry.url, false, entry.episodes.empty() ? nullptr : &entry.episodes);
        return;
    }
    // The film is on its way already.
    if (std::exchange(To2Click, true)) {
        QZController::StartTime();
        return;
    }
    After(kSecondClick, [this] { To2Click = false; });
    Log::Info("Url : " + entry.url);
    QZController::StartTime();
    node().Hide();
    browser.Play(entry);
    browser.chooser_.Hide();
    browser.list_.parent().Hide();
}

}  // namespace orvanta
