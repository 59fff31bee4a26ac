#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

class Button;
class Text;
struct MessageBoxParam0;

/// One open box.
class MessageBoxUnit : public Component {
public:
    Ref<Button> btnOK, btnClose;
    Ref<Text> textMsg;
};

/// The layer of modal boxes over every screen. Boxes stack, the newest on top; their texts are localised here.
class MessageBox : public Component {
public:
    using Action = std::function<void()>;

    /// The buttons. A box without any is closed by its caller.
    enum class Style { OK, OKAndClose, None };
    /// The icon.
    enum class MessageLavel { Info, Sure, Warn, None };
    /// Indices into `BoxUnits`.
    static constexpr int kCommonBox = 0, kNoticeBox = 1, kAgreementBox = 3;

    static inline Ref<MessageBox> _instance;
    /// The open boxes, oldest first.
    static inline std::vector<Node> BoxUnitList;

    Node loading;
    std::vector<Template> BoxUnits;

    /// The layer's template.
    static void Build(Node root);

    static Ref<MessageBoxUnit> Show(const MessageBoxParam0& param);
    static Ref<MessageBoxUnit> Show0(const MessageBoxParam0& param) { return Show(param); }
    static Ref<MessageBoxUnit> ShowMessageBox(std::string msg, Action onOKClick = {}, Action onCloseClick = {},
                                              Style style = Style::OK, MessageLavel lavel = MessageLavel::None);
    /// "正在同步数据...", until the caller closes it.
    static Ref<MessageBoxUnit> ShowLoading();
    /// A box with links to the user agreement and the privacy policy.
    static Ref<MessageBoxUnit> ShowAgreeMessageBox(std::string msg, Action onOKClick, Action onCloseClick, Style style,
                                                   MessageLavel lavel);
    /// Harmless on a box that is closed already.
    static void Close(Ref<MessageBoxUnit> unit);
    static void CloseAll();

    static void ShowLoadingAni();
    static void CloseLoadingAni();

private:
    void OnCreated() override;
    /// Puts the shade right behind the newest box, and shows the layer while it holds a box or the animation.
    void Arrange();

    Node canvas_, shade_;
};

struct MessageBoxParam0 {
    int boxUnit = MessageBox::kCommonBox;
    std::string msg;
    MessageBox::Action onOKClick;
    MessageBox::Action onCloseClick;
    MessageBox::Style style = MessageBox::Style::OK;
    MessageBox::MessageLavel lavel = MessageBox::MessageLavel::None;
};

}  // namespace orvanta
