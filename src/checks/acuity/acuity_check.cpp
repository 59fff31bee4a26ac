/*
 * Runs the check as one coroutine: Procedure awaits the acuity part, then the contrast part, then
 * leaves. For each eye the acuity part climbs the shared VisualCheck chart until a line is missed,
 * and the contrast part collects one picked patch a page in a GaborCheck. Both hand their findings
 * to TreatManager; details_ carries the acuity text across, so the second record repeats it beside
 * the contrast remark. Either part can be repeated from its result screen, which starts both eyes
 * afresh.
 */
#include "acuity_check.h"

#include "checks/common/all_check.h"
#include "checks/common/visual_check.h"
#include "core/startup/loading.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "treatment/scene_manager.h"

namespace orvanta::acuity {

struct VisualCheckGame::Eye {
    const char *picture, *hint, *cover, *acuityPrompt, *contrastText, *contrastPrompt;
};

namespace {

constexpr const char* kFirstLine = "3.7";
constexpr const char* kPickPatch = "请点击能看清的最后一个图形";
constexpr float kMillimetresPerInch = 25.4f;
// Every patch of the check has these: no phase offset, a round envelope, and this envelope width in patch widths.
constexpr float kPsi = 0, kGamma = 1, kSigma = 0.3f;

}  // namespace

// The eye named is the one tested, so its picture and hint speak of covering the other. The tab in
// cover belongs to the translation key; ReadChart turns it into a line break only after Tr.
const VisualCheckGame::Eye VisualCheckGame::kRightEye{
    "cover_left",   "请遮住<color=green>左眼</color>开始测试哦",  "遮蔽左眼\t开始右眼测试",
    "右眼视力检测", "开始<color=blue>右眼</color>对比敏感度检测", "开始右眼对比敏感度检测"};
const VisualCheckGame::Eye VisualCheckGame::kLeftEye{
    "cover_right",  "请遮住<color=green>右眼</color>开始测试哦", "遮蔽右眼\t开始左眼测试",
    "左眼视力检测", "开始<color=red>左眼</color>对比敏感度检测", "开始左眼对比敏感度检测"};

Routine VisualCheckGame::Procedure() {
    bool goesOn = true;
    if (SceneManager::currentSceneInfo.sceneName != "CSFcheck") goesOn = co_await AcuityPart();
    if (goesOn) co_await ContrastPart();
    Leave();
}

Task<bool> VisualCheckGame::AcuityPart() {
    VisualCheck::Instance->distance = Edata::CheckDistanceCM() / 100;
    VisualCheck::Instance->RefreshList();
    const std::string help = Tr("看中间的E字，它的开口朝哪边，就按哪个箭头。");
    SetHelp(help, "视力检测帮助");

    // In a full run CSFcheck is a scene of its own after this one, so the contrast part must not
    // also start here.
    const bool contrastFollows = !AllCheck::enableAllCheck && Loading::softWareType != SoftwareType::CheckOnly;
    Countdown countdown = ToNextOrLobby();
    countdown.rounded = true;
    if (contrastFollows) countdown.text = "秒后进入对比敏感度检测...";

    for (;;) {
        SetStatus(Tr("视力检测"));
        TipsController::Play("视力检测帮助");
        co_await Instruct(help + "\n" + Tr(kRightEye.hint), "tumbling_e");
        const std::string right = co_await ReadChart(kRightEye);
        const std::string left = co_await ReadChart(kLeftEye);

        details_ = fmt::format("左眼视力:{};右眼视力:{}", left, right);
        // Stored before the result is shown, so it is there however that screen ends; the contrast
        // part later stores the details again with its remark.
        TreatManager::SetChackResult("正常", details_, "");
        TipsController::Play("视力检测完毕,进入对比敏感度检测");
        const std::string result = fmt::format("{}{}\n{}{}", TrLabel("右眼视力"), right, TrLabel("左眼视力"), left);
        const Choice choice = co_await ShowResult(result, countdown);
        // Only a countdown that runs out leads on to contrast; any other choice except Again ends
        // the check.
        if (choice != Choice::Again) co_return choice == Choice::TimeUp&& contrastFollows;
    }
}

Task<std::string> VisualCheckGame::ReadChart(const Eye& eye) {
    VisualCheck& chart = *VisualCheck::Instance;
    chart.SetCurrentByVal1(kFirstLine);
    // Starts from the first line's decimal value, so an eye that misses that line still gets this
    // value.
    std::string acuity = chart.eyeValue.value2;
    SetStatus(Tr(eye.hint));
    TipsController::Play(eye.acuityPrompt);
    co_await Instruct(Replace(Tr(eye.cover), "\t", "\n"), eye.picture);

    ECheck.Show();
    ShowAnswerPad(true);
    for (;; chart.Next()) {
        const kit::Direction opening = ShowLine();
        const auto answer = co_await AwaitDirection(KeyEdge::Press);
        // No answer shows no verdict, but an empty optional also differs from the opening, so it
        // ends the chart like a wrong one.
        if (answer) ShowVerdict(answer == opening);
        if (answer != opening) break;
        // Taken only after a right answer: passing two lines and missing the third returns the
        // second's value.
        acuity = chart.eyeValue.value2;
        if (chart.IsDone()) break;
    }
    ECheck.Hide();
    ShowAnswerPad(false);
    co_return acuity;
}

kit::Direction VisualCheckGame::ShowLine() {
    const VisualCheck::EyeValue& line = VisualCheck::Instance->eyeValue;
    SetStatus(Tr("五分记录 {}　小数记录 {}", line.value1, line.value2));
    std::array<kit::Direction, 3> openings;
    for (size_t i = 0; i < optotypes.size(); ++i) {
        openings[i] = Random().Pick(kit::kDirections);
        optotypes[i]->material = line.material;
        optotypes[i]->texture = line.material->mainTexture;
        optotypes[i]->node().Size(Vec2{line.w_pixel}).SetAngle(kit::AngleOf(openings[i]));
    }
    return openings[1];
}

Routine VisualCheckGame::ContrastPart() {
    SetHelp(Tr(kPickPatch), kPickPatch);
    const Countdown countdown{6, AllCheck::enableAllCheck ? "{0}秒后进行下一项检测..." : "秒后返回游戏大厅...", true};
    for (Choice choice = Choice::Again; choice == Choice::Again;) {
        const GaborCheck right = co_await ReadPages(kRightEye);
        const GaborCheck left = co_await ReadPages(kLeftEye);
        // The graph reads the right eye before the semicolon and the left after it, so this order
        // must hold.
        const std::string remark = right.Remark() + ";" + left.Remark();
        co_await ShowGraph(remark);

        TreatManager::SetChackResult("正常", details_, remark);
        TipsController::Play("检测完毕");
        choice = co_await ShowResult(Tr("检测完毕"), countdown);
    }
}

Task<GaborCheck> VisualCheckGame::ReadPages(const Eye& eye) {
    SetStatus(Tr(eye.contrastText));
    TipsController::Play(eye.contrastPrompt);
    co_await Instruct(Tr(eye.contrastText), eye.picture);

    GaborCheck answers;
    ObjGaborCheck.Show();
    TipsController::Play(kPickPatch);
    for (size_t page = 0; page < GaborCheck::CPDValues.size(); ++page) {
        ShowPage(page);
        answers.SelectValue(co_await AwaitButton(gabors, 3));
    }
    ObjGaborCheck.Hide();
    co_return answers;
}

void VisualCheckGame::ShowPage(size_t page) {
    SetStatus(fmt::format("{}　c/d={}", Tr(kPickPatch), ToText(GaborCheck::CPDValues[page])));
    // The wavelength is passed as a share of the patch's width, so that width is measured on the
    // screen: 290 pixels at 96 dpi are 76.7 mm, and 6.98 mm is then 0.091 of it.
    const float patchMillimetres = ScreenRect(gabors[0].Find("Patch")).size.x / Screen::dpi * kMillimetresPerInch;
    for (size_t i = 0; i < gabors.size(); ++i) {
        Material& patch = *gabors[i].Find("Patch").Get<Image>().material;
        patch.Set("_Lambda", GaborCheck::LambdaCMList[page] / patchMillimetres);
        patch.Set("_Angle", static_cast<float>(Random().Range(-180, 180)));
        patch.Set("_Psi", kPsi).Set("_Gamma", kGamma).Set("_Sigma", kSigma).Set("_E", GaborCheck::EList[i]);
    }
}

Routine VisualCheckGame::ShowGraph(std::string remark) {
    graph->ReadRemark(remark);
    graph->RanderGraph();
    const std::vector<Node> close{graph->buttonClose};
    co_await AwaitButton(close, 1);
    graph->btnCloseClick();
}

}  // namespace orvanta::acuity
