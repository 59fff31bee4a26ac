#include "mainscene/video/video_browser.h"

#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/http_request.h"
#include "core/server/records.h"
#include "core/settings/edata.h"
#include "core/startup/loading.h"
#include "engine/base/strings.h"
#include "engine/platform/media_access.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "mainscene/video/video_training.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using namespace widgets;

constexpr std::string_view kFileTypes[] = {".mp4",  ".mov", ".m4v", ".avi", ".flv", ".mkv", ".ts",
                                           ".webm", ".vob", ".ogg", ".ogv", ".mpg", ".wmv", ".3gp"};
constexpr int kLastLevelOfStoragePermission = 32;
constexpr float kListWidth = 1160, kRowPitch = 116;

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

Node Source(Node panel, const char* name, const char* picture, const char* caption, float x, Action choose) {
    const Node card = Card(panel, name, {x, -20, 380, 380}).node();
    Picture(card, "Picture", picture, {0, 44, 220, 220});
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

void VideoBrowser::BuildChooser(Node canvas) {
    const Node panel = Dialog(canvas, "Chooser", "选择视频", {1000, 580}, [this] { chooser_.Hide(); });
    chooser_ = panel.parent();
    Source(panel, "Local", "emoji/open-file-folder", "本地视频", Loading::IsVKDVersion ? 0 : -220,
           [this] { PickVideo(); });
    Source(panel, "Network", "emoji/clapper-board", "网络视频", 220, [this] {
        QZController::StopTime();
        Start(ShowNetworkList());
    }).SetActive(!Loading::IsVKDVersion);
}

void VideoBrowser::BuildList(Node canvas) {
    list_ = Dialog(canvas, "Browser", "选择视频", {1300, 820}, [this] { list_.parent().Hide(); });
    list_.parent().Hide();
    IconButton(list_, "Back", "icons/back", {60, -60, 96, 96, anchor::kTopLeft},
               [this] { std::exchange(back_, {})(); });
    Label(list_, "Place", "", {180, -60, 1040, 96, anchor::kTopLeft}, {.align = Align::Left}).richText = false;
    ScrollList(list_, "Entries", {0, 50, kListWidth, 600, anchor::kBottom});
}

void VideoBrowser::OpenSelectPanel() const {
    chooser_.Show();
    list_.parent().Hide();
}

void VideoBrowser::PickVideo() {
    if (OpenStorageReadPermission()) ShowFolder(MediaAccess::VideoFolder());
}

Routine VideoBrowser::ShowNetworkList() {
    const std::function<void()> close = [this] { list_.parent().Hide(); };
    Show(Tr("网络视频"), {}, close);
    const Json reply = co_await HTTPAPI::GET("animationUrl");
    if (list_.active()) Show(Tr("网络视频"), SeriesOf(reply), close);
}

std::vector<VideoBrowser::Entry> VideoBrowser::SeriesOf(const Json& reply) {
    std::vector<Entry> all;
    if (!IsSuccess(reply)) return all;
    for (const Json& item : reply["content"].items()) {
        const std::string code = item["seriesCode"].Text(), url = item["url"].Text();
        const auto episode = item["episode"].TryInt();
        if (!episode || !IsWebAddress(url)) continue;
        const Entry film{item["name"].Text(), url, *episode == 2 ? FilmKind::Stereo : FilmKind::Plain};
        auto series = std::ranges::find(all, code, &Entry::label);
        if (series == all.end()) series = all.insert(all.end(), {code, url, film.kind});
        series->episodes.push_back(film);
        series->isFilm = series->episodes.size() == 1;
    }
    if (TreatManager::currentStage != static_cast<int>(TreatmentType::Stereopsis))
        std::erase_if(all, [](const Entry& series) { return series.kind == FilmKind::Stereo; });
    return all;
}

void VideoBrowser::ShowFolder(const fs::path& folder) {
    Edata::SetData("LiSiDir", folder.string());
    Show(folder.string(), EntriesOf(folder), [this, folder] { ShowFolder(folder.parent_path()); });
}

std::vector<VideoBrowser::Entry> VideoBrowser::EntriesOf(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code error, ignored;
    for (fs::directory_iterator item(folder, error); !error && item != fs::directory_iterator();
         item.increment(error)) {
        const std::string name = item->path().filename();
        const bool isFolder = item->is_directory(ignored);
        if (!name.starts_with('.') &&
            (isFolder || std::ranges::count(kFileTypes, ToLower(item->path().extension().string()))))
            entries.push_back({.label = name, .url = item->path(), .isFilm = !isFolder});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.isFilm, entry.label); });
    return entries;
}

void VideoBrowser::Show(const std::string& title, std::vector<Entry> entries, std::function<void()> back) {
    back_ = std::move(back);
    list_.parent().Show();
    list_.Find("Place").Get<Text>().text = title;
    const Node rows =
        list_.Find("Entries").Get<ScrollView>().content.Size(kListWidth, kRowPitch * entries.size()).At(0, 0);
    for (Node row : rows.children()) row.DestroyNow();

    films_.clear();
    for (const Entry& entry : entries) {
        const Place place{0, -kRowPitch * rows.childCount(), kListWidth, kRowPitch - 10, anchor::kTop};
        const Node row = Box(rows, "Entry" + ToText(rows.childCount()), place, palette::kMist).node();
        Picture(row, "Icon", entry.isFilm ? "emoji/clapper-board" : "emoji/open-file-folder",
                {24, 0, 76, 76, anchor::kLeft});
        Text& label = Label(row, "Label", "", {124, 0, 840, 90, anchor::kLeft}, {.align = Align::Left});
        label.text = entry.label;
        label.richText = false;
        Pressable(row, [this, entry] { Choose(entry); });
        if (!entry.isFilm) continue;
        Label(row, "Play", "播放", {-24, 0, 160, 80, anchor::kRight}, {.color = palette::kGreen});
        films_.push_back(entry);
    }
}

void VideoBrowser::Choose(Entry entry) {
    if (entry.isFilm) {
        Play(entry);
        chooser_.Hide();
        list_.parent().Hide();
    } else if (entry.episodes.empty()) {
        ShowFolder(entry.url);
    } else {
        Show(entry.label, entry.episodes, [this] { Start(ShowNetworkList()); });
    }
}

void VideoBrowser::Play(const Entry& film) { video_->PlayVideo(currentUrl_ = film.url, film.kind); }

void VideoBrowser::OnVideoFinish() {
    if (films_.empty()) return;
    const auto current = std::ranges::find(films_, currentUrl_, &Entry::url);
    Play(current == films_.end() || current + 1 == films_.end() ? films_.front() : current[1]);
}

}  // namespace orvanta
