/*
 * Edits one line of text with keyboard, pointer and input method, for the one field that has the
 * focus. In each frame `OnFrame` takes the public `text` into the editor, applies typing and keys,
 * and writes the result back through `SetText`, which tells the listeners of a change. `Present`
 * then picks the stretch of the line that fits the label and places the caret and selection marks.
 * It leaves `firstShown_` behind, which `IndexAt` needs to turn a pointer position into a place in
 * the line.
 */
#include "engine/ui/input_field.h"

#include "engine/base/strings.h"
#include "engine/platform/window.h"
#include "engine/render/font.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"

namespace orvanta {
namespace {

// Seconds. A held key acts again after 0.45, then at most every 0.04, or 25 times a second.
constexpr float kRepeatDelay = 0.45f, kRepeatPeriod = 0.04f, kBlinkPeriod = 1;
constexpr float kCaretWidth = 3;
constexpr Color kSelectionColor{0.3f, 0.6f, 1, 0.35f};

// Shared by all fields, so at most one has the keyboard.
Ref<InputField> focusedField;

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

// Judges the whole line, not one character, since a minus may stand only in front and a point only
// once. For Decimal, "-3.5" loses its minus, and 2 digits plus 1 point make up the 3 characters
// left. An Integer allows 0 points. A lone "-" or an empty line passes, so that a number can be
// typed from its start.
bool Allows(InputField::Content content, std::u32string_view line) {
    if (content == InputField::Content::Any) return true;
    // The test against 128 comes first because `std::isalnum` is undefined for values outside the
    // range of an unsigned char.
    if (content == InputField::Content::Alphanumeric)
        return std::ranges::all_of(line, [](char32_t code) { return code < 128 && std::isalnum(code); });
    if (line.starts_with('-')) line.remove_prefix(1);
    const auto points = std::ranges::count(line, '.');
    return points <= (content == InputField::Content::Decimal) &&
           std::ranges::count_if(line, IsDigit) + points == std::ssize(line);
}

/// How far each place between the characters lies from the start of the line.
std::vector<float> EdgesOf(std::u32string_view line, const Text& label) {
    Font& font = label.bold ? Font::Bold() : Font::Regular();
    // Holds one entry more than the line has characters. Advances of 0.5 and 0.6 at size 20 give
    // 0, 10 and 22.
    std::vector<float> edges{0};
    for (char32_t code : line) edges.push_back(edges.back() + font.Advance(code) * label.fontSize);
    return edges;
}

// The left pivot lets a mark grow to the right from its position. It is no raycast target, so
// presses go on to what lies below it.
Node AddMark(Node label, std::string name, Color color) {
    const Node mark = label.Child(std::move(name)).SetPivot(anchor::kLeft);
    mark.Add<Image>(nullptr, color).raycastTarget = false;
    return mark;
}

}  // namespace

InputField* InputField::Focused() { return focusedField.get(); }

void InputField::SetText(std::string wanted) {
    // An unchanged text raises no event, so the write-back in each frame stays silent, and a
    // listener that sets the same text again does not loop.
    if (wanted == text) return;
    text = wanted;
    onValueChanged(wanted);
}

void InputField::Focus() {
    if (focused() || !usable()) return;
    // The other field must blur first: its `Blur` clears `focusedField` and does nothing once that
    // names this field.
    if (focusedField) focusedField->Blur();
    focusedField = this;
    // In this same frame the press or Return that gave the focus may still be reported;
    // `PressedElsewhere` and `OnFrame` ignore it by this number.
    focusFrame_ = Time::frameCount();
    blinkStart_ = Time::unscaledElapsed();
    editor_.Adopt(DecodeUtf8(text));
    editor_.MoveTo(editor_.characters().size());
    Window::StartTextInput(ScreenRect(node()));
}

void InputField::Blur() {
    if (!focused()) return;
    // Cleared before the event, so a listener that calls `Blur` again changes nothing, and one
    // that focuses another field keeps that focus.
    focusedField = nullptr;
    Window::StopTextInput();
    // Passes a copy, so the listeners' argument stays the same even if one of them assigns `text`.
    onEndEdit(std::string(text));
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    Blur();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    Focus();
    // Must follow `Focus`, which puts the caret at the end.
    editor_.MoveTo(IndexAt(event.position));
}

// Does nothing when the press has already given the focus, so the caret stays where the press put
// it.
void InputField::OnClicked(const PointerEvent&) { Focus(); }

void InputField::OnDrag(const PointerEvent& event) {
    if (focused() && Accepts(event)) editor_.MoveTo(IndexAt(event.position), true);
}

bool InputField::PressedElsewhere() const {
    // Uses the raw input because the game's `Input()` leaves out presses on shell canvases, and
    // those must end the editing too.
    if (!RawInput().PointerDown() || Time::frameCount() == focusFrame_) return false;
    const auto hits = EventSystem::Raycast(RawInput().pointer());
    // Just the topmost hit counts. A press on the field's own children is inside it; one on
    // something that covers the field is elsewhere.
    return hits.empty() || !hits.front().node.IsInside(node());
}

void InputField::OnFrame() {
    if (!focused()) return;
    if (!usable() || PressedElsewhere()) return Blur();

    const Canvas* canvas = node().FindInParents<Canvas>();
    const InputState& input = canvas && canvas->isShell() ? RawInput() : Input();
    // Picks up a `text` assigned from outside since the last frame. The caret is read after this,
    // so that below just typing and keys count as moving it.
    editor_.Adopt(DecodeUtf8(text));
    const size_t caret = editor_.caret();
    // While an input method is composing, the keys are its own.
    const bool composing = !input.composition().empty();
    Insert(input.typed());
    if (!composing) ReadKeys(input);
    // Restarts the blink, so the caret is lit while it moves.
    if (editor_.caret() != caret) blinkStart_ = Time::unscaledElapsed();
    SetText(EncodeUtf8(editor_.characters()));

    // The Return that made a listener give this field the keyboard is not meant for it.
    if (composing || !input.KeyDown(Key::Return) || Time::frameCount() == focusFrame_) return;
    // Blurs first, so `onEndEdit` comes before `onSubmit`, and an `onSubmit` listener may give the
    // focus back.
    Blur();
    onSubmit(std::string(text));
}

// True in the frame of the press and again at each repeat. Pressed at 10.0, a key strikes then,
// from 10.45 on, and 0.04 after each strike. The next time counts from now, so a slow frame causes
// no burst. The last key pressed is the one that repeats; an older key still held stops.
bool InputField::Struck(const InputState& input, Key key) {
    const float now = Time::unscaledElapsed();
    if (input.KeyDown(key)) {
        repeatedKey_ = key;
        nextRepeat_ = now + kRepeatDelay;
        return true;
    }
    if (key != repeatedKey_ || !input.KeyHeld(key) || now < nextRepeat_) return false;
    nextRepeat_ = now + kRepeatPeriod;
    return true;
}

void InputField::ReadKeys(const InputState& input) {
    const bool selecting = input.KeyHeld(Key::Shift);
    if (Struck(input, Key::Backspace)) editor_.Erase(true);
    if (Struck(input, Key::Delete)) editor_.Erase(false);
    if (Struck(input, Key::Left)) editor_.StepLeft(selecting);
    if (Struck(input, Key::Right)) editor_.StepRight(selecting);
    if (input.KeyDown(Key::Home)) editor_.MoveTo(0, selecting);
    if (input.KeyDown(Key::End)) editor_.MoveTo(editor_.characters().size(), selecting);
    if (input.KeyHeld(Key::Control)) ReadShortcuts(input);
}

// Pasting comes before the password check, so a password can be pasted but neither copied nor cut.
// Cutting copies first, then replaces the selection with nothing.
void InputField::ReadShortcuts(const InputState& input) {
    if (input.KeyDown(Key::A)) editor_.SelectAll();
    if (input.KeyDown(Key::V)) Insert(Window::clipboard());
    if (password || !editor_.hasSelection()) return;
    if (input.KeyDown(Key::C) || input.KeyDown(Key::X)) Window::SetClipboard(EncodeUtf8(editor_.selection()));
    if (input.KeyDown(Key::X)) editor_.Insert({});
}

// Tries each character on a copy of the editor and keeps the copy only if the whole line is
// allowed: "1a2" pasted into an empty Integer field leaves "12". Control characters such as line
// breaks are dropped. The length is checked after the insertion, so typing over a selection works
// in a full field; the first character too many ends the paste.
void InputField::Insert(std::string_view typed) {
    // Keeps a huge paste from stalling the frame.
    constexpr int kLongestLine = 2000;
    const int limit = characterLimit > 0 ? characterLimit : kLongestLine;
    for (char32_t code : DecodeUtf8(typed)) {
        if (code < ' ') continue;
        LineEditor edited = editor_;
        edited.Insert({&code, 1});
        if (std::ssize(edited.characters()) > limit) return;
        if (Allows(content, edited.characters())) editor_ = std::move(edited);
    }
}

// One dot for each character, so places in the shown line and in the editor stay the same numbers.
std::u32string InputField::Displayed() const {
    return password ? std::u32string(editor_.characters().size(), U'•') : editor_.characters();
}

size_t InputField::IndexAt(Vec2 screenPoint) const {
    if (!label) return editor_.characters().size();
    const std::vector<float> edges = EdgesOf(Displayed(), *label);
    // Adds the width scrolled out on the left. With edges every 10 and `firstShown_` at 2, a press
    // 9 into the text is at 29, nearest to edge 30, so the index is 3. The minimum guards against
    // a text that has become shorter since `Present` set `firstShown_`.
    const float x = ScreenToLocal(label->node(), screenPoint).x - label->bounds().min.x +
                    edges[std::min(firstShown_, edges.size() - 1)];
    return std::ranges::min_element(edges, {}, [x](float edge) { return std::abs(edge - x); }) - edges.begin();
}

void InputField::Present() {
    editor_.Adopt(DecodeUtf8(text));
    const std::u32string composed = focused() && !password ? DecodeUtf8(RawInput().composition()) : U"";
    // The composed text goes into a copy for display; the editor does not get it here.
    const std::u32string line = Displayed().insert(editor_.caret(), composed);
    if (placeholder && placeholder.activeSelf() != line.empty()) placeholder.SetActive(line.empty());
    if (!label) return;

    // Shows as much as fits, and keeps the caret in it.
    const std::vector<float> edges = EdgesOf(line, *label);
    // Never negative, so the scrolling below stops at the latest when `firstShown_` reaches the
    // caret.
    const float room = std::max(0.f, label->node().size().x);
    const size_t caret = focused() ? editor_.caret() + composed.size() : 0;
    // A caret left of the shown part pulls the view back to it. The loops then scroll right until
    // the caret fits, and left again while the rest of the line still fits. Six characters 10
    // wide, room 35 and the caret at 6 give `firstShown_` 3, as 60 - 30 fits and 60 - 20 does not.
    firstShown_ = std::min(firstShown_, caret);
    while (edges[caret] - edges[firstShown_] > room) ++firstShown_;
    while (firstShown_ > 0 && edges.back() - edges[firstShown_ - 1] <= room) --firstShown_;
    size_t end = caret;
    while (end < line.size() && edges[end + 1] - edges[firstShown_] <= room) ++end;

    // The widths were measured for one plain line at the label's font size; markup, wrapping or
    // another size would put the caret in the wrong place.
    label->richText = label->wrap = label->bestFit = false;
    label->text = EncodeUtf8(line.substr(firstShown_, end - firstShown_));
    ShowMarks(edges, caret);
}

void InputField::ShowMarks(const std::vector<float>& edges, size_t caret) {
    // The marks are made at the first focus and then kept. The selection is added first, so the
    // caret is drawn over it.
    if (!caretMark_) {
        if (!focused()) return;
        selectionMark_ = AddMark(label->node(), "Selection", kSelectionColor);
        caretMark_ = AddMark(label->node(), "Caret", label->color);
    }
    const Rect box = label->node().rect();
    // Where the whole line would start if its hidden left part were drawn too, so any edge can be
    // added to it. `xOf` then holds the result inside the label, which cuts a selection that runs
    // past either side.
    const float start = label->bounds().min.x - edges[firstShown_];
    const auto xOf = [&](size_t place) { return std::min(std::max(start + edges[place], box.min.x), box.max().x); };
    const float height = label->fontSize * Font::kLineHeight;
    // The middle of the text line: alignment 0 puts it at the bottom of the box, 1 at the top.
    const float y = box.min.y + height / 2 + (box.size.y - height) * label->alignment.y;

    // Lit for the first half of each period, counted from the last movement or focus. Unlit, the
    // caret gets width 0 rather than being hidden.
    const bool lit = focused() && Wrap(Time::unscaledElapsed() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
    caretMark_.SetLocalPosition(Vec2{xOf(caret), y}).Size(lit ? kCaretWidth : 0, height);
    const float from = xOf(editor_.selectionBegin()), to = xOf(editor_.selectionEnd());
    selectionMark_.SetLocalPosition(Vec2{from, y}).Size(focused() ? to - from : 0, height);
}

}  // namespace orvanta
