/*
 * Checks lookups, labels, selectors and prompts against the application's own tables. A test that
 * needs English calls `UseEnglish` and then `Load`, because the language is read only there.
 */
#include "core/localisation/tips_controller.h"

#include "core/localisation/selectors.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using Localisation = AppTest;

TEST_F(Localisation, LooksTextsUpWithoutTheirBlanksAndColons) {
    TipsController::Load();
    EXPECT_EQ(Tr("已清理："), "已清理:");
    EXPECT_EQ(Tr("没有这句话"), "没有这句话");
    // The miss above happened in Chinese, where none are recorded.
    EXPECT_THAT(TipsController::TakeUntranslated(), testing::IsEmpty());

    UseEnglish();
    TipsController::Load();
    EXPECT_EQ(Tr(" 已清理 "), "Cleaned up");
    EXPECT_EQ(Tr("：已清理："), "Cleaned up:");
    // The pattern is looked up before its places are filled, so the miss recorded below still
    // holds "{}".
    EXPECT_EQ(Tr(" 没有{}句话 ", 3), " 没有3句话 ");
    // None of these has a Chinese character, so they come back whole and leave no trace in the
    // list.
    for (const char* plain : {"", ":", "12 : 30", "Cleaned up"}) EXPECT_EQ(Tr(plain), plain);
    EXPECT_THAT(TipsController::TakeUntranslated(), testing::ElementsAre(" 没有{}句话 "));
}

TEST_F(Localisation, ALabelEndsInTheColonOfItsLanguage) {
    TipsController::Load();
    EXPECT_EQ(TrLabel("已清理") + "3", "已清理：3");
    UseEnglish();
    TipsController::Load();
    EXPECT_EQ(TrLabel("已清理") + "3", "Cleaned up: 3");
}

TEST_F(Localisation, AWordSelectorLocalisesOnceWhenShown) {
    UseEnglish();
    TipsController::Load();
    // Hidden while it is put together, so that the selector first runs at `Show`, with its text
    // and size in place.
    const Node label = Node::Create("Label").Hide();
    auto& text = label.Add<Text>("已清理", 40);
    label.Add<WordSelector>().font_size_en = 30;
    label.Show();
    EXPECT_EQ(text.text, "Cleaned up");
    EXPECT_EQ(text.fontSize, 30);

    // The English flag is already set, so the second showing must leave the owner's text alone.
    text.text = "已清理";
    label.Hide().Show();
    EXPECT_EQ(text.text, "已清理");
}

TEST_F(Localisation, APromptCutsOffTheOneBeforeAndAnUnknownOneDoesNot) {
    Boot();
    const std::string first = TipsController::Audio("右眼训练已完成")->name;
    const std::string second = TipsController::Audio("当前模块训练已完成")->name;
    TipsController::Play("右眼训练已完成");
    // Finds no clip, and so must not stop the first prompt.
    TipsController::Play("没有这句话");
    EXPECT_TRUE(Audio::IsPlaying(first));
    TipsController::Play("当前模块训练已完成");
    EXPECT_FALSE(Audio::IsPlaying(first));
    EXPECT_TRUE(Audio::IsPlaying(second));
    TipsController::StopPlay();
    EXPECT_FALSE(Audio::IsPlaying(second));
}

}  // namespace
}  // namespace orvanta
