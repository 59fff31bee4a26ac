#include "core/update/software_update.h"

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "core/server/game_param.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/installer.h"
#include "engine/platform/md5.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// No real package comes near it; an answer that would grow past it is no package.
constexpr uint64_t kLargestPackageBytes = 500'000'000;
/// Half an hour: on a local network even the largest package has come long before.
constexpr float kLongestDownloadSeconds = 1800;
/// Left free on the disk, which also holds the records and the progress that have yet to reach the server.
constexpr uint64_t kKeptFreeBytes = 64 << 20;

fs::path Folder() { return DataFolder() / "downloads"; }
fs::path PackageOf(int version) { return Folder() / (ToText(version) + Loading::version_app); }
bool OnLocalNetwork() { return NetworkReachability() == Reachability::LocalNetwork; }

void Delete(const fs::path& file) {
    std::error_code ignored;
    if (fs::remove(file, ignored)) Log::Info("已清理文件 : " + file.string());
}

}  // namespace

std::string SoftwareUpdate::MD5(const fs::path& file) { return ToUpper(Md5HexOfFile(file).value_or("")); }

void SoftwareUpdate::CleanAll() {
    std::error_code noFolder;
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(Folder(), noFolder), {}))
        if (file != exe_path) Delete(file);
}

void SoftwareUpdate::OnStarted() { exe_path = PackageOf(Loading::version); }

void SoftwareUpdate::OnFrame() {
    if (checked_ || Loading::IsVKDVersion || BLL::State_BaseConfig != BLL::State::Done || !OnLocalNetwork()) return;
    checked_ = true;
    CheckUdate();
}

void SoftwareUpdate::CheckUdate() {
    const Json& config = BLL::baseConfig;
    const int newest = config[Loading::version_str].Int();
    if (Loading::version >= newest) return CleanAll();
    if (Loading::IsIOS) {
        MessageBox::Show({.boxUnit = MessageBox::kNoticeBox, .msg = config[Loading::updateInfo_ios].Text()});
        return;
    }

    Log::Info("不是最新版本 需要更新...");
    md5_ = config[Loading::name_md5].Text();
    exe_path = PackageOf(newest);
    const Json& addresses = config[Loading::name_download];
    if (std::error_code ignored; !fs::exists(exe_path, ignored))
        Start(Fetch(addresses[Random().Index(addresses.items())].Text()));
    else if (IsGenuine(exe_path))
        Start(OfferInstall());
    else
        Delete(exe_path);
}

bool SoftwareUpdate::IsGenuine(const fs::path& file) const {
    const std::string found = MD5(file);
    Log::Info(fmt::format("计算后的MD5 : {}, 网站上的MD5 : {}", found, md5_));
    return !found.empty() && found == md5_;
}

Routine SoftwareUpdate::Fetch(std::string url) {
    const fs::path dl_path = exe_path.string() + ".downloading";
    std::error_code error;
    fs::create_directories(Folder(), error);

    // The transport speaks only http and https, keeps the download within its bounds, and removes the file of one
    // that fails.
    Log::Info("下载地址 : " + url);
    const HttpCall call = Http::Send({.url = url,
                                      .timeout = kLongestDownloadSeconds,
                                      .downloadTo = dl_path,
                                      .mostBytes = kLargestPackageBytes,
                                      .keepFreeBytes = kKeptFreeBytes});
    dl_state = Download::Running;
    while (!call.done()) {
        dl_progress = call.progress();
        if (!OnLocalNetwork()) call.Abort();
        co_await NextFrame();
    }
    if (!call.response().ok()) {
        Log::Error(fmt::format("中途下载失败,已下载 : {} ({})", ToText(dl_progress), call.response().error));
        dl_state = Download::Failed;
        co_return;
    }

    dl_progress = 1;
    co_await Seconds(1);
    if (!IsGenuine(dl_path)) {
        Delete(dl_path);
        dl_state = Download::Mismatch;
        co_return;
    }
    fs::rename(dl_path, exe_path, error);
    dl_state = error ? Download::Failed : Download::Verified;
    checked_ = static_cast<bool>(error);  // the next check finds the package and offers it
}

Routine SoftwareUpdate::OfferInstall() {
    co_await Seconds(3);
    MessageBox::Show({.boxUnit = MessageBox::kNoticeBox,
                      .msg = BLL::baseConfig[Loading::updateInfo_android].Text(),
                      .onOKClick = [this] { InstallAndroid(); },
                      .style = GameParam::updateClient == "0" ? MessageBox::Style::OKAndClose : MessageBox::Style::OK});
}

void SoftwareUpdate::InstallAndroid() const {
    const auto box = MessageBox::ShowMessageBox("");
    box->textMsg->text = Tr("更新包已保存到：") + "\n" + InstallPackage(exe_path).string();
}

void DownLoading::OnFrame() {
    constexpr Color kOfState[] = {colors::kClear, colors::kGreen, colors::kBlue, colors::kRed, colors::kMagenta};
    const Color color = kOfState[static_cast<int>(SoftwareUpdate::dl_state)];
    node().Get<Image>().color = color.WithAlpha(color.a * std::abs(std::sin(Time::elapsed())) * 0.6f);
}

}  // namespace orvanta
